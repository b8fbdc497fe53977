// The maker's nodes in the device store: discovery datagrams, switch reports
// and Art-Net replies of the maker's codes create and drive node objects.
#include "ArtNetDeviceData.h"
#include "ArtNetOem.h"
#include "GlobalVar.h"
#include "LoopwayEngine.h"
#include "MemoryCredentialStore.h"
#include "NetworkDevice.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "NodeProfileList.h"
#include "PellionReset.h"
#include "SessionThreads.h"
#include "StramorProfileList.h"
#include "TessaraDetect.h"
#include "TsraDmxNode.h"
#include "TsraNode.h"

#include <QDomDocument>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <cstring>

namespace {

// Filled by collectWarnings while it is installed. Each test that reads it clears it first, so
// lines of an earlier data row can't be counted.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

// Keeps warnings back so that a test can count them, and hands all other messages to the handler
// that was installed before. Whoever installs it has to put g_previousHandler back afterwards.
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
    else
        g_previousHandler(type, context, message);
}

// The two constants must name the same address: datagrams carry the six bytes, while
// getNetworkDevice and processLoopwayData take the text. If only one is changed, the lookups find
// no device.
const quint8 kMac[6] = {0x02, 0x43, 0x56, 0x00, 0x00, 0x08};
const QString kMacText = QStringLiteral("02:43:56:00:00:08");

// Builds a discovery datagram for kMac. The default version 4 is the highest the store accepts:
// versionAboveFourIsIgnored shows 5 being dropped. The address inside the datagram is separate
// from the sender address given to processTessaraDetect, so callers pass both and keep them equal.
TessaraDetect detect(quint16 model, const char *ip, quint16 version = 4)
{
    TessaraDetect d = TessaraDetect::make();
    d.setClass(2);
    d.setVersion(version);
    d.setModel(model);
    d.setIp(QHostAddress(ip));
    std::memcpy(d.mac, kMac, 6);
    return d;
}

// Builds an Art-Net reply for kMac. The OEM code goes out high byte first, so it is written with
// qToBigEndian rather than assigned. The name is copied without its terminating zero, so it must
// be shorter than the ShortName field, which Art-Net fixes at 18 bytes.
ArtPollReply reply(quint16 oem, const char *shortName)
{
    ArtPollReply r = ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply);
    std::memcpy(r.MAC, kMac, 6);
    qToBigEndian<quint16>(oem, r.Oem);
    std::memcpy(r.ShortName, shortName, strlen(shortName));
    return r;
}

} // namespace

class tst_NetworkDeviceNodes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The checks read diagnostic lines, which are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("tessara.network.debug=true"));
        // Static, because setInstance is given its address and the store has to outlive this
        // function and serve all later tests.
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        ArtNet::registerMetaTypes();
    }
    // DMX nodes reach the global state's patch mapper.
    void cleanupTestCase() { GlobalVar::instance()->shutdown(); }

    void relayboxConnectsAtTheSecondDetect();
    void switchReportLeavesSessionToItsWorker();
    void floodStopsAtTheCaps_data();
    void floodStopsAtTheCaps();
    void versionAboveFourIsIgnored();
    void monitorNeverConnects();
    void modelChangeReplacesTheNode();
    void modelChurnIsFollowedAtItsRate_data();
    void modelChurnIsFollowedAtItsRate();
    void artNetCodesOfTheMaker_data();
    void artNetCodesOfTheMaker();
    void switchReports_data();
    void switchReports();
    void modelNames_data();
    void modelNames();
    void logElementOfAConnectedNode();
    void contextMenu_data();
    void contextMenu();
    void profileWindows();
};

