#include "EndlessHttpPeer.h"
#include "HttpTestServer.h"
#include "LoopbackMulticast.h"
#include "LoopwayEngine.h"
#include "Prompt.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSettings>
#include <QUdpSocket>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

// A switch report as a Stramor switch sends it: three nested items, each a
// 4-byte type and a 4-byte big-endian length, the innermost holding the MAC.
const quint8 kReport[] = {
    0x24, 0x32, 0x43, 0x00,             // outer type
    0x00, 0x00, 0x00, 0x17,             // L1 = 23: inner head 8 + inner value 15
    0x00, 0x00, 0x00, 0x01,             // inner type 1
    0x00, 0x00, 0x00, 0x0F,             // L2 = 15: report head 8 + report value 7
    0x00, 0x00, 0x00, 0x00,             // report type 0
    0x00, 0x00, 0x00, 0x07,             // L3 = 7: flag and MAC
    0x01,                               // MAC flag: a MAC follows
    0x00, 0x11, 0x22, 0x33, 0x44, 0x55, // switch MAC
};
constexpr int kL1 = 4, kInnerType = 8, kL2 = 12, kReportType = 16, kL3 = 20, kFlag = 24, kMac = 25;

QByteArray report()
{
    return QByteArray(reinterpret_cast<const char *>(kReport), sizeof kReport);
}

// The report with the bytes at `offset` replaced.
QByteArray patched(int offset, const QByteArray &bytes, QByteArray base = report())
{
    base.replace(offset, bytes.size(), bytes);
    return base;
}

QByteArray reportWithMac(const QByteArray &mac)
{
    return patched(kMac, mac);
}

const QHostAddress kSwitchA(QStringLiteral("127.1.1.20"));
const QHostAddress kSwitchB(QStringLiteral("127.1.1.21"));
const QHostAddress kNoServer(QStringLiteral("127.1.1.99"));
const QHostAddress kProxy(QStringLiteral("127.1.1.30"));
const QHostAddress kGroup(QString::fromLatin1(LoopwayEngine::kMulticastGroup));

struct Report {
    QString mac;
    QHostAddress address;
    QString name;
};

// Diagnostic lines written while a test runs.
QStringList g_lines;
QtMessageHandler g_previous = nullptr;
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_lines.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

Q_DECLARE_METATYPE(LoopwayEngine::ParseStatus)

class tst_LoopwayEngine : public QObject
{
    Q_OBJECT

    QList<Report> reports;

    std::unique_ptr<LoopwayEngine> makeEngine()
    {
        auto engine = std::make_unique<LoopwayEngine>(QHostAddress::AnyIPv4, nullptr);
        connect(engine.get(), &LoopwayEngine::receivedLoopwayData, this,
                [this](const QString &mac, const QHostAddress &address, const QString &name) {
                    reports.append({mac, address, name});
                });
        return engine;
    }

    // Sends a datagram to the group from `from`, out through lo.
    static void send(const QByteArray &datagram, const QHostAddress &from)
    {
        QUdpSocket socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        QVERIFY(socket.bind(from, 0));
        socket.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
        QCOMPARE(socket.writeDatagram(datagram, kGroup, LoopwayEngine::kPort), qint64(datagram.size()));
    }

    // Name requests still open: each holds a connection of the engine's.
    static int liveRequests(const LoopwayEngine &engine)
    {
        int open = 0;
        for (const QTcpSocket *socket : engine.findChildren<QTcpSocket *>())
            open += socket->state() != QAbstractSocket::UnconnectedState;
        return open;
    }

private slots:
    void initTestCase()
    {
        // The checks read diagnostic lines, which are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("tessara.network.debug=true"));
        if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
            QSKIP("needs the private network namespace of tests/support/isolated-run (multicast and port 80 on lo)");
        QString error;
        QVERIFY2(LoopbackMulticast::enable(&error), qPrintable(error));
        g_previous = qInstallMessageHandler(collect);
    }

