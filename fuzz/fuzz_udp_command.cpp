// The UDP text command channel: a datagram from a sender on the allow-list
// (loopback is on it by default), split into fields and handed to the NODE
// and RDM handlers as the main window wires them. The RDM device list holds
// a few devices behind two nodes, so that commands addressing a device, a
// wildcard over the list or a device not registered each find their branch.

#include "MonitorFuzz.h"

#include "CredentialStore.h"
#include "EngineWiring.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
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

// Two makers' devices, the second maker's behind two ports of one node.
const struct
{
    quint16 manufacturer;
    quint32 device;
    quint8 port;
    quint16 universe;
} kDevices[] = {
    {0x7FF3, 0x00000001, 1, 0}, {0x7FF3, 0x00000002, 1, 0}, {0x4D41, 0x12345678, 2, 1}, {0x4D41, 0x12345679, 3, 1},
};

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
        for (const auto &d : kDevices) {
            const T_Uid uid = T_Uid::fromIds(d.manufacturer, d.device);
            data.addRdmDevice(uid.toString(), new RdmDevice(nullptr, d.port, d.universe, uid.toString(), uid));
        }
        EngineWiring::connectTextCommands(engine(), &devices, &control);
    }
};

void run(const uint8_t *data, size_t size)
{
    auto stores = std::make_unique<Stores>();
    engine()->processDatagram(Fuzz::bytes(data, size), QHostAddress(QHostAddress::LocalHost));
    QCoreApplication::sendPostedEvents();
    stores.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// One input makes what the handlers make once per run.
FUZZ_SET_UP(run(reinterpret_cast<const uint8_t *>("RDM|GET|0060|7f:f3:*|0|1|"), 26))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > Fuzz::MaxUdpPayload)
        return 0;
    run(data, size);
    return 0;
}
