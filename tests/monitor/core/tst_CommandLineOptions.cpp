/*
 * Checks how GlobalVar turns a list of program arguments into option values. Each table row names
 * its arguments and just the options it expects to change; the test lays those over a full map of
 * defaults and compares the whole map with what the getters return, so an unwanted side effect on
 * another option fails too. All rows go through the same GlobalVar instance, one after another.
 * The log file rows also depend on files and a working folder that are set up once before the
 * first row.
 */
#include "GlobalVar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Every getter of the command line, by name, as the rest of the program reads it.
static QVariantMap allOptions(const GlobalVar *g)
{
    // The keys must match those in m_defaults exactly, because options() compares both key lists.
    // An option added here needs its default there as well. The order is free, since QVariantMap
    // sorts by key.
    return {
        {"test", g->getCmdTest()},
        {"rdmError", g->getCmdRdmError()},
        {"rdmErrorLevel", g->getCmdRdmErrorLevel()},
        {"rdmForceDiscovery", g->getCmdRdmForceDiscovery()},
        {"ip1", g->getCmdIp1()},
        {"ip2", g->getCmdIp2()},
        {"productNo", g->getCmdProductNo()},
        {"serial", g->getCmdSerial()},
        {"timeOut", g->getCmdTimeOut()},
        {"testLogFile", g->getCmdTestLogFile()},
        {"testNoIps", g->getCmdTestNoIps()},
        {"testNoConfig", g->getCmdTestNoConfig()},
        {"testDisconnect", g->getCmdTestDisconnect()},
        {"testLed", g->getCmdTestLed()},
        {"testFan", g->getCmdTestFan()},
        {"testFanMaxRpm", g->getCmdTestFanMaxRpm()},
        {"testFanMinRpm", g->getCmdTestFanMinRpm()},
        {"testPorts", g->getCmdTestPorts()},
        {"noPorts", g->getCmdNoPorts()},
        {"testPollDut", g->getCmdTestPollDut()},
        {"testSerial", g->getCmdTestSerial()},
        {"testError", g->getCmdTestError()},
        {"testPsu", g->getCmdTestPsu()},
        {"testI2C", g->getCmdTestI2C()},
        {"testPoe", g->getCmdTestPoe()},
        {"testNoPoll", g->getCmdTestNoPoll()},
        {"testReset", g->getCmdTestReset()},
        {"testRdmUid", g->getCmdTestRdmUid()},
        {"firmwareFile", g->getCmdFirmwareFile()},
        {"testInterface", g->getCmdTestInterface()},
        {"exitOnFinish", g->getCmdExitOnFinish()},
        {"logToStdout", g->getCmdLogToStdout()},
        {"testReboot", g->getCmdTestReboot()},
        {"testNoRear", g->getCmdTestNoRear()},
    };
}

// Qt Test runs initTestCase() first and cleanupTestCase() last. It pairs options() with
// options_data() by name and calls options() once per row, so renaming one means renaming the
// other.
class tst_CommandLineOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void options_data();
    void options();

private:
    // The text is taken by value because replace() edits in place; the table's own strings stay
    // untouched.
    QString expand(QString text) const { return text.replace(QLatin1String("$TMP"), m_tmp.path()); }

    // The folder's path is known only at run time, hence the $TMP marker in the table. The folder
    // is deleted together with this object.
    QTemporaryDir m_tmp;
    QVariantMap m_defaults;
};