    void cleanup()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        Prompt::setHandler({});
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previous);
    }

    void init()
    {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("Network/interface"), QStringLiteral("lo"));
        QVERIFY(LoopbackMulticast::setDefaultRoute(true));
        reports.clear();
        g_lines.clear();
    }

    void parseReport_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<LoopwayEngine::ParseStatus>("status");
        QTest::addColumn<QString>("mac");
        using S = LoopwayEngine::ParseStatus;
        const QByteArray extraItem = QByteArray::fromHex("00000002" "00000004" "78787878");

        QTest::newRow("report") << report() << S::Report << "00:11:22:33:44:55";
        QTest::newRow("hex letters come out lower-case")
            << reportWithMac(QByteArray::fromHex("0ABCDEF01234")) << S::Report << "0a:bc:de:f0:12:34";
        QTest::newRow("second inner item not read")
            << patched(kL1, QByteArray::fromHex("00000023"), report() + extraItem) << S::Report
            << "00:11:22:33:44:55";
        QTest::newRow("bytes after the outer item") << report() + "junk" << S::Report << "00:11:22:33:44:55";

        QTest::newRow("flag 0") << patched(kFlag, QByteArray(1, 0)) << S::EmptyMac << "";
        QTest::newRow("MAC ff:ff:ff:ff:ff:ff") << reportWithMac(QByteArray(6, char(0xFF))) << S::EmptyMac << "";
        QTest::newRow("report type 2") << patched(kReportType, QByteArray::fromHex("00000002")) << S::Ignored << "";
        QTest::newRow("report type 2, flag 0")
            << patched(kFlag, QByteArray(1, 0), patched(kReportType, QByteArray::fromHex("00000002"))) << S::Ignored
            << "";
        QTest::newRow("outer type reversed") << patched(0, QByteArray::fromHex("00433224")) << S::Ignored << "";
        QTest::newRow("inner type 0") << patched(kInnerType, QByteArray::fromHex("00000000")) << S::Ignored << "";

        QTest::newRow("empty") << QByteArray() << S::TooShort << "";
        QTest::newRow("5 bytes") << report().left(5) << S::TooShort << "";
        QTest::newRow("outer head only") << patched(kL1, QByteArray(4, 0)).left(8) << S::Ignored << "";
        QTest::newRow("L1 one past the datagram") << patched(kL1, QByteArray::fromHex("00000018")) << S::Ignored << "";
        QTest::newRow("L1 0xffffffff") << patched(kL1, QByteArray::fromHex("ffffffff")) << S::Ignored << "";
        QTest::newRow("L1 too small for the inner head") << patched(kL1, QByteArray::fromHex("00000007")) << S::Ignored
                                                         << "";
        QTest::newRow("L2 past the outer value") << patched(kL2, QByteArray::fromHex("00000010")) << S::Ignored << "";
        QTest::newRow("L2 too small for the report head") << patched(kL2, QByteArray::fromHex("00000007"))
                                                          << S::Ignored << "";
        QTest::newRow("L3 past the inner value") << patched(kL3, QByteArray::fromHex("00000008")) << S::Ignored << "";
        QTest::newRow("L3 6: MAC cut short") << patched(kL3, QByteArray::fromHex("00000006")) << S::Ignored << "";
        QTest::newRow("datagram cut inside the MAC") << patched(kL1, QByteArray::fromHex("00000016")).left(30)
                                                     << S::Ignored << "";
    }
    void parseReport()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(LoopwayEngine::ParseStatus, status);
        QFETCH(QString, mac);
        // Read from a heap copy of exactly the datagram's size, so ASan sees any over-read.
        std::unique_ptr<char[]> exact(new char[size_t(qMax(1, datagram.size()))]);
        memcpy(exact.get(), datagram.constData(), size_t(datagram.size()));
        QString got;
        QCOMPARE(LoopwayEngine::parseReport(exact.get(), datagram.size(), &got), status);
        QCOMPARE(got, mac);
    }

    // A report names the switch "Stramor" at its sender; its web root is asked
    // once per MAC, however often the switch reports.
    void reportAsksSwitchOnce()
    {
        HttpTestServer switchA, switchB;
        QVERIFY(switchA.listen(kSwitchA));
        QVERIFY(switchB.listen(kSwitchB));
        auto engine = makeEngine();
        QVERIFY(engine->isListening());

        send(report(), kSwitchA);
        QTRY_COMPARE(reports.size(), 1);
        QCOMPARE(reports[0].mac, QString("00:11:22:33:44:55"));
        QCOMPARE(reports[0].address, kSwitchA);
        QCOMPARE(reports[0].name, QString("Stramor"));
        QTRY_COMPARE(switchA.requests().size(), 1);
        const HttpTestServer::Request get = switchA.requests().first();
        QCOMPARE(get.method, QByteArray("GET"));
        QCOMPARE(get.target, QByteArray("/"));
        QCOMPARE(get.header("Host"), QByteArray("127.1.1.20"));
        QTRY_COMPARE(liveRequests(*engine), 0);

        send(report(), kSwitchA);
        QTRY_COMPARE(reports.size(), 2);
        QCOMPARE(reports[1].mac, QString("00:11:22:33:44:55"));

        // Another switch's first report: once its page was asked, any second
        // request for the first switch would have gone out before it.
        send(reportWithMac(QByteArray::fromHex("00aabbccddee")), kSwitchB);
        QTRY_COMPARE(switchB.requests().size(), 1);
        QTRY_COMPARE(liveRequests(*engine), 0);
        QCOMPARE(switchA.requests().size(), 1);
        QCOMPARE(reports.size(), 3);
        QCOMPARE(reports[2].mac, QString("00:aa:bb:cc:dd:ee"));
        QCOMPARE(reports[2].address, kSwitchB);
    }

    // The realm of the login challenge is reported as the switch's model name.
    void modelNameFromRealm_data()
    {
        QTest::addColumn<bool>("serve");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("challenge");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("diagnostic");
        QTest::newRow("page without login") << true << 200 << QByteArray() << QStringList{"Stramor"} << "";
        QTest::newRow("login with realm") << true << 401 << QByteArray("Basic realm=\"Stramor12\"")
                                          << QStringList{"Stramor", "Stramor12"} << "";
        QTest::newRow("digest login with realm")
            << true << 401 << QByteArray("Digest realm=\"Stramor26D\", nonce=\"abc123\", qop=\"auth\"")
            << QStringList{"Stramor", "Stramor26D"} << "";
        QTest::newRow("unquoted realm") << true << 401 << QByteArray("Basic realm=Stramor8")
                                        << QStringList{"Stramor", "Stramor8"} << "";
        QTest::newRow("realm on a page without login") << true << 200 << QByteArray("Basic realm=\"Stramor12\"")
                                                       << QStringList{"Stramor"} << "";
        QTest::newRow("login with empty realm") << true << 401 << QByteArray("Basic realm=\"\"")
                                                << QStringList{"Stramor"} << "";
        QTest::newRow("login without challenge") << true << 401 << QByteArray() << QStringList{"Stramor"} << "";
        QTest::newRow("nobody listening") << false << 0 << QByteArray() << QStringList{"Stramor"}
                                          << "LoopwayEngine: switch page ConnectionRefusedError";
    }
    void modelNameFromRealm()
    {
        QFETCH(bool, serve);
        QFETCH(int, status);
        QFETCH(QByteArray, challenge);
        QFETCH(QStringList, names);
        QFETCH(QString, diagnostic);

        const QHostAddress address = serve ? kSwitchA : kNoServer;
        HttpTestServer server;
        if (serve) {
            HttpTestServer::Response response;
            response.status = status;
            response.reason = status == 200 ? "OK" : "Unauthorized";
            if (!challenge.isEmpty())
                response.headers.append({"WWW-Authenticate", challenge});
            server.setResponse(response);
            QVERIFY(server.listen(address));
        }
        auto engine = makeEngine();
        send(report(), address);
        QTRY_VERIFY(!reports.isEmpty());
        if (serve)
            QTRY_COMPARE(server.requests().size(), 1);
        // The request has ended once its reply is gone.
        QTRY_COMPARE(liveRequests(*engine), 0);

        QStringList got;
        for (const Report &r : qAsConst(reports)) {
            got << r.name;
            QCOMPARE(r.mac, QString("00:11:22:33:44:55"));
            QCOMPARE(r.address, address);
        }
        QCOMPARE(got, names);
        if (diagnostic.isEmpty())
            QVERIFY2(g_lines.filter(QRegularExpression("^ERROR")).isEmpty(), qPrintable(g_lines.join('\n')));
        else
            QVERIFY2(g_lines.contains(diagnostic), qPrintable(g_lines.join('\n')));

        // A failed request is not repeated either.
        send(report(), address);
        QTRY_COMPARE(reports.size(), names.size() + 1);
        QCOMPARE(liveRequests(*engine), 0);
    }

    // Broken, foreign and empty reports reach nobody; the read goes on past them.
    void droppedDatagrams()
    {
        HttpTestServer server;
        QVERIFY(server.listen(kSwitchA));
        auto engine = makeEngine();

        send(patched(kFlag, QByteArray(1, 0)), kSwitchA);
        send(patched(kReportType, QByteArray::fromHex("00000002")), kSwitchA);
        send(patched(0, QByteArray::fromHex("00433224")), kSwitchA);
        send(report().left(5), kSwitchA);
        send(patched(kL1, QByteArray::fromHex("00000018")), kSwitchA);
        send(reportWithMac(QByteArray::fromHex("021a2b3c4d5e")), kSwitchA);

        QTRY_COMPARE(reports.size(), 1);
        QCOMPARE(reports[0].mac, QString("02:1a:2b:3c:4d:5e"));
        QTRY_COMPARE(server.requests().size(), 1);
        QCOMPARE(g_lines.filter("Empty mac address received in Loopway packet").size(), 1);
        QVERIFY(g_lines.filter("Empty mac address received in Loopway packet").first().contains("127.1.1.20"));
    }

    // The group is joined on the chosen interface, or on the default one when
    // that interface is gone; without either the engine stays idle.
    void join_data()
    {
        QTest::addColumn<QString>("interfaceName");
        QTest::addColumn<bool>("route");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("diagnostic");
        QTest::newRow("chosen interface") << "lo" << false << true << "LoopwayEngine joined intf on multicast group: ";
        QTest::newRow("interface gone") << "gone0" << true << true << "LoopwayEngine joined on multicast group: ";
        QTest::newRow("none chosen") << "" << true << true << "LoopwayEngine joined on multicast group: ";
        QTest::newRow("gone and no route") << "gone0" << false << false
                                           << "LoopwayEngine Unable to join multicast group: ";
    }
    void join()
    {
        QFETCH(QString, interfaceName);
        QFETCH(bool, route);
        QFETCH(bool, listening);
        QFETCH(QString, diagnostic);
        QSettings().setValue(QStringLiteral("Network/interface"), interfaceName);
        QVERIFY(LoopbackMulticast::setDefaultRoute(route));

        auto engine = makeEngine();
        QVERIFY(engine->isBound());
        QCOMPARE(engine->isListening(), listening);
        QVERIFY2(!g_lines.filter(diagnostic).isEmpty(), qPrintable(g_lines.join('\n')));

        if (listening) {
            send(report(), kNoServer);
            QTRY_COMPARE(reports.size(), 1);
        } else {
            // Straight to the port: the datagram arrives but is never read.
            QUdpSocket sender;
            sender.writeDatagram(report(), QHostAddress::LocalHost, LoopwayEngine::kPort);
            auto *socket = engine->findChild<QUdpSocket *>();
            QVERIFY(socket);
            QTRY_VERIFY(socket->hasPendingDatagrams());
            QCoreApplication::processEvents();
            QVERIFY(socket->hasPendingDatagrams());
            QCOMPARE(reports.size(), 0);
        }
        QTRY_COMPARE(liveRequests(*engine), 0);
    }

    // A proxy set for the program does not stand between the listener and
    // the switches: without a UDP-capable proxy the bind would fail.
    void proxySetForTheProgram()
    {
        HttpTestServer switchA;
        QVERIFY(switchA.listen(kSwitchA));
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, kProxy.toString(), 3128));
        int prompts = 0;
        Prompt::setHandler([&prompts](const Prompt::Request &) {
            ++prompts;
            return Prompt::Answer{};
        });
        auto engine = makeEngine();
        QCOMPARE(prompts, 0);
        QVERIFY(engine->isListening());
        send(report(), kSwitchA);
        QTRY_COMPARE(reports.size(), 1);
        QTRY_COMPARE(switchA.requests().size(), 1);
        QTRY_COMPARE(liveRequests(*engine), 0);
    }

    // What a report can make the listener ask is bounded: a page that never
    // comes or comes empty is released, one request per sender at a time.
    void probeIsReleased_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("server accepts and never answers") << true;
        QTest::newRow("200 with an empty body") << false;
    }
    void probeIsReleased()
    {
        QFETCH(bool, silent);
        HttpTestServer switchA;
        QVERIFY(switchA.listen(kSwitchA));
        switchA.setSilent(silent);
        HttpTestServer::Response empty;
        empty.body.clear();
        switchA.setResponse(empty);
        auto engine = makeEngine();
        engine->setHttpTimeout(300);
        send(report(), kSwitchA);
        QTRY_COMPARE(switchA.requests().size(), 1);
        QTRY_COMPARE(liveRequests(*engine), 0);
        // New MACs from the same sender while a request is under way wait
        // for it; the released sender is asked again for a new MAC.
        send(reportWithMac(QByteArray::fromHex("00aabbccdd01")), kSwitchA);
        QTRY_COMPARE(switchA.requests().size(), 2);
        QTRY_COMPARE(liveRequests(*engine), 0);
    }

    // A reported switch whose page never ends is given up: a body without end
    // at the page cap, a page that trickles in without ever going silent at
    // the deadline. The reply and what it read are gone, the switch keeps
    // the default name, and one warning line tells of both switches. The
    // body of a login page is read by the network layer itself, out of the
    // cap's sight: the deadline ends it.
    void endlessPage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("endlessHead");
        QTest::addColumn<QString>("warning"); // empty: none
        QTest::addColumn<bool>("named");      // the realm of the challenge is taken
        const int endless = int(EndlessHttpPeer::Mode::Endless);
        const int trickle = int(EndlessHttpPeer::Mode::Trickle);
        // Only the head is read: a body, however long or slow, is not waited for.
        QTest::newRow("endless body") << endless << 200 << false << QString() << false;
        QTest::newRow("endless body of a login page") << endless << 401 << false << QString() << true;
        QTest::newRow("trickle") << trickle << 200 << false << QString() << false;
        QTest::newRow("trickle of a login page") << trickle << 401 << false << QString() << true;
        QTest::newRow("endless head") << endless << 401 << true << "longer than 65536 bytes; request aborted" << false;
        QTest::newRow("trickle of a head") << trickle << 401 << true << "within 400 ms; request aborted" << false;
    }
    void endlessPage()
    {
        QFETCH(int, mode);
        QFETCH(int, status);
        QFETCH(bool, endlessHead);
        QFETCH(QString, warning);
        QFETCH(bool, named);
        EndlessHttpPeer switchA{EndlessHttpPeer::Mode(mode)}, switchB{EndlessHttpPeer::Mode(mode)};
        for (EndlessHttpPeer *peer : {&switchA, &switchB}) {
            if (status == 401) {
                peer->setStatus(401, "Unauthorized");
                peer->addHeader("WWW-Authenticate", "Basic realm=\"Stramor12\"");
            }
            peer->setEndlessHead(endlessHead);
            peer->setTrickleInterval(20);
        }
        QVERIFY(switchA.listen(kSwitchA));
        QVERIFY(switchB.listen(kSwitchB));
        auto engine = makeEngine();
        engine->setHttpTimeout(400);
        g_lines.clear();
        send(report(), kSwitchA);
        send(reportWithMac(QByteArray::fromHex("00aabbccddee")), kSwitchB);

        // The monitor closed both connections; neither peer stopped sending.
        QTRY_COMPARE_WITH_TIMEOUT(switchA.closedByPeer(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(switchB.closedByPeer(), 1, 20000);
        QTRY_COMPARE(liveRequests(*engine), 0);
        QCOMPARE(switchA.requests(), 1);
        QCOMPARE(switchB.requests(), 1);
        // What the peers got rid of is bounded by the cap and the socket
        // buffers of both ends, not by the body.
        QVERIFY2(switchA.sentBytes() < 32 * 1024 * 1024, qPrintable(QString::number(switchA.sentBytes())));
        QVERIFY2(switchB.sentBytes() < 32 * 1024 * 1024, qPrintable(QString::number(switchB.sentBytes())));
        QTRY_COMPARE(reports.size(), named ? 4 : 2);
        int realms = 0;
        for (const Report &r : qAsConst(reports)) {
            QVERIFY2(r.name == QLatin1String("Stramor") || r.name == QLatin1String("Stramor12"), qPrintable(r.name));
            realms += r.name == QLatin1String("Stramor12");
        }
        QCOMPARE(realms, named ? 2 : 0);
        const QStringList cut = g_lines.filter("request aborted");
        if (warning.isEmpty()) {
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        } else {
            // One line a minute, for both switches.
            QCOMPARE(cut.size(), 1);
            QVERIFY2(cut.first().contains(warning), qPrintable(cut.first()));
        }

        // Neither switch is asked again.
        const int before = reports.size();
        send(report(), kSwitchA);
        QTRY_COMPARE(reports.size(), before + 1);
        QCOMPARE(liveRequests(*engine), 0);
        QCOMPARE(switchA.requests(), 1);
    }

    void oneRequestPerSender()
    {
        HttpTestServer switchA;
        QVERIFY(switchA.listen(kSwitchA));
        switchA.setSilent(true);
        auto engine = makeEngine();
        engine->setHttpTimeout(60000);
        for (int i = 0; i < 50; ++i)
            send(reportWithMac(QByteArray::fromHex("00aabbcc00") + char(i)), kSwitchA);
        QTRY_COMPARE(reports.size(), 50);
        QTRY_COMPARE(switchA.requests().size(), 1);
        QTest::qWait(200);
        QCOMPARE(switchA.requests().size(), 1);
        QCOMPARE(liveRequests(*engine), 1);
    }

    void askedTableIsCapped()
    {
        std::vector<std::unique_ptr<HttpTestServer>> switches;
        auto engine = makeEngine();
        engine->setMaxAskedMacs(5);
        g_lines.clear();
        int requests = 0;
        for (int i = 0; i < 20; ++i) {
            const QHostAddress address(QStringLiteral("127.1.2.%1").arg(i + 1));
            switches.push_back(std::make_unique<HttpTestServer>());
            QVERIFY(switches.back()->listen(address));
            send(reportWithMac(QByteArray::fromHex("00aabbcc01") + char(i)), address);
        }
        QTRY_COMPARE(reports.size(), 20);
        QTRY_COMPARE(liveRequests(*engine), 0);
        for (const auto &s : switches)
            requests += s->requests().size();
        QCOMPARE(requests, 5);
        QCOMPARE(g_lines.filter("no more are asked").size(), 1);
    }

    // Only switches in the chosen network are asked: a report names its
    // sender, not who is behind it.
    void probeOnlyInSubnet_data()
    {
        QTest::addColumn<QString>("interfaceName");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<int>("requests");
        QTest::newRow("interface lo, 127/8") << "lo" << "127.1.1.20" << 1;
        QTest::newRow("stored address, same /24") << "" << "127.1.1.20" << 1;
        QTest::newRow("stored address, other subnet") << "" << "127.2.0.20" << 0;
    }
    void probeOnlyInSubnet()
    {
        QFETCH(QString, interfaceName);
        QFETCH(QString, sender);
        QFETCH(int, requests);
        QSettings settings;
        settings.setValue(QStringLiteral("Network/interface"), interfaceName);
        settings.setValue(QStringLiteral("Network/ip"), QStringLiteral("127.1.1.1"));
        settings.setValue(QStringLiteral("Network/subnet"), QStringLiteral("255.255.255.0"));
        HttpTestServer server;
        QVERIFY(server.listen(QHostAddress(sender)));
        HttpTestServer control;
        QVERIFY(control.listen(kSwitchB));
        auto engine = makeEngine();
        QVERIFY(engine->isListening());
        send(report(), QHostAddress(sender));
        // A switch inside, reported after, is asked: any request for the
        // first would have gone out before.
        send(reportWithMac(QByteArray::fromHex("00aabbccddee")), kSwitchB);
        QTRY_COMPARE(reports.size(), 2);
        QTRY_COMPARE(control.requests().size(), 1);
        QTRY_COMPARE(liveRequests(*engine), 0);
        QCOMPARE(server.requests().size(), requests);
    }

    void portTaken()
    {
        QUdpSocket holder;
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, LoopwayEngine::kPort));
        QList<Prompt::Request> prompts;
        Prompt::setHandler([&prompts](const Prompt::Request &r) {
            prompts.append(r);
            return Prompt::Answer{QMessageBox::Ok, 0, QString()};
        });
        auto engine = makeEngine();
        Prompt::setHandler({});

        QVERIFY(!engine->isBound());
        QVERIFY(!engine->isListening());
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(prompts[0].kind, Prompt::Kind::Warning);
        QCOMPARE(prompts[0].title, QString("LoopwayEngine protocol"));
        QCOMPARE(prompts[0].text, QString("The LoopwayEngine was not able to bind to port 19243.\n"
                                          "Please check any other applications having this port in use,\n"
                                          "or it might be blocked by a firewall."));
        QCOMPARE(engine->findChild<QNetworkAccessManager *>(), nullptr);
    }
};

QTEST_MAIN(tst_LoopwayEngine)
#include "tst_LoopwayEngine.moc"
