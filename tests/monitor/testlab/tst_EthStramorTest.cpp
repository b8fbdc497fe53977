// The production test of the 12- to 16-port switches against a scripted
// switch and four scripted test stations in the test's namespace; prompts
// are answered by the bench, which does to the switch what they ask.
#include "CredentialStore.h"
#include "EthStramorTest.h"
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "StramorBench.h"
#include "EthStramorTestV2.h"
#include "TestLabWidget.h"

#include <QDialog>
#include <QLineEdit>
#include <QTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The upper limit for one whole run, four minutes. A run that ends earlier is noticed through
// testFinished, so the limit costs time only when a run hangs.
constexpr int kRunTimeoutMs = 240000;
// Shortens the waits built into the test: the 30 s for the serial console become 0.3 s.
constexpr double kWaitScale = 0.01;
// "-testports" may be followed by a count. Here another option follows it, so every port of the
// model is tested.
const QStringList kEveryOption{"-testdisconnect", "-testserial", "-testled", "-testpsu", "-testfan",
                               "-testreset",      "-testports",  "-testi2c", "-testpoe"};

struct Run {
    QStringList lines;
    // A set, so a step reported several times appears once.
    QSet<int> steps; // steps whose operation ran
    // The number of testFinished signals, 0 after a timeout. The tests compare it with 1, which
    // also catches a run that ends twice.
    int finished = 0;
};

// The parser gets the program's name as the first element, as in argv. The options belong to the
// process-wide GlobalVar, so init() parses an empty list to keep one test's options out of the
// next. Call it before the test object is made, since that already settles the port count.
void parse(const QStringList &args)
{
    GlobalVar::instance()->parseCommandLine(QStringList{QStringLiteral("TessaraMonitor")} + args);
}

Run run(RbxTest &test, int timeoutMs = kRunTimeoutMs)
{
    Run result;
    // The lambdas write to the local result. As their context object, guard cuts the connections
    // when it is destroyed, which happens before result goes, so the same test object can be run a
    // second time.
    QObject guard;
    QObject::connect(&test, &RbxTest::sendText, &guard, [&result](const QString &line) { result.lines << line; });
    QObject::connect(&test, &RbxTest::updateTotalProgress, &guard, [&result](int step, int) { result.steps << step; });
    QSignalSpy finished(&test, &RbxTest::testFinished);
    test.startTest();
    // A run without waits can end inside startTest(). Waiting without this check would then sit
    // out the whole timeout for a second signal.
    if (finished.isEmpty() && !finished.wait(timeoutMs))
        qWarning() << "the run did not finish; lines so far:" << result.lines;
    result.finished = finished.size();
    return result;
}

QStringList errors(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("--> ERROR")))
            out << line;
    }
    return out;
}

// Counts by prefix, so "Port " takes in the traffic verdicts as well as the PoE power lines.
int countStarting(const QStringList &lines, const QString &start)
{
    int n = 0;
    for (const QString &line : lines)
        n += line.startsWith(start) ? 1 : 0;
    return n;
}

// Joins method and path, as in "GET /stat/sys", so a whole exchange can be compared as one list of
// strings.
QStringList paths(const QList<ScriptedHttpPeer::Request> &requests)
{
    QStringList out;
    for (const auto &r : requests)
        out << QString::fromLatin1(r.method + ' ' + r.path);
    return out;
}

QStringList repeated(const QString &item, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << item;
    return out;
}

// The form's ports count from 0 and each item ends in an ampersand: portItems(2, 5) gives
// "port_0=5&port_1=5&", and the caller can append further items directly.
QByteArray portItems(int ports, int value)
{
    QByteArray out;
    for (int p = 0; p < ports; ++p)
        out += "port_" + QByteArray::number(p) + '=' + QByteArray::number(value) + '&';
    return out;
}

// Messages of the program while a test runs (debug output included).
QStringList g_messages;
// Qt's message handler is a plain function without a context of its own, so the previous handler
// and the collected messages have to be globals.
QtMessageHandler g_previous = nullptr;
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_messages << message;
    // Passed on so the messages still appear in the test's log.
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

class tst_EthStramorTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noOptionsWalk();
    void everyOption_data();
    void everyOption();
    void eachOptionAlone_data();
    void eachOptionAlone();
    void silentDevice_data();
    void silentDevice();
    void stopInEachWait_data();
    void stopInEachWait();
    void trafficVerdicts_data();
    void trafficVerdicts();
    void portCountFromCommandLine_data();
    void portCountFromCommandLine();
    void addressDialog_data();
    void addressDialog();
    void administratorCredentials_data();
    void administratorCredentials();
    void labRows_data();
    void labRows();

private:
    // CredentialStore holds a pointer to this member between init() and cleanup(), so it has to
    // outlive each test function.
    MemoryCredentialStore m_store;
};

void tst_EthStramorTest::initTestCase()
{
    // The checks read diagnostic lines, which are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("tessara.*.debug=true"));
    // QSKIP in initTestCase() skips every test function, not just this one.
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run for the bench's addresses");
    // These names decide which file a default QSettings opens. The tests and the switch test both
    // use the default one, so they see the same values, and init() empties it before each test.
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
}

