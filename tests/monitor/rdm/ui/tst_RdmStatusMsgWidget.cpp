// The status message list: placeholders, order, refresh on new texts, the
// type filter, the XML export through the prompt seam and printing.

#include "GlobalVar.h"
#include "PromptQueue.h"
#include "RdmContainer.h"
#include "RdmDevice.h"
#include "RdmStatusMessage.h"
#include "RdmStatusMsgWidget.h"

#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives 0x3100, 0x3101 and so on, one for each Device. The texts live in the container of the
// process-wide GlobalVar and outlast a test, while the device model is 0x10 every time; the
// manufacturer is what keeps one test's texts apart from the next one's.
quint16 freshManufacturer()
{
    static quint16 next = 0x3100;
    return next++;
}

struct Device
{
    Device()
        : uid(T_Uid::fromIds(freshManufacturer(), 0x42))
        , device(nullptr, 1, 0, uid.toString(), uid)
    {
        // setUniqueModelId() takes no argument and can only work from what the device already
        // holds, so the model id has to be set first.
        device.setDeviceModelId(0x10);
        device.setUniqueModelId();
    }
    // A message with a manufacturer text of its own.
    RdmStatusMessage *add(Rdm::rdm_status_type type, const QString &text, short v1 = 0, short v2 = 0)
    {
        // The ids run 0x8001, 0x8002 and so on, in RDM's manufacturer-specific range, so two
        // messages of one device do not share a text.
        const quint16 id = quint16(0x8000 | next++);
        // The text is registered before the message is stored. Storing announces the message, and
        // a widget already open looks the text up at that moment.
        GlobalVar::instance()->rdmContainer()->addManStatusMsgId(device.getUniqueModelId(), id, text);
        auto *m = new RdmStatusMessage(0, type, id, v1, v2, 0);
        device.addStatusMessage(m);
        return m;
    }
    // Members are initialised in the order of declaration, and the initialiser of device reads
    // uid, so uid has to stay above it.
    T_Uid uid;
    RdmDevice device;
    int next = 1;
};

// Takes the abstract model, so the same helper reads the widget's source model and its filtered
// proxy. A model without rows gives an empty list.
QStringList column(const QAbstractItemModel *model, int column)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, column).data().toString();
    return out;
}

} // namespace

class tst_RdmStatusMsgWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void placeholders_data();
    void placeholders();
    void newestFirstWithEveryColumn();
    void refreshOnTheDevicesModelOnly();
    void filterShowsTypeAndItsClearedType_data();
    void filterShowsTypeAndItsClearedType();
    void saveWritesShownRows();
    void saveFailureIsReported();
    void printGoesThroughTheDialog();
};

void tst_RdmStatusMsgWidget::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmStatusMsgWidget::placeholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("v1");
    QTest::addColumn<int>("v2");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two decimals") << "Sensor %d over temp at %d degrees C" << 3 << 85
                                  << "Sensor 3 over temp at 85 degrees C";
    // 130 is 82 in hexadecimal. Only the percent sign and one letter are replaced in a decimal
    // placeholder, but after a hex value an x remains: "82x".
    QTest::newRow("hex then decimal") << "Proxy Drop: PID %x at TN %d" << 130 << 7 << "Proxy Drop: PID 82x at TN 7";
    QTest::newRow("slot label") << "%L failed calibration" << 5 << 0 << "SLOTLABEL failed calibration";
    QTest::newRow("one placeholder") << "Phase %d Error." << 2 << 9 << "Phase 2 Error.";
    QTest::newRow("none") << "Lamp failed" << 1 << 2 << "Lamp failed";
    QTest::newRow("negative decimal") << "Value %d" << -1 << 0 << "Value -1";
    // A negative value keeps its sign in hexadecimal and is not shown as a two's complement such
    // as ffff.
    QTest::newRow("negative hex") << "Value %x" << -1 << 0 << "Value -1x";
    // A message carries two values, so a third placeholder has nothing to take and stays as text.
    QTest::newRow("third stays") << "%d %d %d" << 1 << 2 << "1 2 %d";
    // Unknown letters, the capital D among them, use up no value: the first one, 4, is still there
    // for the %d.
    QTest::newRow("other letters stay") << "%s %D %d" << 4 << 5 << "%s %D 4";
}

void tst_RdmStatusMsgWidget::placeholders()
{
    QFETCH(QString, text);
    QFETCH(int, v1);
    QFETCH(int, v2);
    QFETCH(QString, shown);
    Device d;
    // The table's values fit in a short, so the casts change nothing.
    d.add(Rdm::status_warning, text, short(v1), short(v2));
    RdmStatusMsgWidget widget(&d.device);
    QCOMPARE(widget.model()->index(0, RdmStatusMsgWidget::MessageColumn).data().toString(), shown);
}

