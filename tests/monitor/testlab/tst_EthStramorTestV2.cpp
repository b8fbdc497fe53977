// The production test of the 26-port switch against a scripted switch and
// one scripted test station in the test's namespace.
#include "CredentialStore.h"
#include "EthStramorTestV2.h"
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "StramorBench.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Upper limit for one run; endlessReply also uses it while waiting for the station's stream to
// end.
constexpr int kRunTimeoutMs = 240000;
// Factor handed to setWaitScale to keep the runs short. stopDuringPoeWait leaves it unset, because
// it needs the PoE wait to be still going when it stops the run.
constexpr double kWaitScale = 0.01;
const QStringList kEveryOption{"-testdisconnect", "-testserial", "-testled", "-testpsu", "-testfan",
                               "-testreset",      "-testports",  "-testi2c", "-testpoe"};

// The options land in the GlobalVar singleton, so each test parses before it builds its test
// object. The program name goes in front because the parser takes a full argument list, as from
// main.
void parse(const QStringList &args)
{
    GlobalVar::instance()->parseCommandLine(QStringList{QStringLiteral("TessaraMonitor")} + args);
}

// Runs the test to its end and returns the lines it sent, in order. The number of testFinished
// signals goes to finishedCount, so a caller can tell a run that never ended (0) from one that
// ended twice.
QStringList run(RbxTest &test, int *finishedCount)
{
    QStringList lines;
    // Context of the connection. Declared after lines, it is destroyed first and drops the
    // connection; trafficResults runs the same test object twice, and the second run would
    // otherwise also write into the first run's dead list.
    QObject guard;
    QObject::connect(&test, &RbxTest::sendText, &guard, [&lines](const QString &line) { lines << line; });
    QSignalSpy finished(&test, &RbxTest::testFinished);
    test.startTest();
    // The spy is checked before waiting, because wait() returns true only for a further signal; a
    // run that finished inside startTest would otherwise sit out the whole limit.
    if (finished.isEmpty() && !finished.wait(kRunTimeoutMs))
        qWarning() << "the run did not finish; lines so far:" << lines;
    *finishedCount = finished.size();
    return lines;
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

QStringList paths(const QList<ScriptedHttpPeer::Request> &requests)
{
    QStringList out;
    for (const auto &r : requests)
        out << QString::fromLatin1(r.method + ' ' + r.path);
    return out;
}

// The pattern may match anywhere in a line, so callers anchor it with ^ and $ to count whole
// lines.
int countMatching(const QStringList &lines, const QString &pattern)
{
    return lines.filter(QRegularExpression(pattern)).size();
}

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"); -1 when missing.
qint64 statusKb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:  5120 kB" becomes "5120 kB" after the colon is cut and the blanks
    // trimmed, and its first word gives 5120.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts the high-water mark afresh at the present size (Linux 4.0 on).
bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 resets the peak resident size that VmHWM reports. The file closes on return, so
    // the byte has been written out before a caller reads the new mark.
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace

// The tests share one order: parse the options, start the bench, write its settings, script the
// switch and station, then build the test object and run it. Nothing but m_store and the
// process-wide singletons outlives a test.
class tst_EthStramorTestV2 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noOptions();
    void everyOption_data();
    void everyOption();
    void silentDevice_data();
    void silentDevice();
    void trafficResults_data();
    void trafficResults();
    void endlessReply();
    void stopDuringPoeWait();

private:
    MemoryCredentialStore m_store;
};

void tst_EthStramorTestV2::initTestCase()
{
    // A skip in initTestCase skips every test of the class, so none tries to bind the bench's
    // addresses outside the namespace.
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run for the bench's addresses");
    // QSettings without arguments finds its storage through these names, so they must be set
    // before init() first clears it.
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
}

// Runs before each data row too, so settings and credentials left by one row cannot reach the
// next.
void tst_EthStramorTestV2::init()
{
    QSettings().clear();
    m_store = MemoryCredentialStore();
    CredentialStore::setInstance(&m_store);
}

void tst_EthStramorTestV2::cleanup()
{
    CredentialStore::setInstance(nullptr);
}

void tst_EthStramorTestV2::noOptions()
{
    parse({"-product", "52"});
    StramorBench bench(26, 1);
    QVERIFY(bench.start());
    bench.writeSettings(26);
    EthStramorTestV2 test(nullptr, 26);
    int finished = 0;
    const QStringList lines = run(test, &finished);
    QCOMPARE(finished, 1);
    QCOMPARE(lines, (QStringList{"IP settings -> Stramor IP: 127.0.0.10", "IP settings -> Test station IP: 127.0.0.11"}));
    // Without a test option the run reports the two addresses and finishes without a single
    // request to the bench.
    QCOMPARE(bench.requestCount(), 0);
    QCOMPARE(bench.prompts.size(), 1);
    QCOMPARE(QSettings().value("Test-Stramor 26/secip").toString(), QStringLiteral("127.0.0.11"));
}

