// The network event log: its lines, colours, sounds and settings, and the
// lines a real Art-Net node (Debian's olad) produces through the device store.
#include "ArtNetEngine.h"
#include "ArtNetLogModel.h"
#include "ArtNetLogWidget.h"
#include "ArtNetRecords.h"
#include "MemoryCredentialStore.h"
#include "NetworkDeviceData.h"
#include "OlaNode.h"
#include "PopupMenuAnswer.h"

#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSound>
#include <QTreeView>
#include <QtTest>

namespace {

// The rows of a model as "message source type" texts with their colours.
struct Row
{
    // The message text comes from column 1 and the source from column 2; the time and kind columns
    // are not copied, so tests of those read the model directly.
    QString message;
    QString source;
    // Kept as a QVariant because "no colour" is a result of its own: the model gives an invalid
    // variant for it, which a QColor would turn into black.
    QVariant foreground;
};

// Takes a snapshot in the order of the model it is given, so the log model lists its rows oldest
// first and the widget's proxy lists them as displayed.
QList<Row> rowsOf(const QAbstractItemModel &model)
{
    QList<Row> rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows.append({model.index(r, 1).data().toString(), model.index(r, 2).data().toString(),
                     model.index(r, 1).data(Qt::ForegroundRole)});
    return rows;
}

// Returns the first row with both texts equal, or -1. The row number holds only until the next
// line arrives, since the sorting proxy may then move rows.
int findRow(const QAbstractItemModel &model, const QString &message, const QString &source)
{
    const QList<Row> rows = rowsOf(model);
    for (int r = 0; r < rows.size(); ++r)
        if (rows.at(r).message == message && rows.at(r).source == source)
            return r;
    return -1;
}

// The foreground role carries a brush. An invalid variant becomes a default brush, whose colour is
// black, so check isValid() first where a missing colour matters.
QColor colourOf(const QVariant &foreground)
{
    return foreground.value<QBrush>().color();
}

} // namespace

// Qt Test runs the private slots in the order declared here, with init() before each test and
// before each row of its data. A slot ending in _data fills the table that its namesake fetches
// from.
class tst_ArtNetLogWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Both names must be set before a default QSettings is made, because they decide which
        // settings store it opens.
        QCoreApplication::setOrganizationName("CorvaneCo");
        QCoreApplication::setApplicationName("TessaraMonitor");
        // Static, so the store is still there after this function returns and the tests run.
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        ArtNet::registerMetaTypes();
    }
    // The sound tests rely on this: a key left over from an earlier test would look like a choice
    // made by the user.
    void init() { QSettings().clear(); }

    void firstStartWritesTheSoundKeys();
    void configuredSoundsAreLoaded();
    void lines_data();
    void lines();
    void headersAndTime();
    void newestOnTop();
    void fullLogDropsTheOldest();
    void manyLinesInOneInsertion_data();
    void manyLinesInOneInsertion();
    void clearFromTheContextMenu();
    void realNodeIsDiscoveredFailsAndRecovers();
};

void tst_ArtNetLogWidget::firstStartWritesTheSoundKeys()
{
    // Building the widget is what writes the four keys, so it has to come before the checks.
    ArtNetLogWidget widget;
    QSettings settings;
    for (int i = 0; i < 4; ++i) {
        const QString key = QStringLiteral("LogMessages/sound/%1").arg(i);
        QVERIFY2(settings.contains(key), qPrintable(key));
        QCOMPARE(settings.value(key).toString(), QString());
        QCOMPARE(widget.model()->soundFile(i), QString());
    }
    // Nothing configured: the lines still come, silently.
    widget.model()->processLogMessage("discovered", "10.0.0.1", MessageDiscovered, "Node");
    QCOMPARE(widget.model()->rowCount(), 1);
}