// Follows one address through its states: the first detect only creates objects (red), the second
// asks for a session (orange), the worker connects, and an Art-Net reply then adds the short name
// (blue). The steps build on each other, so their order matters.
void tst_NetworkDeviceNodes::relayboxConnectsAtTheSecondDetect()
{
    // A fake node on its session port in the test's own loopback.
    QTcpServer fake;
    // The fake listens before any detect is sent, so a connection attempt finds it. Tests with a
    // listener each take their own loopback address, which keeps a late session of one test out of
    // the next.
    QVERIFY(fake.listen(QHostAddress("127.0.0.5"), Tessara::SessionPort));
    NetworkDeviceData store;
    // Has to exist before the first detect, since a spy doesn't see signals emitted earlier.
    QSignalSpy added(&store, &NetworkDeviceData::tessaraItemAdded);

    store.processTessaraDetect(detect(8, "127.0.0.5"), QHostAddress("127.0.0.5"));
    NetworkDevice *device = store.getNetworkDevice(kMacText);
    QVERIFY(device);
    QCOMPARE(added.size(), 1);
    TsraNode *node = device->getTessaraDeviceData(QHostAddress("127.0.0.5"));
    QVERIFY(node);
    QCOMPARE(node->getOem(), quint16(8));
    QCOMPARE(device->data(0, 0).toString(), QStringLiteral("Relaybox8"));
    QCOMPARE(device->getOnlineStatusIconName(), QStringLiteral(":/device_icon/node_red"));
    // The tree is store, device, address: a device's children are NetworkPeer items. The address
    // shows the node's DMX part as its child, not the node itself.
    auto *peer = static_cast<NetworkPeer *>(device->child(0));
    QCOMPARE(peer->childCount(), 1);
    QCOMPARE(peer->child(0), static_cast<TessaraDeviceTreeItem *>(node->dmxNode()));
    // Column 1 of an address stays empty until there is a session; further down the same cell
    // holds an icon.
    QVERIFY(!peer->data(0, 1).isValid());
    QVERIFY(!fake.hasPendingConnections());

    // The second detect asks for the session.
    store.processTessaraDetect(detect(8, "127.0.0.5"), QHostAddress("127.0.0.5"));
    // Pending is set inside the call itself, so it can be checked without running the event loop.
    // The connection is made later by the node's worker.
    QVERIFY(node->isPending());
    QVERIFY(node->watchdog()->isActive());
    QCOMPARE(device->getOnlineStatusIconName(), QStringLiteral(":/device_icon/node_orange"));
    QVERIFY(fake.waitForNewConnection(10000));
    QTcpSocket *session = fake.nextPendingConnection();
    // waitForNewConnection only proves that the TCP connection arrived at the fake. The node's own
    // state follows later, so QTRY_VERIFY runs the event loop until it changes.
    QTRY_VERIFY(node->isConnected());
    QCOMPARE(peer->data(0, 1).userType(), int(QMetaType::QIcon));
    // A QIcon made from a missing file still has the type QIcon, so the check above can't notice a
    // lost resource. This one does.
    QVERIFY(QFile::exists(":/device_icon/check.png"));

    // Column 1: the short names of addresses with a session, else the MAC text.
    QCOMPARE(device->data(1, 0).toString(), kMacText);
    // The address already has a session but no short name, which is why the MAC text was shown
    // until now. The reply supplies the name, and column 0 keeps the name of the model.
    store.processArtPollReply(reply(ArtNetOem::Relaybox8, "RB8 stage"), QHostAddress("127.0.0.5"), 6454);
    QCOMPARE(device->data(1, 0).toString(), QStringLiteral("RB8 stage"));
    QCOMPARE(device->getOnlineStatusIconName(), QStringLiteral(":/device_icon/node_blue"));
    QCOMPARE(device->data(0, 0).toString(), QStringLiteral("Relaybox8"));

    // Keep-alive: the frame, then the node's information requests.
    store.keepAlive();
    QByteArray received;
    // TCP may deliver the frames in pieces, so each try appends what has come. The size only
    // grows, so evaluating the expression again does no harm. 36 bytes are enough for the 18-byte
    // keep-alive and the first 18 bytes of the request after it.
    QTRY_VERIFY((received += session->readAll()).size() >= 18 + 18);
    QCOMPARE(received.left(18), QByteArray::fromHex("546573736172610000010002000000000000"));
    // Bytes 12 and 13 of the second frame, that is 30 and 31 of the stream, tell the request
    // apart. The keep-alive frame has zeros in the same place.
    QCOMPARE(received.mid(18 + 12, 2), QByteArray::fromHex("0200")); // node information request

    // A silent Art-Net record says nothing about the session: it stays up,
    // and keep-alives and requests go on flowing.
    store.setClock([] { return QDateTime::currentDateTime().addSecs(60); });
    // With the clock a minute ahead, the Art-Net record looks old at once. The timer's slot is
    // called directly, so the test doesn't wait for real time to pass.
    store.ArtNetTimerTimedOut();
    QVERIFY(node->isConnected());
    QVERIFY(!device->getArtNetDeviceData(QHostAddress("127.0.0.5"), ArtNetOem::Relaybox8)->isOnline());
    // Both the buffer and the socket are emptied. Otherwise leftovers of the first keep-alive
    // could satisfy the check meant for the second.
    received.clear();
    session->readAll();
    store.keepAlive();
    QTRY_VERIFY((received += session->readAll()).size() >= 18 + 18);
    QCOMPARE(received.left(18), QByteArray::fromHex("546573736172610000010002000000000000"));
    // A DMX request reports true while the session is up. switchReportLeavesSessionToItsWorker
    // checks the opposite case, where a request made before the session returns false.
    QVERIFY(node->dmxNode()->DmxGetChannelLevels(0));
}