void tst_EthStramorTest::init()
{
    QSettings().clear();
    // Assigning a new store empties the old one in place; the address given to setInstance() stays
    // the same.
    m_store = MemoryCredentialStore();
    CredentialStore::setInstance(&m_store);
    parse({});
}

void tst_EthStramorTest::cleanup()
{
    // Leaves no pointer to the member behind once a test is over.
    CredentialStore::setInstance(nullptr);
}

// Without any step option the run only sets the addresses.
void tst_EthStramorTest::noOptionsWalk()
{
    StramorBench bench(16, 4);
    QVERIFY(bench.start());
    // Runs after bench.start() and before the test object is made, so that the object finds the
    // addresses in the settings.
    bench.writeSettings(16);
    EthStramorTest test(nullptr, 16);
    const Run r = run(test);
    QCOMPARE(r.finished, 1);
    QVERIFY(r.steps.contains(EthStramorTest::FinishStep));
    // Neither the switch nor a station is contacted; the one prompt is the address dialog.
    QCOMPARE(bench.requestCount(), 0);
    QCOMPARE(bench.prompts.size(), 1);
    QCOMPARE(bench.prompts.first().kind, Prompt::Kind::Dialog);
    QCOMPARE(r.lines.first(), QStringLiteral("IP settings -> Stramor IP: 127.0.0.10"));
    // The port addresses begin at the third line, so the address lines number two more than the
    // ports: 18 here, 14 for a switch with 12 ports.
    QCOMPARE(r.lines.at(2), QStringLiteral("IP settings -> IP 0: 192.168.0.1"));
    QCOMPARE(r.lines.last(), QStringLiteral("IP settings -> IP 15: 192.168.0.16"));
    // 0 is the idle state, which a finished run has to return to.
    QCOMPARE(test.currentStep(), 0);
}

void tst_EthStramorTest::everyOption_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<int>("product");
    QTest::newRow("Stramor 12") << 12 << 36;
    QTest::newRow("Stramor 14A") << 14 << 38;
    QTest::newRow("Stramor 16B") << 16 << 48;
    // Product 55 takes the other branch in this test: its own LED page, its own login and
    // different numbers of requests.
    QTest::newRow("CRV0100055, 13 ports") << 13 << 55;
}

