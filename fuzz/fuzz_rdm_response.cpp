// RDM responses as the controller receives them inside ArtRdm: validation,
// dispatch to every handler, the follow-up requests (ACK_TIMER, NACK,
// ACK_OVERFLOW parts, queued messages, re-reads) and the queue tick that
// sends them.
// Functions: RdmControl::processArtRdm, RdmControl::dispatchGet,
// RdmControl::dispatchSet, RdmControl::dispatchExtendedGet,
// RdmControl::dispatchExtendedSet, RdmControl::handleAckTimer,
// RdmControl::handleNack, RdmControl::requestReRead,
// RdmControl::handleRdmPoolTimeOut.
//
// The controller takes an answer only from the node it asked, with the
// transaction it sent: a node announces itself once for the run (its
// ArtPollReply), and before each input the device is found behind it (its
// table of devices), is asked for its DEVICE_INFO and so holds the
// transaction number the controller sent it.
//
// An input is a run of records: one control byte, one length byte and that
// many bytes of RDM message (from the sub-start code on). The control byte
// lets the fuzzer get past the checks it cannot guess: bit 0 sets L and the
// checksum right, bit 1 makes the message come from the registered device to
// this controller, bit 2 gives it the transaction number the controller
// sent, bit 3 runs a queue tick afterwards, bit 4 sends it from an address
// that is no node instead of the device's node.

#include "MonitorFuzz.h"

#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"

#include <cstring>

namespace {

const T_Uid kOwn = T_Uid::fromIds(0x7FF0, 0x01020304);
const T_Uid kDevice = T_Uid::fromIds(0x7A70, 0x00000001);
constexpr quint8 kDevicePort = 1;

// Loopback addresses: nothing the controller sends leaves the machine (and
// its send signal goes nowhere).
QHostAddress nodeAddress()
{
    return QHostAddress(QStringLiteral("127.0.2.1"));
}

QHostAddress strangerAddress()
{
    return QHostAddress(QStringLiteral("127.0.2.2"));
}

RdmControl *control()
{
    static RdmControl *c = [] {
        Fuzz::monitorApplication();
        GlobalVar *g = GlobalVar::instance();
        auto *rdm = new RdmControl(g->networkDeviceData(), g->rdmDeviceData());
        rdm->enableRdmTraffic(false);
        rdm->setUid(&kOwn);
        g->rdmDeviceData()->poolClock()->setManual(0);
        g->networkDeviceData()->processArtPollReply(Fuzz::nodePollReply(nodeAddress()), nodeAddress(), ArtNet::Port);
        if (!g->networkDeviceData()->getUniquePeer(nodeAddress()))
            Fuzz::cannotRun(QStringLiteral("the node's ArtPollReply made no node at %1").arg(nodeAddress().toString()));
        return rdm;
    }();
    return c;
}

void tick(RdmControl *rdm, RdmDeviceData *registry)
{
    registry->poolClock()->advance(100000);
    rdm->handleRdmPoolTimeOut();
}

// The device as the node's table of devices registers it, asked for its
// DEVICE_INFO: its expected transaction is the one the controller sent.
RdmDevice *registerDevice(RdmControl *rdm, RdmDeviceData *registry)
{
    registry->clearData();
    auto tod = ArtNet::makeRecord<ArtTodData>(ArtNet::OpTodData);
    tod.Port = kDevicePort;
    tod.UidCount = 1;
    qToBigEndian<quint16>(1, tod.UidTotal);
    tod.ToD[0] = kDevice;
    rdm->processArtTodData(tod, nodeAddress(), ArtNet::Port);
    tick(rdm, registry);
    return registry->getRdmDevice(kDevice.toString());
}

// A valid message of the device to this controller with its expected
// transaction, as the control bits 0 to 2 make it.
void completeMessage(ArtRdm *packet, const RdmDevice *device)
{
    std::memcpy(packet->RdmData + 2, &kOwn, sizeof kOwn);
    std::memcpy(packet->RdmData + 8, &kDevice, sizeof kDevice);
    packet->RdmData[14] = device->getExpectedTransNo();
    packet->RdmData[0] = 0x01;
    packet->RdmData[22] = quint8(qMin<int>(packet->RdmData[22], 231));
    packet->RdmData[1] = quint8(24 + packet->RdmData[22]);
    RdmControl::setCheckSum(packet);
}

void forget(RdmDeviceData *registry)
{
    // What the input taught the controller goes with it: inputs stay
    // independent, and an input frees all it allocated, so the leak check
    // runs only where something was really lost.
    registry->clearData();
    GlobalVar::instance()->rdmContainer()->forgetModels();
}

// Before the first input: a device registered so is behind the node, was
// sent a request, and its DEVICE_INFO answer reaches the handler.
RdmControl *checkedControl()
{
    static RdmControl *checked = [] {
        RdmControl *rdm = control();
        RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
        NetworkPeer *node = GlobalVar::instance()->networkDeviceData()->getUniquePeer(nodeAddress());
        int sent = 0;
        const QMetaObject::Connection counting =
            QObject::connect(rdm, &RdmControl::sendArtRdm, [&sent](const ArtRdm &, const QHostAddress &) { ++sent; });
        RdmDevice *device = registerDevice(rdm, registry);
        QObject::disconnect(counting);
        if (!device || device->getNetworkPeer() != node || sent == 0)
            Fuzz::cannotRun(QStringLiteral("the node's table of devices registered no device behind it that the "
                                           "controller asked (%1 requests sent)")
                                .arg(sent));
        auto packet = ArtNet::makeRecord<ArtRdm>(ArtNet::OpRdm);
        const quint8 info[] = {0x01, 0x00, 0x0B, 0x0E, 0x01, 0x01, 0, 0, 0, 7, 0, 24, 1, 3, 0, 1, 0, 0, 0};
        packet.RdmData[19] = 0x21;          // GET_COMMAND_RESPONSE
        packet.RdmData[21] = 0x60;          // DEVICE_INFO
        packet.RdmData[22] = sizeof info;
        std::memcpy(packet.RdmData + 23, info, sizeof info);
        completeMessage(&packet, device);
        rdm->processArtRdm(packet, nodeAddress(), ArtNet::Port);
        if (device->getDeviceModelId() != 0x0B0E)
            Fuzz::cannotRun(QStringLiteral("the device's DEVICE_INFO answer from its node did not reach the handler"));
        forget(registry);
        return rdm;
    }();
    return checked;
}

} // namespace