void tst_ArtNetLogWidget::configuredSoundsAreLoaded()
{
    // Two of the four keys are set before the model exists, because its constructor both reads the
    // sounds and adds the keys that are missing.
    QSettings().setValue("LogMessages/sound/1", ":/sounds/failed");
    QSettings().setValue("LogMessages/sound/2", "/no/such/file.wav");
    ArtNetLogModel model;
    QCOMPARE(model.soundFile(0), QString());
    // The configured text is held unchanged, whether it is a resource path or, as for sound 2, a
    // file that does not exist.
    QCOMPARE(model.soundFile(1), QStringLiteral(":/sounds/failed"));
    QCOMPARE(model.soundFile(2), QStringLiteral("/no/such/file.wav"));
    // A value set by the user is kept, the missing ones are added.
    QCOMPARE(QSettings().value("LogMessages/sound/1").toString(), QStringLiteral(":/sounds/failed"));
    QVERIFY(QSettings().contains("LogMessages/sound/3"));
    // The ":/" paths are Qt resources, so this fails if the clips were not built into the test
    // program.
    for (const char *clip : {":/sounds/discovered", ":/sounds/failed", ":/sounds/recovered"})
        QVERIFY2(QFile::exists(clip), clip);

    // An unplayable file does not keep the line out.
    model.processLogMessage("recovered", "10.0.0.2", MessageRecovered, "Node");
    QCOMPARE(model.rowCount(), 1);

    // configSounds() reads the settings again, which lets a model that is already running take
    // over a changed sound.
    QSettings().setValue("LogMessages/sound/0", ":/sounds/discovered");
    model.configSounds();
    QCOMPARE(model.soundFile(0), QStringLiteral(":/sounds/discovered"));
}

void tst_ArtNetLogWidget::lines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("colour"); // invalid: the view's default

    QTest::newRow("discovered") << 0 << "Media server" << QColor();
    QTest::newRow("failed") << 1 << "Node" << QColor(255, 0, 0);
    QTest::newRow("recovered") << 2 << "Universe 3:1" << QColor(0, 255, 0);
    // Type 3 has a colour of its own, and its empty kind must come back as an empty text.
    QTest::newRow("unused kind") << 3 << "" << QColor(0, 0, 255);
}

void tst_ArtNetLogWidget::lines()
{
    QFETCH(int, type);
    QFETCH(QString, kind);
    QFETCH(QColor, colour);

    ArtNetLogModel model;
    // A line is already there, so the tested one has to be appended as row 1. Were it put on top,
    // the spy would report row 0.
    model.processLogMessage("first", "192.168.0.9", MessageDiscovered, "Node");
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.processLogMessage("message", "10.1.2.3", MessageType(type), kind);
    QCOMPARE(inserted.size(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row; both are 1 for a single
    // line.
    QCOMPARE(inserted.first().at(1).toInt(), 1);
    QCOMPARE(inserted.first().at(2).toInt(), 1);

    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("message"));
    QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("10.1.2.3"));
    QCOMPARE(model.index(1, 3).data().toString(), kind);
    // The colour belongs to the whole line, so all four columns must give the same answer, and no
    // column sets a background.
    for (int column = 0; column < 4; ++column) {
        const QVariant foreground = model.index(1, column).data(Qt::ForegroundRole);
        if (colour.isValid())
            QCOMPARE(colourOf(foreground), colour);
        else
            QVERIFY(!foreground.isValid());
        QVERIFY(!model.index(1, column).data(Qt::BackgroundRole).isValid());
    }
    // Row 2 and column 4 are each one past the end: the model has to answer with an invalid index
    // and an invalid value.
    QVERIFY(!model.index(2, 0).isValid());
    QVERIFY(!model.data(model.index(1, 0).sibling(1, 4), Qt::DisplayRole).isValid());
}