// Product 52 starts and reads the traffic test on two separate pages; with product 0 one page
// serves both.
void tst_EthStramorTestV2::everyOption_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("startPage");
    QTest::addColumn<QString>("readPage");
    QTest::newRow("Stramor 26D") << 52 << "/26Dtest.php" << "/26Dreadlogs.php";
    QTest::newRow("row chosen by hand") << 0 << "/test.php" << "/test.php";
}

void tst_EthStramorTestV2::everyOption()
{
    QFETCH(int, product);
    QFETCH(QString, startPage);
    QFETCH(QString, readPage);
    parse(kEveryOption + QStringList{"-product", QString::number(product), "-ip1", "127.0.0.10", "-testnoips"});
    StramorBench bench(26, 1);
    QVERIFY(bench.start());
    bench.writeSettings(26);
    bench.dut().setCredentials("admin", "");
    EthStramorTestV2 test(nullptr, 26);
    test.setWaitScale(kWaitScale);
    int finished = 0;
    const QStringList lines = run(test, &finished);
    QCOMPARE(finished, 1);
    QVERIFY2(errors(lines).isEmpty(), qPrintable(errors(lines).join('\n')));
    QCOMPARE(lines.count("--> OK"), 4);
    QCOMPARE(countMatching(lines, "^Fan [1-4]: 3000 rpm$"), 4);
    QVERIFY(lines.contains("Button pressed"));
    // 26 ports give 25 neighbouring pairs, 1 - 2 up to 25 - 26. The power lines below cover 24
    // ports, although the PoE requests list all 26.
    QCOMPARE(countMatching(lines, "^Port [0-9]+ - [0-9]+: Traffic OK$"), 25);
    QCOMPARE(countMatching(lines, "^Port [0-9]+: 7.20\\(W\\)$"), 24);

    const QList<ScriptedHttpPeer::Request> vrk = bench.dut().requests("/config/vrk");
    // The sum keeps three groups apart: indexes 0 to 5, 6 to 10 and 11 to 13. The bodies checked
    // below at 1, 7 and 9 depend on this order.
    QCOMPARE(vrk.size(), 6 + 5 + 3);
    // These keys count ports from 0, port_0 to port_25, while the PoE keys further down count from
    // 1 to 26.
    QByteArray ports;
    for (int p = 0; p < 26; ++p)
        ports += "port_" + QByteArray::number(p) + "=1&";
    QCOMPARE(vrk.at(1).body, ports + "poe=1&status=1&redundancy=1&psu=1");
    QCOMPARE(vrk.at(7).body, QByteArray("pwm_1=60&pwm_2=60&pwm_3=60"));
    QCOMPARE(vrk.at(9).body, QByteArray("pwm_1=0&pwm_2=0&pwm_3=0"));
    const QList<ScriptedHttpPeer::Request> poe = bench.dut().requests("/config/poe_config");
    QCOMPARE(poe.size(), 2);
    // Mode 1 is sent first and mode 2 last. Checking the end of the body at port 26 shows that the
    // list runs through to the last port.
    QVERIFY(poe.first().body.endsWith("hidden_poe_mode_26=1&hidden_portno_26=26"));
    QVERIFY(poe.last().body.startsWith("hidden_poe_mode_1=2&hidden_portno_1=1&"));
    QVERIFY(poe.last().body.endsWith("hidden_poe_mode_26=2&hidden_portno_26=26"));
    QCOMPARE(paths(bench.station(0).requests()),
             (QStringList{"GET /setSFP.php", "GET /setcopper.php", "POST " + startPage, "POST " + readPage}));
    // The copper page is requested after the SFP page, so the switch must be left on copper links.
    QCOMPARE(bench.dut().links(), QStringLiteral("copper"));
    int portPrompts = 0;
    for (const Prompt::Request &p : qAsConst(bench.prompts))
        portPrompts += p.text == QLatin1String("Make sure all ports are connected!") ? 1 : 0;
    QCOMPARE(portPrompts, 5);
    // 23 requests in all; an extra or repeated one fails here even if its path is not checked
    // above.
    QCOMPARE(bench.requestCount(), 6 + 5 + 3 + 2 + 3 + 4);
    QCOMPARE(test.currentStep(), 0);
}

