// Art-Net datagrams as the program receives them: the engine's OpCode
// dispatch, wired as the main window wires it, into the device store
// (ArtPollReply, ArtDmx and the maker's nodes found through their replies)
// and the RDM controller (ArtTodData, ArtRdm).
// Functions: ArtNetEngine::receiveDatagram, NetworkDeviceData::processArtPollReply,
// NetworkDeviceData::processArtDmx, RdmControl::processArtTodData,
// RdmControl::processArtRdm.
//
// Input: a sequence of datagrams, each as
//   [sender: byte, low two bits pick one of four nodes][length: 2 bytes BE][datagram]
// (the last one may be shorter than its length says), so that a node can
// first announce itself and then answer from the same address. Every input
// starts with an empty device store and RDM device list.

#include "MonitorFuzz.h"

#include "ArtNetEngine.h"
#include "CredentialStore.h"
#include "EngineWiring.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHostAddress>

#include <memory>

namespace {

// At most this many datagrams of one input are read.
constexpr int MaxDatagrams = 64;
constexpr size_t RecordHeader = 3;

// The nodes talk from loopback addresses: whatever the store asks of them
// goes nowhere else.
QHostAddress sender(quint8 pick)
{
    return QHostAddress(QHostAddress(QStringLiteral("127.0.1.1")).toIPv4Address() + (pick & 3u));
}

ArtNetEngine *engine()
{
    static ArtNetEngine *e = [] {
        Fuzz::monitorApplication();
        MonitorApplication::setIdentity();
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        ArtNet::registerMetaTypes();
        // No automatic reply: a fuzzed ArtPoll must not put anything on the wire.
        auto *engine = new ArtNetEngine(QHostAddress(QHostAddress::LocalHost), ArtNet::Port, 0, false);
        engine->setBcast(QStringLiteral("127.0.1.255"));
        // The controller's UID (7f:f3:1a:59:44:55) follows from the MAC.
        engine->setMac(QStringLiteral("00:11:22:33:44:55"));
        return engine;
    }();
    return e;
}

// The program's stores for one input, wired to the engine.
struct Stores
{
    NetworkDeviceData devices;
    RdmDeviceData rdmData;
    RdmControl rdm{&devices, &rdmData};

    Stores()
    {
        rdm.setUid(engine()->getRdmUid());
        EngineWiring::connectArtNet(engine(), &devices, &rdm);
    }
};

void run(const uint8_t *data, size_t size)
{
    auto stores = std::make_unique<Stores>();
    for (int n = 0; n < MaxDatagrams && size >= RecordHeader; ++n) {
        const QHostAddress from = sender(data[0]);
        const size_t length = qMin(size - RecordHeader, size_t(data[1] << 8 | data[2]));
        // A longer datagram is cut to the receive buffer, as the read pass cuts it.
        const size_t read = qMin(length, size_t(ArtNet::MaxDatagramSize));
        engine()->receiveDatagram(reinterpret_cast<const char *>(data + RecordHeader), qint64(read), from,
                                  ArtNet::Port);
        data += RecordHeader + length;
        size -= RecordHeader + length;
    }
    // Work the store queued for itself runs before it goes.
    QCoreApplication::sendPostedEvents();
    stores.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename Record>
void receive(const Record &record, const QHostAddress &from)
{
    engine()->receiveDatagram(reinterpret_cast<const char *>(&record), qint64(sizeof record), from, ArtNet::Port);
}

// Before the first input: a node that announces itself is known, a device in
// its table of devices is registered behind it, and the device's answer to
// the controller reaches the RDM handler.
void checkReach()
{
    // One empty input makes what the stores make once per run.
    run(nullptr, 0);
    auto stores = std::make_unique<Stores>();
    const QHostAddress node = sender(0);
    receive(Fuzz::nodePollReply(node), node);
    NetworkPeer *peer = stores->devices.getUniquePeer(node);
    if (!peer)
        Fuzz::cannotRun(QStringLiteral("a node's ArtPollReply made no node in the device store"));
    const T_Uid uid = T_Uid::fromIds(0x7FF3, 0x00000001);
    auto tod = ArtNet::makeRecord<ArtTodData>(ArtNet::OpTodData);
    tod.Port = 1;
    tod.UidCount = 1;
    tod.ToD[0] = uid;
    receive(tod, node);
    RdmDevice *device = stores->rdmData.getRdmDevice(uid.toString());
    if (!device || device->getNetworkPeer() != peer)
        Fuzz::cannotRun(QStringLiteral("the node's table of devices registered no device behind it"));
    auto rdm = ArtNet::makeRecord<ArtRdm>(ArtNet::OpRdm);
    const quint8 info[] = {0x01, 0x00, 0x0B, 0x0E, 0x01, 0x01, 0, 0, 0, 7, 0, 24, 1, 3, 0, 1, 0, 0, 0};
    rdm.RdmData[0] = 0x01;
    rdm.RdmData[1] = quint8(24 + sizeof info);
    std::memcpy(rdm.RdmData + 2, engine()->getRdmUid(), sizeof(T_Uid));
    std::memcpy(rdm.RdmData + 8, &uid, sizeof uid);
    rdm.RdmData[14] = device->getExpectedTransNo();
    rdm.RdmData[19] = 0x21; // GET_COMMAND_RESPONSE
    rdm.RdmData[21] = 0x60; // DEVICE_INFO
    rdm.RdmData[22] = sizeof info;
    std::memcpy(rdm.RdmData + 23, info, sizeof info);
    RdmControl::setCheckSum(&rdm);
    receive(rdm, node);
    if (device->getDeviceModelId() != 0x0B0E)
        Fuzz::cannotRun(QStringLiteral("the device's DEVICE_INFO answer from its node did not reach the handler"));
    QCoreApplication::sendPostedEvents();
    stores.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

FUZZ_SET_UP(checkReach())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > size_t(MaxDatagrams) * (RecordHeader + size_t(ArtNet::MaxDatagramSize)))
        return 0;
    run(data, size);
    return 0;
}
