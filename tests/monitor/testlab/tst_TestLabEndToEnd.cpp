// The real program as a production script starts it, in this test's own
// network namespace with the hub's jig as a separate program: it runs the
// hub test by itself, answers its prompts through the prompt log (the jig
// sets the hub's switches from there), writes the log file and standard
// output, and quits.
#include "EndToEnd.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Bounds one run at 480 seconds, long enough to include the row with four passes.
constexpr int kRunTimeoutMs = 480000;

using EndToEnd::readFile;

// Has no line break at the end because expected outputs are built by plain concatenation, as
// standard output delivers them.
QString ipLine()
{
    return QStringLiteral("IP1: 127.0.0.2 -- IP 2: 127.0.0.3 -- IP 3: 127.0.0.4 -- IP 4: 127.0.0.5");
}

// The tabs and double dashes are part of the compared text, so they must match the program's
// output character for character.
QString errorLine(const QString &driving, const QString &sensing)
{
    return QStringLiteral("Port error:\tDriving (%1)\t--\tSensing (%2)").arg(driving, sensing);
}

} // namespace

class tst_TestLabEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void productionRun_data();
    void productionRun();
    void earlierErrorQuits();

private:
    void writeSettings(bool quick);
};

void tst_TestLabEndToEnd::initTestCase()
{
    // Skipping here skips the data rows too, and they depend on the jig's fixed addresses being
    // free.
    if (qEnvironmentVariable("TESSARA_TEST_NETNS") != QLatin1String("1"))
        QSKIP("needs the network namespace of its own that tests/support/isolated-run makes");
    QVERIFY(QFileInfo::exists(QStringLiteral(TESSARA_MONITOR_BIN)));
    QVERIFY(QFileInfo::exists(QStringLiteral(TESSARA_TESTJIG_BIN)));
}

