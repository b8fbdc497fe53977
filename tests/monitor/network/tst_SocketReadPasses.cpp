// Every socket reader hands its thread back after a read slice: with more
// waiting than a slice takes (a receiver that needs 2 ms per datagram or
// frame), one pass leaves the rest, and the next turns of the event loop
// read it all.
#include "LoopbackMulticast.h"
#include "LoopwayEngine.h"
#include "ReadSlice.h"
#include "TessaraCommand.h"
#include "TessaraDetect.h"
#include "TessaraEngine.h"
#include "TessaraNodePeer.h"
#include "TsraNode.h"
#include "TsraSocketThread.h"
#include "UdpMessageEngine.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSettings>
#include <QUdpSocket>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

constexpr int kWaiting = 100;
// Each datagram's receiver takes this long: all of them take ten slices.
constexpr qint64 kReceiverMs = 2 * ReadSlice::BudgetMs * 10 / kWaiting;

const QHostAddress kEngine(QStringLiteral("127.0.0.1"));
const QHostAddress kSender(QStringLiteral("127.0.0.5"));

// A receiver that keeps the thread busy for a while (not a wait: it works).
void slowReceiver(int *count)
{
    QElapsedTimer busy;
    busy.start();
    while (!busy.hasExpired(kReceiverMs)) {
    }
    ++*count;
}

QByteArray switchReport(int n)
{
    const quint8 bytes[] = {
        0x24, 0x32, 0x43, 0x00, // outer type
        0x00, 0x00, 0x00, 0x17, // L1
        0x00, 0x00, 0x00, 0x01, // inner type 1
        0x00, 0x00, 0x00, 0x0F, // L2
        0x00, 0x00, 0x00, 0x00, // report type 0
        0x00, 0x00, 0x00, 0x07, // L3
        0x01,                   // a MAC follows
        0x02, 0x43, 0x56, 0x00, quint8(n >> 8), quint8(n),
    };
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

QByteArray detectDatagram(int n)
{
    TessaraDetect d = TessaraDetect::make();
    d.setClass(Tessara::ClassDefault);
    d.setVersion(4);
    d.setModel(8);
    d.mac[5] = quint8(n);
    return QByteArray(reinterpret_cast<const char *>(&d), sizeof d);
}

} // namespace

class tst_SocketReadPasses : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("TESSARA_TEST_NETNS") != QLatin1String("1"))
            QSKIP("needs the network namespace of its own that tests/support/isolated-run makes");
        QString error;
        QVERIFY2(LoopbackMulticast::enable(&error), qPrintable(error));
        QVERIFY2(LoopbackMulticast::setDefaultRoute(true, &error), qPrintable(error));
        QSettings settings;
        settings.setValue(QStringLiteral("Network/interface"), QStringLiteral("lo"));
    }

    void udpPassEndsAfterItsSlice_data();
    void udpPassEndsAfterItsSlice();
    void sessionPassEndsAfterItsSlice();
};

void tst_SocketReadPasses::udpPassEndsAfterItsSlice_data()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("discovery") << "discovery";
    QTest::newRow("switch reports") << "switches";
    QTest::newRow("text commands") << "commands";
}

void tst_SocketReadPasses::udpPassEndsAfterItsSlice()
{
    QFETCH(QString, engine);
    int received = 0;
    TessaraEngine discovery(kEngine);
    LoopwayEngine switches(QHostAddress(QHostAddress::AnyIPv4), nullptr);
    UdpMessageEngine commands(kEngine);
    std::function<void()> pass;
    std::function<QByteArray(int)> datagram;
    quint16 port = 0;
    if (engine == QLatin1String("discovery")) {
        QVERIFY(discovery.connectSocket());
        connect(&discovery, &TessaraEngine::receivedTessaraDetect, this, [&received] { slowReceiver(&received); });
        pass = [&discovery] { discovery.processLimitedDatagrams(); };
        datagram = detectDatagram;
        port = Tessara::DiscoveryPort;
    } else if (engine == QLatin1String("switches")) {
        QVERIFY(switches.isListening());
        connect(&switches, &LoopwayEngine::receivedLoopwayData, this, [&received] { slowReceiver(&received); });
        pass = [&switches] { switches.readPendingDatagrams(); };
        datagram = switchReport;
        port = LoopwayEngine::kPort;
    } else {
        QVERIFY(commands.connectSocket(UdpMessageEngine::kCommandPort));
        connect(&commands, &UdpMessageEngine::receivedNodeMessage, this, [&received] { slowReceiver(&received); });
        pass = [&commands] { commands.readPendingDatagrams(); };
        datagram = [](int n) { return "NODE|PASS|" + QByteArray::number(n); };
        port = UdpMessageEngine::kCommandPort;
    }

    QUdpSocket sender;
    QVERIFY(sender.bind(kSender, 0));
    for (int i = 0; i < kWaiting; ++i)
        QCOMPARE(sender.writeDatagram(datagram(i), kEngine, port), qint64(datagram(i).size()));
    // One pass, as the socket's notification runs it.
    pass();
    QVERIFY(received > 0);
    QVERIFY2(received < kWaiting, qPrintable(QString::number(received)));
    // The rest at the next turns.
    QTRY_COMPARE_WITH_TIMEOUT(received, kWaiting, 30000);
}

void tst_SocketReadPasses::sessionPassEndsAfterItsSlice()
{
    // The worker's read pass over a stream of whole replies.
    TsraNode node(kEngine, 8, 3, false);
    TsraSocketThread worker(&node);
    int received = 0;
    connect(&worker, &TsraSocketThread::DmxGetNodeInfoReply, this, [&received] { slowReceiver(&received); });
    QByteArray stream;
    for (int i = 0; i < kWaiting; ++i)
        stream += TessaraNodePeer::frame(Tessara::TypeReply, Tessara::ClassDefault, Tessara::DmxGetNodeInfo, 3, QByteArray(8, char(i)));
    QBuffer device(&stream);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(worker.readFrames(&device));
    QVERIFY(received > 0);
    QVERIFY2(received < kWaiting, qPrintable(QString::number(received)));
    // Each next pass goes on where the last one stopped, frames in order.
    while (worker.readFrames(&device)) {
    }
    QCOMPARE(received, kWaiting);
}

QTEST_MAIN(tst_SocketReadPasses)
#include "tst_SocketReadPasses.moc"
