// Many sessions at once, under the sanitizers: scripted nodes connect,
// stream replies and drop while the device store creates, replaces and
// deletes node objects and the GUI thread sends requests. Everything must end
// cleanly: no sanitizer report, no thread left.
#include "MemoryCredentialStore.h"
#include "GlobalVar.h"
#include "NetworkDevice.h"
#include "NetworkDeviceData.h"
#include "SessionThreads.h"
#include "TessaraDetect.h"
#include "TessaraNodePeer.h"
#include "TsraCrv0100008Node.h"
#include "TsraDmxNode.h"
#include "TsraNode.h"
#include "TsraSocketThread.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kNodes = 50;

QHostAddress nodeAddress(int i)
{
    return QHostAddress(quint32(0x7F000401 + i)); // 127.0.4.1 ...
}

TessaraDetect detect(int i, quint16 model)
{
    TessaraDetect d = TessaraDetect::make();
    d.setClass(2);
    d.setVersion(4);
    d.setModel(model);
    d.setIp(nodeAddress(i));
    const quint8 mac[6] = {0x02, 0x43, 0x56, 0x00, 0x04, quint8(i)};
    std::memcpy(d.mac, mac, 6);
    return d;
}

} // namespace

class tst_TsraSessionStress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
    }
    void cleanupTestCase() { GlobalVar::instance()->shutdown(); }
    void manySessions();
};

void tst_TsraSessionStress::manySessions()
{
    TsraSocketThread::setBeatTimeout(1500);
    QVERIFY(sessionThreadsEnded());
    const int threadsBefore = TsraNode::sessionThreadCount();
    std::vector<std::unique_ptr<TessaraNodePeer>> peers;
    for (int i = 0; i < kNodes; ++i) {
        peers.push_back(std::make_unique<TessaraNodePeer>(nodeAddress(i)));
        TessaraNodePeer &peer = *peers.back();
        // Byte by byte is slow to send: a few of them.
        peer.setDelivery(i % 10 == 0 ? TessaraNodePeer::Delivery::ByteByByte
                                     : i % 2 ? TessaraNodePeer::Delivery::Joined : TessaraNodePeer::Delivery::Whole);
        peer.setNoise(TessaraNodePeer::Noise(i % 4));
        peer.setReplyVersion(quint16(1 + i % 4));
        QVERIFY(peer.listen());
    }

    int changed = 0;
    {
        NetworkDeviceData store;
        // Replaced as often as the rounds come.
        NetworkDeviceData::Limits limits;
        limits.modelChangeIntervalMs = 0;
        store.setLimits(limits);
        connect(&store, &NetworkDeviceData::dataChanged, this, [&changed] { ++changed; });
        QRandomGenerator random(7);
        // Nodes made and dropped beside the store's, while connected.
        std::vector<std::unique_ptr<TsraCrv0100008Node>> loose;

        for (int round = 0; round < 40; ++round) {
            for (int i = 0; i < kNodes; ++i) {
                // Discovery: creates, asks to connect, and now and then
                // replaces the node by one of another model.
                const quint16 model = random.bounded(10) == 0 ? 11 : 8;
                store.processTessaraDetect(detect(i, model), nodeAddress(i));
            }
            if (round % 10 == 0)
                store.keepAlive(); // with the update requests of every connected node
            for (int i = 0; i < kNodes; ++i) {
                NetworkDevice *device
                    = store.getNetworkDevice(QStringLiteral("02:43:56:00:04:%1").arg(i, 2, 16, QLatin1Char('0')));
                TsraNode *node = device ? device->getTessaraDeviceData(nodeAddress(i)) : nullptr;
                if (node && node->dmxNode()) {
                    node->dmxNode()->DmxGetChannelLevels(quint8(random.bounded(2)));
                    QList<unsigned char> levels{quint8(round), 255};
                    QList<unsigned short> channels{1, quint16(1 + random.bounded(512))};
                    node->dmxNode()->DmxSetChannelLevels(0, levels, channels);
                }
                TessaraNodePeer &peer = *peers[size_t(i)];
                switch (random.bounded(12)) {
                case 0:
                    peer.closeConnection(); // the node drops the session
                    break;
                case 1:
                    peer.refuse();          // and refuses the next
                    break;
                case 2:
                    peer.listen();
                    break;
                case 3:
                    peer.setAnswering(!random.bounded(2));
                    break;
                default:
                    if (peer.hasConnection())
                        peer.sendReply(0x0203, 3, TessaraNodePeer::answerPayload(0x0203, 3, QByteArray(1, '\0'), 4,
                                                                                quint32(round)));
                    break;
                }
            }
            if (loose.size() < 10)
                loose.push_back(std::make_unique<TsraCrv0100008Node>(nullptr, nodeAddress(random.bounded(kNodes)),
                                                                     8, 3));
            loose.back()->connectNode();
            if (random.bounded(3) == 0)
                loose.erase(loose.begin() + random.bounded(int(loose.size())));
            QTest::qWait(50);
        }
        for (auto &peer : peers)
            peer->listen();
        loose.clear();
        QTRY_VERIFY_WITH_TIMEOUT(changed > 0, 10000);
        store.shutdown();
    }
    peers.clear();
    // Replaced nodes go by deferred deletion.
    QTRY_COMPARE(TsraNode::sessionThreadCount(), threadsBefore);
    TsraSocketThread::setBeatTimeout(TsraSocketThread::DefaultBeatTimeoutMs);
}

QTEST_MAIN(tst_TsraSessionStress)
#include "tst_TsraSessionStress.moc"
