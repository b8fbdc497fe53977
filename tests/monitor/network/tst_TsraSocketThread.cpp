// A node's session against a scripted node of the maker's: every reply
// layout through the real socket and the real framer, cut and joined every
// way a TCP stream can be, with noise between the replies, the connection's
// own events (silence, close, refusal, repeated requests), and a node that
// floods replies while the GUI thread is held.
#include "DmxPort.h"
#include "ResidentMemory.h"
#include "SessionThreads.h"
#include "TessaraNodePeer.h"
#include "TessaraReplyFlood.h"
#include "TsraCrv0100008Node.h"
#include "TsraSocketThread.h"
#include "WarningLog.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

Q_DECLARE_METATYPE(TessaraNodePeer::Delivery)
Q_DECLARE_METATYPE(TessaraNodePeer::Noise)

namespace {

const QHostAddress kNode(QStringLiteral("127.0.2.1"));
const QHostAddress kFloodingNode(QStringLiteral("127.0.2.2"));

using ReplySignal = void (TsraSocketThread::*)(const QByteArray &, quint16, quint16);

const QList<QPair<quint16, ReplySignal>> &signalsByCommand()
{
    static const QList<QPair<quint16, ReplySignal>> list = {
        {0x0200, &TsraSocketThread::DmxGetNodeInfoReply},
        {0x0201, &TsraSocketThread::DmxGetChannelLocksReply},
        {0x0202, &TsraSocketThread::DmxSetChannelLocksReply},
        {0x0203, &TsraSocketThread::DmxGetChannelLevelsReply},
        {0x0204, &TsraSocketThread::DmxSetChannelLevelsReply},
        {0x0205, &TsraSocketThread::DmxGetOutletConfigReply},
        {0x0206, &TsraSocketThread::DmxSetOutletConfigReply},
        {0x0207, &TsraSocketThread::DmxGetGlobalConfigReply},
        {0x0208, &TsraSocketThread::DmxSetGlobalConfigReply},
        {0x0303, &TsraSocketThread::DevFirmwareUpgradeReply},
    };
    return list;
}

// Collects, on the GUI thread, every reply the worker hands on, in order.
class ReplyRecorder : public QObject
{
public:
    explicit ReplyRecorder(TsraSocketThread *worker)
    {
        for (const auto &entry : signalsByCommand()) {
            const quint16 command = entry.first;
            connect(worker, entry.second, this,
                    [this, command](const QByteArray &payload, quint16 cls, quint16) {
                        QCOMPARE(cls, quint16(2));
                        replies.append({command, payload});
                    },
                    Qt::QueuedConnection);
        }
    }
    QList<TessaraNodePeer::Reply> replies;
};

// Counts the replies of a flood as the worker hands them on (on its thread)
// and as the GUI thread gets them, and keeps the most that ever waited
// between the two; the GUI thread keeps each reply's command and number.
class FloodTally : public QObject
{
public:
    using Reply = QPair<quint16, int>; // command and the flood's number

    explicit FloodTally(TsraSocketThread *worker)
    {
        // Shared with the worker's thread, which may still emit while this goes.
        const auto counts = m_counts;
        for (const auto &entry : signalsByCommand()) {
            const quint16 command = entry.first;
            // Connected first, so it runs before the reply is queued.
            connect(worker, entry.second, worker,
                    [counts] {
                        const int waiting = ++counts->handedOn - counts->taken.load();
                        if (waiting > counts->mostWaiting.load())
                            counts->mostWaiting = waiting;
                    },
                    Qt::DirectConnection);
            connect(worker, entry.second, this,
                    [this, command](const QByteArray &payload) {
                        replies.append({command, TessaraReplyFlood::sequence(payload)});
                        ++m_counts->taken;
                    },
                    Qt::QueuedConnection);
        }
    }
    int handedOn() const { return m_counts->handedOn.load(); }
    int taken() const { return m_counts->taken.load(); }
    int mostWaiting() const { return m_counts->mostWaiting.load(); }

    QList<Reply> replies;

private:
    struct Counts
    {
        std::atomic<int> handedOn{0};
        std::atomic<int> taken{0};
        std::atomic<int> mostWaiting{0};
    };
    const std::shared_ptr<Counts> m_counts = std::make_shared<Counts>();
};

} // namespace

class tst_TsraSocketThread : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyReplyOnceAndInOrder_data();
    void everyReplyOnceAndInOrder();
    void connectionEvents_data();
    void connectionEvents();
    void floodWaitsForTheGuiThread_data();
    void floodWaitsForTheGuiThread();
    void nodeGoesWhileItsWorkerWaits();