// Only the peer that never answers makes a request run into its timeout, so that row gets a short
// one. The other rows fail at once and keep a long timeout.
void tst_EthStramorTestV2::silentDevice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("timeout");
    using M = ScriptedHttpPeer::Mode;
    QTest::newRow("refused") << int(M::Refuse) << "300";
    QTest::newRow("never answered") << int(M::Silent) << "2";
    QTest::newRow("500 with HTML") << int(M::ServerError) << "300";
    QTest::newRow("empty") << int(M::Empty) << "300";
}

void tst_EthStramorTestV2::silentDevice()
{
    QFETCH(int, mode);
    QFETCH(QString, timeout);
    parse(kEveryOption + QStringList{"-product", "52", "-ip1", "127.0.0.10", "-testnoips", "-timeout", timeout});
    StramorBench bench(26, 1);
    QVERIFY(bench.start());
    bench.writeSettings(26);
    bench.dut().setMode(ScriptedHttpPeer::Mode(mode));
    bench.station(0).setMode(ScriptedHttpPeer::Mode(mode));
    EthStramorTestV2 test(nullptr, 26);
    test.setWaitScale(kWaitScale);
    int finished = 0;
    const QStringList lines = run(test, &finished);
    QCOMPARE(finished, 1);
    // All four kinds of failure must give the same lines. Comparing whole lists fixes their order
    // and number, including the Speedtest line that comes twice.
    QCOMPARE(errors(lines),
             (QStringList{"--> ERROR::FanTest (Min): Unexpected fan values", "--> ERROR::ButtonTest: Button not pressed",
                          "--> ERROR::Speedtest: Not all ports tested 1", "--> ERROR::Speedtest: Not all ports tested 1",
                          "--> ERROR::DataTest: No traffic results",
                          "--> ERROR::PoeTest: Testing POE invalid read back"}));
    // A failed request must not leave a success or a power reading among the other lines either.
    for (const QString &line : lines)
        QVERIFY2(!line.contains("Traffic OK") && !line.contains("Button pressed") && !line.contains("(W)"),
                 qPrintable(line));
}

void tst_EthStramorTestV2::trafficResults_data()
{
    QTest::addColumn<bool>("staleStart"); // the start fails, the station still has the last unit's results
    QTest::addColumn<QString>("loss");
    QTest::addColumn<QByteArray>("body"); // the results page's own answer
    QTest::addColumn<QStringList>("lines");

    QStringList ok;
    QStringList fraction;
    // The pairs the station left out, after the ones it gave: all but `given`.
    const auto missing = [](int given) {
        QStringList lines;
        for (int a = 1; a < 26; ++a) {
            if (a != given)
                lines << QStringLiteral("--> ERROR::DataTest: Port %1 - %2: No result").arg(a).arg(a + 1);
        }
        return lines;
    };
    for (int a = 1; a < 26; ++a) {
        ok << QStringLiteral("Port %1 - %2: Traffic OK").arg(a).arg(a + 1);
        // The %loss stays as it is, since arg() replaces only a % followed by a digit.
        fraction << QStringLiteral("--> ERROR::DataTest: Port %1 - %2: Traffic error: 0.02 %loss").arg(a).arg(a + 1);
    }
    const QString none = QStringLiteral("--> ERROR::DataTest: No traffic results");
    QTest::newRow("all pass") << false << "" << QByteArray() << ok;
    QTest::newRow("last unit's results") << true << "" << QByteArray() << QStringList{none};
    // A loss below one percent must be reported as an error, not rounded down to a pass.
    QTest::newRow("one packet lost") << false << "0.02" << QByteArray() << fraction;
    QTest::newRow("page without records") << false << "" << QByteArray("<html><body>done</body></html>")
                                          << QStringList{none};
    // 4950 of 5000 packets is 1% loss. The "+10 errors" stands before the percentage and must not
    // be taken for the loss. Pair 5 - 6 reports its error first, then the other 24 pairs follow as
    // missing.
    QTest::newRow("errors before loss")
        << false << "" << QByteArray("test_5_6_5000 packets transmitted, 4950 received, +10 errors, 1% packet loss|")
        << QStringList{"--> ERROR::DataTest: Port 5 - 6: Traffic error: 1 %loss"} + missing(5);
    // One good record must not pass the whole unit: 1 - 2 is OK and the 24 other pairs are errors.
    QTest::newRow("one of 25 pairs")
        << false << "" << ScriptedTestStation::trafficRecord(1, 2, ScriptedTestStation::summary(0)) + '|'
        << QStringList{"Port 1 - 2: Traffic OK"} + missing(1);
}