void tst_NetworkDeviceNodes::floodStopsAtTheCaps_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("devices");       // devices at the end
    QTest::addColumn<int>("addresses");     // addresses of the first device at the end
    QTest::addColumn<int>("threads");       // session threads made
    QTest::addColumn<QString>("warning");
    // Caps lowered to 200 devices, 50 addresses a device and 40 session threads.
    QTest::newRow("discovery, session model, new MACs") << "detect8" << 40 << 1 << 40 << "Node sessions full";
    // A model 69 node costs no thread, so the flood runs up to the device cap of 200. In the row
    // above each new MAC needs a session thread, so the thread cap of 40 is reached first and the
    // refused nodes leave no device behind either.
    QTest::newRow("discovery, Pellion, new MACs") << "detect69" << 200 << 1 << 0 << "Device store full";
    QTest::newRow("switch reports, new MACs") << "loopway" << 200 << 1 << 0 << "Device store full";
    QTest::newRow("Art-Net replies, new MACs") << "artnet" << 200 << 1 << 0 << "Device store full";
    // The MAC stays the same here, so a single device grows until its 50 addresses are used up and
    // the device cap plays no part.
    QTest::newRow("discovery, one MAC, new addresses") << "addresses" << 1 << 50 << 0 << "has 50 addresses";
    // Records capped at 8 an address: one node, one address, new OEM codes.
    QTest::newRow("Art-Net replies, one address, new OEM codes")
        << "oem" << 1 << 1 << 0 << "answers with 8 Art-Net OEM codes";
}

void tst_NetworkDeviceNodes::floodStopsAtTheCaps()
{
    QFETCH(QString, source);
    QFETCH(int, devices);
    QFETCH(int, addresses);
    QFETCH(int, threads);
    QFETCH(QString, warning);
    // The thread count is shared by all stores of the process. Threads of earlier tests have to be
    // gone, or one ending during the flood would spoil the difference taken below.
    QVERIFY(sessionThreadsEnded());
    const int threadsBefore = TsraNode::sessionThreadCount();
    NetworkDeviceData store;
    NetworkDeviceData::Limits limits;
    limits.devices = 200;
    limits.addressesPerDevice = 50;
    // The limit applies to the whole process, not to this store, so the threads already counted
    // are added to leave exactly 40 for the flood.
    limits.sessionThreads = threadsBefore + 40;
    limits.artNetRecordsPerAddress = 8;
    store.setLimits(limits);

    g_warnings.clear();
    g_previousHandler = qInstallMessageHandler(collectWarnings);
    // 10,000 forged datagrams, each naming something new.
    for (quint32 i = 0; i < 10000; ++i) {
        // The counter fills the last three bytes, so each pass makes a new MAC: i = 9999 is 0x270F
        // and gives 02:43:56:00:27:0f.
        quint8 mac[6] = {0x02, 0x43, 0x56, quint8(i >> 16), quint8(i >> 8), quint8(i)};
        const QHostAddress ip(quint32(0x0A000000 + i + 1));
        // Takes the counter out of the MAC again, so that only the address changes from one
        // datagram to the next.
        if (source == QLatin1String("addresses"))
            mac[3] = mac[4] = mac[5] = 0;
        TessaraDetect d = detect(source == QLatin1String("detect8") ? 8 : 69, "10.0.0.1");
        std::memcpy(d.mac, mac, 6);
        d.setIp(ip);
        if (source == QLatin1String("oem")) {
            // Here MAC and address both stay fixed and the counter becomes the OEM code. It is
            // below 10,000, so the cast to 16 bits loses nothing and no code repeats.
            ArtPollReply r = reply(quint16(i), "forged");
            store.processArtPollReply(r, QHostAddress(QStringLiteral("10.0.0.1")), 6454);
        } else if (source == QLatin1String("loopway")) {
            store.processLoopwayData(LoopwayEngine::macText(mac), ip, QStringLiteral("Stramor"));
        } else if (source == QLatin1String("artnet")) {
            ArtPollReply r = reply(0x1234, "forged");
            std::memcpy(r.MAC, mac, 6);
            store.processArtPollReply(r, ip, 6454);
        } else {
            store.processTessaraDetect(d, ip);
        }
    }
    // Restored before the first check: a failing QCOMPARE returns at once and would leave the
    // collecting handler in place for the following tests. For the same reason the loop contains
    // no checks.
    qInstallMessageHandler(g_previousHandler);

    QCOMPARE(store.childCount(), devices);
    QCOMPARE(store.child(0)->childCount(), addresses);
    // The tree counts show one device with one address whether or not the record cap works, so the
    // records are counted in the address itself.
    if (source == QLatin1String("oem")) {
        const auto *device = static_cast<NetworkDevice *>(store.child(0));
        QCOMPARE(device->getPeer(QHostAddress(QStringLiteral("10.0.0.1")))->getArtNetDeviceDataHash().size(), 8);
    }
    // Counted while the store still lives, because its sessions end with it.
    QCOMPARE(TsraNode::sessionThreadCount() - threadsBefore, threads);
    // One warning line for the whole flood.
    QCOMPARE(g_warnings.filter(warning).size(), 1);
}

