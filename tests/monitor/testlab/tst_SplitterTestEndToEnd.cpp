// The splitter production test in the real program, in this test's own
// network namespace: against the splitter's jig as a separate program that
// follows the prompt log (it pushes the buttons the prompts ask for), and
// against Debian's olad with a Dummy responder, a real RDM peer that does
// not know the maker's parameters. The program runs by itself and quits.
#include "EndToEnd.h"
#include "OlaNode.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kRunTimeoutMs = 480000;
constexpr int kOlaUniverse = 1;

using EndToEnd::readFile;

// key=value lines of the jig's state file.
QHash<QString, QString> readState(const QString &path)
{
    QHash<QString, QString> out;
    for (const QString &line : readFile(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    return out;
}

void writeSettings(const QString &interface, const QString &ip, const QString &bcast, const QString &node1,
                   const QString &node2)
{
    QSettings settings(EndToEnd::settingsPath(), QSettings::IniFormat);
    settings.clear();
    EndToEnd::setNetwork(settings, interface, ip,
                         ip.startsWith(QLatin1String("127.")) ? QStringLiteral("255.0.0.0") : QStringLiteral("255.255.255.0"),
                         bcast);
    settings.setValue("Environment/widgetSet", 1);
    settings.setValue("RdmGeneralPref/enableRdmStartup", true);
    settings.setValue("RdmGeneralPref/getTod", true);
    settings.setValue("Kestrix16/testip1", node1);
    settings.setValue("Kestrix16/testip2", node2);
    settings.sync();
}

struct Run
{
    bool ended = false;
    int exitCode = -1;
    QString errors;
    QString log;
};

Run runProgram(const QStringList &args, const QString &prompts, const QString &log)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TESSARA_PROMPT_LOG", prompts);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TESSARA_MONITOR_BIN), QStringList{"-nohost", "-test", "-product", "64"} + args
                                                           + QStringList{"-testexit", "-testlog", log});
    Run run;
    if (!program.waitForStarted(10000))
        return run;
    run.ended = program.waitForFinished(kRunTimeoutMs);
    if (!run.ended) {
        program.kill();
        program.waitForFinished(10000);
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(program.readAllStandardError());
    run.log = readFile(log);
    return run;
}

} // namespace

class tst_SplitterTestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void productionRunOnTheJig();
    void oladNacksTheMakersParameter();
};

void tst_SplitterTestEndToEnd::initTestCase()
{
    if (qEnvironmentVariable("TESSARA_TEST_NETNS") != QLatin1String("1"))
        QSKIP("needs the network namespace of its own that tests/support/isolated-run makes");
    QVERIFY(QFileInfo::exists(QStringLiteral(TESSARA_MONITOR_BIN)));
    QVERIFY(QFileInfo::exists(QStringLiteral(TESSARA_SPLITTERJIG_BIN)));
}