private:
    bool connectNode();

    std::unique_ptr<TessaraNodePeer> m_peer;
    std::unique_ptr<TsraCrv0100008Node> m_node;
};

void tst_TsraSocketThread::init()
{
    TsraSocketThread::setBeatTimeout(TsraSocketThread::DefaultBeatTimeoutMs);
    m_peer = std::make_unique<TessaraNodePeer>(kNode);
    QVERIFY(m_peer->listen());
    m_node = std::make_unique<TsraCrv0100008Node>(nullptr, kNode, 8, 3);
}

void tst_TsraSocketThread::cleanup()
{
    m_node.reset();
    m_peer.reset();
    TsraSocketThread::setBeatTimeout(TsraSocketThread::DefaultBeatTimeoutMs);
}

bool tst_TsraSocketThread::connectNode()
{
    m_node->connectNode();
    return QTest::qWaitFor([this] { return m_node->isConnected() && m_peer->hasConnection(); }, 10000);
}

void tst_TsraSocketThread::everyReplyOnceAndInOrder_data()
{
    using D = TessaraNodePeer::Delivery;
    using N = TessaraNodePeer::Noise;
    QTest::addColumn<D>("delivery");
    QTest::addColumn<N>("noise");
    QTest::addColumn<quint16>("version"); // layout of the replies
    QTest::newRow("whole, version 1") << D::Whole << N::None << quint16(1);
    QTest::newRow("whole, version 2") << D::Whole << N::None << quint16(2);
    QTest::newRow("whole, version 3") << D::Whole << N::None << quint16(3);
    QTest::newRow("whole, version 4") << D::Whole << N::None << quint16(4);
    QTest::newRow("byte by byte") << D::ByteByByte << N::None << quint16(3);
    QTest::newRow("joined") << D::Joined << N::None << quint16(2);
    QTest::newRow("junk ending in magic, whole") << D::Whole << N::JunkEndingInMagic << quint16(3);
    QTest::newRow("junk ending in magic, byte by byte") << D::ByteByByte << N::JunkEndingInMagic << quint16(1);
    QTest::newRow("junk ending in magic, joined") << D::Joined << N::JunkEndingInMagic << quint16(4);
    QTest::newRow("zero-length replies, joined") << D::Joined << N::EmptyReplies << quint16(3);
    QTest::newRow("zero-length replies, byte by byte") << D::ByteByByte << N::EmptyReplies << quint16(2);
    QTest::newRow("other frames, whole") << D::Whole << N::OtherFrames << quint16(3);
    QTest::newRow("other frames, joined") << D::Joined << N::OtherFrames << quint16(1);
    QTest::newRow("other frames, byte by byte") << D::ByteByByte << N::OtherFrames << quint16(4);
}

void tst_TsraSocketThread::everyReplyOnceAndInOrder()
{
    QFETCH(TessaraNodePeer::Delivery, delivery);
    QFETCH(TessaraNodePeer::Noise, noise);
    QFETCH(quint16, version);
    m_peer->setDelivery(delivery);
    m_peer->setNoise(noise);
    m_peer->setReplyVersion(version);
    ReplyRecorder recorder(m_node->socketThread());
    QVERIFY(connectNode());

    // Every request the monitor makes, then a reply of the node's own.
    TsraDmxNode *dmx = m_node->dmxNode();
    dmx->UpdateInfo(); // node information and the four 5 KB outlet configurations
    QVERIFY(dmx->DmxGetChannelLocks(1));
    QVERIFY(dmx->DmxGetChannelLevels(2));
    QList<unsigned char> levels{10, 20};
    QList<unsigned short> channels{1, 512};
    QVERIFY(dmx->DmxSetChannelLevels(3, levels, channels));
    QList<unsigned char> locks{1, 2};
    QVERIFY(dmx->DmxSetChannelLocks(0, locks, channels, true));
    QTRY_COMPARE_WITH_TIMEOUT(m_peer->requests().size(), 9, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_peer->idle(), 30000);
    m_peer->sendReply(0x0303, 1, QByteArray(2, '\0'));

    QTRY_VERIFY_WITH_TIMEOUT(m_peer->idle(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.replies.size(), m_peer->sentReplies().size(), 30000);
    QCOMPARE(recorder.replies, m_peer->sentReplies());
    // Nothing more comes later.
    QTest::qWait(100);
    QCOMPARE(recorder.replies.size(), m_peer->sentReplies().size());

    // The replies reached the ports: the outlet names of the last update.
    QVERIFY(dmx->getDmxPort(3)->name().startsWith(QLatin1String("Port ")));
    QCOMPARE(dmx->getDmxValue(3, 511), quint8(20));
}

void tst_TsraSocketThread::connectionEvents_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("node goes silent") << "silent";
    QTest::newRow("node trickles a frame it never ends") << "trickle";
    QTest::newRow("node closes") << "close";
    QTest::newRow("node refuses") << "refuse";
    QTest::newRow("asked twice while connecting") << "twice";
}