void tst_NetworkDeviceNodes::switchReportLeavesSessionToItsWorker()
{
    QTcpServer fake;
    QVERIFY(fake.listen(QHostAddress("127.0.0.6"), Tessara::SessionPort));
    NetworkDeviceData store;
    store.processTessaraDetect(detect(8, "127.0.0.6"), QHostAddress("127.0.0.6"));
    TsraNode *node = store.getNetworkDevice(kMacText)->getTessaraDeviceData(QHostAddress("127.0.0.6"));
    QVERIFY(node && node->isThreaded());

    // A switch naming the node's MAC and address is no session: the node is
    // asked to connect, and connected only when its worker is.
    store.processLoopwayData(kMacText, QHostAddress("127.0.0.6"), QStringLiteral("Stramor"));
    // The report counts as hearing the node again and so starts the connection, just as a second
    // detect would. The node itself must stay unconnected until the worker has its session.
    QVERIFY(!node->isConnected());
    QVERIFY(!node->dmxNode()->DmxGetNodeInfo());
    // The generic name "Stramor" gives model 1 to an address without a node, but it must not
    // displace a model that is already known.
    QCOMPARE(node->getOem(), quint16(8));
    QVERIFY(fake.waitForNewConnection(10000));
    QTcpSocket *session = fake.nextPendingConnection();
    QTRY_VERIFY(node->isConnected());

    // And the session's end is the worker's to tell, not the switch's.
    store.processLoopwayData(kMacText, QHostAddress("127.0.0.6"), QStringLiteral("Stramor"));
    // Ends the session from the node's side. The report just before it must not keep the connected
    // state alive once the worker notices the loss.
    session->abort();
    QTRY_VERIFY(!node->isConnected());
}

void tst_NetworkDeviceNodes::versionAboveFourIsIgnored()
{
    NetworkDeviceData store;
    // Has to come before the call that logs, and the text must match letter for letter. The test
    // also fails if the line never appears, so it depends on the logging rule set in initTestCase.
    QTest::ignoreMessage(QtDebugMsg, "Unsuported Tessara Version 5");
    store.processTessaraDetect(detect(8, "127.0.0.6", 5), QHostAddress("127.0.0.6"));
    QCOMPARE(store.childCount(), 0);
    // Version 0 is accepted, so only the upper end is checked.
    store.processTessaraDetect(detect(48, "127.0.0.6", 0), QHostAddress("127.0.0.6"));
    QCOMPARE(store.childCount(), 1);
}

// Model 35 has a threaded node and is heard three times, one more than a relaybox needs, yet it
// never becomes pending. It also puts no DMX part below its address, hence the child count of 0.
void tst_NetworkDeviceNodes::monitorNeverConnects()
{
    NetworkDeviceData store;
    for (int i = 0; i < 3; ++i)
        store.processTessaraDetect(detect(35, "127.0.0.7"), QHostAddress("127.0.0.7"));
    TsraNode *node = store.getNetworkDevice(kMacText)->getTessaraDeviceData(QHostAddress("127.0.0.7"));
    QVERIFY(node);
    QVERIFY(node->isThreaded());
    QVERIFY(!node->isPending());
    QCOMPARE(store.getNetworkDevice(kMacText)->child(0)->childCount(), 0);
    QCOMPARE(store.getNetworkDevice(kMacText)->data(0, 0).toString(), QStringLiteral("TessaraMonitor V2"));
}

