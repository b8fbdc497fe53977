// The UDP text command channel: a datagram from a sender on the allow-list
// (loopback is on it by default), split into fields and handed to the NODE
// and RDM handlers as the main window wires them. The RDM device list holds
// a few devices behind two nodes that announced themselves, so that
// commands addressing a device, a wildcard over the list, a device not
// registered or every node (REFRESH) each find their branch.
// Functions: UdpMessageEngine::processDatagram, RdmControl::processUdpRdmMsg,
// RdmControl::handleGetSetMessage, RdmControl::handleSnapshotMessage,
// RdmControl::sendRawRdmMessage, NetworkDeviceData::processUdpNodeMsg,
// NetworkDeviceData::processTrigger.

#include "MonitorFuzz.h"

#include "CredentialStore.h"
#include "EngineWiring.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "T_Uid.h"
#include "UdpMessageEngine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHostAddress>

#include <memory>

namespace {

// Two makers' devices, each maker's behind a node of its own, the second
// maker's behind two ports of it.
const struct
{
    quint16 manufacturer;
    quint32 device;
    int node;
    quint8 port;
    quint16 universe;
} kDevices[] = {
    {0x7FF3, 0x00000001, 0, 1, 0}, {0x7FF3, 0x00000002, 0, 1, 0}, {0x4D41, 0x12345678, 1, 2, 1},
    {0x4D41, 0x12345679, 1, 3, 1},
};

// Loopback addresses: whatever the handlers send them goes nowhere.
QHostAddress nodeAddress(int node)
{
    return QHostAddress(QHostAddress(QStringLiteral("127.0.3.1")).toIPv4Address() + quint32(node));
}

UdpMessageEngine *engine()
{
    static UdpMessageEngine *e = [] {
        Fuzz::monitorApplication();
        MonitorApplication::setIdentity();
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        // Answers go nowhere: the engine has no socket.
        return new UdpMessageEngine(QHostAddress(QHostAddress::LocalHost));
    }();
    return e;
}

// The stores of one input, wired to the engine.
struct Stores
{
    NetworkDeviceData devices;
    RdmDeviceData data;
    RdmControl control{&devices, &data};

    Stores()
    {
        for (int node = 0; node < 2; ++node)
            devices.processArtPollReply(Fuzz::nodePollReply(nodeAddress(node), 4), nodeAddress(node), ArtNet::Port);
        for (const auto &d : kDevices) {
            const T_Uid uid = T_Uid::fromIds(d.manufacturer, d.device);
            NetworkPeer *peer = devices.getUniquePeer(nodeAddress(d.node));
            data.addRdmDevice(uid.toString(), new RdmDevice(peer, d.port, d.universe, uid.toString(), uid));
        }
        EngineWiring::connectTextCommands(engine(), &devices, &control);
    }
};

// The requests the datagram queued for the devices.
int run(const uint8_t *data, size_t size)
{
    auto stores = std::make_unique<Stores>();
    engine()->processDatagram(Fuzz::bytes(data, size), QHostAddress(QHostAddress::LocalHost));
    QCoreApplication::sendPostedEvents();
    const int queued = stores->data.getRdmMessageCount();
    stores.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return queued;
}

// Before the first input: the devices are behind their nodes, and a command
// from loopback reaches the RDM handler and queues a request for each
// device it names. This also makes what the handlers make once per run.
void checkReach()
{
    {
        Stores stores;
        for (const auto &d : kDevices) {
            const RdmDevice *device = stores.data.getRdmDevice(T_Uid::fromIds(d.manufacturer, d.device).toString());
            if (!device || !device->getNetworkPeer())
                Fuzz::cannotRun(QStringLiteral("a device of the list is behind no node"));
        }
    }
    const QByteArray command("RDM|GET|0060|7f:f3:*|0|1|");
    const int queued = run(reinterpret_cast<const uint8_t *>(command.constData()), size_t(command.size()));
    if (queued != 2)
        Fuzz::cannotRun(QStringLiteral("a GET over the two devices of 7f:f3 from loopback queued %1 requests")
                            .arg(queued));
}

} // namespace

FUZZ_SET_UP(checkReach())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > Fuzz::MaxUdpPayload)
        return 0;
    (void)run(data, size);
    return 0;
}