void tst_EthStramorTestV2::trafficResults()
{
    QFETCH(bool, staleStart);
    QFETCH(QString, loss);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, lines);
    parse({"-product", "52", "-ip1", "127.0.0.10", "-testnoips", "-testports"});
    StramorBench bench(26, 1);
    QVERIFY(bench.start());
    bench.writeSettings(26);
    EthStramorTestV2 test(nullptr, 26);
    test.setWaitScale(kWaitScale);
    int finished = 0;
    // The first run leaves results on the station. Then the start page answers with a server error
    // while the old results are still served, so the second run must report none of them.
    if (staleStart) {
        run(test, &finished);
        bench.newRun();
        bench.station(0).setServeStale(true);
        bench.station(0).setPageMode("/26Dtest.php", ScriptedHttpPeer::Mode::ServerError);
    }
    bench.station(0).setLossText(loss);
    // An empty body leaves the station's own results page in place.
    if (!body.isEmpty())
        bench.station(0).setPageBody("/26Dreadlogs.php", body);
    const QStringList got = run(test, &finished);
    QStringList traffic;
    for (const QString &line : got) {
        // "No traffic results" has a small t, so the search for "Traffic" misses it and it needs
        // its own check.
        if (line.contains("Traffic") || line.endsWith("No traffic results") || line.endsWith(": No result"))
            traffic << line;
    }
    QCOMPARE(traffic, lines);
}

// A station that answers the results page with 600 MB: the reply is aborted
// at the cap, so the station sends little more than that and the monitor's
// memory grows by a few MB, not by the reply.
void tst_EthStramorTestV2::endlessReply()
{
    constexpr qint64 replyBytes = 600LL * 1024 * 1024;
    // The cap, plus what the socket buffers of both ends and Qt's own read
    // buffer take before the abort arrives.
    constexpr qint64 sentBound = 64LL * 1024 * 1024;
    // In kB, to match statusKb: 64 MB, about a tenth of what holding the whole reply would take.
    constexpr qint64 growthBoundKb = 64 * 1024;
    parse({"-product", "52", "-ip1", "127.0.0.10", "-testnoips", "-testports", "-timeout", "300"});
    StramorBench bench(26, 1);
    QVERIFY(bench.start());
    bench.writeSettings(26);
    bench.station(0).setPageStream("/26Dreadlogs.php", replyBytes);
    EthStramorTestV2 test(nullptr, 26);
    test.setWaitScale(kWaitScale);
    // The peak never falls by itself, so it is reset after the bench is set up and just before the
    // run; memory used by earlier tests would otherwise hide the growth.
    QVERIFY(resetPeakMemory());
    const qint64 before = statusKb("VmHWM");
    QVERIFY(before > 0);
    // The test also fails if this warning does not come, so the abort must be the one made at the
    // size cap.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Reply from .*/26Dreadlogs\\.php longer than 1048576 bytes; request aborted$"));
    int finished = 0;
    const QStringList lines = run(test, &finished);
    QCOMPARE(finished, 1);
    // The station notices the abort only after the run may have finished, so its byte count is
    // read once the stream has ended.
    QTRY_COMPARE_WITH_TIMEOUT(bench.station(0).streamsEnded(), 1, kRunTimeoutMs);
    const qint64 growthKb = statusKb("VmHWM") - before;
    const qint64 sent = bench.station(0).streamedBytes();
    // The lower bound shows that the reply really reached the cap and was not cut off earlier for
    // another reason.
    QVERIFY2(sent >= RbxTest::MaxReplyBytes && sent < sentBound, qPrintable(QString::number(sent)));
    QVERIFY2(growthKb < growthBoundKb, qPrintable(QString::number(growthKb)));
    QVERIFY(lines.contains("--> ERROR::DataTest: No traffic results"));
}

// A stop in the PoE wait ends the run; PoE stays on as the run left it.
void tst_EthStramorTestV2::stopDuringPoeWait()
{
    parse({"-product", "52", "-ip1", "127.0.0.10", "-testnoips", "-testpoe"});
    StramorBench bench(26, 1);
    QVERIFY(bench.start());
    bench.writeSettings(26);
    EthStramorTestV2 test(nullptr, 26);
    QSignalSpy finished(&test, &RbxTest::testFinished);
    test.startTest();
    // The first request is the one that switches PoE on; once it has arrived, the run is about to
    // enter its wait.
    QTRY_COMPARE_WITH_TIMEOUT(bench.dut().requests().size(), 1, 30000);
    QTest::qWait(100);
    QVERIFY(finished.isEmpty());
    test.stopTest();
    // Checked without going back to the event loop, so stopTest itself must emit testFinished.
    QCOMPARE(finished.size(), 1);
    // Time for a late request to show up. The count must stay at 1, which means nothing was sent
    // to switch PoE off.
    QTest::qWait(200);
    QCOMPARE(bench.dut().requests().size(), 1);
    QVERIFY(bench.dut().poeOn(26));
    QCOMPARE(test.currentStep(), 0);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(tst_EthStramorTestV2)
#include "tst_EthStramorTestV2.moc"