void tst_NetworkDeviceNodes::modelChangeReplacesTheNode()
{
    QTcpServer fake;
    QVERIFY(fake.listen(QHostAddress("127.0.0.8"), Tessara::SessionPort));
    NetworkDeviceData store;
    store.processTessaraDetect(detect(11, "127.0.0.8"), QHostAddress("127.0.0.8"));
    NetworkDevice *device = store.getNetworkDevice(kMacText);
    // A QPointer turns null when its object is deleted, so it can be watched safely after the
    // replacement; a plain pointer would dangle.
    QPointer<TsraNode> old = device->getTessaraDeviceData(QHostAddress("127.0.0.8"));
    QVERIFY(old);
    store.processTessaraDetect(detect(8, "127.0.0.8"), QHostAddress("127.0.0.8"));
    TsraNode *node = device->getTessaraDeviceData(QHostAddress("127.0.0.8"));
    QCOMPARE(node->getOem(), quint16(8));
    QCOMPARE(device->getModelId(), quint16(8));
    // The node is replaced inside its address. The address item stays, so the tree doesn't gain a
    // second entry.
    QCOMPARE(device->childCount(), 1);
    QTRY_VERIFY(!old); // deleted later by the event loop

    // The new node has no session yet, so it must not claim one: the next
    // detect asks for it and the node connects.
    QVERIFY(!node->isConnected());
    store.processTessaraDetect(detect(8, "127.0.0.8"), QHostAddress("127.0.0.8"));
    QVERIFY(node->isPending());
    QVERIFY(fake.waitForNewConnection(10000));
    QTRY_VERIFY(node->isConnected());

    // A node without session that replaces another starts alive: it was
    // just heard.
    {
        NetworkDeviceData switches;
        switches.processLoopwayData(kMacText, QHostAddress("127.0.0.10"), QStringLiteral("Stramor16B"));
        switches.processLoopwayData(kMacText, QHostAddress("127.0.0.10"), QStringLiteral("Stramor26D"));
        TsraNode *sw = switches.getNetworkDevice(kMacText)->getTessaraDeviceData(QHostAddress("127.0.0.10"));
        QCOMPARE(sw->getOem(), quint16(52));
        QVERIFY(sw->isConnected());
    }
    // Carries out the pending deleteLater calls now, so that no deletion left from the block above
    // runs during the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A replaced node still waiting for its deletion goes with its address
    // (its DMX part is a child item there), and only once.
    QPointer<TsraNode> waiting;
    {
        NetworkDeviceData shortLived;
        shortLived.processTessaraDetect(detect(11, "127.0.0.11"), QHostAddress("127.0.0.11"));
        waiting = shortLived.getNetworkDevice(kMacText)->getTessaraDeviceData(QHostAddress("127.0.0.11"));
        shortLived.processTessaraDetect(detect(8, "127.0.0.11"), QHostAddress("127.0.0.11"));
    }
    // The event loop hasn't run since the replacement, so it was the store's destructor that
    // deleted the old node. Sending the deferred deletions afterwards would expose a second
    // deletion of the same object.
    QVERIFY(!waiting);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A model without a node class leaves the address without one.
    store.processTessaraDetect(detect(2, "127.0.0.9"), QHostAddress("127.0.0.9"));
    QCOMPARE(device->childCount(), 2);
    QVERIFY(!device->getTessaraDeviceData(QHostAddress("127.0.0.9")));
    QCOMPARE(device->getModelId(), quint16(8));
}

void tst_NetworkDeviceNodes::modelChurnIsFollowedAtItsRate_data()
{
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<int>("rebuilds");
    QTest::addColumn<int>("warnings");
    // The node starts as model 8 and the 20 detects alternate from 11 on, so each one is a change:
    // 20 rebuilds and nothing to warn about.
    QTest::newRow("no limit") << 0 << 20 << 0;
    // The first change, 8 to 11, is followed. The loop takes far less than a minute, so each
    // return to 8 is refused while 11 is what the node already is. That leaves one rebuild and one
    // warning for all refusals together.
    QTest::newRow("one change a minute") << 60000 << 1 << 1;
}

// One address announcing itself as model 8, then 11, then 8 again: each
// change that is followed rebuilds the node and its session.
void tst_NetworkDeviceNodes::modelChurnIsFollowedAtItsRate()
{
    QFETCH(int, intervalMs);
    QFETCH(int, rebuilds);
    QFETCH(int, warnings);
    QVERIFY(sessionThreadsEnded());
    const int threadsBefore = TsraNode::sessionThreadCount();
    {
        NetworkDeviceData store;
        NetworkDeviceData::Limits limits;
        limits.modelChangeIntervalMs = intervalMs;
        store.setLimits(limits);
        const QHostAddress address(QStringLiteral("127.0.0.12"));
        store.processTessaraDetect(detect(8, "127.0.0.12"), address);
        NetworkDevice *device = store.getNetworkDevice(kMacText);
        QVERIFY(device);
        TsraNode *node = device->getTessaraDeviceData(address);

        g_warnings.clear();
        g_previousHandler = qInstallMessageHandler(collectWarnings);
        int rebuilt = 0;
        for (int i = 0; i < 20; ++i) {
            store.processTessaraDetect(detect(i % 2 ? 8 : 11, "127.0.0.12"), address);
            TsraNode *now = device->getTessaraDeviceData(address);
            // Comparing pointers is enough to count rebuilds: replaced nodes are deleted later by
            // the event loop, which doesn't run here, so a new node can't be given the memory of
            // the old one.
            rebuilt += now != node;
            node = now;
        }
        qInstallMessageHandler(g_previousHandler);
        QCOMPARE(rebuilt, rebuilds);
        QCOMPARE(g_warnings.filter(QStringLiteral("changes its model")).size(), warnings);
        QCOMPARE(device->childCount(), 1);
    }
    // Every session made ends.
    QTRY_COMPARE_WITH_TIMEOUT(TsraNode::sessionThreadCount(), threadsBefore, 30000);
}