void tst_RdmStatusMsgWidget::newestFirstWithEveryColumn()
{
    Device d;
    d.add(Rdm::status_advisory, QStringLiteral("first"));
    // Built while the device holds one message; the second comes later and has to reach the open
    // widget through the device's announcement.
    RdmStatusMsgWidget widget(&d.device);
    QCOMPARE(widget.model()->columnCount(), 4);
    QCOMPARE(widget.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Date / Time"));
    QCOMPARE(widget.model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Message"));
    // Storing a message announces it.
    RdmStatusMessage *second = d.add(Rdm::status_error, QStringLiteral("second"));
    QCOMPARE(column(widget.proxy(), 3), (QStringList{"second", "first"}));
    RdmContainer *vocabulary = GlobalVar::instance()->rdmContainer();
    QCOMPARE(column(widget.proxy(), 1),
             (QStringList{vocabulary->getStatusType(Rdm::status_error), vocabulary->getStatusType(Rdm::status_advisory)}));
    QCOMPARE(column(widget.proxy(), 2), (QStringList{d.device.getUid(), d.device.getUid()}));
    QCOMPARE(column(widget.proxy(), 0).first(),
             second->getDataTime().toString(QStringLiteral("yyyy/MM/dd - hh:mm:ss")));
    // An invalid time would become an empty string on both sides of the comparison above; the
    // pattern rules that out.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d - \\d\\d:\\d\\d:\\d\\d$"))
                .match(column(widget.proxy(), 0).first())
                .hasMatch());
}

void tst_RdmStatusMsgWidget::refreshOnTheDevicesModelOnly()
{
    Device d;
    d.add(Rdm::status_warning, QStringLiteral("old"));
    // A message whose text the model has not described yet.
    d.device.addStatusMessage(new RdmStatusMessage(0, Rdm::status_warning, 0x8077, 4, 0, 0));
    RdmStatusMsgWidget widget(&d.device);
    QCOMPARE(column(widget.model(), 3), (QStringList{"", "old"}));
    // The item's address serves as a marker: if the rows were rebuilt for the foreign model, row 0
    // would hold a newly created item.
    QStandardItem *before = widget.model()->item(0, 0);
    RdmContainer *vocabulary = GlobalVar::instance()->rdmContainer();
    // A description learned for another model changes nothing.
    vocabulary->addManStatusMsgId(d.device.getUniqueModelId() + 1, 0x8077, QStringLiteral("other %d"));
    // The test emits the container's signal itself, so it decides when the widget hears of a new
    // description.
    emit vocabulary->rdmMessageDescriptionAdded(d.device.getUniqueModelId() + 1);
    QCOMPARE(widget.model()->item(0, 0), before);
    // One for this model rebuilds the rows from the device's list.
    vocabulary->addManStatusMsgId(d.device.getUniqueModelId(), 0x8077, QStringLiteral("Fan %d slow"));
    emit vocabulary->rdmMessageDescriptionAdded(d.device.getUniqueModelId());
    QCOMPARE(column(widget.model(), 3), (QStringList{"Fan 4 slow", "old"}));
    // QStandardItemModel::clear() drops the headers along with the rows, so both are checked again
    // after the rebuild.
    QCOMPARE(widget.model()->columnCount(), 4);
    QCOMPARE(widget.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Type"));
}

void tst_RdmStatusMsgWidget::filterShowsTypeAndItsClearedType_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("shown");
    // The messages are stored from "a" to "ec", and newest first turns that order round.
    QTest::newRow("None") << 0 << QStringList{"ec", "e", "wc", "w", "ac", "a"};
    QTest::newRow("Advisory") << 1 << QStringList{"ac", "a"};
    QTest::newRow("Warning") << 2 << QStringList{"wc", "w"};
    QTest::newRow("Error") << 3 << QStringList{"ec", "e"};
}

void tst_RdmStatusMsgWidget::filterShowsTypeAndItsClearedType()
{
    QFETCH(int, filter);
    QFETCH(QStringList, shown);
    Device d;
    d.add(Rdm::status_advisory, QStringLiteral("a"));
    d.add(Rdm::status_advisory_cleared, QStringLiteral("ac"));
    d.add(Rdm::status_warning, QStringLiteral("w"));
    d.add(Rdm::status_warning_cleared, QStringLiteral("wc"));
    d.add(Rdm::status_error, QStringLiteral("e"));
    d.add(Rdm::status_error_cleared, QStringLiteral("ec"));
    RdmStatusMsgWidget widget(&d.device);
    auto *combo = widget.findChild<QComboBox *>(QStringLiteral("comboBox"));
    QCOMPARE(combo->count(), 4);
    combo->setCurrentIndex(filter);
    QCOMPARE(column(widget.proxy(), 3), shown);
    // A new message of a hidden type stays hidden.
    d.add(Rdm::status_error, QStringLiteral("late"));
    // The late message is an error, so it shows without a filter (0) and under Error (3), and
    // stays hidden under 1 and 2.
    QCOMPARE(column(widget.proxy(), 3).contains(QStringLiteral("late")), filter == 0 || filter == 3);
}

void tst_RdmStatusMsgWidget::saveWritesShownRows()
{
    QTemporaryDir dir;
    Device d;
    d.add(Rdm::status_warning, QStringLiteral("Fan <stalled> & hot"));
    d.add(Rdm::status_error, QStringLiteral("Lamp failed"));
    RdmStatusMsgWidget widget(&d.device);
    // Index 2 is Warning. It hides the error row, which is why one Message element is expected
    // below and not two.
    widget.findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(2);
    const QString path = dir.filePath(QStringLiteral("status"));
    {
        // The chosen path has no extension, so the export has to add ".xml" and replace this file.
        // The block closes it before the export opens the same name.
        QFile old(path + QStringLiteral(".xml"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    PromptQueue prompts;
    // One answer is queued and the first click uses it up; the second click below finds none and
    // counts as cancelled.
    prompts.answerPath(path);
    QTest::mouseClick(widget.findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().kind, Prompt::Kind::SaveFile);
    QFile file(path + QStringLiteral(".xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QVERIFY(doc.setContent(&file));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("RdmStatusMessages"));
    QCOMPARE(root.attribute(QStringLiteral("uid")), d.device.getUid());
    const QDomNodeList messages = root.elementsByTagName(QStringLiteral("Message"));
    QCOMPARE(messages.size(), 1);
    const QDomElement m = messages.at(0).toElement();
    // The angle brackets and the ampersand must come back unchanged, which needs escaping on the
    // way out.
    QCOMPARE(m.text(), QStringLiteral("Fan <stalled> & hot"));
    QCOMPARE(m.attribute(QStringLiteral("type")),
             GlobalVar::instance()->rdmContainer()->getStatusType(Rdm::status_warning));
    QCOMPARE(m.attribute(QStringLiteral("uid")), d.device.getUid());
    QVERIFY(!m.attribute(QStringLiteral("dateTime")).isEmpty());

    // Cancelled: nothing written.
    QVERIFY(file.remove());
    QTest::mouseClick(widget.findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);
    QVERIFY(!QFile::exists(path + QStringLiteral(".xml")));
}

void tst_RdmStatusMsgWidget::saveFailureIsReported()
{
    QTemporaryDir dir;
    Device d;
    d.add(Rdm::status_warning, QStringLiteral("w"));
    RdmStatusMsgWidget widget(&d.device);
    PromptQueue prompts;
    // The parent folder does not exist, so the file cannot be opened. The first request is the
    // path prompt, the second the warning that names the file.
    prompts.answerPath(dir.filePath(QStringLiteral("missing/folder/status.xml")));
    widget.saveClicked();
    QCOMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.at(1).kind, Prompt::Kind::Warning);
    QVERIFY(prompts.requests.at(1).text.contains(QStringLiteral("status.xml")));
}

void tst_RdmStatusMsgWidget::printGoesThroughTheDialog()
{
    QTemporaryDir dir;
    Device d;
    d.add(Rdm::status_warning, QStringLiteral("Printed <row>"));
    RdmStatusMsgWidget widget(&d.device);
    PromptQueue prompts;
    // Rejected: the dialog was asked, nothing printed.
    QTest::mouseClick(widget.findChild<QPushButton *>(QStringLiteral("printButton")), Qt::LeftButton);
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().kind, Prompt::Kind::Dialog);
    // The click above ends at the rejected dialog, so print() is called directly with a printer
    // that writes a PDF, and no real printer is needed.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("status.pdf"));
    printer.setOutputFileName(pdf);
    widget.print(&printer);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    // The page's text is not read back; the signature and a minimum size show that a document was
    // written.
    QVERIFY(file.size() > 500);
}

QTEST_MAIN(tst_RdmStatusMsgWidget)
#include "tst_RdmStatusMsgWidget.moc"