// A sound switch answered Yes everywhere passes every check.
void tst_EthStramorTest::everyOption()
{
    QFETCH(int, ports);
    QFETCH(int, product);
    const bool ma = product == 55;
    // With both "-ip1" and "-testnoips" there is nothing left to ask for, so no address dialog
    // comes up.
    parse(kEveryOption + QStringList{"-product", QString::number(product), "-ip1", "127.0.0.10", "-testnoips"});
    StramorBench bench(ports, 4);
    QVERIFY(bench.start());
    bench.writeSettings(ports);
    bench.dut().setPoeBench(true);
    // Nothing is stored in m_store here, so product 55 has to log in with its default password.
    bench.dut().setCredentials(ma ? "administrator" : "admin", ma ? "quilt" : "");
    EthStramorTest test(nullptr, ports);
    test.setWaitScale(kWaitScale);

    const Run r = run(test);
    QCOMPARE(r.finished, 1);
    QVERIFY2(errors(r.lines).isEmpty(), qPrintable(errors(r.lines).join('\n')));
    // One line for each question answered Yes: five LED questions and the I2C one. Product 55 asks
    // four LED questions.
    QCOMPARE(countStarting(r.lines, "--> OK"), ma ? 5 : 6); // LED questions and I2C
    for (int p = 1; p <= ports; ++p)
        QVERIFY2(r.lines.contains(QStringLiteral("Port %1: Traffic OK").arg(p)), qPrintable(QString::number(p)));
    // One traffic line per port and ten PoE power lines, so 22 for 12 ports.
    QCOMPARE(countStarting(r.lines, "Port "), ports + 10);
    QVERIFY(r.lines.contains("Port 10: 7.20(W)"));
    QVERIFY(r.lines.contains("Reset pressed"));
    QVERIFY(r.lines.contains("Version v2.4.1"));

    const QString ledPage = ma ? "/config/ma_led_test" : "/config/vrk";
    const QList<ScriptedHttpPeer::Request> leds = bench.dut().requests(ledPage.toLatin1());
    // The LED step posts seven times: override on, five patterns, override off. The fan step adds
    // five requests to the same page and the reset step three. Product 55 has a page for its LEDs
    // alone, so only those six count.
    QCOMPARE(leds.size(), ma ? 6 : 7 + 5 + 3); // the fan and reset forms share /config/vrk
    QCOMPARE(leds.first().body, QByteArray("override=1"));
    QCOMPARE(leds.first().header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // The first pattern follows the override. The LED form covers all ports in a single request,
    // so the body grows with the port count.
    QCOMPARE(leds.at(1).body, ma ? portItems(13, 9) + "status=1" : portItems(ports, 5) + "poe=1&status=1&redundancy=1&psu=1");
    QCOMPARE(leds.at(ma ? 5 : 6).body, QByteArray("override=0"));
    if (ma) {
        QCOMPARE(r.lines.count("Fan T: 35 - T on: 40 - T full: 60 - T hyst: 5"), 2);
        QCOMPARE(bench.dut().maFanMode(), QStringLiteral("auto"));
    } else {
        QVERIFY(r.lines.contains("Fan 2: 3000 rpm"));
        // Requests 0 to 6 belong to the LEDs and 7 switches the fan override on, so 8 is the one
        // that sets the speed.
        QCOMPARE(bench.dut().requests("/config/vrk").at(8).body, QByteArray("pwm_1=60&pwm_2=60"));
    }
    // PoE: on for 1 to 5, then 6 to 10, read, off with mode 0 for 1 to 10.
    const QList<ScriptedHttpPeer::Request> poe = bench.dut().requests("/config/poe_config");
    // Counted from the end, because the power supply check reads the same page earlier in the run.
    // The 38 characters cover the two items of the first port: 20 for the mode and 18 for the port
    // number.
    QCOMPARE(poe.at(poe.size() - 3).body.left(38), QByteArray("hidden_poe_mode_1=1&hidden_portno_1=1&"));
    QCOMPARE(poe.at(poe.size() - 2).body.left(38), QByteArray("hidden_poe_mode_6=1&hidden_portno_6=6&"));
    QVERIFY(poe.last().body.endsWith("hidden_poe_mode_10=0&hidden_portno_10=10"));
    // The run has to leave the switch under its own control, with the test LED off.
    QVERIFY(!bench.dut().override());
    QVERIFY(!bench.dut().i2cLed());

    // Traffic: one command and one read per port, on the station of its index.
    int commands = 0;
    for (int j = 0; j < 4; ++j) {
        QCOMPARE(bench.station(j).rejectedCommands(), 0);
        commands += bench.station(j).commands().size();
        // The stations are addressed without a login; the switch's name and password must not
        // reach them.
        for (const auto &request : bench.station(j).requests())
            QVERIFY(request.user.isEmpty());
    }
    QCOMPARE(commands, ports);
    // Ports count from 0 in the code and from 1 in the file names: with 13 ports the last index is
    // 12, and its station reads "/tmp/test13_1".
    const int last = ports - 1;
    QCOMPARE(bench.station(EthStramorTest::stationOf(last)).requests("/cgi-bin/read.cgi").last().item("file"),
             QStringLiteral("/tmp/test%1_1").arg(ports));
    // In order: LEDs, power supplies, fans, reset, speed, I2C, a command and a read per port, PoE.
    // For 12 ports that is 7 + 6 + 5 + 4 + 1 + 2 + 24 + 4 = 53.
    const int requests = (ma ? 6 : 7) + 6 + (ma ? 4 : 5) + 4 + 1 + 2 + 2 * ports + 4;
    QCOMPARE(bench.requestCount(), requests);
    QCOMPARE(test.currentStep(), 0);
}

void tst_EthStramorTest::eachOptionAlone_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QStringList>("lines"); // the lines after the address lines

    const QString vrkPost = "POST /config/vrk";
    // The cable and serial steps work through prompts alone, so the switch sees no request.
    QTest::newRow("disconnect") << QStringList{"-testdisconnect"} << "2.4.1" << QStringList()
                                << QStringList{"Disconnect program cable!"} << QStringList();
    QTest::newRow("serial") << QStringList{"-testserial"} << "2.4.1" << QStringList()
                            << QStringList{"Wait for serial console to come up and press enter in the serial console"}
                            << QStringList();
    // Seven posts but five questions: switching the override on and off asks nothing.
    QTest::newRow("LEDs") << QStringList{"-testled"} << "2.4.1" << repeated(vrkPost, 7)
                          << QStringList{"Are all port link LEDs green?", "Are all port link LEDs orange?",
                                         "Are all port Loopway LEDs blue?", "Are all port PoE LEDs orange?",
                                         "Are all port LEDs off?"}
                          << QStringList{"--Testing LEDs switching to override--", "Testing LEDs set port link to green",
                                         "--> OK", "Testing LEDs set port link to orange", "--> OK",
                                         "Testing LEDs set port Loopway to blue", "--> OK",
                                         "Testing LEDs set port PoE to orange", "--> OK", "Testing LEDs set port LED off",
                                         "--> OK", "--Testing LEDs disable override--"};
    // The same pair of reads comes three times, with two prompts to change the supply in the
    // course of the step. A sound reading adds no line, so the list of lines is empty.
    QTest::newRow("power supplies")
        << QStringList{"-testpsu"} << "2.4.1"
        << QStringList{"GET /config/poe_config", "GET /config/switchpower", "GET /config/poe_config",
                       "GET /config/switchpower", "GET /config/poe_config", "GET /config/switchpower"}
        << QStringList{"connect both RPSU connections for PoE and PSU", "Disconnect Mains"} << QStringList();
    QTest::newRow("fans") << QStringList{"-testfan"} << "2.4.1"
                          << QStringList{vrkPost, vrkPost, "GET /config/vrk", vrkPost, vrkPost} << QStringList()
                          << QStringList{"--Testing Fans switching to override--", "Set Fans to 60%", "GET Fans",
                                         "Fan 1: 3000 rpm", "Fan 2: 3000 rpm", "Set Fans off",
                                         "--Testing Fans switching override off--"};
    // From this version the button is read under an override, which puts a post before the read of
    // the button's state.
    QTest::newRow("reset") << QStringList{"-testreset"} << "2.4.1"
                           << QStringList{"GET /stat/sys", vrkPost, "GET /config/vrk", vrkPost}
                           << QStringList{"Push the RESET button"}
                           << QStringList{"Checking version", "Version v2.4.1", "--Testing Reset switching to override--",
                                          "GET Reset state", "Reset pressed",
                                          "--Testing Reset switching override off--"};
    // The older firmware gets no override before the read, but the closing post is sent all the
    // same: three requests where 2.4.1 has four.
    QTest::newRow("reset, firmware 2.3.0")
        << QStringList{"-testreset"} << "2.3.0" << QStringList{"GET /stat/sys", "GET /config/vrk", vrkPost}
        << QStringList{"Push the RESET button"}
        << QStringList{"Checking version", "Version v2.3.0", "GET Reset state", "Reset pressed",
                       "--Testing Reset switching override off--"};
    // The first post switches the LED on, the question follows, and the second post switches it
    // off.
    QTest::newRow("I2C") << QStringList{"-testi2c"} << "2.4.1"
                         << QStringList{"POST /config/i2c_test", "POST /config/i2c_test"}
                         << QStringList{"Is the I2C LED On?"}
                         << QStringList{"Testing I2C set LED ON", "--> OK", "Testing I2C set LED OFF"};
    // Three posts and one read: ports 1 to 5 on, 6 to 10 on, the status, then all ten off. The
    // power lines come from that single status page.
    QTest::newRow("PoE") << QStringList{"-testpoe"} << "2.4.1"
                         << QStringList{"POST /config/poe_config", "POST /config/poe_config", "GET /stat/poe_status",
                                        "POST /config/poe_config"}
                         << QStringList()
                         << (QStringList{"Testing POE set PoE ON port 1 - 5", "Testing POE set PoE ON port 6 - 10",
                                         "Testing POE read status"}
                             + QStringList{"Port 1: 7.20(W)", "Port 2: 7.20(W)", "Port 3: 7.20(W)", "Port 4: 7.20(W)",
                                           "Port 5: 7.20(W)", "Port 6: 7.20(W)", "Port 7: 7.20(W)", "Port 8: 7.20(W)",
                                           "Port 9: 7.20(W)", "Port 10: 7.20(W)", "Testing POE set PoE OFF"});
}