void tst_NetworkDeviceNodes::artNetCodesOfTheMaker_data()
{
    QTest::addColumn<quint16>("oem");
    QTest::addColumn<quint16>("model"); // 0: no node object
    QTest::newRow("Pellion 12") << ArtNetOem::Pellion12 << quint16(72);
    QTest::newRow("Pellion 4") << ArtNetOem::Pellion4 << quint16(71);
    QTest::newRow("Pellion 2") << ArtNetOem::Pellion2 << quint16(70);
    QTest::newRow("Pellion 1") << ArtNetOem::Pellion1 << quint16(69);
    QTest::newRow("Brannic") << ArtNetOem::Brannic << quint16(74);
    QTest::newRow("first-generation node") << ArtNetOem::Relaybox8 << quint16(0);
    QTest::newRow("foreign code") << quint16(0x0001) << quint16(0);
}

// No discovery datagram is sent here: the Art-Net reply alone creates the node for the codes that
// have a model. For the others the device still exists and merely has no node.
void tst_NetworkDeviceNodes::artNetCodesOfTheMaker()
{
    QFETCH(quint16, oem);
    QFETCH(quint16, model);
    NetworkDeviceData store;
    store.processArtPollReply(reply(oem, "p"), QHostAddress("10.0.0.5"), 6454);
    NetworkDevice *device = store.getNetworkDevice(kMacText);
    TsraNode *node = device->getTessaraDeviceData(QHostAddress("10.0.0.5"));
    if (!model) {
        QVERIFY(!node);
        return;
    }
    QVERIFY(node);
    QCOMPARE(node->getOem(), model);
    QCOMPARE(node->getWorkingFirmVer(), quint16(4));
    QVERIFY(!node->isConnected()); // the first report creates it
    // Such a node has no session, so being heard is what makes it alive. The second reply must
    // reuse the node, not build another.
    store.processArtPollReply(reply(oem, "p"), QHostAddress("10.0.0.5"), 6454);
    QVERIFY(node->isConnected()); // heard again: alive
    QCOMPARE(device->getTessaraDeviceData(QHostAddress("10.0.0.5")), node);
    QCOMPARE(device->getOnlineStatusIconName(), QStringLiteral(":/device_icon/node_blue"));
}

void tst_NetworkDeviceNodes::switchReports_data()
{
    QTest::addColumn<QStringList>("names"); // reported one after the other
    QTest::addColumn<quint16>("model");
    QTest::addColumn<QString>("icon");
    // Alive nodes run the watchdog of the last report, except a replacement,
    // which starts connected.
    QTest::newRow("exact name, first report") << QStringList{"Stramor14A"} << quint16(38) << "node_red";
    QTest::newRow("exact name, alive") << QStringList{"Stramor14A", "Stramor14A"} << quint16(38) << "node_blue";
    // Names are compared with regard to case: "stramor14a" is not "Stramor14A" and falls back to
    // the generic model 1.
    QTest::newRow("other name") << QStringList{"stramor14a"} << quint16(1) << "node_red";
    QTest::newRow("generic, alive") << QStringList{"Stramor", "Stramor"} << quint16(1) << "node_orange";
    // "Stramor16B" gives model 48. The two generic reports that follow keep it and only show that
    // the switch is alive.
    QTest::newRow("known model kept") << QStringList{"Stramor16B", "Stramor", "Stramor"} << quint16(48) << "node_blue";
    QTest::newRow("other known model replaces") << QStringList{"Stramor16B", "Stramor26D"} << quint16(52)
                                                << "node_blue"; // a replacement starts connected
}