void tst_ArtNetLogWidget::headersAndTime()
{
    ArtNetLogModel model;
    const QStringList titles = {"Time", "Message", "Source", "Kind"};
    for (int i = 0; i < titles.size(); ++i)
        QCOMPARE(model.headerData(i, Qt::Horizontal).toString(), titles.at(i));
    // Only the four horizontal display titles exist; a fifth column, the vertical header and other
    // roles give an invalid value.
    QVERIFY(!model.headerData(4, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    // The clock is read on both sides of the call because the second may change in between. The
    // line's time must then equal one of the two readings.
    const QDateTime before = QDateTime::currentDateTime();
    model.processLogMessage("discovered", "10.0.0.1", MessageDiscovered, "Node");
    const QDateTime after = QDateTime::currentDateTime();
    const QString time = model.index(0, 0).data().toString();
    QVERIFY2(QRegularExpression("^\\d\\d/\\d\\d/\\d\\d - \\d\\d:\\d\\d:\\d\\d$").match(time).hasMatch(),
             qPrintable(time));
    const QString pattern = QStringLiteral("dd/MM/yy - hh:mm:ss");
    QVERIFY2(time == before.toString(pattern) || time == after.toString(pattern), qPrintable(time));
}

void tst_ArtNetLogWidget::newestOnTop()
{
    ArtNetLogWidget widget;
    // The view has to show the proxy. On the bare model the lines would appear oldest first.
    QCOMPARE(widget.view()->model(), static_cast<QAbstractItemModel *>(widget.proxy()));
    QCOMPARE(widget.view()->selectionMode(), QAbstractItemView::NoSelection);
    // This line is row 0 of the model, yet must end up as row 1 of the proxy. The wait matters
    // because the time text stops at whole seconds, and two lines within one second would compare
    // equal.
    widget.model()->processLogMessage("discovered", "10.0.0.1", MessageDiscovered, "Node");
    // A second later the time text is larger; the proxy shows it first.
    QTest::qWait(1100);
    widget.model()->processLogMessage("failed", "10.0.0.1", MessageFailed, "Node");
    QCOMPARE(widget.proxy()->index(0, 1).data().toString(), QStringLiteral("failed"));
    QCOMPARE(widget.proxy()->index(1, 1).data().toString(), QStringLiteral("discovered"));
}

void tst_ArtNetLogWidget::fullLogDropsTheOldest()
{
    ArtNetLogWidget widget;
    widget.show();
    ArtNetLogModel *model = widget.model();
    // Has to be registered before the warning is issued. It also makes the test fail if the
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Event log full: 10000 lines"));
    // With a limit of 10000 this adds the lines "0" to "10004". The five oldest, "0" to "4", must
    // go, leaving "5" in row 0 and "10004" in the last row.
    for (int i = 0; i < ArtNetLogModel::MaxLines + 5; ++i)
        model->processLogMessage(QString::number(i), "10.0.0.1", MessageFailed, "Node");
    QCOMPARE(model->rowCount(), ArtNetLogModel::MaxLines);
    QCOMPARE(widget.proxy()->rowCount(), ArtNetLogModel::MaxLines);
    QCOMPARE(model->item(0).getMessage(), QStringLiteral("5"));
    QCOMPARE(model->item(ArtNetLogModel::MaxLines - 1).getMessage(), QString::number(ArtNetLogModel::MaxLines + 4));
    // The last dropped and the first kept line are looked up in the proxy too, which shows that
    // the removal was passed on to the right rows.
    QCOMPARE(findRow(*widget.proxy(), "4", "10.0.0.1"), -1);
    QVERIFY(findRow(*widget.proxy(), "5", "10.0.0.1") >= 0);
}

void tst_ArtNetLogWidget::manyLinesInOneInsertion_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("added");
    QTest::newRow("4,096 into an empty log") << 0 << 4096;
    // 9900 held and 4096 added make 13996 lines, so the oldest 3996 go, all of them from the held
    // ones.
    QTest::newRow("4,096 into a log with room for 100") << ArtNetLogModel::MaxLines - 100 << 4096;
    // 10 held and 10007 added make 10017 lines, so all ten held lines go and the first seven of
    // the new ones with them.
    QTest::newRow("more than the log holds") << 10 << ArtNetLogModel::MaxLines + 7;
}

// The lines of one silence check: one insertion and at most one removal,
// however many, and the log ends as line by line.
void tst_ArtNetLogWidget::manyLinesInOneInsertion()
{
    QFETCH(int, held);
    QFETCH(int, added);
    ArtNetLogWidget widget;
    widget.show();
    ArtNetLogModel *model = widget.model();
    QList<ArtNetLogItem> before;
    for (int i = 0; i < held; ++i)
        before.append(ArtNetLogItem(QStringLiteral("old %1").arg(i), "10.0.0.1", MessageFailed, "Node"));
    // The log is filled before the spies are attached, so they count only the insertion under
    // test.
    model->processLogMessages(before);
    QList<ArtNetLogItem> lines;
    for (int i = 0; i < added; ++i)
        lines.append(ArtNetLogItem(QString::number(i), "10.0.0.2", MessageFailed, "Universe"));
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    const int total = held + added;
    // The warning is expected only when the limit is passed, since an expected message that does
    // not arrive fails the test.
    if (total > ArtNetLogModel::MaxLines)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Event log full: "));
    model->processLogMessages(lines);

    QCOMPARE(inserted.size(), 1);
    QCOMPARE(removed.size(), total > ArtNetLogModel::MaxLines ? 1 : 0);
    const int rows = qMin(total, ArtNetLogModel::MaxLines);
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(widget.proxy()->rowCount(), rows);
    // Oldest first, the newest MaxLines of all lines kept.
    for (int row = 0; row < rows; ++row) {
        // n is the line's place among all lines, old and new. With 9900 held and 4096 added, row 0
        // gives 3996, so "old 3996"; row 5904 gives 9900, the first new line, "0".
        const int n = total - rows + row;
        const QString expected = n < held ? QStringLiteral("old %1").arg(n) : QString::number(n - held);
        QCOMPARE(model->item(row).getMessage(), expected);
    }
}

void tst_ArtNetLogWidget::clearFromTheContextMenu()
{
    ArtNetLogWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    // On an empty log.
    PopupMenuAnswer empty;
    // Armed before the event is sent, so that the answer is waiting when the menu opens.
    empty.arm("Clear");
    QContextMenuEvent first(QContextMenuEvent::Mouse, QPoint(10, 10), widget.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&widget, &first);
    QCOMPARE(empty.entries, QStringList{"Clear"});
    QVERIFY(empty.triggeredHasIcon);
    QCOMPARE(widget.model()->rowCount(), 0);

    widget.model()->processLogMessage("discovered", "10.0.0.1", MessageDiscovered, "Node");
    widget.model()->processLogMessage("failed", "10.0.0.1", MessageFailed, "Node");
    PopupMenuAnswer answer;
    answer.arm("Clear");
    QContextMenuEvent second(QContextMenuEvent::Mouse, QPoint(10, 10), widget.mapToGlobal(QPoint(10, 10)));
    // sendEvent() returns only after the widget has handled the event, so the result can be
    // checked on the next line.
    QApplication::sendEvent(&widget, &second);
    QCOMPARE(widget.model()->rowCount(), 0);
    QCOMPARE(widget.proxy()->rowCount(), 0);

    // Clearing must leave the model and proxy in step, so a new line has to show up as the only
    // row.
    widget.model()->processLogMessage("recovered", "10.0.0.1", MessageRecovered, "Node");
    QCOMPARE(widget.proxy()->rowCount(), 1);
    QCOMPARE(widget.proxy()->index(0, 1).data().toString(), QStringLiteral("recovered"));
}

void tst_ArtNetLogWidget::realNodeIsDiscoveredFailsAndRecovers()
{
    OlaNode ola;
    const QString reason = ola.unavailableReason();
    // Without a usable node program the test is skipped with the reason, not failed.
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));

    const std::unique_ptr<ArtNetEngine> engine = OlaNode::makeEngine();
    QVERIFY(engine);
    NetworkDeviceData store;
    ArtNetLogWidget widget;
    // The chain under test: the engine receives a poll reply, the store decides whether it is an
    // event, and the model turns the event into a line.
    connect(engine.get(), &ArtNetEngine::receivedArtPollReply, &store, &NetworkDeviceData::processArtPollReply);
    connect(&store, &NetworkDeviceData::sendArtNetLogMessage, widget.model(), &ArtNetLogModel::processLogMessage);

    QString error;
    QVERIFY2(ola.start(&error), qPrintable(error));
    engine->startAutoPoll();
    const QString node = OlaNode::NodeAddress.toString();
    const QAbstractItemModel &shown = *widget.proxy();

    // The macro keeps the event loop running while it waits, which the network replies need, and
    // goes on as soon as the line appears, or fails after 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(findRow(shown, "discovered", node) >= 0, 30000);
    int row = findRow(shown, "discovered", node);
    QVERIFY(!shown.index(row, 1).data(Qt::ForegroundRole).isValid());
    QCOMPARE(shown.index(row, 3).data().toString(), QStringLiteral("Node"));

    ola.stop();
    // The stopped node sends nothing more, so this line has to come from the store noticing the
    // silence.
    QTRY_VERIFY_WITH_TIMEOUT(findRow(shown, "failed", node) >= 0, 30000);
    row = findRow(shown, "failed", node);
    QCOMPARE(colourOf(shown.index(row, 1).data(Qt::ForegroundRole)), QColor(255, 0, 0));
    QCOMPARE(colourOf(shown.index(row, 2).data(Qt::ForegroundRole)), QColor(255, 0, 0));

    QVERIFY2(ola.start(&error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(findRow(shown, "recovered", node) >= 0, 30000);
    row = findRow(shown, "recovered", node);
    QCOMPARE(colourOf(shown.index(row, 1).data(Qt::ForegroundRole)), QColor(0, 255, 0));
    // Each event exactly once, in the order it happened.
    QStringList events;
    // Read from the log model because it keeps the order of arrival, while the proxy sorts.
    // Filtering by address leaves out other nodes that may answer on the same network.
    for (const Row &r : rowsOf(*widget.model()))
        if (r.source == node)
            events << r.message;
    QCOMPARE(events, QStringList({"discovered", "failed", "recovered"}));
}

QTEST_MAIN(tst_ArtNetLogWidget)
#include "tst_ArtNetLogWidget.moc"