void tst_TestLabEndToEnd::writeSettings(bool quick)
{
    QSettings settings(EndToEnd::settingsPath(), QSettings::IniFormat);
    // Leaves only the keys set below, so a quick value or address from the previous row cannot
    // leak into this one.
    settings.clear();
    EndToEnd::setNetwork(settings, "lo", "127.0.0.1", "255.0.0.0", "127.255.255.255");
    settings.setValue("Environment/widgetSet", 1);
    settings.setValue("Test-Duv210/testip1", "127.0.0.2");
    settings.setValue("Test-Duv210/testip2", "127.0.0.3");
    settings.setValue("Test-Duv210/testip3", "127.0.0.4");
    settings.setValue("Test-Duv210/testip4", "127.0.0.5");
    // Decides the number of passes: the rows expect "End test 1" to "End test 4" with false and
    // "End test 1" alone with true.
    settings.setValue("Test-Duv210/quick", quick);
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void tst_TestLabEndToEnd::productionRun_data()
{
    // The output column serves twice: it must equal standard output as it is, and the log file
    // once its header, last line and line breaks are removed.
    QTest::addColumn<bool>("quick");
    QTest::addColumn<int>("dead");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("output");

    QString all = ipLine();
    for (int pass = 1; pass <= 4; ++pass)
        all += QStringLiteral("---- End test %1 ----").arg(pass);
    QTest::newRow("healthy hub, four passes") << false << -1 << QString() << all;

    // The position is the port index: 0 to 3 are inputs and Output n sits at n + 3. Output 9 is
    // therefore 12, and the dead Output 10 is index 13, the number passed as --dead; it is not in
    // the list because its name is written out below.
    const QStringList names{"Input B back", "Input A back", "Input A front", "Input B front", "Output 1", "Output 2",
                            "Output 3", "Output 4", "Output 5", "Output 6", "Output 7", "Output 8", "Output 9"};
    QString dead = ipLine();
    // Indexes 0 and 3, both Input B ports, are left out: the exact comparison means that no error
    // may be reported between them and Output 10. The other eleven give 22 error lines, eleven for
    // each direction.
    const QList<int> group{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Order matters: first come the lines where Output 10 fails to sense, starting with Input A
    // back driving, then those where Output 10 itself drives.
    for (int driving : group)
        dead += errorLine(names.at(driving), QStringLiteral("Output 10"));
    for (int sensing : group)
        dead += errorLine(QStringLiteral("Output 10"), names.at(sensing));
    dead += QStringLiteral("---- End test 1 ----");
    QTest::newRow("dead Output 10, quick") << true << 13 << QString() << dead;

    // The test's own output must stay the same under another language; only the prompts are
    // expected to change.
    QTest::newRow("French, quick") << true << -1 << QStringLiteral("fr")
                                   << ipLine() + QStringLiteral("---- End test 1 ----");
}

void tst_TestLabEndToEnd::productionRun()
{
    QFETCH(bool, quick);
    QFETCH(int, dead);
    QFETCH(QString, language);
    QFETCH(QString, output);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString prompts = dir.filePath(QStringLiteral("prompts.log"));
    // The station directory does not exist yet and is not made here, so the log can only appear if
    // the program creates it.
    const QString log = dir.filePath(QStringLiteral("station/test.log"));
    writeSettings(quick);

    QProcess jig;
    QStringList jigArgs{"--node", "127.0.0.2", "--node", "127.0.0.3", "--node", "127.0.0.4", "--node", "127.0.0.5",
                        "--monitor", "127.0.0.1", "--prompts", prompts};
    // A dead value of -1 means a healthy hub, and the option is then left out altogether.
    if (dead >= 0)
        jigArgs << "--dead" << QString::number(dead);
    jig.start(QStringLiteral(TESSARA_TESTJIG_BIN), jigArgs);
    QVERIFY(jig.waitForStarted(10000));
    QByteArray jigOut;
    // The program must not start before the jig is ready, since with -testnopoll it is told not to
    // wait for its devices.
    QTRY_VERIFY_WITH_TIMEOUT((jigOut += jig.readAllStandardOutput()).contains("ready"), 60000);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TESSARA_PROMPT_LOG", prompts);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    QStringList args{"-nohost", "-test", "-product", "6", "-serial", "42", "-testnopoll", "-testexit",
                     "-testlog", log, "-testlogstdout"};
    if (!language.isEmpty())
        args << "-language" << language;
    program.start(QStringLiteral(TESSARA_MONITOR_BIN), args);
    QVERIFY(program.waitForStarted(10000));
    // Checked only after the jig is stopped and the error output read, so a hanging run still
    // reports its log.
    const bool ended = program.waitForFinished(kRunTimeoutMs);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    jig.kill();
    jig.waitForFinished(10000);
    QVERIFY2(ended, qPrintable(readFile(log) + errors.right(3000)));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(errors.right(3000)));
    QVERIFY2(!errors.contains(QLatin1String("Sanitizer")) && !errors.contains(QLatin1String("runtime error")),
             qPrintable(errors.right(3000)));

    // Must match exactly, so the header, the serial line and "Test finished" may not reach
    // standard output.
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), output);
    const QString file = readFile(log);
    // Product 6 and serial 42 give QOR0060042: three digits for the product, four for the serial.
    QVERIFY2(file.startsWith(QStringLiteral("========== NEW TEST ==========\nStarting test for Tandem 2.10\n"
                                            "Serial number: QOR0060042\n")),
             qPrintable(file));
    QVERIFY2(file.endsWith(QStringLiteral("Test finished\n")), qPrintable(file));
    // Brings the log into the form of standard output: "IP1: ...\n---- End test 1 ----\n" becomes
    // one unbroken string. The start and end were checked before, because remove() takes its text
    // out wherever it stands and would hide a misplaced header.
    QString lines = file;
    lines.remove(QStringLiteral("========== NEW TEST ==========\nStarting test for Tandem 2.10\n"
                                "Serial number: QOR0060042\n"));
    lines.remove(QStringLiteral("Test finished\n"));
    lines.remove(QLatin1Char('\n'));
    QCOMPARE(lines, output);

    // The operator saw the switch prompts in the program's language.
    const QString asked = readFile(prompts);
    // For French only the absence of the English sentence is checked, so the test does not depend
    // on the wording of the translation.
    if (language == QLatin1String("fr"))
        QVERIFY2(!asked.contains(QLatin1String("Set all input switches")), qPrintable(asked));
    else
        QVERIFY2(asked.contains(QLatin1String("information||Set all input switches bidirectional ON")), qPrintable(asked));
}

// An error reported by an earlier station: logged, written, and the program
// quits by itself even though the run ends before its event loop starts.
void tst_TestLabEndToEnd::earlierErrorQuits()
{
    // No jig is started for this test; the settings only put the program into a known state.
    writeSettings(true);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("test.log"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TESSARA_PROMPT_LOG", dir.filePath(QStringLiteral("prompts.log")));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TESSARA_MONITOR_BIN),
                  {"-nohost", "-test", "-product", "6", "-testerror", "-testexit", "-testlog", log, "-testlogstdout"});
    QVERIFY(program.waitForStarted(10000));
    // A shorter limit than for a real run, as no pass is to be made. What is being tested is that
    // the process ends at all.
    QVERIFY2(program.waitForFinished(120000), qPrintable(readFile(log)));
    QCOMPARE(program.exitCode(), 0);
    // The whole file is compared, so a "NEW TEST" header, which would mean that a run had started,
    // fails here.
    QCOMPARE(readFile(log), QStringLiteral("ERROR: : Error occured earlier in the test\nTest finished\n"));
    // Even with -testlogstdout nothing is printed, because the error line does not come from a
    // running test.
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// The widgets belong to the child process, so this one needs no GUI application.
QTEST_GUILESS_MAIN(tst_TestLabEndToEnd)
#include "tst_TestLabEndToEnd.moc"