void tst_NetworkDeviceNodes::switchReports()
{
    QFETCH(QStringList, names);
    QFETCH(quint16, model);
    QFETCH(QString, icon);
    NetworkDeviceData store;
    for (const QString &name : names)
        store.processLoopwayData(kMacText, QHostAddress("10.0.0.20"), name);
    QCOMPARE(store.childCount(), 1);
    NetworkDevice *device = store.getNetworkDevice(kMacText);
    TsraNode *node = device->getTessaraDeviceData(QHostAddress("10.0.0.20"));
    QVERIFY(node);
    QCOMPARE(node->getOem(), model);
    QVERIFY(!node->isThreaded());
    QCOMPARE(device->getOnlineStatusIconName(), ":/device_icon/" + icon);
    // Only nodes made alive by a repeated report are checked. The row ending in "Stramor26D" is
    // left out, because a replacement is connected from the start and no report has started its
    // watchdog yet.
    if (node->isConnected() && names.size() > 1 && names.last() != "Stramor26D") {
        // The watchdog ends the alive state of a node without session.
        QVERIFY(node->watchdog()->isActive());
        QCOMPARE(node->watchdog()->interval(), 3300);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Corvane TIMEOUTED"));
        // The timeout is called by hand to save the wait of 3.3 seconds. The timer is stopped
        // first so that it can't fire as well.
        node->watchdog()->stop();
        node->corvaneTimeout();
        QVERIFY(!node->isConnected());
    }
}

// The tool tips come in four forms: inside a table or plain, and with the image limited to a width
// of 300 or a height of 64. Image names end in the model number padded with zeros, as in 0100008
// for 8 and 0100071 for 71; model 1 uses a logo instead.
void tst_NetworkDeviceNodes::modelNames_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("1") << quint16(1) << "Stramor"
                       << "<img src=\":/device_image/stramor_logo_color\" width=\"300\" />Stramor";
    QTest::newRow("8, form A") << quint16(8) << "Relaybox8"
                               << "<table><tr><td><img src=\":/device_image/0100008\" width=\"300\" /></td>"
                                  "<td>Relaybox8</td></tr></table>";
    QTest::newRow("11, form B") << quint16(11) << "Relaybox2 Wall"
                                << "<table><tr><td><img src=\":/device_image/0100011\" height=\"64\" /></td>"
                                   "<td>Relaybox2 Wall</td></tr></table>";
    QTest::newRow("14, form C") << quint16(14) << "Relaybox8/Wifi"
                                << "<img src=\":/device_image/0100014\" width=\"300\" />Relaybox8/Wifi";
    QTest::newRow("71, form C") << quint16(71) << "Pellion 4"
                                << "<img src=\":/device_image/0100071\" width=\"300\" />Pellion 4";
    QTest::newRow("69, form D") << quint16(69) << "Pellion 1"
                                << "<img src=\":/device_image/0100069\" height=\"64\" />Pellion 1";
}

void tst_NetworkDeviceNodes::modelNames()
{
    QFETCH(quint16, model);
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    NetworkDeviceData store;
    store.processTessaraDetect(detect(model, "10.0.0.30"), QHostAddress("10.0.0.30"));
    NetworkDevice *device = store.getNetworkDevice(kMacText);
    QCOMPARE(device->getModelId(), model);
    QCOMPARE(device->data(0, 0).toString(), name);
    QCOMPARE(device->data(0, 3).toString(), toolTip);
}

// Both addresses belong to one MAC, so the log holds one device with two peers: the first with a
// session and an Art-Net record, the second heard once and without a session.
void tst_NetworkDeviceNodes::logElementOfAConnectedNode()
{
    QTcpServer fake;
    QVERIFY(fake.listen(QHostAddress("127.0.0.10"), Tessara::SessionPort));
    NetworkDeviceData store;
    store.processTessaraDetect(detect(8, "127.0.0.10"), QHostAddress("127.0.0.10"));
    store.processTessaraDetect(detect(8, "127.0.0.10"), QHostAddress("127.0.0.10"));
    QVERIFY(fake.waitForNewConnection(10000));
    TsraNode *node = store.getNetworkDevice(kMacText)->getTessaraDeviceData(QHostAddress("127.0.0.10"));
    QTRY_VERIFY(node->isConnected());
    store.processArtPollReply(reply(0x0007, "n"), QHostAddress("127.0.0.10"), 6454);
    store.processTessaraDetect(detect(48, "10.0.0.40"), QHostAddress("10.0.0.40"));
    QDomDocument doc;
    const QDomElement device = store.logData(&doc).firstChildElement("DeviceData").firstChildElement("NetworkDevice");
    QDomElement peer = device.firstChildElement("NetworkPeer");
    QCOMPARE(peer.attribute("ip"), QStringLiteral("127.0.0.10"));
    // The order of the children is part of what is checked: the node comes first and the Art-Net
    // records follow it.
    QDomElement first = peer.firstChildElement();
    QCOMPARE(first.tagName(), QStringLiteral("CorvaneDevice"));
    QCOMPARE(first.attribute("connected"), QStringLiteral("yes"));
    QCOMPARE(first.childNodes().size(), 1);
    QCOMPARE(first.firstChildElement().tagName(), QStringLiteral("TsraDmxNode"));
    // The fake node never answers a request, so the DMX part is logged but has nothing to list.
    QVERIFY(!first.firstChildElement().hasChildNodes());
    QCOMPARE(first.nextSiblingElement().tagName(), QStringLiteral("ArtNetData"));

    peer = peer.nextSiblingElement("NetworkPeer");
    QCOMPARE(peer.attribute("ip"), QStringLiteral("10.0.0.40"));
    QCOMPARE(peer.firstChildElement().attribute("connected"), QStringLiteral("no"));
    QVERIFY(!peer.firstChildElement().hasChildNodes()); // no session
}

