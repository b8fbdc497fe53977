// RDM responses as the controller receives them inside ArtRdm: validation,
// dispatch to every handler, the follow-up requests (ACK_TIMER, NACK,
// ACK_OVERFLOW parts, queued messages) and the queue tick that sends them.
//
// An input is a run of records: one control byte, one length byte and that
// many bytes of RDM message (from the sub-start code on). The control byte
// lets the fuzzer get past the checks it cannot guess: bit 0 sets L and the
// checksum right, bit 1 makes the message come from the registered device to
// this controller, bit 2 gives it the expected transaction number, bit 3 runs
// a queue tick afterwards.

#include "MonitorFuzz.h"

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"

#include <cstring>

namespace {

const T_Uid kOwn = T_Uid::fromIds(0x7FF0, 0x01020304);
const T_Uid kDevice = T_Uid::fromIds(0x7A70, 0x00000001);

RdmControl *control()
{
    static RdmControl *c = [] {
        Fuzz::monitorApplication();
        GlobalVar *g = GlobalVar::instance();
        auto *rdm = new RdmControl(g->networkDeviceData(), g->rdmDeviceData());
        rdm->enableRdmTraffic(false);
        rdm->setUid(&kOwn);
        g->rdmDeviceData()->poolClock()->setManual(0);
        return rdm;
    }();
    return c;
}

} // namespace

FUZZ_SET_UP(control())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > Fuzz::MaxUdpPayload)
        return 0;
    RdmControl *rdm = control();
    RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
    registry->clearData();
    auto *device = new RdmDevice(nullptr, 1, 0, kDevice.toString(), kDevice);
    registry->addRdmDevice(kDevice.toString(), device);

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
        rdm->processArtRdm(packet, QHostAddress(), ArtNet::Port);
        if (control & 0x08) {
            registry->poolClock()->advance(100000);
            rdm->handleRdmPoolTimeOut();
        }
    }
    // What the responses asked for leaves the queue as it would.
    for (int i = 0; i < 8 && registry->getRdmMessageCount() > 0; ++i) {
        registry->poolClock()->advance(100000);
        rdm->handleRdmPoolTimeOut();
    }
    // What the input taught the controller goes with it: inputs stay
    // independent, and an input frees all it allocated, so the leak check
    // runs only where something was really lost.
    registry->clearData();
    GlobalVar::instance()->rdmContainer()->forgetModels();
    return 0;
}