// The sequence of each option on its own: requests, prompts and lines.
void tst_EthStramorTest::eachOptionAlone()
{
    QFETCH(QStringList, args);
    QFETCH(QString, version);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, lines);
    parse(args + QStringList{"-ip1", "127.0.0.10", "-testnoips"});
    StramorBench bench(12, 4);
    QVERIFY(bench.start());
    bench.writeSettings(12);
    // The version decides the order of the reset step; the other rows use 2.4.1.
    bench.dut().setVersion(version);
    bench.dut().setCredentials("admin", "");
    EthStramorTest test(nullptr, 12);
    test.setWaitScale(kWaitScale);
    const Run r = run(test);
    QCOMPARE(r.finished, 1);
    // The whole list is compared, so an extra or repeated request fails as surely as a missing
    // one.
    QCOMPARE(paths(bench.dut().requests()), requests);
    QStringList asked;
    for (const Prompt::Request &p : qAsConst(bench.prompts))
        asked << p.text;
    QCOMPARE(asked, prompts);
    // Skips the address lines: two and one for each of the 12 ports make 14.
    QCOMPARE(r.lines.mid(14), lines);
}

void tst_EthStramorTest::silentDevice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("timeout");
    using M = ScriptedHttpPeer::Mode;
    QTest::newRow("refused") << int(M::Refuse) << "300";
    // Here each request ends only when it times out, so the limit is short. The other modes fail
    // at once and do not come near theirs.
    QTest::newRow("never answered") << int(M::Silent) << "2";
    QTest::newRow("500 with HTML") << int(M::ServerError) << "300";
    QTest::newRow("401 with HTML") << int(M::Unauthorized) << "300";
    QTest::newRow("empty") << int(M::Empty) << "300";
}

// Switch and stations that give nothing: every automatic check fails.
void tst_EthStramorTest::silentDevice()
{
    QFETCH(int, mode);
    QFETCH(QString, timeout);
    // The later "-testports 4" decides over the bare one in kEveryOption. The settings are kept by
    // the number of ports used, which is why writeSettings() below gets 4 and not 12.
    parse(kEveryOption + QStringList{"-ip1", "127.0.0.10", "-testnoips", "-testports", "4", "-timeout", timeout});
    StramorBench bench(12, 4);
    QVERIFY(bench.start());
    bench.writeSettings(4);
    bench.dut().setMode(ScriptedHttpPeer::Mode(mode));
    // The stations fail in the same way as the switch, so neither the traffic nor the speed check
    // can draw a result from them.
    for (int j = 0; j < 4; ++j)
        bench.station(j).setMode(ScriptedHttpPeer::Mode(mode));
    EthStramorTest test(nullptr, 12);
    test.setWaitScale(kWaitScale);
    const Run r = run(test);
    QCOMPARE(r.finished, 1);
    QStringList expected;
    // These are the step numbers inside the power supply check, one for each of its six requests.
    // Each failed read has to be reported under its own number, exactly once.
    for (int step : {1, 3, 6, 8, 11, 13})
        expected << QStringLiteral("--> ERROR::PsuTest - %1: Testing PSU invalid read back: ").arg(step);
    const QStringList got = errors(r.lines);
    for (const QString &e : expected)
        QVERIFY2(countStarting(got, e) == 1, qPrintable(e + "\n" + got.join('\n')));
    QVERIFY(got.contains("--> ERROR::FanTest (Min): Unexpected fan values"));
    QVERIFY(got.contains("--> ERROR::ResetTest: Reset not pressed"));
    QVERIFY(got.contains("--> ERROR::Speedtest: Not all ports tested 1"));
    for (int p = 1; p <= 4; ++p)
        QVERIFY(got.contains(QStringLiteral("--> ERROR::DataTest: Port %1: Traffic error").arg(p)));
    QVERIFY(got.contains("--> ERROR::PoeTest: Testing POE invalid read back"));
    // The errors alone are not enough: no line may claim a success either, for instance by taking
    // an empty answer for a reading.
    for (const QString &line : r.lines) {
        QVERIFY2(!line.contains("Traffic OK") && !line.contains("Reset pressed") && !line.contains("(W)"),
                 qPrintable(line));
    }
}

