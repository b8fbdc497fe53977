// The real program as a production script starts it for a 12-port switch, in
// this test's own network namespace, with the switch and its test stations
// as a separate program that follows the prompt log as the operator would.
// Nobody looks at the LEDs or the I2C LED, so those questions fail.
#include "EndToEnd.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Bounds one whole run at 400 seconds. It is the wait for the program to quit by itself through
// -testexit, not a pause, so a faster run ends sooner.
constexpr int kRunTimeoutMs = 400000;

using EndToEnd::readFile;

} // namespace

class tst_SwitchTestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void productionRun();
};

void tst_SwitchTestEndToEnd::initTestCase()
{
    // A QSKIP in initTestCase skips the test functions too, so without the namespace neither the
    // settings file is cleared nor the fixed loopback addresses are bound.
    if (qEnvironmentVariable("TESSARA_TEST_NETNS") != QLatin1String("1"))
        QSKIP("needs the network namespace of its own that tests/support/isolated-run makes");
    QVERIFY(QFileInfo::exists(QStringLiteral(TESSARA_MONITOR_BIN)));
    QVERIFY(QFileInfo::exists(QStringLiteral(TESSARA_SWITCHJIG_BIN)));
}

void tst_SwitchTestEndToEnd::productionRun()
{
    // The started program reads the same settings file, so clearing it keeps keys of an earlier
    // run from changing this one.
    QSettings settings(EndToEnd::settingsPath(), QSettings::IniFormat);
    settings.clear();
    EndToEnd::setNetwork(settings, "lo", "127.0.0.1", "255.0.0.0", "127.255.255.255");
    settings.setValue("Environment/widgetSet", 1);
    for (int j = 0; j < 4; ++j)
        settings.setValue(QStringLiteral("Test-Stramor 12/TOSIp%1").arg(j), QStringLiteral("127.0.0.%1").arg(11 + j));
    // The settings object lives until the end of this function, so without an explicit sync the
    // program could start before the values are on disk.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString prompts = dir.filePath(QStringLiteral("prompts.log"));
    const QString log = dir.filePath(QStringLiteral("test.log"));
    // Declared after the directory, so it is destroyed first: QProcess kills a child that still
    // runs when a failed check returns early, and only then is the prompt file removed.
    QProcess jig;
    jig.start(QStringLiteral(TESSARA_SWITCHJIG_BIN),
              {"--dut", "127.0.0.10", "--ports", "12", "--station", "127.0.0.11", "--station", "127.0.0.12", "--station",
               "127.0.0.13", "--station", "127.0.0.14", "--prompts", prompts, "--fan", "2=9000", "--poe-bench"});
    QVERIFY(jig.waitForStarted(10000));
    QByteArray jigOut;
    // Each read drains the pipe, so the output is accumulated; "rea" and "dy" arriving in two
    // reads would otherwise be missed.
    QTRY_VERIFY_WITH_TIMEOUT((jigOut += jig.readAllStandardOutput()).contains("ready"), 60000);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This path joins the two processes: the program logs its prompts there and the jig got the
    // same file as --prompts.
    environment.insert("TESSARA_PROMPT_LOG", prompts);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TESSARA_MONITOR_BIN),
                  {"-nohost", "-test", "-product", "36", "-serial", "7", "-ip1", "127.0.0.10", "-testnoips",
                   "-testnopoll", "-testexit", "-testlog", log, "-testlogstdout", "-testdisconnect", "-testserial",
                   "-testled", "-testpsu", "-testfan", "-testreset", "-testports", "-testi2c", "-testpoe"});
    QVERIFY(program.waitForStarted(10000));
    // The result is kept and checked further down, so that the jig is stopped and the error output
    // is collected first and a time-out can still show both.
    const bool ended = program.waitForFinished(kRunTimeoutMs);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    jig.kill();
    jig.waitForFinished(10000);
    QVERIFY2(ended, qPrintable(readFile(log) + errors.right(3000)));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(errors.right(3000)));
    // The undefined behaviour sanitizer can report and carry on with exit code 0, so its text is
    // looked for as well.
    QVERIFY2(!errors.contains(QLatin1String("Sanitizer")) && !errors.contains(QLatin1String("runtime error")),
             qPrintable(errors.right(3000)));

    const QString file = readFile(log);
    const QStringList lines = file.split(QLatin1Char('\n'));
    QStringList failed;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("--> ERROR")))
            failed << line;
    }
    // An exact comparison, so a missing, additional or reordered error fails. The jig is started
    // with --fan 2=9000, and the run must log both that speed and the FanTest (Max) error.
    QCOMPARE(failed, (QStringList{"--> ERROR::LedTestGreen: FAILED", "--> ERROR::LedtestOrange: FAILED",
                                  "--> ERROR::LedTestBlue: FAILED", "--> ERROR::LedTestPoe: FAILED",
                                  "--> ERROR::LedtestOff: FAILED", "--> ERROR::FanTest (Max): Unexpected fan values",
                                  "--> ERROR::I2cTest: FAILED"}));
    // Product 36 and serial 7 are padded to three and four digits: 036 and 0007 give QOR0360007.
    QVERIFY2(file.startsWith(QStringLiteral("========== NEW TEST ==========\nStarting test for Stramor 12\n"
                                            "Serial number: QOR0360007\nIP settings -> Stramor IP: 127.0.0.10\n")),
             qPrintable(file));
    // QStringList::contains compares whole lines, so "Port 12: Traffic OK" with anything after it
    // would not count. The prompt check further down searches for substrings instead.
    for (const char *line : {"Fan 2: 9000 rpm", "Reset pressed", "Version v2.4.1", "Port 12: Traffic OK",
                             "Port 10: 7.20(W)", "Testing POE set PoE OFF", "Test finished"})
        QVERIFY2(lines.contains(QLatin1String(line)), line);
    // Standard output carries the test's lines as the log does, without separators.
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("Reset pressed--Testing Reset switching override off--")), qPrintable(out));
    // The switch's prompts reached the operator.
    const QString asked = readFile(prompts);
    for (const char *text : {"connect both RPSU connections for PoE and PSU", "Disconnect Mains", "Push the RESET button",
                             "Make sure all ports are connected!", "Is the I2C LED On?"})
        QVERIFY2(asked.contains(QLatin1String(text)), text);
}

// No widget is made in this process, so a QCoreApplication is enough; the window lives in the
// started program.
QTEST_GUILESS_MAIN(tst_SwitchTestEndToEnd)
#include "tst_SwitchTestEndToEnd.moc"
