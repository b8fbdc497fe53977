// Art-Net datagrams as the program receives them: the engine's OpCode
// dispatch, wired as the main window wires it, into the device store
// (ArtPollReply, ArtDmx and the maker's nodes found through their replies)
// and the RDM controller (ArtTodData, ArtRdm).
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
#include "RdmControl.h"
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

} // namespace

// One empty input makes what the stores make once per run.
FUZZ_SET_UP(run(nullptr, 0))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > size_t(MaxDatagrams) * (RecordHeader + size_t(ArtNet::MaxDatagramSize)))
        return 0;
    run(data, size);
    return 0;
}