// Nobody looks at the LEDs (the prompts are answered unseen), the buttons
// are pushed as asked, every path of the 1.6 is healthy; the splitter's
// test mode goes off again and test node 1 reboots.
void tst_SplitterTestEndToEnd::productionRunOnTheJig()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString prompts = dir.filePath(QStringLiteral("prompts.log"));
    const QString state = dir.filePath(QStringLiteral("jig.state"));
    const QString log = dir.filePath(QStringLiteral("station/test.log"));
    writeSettings(QStringLiteral("lo"), QStringLiteral("127.0.0.1"), QStringLiteral("127.255.255.255"), QStringLiteral("127.0.0.2"),
                  QStringLiteral("127.0.0.3"));

    QProcess jig;
    jig.start(QStringLiteral(TESSARA_SPLITTERJIG_BIN),
              {"--model", "16", "--node", "127.0.0.2", "--node", "127.0.0.3", "--monitor", "127.0.0.1", "--broadcast",
               "127.255.255.255", "--prompts", prompts, "--state", state});
    QVERIFY(jig.waitForStarted(10000));
    QByteArray jigOut;
    QTRY_VERIFY_WITH_TIMEOUT((jigOut += jig.readAllStandardOutput()).contains("ready"), 60000);
    const QString uid = QString::fromLatin1(jigOut).section(QLatin1String("uid "), 1).section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(uid, QStringLiteral("7f:f3:00:16:00:01"));

    const Run run = runProgram({"-testrdmuid", uid, "-testled", "-testinterface", "-testports", "-testreboot",
                                "-testnopoll"},
                               prompts, log);
    // What the splitter and the nodes were sent. The jig writes its state
    // file a moment after each change: read it until it holds the run's end,
    // however late that is (the checks below show what differs if never).
    const QHash<QString, QString> endState{{"testModeSets", "1,0"},
                                           {"testMode", "0"},
                                           {"ledRecords", "ff0000ffffff01,00ff00ffffff02,0000ffffffff04"},
                                           {"presetRecalls", "2"},
                                           {"pushedButtons", "1"},
                                           {"rdmForms", "2"},
                                           {"reboots", "1,0"},
                                           {"errors", QString()}};
    QHash<QString, QString> jigState;
    QTest::qWaitFor([&] { return (jigState = readState(state)) == endState; }, 30000);
    jig.kill();
    jig.waitForFinished(10000);
    QVERIFY2(run.ended, qPrintable(run.log + run.errors.right(3000)));
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors.right(3000)));
    QVERIFY2(!run.errors.contains(QLatin1String("Sanitizer")) && !run.errors.contains(QLatin1String("runtime error")),
             qPrintable(run.errors.right(3000)));

    const QString &file = run.log;
    for (const char *line : {"--> ERROR::LedTest Red: FAILED", "--> ERROR::LedTest Green: FAILED",
                             "--> ERROR::LedTest Blue: FAILED", "--> Current Button state OK",
                             "--> Pushed Button state OK", "--> Test preset recall OK", "--> End data test",
                             "--> Sending RDM Test Mode disabled"})
        QVERIFY2(file.contains(QLatin1String(line)), qPrintable(QStringLiteral("%1 missing in\n%2").arg(line, file)));
    QVERIFY2(!file.contains(QLatin1String("Port error")) && !file.contains(QLatin1String("ERROR::RdmTest"))
                 && !file.contains(QLatin1String("Unable to find")),
             qPrintable(file));
    // The acknowledgement of test mode off came, and the run ended.
    QVERIFY2(file.section(QLatin1String("--> Sending RDM Test Mode disabled"), 1).contains(QLatin1String("--> RDM Test Mode Ack")),
             qPrintable(file));
    QVERIFY2(file.endsWith(QLatin1String("Test finished\n")), qPrintable(file));

    for (auto it = endState.cbegin(); it != endState.cend(); ++it)
        QVERIFY2(jigState.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: %2, not %3").arg(it.key(), jigState.value(it.key()), it.value())));
    // The operator was asked to push the button and to check the LEDs, unseen.
    const QString asked = readFile(prompts);
    QVERIFY2(asked.contains(QLatin1String("|Push the input button once.")), qPrintable(asked));
    QCOMPARE(asked.count(QLatin1String("|Are all port LEDs, ")), 3);
}

// olad takes the splitter's UID from -testrdmuid for its Dummy responder
// and NACKs the maker's test-mode parameter: the run reports the missing
// acknowledgement, restores the jig (test mode off fails the same way) and
// ends without a single "OK".
void tst_SplitterTestEndToEnd::oladNacksTheMakersParameter()
{
    OlaNode ola;
    ola.enableRdmResponders(0, 1);
    const QString reason = ola.unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    QString error;
    QVERIFY2(ola.start(&error), qPrintable(error));
    const QStringList uids = ola.patchRdmUniverse(kOlaUniverse, &error);
    QVERIFY2(uids.size() == 1, qPrintable(error + uids.join(' ')));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("test.log"));
    // Test node 1 is olad, which has no setup form: the posts fail and the
    // run goes on, as with a node that does not answer.
    writeSettings(QStringLiteral("olaveth0"), OlaNode::HostAddress.toString(), OlaNode::Broadcast, OlaNode::NodeAddress.toString(),
                  OlaNode::NodeAddress.toString());
    const Run run = runProgram({"-testrdmuid", OlaNode::uidText(uids.first()), "-testled", "-timeout", "2", "-testnopoll"},
                               dir.filePath(QStringLiteral("prompts.log")), log);
    ola.stop();
    QVERIFY2(run.ended, qPrintable(run.log + run.errors.right(3000)));
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors.right(3000)));
    QVERIFY2(!run.errors.contains(QLatin1String("Sanitizer")) && !run.errors.contains(QLatin1String("runtime error")),
             qPrintable(run.errors.right(3000)));

    const QString &file = run.log;
    QVERIFY2(!file.contains(QLatin1String("Unable to find")), qPrintable(file));
    QCOMPARE(file.count(QStringLiteral("--> ERROR::RdmTest: No acknowledgement for PID 0xDFFA")), 2);
    QVERIFY2(file.contains(QLatin1String("--> Sending RDM Test Mode enabled"))
                 && file.contains(QLatin1String("--> Sending RDM Test Mode disabled")),
             qPrintable(file));
    QCOMPARE(file.count(QLatin1String("--> Setting node for RDM operation")), 2);
    QVERIFY2(!file.contains(QLatin1String("--> OK")) && !file.contains(QLatin1String("LedTest")), qPrintable(file));
    QVERIFY2(file.endsWith(QLatin1String("Test finished\n")), qPrintable(file));
}

QTEST_GUILESS_MAIN(tst_SplitterTestEndToEnd)
#include "tst_SplitterTestEndToEnd.moc"
