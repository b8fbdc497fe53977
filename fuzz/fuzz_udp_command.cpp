// The UDP text command channel: a datagram from a sender on the allow-list
// (loopback is on it by default), split into fields and handed to the NODE
// and RDM handlers the main window connects.

#include "MonitorFuzz.h"

#include "CredentialStore.h"
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "RdmControl.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QUdpSocket>

// The datagram entry is the engine's own, reached here without a socket.
#define private public
#include "UdpMessageEngine.h"
#undef private

static UdpMessageEngine *engine()
{
    static UdpMessageEngine *e = [] {
        Fuzz::monitorApplication();
        MonitorApplication::setIdentity();
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        GlobalVar *global = GlobalVar::instance();
        auto *engine = new UdpMessageEngine(QHostAddress(QHostAddress::LocalHost));
        NetworkDeviceData *devices = global->networkDeviceData();
        auto *rdm = new RdmControl(devices, global->rdmDeviceData());
        QObject::connect(engine, &UdpMessageEngine::receivedRdmMessage, rdm, &RdmControl::processUdpRdmMsg);
        QObject::connect(engine, &UdpMessageEngine::receivedNodeMessage, devices,
                         &NetworkDeviceData::processUdpNodeMsg);
        // Answers go nowhere: the engine has no socket.
        QObject::connect(devices, &NetworkDeviceData::sendUdpMessage, engine, &UdpMessageEngine::sendMessage);
        QObject::connect(rdm, &RdmControl::sendUdpMessage, engine, &UdpMessageEngine::sendMessage);
        return engine;
    }();
    return e;
}

FUZZ_SET_UP(engine())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > Fuzz::MaxUdpPayload)
        return 0;
    engine()->processDatagram(Fuzz::bytes(data, size), QHostAddress(QHostAddress::LocalHost));
    return 0;
}