// Entries depend on the model and on the connection. The rows marked as not connected expect an
// empty menu even for models that have entries otherwise.
void tst_NetworkDeviceNodes::contextMenu_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("Pellion, connected") << quint16(71) << true << QStringList{"Reset device"};
    QTest::newRow("Pellion, not connected") << quint16(71) << false << QStringList{};
    QTest::newRow("generic switch") << quint16(1) << true << QStringList{};
    QTest::newRow("switch, connected") << quint16(38) << true << QStringList{"Bandwith monitor", "List Profiles"};
    QTest::newRow("switch, not connected") << quint16(38) << false << QStringList{};
    QTest::newRow("node, connected") << quint16(40) << true << QStringList{"List Profiles"};
    QTest::newRow("other model") << quint16(35) << true << QStringList{};
}

void tst_NetworkDeviceNodes::contextMenu()
{
    QFETCH(quint16, model);
    QFETCH(bool, connected);
    QFETCH(QStringList, entries);
    NetworkDeviceData store;
    store.processTessaraDetect(detect(model, "10.0.0.50"), QHostAddress("10.0.0.50"));
    auto *peer = static_cast<NetworkPeer *>(store.getNetworkDevice(kMacText)->child(0));
    // The state is set by hand, so neither a fake node nor a second report is needed.
    peer->getTessaraDeviceData()->setConnected(connected);
    QCOMPARE(peer->contextMenuEntries(), entries);
    // Only the connected Pellion row goes on to the reset window; for the other rows the entries
    // were the whole check.
    if (entries != QStringList{"Reset device"})
        return;
    // The reset window is made once, for this device's MAC address.
    peer->resetPellion();
    PellionReset *window = peer->getPellionReset();
    QVERIFY(window && window->isVisible());
    // Closing must only hide the window. The second call has to show the same object again, which
    // the pointer comparison proves.
    window->close();
    peer->resetPellion();
    QCOMPARE(peer->getPellionReset(), window);
    QVERIFY(window->isVisible());
}

// One profile window per address and kind, made without showing it, shown
// by open, kept when closed and gone with the address.
void tst_NetworkDeviceNodes::profileWindows()
{
    // Made on the heap so that the test can delete it before its end and watch the windows go with
    // it.
    auto *store = new NetworkDeviceData;
    store->processTessaraDetect(detect(38, "127.0.0.51"), QHostAddress("127.0.0.51"));
    auto *peer = static_cast<NetworkPeer *>(store->getNetworkDevice(kMacText)->child(0));
    QVERIFY(!peer->getStramorProfileList() && !peer->getNodeProfileList());
    peer->createStramorProfileList();
    // A QPointer, because the window is deleted with the store and is still looked at afterwards.
    QPointer<StramorProfileList> window = peer->getStramorProfileList();
    QVERIFY(window && !window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("127.0.0.51"));
    // A second call must keep the existing window instead of making another, or the first would be
    // left without an owner to reach it.
    peer->createStramorProfileList();
    QCOMPARE(peer->getStramorProfileList(), window.data());
    peer->openStramorProfileList();
    QVERIFY(window->isVisible());
    window->close();
    peer->openStramorProfileList();
    QCOMPARE(peer->getStramorProfileList(), window.data());
    QVERIFY(window->isVisible());
    peer->createNodeProfileList();
    QPointer<NodeProfileList> node = peer->getNodeProfileList();
    QVERIFY(node && !node->isVisible());
    delete store;
    // The event loop is given time here, so windows that are deleted later rather than at once
    // pass as well. The peer pointer is no longer valid at this point.
    QTRY_VERIFY(!window && !node);
}

QTEST_MAIN(tst_NetworkDeviceNodes)
#include "tst_NetworkDeviceNodes.moc"