void tst_EthStramorTest::stopInEachWait_data()
{
    QTest::addColumn<QString>("wait");
    QTest::newRow("reply") << "reply";
    QTest::newRow("timer") << "timer";
    QTest::newRow("prompt") << "prompt";
}

// A stop ends the run at once, whatever it waits for; the next starts afresh.
void tst_EthStramorTest::stopInEachWait()
{
    QFETCH(QString, wait);
    parse({"-ip1", "127.0.0.10", "-testnoips", "-testdisconnect", "-testserial", "-testled"});
    StramorBench bench(12, 4);
    QVERIFY(bench.start());
    bench.writeSettings(12);
    EthStramorTest test(nullptr, 12);
    // The timer row keeps the full 30 s, so the stop is sure to fall inside the wait. The others
    // shorten the waits to reach their place quickly.
    test.setWaitScale(wait == "timer" ? 1.0 : kWaitScale);
    // The LED step sends the first requests of this run. Without an answer it stays in its first
    // one.
    if (wait == "reply")
        bench.dut().setMode(ScriptedHttpPeer::Mode::Silent);
    if (wait == "prompt") {
        // The stop comes from inside the prompt, before its answer is handed back, so the run must
        // not go on when the prompt returns.
        bench.onPrompt = [&test](const Prompt::Request &request) {
            if (request.text.startsWith("Wait for serial"))
                test.stopTest();
        };
    }
    QStringList lines;
    connect(&test, &RbxTest::sendText, this, [&lines](const QString &line) { lines << line; });
    QSignalSpy finished(&test, &RbxTest::testFinished);
    test.startTest();
    if (wait == "reply")
        QTRY_VERIFY_WITH_TIMEOUT(bench.dut().connections() > 0, 30000);
    // The serial console's prompt is the second (the programmer's cable is
    // the first); its 30 s wait starts once it is answered. Waiting for a
    // later prompt stopped the run in the LED step instead, after the wait,
    // and only while the LED requests were slow enough.
    if (wait == "timer")
        QTRY_VERIFY_WITH_TIMEOUT(bench.prompts.size() >= 2, 30000);
    // In the prompt row the stop has already happened by now.
    if (wait != "prompt") {
        QVERIFY(finished.isEmpty());
        test.stopTest();
    }
    // No event loop turns between stopTest() and this check, so testFinished has to be emitted by
    // the stop itself and not by a later event.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(lines.count("!!! Test stopped !!!"), 1);
    QCOMPARE(test.currentStep(), 0);
    const int promptsBefore = bench.prompts.size();
    // Gives leftover timers and late replies time to arrive; none of them may finish the run again
    // or open a prompt.
    QTest::qWait(200);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(bench.prompts.size(), promptsBefore); // nothing of the stopped run goes on

    // The next run begins with the address lines and runs to its end.
    bench.onPrompt = nullptr;
    bench.dut().setMode(ScriptedHttpPeer::Mode::Answer);
    test.setWaitScale(kWaitScale);
    lines.clear();
    test.startTest();
    // The spy still holds the signal of the stopped run, so the second run makes it two.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, kRunTimeoutMs);
    QCOMPARE(lines.first(), QStringLiteral("IP settings -> Stramor IP: 127.0.0.10"));
    // The five LED questions. A full set shows that the second run did not resume in the middle.
    QCOMPARE(countStarting(lines, "--> OK"), 5);
    QVERIFY(errors(lines).isEmpty());
}

