/*
 * Writes small XML files into a temporary directory, loads them through RdmCustomPidLoader and
 * checks what arrives in an RdmContainer. The table-driven cases and the repeated load pass their
 * own local container to loadFile. The last test calls openData, which takes no container, so its
 * result is looked up in the one held by GlobalVar. There a PromptQueue stands in for the user and
 * records the file request. The tests with local containers leave the shared one alone, which lets
 * the last test expect no entry for id 7 at its start.
 */
#include "GlobalVar.h"
#include "PromptQueue.h"
#include "RdmContainer.h"
#include "RdmCustomPidLoader.h"
#include "RdmParamDesc.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Custom PID files: manufacturer parameters described by hand.
class tst_RdmCustomPidLoader : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void files_data();
    void files();
    void loadedTwiceChangesNothing();
    void openDataAsksForFile();

private:
    QString write(const QByteArray &text);
    QTemporaryDir m_dir;
    int m_files = 0;
};

namespace {
// The file holds decimal numbers while the checks use hexadecimal: 32769 is 0x8001 and 32770 is
// 0x8002.
const QByteArray kSupParams = "<SupParams><SupParamsList id=\"7\"><SupParam param=\"32769\"/>"
                              "<SupParam param=\"32770\"/></SupParamsList></SupParams>";
// The four PDL attributes carry the different values 1 to 4, so a loader that mixes up two of them
// fails the comparison. The negative minimum and the escaped ampersand test sign handling and XML
// unescaping.
const QByteArray kDescrs = "<SupParamDescrs><SupParamDescrList id=\"7\"><SupParamDescr paramId=\"32769\" "
                           "pid=\"32769\" getPdl=\"1\" setPdl=\"2\" varSetPdlId=\"3\" varGetPdlId=\"4\" "
                           "dataType=\"6\" min=\"-5\" max=\"300\" descr=\"Fan &amp; pump\"/></SupParamDescrList>"
                           "</SupParamDescrs>";
} // namespace

void tst_RdmCustomPidLoader::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

// Returns the path of a new numbered file, or an empty string if opening or writing fails. The
// local QFile closes on return, which flushes its buffer, so the loader sees the complete text.
QString tst_RdmCustomPidLoader::write(const QByteArray &text)
{
    const QString path = m_dir.filePath(QStringLiteral("pids%1.xml").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

void tst_RdmCustomPidLoader::files_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QList<unsigned int>>("supported"); // empty: no list
    QTest::addColumn<bool>("described");
    QTest::addColumn<QString>("warning");
    QTest::newRow("both sections") << QByteArray("<RdmManCustomPid><Models/>" + kSupParams + kDescrs
                                                 + "</RdmManCustomPid>")
                                   << true << QList<unsigned int>{0x8001, 0x8002} << true << QString();
    QTest::newRow("descriptions only") << QByteArray("<RdmManCustomPid>" + kDescrs + "</RdmManCustomPid>") << true
                                       << QList<unsigned int>() << true << QString();
    QTest::newRow("empty root") << QByteArray("<RdmManCustomPid/>") << true << QList<unsigned int>() << false
                                << QString();
    QTest::newRow("a project's container file")
        << QByteArray("<RdmContainer>" + kSupParams + kDescrs + "</RdmContainer>") << false << QList<unsigned int>()
        << false << "loadRdmManCustomPid: invalid root element: RdmContainer .*";
    // The root element is left open, so the parse fails after a complete SupParams section. The
    // expected empty list means that nothing from this section may stay in the container.
    QTest::newRow("not XML") << QByteArray("<RdmManCustomPid>" + kSupParams) << false << QList<unsigned int>()
                             << false << "loadRdmManCustomPid: .*pids\\d+.xml: .*";
}

void tst_RdmCustomPidLoader::files()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    QFETCH(QList<unsigned int>, supported);
    QFETCH(bool, described);
    QFETCH(QString, warning);
    const QString path = write(content);
    // The expectation must be registered before the load. Qt Test fails the case if the announced
    // warning does not come, and the anchors make the pattern cover the whole message.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + warning + "$"));
    RdmContainer c;
    QCOMPARE(RdmCustomPidLoader::loadFile(path, &c), read);
    QCOMPARE(c.devSupParamContains(7), !supported.isEmpty());
    if (!supported.isEmpty())
        QCOMPARE(*c.getDevSupParam(7), supported);
    const RdmParamDesc *d = c.getDevParamDesc(7, 0x8001);
    QCOMPARE(d != nullptr, described);
    if (d) {
        QCOMPARE(d->getGetPdl(), quint8(1));
        QCOMPARE(d->getSetPdl(), quint8(2));
        QCOMPARE(d->getVarSetPdlId(), quint8(3));
        QCOMPARE(d->getVarGetPdlId(), quint8(4));
        QCOMPARE(d->getMin(), -5);
        QCOMPARE(d->getMax(), 300);
        QCOMPARE(d->getDescription(), QStringLiteral("Fan & pump"));
    }
}

void tst_RdmCustomPidLoader::loadedTwiceChangesNothing()
{
    RdmContainer c;
    c.addDevSupParam(7, 0x8002); // reported by a device before
    RdmParamDesc *reported = c.addDevParamDesc(7, 0x8001);
    reported->setDescription(QStringLiteral("from the device"));
    const QString path = write("<RdmManCustomPid>" + kSupParams + kDescrs + "</RdmManCustomPid>");
    QVERIFY(RdmCustomPidLoader::loadFile(path, &c));
    QVERIFY(RdmCustomPidLoader::loadFile(path, &c));
    // 0x8002 keeps its first place because it was there before. 0x8001 is appended by the first
    // load and not repeated by the second.
    QCOMPARE(*c.getDevSupParam(7), (QList<unsigned int>{0x8002, 0x8001}));
    // The description is updated in place: a pointer taken before the load stays valid and shows
    // the text from the file.
    QCOMPARE(c.getDevParamDesc(7, 0x8001), reported);
    QCOMPARE(reported->getDescription(), QStringLiteral("Fan & pump"));
}

void tst_RdmCustomPidLoader::openDataAsksForFile()
{
    RdmContainer *c = GlobalVar::instance()->rdmContainer();
    PromptQueue prompts;
    // No answer is queued, so the request counts as cancelled, but it is still recorded and can be
    // inspected below.
    RdmCustomPidLoader().openData(); // cancelled
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.at(0).kind, Prompt::Kind::OpenFile);
    QCOMPARE(prompts.requests.at(0).title, QStringLiteral("Load Custom PIDs"));
    QCOMPARE(prompts.requests.at(0).filter, QStringLiteral("Custom PID (*.xml)"));
    QVERIFY(!c->devSupParamContains(7));

    // The answer has to be queued before openData runs, since the prompt asks for it during the
    // call.
    prompts.answerPath(write("<RdmManCustomPid>" + kSupParams + "</RdmManCustomPid>"));
    RdmCustomPidLoader().openData();
    QVERIFY(c->devSupParamContains(7, 0x8001));
}

QTEST_MAIN(tst_RdmCustomPidLoader)
#include "tst_RdmCustomPidLoader.moc"