void tst_CommandLineOptions::initTestCase()
{
    // A failed check here makes Qt Test skip the rows, which could not work without the folder.
    QVERIFY(m_tmp.isValid());
    // Relative log paths resolve against the working folder.
    QVERIFY(QDir::setCurrent(m_tmp.path()));
    // options() later reads this text back to see that opening the log kept it.
    QFile existing(m_tmp.filePath("existing.log"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("earlier runs\n");
    existing.close();
    // A plain file where a folder would be needed, so that creating "plainfile/sub" is bound to
    // fail.
    QFile notAFolder(m_tmp.filePath("plainfile"));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();

    // What the program holds with no option at all.
    m_defaults = {
        {"test", false},       {"rdmError", false},       {"rdmErrorLevel", 1},     {"rdmForceDiscovery", false},
        {"ip1", QString()},    {"ip2", QString()},        {"productNo", 0},         {"serial", 0},
        {"timeOut", 300},      {"testLogFile", QString()}, {"testNoIps", false},    {"testNoConfig", false},
        {"testDisconnect", false}, {"testLed", false},    {"testFan", false},       {"testFanMaxRpm", 8000},
        {"testFanMinRpm", 1000}, {"testPorts", false},    {"noPorts", 0},           {"testPollDut", false},
        {"testSerial", false}, {"testError", false},      {"testPsu", false},       {"testI2C", false},
        {"testPoe", false},    {"testNoPoll", false},     {"testReset", false},     {"testRdmUid", QString()},
        {"firmwareFile", QString()}, {"testInterface", false}, {"exitOnFinish", false}, {"logToStdout", false},
        {"testReboot", false}, {"testNoRear", false},
    };
}

void tst_CommandLineOptions::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_CommandLineOptions::options_data()
{
    QTest::addColumn<QStringList>("args");     // after the program path; $TMP is a private folder
    QTest::addColumn<QVariantMap>("expected"); // only what differs from the defaults

    QTest::newRow("nothing") << QStringList{} << QVariantMap{};
    QTest::newRow("ignored arguments") << QStringList{"-language", "fr", "-nohost", "project.tpj"} << QVariantMap{};
    QTest::newRow("flag anywhere") << QStringList{"x", "-testled", "y"} << QVariantMap{{"testLed", true}};
    // Names are case sensitive. The "5" after "-Timeout" is ignored too, and timeOut stays 300.
    QTest::newRow("other letter case") << QStringList{"-Test", "-TESTLED", "-Timeout", "5"} << QVariantMap{};

    // Without a number the level drops to 0, not to the default of 1.
    QTest::newRow("rdmerror last") << QStringList{"-rdmerror"}
                                   << QVariantMap{{"rdmError", true}, {"rdmErrorLevel", 0}};
    QTest::newRow("rdmerror 2") << QStringList{"-rdmerror", "2"}
                                << QVariantMap{{"rdmError", true}, {"rdmErrorLevel", 2}};
    // The next option is not used up as the level: the level becomes 0 and -test still counts.
    QTest::newRow("rdmerror then -test") << QStringList{"-rdmerror", "-test"}
                                         << QVariantMap{{"rdmError", true}, {"rdmErrorLevel", 0}, {"test", true}};
    QTest::newRow("force discovery") << QStringList{"-rdmforcedicovery"}
                                     << QVariantMap{{"rdmForceDiscovery", true}};

    // A missing value keeps the default of 300, while a word in its place gives 0.
    QTest::newRow("timeout last") << QStringList{"-timeout"} << QVariantMap{};
    QTest::newRow("timeout word") << QStringList{"-timeout", "soon"} << QVariantMap{{"timeOut", 0}};
    QTest::newRow("timeout 20") << QStringList{"-timeout", "20"} << QVariantMap{{"timeOut", 20}};
    // One above the value in the next row. The result is held at MaxTimeOut instead of returning
    // to 300.
    QTest::newRow("timeout past the timers") << QStringList{"-timeout", "2147484"}
                                             << QVariantMap{{"timeOut", CommandLineOptions::MaxTimeOut}};
    QTest::newRow("timeout at the limit") << QStringList{"-timeout", "2147483"} << QVariantMap{{"timeOut", 2147483}};
    QTest::newRow("product word, serial") << QStringList{"-product", "x55", "-serial", "123456"}
                                          << QVariantMap{{"productNo", 0}, {"serial", 123456}};
    QTest::newRow("first occurrence counts") << QStringList{"-product", "55", "-product", "7"}
                                             << QVariantMap{{"productNo", 55}};

    // Unlike -timeout, a word here leaves the defaults of 8000 and 1000 in place.
    QTest::newRow("fan rpm words keep defaults") << QStringList{"-testfanmaxrpm", "fast", "-testfanminrpm", "slow"}
                                                 << QVariantMap{};
    QTest::newRow("fan rpm numbers") << QStringList{"-testfan", "-testfanmaxrpm", "9000", "-testfanminrpm", "500"}
                                     << QVariantMap{{"testFan", true}, {"testFanMaxRpm", 9000}, {"testFanMinRpm", 500}};
    QTest::newRow("testports alone") << QStringList{"-testports"} << QVariantMap{{"testPorts", true}};
    QTest::newRow("testports 8") << QStringList{"-testports", "8"} << QVariantMap{{"testPorts", true}, {"noPorts", 8}};
    // The flag is set even though the word gives no count, so noPorts stays 0.
    QTest::newRow("testports word") << QStringList{"-testports", "all"} << QVariantMap{{"testPorts", true}};

    QTest::newRow("ip1 octet above 255") << QStringList{"-ip1", "10.0.0.256"} << QVariantMap{};
    QTest::newRow("ip1 IPv6") << QStringList{"-ip1", "fe80::1"} << QVariantMap{{"ip1", "fe80::1"}};
    QTest::newRow("ip1 and ip2") << QStringList{"-ip2", "192.0.2.20", "-ip1", "192.0.2.10"}
                                 << QVariantMap{{"ip1", "192.0.2.10"}, {"ip2", "192.0.2.20"}};
    // "-test" is no address, so ip1 stays empty, yet the argument is still recognised as an
    // option.
    QTest::newRow("ip1 takes the next option") << QStringList{"-ip1", "-test"} << QVariantMap{{"test", true}};
    QTest::newRow("texts verbatim") << QStringList{"-testrdmuid", "7ff3:00000001", "-testfirmware", "fw v2.bin"}
                                    << QVariantMap{{"testRdmUid", "7ff3:00000001"}, {"firmwareFile", "fw v2.bin"}};

    QTest::newRow("every test flag")
        << QStringList{"-testnoips",  "-testnoconfig", "-testdisconnect", "-testpolldut", "-testserial",
                       "-testerror",  "-testpsu",      "-testi2c",        "-testpoe",     "-testnopoll",
                       "-testreset",  "-testinterface", "-testexit",      "-testlogstdout", "-testreboot",
                       "-testnorear"}
        << QVariantMap{{"testNoIps", true},   {"testNoConfig", true}, {"testDisconnect", true},
                       {"testPollDut", true}, {"testSerial", true},   {"testError", true},
                       {"testPsu", true},     {"testI2C", true},      {"testPoe", true},
                       {"testNoPoll", true},  {"testReset", true},    {"testInterface", true},
                       {"exitOnFinish", true}, {"logToStdout", true}, {"testReboot", true},
                       {"testNoRear", true}};

    QTest::newRow("testlog last") << QStringList{"-testlog"} << QVariantMap{};
    // The parser has to create the folders and the file itself, because options() then opens the
    // log read-only, which fails on a missing file.
    QTest::newRow("testlog absolute, new folders") << QStringList{"-testlog", "$TMP/a/b/c/station.log"}
                                                   << QVariantMap{{"testLogFile", "$TMP/a/b/c/station.log"}};
    QTest::newRow("testlog absolute, existing file") << QStringList{"-testlog", "$TMP/existing.log"}
                                                     << QVariantMap{{"testLogFile", "$TMP/existing.log"}};
    QTest::newRow("testlog absolute, folder impossible") << QStringList{"-testlog", "$TMP/plainfile/sub/station.log"}
                                                         << QVariantMap{};
    QTest::newRow("testlog absolute, a folder") << QStringList{"-testlog", "$TMP"} << QVariantMap{};
    QTest::newRow("testlog relative, a folder") << QStringList{"-testlog", "."} << QVariantMap{};
    // Unlike an absolute path, a relative one must name an existing file; "sub" must not be
    // created.
    QTest::newRow("testlog relative, missing") << QStringList{"-testlog", "sub/missing.log"} << QVariantMap{};
    // The path comes back absolute and tidied: "sub/.." cancels out although no "sub" exists.
    QTest::newRow("testlog relative, existing") << QStringList{"-testlog", "./sub/../existing.log"}
                                                << QVariantMap{{"testLogFile", "$TMP/existing.log"}};
}

void tst_CommandLineOptions::options()
{
    QFETCH(QStringList, args);
    QFETCH(QVariantMap, expected);

    QStringList argv{QStringLiteral("/usr/bin/TessaraMonitor")};
    for (const QString &a : args)
        argv << expand(a);
    QVariantMap want = m_defaults;
    // Only strings are expanded; numbers and flags keep their type for the comparison.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        want[it.key()] = it->type() == QVariant::String ? QVariant(expand(it->toString())) : *it;

    // Since the instance is shared, parsing must put back the default of each option not given.
    // After "flag anywhere" sets testLed, the following row expects it to be false again.
    GlobalVar *g = GlobalVar::instance();
    g->parseCommandLine(argv);
    const QVariantMap got = allOptions(g);
    // Checked first, so an option present in only one map is reported as such.
    QCOMPARE(got.keys(), want.keys());
    // The first mismatch ends the row, and the message names the option.
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        QVERIFY2(got.value(it.key()) == *it,
                 qPrintable(QStringLiteral("%1: got %2, want %3")
                                .arg(it.key(), got.value(it.key()).toString(), it->toString())));

    // An absolute log path is usable at once; an earlier log is never cut.
    const QString log = g->getCmdTestLogFile();
    // Empty in rows without an accepted log path, which have no file to open.
    if (!log.isEmpty()) {
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // existing.log must still hold the text from initTestCase(); a newly created log must be
        // empty.
        QCOMPARE(file.readAll(), log.endsWith("existing.log") ? QByteArray("earlier runs\n") : QByteArray());
    }
    // A relative path that names no file creates nothing.
    QVERIFY(!QFileInfo::exists(m_tmp.filePath("sub")));
}

// Supplies main(). The class is declared in a source file, so its moc output has to be included
// below.
QTEST_MAIN(tst_CommandLineOptions)
#include "tst_CommandLineOptions.moc"
