// Floods from a node's address through the real Art-Net engine over
// loopback: tables of devices, device information of ever new models or of
// ever other sensor counts, and status messages. What they can make the program keep is capped, each cap
// warns, and text commands on UDP 51000 are answered promptly during and
// after each flood.

#include "RdmContainer.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmNodeRig.h"
#include "RdmPortPool.h"
#include "RunQueueWait.h"
#include "ScriptedArtNetNode.h"
#include "TextCommands.h"
#include "UdpMessageEngine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

namespace {

const QHostAddress kController(QStringLiteral("127.0.0.1"));
const QHostAddress kNode(QStringLiteral("127.0.0.2"));
// The text commands' own sender.
const QHostAddress kCommander(QStringLiteral("127.0.0.9"));

const T_Uid kOwn = T_Uid::fromIds(0x7FF0, 0x0A0B0C02);
const T_Uid kResponder = T_Uid::fromIds(0x7A80, 0x00000001);

// A text command is answered within this time during and after a flood.
constexpr qint64 kReplyBoundMs = 500;
// Datagrams sent before the test waits for the engine to have read them, so
// the flood is not lost in the socket's buffer (a table of devices registers
// 200 devices: its batches are smaller).
// Every this many batches a text command is sent right behind the batch.
constexpr int kBatchesPerCommand = 4;

QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

int warningsWith(const QString &text)
{
    int n = 0;
    for (const QString &w : qAsConst(g_warnings))
        n += w.contains(text) ? 1 : 0;
    return n;
}

// Resident memory of this process in kB.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

enum class Flood { TablesOfDevices, NewModels, StatusMessages, SensorCounts };

} // namespace

Q_DECLARE_METATYPE(Flood)

class tst_RdmControlFlood : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void floodIsBounded_data();
    void floodIsBounded();

private:
    // Sends a text command from the commander's address and waits for its
    // reply; the time it took.
    // The time a text command takes to be answered, less the time the
    // program waited for a CPU; the largest wall time goes to `wall`.
    qint64 timeTextCommand(qint64 *wall);

    std::unique_ptr<UdpMessageEngine> m_channel;
    std::unique_ptr<QUdpSocket> m_commander;
    std::unique_ptr<QUdpSocket> m_answers;
};

void tst_RdmControlFlood::initTestCase()
{
    ArtNet::registerMetaTypes();
    qRegisterMetaType<Flood>();
    if (qEnvironmentVariable("TESSARA_TEST_NETNS") != QLatin1String("1"))
        QSKIP("binds the fixed Art-Net and text-command ports: needs the namespace of tests/support/isolated-run");
    RdmTest::useFastQueue();
    // A line per registered device would bury the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_previousHandler = qInstallMessageHandler(collectWarnings);
}

void tst_RdmControlFlood::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
    // The per-model cache lives for the whole process.
    GlobalVar::instance()->rdmContainer()->forgetModels();
    GlobalVar::instance()->shutdown();
}

qint64 tst_RdmControlFlood::timeTextCommand(qint64 *wall)
{
    // The program answers in this thread: what it waited for a CPU that
    // other processes held is the machine's, not the program's.
    const qint64 thread = RunQueueWait::currentThread();
    const qint64 waitedBefore = RunQueueWait::waitedMs(thread);
    QElapsedTimer took;
    took.start();
    bool answered = false;
    // Generous: the bound is asserted on the measured time, not here.
    TextCommands::sendUntilAnswer(*m_commander, *m_answers, kController, "RDM|SENTINEL",
                                  "RDM|ERROR|UNKNOWN_PARAMETER|SENTINEL", 20000, &answered);
    if (!answered)
        return -1;
    *wall = qMax(*wall, took.elapsed());
    return took.elapsed() - (RunQueueWait::waitedMs(thread) - waitedBefore);
}

