// Art-Net datagrams as the engine receives them: the OpCode dispatch into
// each record and the device list fed from the records.

#include "MonitorFuzz.h"

#include "ArtNetDeviceData.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>

// The dispatch is the engine's own, reached here without a socket.
#define private public
#include "ArtNetEngine.h"
#undef private

#include <cstring>

static ArtNetEngine *engine()
{
    static ArtNetEngine *e = [] {
        Fuzz::monitorApplication();
        // No automatic reply: a fuzzed ArtPoll must not put anything on the wire.
        auto *engine = new ArtNetEngine(QHostAddress(QHostAddress::LocalHost), ArtNet::Port, 0, false);
        engine->setSender(QHostAddress(QHostAddress::LocalHost).toIPv4Address(), ArtNet::Port);
        // A reply goes on into the node record the device list shows.
        QObject::connect(engine, &ArtNetEngine::receivedArtPollReply, engine,
                         [](const ArtPollReply &reply, const QHostAddress &, quint16) {
                             ArtNetDeviceData device(reply);
                             device.updatePacket(reply);
                             QDomDocument doc;
                             device.logData(&doc);
                             (void)device.getShortName().size();
                             (void)device.getProductName().size();
                         });
        return engine;
    }();
    return e;
}

FUZZ_SET_UP(engine())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The engine's receive buffers hold one maximal datagram each.
    if (size > size_t(ArtNet::MaxDatagramSize))
        return 0;
    engine()->dispatch(reinterpret_cast<const char *>(data), qint64(size));
    return 0;
}