void tst_EthStramorTest::trafficVerdicts_data()
{
    // Each port sends one ping to the next, so it takes part in two, and it fails only when
    // neither gives a good result.
    QTest::addColumn<int>("ports");
    QTest::addColumn<int>("dead");          // 1-based, 0: none
    QTest::addColumn<bool>("staleCommand"); // command.cgi fails, read.cgi serves the last unit's files
    QTest::addColumn<QString>("badAddress"); // settings key of a port address that is none
    QTest::addColumn<QString>("loss");      // the stations' loss text
    QTest::addColumn<QStringList>("failing");

    QTest::newRow("all pass") << 12 << 0 << false << "" << "" << QStringList();
    // Both pings that touch port 5 fail, while ports 4 and 6 each keep one with a live neighbour.
    QTest::newRow("port 5 dead") << 12 << 5 << false << "" << "" << QStringList{"5"};
    // With an odd count the ping of port 13 to port 1 writes the slot of port 1's own ping.
    QTest::newRow("13 ports wrap: port 13 dead") << 13 << 13 << false << "" << "" << QStringList{"1", "13"};
    QTest::newRow("13 ports wrap: port 1 dead") << 13 << 1 << false << "" << "" << QStringList{"1"};
    // The files of the previous unit are still readable and all good, so a verdict resting on them
    // would pass every port.
    QTest::newRow("last unit's results") << 12 << 0 << true << "" << ""
                                         << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    // Port index 4 pings port index 5: that ping never runs; ports 5 and 6 pass through their other pings.
    QTest::newRow("no address for port 6") << 12 << 0 << false << "ip5" << "" << QStringList();
    // The pings from 5 to 6 and from 6 to 7 both drop out, which leaves port 6 with none. Ports 5
    // and 7 each keep their other one.
    QTest::newRow("no address for ports 6 and 7") << 12 << 0 << false << "ip5,ip6" << "" << QStringList{"6"};
    // Any loss counts as a failure, even when most packets arrive.
    QTest::newRow("one packet lost everywhere") << 12 << 0 << false << "" << "0.02"
                                                << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                                               "12"};
}

void tst_EthStramorTest::trafficVerdicts()
{
    QFETCH(int, ports);
    QFETCH(int, dead);
    QFETCH(bool, staleCommand);
    QFETCH(QString, badAddress);
    QFETCH(QString, loss);
    QFETCH(QStringList, failing);
    parse({"-ip1", "127.0.0.10", "-testnoips", "-testports"});
    StramorBench bench(ports, 4);
    QVERIFY(bench.start());
    bench.writeSettings(ports);
    // SkipEmptyParts makes an empty entry mean no bad address; without it the loop would run once
    // with an empty key. The values are written after writeSettings(), which would otherwise
    // replace them.
    for (const QString &key : badAddress.split(',', Qt::SkipEmptyParts))
        QSettings().setValue(QStringLiteral("Test-Stramor %1/%2").arg(ports).arg(key), "port six");
    EthStramorTest test(nullptr, ports);
    test.setWaitScale(kWaitScale);
    if (staleCommand) {
        // The first run leaves a set of good result files on the stations for the second one to
        // find.
        QCOMPARE(run(test).finished, 1); // a healthy unit first
        bench.newRun();
        for (int j = 0; j < 4; ++j) {
            bench.station(j).setServeStale(true);
            // Only the command page fails. The read page keeps answering, so the old results stay
            // within reach.
            bench.station(j).setPageMode("/cgi-bin/command.cgi", ScriptedHttpPeer::Mode::ServerError);
        }
    }
    if (dead)
        bench.dut().setDeadPort(dead);
    for (int j = 0; j < 4; ++j)
        bench.station(j).setLossText(loss);
    const Run r = run(test);
    QStringList verdicts;
    QStringList failed;
    for (const QString &line : r.lines) {
        if (line.contains("Traffic"))
            verdicts << line;
        // In "--> ERROR::DataTest: Port 5: Traffic error" the field with index 3 is "5:", and
        // chopping the colon leaves "5".
        if (line.endsWith(": Traffic error"))
            failed << line.section(' ', 3, 3).chopped(1);
    }
    // Each port gets exactly one verdict, good or bad, even when its ping could not be started.
    QCOMPARE(verdicts.size(), ports);
    QVERIFY2(failed == failing, qPrintable(failed.join(',')));
    for (int j = 0; j < 4; ++j)
        QCOMPARE(bench.station(j).rejectedCommands(), 0);
}

void tst_EthStramorTest::portCountFromCommandLine_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("used");
    QTest::addColumn<QString>("line");
    QTest::newRow("8 of 16") << "8" << 8 << "";
    // A count outside the model's range is not cut down to fit: it is dropped with a message, and
    // all ports are tested.
    QTest::newRow("20 of 16") << "20" << 16 << "-testports 20 not used: the model has 16 ports";
    // The value begins with a dash but is still read as the count and not as another option.
    QTest::newRow("negative") << "-3" << 16 << "-testports -3 not used: the model has 16 ports";
}