void tst_RdmControlFlood::floodIsBounded_data()
{
    QTest::addColumn<Flood>("flood");
    QTest::addColumn<int>("datagrams");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("batch");

    QTest::newRow("300 tables of 200 devices") << Flood::TablesOfDevices << 300 << "its new devices are ignored" << 4;
    QTest::newRow("10,000 DEVICE_INFO of new models") << Flood::NewModels << 10000 << "RDM model cache full" << 50;
    QTest::newRow("1,000 STATUS_MESSAGES of 25 unknown ids")
        << Flood::StatusMessages << 1000 << "status messages, dropping the oldest" << 50;
    // Each new count replaces the model's definitions, and the old ones stay
    // for sensors that still point at them.
    QTest::newRow("10,000 DEVICE_INFO of ever other sensor counts")
        << Flood::SensorCounts << 10000 << "RDM sensor definitions full" << 50;
}

void tst_RdmControlFlood::floodIsBounded()
{
    QFETCH(Flood, flood);
    QFETCH(int, datagrams);
    QFETCH(QString, warning);
    QFETCH(int, batch);

    RdmTest::NodeRig rig(kOwn);
    QVERIFY(rig.listen());
    RdmDeviceData *registry = rig.registry;
    RdmContainer *container = rig.container;
    registry->clearData();
    // Both caps on devices within reach of one flood: 4,096 on the first
    // port, the rest of 6,000 on the second.
    registry->setLimits({RdmDeviceData::MaxDevicesPerPort, 6000});

    ScriptedArtNetNode node(kNode);
    QVERIFY(node.listen());
    node.setUniverse(0x0001);
    node.addResponder(kResponder, 1);
    node.answer(kResponder, 0x0060, ScriptedArtNetNode::deviceInfo(0x0401, 0x0101, 1, 1, 1, 1, 1, 0, 0));
    node.answer(kResponder, 0x0050, ScriptedArtNetNode::pids({0x0030, 0x0031, 0x0082}));
    node.answer(kResponder, 0x0082, QByteArray("Flooded"));
    rig.control.handleSettingsChanged();
    node.announce(kController);
    QTRY_VERIFY_WITH_TIMEOUT(registry->getRdmDevice(kResponder.toString()), 10000);
    RdmDevice *device = registry->getRdmDevice(kResponder.toString());
    QTRY_COMPARE_WITH_TIMEOUT(registry->getRdmMessageCount(), 0, 10000);

    m_channel = std::make_unique<UdpMessageEngine>(QHostAddress::AnyIPv4);
    QVERIFY(m_channel->connectSocket(UdpMessageEngine::kCommandPort));
    connect(m_channel.get(), &UdpMessageEngine::receivedRdmMessage, &rig.control, &RdmControl::processUdpRdmMsg);
    connect(&rig.control, &RdmControl::sendUdpMessage, m_channel.get(), &UdpMessageEngine::sendMessage);
    m_commander = std::make_unique<QUdpSocket>();
    QVERIFY(m_commander->bind(kCommander, 0));
    m_answers = std::make_unique<QUdpSocket>();
    QVERIFY(m_answers->bind(QHostAddress::AnyIPv4, UdpMessageEngine::kAnswerPort));

    // The forged answers must match the request the controller last sent:
    // the queue stands still while they come.
    rig.control.enableRdmTraffic(false);
    const quint8 transNo = device->getExpectedTransNo();
    const int queuedBefore = registry->getRdmMessageCount();
    const qint64 memoryBefore = residentKb();
    g_warnings.clear();

    QUdpSocket forger;
    QVERIFY(forger.bind(kNode, 0));
    QSignalSpy answers(&rig.engine, &ArtNetEngine::receivedArtRdm);
    QSignalSpy tables(&rig.engine, &ArtNetEngine::receivedArtTodData);
    qint64 slowest = 0;
    qint64 slowestWall = 0;
    for (int i = 0; i < datagrams; ++i) {
        if (flood == Flood::TablesOfDevices) {
            auto tod = ArtNet::makeRecord<ArtTodData>(ArtNet::OpTodData);
            tod.Port = quint8(i < datagrams / 2 ? 1 : 2);
            tod.Address = quint8(tod.Port);
            tod.UidCount = 200;
            for (int k = 0; k < 200; ++k)
                tod.ToD[k] = T_Uid::fromIds(0x7A81, quint32(i * 200 + k));
            forger.writeDatagram(reinterpret_cast<const char *>(&tod), sizeof tod, kController, ArtNet::Port);
        } else {
            ScriptedArtNetNode::Reply reply;
            quint16 pid = 0x0060;
            if (flood == Flood::NewModels) {
                reply.pd = ScriptedArtNetNode::deviceInfo(0x0401, 0x0101, quint32(0x10000 + i), 1, 1, 1, 1, 0, 0);
            } else if (flood == Flood::SensorCounts) {
                reply.pd = ScriptedArtNetNode::deviceInfo(0x0401, 0x0101, 1, 1, 1, 1, 1, 0, quint8(i % 2 ? 255 : 254));
            } else {
                pid = 0x0030;
                for (int k = 0; k < 25; ++k)
                    reply.pd += QByteArray::fromHex("0000" "02") + QByteArray::fromHex(QByteArray::number(0x8100 + k, 16))
                                + QByteArray::fromHex("00000000");
            }
            const ArtRdm forged = ScriptedArtNetNode::makeResponse(kResponder, kOwn, transNo, 0, 0x21, pid, reply);
            forger.writeDatagram(reinterpret_cast<const char *>(&forged), sizeof forged, kController, ArtNet::Port);
        }
        const bool batchEnds = (i + 1) % batch == 0 || i + 1 == datagrams;
        if (!batchEnds)
            continue;
        // The command waits behind whatever of the batch is still unread.
        if ((i + 1) % (kBatchesPerCommand * batch) == 0) {
            const qint64 took = timeTextCommand(&slowestWall);
            QVERIFY2(took >= 0, "a text command was not answered during the flood");
            slowest = qMax(slowest, took);
        }
        QSignalSpy &seen = flood == Flood::TablesOfDevices ? tables : answers;
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), i + 1, 20000);
    }
    const qint64 after = timeTextCommand(&slowestWall);
    QVERIFY2(after >= 0, "a text command was not answered after the flood");
    slowest = qMax(slowest, after);
    qInfo().noquote() << QStringLiteral("%1: resident memory %2 kB more, %3 devices, %4 models, %5 requests "
                                        "queued, %6 status messages, %7 replaced sensor definitions; slowest "
                                        "text reply %8 ms (%9 ms of wall time)")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(residentKb() - memoryBefore)
                             .arg(registry->deviceCount())
                             .arg(container->modelCount())
                             .arg(registry->getRdmMessageCount())
                             .arg(device->getStatusMessages().size())
                             .arg(container->retiredSensorDefCount())
                             .arg(slowest)
                             .arg(slowestWall);
    QVERIFY2(slowest < kReplyBoundMs, qPrintable(QStringLiteral("slowest text reply %1 ms").arg(slowest)));

    // Each cap was hit and said so once, not once per datagram.
    QCOMPARE(warningsWith(warning), 1);
    switch (flood) {
    case Flood::TablesOfDevices:
        QCOMPARE(registry->deviceCount(), 6000);
        QCOMPARE(warningsWith(QStringLiteral("RDM registry full")), 1);
        QVERIFY(registry->getRdmMessageCount() <= 2 * RdmPortPool::MaxMessages);
        break;
    case Flood::NewModels:
        QCOMPARE(container->modelCount(), RdmContainer::MaxModels);
        QCOMPARE(registry->getRdmMessageCount(), RdmPortPool::MaxMessages);
        QCOMPARE(warningsWith(QStringLiteral("RDM request queue of port 1 full")), 1);
        break;
    case Flood::StatusMessages:
        QCOMPARE(device->getStatusMessages().size(), Rdm::maxStatusMessagesPerDevice);
        // One description request per unknown id.
        QCOMPARE(registry->getRdmMessageCount() - queuedBefore, 25);
        break;
    case Flood::SensorCounts:
        QVERIFY(container->retiredSensorDefCount() <= RdmContainer::MaxRetiredSensorDefs);
        QVERIFY(container->retiredSensorDefCount() > RdmContainer::MaxRetiredSensorDefs - 255);
        QCOMPARE(device->getSensorCount(), 255);
        break;
    }

    m_answers.reset();
    m_commander.reset();
    m_channel.reset();
    registry->setLimits({});
    registry->clearData();
}

QTEST_MAIN(tst_RdmControlFlood)
#include "tst_RdmControlFlood.moc"