FUZZ_SET_UP(checkedControl())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > Fuzz::MaxUdpPayload)
        return 0;
    RdmControl *rdm = checkedControl();
    RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
    RdmDevice *device = registerDevice(rdm, registry);
    if (!device)
        std::abort(); // registered before the first input just the same

    size_t at = 0;
    while (at + 2 <= size) {
        const quint8 control = data[at];
        const size_t length = qMin<size_t>(data[at + 1], size - at - 2);
        auto packet = ArtNet::makeRecord<ArtRdm>(ArtNet::OpRdm);
        std::memcpy(packet.RdmData, data + at + 2, qMin<size_t>(length, sizeof packet.RdmData));
        at += 2 + length;

        if (control & 0x02) {
            std::memcpy(packet.RdmData + 2, &kOwn, sizeof kOwn);
            std::memcpy(packet.RdmData + 8, &kDevice, sizeof kDevice);
        }
        if (control & 0x04)
            packet.RdmData[14] = device->getExpectedTransNo();
        if (control & 0x01) {
            packet.RdmData[0] = 0x01;
            packet.RdmData[22] = quint8(qMin<int>(packet.RdmData[22], 231));
            packet.RdmData[1] = quint8(24 + packet.RdmData[22]);
            RdmControl::setCheckSum(&packet);
        }
        rdm->processArtRdm(packet, control & 0x10 ? strangerAddress() : nodeAddress(), ArtNet::Port);
        if (control & 0x08)
            tick(rdm, registry);
    }
    // What the responses asked for leaves the queue as it would.
    for (int i = 0; i < 8 && registry->getRdmMessageCount() > 0; ++i)
        tick(rdm, registry);
    forget(registry);
    return 0;
}