// "-testports N" narrows the set-up, speed and traffic steps, never the LEDs.
void tst_EthStramorTest::portCountFromCommandLine()
{
    QFETCH(QString, count);
    QFETCH(int, used);
    QFETCH(QString, line);
    parse({"-ip1", "127.0.0.10", "-testnoips", "-testports", count, "-testled"});
    StramorBench bench(16, 4);
    QVERIFY(bench.start());
    bench.writeSettings(used);
    EthStramorTest test(nullptr, 16);
    test.setWaitScale(kWaitScale);
    // The count is settled when the object is made, before the run starts.
    QCOMPARE(test.ports(), used);
    const Run r = run(test);
    QCOMPARE(r.lines.count(line), line.isEmpty() ? 0 : 1);
    // The prefix ends in "IP " and so leaves out the line with the switch's own address.
    QCOMPARE(countStarting(r.lines, "IP settings -> IP "), used);
    QCOMPARE(countStarting(r.lines, "Port "), used);
    // Request 1 is the first LED pattern, and it names all 16 ports even when 8 are tested.
    QCOMPARE(bench.dut().requests("/config/vrk").at(1).body, portItems(16, 5) + "poe=1&status=1&redundancy=1&psu=1");
    // The port keys run from ip0 to one below the count: with 8 ports ip7 exists and ip8 must not.
    QVERIFY(QSettings().contains(QStringLiteral("Test-Stramor %1/ip%2").arg(used).arg(used - 1)));
    QVERIFY(!QSettings().contains(QStringLiteral("Test-Stramor %1/ip%2").arg(used).arg(used)));
}

void tst_EthStramorTest::addressDialog_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<bool>("accept");
    // This option removes the port and station addresses from the dialog, but not those that
    // "-ip1" and "-ip2" would supply.
    QTest::newRow("-testnoips alone") << QStringList{"-testnoips"} << QStringList{"dutIp", "secIp"} << true;
    QTest::newRow("-ip1 and -ip2") << QStringList{"-ip1", "127.0.0.10", "-ip2", "127.0.0.20"}
                                   << QStringList{"ip1", "ip2", "ip3", "ip4", "tosIp0", "tosIp1", "tosIp2", "tosIp3"}
                                   << true;
    QTest::newRow("cancelled") << QStringList{"-ip2", "127.0.0.20"}
                               << QStringList{"dutIp", "ip1", "ip2", "ip3", "ip4", "tosIp0", "tosIp1", "tosIp2",
                                              "tosIp3"}
                               << false;
}

// The dialog holds what the command line leaves open; OK stores what it shows.
void tst_EthStramorTest::addressDialog()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, edits);
    QFETCH(bool, accept);
    // Four ports keep the dialog at four port fields, and the settings go to the group
    // "Test-Stramor 4".
    parse(args + QStringList{"-testports", "4"});
    StramorBench bench(12, 4);
    QVERIFY(bench.start());
    QStringList shown;
    // Notes the name of each field and fills it in even when the dialog is then cancelled, so the
    // test can tell that typed text is dropped.
    bench.dialogAnswer = [&shown, accept](QDialog *dialog) {
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
            shown << edit->objectName();
            edit->setText(edit->objectName() == "dutIp" ? "127.0.0.10" : "10.1.1.1");
        }
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    EthStramorTest test(nullptr, 12);
    const Run r = run(test);
    // The order of the fields is not part of the check, so both lists are sorted.
    shown.sort();
    edits.sort();
    QCOMPARE(shown, edits);
    QSettings settings;
    settings.beginGroup("Test-Stramor 4");
    const bool dutShown = edits.contains("dutIp");
    // Three sources: the typed text after OK, the default after a cancel, and the command line
    // when the field was not shown.
    QCOMPARE(settings.value("dutip").toString(), dutShown ? QString(accept ? "127.0.0.10" : "192.168.1.1")
                                                          : QString("127.0.0.10"));
    QCOMPARE(settings.value("secip").toString(),
             args.contains("-ip2") ? QString("127.0.0.20") : QString(accept ? "10.1.1.1" : ""));
    QCOMPARE(settings.value("TOSIp3").toString(), edits.contains("tosIp3") && accept ? "10.1.1.1" : "10.0.0.4");
    // The fields count from 1 and the settings from 0, so the field "ip1" belongs to the key
    // "ip0".
    QCOMPARE(settings.value("ip0").toString(), edits.contains("ip1") && accept ? "10.1.1.1" : "192.168.0.1");
    // The run also goes on after a cancel and reports the address that is stored.
    QCOMPARE(r.lines.first(), QStringLiteral("IP settings -> Stramor IP: %1").arg(settings.value("dutip").toString()));
}

void tst_EthStramorTest::administratorCredentials_data()
{
    QTest::addColumn<QString>("stored");   // empty: no entry
    QTest::addColumn<QString>("typed");    // into the dialog's password field
    QTest::addColumn<QString>("expected"); // what the switch wants
    // Pasted into the URL's text, this password would send the request to the first station.
    QTest::newRow("stored, reserved characters") << "p@127.0.0.11/:#" << "" << "p@127.0.0.11/:#";
    QTest::newRow("no entry") << "" << "" << "quilt";
    // What is typed has to win over the stored entry and replace it in the store.
    QTest::newRow("typed in the dialog") << "old" << "n3w@/:#" << "n3w@/:#";
}