void tst_TsraSocketThread::connectionEvents()
{
    QFETCH(QString, event);
    if (event == QLatin1String("refuse")) {
        m_peer->refuse();
        m_node->connectNode();
        // Refused: the flag stays clear and requests go nowhere.
        QTest::qWait(300);
        QVERIFY(!m_node->isConnected());
        QVERIFY(!m_node->dmxNode()->DmxGetNodeInfo());
        QVERIFY(m_peer->listen());
        QVERIFY(connectNode());
        QCOMPARE(m_peer->connectionCount(), 1);
        return;
    }
    if (event == QLatin1String("twice")) {
        m_node->connectNode();
        m_node->connectNode();
        QVERIFY(connectNode());
        QTest::qWait(300);
        QCOMPARE(m_peer->connectionCount(), 1);
        QVERIFY(m_node->isConnected());
        return;
    }

    if (event == QLatin1String("silent") || event == QLatin1String("trickle")) {
        TsraSocketThread::setBeatTimeout(500);
        m_peer->setAnswering(false);
    }
    QVERIFY(connectNode());
    QVERIFY(m_node->dmxNode()->DmxGetNodeInfo());
    if (event == QLatin1String("close"))
        m_peer->closeConnection();
    if (event == QLatin1String("trickle")) {
        // A byte every 20 ms keeps the connection busy, but the frame never
        // ends within the silence limit: the session ends as a silent one.
        m_peer->setDelivery(TessaraNodePeer::Delivery::ByteByByte);
        m_peer->setByteInterval(20);
        m_peer->sendReply(0x0203, 1, QByteArray(60000, 'x'));
        QTRY_VERIFY_WITH_TIMEOUT(!m_node->isConnected(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_peer->hasConnection(), 10000);
        return;
    }
    // The silence limit or the peer's close ends the session.
    QTRY_VERIFY_WITH_TIMEOUT(!m_node->isConnected(), 10000);
    QVERIFY(!m_node->dmxNode()->DmxGetNodeInfo());
    // The peer too has seen that session end: until then its old socket
    // would pass for the new session.
    QTRY_VERIFY_WITH_TIMEOUT(!m_peer->hasConnection(), 10000);

    // The next request to connect opens a fresh session that works.
    TsraSocketThread::setBeatTimeout(TsraSocketThread::DefaultBeatTimeoutMs);
    m_peer->setAnswering(true);
    ReplyRecorder recorder(m_node->socketThread());
    QVERIFY(connectNode());
    QCOMPARE(m_peer->connectionCount(), 2);
    QVERIFY(m_node->dmxNode()->DmxGetChannelLevels(0));
    QTRY_COMPARE(recorder.replies.size(), 1);
    QCOMPARE(recorder.replies, m_peer->sentReplies());
}

// A node that sends replies faster than the GUI thread takes them, while the
// GUI thread turns no event loop at all (a long redraw, say): the worker
// stops reading once MaxFramesInFlight wait, TCP holds the node back, the
// silence limit does not end the session meanwhile, and once the GUI thread
// turns again every reply arrives, once and in order.
void tst_TsraSocketThread::floodWaitsForTheGuiThread_data()
{
    // About 40 MiB either way: more than the socket buffers of both ends hold.
    QTest::addColumn<int>("kFrames");
    QTest::addColumn<int>("kPayloadBytes");
    // The process's growth while held; large frames leave more freed memory
    // in the address sanitizer's quarantine (about 22 MiB measured; at the
    // frame limit alone, 256 of them would be 15 MiB of payloads waiting).
    QTest::addColumn<qint64>("kGrowthBudgetKiB");
    // Small replies stop at the frame count, large ones at the bytes.
    QTest::newRow("1 KiB replies") << 40000 << 1024 << qint64(16 * 1024);
    QTest::newRow("60 KiB replies") << 700 << 60 * 1024 << qint64(40 * 1024);
}

void tst_TsraSocketThread::floodWaitsForTheGuiThread()
{
    QFETCH(int, kFrames);
    QFETCH(int, kPayloadBytes);
    QFETCH(qint64, kGrowthBudgetKiB);
    constexpr int kBeatMs = 1000;
    constexpr qint64 kHoldMs = 3 * kBeatMs;
    // The worker stops with the frame that reaches either limit.
    const int limit = int(qMin<qint64>(TsraSocketThread::MaxFramesInFlight,
                                       (TsraSocketThread::MaxBytesInFlight + kPayloadBytes - 1) / kPayloadBytes));
    TsraSocketThread::setBeatTimeout(kBeatMs);
    TessaraReplyFlood flood(kFloodingNode, kFrames, kPayloadBytes);
    QVERIFY(flood.listen());
    TsraCrv0100008Node node(nullptr, kFloodingNode, 8, 3);
    FloodTally tally(node.socketThread());
    WarningLog warnings;
    const qint64 residentBefore = anonymousResidentKiB();

    // The GUI thread is held from here: these loops poll, they turn no events.
    node.connectNode();
    QElapsedTimer held;
    held.start();
    while (tally.handedOn() < limit && !held.hasExpired(60000))
        QThread::msleep(1);
    const qint64 limitReached = held.elapsed();
    while (!held.hasExpired(limitReached + kHoldMs))
        QThread::msleep(10);
    const int sentWhileHeld = flood.framesSent();
    const qint64 residentHeld = anonymousResidentKiB();
    qInfo("held %lld ms past the limit: %d of %d replies sent, %d handed on, resident memory +%lld KiB", kHoldMs,
          sentWhileHeld, kFrames, tally.handedOn(), residentHeld - residentBefore);
    QCOMPARE(tally.taken(), 0);
    QCOMPARE(tally.handedOn(), limit);
    QVERIFY2(sentWhileHeld < kFrames, qPrintable(QString::number(sentWhileHeld)));
    QVERIFY2(residentHeld - residentBefore <= kGrowthBudgetKiB,
             qPrintable(QString::number(residentHeld - residentBefore)));
    // Three silence limits long without a frame read, still connected.
    QVERIFY(node.isConnected());

    // The GUI thread turns again: the rest comes, as fast as it takes it.
    QTRY_COMPARE_WITH_TIMEOUT(tally.taken(), kFrames, 120000);
    QList<FloodTally::Reply> expected;
    for (int n = 0; n < kFrames; ++n)
        expected.append({TessaraReplyFlood::command(n), n});
    QCOMPARE(tally.replies, expected);
    QVERIFY2(tally.mostWaiting() <= limit, qPrintable(QString::number(tally.mostWaiting())));
    // Every reply was taken off the count, those whose handlers return early
    // and the one no handler takes alike.
    QTRY_COMPARE(node.session()->framesInFlight.load(), 0);
    QCOMPARE(node.session()->bytesInFlight.load(), 0);
    QCOMPARE(flood.connections(), 1);
    QCOMPARE(WarningLog::lines().filter(QStringLiteral("wait for the GUI thread")).size(), 1);
}

// The node goes while its worker waits for the GUI thread, with replies
// still queued to it and their count on its way: both are dropped with the
// node, and the worker's thread ends all the same.
void tst_TsraSocketThread::nodeGoesWhileItsWorkerWaits()
{
    const int limit = TsraSocketThread::MaxFramesInFlight;
    // The case's own node (init) is the one left.
    QVERIFY(sessionThreadsEnded(1));
    const int threadsBefore = TsraNode::sessionThreadCount();
    TessaraReplyFlood flood(kFloodingNode, 40000, 1024);
    QVERIFY(flood.listen());
    auto node = std::make_unique<TsraCrv0100008Node>(nullptr, kFloodingNode, 8, 3);
    FloodTally tally(node->socketThread());
    node->connectNode();
    QElapsedTimer held;
    held.start();
    while (tally.handedOn() < limit && !held.hasExpired(60000))
        QThread::msleep(1);
    QCOMPARE(tally.handedOn(), limit);
    node.reset();
    QTRY_COMPARE_WITH_TIMEOUT(TsraNode::sessionThreadCount(), threadsBefore, 30000);
    QCOMPARE(tally.handedOn(), limit);
}

QTEST_MAIN(tst_TsraSocketThread)
#include "tst_TsraSocketThread.moc"