// Product 55 logs in as "administrator" with the stored password; the
// password reaches the switch and nothing else.
void tst_EthStramorTest::administratorCredentials()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    if (!stored.isEmpty())
        QVERIFY(m_store.write(QStringLiteral("Test-Stramor/administratorPassword"), stored));
    // "-testports" is left out, so any connection to a station would be a request that went
    // astray.
    QStringList args{"-product", "55", "-testled", "-testfan", "-testreset", "-testpoe", "-testpsu"};
    if (typed.isEmpty())
        args << "-ip1" << "127.0.0.10" << "-testnoips";
    else
        args << "-testnoips";
    // Without "-ip1" the dialog opens, and it is the only place where a password can be typed.
    parse(args);
    StramorBench bench(13, 4);
    QVERIFY(bench.start());
    bench.writeSettings(13);
    bench.dut().setCredentials("administrator", expected);
    bench.dut().setPoeBench(true);
    bool masked = false;
    bench.dialogAnswer = [typed, &masked](QDialog *dialog) {
        QLineEdit *field = dialog->findChild<QLineEdit *>("password");
        // A dialog without the field is turned down, which leaves masked false and fails the check
        // below.
        if (!field)
            return int(QDialog::Rejected);
        masked = field->echoMode() == QLineEdit::Password;
        field->setText(typed);
        return int(QDialog::Accepted);
    };
    g_messages.clear();
    // Installed before the test object is made, so messages from its constructor are collected
    // too. Nothing up to the restoring call can return early, as a failed QVERIFY would, so the
    // handler does not stay behind.
    g_previous = qInstallMessageHandler(collect);
    EthStramorTest test(nullptr, 13);
    test.setWaitScale(kWaitScale);
    const Run r = run(test);
    qInstallMessageHandler(g_previous);

    QCOMPARE(r.finished, 1);
    // The field is seen only in the row that types something, and there it has to hide its text.
    QCOMPARE(masked, !typed.isEmpty());
    QVERIFY2(errors(r.lines).isEmpty(), qPrintable(errors(r.lines).join('\n')));
    // LEDs, fans, reset and PoE, then the six reads of the power supply check: 24 in all.
    QCOMPARE(bench.dut().requests().size(), 6 + 4 + 4 + 4 + 6);
    for (const auto &request : bench.dut().requests()) {
        QCOMPARE(request.user, QStringLiteral("administrator"));
        QCOMPARE(request.password, expected);
    }
    for (int j = 0; j < 4; ++j)
        QCOMPARE(bench.station(j).connections(), 0);
    if (!typed.isEmpty())
        QCOMPARE(m_store.entries().value("Test-Stramor/administratorPassword"), typed);
    const QString secret = expected;
    // Covers the lines shown to the user and the debug output, which initTestCase() switched on.
    for (const QString &line : r.lines + g_messages)
        QVERIFY2(!line.contains(secret), qPrintable(line));
    for (const Prompt::Request &p : qAsConst(bench.prompts))
        QVERIFY(!p.text.contains(secret) && !p.title.contains(secret));
    QSettings settings;
    // QSettings may hold changes back, so they are written out before the file is read as raw
    // bytes.
    settings.sync();
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray conf = file.readAll();
    QVERIFY(!conf.contains(secret.toUtf8()));
    // The password could also be stored as part of a URL, where its reserved characters would be
    // percent-encoded and the plain search would miss it.
    QVERIFY(!conf.contains(QUrl::toPercentEncoding(secret)));
}

void tst_EthStramorTest::labRows_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("v2");
    QTest::addColumn<int>("ports");
    QTest::addColumn<QString>("start");
    QTest::newRow("Stramor 12") << 36 << false << 12 << "Starting test for Stramor 12";
    QTest::newRow("Stramor 14A") << 38 << false << 14 << "Starting test for Stramor 14A";
    QTest::newRow("Stramor 16B") << 48 << false << 16 << "Starting test for Stramor 16B";
    QTest::newRow("Stramor 16C") << 56 << false << 16 << "Starting test for Stramor 16C";
    QTest::newRow("CRV0100055") << 55 << false << 13 << "Starting test for CRV0100055";
    // The only row that expects the V2 class.
    QTest::newRow("Stramor 26D") << 52 << true << 26 << "Starting test for Stramor 26D";
}

// The test lab's switch rows make the switch tests with their port counts.
void tst_EthStramorTest::labRows()
{
    QFETCH(int, product);
    QFETCH(bool, v2);
    QFETCH(int, ports);
    QFETCH(QString, start);
    // No step option is given, so the run sets the addresses and ends without contacting a switch;
    // that is why no bench is needed here.
    parse({"-test", "-product", QString::number(product), "-serial", "5", "-testnopoll", "-ip1", "127.0.0.10",
           "-testnoips"});
    // Making the widget also starts the test: the log is read below without waiting for any event
    // and must already hold the end of the run.
    TestLabWidget widget(nullptr, nullptr, {});
    auto *test = qobject_cast<StramorTestBase *>(widget.test());
    // The cast gives null for another kind of test, and this check stops the function before test
    // is used.
    QVERIFY(test);
    QCOMPARE(qobject_cast<EthStramorTestV2 *>(test) != nullptr, v2);
    QCOMPARE(test->ports(), ports);
    const QString log = widget.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
    // The product is padded to three digits and the serial number to four: product 36 with serial
    // 5 gives QOR0360005.
    const QString serial = QStringLiteral("Serial number: QOR%1%2").arg(product, 3, 10, QLatin1Char('0')).arg("0005");
    // Compared as one block, so the start, the serial number and the first address line have to
    // follow each other directly.
    QVERIFY2(log.contains(start + "\n" + serial + "\nIP settings -> Stramor IP: 127.0.0.10"), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("Test finished")));
}

QTEST_MAIN(tst_EthStramorTest)
#include "tst_EthStramorTest.moc"
