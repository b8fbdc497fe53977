/*
 * Builds RDM requests as ArtRdm packets, paces them out and turns the answers into device state.
 * The rdmGet and rdmSet methods queue into the pool of RdmDeviceData; the queue timer takes out
 * what is due, and sendPoolMessage() adds the checksum and emits it. Answers enter at
 * processArtRdm(), which checks framing, origin, destination and transaction number before a
 * dispatch method picks the handler by PID. Handlers queue follow-up requests, so one device
 * information answer unrolls into a device's full description. For many SETs the new value waits
 * in a pending field until the acknowledgement, which carries no value.
 */
#include "RdmControl.h"

#include "ArtNetDeviceData.h"
#include "GlobalVar.h"
#include "NetworkDevice.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "Preferences.h"
#include "RdmContainer.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "ReadSlice.h"
#include "RdmDimmerInfo.h"
#include "RdmDmxModeInfo.h"
#include "RdmEndpointInfo.h"
#include "RdmEndpointTreeModel.h"
#include "RdmLog.h"
#include "RdmNetInterface.h"
#include "RdmParamDesc.h"
#include "RdmPollSensor.h"
#include "RdmPoolMessage.h"
#include "RdmPresetInfo.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"
#include "RdmSlot.h"
#include "RdmStatusMessage.h"

#include <QDebug>

#include <cstring>

namespace {

// Field offsets inside the ArtRdm packet.
constexpr int kLengthOffset = 25;
// Offsets count from the start of the ArtRdm packet. Its RDM part leaves out the start code, so
// RDM's slot n lies at 23 + n: the parameter data length, slot 23, is at 46.
constexpr int kDudOffset = 26;
constexpr int kSudOffset = 32;
constexpr int kPortIdOffset = 39;
constexpr int kSubDeviceOffset = 41;
constexpr int kCmdClassOffset = 43;
constexpr int kPidOffset = 44;
constexpr int kPdlOffset = 46;

constexpr quint16 kChecksumStart = 0xCC; // the start code the packet does not carry
// Both ends belong to the range. A PID in it has a meaning chosen by the manufacturer, so its
// description has to be asked from the device.
constexpr quint16 kManufacturerPidFirst = 0x8000;
constexpr quint16 kManufacturerPidLast = 0xFFDF;
// One status record: sub-device (2 bytes), type (1), message id (2) and two signed values (2
// each).
constexpr int kStatusRecordSize = 9;
constexpr int kStatusMessagesMaxPdl = 234;
// Bounds the loop over a received table of devices, since the count comes from the datagram
// itself.
constexpr int kTodMaxUids = 200;
// A poll reply describes at most four ports; its port count field could claim more.
constexpr int kPollReplyMaxPorts = 4;

// Gives access by byte offset. The offsets above hold as long as _ArtRdm is laid out without
// padding.
quint8 *bytes(_ArtRdm *packet)
{
    return reinterpret_cast<quint8 *>(packet);
}

const quint8 *bytes(const _ArtRdm *packet)
{
    return reinterpret_cast<const quint8 *>(packet);
}

// RDM numbers are big-endian: 0x1234 is appended as 0x12, 0x34, whatever the byte order of the
// host.
void putU16(QByteArray &pd, quint16 v)
{
    pd.append(char(v >> 8));
    pd.append(char(v & 0xFF));
}

// High half first: 0x00010203 is appended as 0x0001 and then 0x0203, giving the bytes 00 01 02 03.
void putU32(QByteArray &pd, quint32 v)
{
    putU16(pd, quint16(v >> 16));
    putU16(pd, quint16(v & 0xFFFF));
}

QByteArray u8(quint8 v)
{
    return QByteArray(1, char(v));
}

// The one-value forms return a new array, so they can be joined with + into parameter data, as the
// endpoint SETs do.
QByteArray u16(quint16 v)
{
    QByteArray pd;
    putU16(pd, v);
    return pd;
}

QByteArray u32(quint32 v)
{
    QByteArray pd;
    putU32(pd, v);
    return pd;
}

bool isManufacturerPid(quint16 pid)
{
    return pid >= kManufacturerPidFirst && pid <= kManufacturerPidLast;
}

} // namespace

// Reads the preferences first, connects the timers and then starts them. The devices come from
// rdmData; what is shared by devices of one model is kept in the container.
RdmControl::RdmControl(NetworkDeviceData *networkData, RdmDeviceData *rdmData, QObject *parent)
    : QObject(parent)
    , m_networkData(networkData)
    , m_rdmData(rdmData)
    , m_container(GlobalVar::instance()->rdmContainer())
{
    m_rdmEnabled = boolPref(QStringLiteral("RdmGeneralPref"), QStringLiteral("enableRdmStartup"), true);
    m_trafficBeforeSaving = m_rdmEnabled;
    // Both dates start at today, so a program started after the set hour still does today's action
    // at its first tick.
    m_mailDate = QDate::currentDate();
    m_doubleClearDate = QDate::currentDate();
    m_ignoreDuid = boolPref(QStringLiteral("RdmGeneralPref"), QStringLiteral("ignoreDuid"), false);

    connect(&m_queueTimer, &QTimer::timeout, this, &RdmControl::handleRdmPoolTimeOut);
    connect(&m_keepAliveTimer, &QTimer::timeout, this, &RdmControl::handleRdmKeepAliveTimeOut);
    connect(&m_snapshotTimer, &QTimer::timeout, this, &RdmControl::handleRdmSnapShotTimeOut);
    // A direct connection runs the slot inside the emit, so the timers are stopped before the
    // emitter goes on with the save.
    connect(GlobalVar::instance(), &GlobalVar::savingData, this, &RdmControl::savingData, Qt::DirectConnection);
    if (m_rdmData)
        connect(m_rdmData, &RdmDeviceData::rdmDeviceDataCleared, this, &RdmControl::forgetDevices);

    // Stays last: it starts the timers according to m_rdmEnabled, which must have been read by
    // then.
    setRdmTimers();
}

RdmControl::~RdmControl() = default;

QVariant RdmControl::pref(const QString &group, const QString &key)
{
    return Preferences::instance()->getPref(QStringLiteral("Rdm"), group, key);
}

// Gives the fallback for an unset, non-numeric, zero or negative value.
int RdmControl::positivePref(const QString &group, const QString &key, int fallback)
{
    bool ok = false;
    const int value = pref(group, key).toInt(&ok);
    // A period of 0 would make the timer spin.
    return ok && value > 0 ? value : fallback;
}

// The fallback stands in for an unset value alone. A stored one is converted by QVariant, for
// which the texts "0", "false" and the empty text are false and other text is true.
bool RdmControl::boolPref(const QString &group, const QString &key, bool fallback)
{
    const QVariant value = pref(group, key);
    return value.isValid() ? value.toBool() : fallback;
}

// A null pointer leaves the former UID in place. m_uid is the source of the requests and also the
// destination their answers must carry: after a change, answers to requests still on their way
// count as meant for another controller.
void RdmControl::setUid(const T_Uid *uid)
{
    if (uid)
        std::memcpy(&m_uid, uid, sizeof(T_Uid));
}

// These maps are keyed by device pointers. Entries left behind after the devices are cleared could
// be taken over by a new device that happens to get the same address.
void RdmControl::forgetDevices()
{
    m_statusIdSent.clear();
    m_reReads.clear();
    m_statusIdQueued.clear();
}

// ---------------------------------------------------------------- timers

void RdmControl::setRdmTimers()
{
    // The traffic interval is in milliseconds, the other two preferences are in seconds: a
    // keep-alive interval of 30 becomes 30000 ms.
    m_queueTimer.setInterval(
        positivePref(QStringLiteral("RdmTimingPref"), QStringLiteral("outletTrafficTime"), kDefaultOutletTrafficMs));
    m_keepAliveTimer.setInterval(
        positivePref(QStringLiteral("RdmTimingPref"), QStringLiteral("keepAliveInterval"), kDefaultKeepAliveSeconds)
        * 1000);
    m_snapshotTimer.setInterval(
        positivePref(QStringLiteral("RdmLogPref"), QStringLiteral("snapshotLogInterval"), kDefaultSnapshotSeconds)
        * 1000);
    // start() on a running timer begins its period anew, so applying settings also discards the
    // time already waited.
    enableTimers();
}

// Brings the timers in line with m_rdmEnabled and the preferences. With nothing stored, keep-alive
// runs and the snapshot does not. The queue timer depends on m_rdmEnabled alone, because without
// it no request would leave the pool.
void RdmControl::enableTimers()
{
    if (!m_rdmEnabled) {
        m_queueTimer.stop();
        m_keepAliveTimer.stop();
        m_snapshotTimer.stop();
        return;
    }
    m_queueTimer.start();
    if (boolPref(QStringLiteral("RdmTimingPref"), QStringLiteral("keepAlive"), true))
        m_keepAliveTimer.start();
    else
        m_keepAliveTimer.stop();
    if (boolPref(QStringLiteral("RdmLogPref"), QStringLiteral("snapshotLog"), false))
        m_snapshotTimer.start();
    else
        m_snapshotTimer.stop();
}

// Leaves m_rdmEnabled as it is: the start-up preference counts at construction, and later changes
// come through enableRdmTraffic().
void RdmControl::handleSettingsChanged()
{
    setRdmTimers();
    m_ignoreDuid = boolPref(QStringLiteral("RdmGeneralPref"), QStringLiteral("ignoreDuid"), false);
}

void RdmControl::enableRdmTraffic(bool on)
{
    // Asking for the present state must change nothing, since a real change empties the pool.
    if (on == m_rdmEnabled)
        return;
    m_rdmEnabled = on;
    // Done in both directions, so requests queued before the change do not go out after it.
    if (m_rdmData)
        m_rdmData->clearRdmPool();
    // Has to follow the clearing: the refresh queues device information requests, which would
    // otherwise be thrown away at once.
    if (on)
        refreshRdmTods();
    enableTimers();
}

// Pauses the traffic for the length of a save. Unlike enableRdmTraffic() it leaves the waiting
// requests in the pool and starts no refresh afterwards, so the queue goes on where it stopped.
void RdmControl::savingData(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    if (saving) {
        // Remembered so that traffic which was already off before the save stays off after it.
        m_trafficBeforeSaving = m_rdmEnabled;
        if (m_rdmEnabled) {
            m_rdmEnabled = false;
            enableTimers();
        }
    } else if (m_trafficBeforeSaving != m_rdmEnabled) {
        m_rdmEnabled = m_trafficBeforeSaving;
        enableTimers();
    }
}

// Switches identification off with one SET to the broadcast UID. There is no device to take
// address and port from, so the packet is built here instead of in queueRequest() and handed to
// the pool for all ports.
void RdmControl::identifyAllOff()
{
    _ArtRdm packet;
    prepareArtRdmPacket(&packet, nullptr, 0, Rdm::set_command, Rdm::pid_identify_device);
    const T_Uid everyone = T_Uid::fromIds(0xFFFF, 0xFFFFFFFF);
    setDud(&packet, &everyone);
    bytes(&packet)[kPdlOffset] = 1;
    bytes(&packet)[kPdOffset] = 0;
    // Works from the parameter data length, so it has to follow the line that sets it.
    setMessageLength(&packet);
    RdmPoolMessage message(&packet, nullptr, false);
    m_rdmData->addRdmPoolMessageToAll(&message, true);
}

void RdmControl::forceRdmDiscovery()
{
    emit requestForceDiscovery();
}

// Begins a tick. The timer stands still until sendDuePart() has gone through the pool, which may
// take several turns of the event loop.
void RdmControl::handleRdmPoolTimeOut()
{
    // The interval counts from the end of a tick, so ticks never pile up on a
    // slow machine.
    m_queueTimer.stop();
    // The cursor is the place in the pool where the next part begins; a negative value means that
    // no tick is running.
    m_tickCursor = 0;
    m_tickSent = 0;
    sendDuePart();
}

// Does a tick in parts: takes the due requests of up to TickPartPorts ports, sends them and goes
// on until the cursor turns negative. When the time slice runs out first, it queues itself, so
// that other events get their turn. m_tickCursor and m_tickSent carry the tick from call to call.
void RdmControl::sendDuePart()
{
    // A call can still be queued when a restarted timer has already brought the tick to its end;
    // it then finds nothing to do.
    if (m_tickCursor < 0)
        return;
    const ReadSlice slice;
    while (m_tickCursor >= 0) {
        const QList<RdmPoolMessage *> due = m_rdmData->takeDuePart(&m_tickCursor, TickPartPorts);
        m_tickSent += due.size();
        for (RdmPoolMessage *message : due)
            sendPoolMessage(message);
        // Tested after a part has been sent, so a call makes progress however short the slice is.
        if (m_tickCursor >= 0 && slice.expired()) {
            QMetaObject::invokeMethod(this, &RdmControl::sendDuePart, Qt::QueuedConnection);
            return;
        }
    }
    // Reached once the cursor has run through, so the numbers describe the whole tick and not one
    // part of it.
    emit rdmPoolCount(m_rdmData->getRdmPoolCount());
    emit rdmMsgProcessCount(m_tickSent);
    emit rdmMsgCount(m_rdmData->getRdmMessageCount());
    // Traffic may have been switched off between two parts; the timer must then stay stopped.
    if (m_rdmEnabled)
        m_queueTimer.start();
}

// The last step of a request. The message taken from the pool belongs to this method, which
// deletes it at the end.
void RdmControl::sendPoolMessage(RdmPoolMessage *message)
{
    _ArtRdm *packet = message->getArtRdm();
    RdmDevice *device = message->getRdmDevice();
    // Computed this late because the sum covers the transaction number, which is not settled until
    // the request leaves.
    setCheckSum(packet);
    // The answer to this request carries the text but not the id it describes. The id is therefore
    // noted with its transaction number, by which procRdmStatusIdDescr() finds it again. There is
    // one entry per device, so a later request replaces it.
    if (device && message->pid() == Rdm::pid_status_id_description) {
        const quint8 *b = bytes(packet);
        const quint16 id = quint16(b[kPdOffset] << 8 | b[kPdOffset + 1]);
        m_statusIdSent.insert(device, qMakePair(id, b[RdmPoolMessage::transNoOffset]));
        // The id no longer waits in the queue. If its answer gets lost, procRdmStatusMsgResp() may
        // ask for it again without sitting out the hold.
        const auto queued = m_statusIdQueued.find(device);
        if (queued != m_statusIdQueued.end()) {
            queued->remove(id);
            // Removing an empty inner map keeps the outer one down to devices that have ids
            // waiting.
            if (queued->isEmpty())
                m_statusIdQueued.erase(queued);
        }
    }
    // A message without a device, such as a broadcast, carries its target host itself.
    emit sendArtRdm(*packet, device ? device->getPeerHost() : message->getPoolHost());
    S_RdmStd msg;
    std::memcpy(&msg, packet->RdmData, sizeof msg);
    emit sendRdmErrorMsg(tr("%1").arg(formatErrorMsgHearder(&msg, device)), 0);
    delete message;
}

// ---------------------------------------------------------------- framing

void RdmControl::prepareArtRdmPacket(_ArtRdm *packet, RdmDevice *device, quint16 subDevice, Rdm::rdm_cmd cc,
                                     Rdm::rdm_pid pid)
{
    // Fills in the Art-Net header and the RDM header. The caller still has to write the parameter
    // data and its length and then call setMessageLength(); the checksum is added when the packet
    // is sent.
    quint8 *b = bytes(packet);
    // The later steps rely on the zeros: a request without data keeps a parameter data length of 0
    // and never sets it.
    std::memset(b, 0, sizeof(_ArtRdm));
    std::memcpy(b, "Art-Net", 8);
    // The Art-Net opcode goes low byte first, unlike the big-endian RDM fields further down.
    b[8] = quint8(ArtNet::OpRdm & 0xFF);
    b[9] = quint8(ArtNet::OpRdm >> 8);
    // The Art-Net protocol version, 14, as high and low byte.
    b[10] = 0;
    b[11] = 14;
    b[12] = 1;
    // Without a device, the net, address, port and destination stay 0, and the caller supplies the
    // destination through setDud().
    if (device) {
        // Splits the universe into seven bits of net and eight of address: 0x0123 gives net 1 and
        // address 0x23. processArtTodData() joins them the other way round.
        packet->Net = quint8((device->getUniverse() >> 8) & 0x7F);
        packet->Address = quint8(device->getUniverse() & 0xFF);
        b[kPortIdOffset] = device->getPortNo();
        setDud(packet, device->getRdmUid());
    }
    // The sub start code of an RDM message; processArtRdm() ignores packets that carry another
    // one.
    b[kMsgOffset] = 0x01;
    setSud(packet, &m_uid);
    b[kSubDeviceOffset] = quint8(subDevice >> 8);
    b[kSubDeviceOffset + 1] = quint8(subDevice & 0xFF);
    b[kCmdClassOffset] = quint8(cc);
    b[kPidOffset] = quint8(quint16(pid) >> 8);
    b[kPidOffset + 1] = quint8(quint16(pid) & 0xFF);
}

void RdmControl::setDud(_ArtRdm *packet, const T_Uid *uid)
{
    std::memcpy(bytes(packet) + kDudOffset, uid, sizeof(T_Uid));
}

void RdmControl::setSud(_ArtRdm *packet, const T_Uid *uid)
{
    std::memcpy(bytes(packet) + kSudOffset, uid, sizeof(T_Uid));
}

// The length counts the start code, although the packet does not carry it, and runs to the last
// data byte. With RDM's header of 24 bytes, two bytes of data give 26. The parameter data length
// must be set before the call.
void RdmControl::setMessageLength(_ArtRdm *packet)
{
    bytes(packet)[kLengthOffset] = quint8(bytes(packet)[kPdlOffset] + kMsgHeaderLength);
}

// A 16-bit sum that wraps around, begun with the start code as if it were the first byte. The
// bytes 0x01 and 0x18 give 0xCC + 0x01 + 0x18 = 0xE5.
quint16 RdmControl::calculateCheckSum(const uchar *data, int length)
{
    quint16 sum = kChecksumStart;
    for (int i = 0; i < length; ++i)
        sum = quint16(sum + data[i]);
    return sum;
}

// Sums one byte fewer than the message length says, because that length includes the start code,
// which is already in the starting value.
quint16 RdmControl::calculateCheckSum(const _ArtRdm *packet)
{
    // L is one byte, so the sum never leaves the 303-byte packet.
    return calculateCheckSum(bytes(packet) + kMsgOffset, packet->messageLength() - 1);
}

// The sum follows the data, high byte first. A message without data has a length of 24, which puts
// its checksum at the offsets 47 and 48.
quint16 RdmControl::getCheckSum(const _ArtRdm *packet)
{
    const int at = 23 + packet->messageLength();
    return quint16(bytes(packet)[at] << 8 | bytes(packet)[at + 1]);
}

// The message length has to be final: it decides both how much is summed and where the sum is
// written. A later change to the packet needs a new call.
void RdmControl::setCheckSum(_ArtRdm *packet)
{
    const quint16 sum = calculateCheckSum(packet);
    const int at = 23 + packet->messageLength();
    bytes(packet)[at] = quint8(sum >> 8);
    bytes(packet)[at + 1] = quint8(sum & 0xFF);
}

// Compares the sum computed from the packet with the one it carries. A mismatch is reported as a
// log entry and makes processArtRdm() drop the packet.
bool RdmControl::isCheckSumOk(const _ArtRdm *packet)
{
    const quint16 computed = calculateCheckSum(packet);
    const quint16 carried = getCheckSum(packet);
    if (computed == carried)
        return true;
    S_RdmStd msg;
    std::memcpy(&msg, packet->RdmData, sizeof msg);
    emit sendRdmErrorMsg(tr("%1Incorrect checkum 0x%2, expected 0x%3")
                             .arg(formatErrorMsgHearder(&msg, nullptr), QStringLiteral("%1").arg(computed, 4, 16),
                                  QStringLiteral("%1").arg(carried, 4, 16)),
                         2);
    return false;
}

// Builds the common head of a log entry: time, UID, PID and command class, separated by HTML line
// breaks. A null device is shown as undefined, which is how messages are reported before their
// device has been looked up.
QString RdmControl::formatErrorMsgHearder(const S_RdmStd *msg, RdmDevice *device) const
{
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy - hh:mm:ss"));
    const QString uid = device ? device->getUid() : tr("Undefined");
    const quint16 pid = msg->pidNo();
    return now + QStringLiteral("<br/>") + QStringLiteral("UID: %1<br/>").arg(uid)
           + QStringLiteral("PID: 0x%1  ->  %2<br/>")
                 .arg(QStringLiteral("%1").arg(pid, 4, 16, QLatin1Char('0')),
                      m_container->getPidName(Rdm::rdm_pid(pid)))
           + QStringLiteral("CMD: 0x%1  ->  %2<br/>")
                 .arg(QStringLiteral("%1").arg(msg->cmdClass, 2, 16, QLatin1Char('0')),
                      m_container->getCmdName(Rdm::rdm_cmd(msg->cmdClass)));
}

QString RdmControl::InvalidLengthMsg(uchar expected, uchar received)
{
    return tr("Invalid packet data length %1, expected %2 (max)").arg(received).arg(expected);
}

// ---------------------------------------------------------------- requests

void RdmControl::queueRequest(RdmDevice *device, quint16 subDevice, Rdm::rdm_cmd cc, Rdm::rdm_pid pid,
                              const QByteArray &pd, bool priority, bool check)
{
    // Builds a request to one device and puts it into the pool. With check set, the pool tests the
    // PID against the parameters the device is known to support; callers pass false for requests
    // that have to go out regardless of that list.
    _ArtRdm packet;
    prepareArtRdmPacket(&packet, device, subDevice, cc, pid);
    bytes(&packet)[kPdlOffset] = quint8(pd.size());
    // The size is not tested here: the data has to fit the packet and its one-byte length. The
    // methods that take data of free size test it before they call.
    std::memcpy(bytes(&packet) + kPdOffset, pd.constData(), size_t(pd.size()));
    setMessageLength(&packet);
    m_rdmData->addRdmPoolMessage(device, &packet, priority, check);
    // Tells listeners that a SET is under way. setCommandAnswered later names the same device,
    // sub-device and PID, so the two can be paired.
    if (cc == Rdm::set_command && device)
        emit setCommandQueued(device, subDevice, quint16(pid));
}

// Uses the default of queueRequest() for the support check; a GET that must pass without it calls
// queueRequest() itself.
void RdmControl::queueGet(RdmDevice *device, quint16 subDevice, Rdm::rdm_pid pid, bool priority, const QByteArray &pd)
{
    queueRequest(device, subDevice, Rdm::get_command, pid, pd, priority);
}

void RdmControl::queueSet(RdmDevice *device, quint16 subDevice, Rdm::rdm_pid pid, const QByteArray &pd, bool priority)
{
    queueRequest(device, subDevice, Rdm::set_command, pid, pd, priority);
}

// Null for a null device and for a sub-device without a record. A SET still goes out in that case,
// but its value is not noted as pending.
RdmSubDevice *RdmControl::pendingTarget(RdmDevice *device, quint16 subDevice) const
{
    return device ? device->getSubDevice(subDevice) : nullptr;
}

void RdmControl::rdmGetDeviceInfo(RdmDevice *device, quint16 subDevice, bool priority)
{
    // Every responder and sub-device must answer DEVICE_INFO, and sub-devices
    // do not list it among their parameters: checked against that list, the
    // sub-device search would never read a sub-device it found.
    queueRequest(device, subDevice, Rdm::get_command, Rdm::pid_device_info, QByteArray(), priority, false);
}

void RdmControl::rdmGetSupportedParameters(RdmDevice *device, quint16 subDevice, bool priority)
{
    // 0xFFFF addresses all sub-devices and may pass. The limit also ends the search for
    // sub-devices, which asks for number n + 1 after each answer and would otherwise count on.
    if (subDevice > kMaxSubDevice && subDevice != 0xFFFF)
        return;
    queueGet(device, subDevice, Rdm::pid_supported_parameters, priority);
}

// Asks for the texts, slots and personalities of a device or sub-device. How many personalities
// there are is known from DEVICE_INFO; while that has not been answered the count is not yet
// known, and procRdmGetDevInfoResp() asks for a sub-device's texts later.
void RdmControl::rdmGetDefaultInfo(RdmDevice *device, quint16 subDevice, bool priority)
{
    rdmGetDevModelDescr(device, subDevice, priority);
    rdmGetSoftVerLabel(device, subDevice, priority);
    rdmGetManLabel(device, subDevice, priority);
    rdmGetSlotInfo(device, subDevice, priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice)) {
        const int count = sub->getDmxPersTot();
        // Personalities are numbered from 1. The counter is an int because a quint8 would wrap
        // from 255 to 0 and the loop would not end at a count of 255.
        for (int personality = 1; personality <= count; ++personality)
            rdmGetDmxPersDescr(quint8(personality), device, subDevice, priority);
    }
}

void RdmControl::rdmGetProxiedDevices(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_proxied_devices, priority);
}

void RdmControl::rdmGetProxiedDeviceCount(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_proxied_device_count, priority);
}

// Asks the root device for the next message it has waiting. The data byte is the level of status
// messages it answers with when nothing is waiting.
void RdmControl::rdmGetQueuedMessage(RdmDevice *device, bool priority)
{
    queueGet(device, 0, Rdm::pid_queued_message, priority, u8(Rdm::status_advisory));
}

void RdmControl::rdmGetParameterDesciption(quint16 pid, RdmDevice *device, quint16 subDevice, bool priority)
{
    // Asked once per model, for the sub-device that named the PID: a
    // sub-device does not list PARAMETER_DESCRIPTION itself, and a dropped
    // request would leave the description empty for good.
    queueRequest(device, subDevice, Rdm::get_command, Rdm::pid_parameter_description, u16(pid), priority, false);
}

void RdmControl::rdmGetProductDetailIdList(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_product_detail_id_list, priority);
}

// Answered through dispatchGet() by procRdmGetText(), which also takes the manufacturer, device
// and software version labels.
void RdmControl::rdmGetDevModelDescr(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_device_model_description, priority);
}

void RdmControl::rdmGetManLabel(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_manufacturer_label, priority);
}

void RdmControl::rdmGetDevLabel(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_device_label, priority);
}

// Shortens the caller's own string, since the label comes in by reference. A text of 40 characters
// is cut to 31 and goes out as 32 bytes.
void RdmControl::rdmSetDevLabel(QString &label, RdmDevice *device, quint16 subDevice, bool priority)
{
    // 31 characters and the terminating zero fill the 32 bytes of a label.
    label.truncate(kMaxTextLength - 1);
    QByteArray pd = label.toLatin1();
    pd.append('\0');
    queueSet(device, subDevice, Rdm::pid_device_label, pd, priority);
    // The acknowledgement brings no value back, so the text waits here until procRdmSetCommit()
    // stores it. A refused SET leaves the stored label as it was.
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingLabel = label;
}

void RdmControl::rdmGetFactDef(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_factory_defaults, priority);
}

// Sent without data. After the acknowledgement, dispatchSet() reads the factory default state back
// instead of assuming it.
void RdmControl::rdmSetFactDef(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_factory_defaults, QByteArray(), priority);
}

void RdmControl::rdmGetSoftVerLabel(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_software_version_label, priority);
}

void RdmControl::rdmGetDmxPers(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_dmx_personality, priority);
}

// procRdmSetDmxPers() makes the pending number the active one and then takes the matching
// footprint from the container.
void RdmControl::rdmSetDmxPers(quint8 personality, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_dmx_personality, u8(personality), priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingPersonality = personality;
}

// The personality number goes along as data and comes back as the first byte of the answer, under
// which the text is filed.
void RdmControl::rdmGetDmxPersDescr(quint8 personality, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_dmx_personality_description, priority, u8(personality));
}

void RdmControl::rdmGetDmxStartAddr(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_dmx_start_address, priority);
}

// Applied on acknowledgement by procRdmSetDmxStartAddr(), which also marks the sub-device as
// patched by this controller.
void RdmControl::rdmSetDmxStartAddr(quint16 address, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_dmx_start_address, u16(address), priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingDmxStartAddr = address;
}

void RdmControl::rdmGetSlotInfo(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_slot_info, priority);
}

// The slot number is the request's data; the answer repeats it, so procRdmGetSlotDescription() can
// find the slot.
void RdmControl::rdmGetSlotDescription(quint16 slot, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_slot_description, priority, u16(slot));
}

void RdmControl::rdmGetDefaultSlotValue(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_default_slot_value, priority);
}

void RdmControl::rdmGetDmxBlockAddr(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_dmx_block_address, priority);
}

// Keeps no pending value: it is the answer to a later GET that brings the new block address into
// the record.
void RdmControl::rdmSetDmxBlockAddr(quint16 base, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_dmx_block_address, u16(base), priority);
}

void RdmControl::rdmGetDmxFailMode(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_dmx_fail_mode, priority);
}

void RdmControl::rdmSetDmxFailMode(quint16 scene, quint16 delay, quint16 hold, quint16 level, RdmDevice *device,
                                   quint16 subDevice, bool priority)
{
    // Seven bytes: scene, delay and hold in two bytes each, then the level in one, of which just
    // the low eight bits go out. procRdmGetDmxMode() reads the same layout.
    QByteArray pd;
    putU16(pd, scene);
    putU16(pd, delay);
    putU16(pd, hold);
    pd.append(char(level & 0xFF));
    queueSet(device, subDevice, Rdm::pid_dmx_fail_mode, pd, priority);
}

void RdmControl::rdmGetDmxStartUpMode(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_dmx_startup_mode, priority);
}

void RdmControl::rdmSetDmxStartUpMode(quint16 scene, quint16 delay, quint16 hold, quint16 level, RdmDevice *device,
                                      quint16 subDevice, bool priority)
{
    // The same seven bytes as for the fail mode, so one handler reads the answers of both.
    QByteArray pd;
    putU16(pd, scene);
    putU16(pd, delay);
    putU16(pd, hold);
    pd.append(char(level & 0xFF));
    queueSet(device, subDevice, Rdm::pid_dmx_startup_mode, pd, priority);
}

void RdmControl::rdmGetDevHours(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_device_hours, priority);
}

void RdmControl::rdmSetDevHours(quint32 hours, RdmDevice *device, quint16 subDevice, bool priority)
{
    // Four bytes, high byte first: 1000 hours, 0x3E8, go out as 00 00 03 E8.
    queueSet(device, subDevice, Rdm::pid_device_hours, u32(hours), priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingDevHours = hours;
}

void RdmControl::rdmGetLampHours(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_lamp_hours, priority);
}

void RdmControl::rdmSetLampHours(quint32 hours, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_lamp_hours, u32(hours), priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingLampHours = hours;
}

void RdmControl::rdmGetLampStrikes(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_lamp_strikes, priority);
}

// The count waits as pendingLampStrikes; procRdmSetCommit() stores it when the device
// acknowledges.
void RdmControl::rdmSetLampStrikes(quint32 strikes, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_lamp_strikes, u32(strikes), priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingLampStrikes = strikes;
}

void RdmControl::rdmGetLampState(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_lamp_state, priority);
}

// The enum is sent as one byte but kept pending with its type, so procRdmSetCommit() can store it
// without a conversion.
void RdmControl::rdmSetLampState(Rdm::rdm_lamp_state state, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_lamp_state, u8(quint8(state)), priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingLampState = state;
}

void RdmControl::rdmGetLampOnMode(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_lamp_on_mode, priority);
}

void RdmControl::rdmSetLampOnMode(Rdm::rdm_lamp_on_mode mode, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_lamp_on_mode, u8(quint8(mode)), priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingLampOnMode = mode;
}

void RdmControl::rdmGetDevPowerCycles(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_device_power_cycles, priority);
}

// As with the hour counters, the value is sent as four bytes and stored on acknowledgement.
void RdmControl::rdmSetDevPowerCycles(quint32 cycles, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_device_power_cycles, u32(cycles), priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingPowerCycles = cycles;
}

void RdmControl::rdmGetDisplayInvert(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_display_invert, priority);
}

// Takes a byte and not a bool because RDM has an automatic setting beside off and on. Nothing is
// kept pending: on acknowledgement, dispatchSet() reads the value back from the device.
void RdmControl::rdmSetDisplayInvert(quint8 invert, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_display_invert, u8(invert), priority);
}

void RdmControl::rdmGetDisplayLevel(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_display_level, priority);
}

// Read back by dispatchSet() after the acknowledgement, so the record shows the level the device
// really took.
void RdmControl::rdmSetDisplayLevel(quint8 level, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_display_level, u8(level), priority);
}

void RdmControl::rdmGetPanInvert(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_pan_invert, priority);
}

// Pan, tilt and swap are handled alike: one byte, 0 or 1, and a GET after the acknowledgement in
// place of a pending value.
void RdmControl::rdmSetPanInvert(bool on, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_pan_invert, u8(on ? 1 : 0), priority);
}

void RdmControl::rdmGetTiltInvert(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_tilt_invert, priority);
}

void RdmControl::rdmSetTiltInvert(bool on, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_tilt_invert, u8(on ? 1 : 0), priority);
}

void RdmControl::rdmGetPanTiltSwap(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_pan_tilt_swap, priority);
}

void RdmControl::rdmSetPanTiltSwap(bool on, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_pan_tilt_swap, u8(on ? 1 : 0), priority);
}

void RdmControl::rdmGetRealTimeClock(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_real_time_clock, priority);
}

void RdmControl::rdmSetRealTimeClock(QDateTime &when, RdmDevice *device, quint16 subDevice, bool priority)
{
    Q_UNUSED(subDevice)
    const QDate date = when.date();
    const QTime time = when.time();
    QByteArray pd;
    // The year takes two bytes, so 2000 goes out as 07 D0; month, day, hour, minute and second
    // take one each, seven bytes in total.
    putU16(pd, quint16(date.year()));
    pd.append(char(date.month()));
    pd.append(char(date.day()));
    pd.append(char(time.hour()));
    pd.append(char(time.minute()));
    pd.append(char(time.second()));
    // The clock belongs to the root device, so the request goes to sub-device 0 whatever number
    // was passed.
    queueSet(device, 0, Rdm::pid_real_time_clock, pd, priority);
}

void RdmControl::rdmGetLockPin(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_lock_pin, priority);
}

// On the wire the new PIN comes first and the current one second, the reverse of the arguments.
void RdmControl::rdmSetLockPin(quint16 currentPin, quint16 newPin, RdmDevice *device, quint16 subDevice,
                               bool priority)
{
    QByteArray pd;
    putU16(pd, newPin);
    putU16(pd, currentPin);
    queueSet(device, subDevice, Rdm::pid_lock_pin, pd, priority);
}

void RdmControl::rdmGetLockState(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_lock_state, priority);
}

// The PIN is sent with the wanted state. If the device refuses, handleNack() reports it, and the
// pending state is not applied.
void RdmControl::rdmSetLockState(quint16 pin, quint8 state, RdmDevice *device, quint16 subDevice, bool priority)
{
    QByteArray pd;
    putU16(pd, pin);
    pd.append(char(state));
    queueSet(device, subDevice, Rdm::pid_lock_state, pd, priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingLockState = state;
}

void RdmControl::rdmGetLockStateDescr(quint8 state, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_lock_state_description, priority, u8(state));
}

void RdmControl::rdmGetIdentifyDevice(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_identify_device, priority);
}

// The state waits as pendingIdentify until the device acknowledges; identifyAllOff() in contrast
// uses a broadcast and notes nothing.
void RdmControl::rdmSetIdentifyDevice(bool on, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_identify_device, u8(on ? 1 : 0), priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingIdentify = on;
}

void RdmControl::rdmSetResetDevice(quint8 type, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_reset_device, u8(type), priority);
}

void RdmControl::rdmGetPowerState(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_power_state, priority);
}

// The byte is sent unchanged and becomes the enum just for the pending value.
void RdmControl::rdmSetPowerState(quint8 state, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_power_state, u8(state), priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingPowerState = Rdm::rdm_power_state(state);
}

void RdmControl::rdmGetPerformSelfTest(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_perform_selftest, priority);
}

void RdmControl::rdmSetPerformSelfTest(quint8 test, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_perform_selftest, u8(test), priority);
}

// Four numbers of two bytes each: scene, fade up, fade down and wait, in this order.
void RdmControl::rdmSetCapturePreset(quint16 scene, quint16 upFade, quint16 downFade, quint16 wait,
                                     RdmDevice *device, quint16 subDevice, bool priority)
{
    QByteArray pd;
    putU16(pd, scene);
    putU16(pd, upFade);
    putU16(pd, downFade);
    putU16(pd, wait);
    queueSet(device, subDevice, Rdm::pid_capture_preset, pd, priority);
}

void RdmControl::rdmGetIdentifyMode(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_identify_mode, priority);
}

// The mode is committed by procRdmSetCommit() once it has been acknowledged.
void RdmControl::rdmSetIdentifyMode(Rdm::rdm_identify_mode mode, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_identify_mode, u8(quint8(mode)), priority);
    if (RdmSubDevice *sub = pendingTarget(device, subDevice))
        sub->pendingIdentifyMode = mode;
}

void RdmControl::rdmGetPresetInfo(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_preset_info, priority);
}

void RdmControl::rdmGetDimmerInfo(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_dimmer_info, priority);
}

void RdmControl::rdmGetDimmerMinLevel(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_minimum_level, priority);
}

void RdmControl::rdmGetDimmerMaxLevel(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_maximum_level, priority);
}

// The answer also tells how many curves there are; procRdmGetDimmerCurve() then asks for their
// descriptions.
void RdmControl::rdmGetDimmerCurve(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_curve, priority);
}

void RdmControl::rdmGetEndpointList(RdmDevice *device, quint16 subDevice, bool priority)
{
    // Endpoint messages exist under two sets of PIDs, those of the draft and those of the approved
    // E1.37-7, and the device record tells which one applies. A null device counts as approved;
    // endpointPid() could not be used here, as it needs a device.
    const bool approved = !device || device->useApproved_E1_37_7_Version();
    queueGet(device, subDevice, approved ? Rdm::pid_endpoint_list : Rdm::pid_draft_endpoint_list, priority);
}

// Goes to the root device. The type is stored because the answer does not repeat the one asked
// for, and a follow-up after an overflow must ask for the same; queueIdenticalGet() reads it from
// there.
void RdmControl::rdmGetStatusMessages(RdmDevice *device, Rdm::rdm_status_type type, bool priority)
{
    queueGet(device, 0, Rdm::pid_status_messages, priority, u8(quint8(type)));
    if (device)
        device->setStatusType(type);
}

void RdmControl::rdmGetStatusIdDescription(RdmDevice *device, quint16 statusMessageId, bool priority)
{
    // The answer is matched by the transaction number noted when the request
    // leaves (handleRdmPoolTimeOut), not by the order of the requests.
    queueGet(device, 0, Rdm::pid_status_id_description, priority, u16(statusMessageId));
}

// Sent without data to one device; queueClearStatusIdToAll() does the same for all by broadcast.
void RdmControl::rdmSetClearStatusId(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_clear_status_id, QByteArray(), priority);
}

void RdmControl::rdmGetSensDef(quint8 sensor, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_sensor_definition, priority, u8(sensor));
}

// Reads one sensor. Without a sensor record nothing is sent, since procRdmGetSensVal() would have
// nowhere to put the answer.
void RdmControl::rdmGetSensVal(quint8 sensor, RdmDevice *device, quint16 subDevice, bool priority)
{
    RdmSubDevice *sub = pendingTarget(device, subDevice);
    RdmSensor *record = sub ? sub->getRdmSensor(sensor) : nullptr;
    if (!record)
        return;
    // Lowered before the request is queued, so a value read earlier does not pass for the answer
    // to this one.
    record->setUpdated(false);
    queueGet(device, subDevice, Rdm::pid_sensor_value, priority, u8(sensor));
}

// In RDM a SET of this parameter resets the sensor's recorded values. Its answer has the same
// layout as that of the GET, so dispatchSet() passes it to procRdmGetSensVal().
void RdmControl::rdmSetSensVal(quint8 sensor, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_sensor_value, u8(sensor), priority);
}

void RdmControl::rdmSetRecordSens(quint8 sensor, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueSet(device, subDevice, Rdm::pid_record_sensors, u8(sensor), priority);
}

// ---------------------------------------------------------------- discovery

void RdmControl::refreshRdmTods()
{
    // Asks the nodes known from their poll replies for the tables of devices behind their output
    // ports; the answers arrive in processArtTodData().
    if (m_networkData) {
        const QStringList macs = m_networkData->getMacList();
        for (const QString &mac : macs) {
            NetworkDevice *networkDevice = m_networkData->getNetworkDevice(mac);
            // The MAC addresses are a list of their own, so a lookup can come back empty.
            if (!networkDevice)
                continue;
            const QList<NetworkPeer *> peers = networkDevice->getPeerData();
            for (NetworkPeer *peer : peers) {
                for (ArtNetDeviceData *artNet : peer->getArtNetDeviceDataHash()) {
                    for (const ArtPollReply &reply : artNet->getReplyData()) {
                        QList<quint8> addresses;
                        // The arrays read below have four entries, so a larger count in the reply
                        // must not steer the loop.
                        const int ports = qMin<int>(reply.numPorts(), kPollReplyMaxPorts);
                        for (int k = 0; k < ports; ++k) {
                            // Bit 0x80 marks a port that can put out data. Its address has the
                            // sub-net in the high four bits and the port's own switch in the low
                            // four: SubSwitch 2 and SwOut 3 give 0x23.
                            if (reply.PortTypes[k] & 0x80)
                                addresses.append(quint8((reply.SwOut[k] & 0x0F) | (reply.SubSwitch << 4)));
                        }
                        emit requestArtTod(addresses, quint8(reply.NetSwitch & 0x7F), peer->getIp());
                    }
                }
            }
        }
    }
    // Known devices are read again as well, which starts the chain of requests in
    // procRdmGetDevInfoResp() for each of them. This can be switched off by the preference; with
    // nothing stored it is on.
    if (m_rdmData && boolPref(QStringLiteral("RdmGeneralPref"), QStringLiteral("defaultInfo"), true)) {
        // A copy of the registry's list, so the loop does not depend on the registry staying
        // unchanged.
        const QList<RdmDevice *> devices = *m_rdmData->getRdmDevList();
        for (RdmDevice *device : devices)
            rdmGetDeviceInfo(device, 0, false);
    }
}

// Registers the devices a node lists for a port. A known UID is moved to the node, port and
// universe it is reported from now; a new one gets a record and is asked for DEVICE_INFO, from
// which the rest of its description follows. Devices absent from the table are not removed here.
void RdmControl::processArtTodData(ArtTodData tod, QHostAddress sender, quint16 port)
{
    Q_UNUSED(port)
    NetworkPeer *peer = artNetNode(sender);
    if (!peer) {
        qCDebug(lcRdm).noquote() << "Peer is not unique: " + sender.toString();
        return;
    }
    // Net and address form the universe: net 1 and address 0x23 give 0x0123.
    const quint16 universe = quint16(tod.Net << 8 | tod.Address);
    const int count = qMin<int>(tod.UidCount, kTodMaxUids);
    for (int i = 0; i < count; ++i) {
        const T_Uid &uid = tod.ToD[i];
        const QString text = uid.toString();
        if (RdmDevice *known = m_rdmData->getRdmDevice(text)) {
            m_rdmData->moveRdmDevice(known, peer, tod.Port, universe);
            continue;
        }
        // The registry may turn a new device away. The loop still goes on, as later UIDs of the
        // table may be known ones that have to be moved.
        if (!m_rdmData->admitRdmDevice(peer->getIp(), universe, tod.Port))
            continue;
        auto *device = new RdmDevice(peer, tod.Port, universe, text, uid);
        // Registered before the first request, so the device can be found by its UID when the
        // answer comes.
        m_rdmData->addRdmDevice(text, device);
        rdmGetDeviceInfo(device, 0, false);
    }
}

// A peer counts as an Art-Net node when at least one of its records holds a poll reply. Tables of
// devices and RDM answers from other addresses are dropped by the two callers.
NetworkPeer *RdmControl::artNetNode(const QHostAddress &sender) const
{
    NetworkPeer *peer = m_networkData ? m_networkData->getUniquePeer(sender) : nullptr;
    if (!peer)
        return nullptr;
    for (const ArtNetDeviceData *artNet : peer->getArtNetDeviceDataHash()) {
        if (!artNet->getReplyData().isEmpty())
            return peer;
    }
    return nullptr;
}

// Stores the 19 bytes of DEVICE_INFO and asks for what follows from them. Sensors, dimmer data,
// lock, modes and slots are asked for the root and for sub-devices alike; the part behind the
// sub-device branch, with the sub-device search, the supported parameters and the operating
// values, is for the root alone.
void RdmControl::procRdmGetDevInfoResp(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (msg->pdl != 19) {
        logLength(msg, device, 19);
        return;
    }
    if (!sub)
        return;
    const quint16 n = msg->subDeviceNo();
    sub->setRdmProtocolVersion(msg->pdU16(0));
    sub->setDeviceModelId(msg->pdU16(2));
    sub->setProductCategory(Rdm::rdm_product_category(msg->pdU16(4)));
    sub->setSoftwareVersionId(msg->pdU32(6));
    sub->setDmxFootprint(msg->pdU16(10));
    sub->setDmxPersAct(msg->pd[12]);
    sub->setDmxPersTot(msg->pd[13]);
    sub->setDmxStartAddr(msg->pdU16(14));
    sub->setSensorCount(msg->pd[18]);
    // Takes no arguments but works from the record, so it has to stay behind the setters above.
    // Descriptions in the container are looked up by the result.
    sub->setUniqueModelId();

    // Sensor definitions are filed under the root's model and the sub-device number, also for
    // sub-devices; procRdmGetSensDef() looks them up in the same way.
    const quint64 rootModel = device->getUniqueModelId();
    // True when the container had no definitions for this model yet. Further devices of the model
    // then share them and just have their values read.
    const bool created = m_container->addSensorDef(rootModel, n, sub->getSensorCount());
    for (int i = 0; i < sub->getSensorCount(); ++i) {
        if (created)
            rdmGetSensDef(quint8(i), device, n);
        // The definition may still be empty here. Its answer fills the same object later, so the
        // sensor does not have to be linked again.
        if (RdmSensor *sensor = sub->getRdmSensor(quint8(i)))
            sensor->setDefinition(m_container->getSensorDef(rootModel, n, quint8(i)));
        rdmGetSensVal(quint8(i), device, n);
    }
    // Asked without knowing whether the device has these parameters; they go through the normal
    // support check of queueRequest().
    rdmGetDimmerInfo(device, n);
    rdmGetDimmerMinLevel(device, n);
    rdmGetDimmerMaxLevel(device, n);
    rdmGetDimmerCurve(device, n);
    rdmGetLockState(device, n);
    rdmGetDmxFailMode(device, n);
    rdmGetDmxStartUpMode(device, n);
    rdmGetPresetInfo(device, n);
    rdmGetLockPin(device, n);
    rdmGetEndpointList(device, n);
    // Slot lists are shared by model, sub-device and personality, so one that is already there is
    // not read again.
    if (!m_container->getDevSlotInfo(sub->getUniqueModelId(), n, sub->getDmxPersAct()))
        rdmGetSlotInfo(device, n);

    if (sub != device) {
        // A new sub-device was asked for its default information before this
        // answer told how many personalities it has: the texts its model
        // lacks are asked now.
        const quint64 model = sub->getUniqueModelId();
        for (int p = 1; p <= sub->getDmxPersTot(); ++p) {
            // A footprint of 0 is taken to mean that this personality has not been described yet.
            if (m_container->getDevDmxPersFootprint(model, quint8(p)) == 0)
                rdmGetDmxPersDescr(quint8(p), device, n);
        }
        return;
    }
    // Known from the root's answer alone, which is why this part comes after the return for
    // sub-devices.
    device->setSubDeviceCount(msg->pdU16(16));
    // Starts the search for sub-devices at number 1. An answer or a refusal makes the next number
    // be asked, as long as getNoSubDevToFind() still reports some to be found.
    if (device->getSubDeviceCount() != 0)
        rdmGetSupportedParameters(device, 1, true);
    const quint64 model = device->getUniqueModelId();
    if (!m_container->devSupParamContains(model)) {
        // The entry is made before the answer is in, so a second device of the same model does not
        // ask for the list again.
        m_container->addDevSupParam(model);
        // Queued last with priority, so it leaves before sub-device 1's.
        rdmGetSupportedParameters(device, 0, true);
    }
    // These are values of the single device and not of its model, so they are read again with each
    // DEVICE_INFO answer.
    rdmGetDevLabel(device);
    rdmGetDevHours(device);
    rdmGetLampHours(device);
    rdmGetLampStrikes(device);
    rdmGetLampState(device);
    rdmGetLampOnMode(device);
    rdmGetIdentifyDevice(device);
    rdmGetIdentifyMode(device);
    rdmGetDevPowerCycles(device);
    rdmGetPowerState(device);
    rdmGetDisplayInvert(device);
    rdmGetDisplayLevel(device);
    rdmGetPanInvert(device);
    rdmGetTiltInvert(device);
    rdmGetFactDef(device);
    rdmGetStatusMessages(device, Rdm::status_get_last_message);
}

// Stores the PIDs a device or sub-device supports. An answer for a sub-device without a record is
// also how the search finds it: the record is created, the next number is asked and DEVICE_INFO is
// requested.
void RdmControl::procRdmGetSupParamResp(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    const quint16 n = msg->subDeviceNo();
    if (!sub) {
        // Keeps broadcast and out-of-range numbers from creating a sub-device.
        if (n > kMaxSubDevice)
            return;
        device->addSubDevice(n);
        // Read after the addition, so the sub-device just found is already taken into account.
        if (device->getNoSubDevToFind() != 0)
            rdmGetSupportedParameters(device, quint16(n + 1), true);
        rdmGetDeviceInfo(device, n, true);
    }
    const quint64 model = device->getUniqueModelId();
    // Two bytes for each PID; a last odd byte is left out. A length of 5 gives the PIDs at 0 and
    // 2.
    for (int i = 0; i + 1 < msg->pdl; i += 2) {
        const quint16 pid = msg->pdU16(i);
        // Bit 16 keeps the parameters of sub-devices apart from those of the root under the same
        // model: 0x0060 is filed as 0x10060 for a sub-device.
        m_container->addDevSupParam(model, n != 0 ? (quint32(pid) | 0x10000) : pid);
        if (isManufacturerPid(pid) && !m_container->getDevParamDesc(model, pid)) {
            // The empty description goes in first. It keeps the PID from being asked again, and
            // procRdmGetParamDescr() fills in just those that exist.
            m_container->addDevParamDesc(model, pid);
            rdmGetParameterDesciption(pid, device, n);
        }
    }
    rdmGetDefaultInfo(device, n, true);
}

void RdmControl::procRdmGetParamDescr(const S_RdmStd *msg, RdmDevice *device)
{
    // Twenty fixed bytes followed by up to 32 of text, so 52 at most.
    if (msg->pdl < 20 || msg->pdl > 52) {
        logLength(msg, device, 52);
        return;
    }
    const quint16 pid = msg->pdU16(0);
    if (!isManufacturerPid(pid))
        return;
    RdmParamDesc *desc = m_container->getDevParamDesc(device->getUniqueModelId(), pid);
    // Descriptions are created when the PID is found in a list of supported parameters; an answer
    // without such an entry was not expected and is merely reported.
    if (!desc) {
        emit sendRdmErrorMsg(tr("%1Received Parameter description of unknown PID: %2")
                                 .arg(formatErrorMsgHearder(msg, device), QString::number(pid)),
                             1);
        return;
    }
    desc->setPid(pid);
    desc->setPdl(msg->pd[2]);
    desc->setDataType(Rdm::rdm_data_type(msg->pd[3]));
    desc->setCmdClass(Rdm::rdm_param_cmd(msg->pd[4]));
    desc->setType(Rdm::rdm_sensor_type(msg->pd[5]));
    desc->setUnit(Rdm::rdm_sensor_unit(msg->pd[6]));
    desc->setPrefix(Rdm::rdm_sensor_unit_prefix(msg->pd[7]));
    // Data type 0x01 is RDM's bit field. Minimum, maximum and default have no numeric meaning for
    // it, so fixed values take their place.
    if (msg->pd[3] == 0x01) {
        desc->setMin(0);
        desc->setMax(1);
        desc->setDef(0);
    } else {
        // Read as signed numbers, so 0xFFFFFFFF becomes -1.
        desc->setMin(qint32(msg->pdU32(8)));
        desc->setMax(qint32(msg->pdU32(12)));
        desc->setDef(qint32(msg->pdU32(16)));
    }
    // Exactly 20 bytes mean that no text was sent; the description then stays as it is.
    if (msg->pdl > 20)
        desc->setDescription(pdText(msg, 20, msg->pdl));
    desc->debugInfo();
}

// ---------------------------------------------------------------- validation

void RdmControl::processArtRdm(ArtRdm rdm, QHostAddress sender, quint16 port)
{
    // The gate for received RDM. In order it checks sub start code, command class, checksum,
    // length, sending node, known device, destination UID and transaction number; what fails is
    // dropped, at most with a re-read of the value. What passes is sorted by response type: a
    // timer and a refusal have handlers of their own, the rest goes by PID to dispatchGet() or
    // dispatchSet().
    Q_UNUSED(port)
    S_RdmStd msg;
    std::memcpy(&msg, rdm.RdmData, sizeof msg);

    if (msg.subStartCode != 0x01)
        return;
    // Requests of other controllers and discovery messages end here without a report.
    if (msg.cmdClass != Rdm::get_command_response && msg.cmdClass != Rdm::set_command_response)
        return;
    if (!isCheckSumOk(&rdm))
        return;
    // The checksum covers L - 1 bytes, the handlers read PDL bytes: a message
    // whose two lengths disagree hands them bytes nobody checked.
    if (msg.msgLength < kMsgHeaderLength || msg.pdl != msg.msgLength - kMsgHeaderLength) {
        // Computed just for the report. A message length shorter than the header gives 0 instead
        // of wrapping to a large number.
        const uchar expected = uchar(msg.msgLength >= kMsgHeaderLength ? msg.msgLength - kMsgHeaderLength : 0);
        emit sendRdmErrorMsg(QStringLiteral("%1%2").arg(formatErrorMsgHearder(&msg, nullptr),
                                                         InvalidLengthMsg(expected, msg.pdl)),
                             2);
        return;
    }

    const quint16 pid = msg.pidNo();
    // The field that holds the port number in a request holds the response type in an answer.
    const quint8 responseType = msg.portIdRespType;
    // An answer counts only from the node behind which its source UID was
    // found; a datagram's source address is all there is to tell.
    NetworkPeer *node = artNetNode(sender);
    RdmDevice *device = node ? m_rdmData->getRdmDevice(msg.sud.toString()) : nullptr;
    if (!node || (device && device->getNetworkPeer() != node)) {
        ++m_foreignAnswers;
        qCDebug(lcRdm).noquote() << QStringLiteral("ArtRdm from %1 for %2 dropped: not its node (%3 so far)")
                                        .arg(sender.toString(), msg.sud.toString())
                                        .arg(m_foreignAnswers);
        return;
    }
    // A UID not registered yet is ignored; its record is made when a table of devices lists it.
    if (!device)
        return;
    // Null for a sub-device without a record. That is not an error here: procRdmGetSupParamResp()
    // creates the record in this case.
    RdmSubDevice *sub = device->getSubDevice(msg.subDeviceNo());
    const bool isGet = msg.cmdClass == Rdm::get_command_response;

    // A node can also pass on answers meant for another controller. Their data is not stored
    // directly, but they show that a value may have changed.
    if (msg.dud != m_uid) {
        emit sendRdmErrorMsg(
            tr("%1Unexpected DUID, not equal to this controller UID").arg(formatErrorMsgHearder(&msg, device)), 1);
        if (responseType != Rdm::response_type_ack)
            return;
        // Another controller's GET or SET: this controller reads the value
        // itself and keeps what the device tells it.
        if (isGet && pid == Rdm::pid_device_info && !m_ignoreDuid)
            return;
        // The last argument is true just for another controller's SET of the start address on a
        // known sub-device. It is kept with the re-read and leads to the PatchedByOther mark when
        // the address has been read.
        requestReRead(device, &msg, !isGet && pid == Rdm::pid_dmx_start_address && sub);
        return;
    }

    // The number ties an answer to the request sent last. Late and repeated answers fail here, so
    // they cannot commit a pending value.
    if (msg.transNo != device->getExpectedTransNo()) {
        emit sendRdmErrorMsg(tr("%1Unexpected transaction no %2, expected %3")
                                 .arg(formatErrorMsgHearder(&msg, device), QString::number(msg.transNo),
                                      QString::number(device->getExpectedTransNo())),
                             1);
        // No request of this controller waits for it: an acknowledgement
        // only makes the controller ask again.
        if (responseType == Rdm::response_type_ack || responseType == Rdm::response_type_ack_overflow)
            requestReRead(device, &msg, false);
        return;
    }

    // The answer to this controller's own request ends a re-read of it.
    bool patchedByOther = false;
    if (!m_reReads.isEmpty()) {
        const auto reReads = m_reReads.find(device);
        if (reReads != m_reReads.end()) {
            // The key has the PID in the high and the sub-device in the low 16 bits: PID 0x00F0 of
            // sub-device 1 is 0x00F00001. requestReRead() builds it in the same way.
            const auto it = reReads->constFind(quint32(pid) << 16 | msg.subDeviceNo());
            if (it != reReads->constEnd()) {
                // The mark counts when this answer really carries the value: a GET, acknowledged
                // in full.
                patchedByOther = it->patchedByOther && isGet && responseType == Rdm::response_type_ack;
                reReads->erase(it);
                if (reReads->isEmpty())
                    m_reReads.erase(reReads);
            }
        }
    }

    // The device needs more time. The data is then a waiting time and not a value, so it must not
    // reach the handlers.
    if (responseType == Rdm::response_type_ack_timer) {
        handleAckTimer(&msg, device, sub);
        return;
    }
    // An answer of another kind ends the run of timers that handleAckTimer() counts.
    if (sub)
        sub->ackTimerCount = 0;
    // The data of a refusal is a reason code, so it too has to be kept from the handlers.
    if (responseType == Rdm::response_type_nack_reason) {
        handleNack(&msg, device);
        return;
    }

    if (isGet) {
        dispatchGet(&msg, device, sub);
    } else {
        dispatchSet(&msg, device, sub);
        // The positive counterpart of the signal in handleNack().
        if (responseType == Rdm::response_type_ack)
            emit setCommandAnswered(device, msg.subDeviceNo(), pid, true, QString());
    }
    // Set after the dispatch, when the new address is already in the record.
    if (patchedByOther && sub)
        sub->setPatched(RdmSubDevice::PatchedByOther);

    device->clearAliveStatus();
    // The device has more data than fits one message. The same GET brings the next part, which the
    // handlers add to what they already have.
    if (responseType == Rdm::response_type_ack_overflow)
        scheduleIdenticalGetRequest(device, &rdm);
    // Answers tell how many messages the device has waiting. One is fetched at a time, and its
    // answer brings the count again, until it is 0.
    if (msg.msgCount > 0)
        rdmGetQueuedMessage(device, true);
}

// Handles a device that asks for time: holds its port back for the time named and then fetches the
// result as a queued message. After kMaxAckTimer such answers in a row it gives up and asks no
// more.
void RdmControl::handleAckTimer(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // The count is kept per sub-device. Without a record there is nowhere to count, and the answer
    // is treated as the first.
    const quint8 count = sub ? ++sub->ackTimerCount : 1;
    if (count >= kMaxAckTimer) {
        emit sendRdmErrorMsg(QStringLiteral("%1%2").arg(formatErrorMsgHearder(msg, device),
                                                         tr("Unexpected large number of ACK_TIMER count: %1")
                                                             .arg(count)),
                             2);
        device->clearAliveStatus();
        // Holds the counter at the limit, so further timers do not make it run on. The next answer
        // of another kind sets it back to 0.
        if (sub)
            sub->ackTimerCount = kMaxAckTimer;
        return;
    }
    if (msg->pdl != 2) {
        logLength(msg, device, 2);
        device->clearAliveStatus();
        return;
    }
    // The estimate is a 16-bit number of time units; with RDM's unit of 100 ms, a value of 5 means
    // 500 ms. It is widened before the multiplication.
    const qint64 estimate = qint64(msg->pdU16(0)) * kAckTimerUnitMs;
    if (estimate > kMaxAckTimerHoldMs && m_ackTimerHoldWarning.allow())
        qWarning().noquote() << QStringLiteral("ACK_TIMER of %1 asks a hold of %2 ms; its port is held %3 ms")
                                    .arg(device->getUid())
                                    .arg(estimate)
                                    .arg(kMaxAckTimerHoldMs);
    // The device's estimate can reach minutes, and the hold affects the whole port, so it is
    // capped.
    scheduleQueuedMessage(device, qMin(estimate, kMaxAckTimerHoldMs));
}

// Reports a refusal to the log and, for a SET, to the listeners of setCommandAnswered. A pending
// value is left alone, so the record keeps showing the old state.
void RdmControl::handleNack(const S_RdmStd *msg, RdmDevice *device)
{
    // A NACK without its reason code names an unknown reason.
    const quint16 reason = msg->pdl >= 2 ? msg->pdU16(0) : 0xFFFF;
    emit sendRdmErrorMsg(tr("%1Nack with reason: %2")
                             .arg(formatErrorMsgHearder(msg, device),
                                  m_container->getNackReason(Rdm::rdm_nack_reason_nr(reason))),
                         1);
    // A refusal is a sign of life as well and counts for the keep-alive check.
    device->clearAliveStatus();
    const quint16 pid = msg->pidNo();
    if (msg->cmdClass == Rdm::set_command_response)
        emit setCommandAnswered(device, msg->subDeviceNo(), pid, false,
                                m_container->getNackReason(Rdm::rdm_nack_reason_nr(reason)));
    // During the search a refusal may just mean that no sub-device has this number. Numbers can
    // have gaps, so the next one is asked as long as some are still to be found.
    if (pid == Rdm::pid_supported_parameters && device->getNoSubDevToFind() != 0)
        rdmGetSupportedParameters(device, quint16(msg->subDeviceNo() + 1), true);
    else if (pid == Rdm::pid_lock_state)
        qCDebug(lcRdm) << "LOCK_STATE refused, reason" << reason;
}

// The hold is named by host, universe and port, so it also concerns other devices on that port.
// The result of the delayed request is then fetched with a QUEUED_MESSAGE.
void RdmControl::scheduleQueuedMessage(RdmDevice *device, qint64 ms)
{
    m_rdmData->delayPoolMessages(device->getPeerHost(), device->getUniverse(), device->getPortNo(), ms);
    rdmGetQueuedMessage(device, true);
}

// Takes PID and sub-device from the received packet, since the request itself is already deleted.
// The bytes 00 50 give PID 0x0050.
void RdmControl::scheduleIdenticalGetRequest(RdmDevice *device, const _ArtRdm *packet)
{
    const quint8 *b = bytes(packet);
    queueIdenticalGet(device, quint16(b[kPidOffset] << 8 | b[kPidOffset + 1]),
                      quint16(b[kSubDeviceOffset] << 8 | b[kSubDeviceOffset + 1]));
}

// Repeats a GET for a PID when the PID, the sub-device and what is stored about the device are
// enough to build it. False means that nothing was queued: the PID is not covered here, for
// example because its GET needs a sensor or slot number.
bool RdmControl::queueIdenticalGet(RdmDevice *device, quint16 pid, quint16 n)
{
    switch (pid) {
    case Rdm::pid_proxied_devices: rdmGetProxiedDevices(device, n, true); break;
    case Rdm::pid_status_messages: rdmGetStatusMessages(device, device->getStatusType(), true); break;
    case Rdm::pid_status_id_description:
        // The id asked for is not in the answer; the one noted when the last request left is used
        // again.
        if (m_statusIdSent.contains(device))
            rdmGetStatusIdDescription(device, m_statusIdSent.value(device).first, true);
        break;
    case Rdm::pid_supported_parameters: rdmGetSupportedParameters(device, n, true); break;
    case Rdm::pid_device_info: rdmGetDeviceInfo(device, n, true); break;
    case Rdm::pid_product_detail_id_list: rdmGetProductDetailIdList(device, n, true); break;
    case Rdm::pid_factory_defaults: rdmGetFactDef(device, n, true); break;
    case Rdm::pid_dmx_personality: rdmGetDmxPers(device, n, true); break;
    case Rdm::pid_dmx_start_address: rdmGetDmxStartAddr(device, n, true); break;
    case Rdm::pid_slot_info: rdmGetSlotInfo(device, n, true); break;
    case Rdm::pid_default_slot_value: rdmGetDefaultSlotValue(device, n, true); break;
    case Rdm::pid_dmx_block_address: rdmGetDmxBlockAddr(device, n, true); break;
    case Rdm::pid_dmx_fail_mode: rdmGetDmxFailMode(device, n, true); break;
    case Rdm::pid_dmx_startup_mode: rdmGetDmxStartUpMode(device, n, true); break;
    case Rdm::pid_minimum_level: rdmGetDimmerMinLevel(device, n, true); break;
    case Rdm::pid_maximum_level: rdmGetDimmerMaxLevel(device, n, true); break;
    case Rdm::pid_curve: rdmGetDimmerCurve(device, n, true); break;
    case Rdm::pid_device_hours: rdmGetDevHours(device, n, true); break;
    case Rdm::pid_lamp_hours: rdmGetLampHours(device, n, true); break;
    case Rdm::pid_lamp_strikes: rdmGetLampStrikes(device, n, true); break;
    case Rdm::pid_lamp_state: rdmGetLampState(device, n, true); break;
    case Rdm::pid_lamp_on_mode: rdmGetLampOnMode(device, n, true); break;
    case Rdm::pid_device_power_cycles: rdmGetDevPowerCycles(device, n, true); break;
    case Rdm::pid_display_invert: rdmGetDisplayInvert(device, n, true); break;
    case Rdm::pid_display_level: rdmGetDisplayLevel(device, n, true); break;
    case Rdm::pid_pan_invert: rdmGetPanInvert(device, n, true); break;
    case Rdm::pid_tilt_invert: rdmGetTiltInvert(device, n, true); break;
    case Rdm::pid_pan_tilt_swap: rdmGetPanTiltSwap(device, n, true); break;
    case Rdm::pid_real_time_clock: rdmGetRealTimeClock(device, n, true); break;
    case Rdm::pid_lock_pin: rdmGetLockPin(device, n, true); break;
    case Rdm::pid_lock_state: rdmGetLockState(device, n, true); break;
    case Rdm::pid_endpoint_list:
    // rdmGetEndpointList() picks the PID for the device itself, so both versions end in the same
    // call.
    case Rdm::pid_draft_endpoint_list: rdmGetEndpointList(device, n, true); break;
    case Rdm::pid_identify_device: rdmGetIdentifyDevice(device, n, true); break;
    case Rdm::pid_power_state: rdmGetPowerState(device, n, true); break;
    case Rdm::pid_perform_selftest: rdmGetPerformSelfTest(device, n, true); break;
    case Rdm::pid_identify_mode: rdmGetIdentifyMode(device, n, true); break;
    case Rdm::pid_preset_info: rdmGetPresetInfo(device, n, true); break;
    default: return false;
    }
    return true;
}

// Reads a value again after an answer showed that it may have changed. For each PID and
// sub-device, one such GET is allowed within kReReadHoldMs; without this, a second controller
// polling the same device would double its traffic here.
void RdmControl::requestReRead(RdmDevice *device, const S_RdmStd *msg, bool patchedByOther)
{
    const quint16 pid = msg->pidNo();
    const quint16 n = msg->subDeviceNo();
    const quint32 key = quint32(pid) << 16 | n;
    const qint64 now = m_rdmData->poolClock()->nowMs();
    QHash<quint32, ReRead> &awaited = m_reReads[device];
    const auto it = awaited.find(key);
    if (it != awaited.end() && now - it->sinceMs < kReReadHoldMs) {
        // The GET is already on its way. The mark is added to it, so a change made by another
        // controller is not lost.
        it->patchedByOther = it->patchedByOther || patchedByOther;
        return;
    }
    // When the table of a device is full, entries whose hold has passed make room. If none has,
    // this value is not read again for now.
    if (it == awaited.end() && awaited.size() >= kMaxReReadsPerDevice) {
        for (auto old = awaited.begin(); old != awaited.end();)
            old = now - old->sinceMs >= kReReadHoldMs ? awaited.erase(old) : std::next(old);
        if (awaited.size() >= kMaxReReadsPerDevice)
            return;
    }
    bool queued = false;
    switch (pid) {
    // Texts: their GETs carry no data either.
    case Rdm::pid_device_model_description:
    case Rdm::pid_manufacturer_label:
    case Rdm::pid_device_label:
    case Rdm::pid_software_version_label:
        queueGet(device, n, Rdm::rdm_pid(pid), true);
        queued = true;
        break;
    default: queued = queueIdenticalGet(device, pid, n); break;
    }
    if (!queued) {
        // Looking the device up above created an entry for it; an empty one is taken out again.
        if (awaited.isEmpty())
            m_reReads.remove(device);
        return;
    }
    // Creates the entry or renews an expired one; an expired one keeps its mark if that was set.
    ReRead &entry = awaited[key];
    entry.sinceMs = now;
    entry.patchedByOther = entry.patchedByOther || patchedByOther;
}

// Picks the handler for a GET answer by PID. The lengths are not checked here: each handler knows
// its own layout. PIDs not named here go on to dispatchExtendedGet().
void RdmControl::dispatchGet(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    switch (msg->pidNo()) {
    case Rdm::pid_proxied_device_count: procRdmGetProxiedDeviceCount(msg, device); break;
    case Rdm::pid_status_messages: procRdmStatusMsgResp(msg, device); break;
    case Rdm::pid_status_id_description: procRdmStatusIdDescr(msg, device); break;
    case Rdm::pid_supported_parameters: procRdmGetSupParamResp(msg, device, sub); break;
    case Rdm::pid_parameter_description: procRdmGetParamDescr(msg, device); break;
    case Rdm::pid_device_info: procRdmGetDevInfoResp(msg, device, sub); break;
    case Rdm::pid_device_model_description:
    case Rdm::pid_manufacturer_label:
    case Rdm::pid_software_version_label:
    case Rdm::pid_device_label: procRdmGetText(msg, device, sub, Rdm::rdm_pid(msg->pidNo())); break;
    case Rdm::pid_dmx_personality: procRdmGetDmxPers(msg, device, sub); break;
    case Rdm::pid_dmx_personality_description: procRdmGetDmxPersDescr(msg, device, sub); break;
    case Rdm::pid_dmx_start_address: procRdmGetDmxStartAddr(msg, device, sub); break;
    case Rdm::pid_slot_info: procRdmGetSlotInfo(msg, device, sub); break;
    case Rdm::pid_slot_description: procRdmGetSlotDescription(msg, device, sub); break;
    case Rdm::pid_default_slot_value: procRdmGetDefaultSlotValue(msg, device, sub); break;
    case Rdm::pid_dmx_block_address: procRdmGetDmxBlockAddr(msg, device); break;
    case Rdm::pid_dmx_fail_mode: procRdmGetDmxMode(msg, device, sub, true); break;
    case Rdm::pid_dmx_startup_mode: procRdmGetDmxMode(msg, device, sub, false); break;
    case Rdm::pid_sensor_definition: procRdmGetSensDef(msg, device); break;
    case Rdm::pid_sensor_value: procRdmGetSensVal(msg, device, sub); break;
    // Parameters that are one number share a handler, which derives the needed length from the
    // PID.
    case Rdm::pid_factory_defaults:
    case Rdm::pid_device_hours:
    case Rdm::pid_lamp_hours:
    case Rdm::pid_lamp_strikes:
    case Rdm::pid_lamp_state:
    case Rdm::pid_lamp_on_mode:
    case Rdm::pid_device_power_cycles:
    case Rdm::pid_display_invert:
    case Rdm::pid_display_level:
    case Rdm::pid_pan_invert:
    case Rdm::pid_tilt_invert:
    case Rdm::pid_pan_tilt_swap:
    case Rdm::pid_lock_pin:
    case Rdm::pid_identify_device:
    case Rdm::pid_power_state:
    case Rdm::pid_perform_selftest:
    case Rdm::pid_identify_mode: procRdmGetSingleValue(msg, device, sub); break;
    case Rdm::pid_lock_state: procRdmGetLockState(msg, device, sub); break;
    case Rdm::pid_lock_state_description: procRdmGetLockStateDescr(msg, device, sub); break;
    case Rdm::pid_preset_info: procRdmGetPresetInfo(msg, device, sub); break;
    default: dispatchExtendedGet(msg, device, sub); break;
    }
}

// Handles acknowledged SETs in three ways: the pending value is stored, the value is read back
// from the device, or a handler of its own takes the answer. The choice has to match the rdmSet
// method, which either notes a pending value or does not.
void RdmControl::dispatchSet(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    const quint16 pid = msg->pidNo();
    const quint16 n = msg->subDeviceNo();
    switch (pid) {
    case Rdm::pid_clear_status_id: procRdmClearStatusId(msg, device); break;
    // For these the rdmSet method has noted the value, and the acknowledgement turns it into the
    // stored one.
    case Rdm::pid_device_label:
    case Rdm::pid_device_hours:
    case Rdm::pid_lamp_hours:
    case Rdm::pid_lamp_strikes:
    case Rdm::pid_lamp_state:
    case Rdm::pid_lamp_on_mode:
    case Rdm::pid_device_power_cycles:
    case Rdm::pid_lock_state:
    case Rdm::pid_identify_device:
    case Rdm::pid_power_state:
    case Rdm::pid_identify_mode: procRdmSetCommit(msg, sub); break;
    // From here to the swap of pan and tilt no pending value exists, so the present value is asked
    // from the device.
    case Rdm::pid_factory_defaults: rdmGetFactDef(device, n); break;
    case Rdm::pid_display_invert: rdmGetDisplayInvert(device, n); break;
    case Rdm::pid_display_level: rdmGetDisplayLevel(device, n); break;
    case Rdm::pid_pan_invert: rdmGetPanInvert(device, n); break;
    case Rdm::pid_tilt_invert: rdmGetTiltInvert(device, n); break;
    case Rdm::pid_pan_tilt_swap: rdmGetPanTiltSwap(device, n); break;
    case Rdm::pid_dmx_personality: procRdmSetDmxPers(msg, device, sub); break;
    case Rdm::pid_dmx_start_address: procRdmSetDmxStartAddr(msg, device, sub); break;
    case Rdm::pid_dmx_block_address: procRdmSetDmxBlockAddr(msg, device); break;
    case Rdm::pid_sensor_value: procRdmGetSensVal(msg, device, sub); break;
    default: dispatchExtendedSet(msg, device, sub); break;
    }
}

// ---------------------------------------------------------------- handlers

void RdmControl::logLength(const S_RdmStd *msg, RdmDevice *device, uchar expected, quint8 level)
{
    emit sendRdmErrorMsg(
        QStringLiteral("%1%2").arg(formatErrorMsgHearder(msg, device), InvalidLengthMsg(expected, msg->pdl)), level);
}

// The three length tests report a wrong length themselves. Handlers call them ahead of the test
// for a null sub-device, so the report is made even when there is no record to fill.
bool RdmControl::lengthAtLeast(const S_RdmStd *msg, RdmDevice *device, uchar n)
{
    if (msg->pdl >= n)
        return true;
    logLength(msg, device, n);
    return false;
}

bool RdmControl::lengthAtMost(const S_RdmStd *msg, RdmDevice *device, uchar n)
{
    if (msg->pdl <= n)
        return true;
    logLength(msg, device, n);
    return false;
}

// For layouts of fixed size, where a longer answer is as suspect as a shorter one.
bool RdmControl::lengthExactly(const S_RdmStd *msg, RdmDevice *device, uchar n)
{
    if (msg->pdl == n)
        return true;
    logLength(msg, device, n);
    return false;
}

// Reads text from the parameter data. It ends at the given limit, at the end of the data, after
// kMaxTextLength characters or at the first zero byte, whichever comes first. With data from 3 to
// 10 and a zero at 8, five characters result.
QString RdmControl::pdText(const S_RdmStd *msg, int from, int to)
{
    to = qMin(qMin(to, int(msg->pdl)), from + kMaxTextLength);
    int end = from;
    while (end < to && msg->pd[end] != 0)
        ++end;
    return end > from ? QString::fromLatin1(reinterpret_cast<const char *>(msg->pd + from), end - from) : QString();
}

void RdmControl::procRdmGetProxiedDeviceCount(const S_RdmStd *msg, RdmDevice *device)
{
    if (msg->pdl != 3)
        logLength(msg, device, 3, 3);
}

// A text of the full 32 bytes need not end with a zero, so the length is passed on to pdText().
void RdmControl::procRdmGetText(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, Rdm::rdm_pid pid)
{
    if (!lengthAtMost(msg, device, kMaxTextLength) || !sub)
        return;
    const QString text = pdText(msg, 0, msg->pdl);
    switch (pid) {
    case Rdm::pid_device_model_description: sub->setModelDescription(text); break;
    case Rdm::pid_manufacturer_label: sub->setManLabel(text); break;
    case Rdm::pid_software_version_label: sub->setSoftVerLabel(text); break;
    // dispatchGet() sends four PIDs here, so what is left is the device label.
    default: sub->setLabel(text); break;
    }
}

// Stores parameters made of a single number. The first switch finds how many bytes the number has,
// the second converts and stores it. A PID added to the group in dispatchGet() needs a case here
// too, and one in the first switch if it is wider than a byte.
void RdmControl::procRdmGetSingleValue(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    const quint16 pid = msg->pidNo();
    uchar need = 1;
    switch (pid) {
    case Rdm::pid_device_hours:
    case Rdm::pid_lamp_hours:
    case Rdm::pid_lamp_strikes:
    case Rdm::pid_device_power_cycles: need = 4; break;
    case Rdm::pid_lock_pin: need = 2; break;
    default: break;
    }
    // At least this many bytes; extra ones are accepted and ignored.
    if (!lengthAtLeast(msg, device, need) || !sub)
        return;
    const quint8 b = msg->pd[0];
    switch (pid) {
    case Rdm::pid_factory_defaults: sub->setFactDef(b != 0); break;
    case Rdm::pid_device_hours: sub->setDevHours(msg->pdU32(0)); break;
    case Rdm::pid_lamp_hours: sub->setLampHours(msg->pdU32(0)); break;
    case Rdm::pid_lamp_strikes: sub->setLampStrikes(msg->pdU32(0)); break;
    case Rdm::pid_lamp_state: sub->setLampState(Rdm::rdm_lamp_state(b)); break;
    case Rdm::pid_lamp_on_mode: sub->setLampOnMode(Rdm::rdm_lamp_on_mode(b)); break;
    case Rdm::pid_device_power_cycles: sub->setPowerCycles(msg->pdU32(0)); break;
    case Rdm::pid_display_invert: sub->setDisplayInvert(b); break;
    case Rdm::pid_display_level: sub->setDisplayLevel(b); break;
    case Rdm::pid_pan_invert: sub->setPanInvert(b != 0); break;
    case Rdm::pid_tilt_invert: sub->setTiltInvert(b != 0); break;
    case Rdm::pid_pan_tilt_swap: sub->setPanTiltSwap(b != 0); break;
    case Rdm::pid_lock_pin: sub->setLockPin(msg->pdU16(0)); break;
    case Rdm::pid_identify_device: sub->setIdentifyState(b != 0); break;
    case Rdm::pid_power_state: sub->setPowerState(Rdm::rdm_power_state(b)); break;
    case Rdm::pid_perform_selftest: sub->setPerformSelfTestActive(b != 0); break;
    case Rdm::pid_identify_mode: sub->setIdentifyMode(Rdm::rdm_identify_mode(b)); break;
    default: break;
    }
}

// Stores what the matching rdmSet method noted. The device has said yes without repeating the
// value, so the request is the only source for it.
void RdmControl::procRdmSetCommit(const S_RdmStd *msg, RdmSubDevice *sub)
{
    if (!sub)
        return;
    switch (msg->pidNo()) {
    case Rdm::pid_device_label: sub->setLabel(sub->pendingLabel); break;
    case Rdm::pid_device_hours: sub->setDevHours(sub->pendingDevHours); break;
    case Rdm::pid_lamp_hours: sub->setLampHours(sub->pendingLampHours); break;
    case Rdm::pid_lamp_strikes: sub->setLampStrikes(sub->pendingLampStrikes); break;
    case Rdm::pid_lamp_state: sub->setLampState(sub->pendingLampState); break;
    case Rdm::pid_lamp_on_mode: sub->setLampOnMode(sub->pendingLampOnMode); break;
    case Rdm::pid_device_power_cycles: sub->setPowerCycles(sub->pendingPowerCycles); break;
    case Rdm::pid_lock_state: sub->setLockState(sub->pendingLockState); break;
    case Rdm::pid_identify_device: sub->setIdentifyState(sub->pendingIdentify); break;
    case Rdm::pid_power_state: sub->setPowerState(sub->pendingPowerState); break;
    case Rdm::pid_identify_mode: sub->setIdentifyMode(sub->pendingIdentifyMode); break;
    default: break;
    }
}

void RdmControl::procRdmGetDmxPers(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!lengthAtLeast(msg, device, 2) || !sub)
        return;
    sub->setDmxPersAct(msg->pd[0]);
    sub->setDmxPersTot(msg->pd[1]);
}

// Makes the acknowledged personality the active one and brings footprint and slot list in line
// with it.
void RdmControl::procRdmSetDmxPers(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!sub)
        return;
    sub->setDmxPersAct(sub->pendingPersonality);
    sub->setDmxFootprint(m_container->getDevDmxPersFootprint(sub->getUniqueModelId(), sub->pendingPersonality));
    const quint16 n = msg->subDeviceNo();
    // Slots are filed by personality, so this lookup has to come after the new one has been made
    // active. If the list is unknown, it is asked with priority.
    if (!m_container->getDevSlotInfo(sub->getUniqueModelId(), n, sub->getDmxPersAct()))
        rdmGetSlotInfo(device, n, true);
}

void RdmControl::procRdmGetDmxPersDescr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // Personality number, footprint in two bytes and up to 32 characters. A length above 35 is
    // reported, one below 3 is dropped quietly.
    if (!lengthAtMost(msg, device, 35) || msg->pdl < 3 || !sub)
        return;
    // Each record's personalities are kept under its own model, where the
    // control panel and the personality acknowledgement look them up: a
    // dimmer pack's sub-devices describe theirs while the root has none.
    m_container->addDevDmxPers(sub->getUniqueModelId(), msg->pd[0], msg->pdU16(1), pdText(msg, 3, msg->pdl));
}

void RdmControl::procRdmGetDmxStartAddr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!lengthAtLeast(msg, device, 2) || !sub)
        return;
    sub->setDmxStartAddr(msg->pdU16(0));
}

void RdmControl::procRdmSetDmxStartAddr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // The device has acknowledged: a wrong length is reported, the value kept.
    if (msg->pdl != 0)
        logLength(msg, device, 0);
    if (!sub)
        return;
    sub->setDmxStartAddr(sub->pendingDmxStartAddr);
    // The address was set by this controller, in contrast to PatchedByOther in processArtRdm().
    sub->setPatched(RdmSubDevice::Patched);
}

// Each slot takes five bytes: offset (2), type (1) and id (2). A length of 12 gives two slots, and
// the rest is ignored. For each slot its description is requested as well.
void RdmControl::procRdmGetSlotInfo(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!sub)
        return;
    const quint64 model = sub->getUniqueModelId();
    const quint8 personality = sub->getDmxPersAct();
    const quint16 n = msg->subDeviceNo();
    for (int at = 0; at + 5 <= msg->pdl; at += 5) {
        const quint16 offset = msg->pdU16(at);
        auto *slot = new RdmSlot(Rdm::rdm_slot_type(msg->pd[at + 2]), Rdm::rdm_slot_id(msg->pdU16(at + 3)));
        m_container->addDevSlotInfo(model, n, personality, offset, slot);
        rdmGetSlotDescription(offset, device, n);
    }
    // After an overflow more slots are still to come; the default values are asked once the last
    // part has arrived, so that the slots they belong to exist.
    if (msg->portIdRespType == Rdm::response_type_ack)
        rdmGetDefaultSlotValue(device, n);
}

void RdmControl::procRdmGetSlotDescription(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // Two bytes of slot number and up to 32 characters of text.
    if (!lengthAtMost(msg, device, 34) || msg->pdl < 2 || !sub)
        return;
    RdmSlot *slot = m_container->getDevSlotInfoSlot(sub->getUniqueModelId(), msg->subDeviceNo(),
                                                    sub->getDmxPersAct(), msg->pdU16(0));
    if (slot)
        slot->setDescription(pdText(msg, 2, msg->pdl));
}

void RdmControl::procRdmGetDefaultSlotValue(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    Q_UNUSED(device)
    if (!sub)
        return;
    // Three bytes for each slot: offset (2) and value (1). A slot not in the list is skipped,
    // since just procRdmGetSlotInfo() creates them.
    for (int at = 0; at + 3 <= msg->pdl; at += 3) {
        RdmSlot *slot = m_container->getDevSlotInfoSlot(sub->getUniqueModelId(), msg->subDeviceNo(),
                                                        sub->getDmxPersAct(), msg->pdU16(at));
        if (slot)
            slot->setDefaultVal(msg->pd[at + 2]);
    }
}

void RdmControl::procRdmGetDmxBlockAddr(const S_RdmStd *msg, RdmDevice *device)
{
    if (!lengthAtLeast(msg, device, 4))
        return;
    const quint16 footprint = msg->pdU16(0);
    const quint16 base = msg->pdU16(2);
    // The device reports 0xFFFF when its sub-devices do not follow one another. There is no base
    // address to store then.
    if (base == 0xFFFF) {
        emit sendRdmErrorMsg(
            QStringLiteral("%1%2").arg(formatErrorMsgHearder(msg, device),
                                       tr("sub-devices are not currently linearly addressed as a contiguous block")),
            2);
        return;
    }
    device->setDmxBlockAddress(footprint, base);
}

void RdmControl::procRdmSetDmxBlockAddr(const S_RdmStd *msg, RdmDevice *device)
{
    if (msg->pdl != 0)
        logLength(msg, device, 0);
}

// Fail mode and start-up mode share a layout of seven bytes, and failMode chooses which record is
// filled. An existing record is updated, otherwise a new one is made.
void RdmControl::procRdmGetDmxMode(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, bool failMode)
{
    if (!lengthAtLeast(msg, device, 7) || !sub)
        return;
    RdmDmxModeInfo *info = failMode ? sub->getRdmDmxFailModeInfo() : sub->getRdmDmxStartupModeInfo();
    if (!info)
        info = new RdmDmxModeInfo;
    info->setScene(msg->pdU16(0));
    info->setDelay(msg->pdU16(2));
    info->setHold(msg->pdU16(4));
    info->setLvl(msg->pd[6]);
    // The setter is called for an updated record too, not just to hand over a new one.
    if (failMode)
        sub->setRdmDmxFailModeInfo(info);
    else
        sub->setRdmDmxStartupModeInfo(info);
}

void RdmControl::procRdmGetLockState(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // Exactly the two bytes the handler reads: state and count.
    if (!lengthExactly(msg, device, 2) || !sub)
        return;
    const int count = msg->pd[1];
    const quint16 n = device->getSubDeviceId(sub);
    // True when the number of states was not yet known for this model; just then the descriptions
    // are asked, so devices of the same model share one set.
    if (m_container->setDevNoLockStates(sub->getUniqueModelId(), quint8(count)) && count != 0) {
        // Begins at 1, because state 0 is the unlocked one and has no description. The int counter
        // does not wrap at a count of 255.
        for (int state = 1; state <= count; ++state)
            rdmGetLockStateDescr(quint8(state), device, n, true);
    }
    sub->setLockState(msg->pd[0]);
}

void RdmControl::procRdmGetLockStateDescr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // The state number and up to 32 characters. Without the number the text could not be filed, so
    // empty data is dropped.
    if (!lengthAtMost(msg, device, 33) || msg->pdl == 0 || !sub)
        return;
    m_container->addDevLockStateDescr(sub->getUniqueModelId(), msg->pd[0], pdText(msg, 1, msg->pdl));
}

void RdmControl::procRdmGetPresetInfo(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // Six flags of one byte and thirteen numbers of two bytes make 32 bytes.
    if (!lengthExactly(msg, device, 32) || !sub)
        return;
    RdmPresetInfo *info = sub->rdmPresetInfo ? sub->rdmPresetInfo : new RdmPresetInfo;
    // The order of the pointers is the order on the wire; moving one would silently swap values.
    bool *flags[] = {&info->lvlSup, &info->seqSup, &info->splitTimeSup, &info->dmxFailInfDelaySup,
                     &info->dmxFailInfHoldSup, &info->dmxStartupInfHoldSup};
    for (int i = 0; i < 6; ++i)
        *flags[i] = msg->pd[i] != 0;
    quint16 *fields[] = {&info->maxSceneNo, &info->minFadeTime, &info->maxFadeTime,
                         &info->minWaitTime, &info->maxWaitTime, &info->minDmxFailDelayTime,
                         &info->maxDmxFailDelayTime, &info->minDmxFailHoldTime, &info->maxDmxFailHoldTime,
                         &info->minStartupDelayTime, &info->maxStartupDelayTime, &info->minStartupHoldTime,
                         &info->maxStartupHoldTime};
    // The numbers begin behind the six flags: minWaitTime, at index 3, is read from byte 12, and
    // the last one from bytes 30 and 31.
    for (int i = 0; i < 13; ++i)
        *fields[i] = msg->pdU16(6 + 2 * i);
    // Needed when the record is new; for an existing one it changes nothing.
    sub->rdmPresetInfo = info;
}

// ---------------------------------------------------------------- sensors and status

void RdmControl::procRdmGetSensDef(const S_RdmStd *msg, RdmDevice *device)
{
    // The thirteen fixed bytes must all be there before any is read.
    if (msg->pdl < 13) {
        logLength(msg, device, 13);
        return;
    }
    // Thirteen fixed bytes and up to 32 characters.
    if (!lengthAtMost(msg, device, 45))
        return;
    const quint64 model = device->getUniqueModelId();
    // Definitions are created by procRdmGetDevInfoResp() for the sensor count reported there; an
    // answer for another sensor number finds none and is dropped.
    RdmSensorDef *def = m_container->getSensorDef(model, msg->subDeviceNo(), msg->pd[0]);
    if (!def)
        return;
    def->setType(Rdm::rdm_sensor_type(msg->pd[1]));
    def->setUnit(Rdm::rdm_sensor_unit(msg->pd[2]));
    def->setPrefix(Rdm::rdm_sensor_unit_prefix(msg->pd[3]));
    // The limits are signed, as a temperature range may begin below zero.
    def->setRangeMin(msg->pdS16(4));
    def->setRangeMax(msg->pdS16(6));
    def->setNormalMin(msg->pdS16(8));
    def->setNormalMax(msg->pdS16(10));
    def->setRecordSupport(msg->pd[12]);
    def->setDescription(pdText(msg, 13, msg->pdl));
    qCDebug(lcRdm).noquote() << QStringLiteral("%6 sensor %7: %1 - %2 / %3 - %4 : %5")
                              .arg(def->getRangeMin())
                              .arg(def->getNormalMin())
                              .arg(def->getNormalMax())
                              .arg(def->getRangeMax())
                              .arg(def->getDescription())
                              .arg(model)
                              .arg(msg->pd[0]);
}

// One byte of sensor number and four signed values of two bytes, nine in total. Also called for
// the answer to a SET of the sensor value.
void RdmControl::procRdmGetSensVal(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!lengthExactly(msg, device, 9) || !sub)
        return;
    RdmSensor *sensor = sub->getRdmSensor(msg->pd[0]);
    if (!sensor)
        return;
    // Handed over in the order of the message: present value, lowest, highest and recorded.
    sensor->updateValues(msg->pdS16(1), msg->pdS16(3), msg->pdS16(5), msg->pdS16(7));
    qCDebug(lcRdm).noquote() << QStringLiteral("%1 sensor %2 / %3 : %4 : %5")
                              .arg(msg->pd[0])
                              .arg(sensor->getMinVal())
                              .arg(sensor->getMaxVal())
                              .arg(sensor->getPresentVal())
                              .arg(sensor->getRecVal());
}

// Stores the reported status messages and asks for the text of ids that the model does not know
// yet.
void RdmControl::procRdmStatusMsgResp(const S_RdmStd *msg, RdmDevice *device)
{
    // An empty answer is normal, as it says that there is nothing to report; it is therefore not
    // logged.
    if (msg->pdl < kStatusRecordSize || msg->pdl >= kStatusMessagesMaxPdl)
        return;
    const quint64 model = device->getUniqueModelId();
    const qint64 now = m_rdmData->poolClock()->nowMs();
    for (int at = 0; at + kStatusRecordSize <= msg->pdl; at += kStatusRecordSize) {
        const quint16 id = msg->pdU16(at + 3);
        device->addStatusMessage(new RdmStatusMessage(msg->pdU16(at), Rdm::rdm_status_type(msg->pd[at + 2]), id,
                                                      msg->pdS16(at + 5), msg->pdS16(at + 7), msg->transNo));
        // Texts are kept by model, so an id explained once is not asked again for other devices of
        // the model.
        if (m_container->statusMsgIdLkupContains(model, id))
            continue;
        // A request dropped by a full queue never leaves: after the hold
        // the id may be asked again.
        QHash<quint16, qint64> &queued = m_statusIdQueued[device];
        const auto it = queued.constFind(id);
        if (it != queued.constEnd() && now - it.value() < kReReadHoldMs)
            continue;
        // Noted before the request, so a second record with the same id in this answer does not
        // ask twice. sendPoolMessage() takes the note away when the request leaves.
        queued.insert(id, now);
        rdmGetStatusIdDescription(device, id, true);
    }
}

// Files a text under the id that sendPoolMessage() noted for this device, because the answer does
// not name the id.
void RdmControl::procRdmStatusIdDescr(const S_RdmStd *msg, RdmDevice *device)
{
    if (!lengthAtMost(msg, device, kMaxTextLength))
        return;
    const auto sent = m_statusIdSent.constFind(device);
    // An answer with another transaction number belongs to another request, and its text would end
    // up under the wrong id.
    if (sent == m_statusIdSent.constEnd() || sent->second != msg->transNo)
        return;
    // Copied before the removal, which invalidates the iterator.
    const quint16 id = sent->first;
    m_statusIdSent.remove(device);
    const quint64 model = device->getUniqueModelId();
    if (!m_container->statusMsgIdLkupContains(model, id))
        m_container->addStatusMsgId(model, id, pdText(msg, 0, msg->pdl));
}

void RdmControl::procRdmClearStatusId(const S_RdmStd *msg, RdmDevice *device)
{
    if (msg->pdl != 0)
        logLength(msg, device, 0);
}

// ---------------------------------------------------------------- dimmers

RdmDimmerInfo *RdmControl::dimmerRecord(RdmSubDevice *sub) const
{
    // A new record is not attached to the sub-device yet. The caller has to hand it over with
    // setRdmDimmerInfo() after filling it.
    RdmDimmerInfo *info = sub->getRdmDimmerInfo();
    return info ? info : new RdmDimmerInfo;
}

void RdmControl::rdmGetDimmerCurveDescr(quint8 curve, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_curve_description, priority, u8(curve));
}

// The value is noted in the dimmer record, which the GET answers create. A known sub-device
// without such a record is not sent anything, as the acknowledgement would have no record to
// change.
void RdmControl::rdmSetDimmerCurve(quint8 curve, RdmDevice *device, quint16 subDevice, bool priority)
{
    if (RdmSubDevice *sub = pendingTarget(device, subDevice)) {
        RdmDimmerInfo *info = sub->getRdmDimmerInfo();
        if (!info)
            return;
        info->pendingCurve = curve;
    }
    queueSet(device, subDevice, Rdm::pid_curve, u8(curve), priority);
}

// Follows the same rule as the curve: no dimmer record, no request.
void RdmControl::rdmSetDimmerMaxLevel(quint16 level, RdmDevice *device, quint16 subDevice, bool priority)
{
    if (RdmSubDevice *sub = pendingTarget(device, subDevice)) {
        RdmDimmerInfo *info = sub->getRdmDimmerInfo();
        if (!info)
            return;
        info->pendingMaxLevel = level;
    }
    queueSet(device, subDevice, Rdm::pid_maximum_level, u16(level), priority);
}

void RdmControl::queueMinLevel(RdmDevice *device, quint16 subDevice, bool priority, quint8 kind, quint16 inc,
                               quint16 dec, quint8 onBelow)
{
    // Five bytes: the level for rising values (2), the one for falling values (2) and the on-below
    // flag (1). The callers have already found the device's dimmer record, and the line that sets
    // the marker relies on it.
    QByteArray pd;
    putU16(pd, inc);
    putU16(pd, dec);
    pd.append(char(onBelow));
    // The marker lives in the device's own record, so another device's
    // acknowledgement cannot apply this change.
    pendingTarget(device, subDevice)->getRdmDimmerInfo()->pendingMinLevelSet = kind;
    queueSet(device, subDevice, Rdm::pid_minimum_level, pd, priority);
}

void RdmControl::rdmSetDimmerMinLevelInc(quint16 level, RdmDevice *device, quint16 subDevice, bool priority)
{
    // All three values travel together: without a record the other two are
    // unknown.
    RdmSubDevice *sub = pendingTarget(device, subDevice);
    RdmDimmerInfo *info = sub ? sub->getRdmDimmerInfo() : nullptr;
    if (!info)
        return;
    info->pendingMinLevelInc = level;
    // Kind 1 marks the rising level as the changed one; the other two go out as they are stored.
    // procRdmSetDimmerMinLevel() reads the marker.
    queueMinLevel(device, subDevice, priority, 1, level, info->dimMinLevelDec, info->dimMinLevelOnBelow);
}

// The same request with the falling level changed, kind 2.
void RdmControl::rdmSetDimmerMinLevelDec(quint16 level, RdmDevice *device, quint16 subDevice, bool priority)
{
    RdmSubDevice *sub = pendingTarget(device, subDevice);
    RdmDimmerInfo *info = sub ? sub->getRdmDimmerInfo() : nullptr;
    if (!info)
        return;
    info->pendingMinLevelDec = level;
    queueMinLevel(device, subDevice, priority, 2, info->dimMinLevelInc, level, info->dimMinLevelOnBelow);
}

// The same request with the flag changed, kind 3.
void RdmControl::rdmSetDimmerMinLevelOnBelow(quint8 flag, RdmDevice *device, quint16 subDevice, bool priority)
{
    RdmSubDevice *sub = pendingTarget(device, subDevice);
    RdmDimmerInfo *info = sub ? sub->getRdmDimmerInfo() : nullptr;
    if (!info)
        return;
    info->pendingMinLevelOnBelow = flag;
    queueMinLevel(device, subDevice, priority, 3, info->dimMinLevelInc, info->dimMinLevelDec, flag);
}

void RdmControl::procRdmGetDimmerInfo(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // Only the four limits are read; they must all be there.
    if (msg->pdl < 8 || msg->pdl > 11) {
        logLength(msg, device, 11);
        return;
    }
    if (!sub)
        return;
    // The record may have been started by another answer, for example that with the curve, so it
    // is completed and not replaced.
    RdmDimmerInfo *info = dimmerRecord(sub);
    info->setMinLvlLowLim(msg->pdU16(0));
    info->setMinLvlUpLim(msg->pdU16(2));
    info->setMaxLvlLowLim(msg->pdU16(4));
    info->setMaxLvlUpLim(msg->pdU16(6));
    sub->setRdmDimmerInfo(info);
}

void RdmControl::procRdmGetDimmerMinLevel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // The same five bytes that queueMinLevel() sends.
    if (!lengthExactly(msg, device, 5) || !sub)
        return;
    RdmDimmerInfo *info = dimmerRecord(sub);
    info->setDimMinLevelInc(msg->pdU16(0));
    info->setDimMinLevelDec(msg->pdU16(2));
    info->setDimMinLevelOnBelow(msg->pd[4]);
    sub->setRdmDimmerInfo(info);
}

// The acknowledgement does not tell which of the three values changed; the marker left by
// queueMinLevel() does. One value is taken over, the other two were sent unchanged.
void RdmControl::procRdmSetDimmerMinLevel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // The device has acknowledged: a wrong length is reported, the value kept.
    if (msg->pdl != 0)
        logLength(msg, device, 0);
    RdmDimmerInfo *info = sub ? sub->getRdmDimmerInfo() : nullptr;
    if (!info)
        return;
    switch (info->pendingMinLevelSet) {
    case 3: info->setDimMinLevelOnBelow(info->pendingMinLevelOnBelow); break;
    case 2: info->setDimMinLevelDec(info->pendingMinLevelDec); break;
    case 1: info->setDimMinLevelInc(info->pendingMinLevelInc); break;
    // No marker means that no change of this kind is waiting, so nothing is stored and nobody is
    // notified.
    default: info->pendingMinLevelSet = 0; return;
    }
    // Used up, so a further acknowledgement does not apply the same change again.
    info->pendingMinLevelSet = 0;
    // The change was made in the dimmer record, so the sub-device's signal is sent from here.
    emit sub->rdmDeviceUpdated(sub);
}

void RdmControl::procRdmGetDimmerMaxLevel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!lengthExactly(msg, device, 2) || !sub)
        return;
    RdmDimmerInfo *info = dimmerRecord(sub);
    info->setDimMaxLevel(msg->pdU16(0));
    sub->setRdmDimmerInfo(info);
}

// Takes the requested level over as the present one; a length other than 0 is reported without
// stopping that.
void RdmControl::procRdmSetDimmerMaxLevel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (msg->pdl != 0)
        logLength(msg, device, 0);
    RdmDimmerInfo *info = sub ? sub->getRdmDimmerInfo() : nullptr;
    if (!info)
        return;
    info->setDimMaxLevel(info->pendingMaxLevel);
    emit sub->rdmDeviceUpdated(sub);
}

void RdmControl::procRdmGetDimmerCurve(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!lengthExactly(msg, device, 2) || !sub)
        return;
    RdmDimmerInfo *info = dimmerRecord(sub);
    info->setActiveCurve(msg->pd[0]);
    const quint8 count = msg->pd[1];
    // The number of curves is kept by model and personality. When it is new there, the
    // descriptions are asked, counting from 1 with an int so that 255 does not wrap.
    if (m_container->setDevNoDimmerCurves(sub->getUniqueModelId(), sub->getDmxPersAct(), count) && count != 0) {
        for (int curve = 1; curve <= count; ++curve)
            rdmGetDimmerCurveDescr(quint8(curve), device, msg->subDeviceNo(), true);
    }
    sub->setRdmDimmerInfo(info);
    emit sub->rdmDeviceUpdated(sub);
}

// Makes the requested curve the active one and tells the views of the sub-device.
void RdmControl::procRdmSetDimmerCurve(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (msg->pdl != 0)
        logLength(msg, device, 0);
    RdmDimmerInfo *info = sub ? sub->getRdmDimmerInfo() : nullptr;
    if (!info)
        return;
    info->setActiveCurve(info->pendingCurve);
    emit sub->rdmDeviceUpdated(sub);
}

void RdmControl::procRdmGetDimmerCurveDescr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // Without the curve number there is nothing to file the text under.
    if (msg->pdl == 0 || msg->pdl > 33) {
        logLength(msg, device, 33);
        return;
    }
    if (!sub)
        return;
    // Filed by model, active personality and curve number, which is the first byte of the answer.
    m_container->addDevDimmerCurveDescr(sub->getUniqueModelId(), sub->getDmxPersAct(), msg->pd[0],
                                        pdText(msg, 1, msg->pdl));
}

// ---------------------------------------------------------------- network interfaces

void RdmControl::rdmGetListInterfaces(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_list_interfaces, priority);
}

// The interface id goes along as data and comes back in the answer, where it is used to find the
// record.
void RdmControl::rdmGetInterfaceLabel(quint32 interfaceId, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueGet(device, subDevice, Rdm::pid_interface_label, priority, u32(interfaceId));
}

void RdmControl::rdmGetInterfaceHardwareAddressType1(quint32 interfaceId, RdmDevice *device, quint16 subDevice,
                                                     bool priority)
{
    queueGet(device, subDevice, Rdm::pid_interface_hardware_address_type1, priority, u32(interfaceId));
}

// Each interface takes six bytes: id (4) and hardware type (2). A length of 13 gives two
// interfaces.
void RdmControl::procRdmGetListInterfaces(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    Q_UNUSED(device)
    if (!sub)
        return;
    for (int at = 0; at + 6 <= msg->pdl; at += 6) {
        const quint32 id = msg->pdU32(at);
        const quint16 type = msg->pdU16(at + 4);
        // A known interface gets just its type renewed, so a label read earlier stays.
        RdmNetInterface *iface = sub->getRdmNetInterface(id);
        if (iface)
            iface->setHardwareType(type);
        else
            iface = new RdmNetInterface(id, type);
        sub->setRdmNetInterface(id, iface);
    }
}

void RdmControl::procRdmGetInterfaceLabel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // Four bytes of interface id and up to 32 characters.
    if (msg->pdl < 4 || msg->pdl > 36) {
        logLength(msg, device, 36);
        return;
    }
    RdmNetInterface *iface = sub ? sub->getRdmNetInterface(msg->pdU32(0)) : nullptr;
    if (iface)
        iface->setLabel(pdText(msg, 4, msg->pdl));
}

void RdmControl::procRdmGetInterfaceHardwareAddressType1(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    Q_UNUSED(sub)
    lengthAtMost(msg, device, 10);
}

// ---------------------------------------------------------------- endpoints

Rdm::rdm_pid RdmControl::endpointPid(RdmDevice *device, Rdm::rdm_pid approved, Rdm::rdm_pid draft)
{
    // Chooses between the approved and the draft PID of one and the same parameter. The device
    // must not be null.
    return device->useApproved_E1_37_7_Version() ? approved : draft;
}

void RdmControl::queueEndpointGet(RdmDevice *device, quint16 subDevice, Rdm::rdm_pid approved, Rdm::rdm_pid draft,
                                  bool priority, const QByteArray &pd)
{
    // Tested here because endpointPid() reads the device.
    if (!device)
        return;
    queueGet(device, subDevice, endpointPid(device, approved, draft), priority, pd);
}

void RdmControl::queueEndpointSet(RdmDevice *device, quint16 subDevice, Rdm::rdm_pid approved, Rdm::rdm_pid draft,
                                  bool priority, const QByteArray &pd)
{
    // Does not test the device; the rdmSetEndpoint methods do so before they call.
    queueSet(device, subDevice, endpointPid(device, approved, draft), pd, priority);
}

// The endpoint's record for a pending value, or null when the device, the sub-device or the
// endpoint is not known. The SET is then sent all the same.
RdmEndpointInfo *RdmControl::pendingEndpoint(RdmDevice *device, quint16 subDevice, quint16 endpoint) const
{
    RdmSubDevice *sub = pendingTarget(device, subDevice);
    return sub ? sub->getRdmEndpoint(endpoint) : nullptr;
}

// Endpoint answers begin with the endpoint number in two bytes. Shorter data or an unknown
// endpoint gives null, on which the handlers stop.
RdmEndpointInfo *RdmControl::respondingEndpoint(const S_RdmStd *msg, RdmSubDevice *sub) const
{
    return sub && msg->pdl >= 2 ? sub->getRdmEndpoint(msg->pdU16(0)) : nullptr;
}

// Brings the change number of the list. If it differs from the stored one,
// procRdmGetEndpointListChange() asks for the list itself.
void RdmControl::rdmGetEndpointListChange(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueEndpointGet(device, subDevice, Rdm::pid_endpoint_list_change, Rdm::pid_draft_endpoint_list_change, priority,
                     QByteArray());
}

void RdmControl::rdmGetEndpointIdentify(quint16 endpoint, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueEndpointGet(device, subDevice, Rdm::pid_identify_endpoint, Rdm::pid_draft_identify_endpoint, priority,
                     u16(endpoint));
}

void RdmControl::rdmGetEndpointToUniverse(quint16 endpoint, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueEndpointGet(device, subDevice, Rdm::pid_endpoint_to_universe, Rdm::pid_draft_endpoint_to_universe, priority,
                     u16(endpoint));
}

void RdmControl::rdmGetEndpointMode(quint16 endpoint, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueEndpointGet(device, subDevice, Rdm::pid_endpoint_mode, Rdm::pid_draft_endpoint_mode, priority,
                     u16(endpoint));
}

void RdmControl::rdmGetEndpointLabel(quint16 endpoint, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueEndpointGet(device, subDevice, Rdm::pid_endpoint_label, Rdm::pid_draft_endpoint_label, priority,
                     u16(endpoint));
}

void RdmControl::rdmGetEndpointRdmTrafficEnable(quint16 endpoint, RdmDevice *device, quint16 subDevice,
                                                bool priority)
{
    // In the draft this switch has the PID of the start code filter, so the two names here mean
    // the same setting.
    queueEndpointGet(device, subDevice, Rdm::pid_rdm_traffic_enable, Rdm::pid_draft_start_code_filter, priority,
                     u16(endpoint));
}

void RdmControl::rdmGetEndpointStartCodeFilterDescr(quint16 endpoint, RdmDevice *device, quint16 subDevice,
                                                    bool priority)
{
    // This parameter exists in the draft alone. There is no PID to choose, so queueGet() is called
    // directly.
    if (!device)
        return;
    queueGet(device, subDevice, Rdm::pid_draft_start_code_filter_description, priority, u16(endpoint));
}

void RdmControl::rdmGetEndpointDiscoveryState(quint16 endpoint, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueEndpointGet(device, subDevice, Rdm::pid_discovery_state, Rdm::pid_draft_discovery_state, priority,
                     u16(endpoint));
}

void RdmControl::rdmGetEndpointBackgroundDiscovery(quint16 endpoint, RdmDevice *device, quint16 subDevice,
                                                   bool priority)
{
    queueEndpointGet(device, subDevice, Rdm::pid_background_discovery, Rdm::pid_draft_background_discovery, priority,
                     u16(endpoint));
}

void RdmControl::rdmGetEndpointTiming(quint16 endpoint, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueEndpointGet(device, subDevice, Rdm::pid_endpoint_timing, Rdm::pid_draft_endpoint_timing, priority,
                     u16(endpoint));
}

// Asks for the text of a timing number and not of an endpoint, hence one byte of data in place of
// two.
void RdmControl::rdmGetEndpointTimingDescr(quint8 timing, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueEndpointGet(device, subDevice, Rdm::pid_endpoint_timing_description,
                     Rdm::pid_draft_endpoint_timing_description, priority, u8(timing));
}

// A short question for the change number alone; the longer list of devices is fetched just when
// that number is new.
void RdmControl::rdmGetEndpointDeviceListChange(quint16 endpoint, RdmDevice *device, quint16 subDevice,
                                                bool priority)
{
    queueEndpointGet(device, subDevice, Rdm::pid_endpoint_responder_list_change,
                     Rdm::pid_draft_endpoint_responder_list_change, priority, u16(endpoint));
}

void RdmControl::rdmGetEndpointDevices(quint16 endpoint, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueEndpointGet(device, subDevice, Rdm::pid_endpoint_responders, Rdm::pid_draft_endpoint_responders, priority,
                     u16(endpoint));
}

void RdmControl::rdmSetEndpointIdentify(quint16 endpoint, bool on, RdmDevice *device, quint16 subDevice,
                                        bool priority)
{
    if (!device)
        return;
    // Endpoint number and value are joined: endpoint 5 switched on gives 00 05 01.
    queueEndpointSet(device, subDevice, Rdm::pid_identify_endpoint, Rdm::pid_draft_identify_endpoint, priority,
                     u16(endpoint) + u8(on ? 1 : 0));
    // The answer to an endpoint SET repeats just the endpoint number. procRdmSetEndpoint() takes
    // the value from here.
    if (RdmEndpointInfo *info = pendingEndpoint(device, subDevice, endpoint))
        info->pendingIdentify = on;
}

void RdmControl::rdmSetEndpointToUniverse(quint16 endpoint, quint16 universe, RdmDevice *device, quint16 subDevice,
                                          bool priority)
{
    if (!device)
        return;
    // Endpoint 5 to universe 300 gives 00 05 01 2C.
    queueEndpointSet(device, subDevice, Rdm::pid_endpoint_to_universe, Rdm::pid_draft_endpoint_to_universe, priority,
                     u16(endpoint) + u16(universe));
    if (RdmEndpointInfo *info = pendingEndpoint(device, subDevice, endpoint))
        info->pendingUniverse = universe;
}

void RdmControl::rdmSetEndpointMode(quint16 endpoint, Rdm::rdm_endpoint_mode mode, RdmDevice *device,
                                    quint16 subDevice, bool priority)
{
    if (!device)
        return;
    queueEndpointSet(device, subDevice, Rdm::pid_endpoint_mode, Rdm::pid_draft_endpoint_mode, priority,
                     u16(endpoint) + u8(quint8(mode)));
    if (RdmEndpointInfo *info = pendingEndpoint(device, subDevice, endpoint))
        info->pendingMode = mode;
}

void RdmControl::rdmSetEndpointLabel(quint16 endpoint, QString &label, RdmDevice *device, quint16 subDevice,
                                     bool priority)
{
    if (!device)
        return;
    // Shortens the caller's string. One character gives one byte in Latin-1, so the text has at
    // most 32 bytes and the number of padding zeros below cannot be negative.
    label.truncate(kMaxTextLength);
    QByteArray text = label.toLatin1();
    // Padded to the full 32 bytes, unlike a device label, which ends after its terminating zero.
    text.append(QByteArray(kMaxTextLength - text.size(), '\0'));
    queueEndpointSet(device, subDevice, Rdm::pid_endpoint_label, Rdm::pid_draft_endpoint_label, priority,
                     u16(endpoint) + text);
    if (RdmEndpointInfo *info = pendingEndpoint(device, subDevice, endpoint))
        info->pendingLabel = label;
}

void RdmControl::rdmSetEndpointRdmTrafficEnable(quint16 endpoint, bool on, RdmDevice *device, quint16 subDevice,
                                                bool priority)
{
    if (!device)
        return;
    queueEndpointSet(device, subDevice, Rdm::pid_rdm_traffic_enable, Rdm::pid_draft_start_code_filter, priority,
                     u16(endpoint) + u8(on ? 1 : 0));
    if (RdmEndpointInfo *info = pendingEndpoint(device, subDevice, endpoint))
        info->pendingRdmTrafficEnable = on;
}

void RdmControl::rdmSetEndpointDiscoveryState(quint16 endpoint, Rdm::rdm_discovery_state state, RdmDevice *device,
                                              quint16 subDevice, bool priority)
{
    if (!device)
        return;
    // The state to go to is one byte; the answer to a GET carries a device count in front of it.
    queueEndpointSet(device, subDevice, Rdm::pid_discovery_state, Rdm::pid_draft_discovery_state, priority,
                     u16(endpoint) + u8(quint8(state)));
    if (RdmEndpointInfo *info = pendingEndpoint(device, subDevice, endpoint))
        info->pendingDiscoveryState = state;
}

void RdmControl::rdmSetEndpointBackgroundDiscovery(quint16 endpoint, bool on, RdmDevice *device, quint16 subDevice,
                                                   bool priority)
{
    if (!device)
        return;
    queueEndpointSet(device, subDevice, Rdm::pid_background_discovery, Rdm::pid_draft_background_discovery,
                     priority, u16(endpoint) + u8(on ? 1 : 0));
    if (RdmEndpointInfo *info = pendingEndpoint(device, subDevice, endpoint))
        info->pendingBackgroundDiscovery = on;
}

void RdmControl::rdmSetEndpointTiming(quint16 endpoint, quint8 timing, RdmDevice *device, quint16 subDevice,
                                      bool priority)
{
    if (!device)
        return;
    // The timing number is one of those that rdmGetEndpointTimingDescr() gives a text for.
    queueEndpointSet(device, subDevice, Rdm::pid_endpoint_timing, Rdm::pid_draft_endpoint_timing, priority,
                     u16(endpoint) + u8(timing));
    if (RdmEndpointInfo *info = pendingEndpoint(device, subDevice, endpoint))
        info->pendingTiming = timing;
}

// Reads what is to be known about an endpoint just found. The requests are independent of one
// another, and the answers fill the record that procRdmGetEndpointList() created.
void RdmControl::rdmGetDefaultEndpointInfo(quint16 endpoint, RdmDevice *device, quint16 subDevice, bool priority)
{
    if (!device)
        return;
    rdmGetEndpointIdentify(endpoint, device, subDevice, priority);
    rdmGetEndpointToUniverse(endpoint, device, subDevice, priority);
    rdmGetEndpointMode(endpoint, device, subDevice, priority);
    rdmGetEndpointLabel(endpoint, device, subDevice, priority);
    rdmGetEndpointRdmTrafficEnable(endpoint, device, subDevice, priority);
    if (!device->useApproved_E1_37_7_Version())
        rdmGetEndpointStartCodeFilterDescr(endpoint, device, subDevice, priority);
    rdmGetEndpointDiscoveryState(endpoint, device, subDevice, priority);
    rdmGetEndpointDeviceListChange(endpoint, device, subDevice, priority);
    rdmGetEndpointDevices(endpoint, device, subDevice, priority);
    rdmGetEndpointBackgroundDiscovery(endpoint, device, subDevice, priority);
    rdmGetEndpointTiming(endpoint, device, subDevice, priority);
}

// Gives the tree model for a device and one of its sub-devices, made at the first call and kept
// from then on. The connections made here remove it when the sub-device goes, so callers must not
// delete it or hold on to it past that.
RdmEndpointTreeModel *RdmControl::getRdmEndpointTreeModel(QPair<RdmDevice *, RdmSubDevice *> pair)
{
    if (!pair.first || !pair.second)
        return nullptr;
    if (RdmEndpointTreeModel *model = m_endpointModels.value(pair))
        return model;
    // Has this object as parent, so models still in the map at the end are deleted with it.
    auto *model = new RdmEndpointTreeModel(pair.first, pair.second, this);
    RdmSubDevice *sub = pair.second;
    connect(sub, &RdmSubDevice::rdmUpdateEndDevices, model, &RdmEndpointTreeModel::refreshAllEndpoints);
    // The model reads the sub-device's endpoint map: it goes with it, and
    // before it when the device replaces its sub-devices.
    connect(sub, &QObject::destroyed, this, [this, sub]() { dropEndpointModels(sub); });
    // The root is not among the sub-devices that get replaced, so it needs no such connection.
    // UniqueConnection keeps it at one per device, even when several of its sub-devices have
    // models.
    if (sub != pair.first)
        connect(pair.first, &RdmDevice::subDevicesAboutToBeRemoved, this, &RdmControl::dropSubDeviceEndpointModels,
                Qt::UniqueConnection);
    m_endpointModels.insert(pair, model);
    return model;
}

void RdmControl::dropEndpointModels(RdmSubDevice *sub)
{
    for (auto it = m_endpointModels.begin(); it != m_endpointModels.end();) {
        if (it.key().second == sub) {
            // Views of the model reset before it goes; a proxy left with
            // indexes into a deleted source reads freed memory.
            RdmEndpointTreeModel *model = it.value();
            // Taken out of the map first, so the map no longer offers the model while its views
            // are being reset. erase() gives the next entry, which is why the loop does not
            // advance here.
            it = m_endpointModels.erase(it);
            model->release();
            delete model;
        } else {
            ++it;
        }
    }
}

void RdmControl::dropSubDeviceEndpointModels(RdmDevice *device)
{
    // A list of the keys is walked because dropEndpointModels() removes entries from the map.
    const QList<ModelKey> keys = m_endpointModels.keys();
    for (const ModelKey &key : keys) {
        // The root's own entry has the device as its second part and stays.
        if (key.first == device && key.second != device)
            dropEndpointModels(key.second);
    }
}

// Reads the endpoints of a device and creates a record for each. The list begins with a change
// number in four bytes; the draft and the approved version differ in the size of an entry.
void RdmControl::procRdmGetEndpointList(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, bool draft)
{
    if (msg->pdl < 6 || msg->pdl > 230) {
        logLength(msg, device, 230);
        return;
    }
    if (!sub)
        return;
    const quint32 change = msg->pdU32(0);
    // The same number means the same list, so there is nothing to create or ask again.
    if (change == sub->getEndpointChangeNumber())
        return;
    const quint16 n = msg->subDeviceNo();
    const int entrySize = draft ? 2 : 3;
    // Entries begin behind the change number. With a length of 10, the approved version finds two
    // of three bytes, the draft three of two.
    for (int at = 4; at + entrySize <= msg->pdl; at += entrySize) {
        const quint16 id = msg->pdU16(at);
        auto *endpoint = new RdmEndpointInfo(id, device, sub);
        // E1.37-7 endpoint type: 0 virtual, 1 physical.
        if (!draft)
            endpoint->setPhysical(msg->pd[at + 2] != 0);
        sub->addRdmEndpoint(id, endpoint);
        rdmGetDefaultEndpointInfo(id, device, n, false);
    }
    sub->setEndpointChangeNumber(change);
}

void RdmControl::procRdmGetEndpointListChange(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!lengthAtLeast(msg, device, 4) || !sub)
        return;
    // The list is asked only if the number differs; procRdmGetEndpointList() then stores the new
    // one.
    if (msg->pdU32(0) != sub->getEndpointChangeNumber())
        rdmGetEndpointList(device, msg->subDeviceNo(), false);
}

// Reads the answers made of an endpoint number and one byte. The PID decides which property the
// byte is.
void RdmControl::procRdmGetEndpointFlag(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!lengthExactly(msg, device, 3))
        return;
    RdmEndpointInfo *endpoint = respondingEndpoint(msg, sub);
    if (!endpoint)
        return;
    const quint8 value = msg->pd[2];
    switch (msg->pidNo()) {
    case Rdm::pid_identify_endpoint:
    case Rdm::pid_draft_identify_endpoint: endpoint->setIdentifyState(value != 0); break;
    case Rdm::pid_endpoint_mode:
    case Rdm::pid_draft_endpoint_mode: endpoint->setMode(Rdm::rdm_endpoint_mode(value)); break;
    case Rdm::pid_rdm_traffic_enable:
    case Rdm::pid_draft_start_code_filter: endpoint->setStartCodeFilterEnabled(value != 0); break;
    // dispatchExtendedGet() sends four parameters here, so the one left is background discovery.
    default: endpoint->setBackGroundDiscovery(value != 0); break;
    }
}

void RdmControl::procRdmGetEndpointToUniverse(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, bool draft)
{
    // The draft answer adds the physical flag.
    if (!lengthExactly(msg, device, draft ? 5 : 4))
        return;
    RdmEndpointInfo *endpoint = respondingEndpoint(msg, sub);
    if (!endpoint)
        return;
    endpoint->setUniverse(msg->pdU16(2));
    if (draft)
        endpoint->setPhysical(msg->pd[4] != 0);
}

void RdmControl::procRdmGetEndpointLabel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // Two bytes of endpoint number and up to 32 characters.
    if (msg->pdl < 2 || msg->pdl > 34) {
        logLength(msg, device, 32);
        return;
    }
    if (RdmEndpointInfo *endpoint = respondingEndpoint(msg, sub))
        endpoint->setLabel(pdText(msg, 2, msg->pdl));
}

void RdmControl::procRdmGetEndpointStartCodeFilterDescr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!lengthExactly(msg, device, 34))
        return;
    // Copied as 32 raw bytes; pdText() would stop at the first zero.
    if (RdmEndpointInfo *endpoint = respondingEndpoint(msg, sub))
        endpoint->setStartCodeFilter(QByteArray(reinterpret_cast<const char *>(msg->pd + 2), 32));
}

void RdmControl::procRdmGetEndpointDiscoveryState(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    // Endpoint number (2), device count (2) and state (1).
    if (!lengthExactly(msg, device, 5))
        return;
    RdmEndpointInfo *endpoint = respondingEndpoint(msg, sub);
    if (!endpoint)
        return;
    endpoint->setDevCount(msg->pdU16(2));
    endpoint->setDiscoveryState(Rdm::rdm_discovery_state(msg->pd[4]));
}

void RdmControl::procRdmGetEndpointTiming(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!lengthExactly(msg, device, 4))
        return;
    RdmEndpointInfo *endpoint = respondingEndpoint(msg, sub);
    if (!endpoint)
        return;
    endpoint->setActiveTiming(msg->pd[2]);
    const quint8 count = msg->pd[3];
    const quint16 n = msg->subDeviceNo();
    // The descriptions are shared by model and sub-device, and none being there yet is the sign to
    // ask for them. Timings are counted from 1.
    const auto *known = m_container->getDevEndpointTimingDescriptions(device->getUniqueModelId(), n);
    if ((!known || known->isEmpty()) && count != 0) {
        for (int timing = 1; timing <= count; ++timing)
            rdmGetEndpointTimingDescr(quint8(timing), device, n, true);
    }
}

void RdmControl::procRdmGetEndpointTimingDescr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (msg->pdl == 0 || msg->pdl > 33) {
        logLength(msg, device, 32);
        return;
    }
    if (!sub)
        return;
    // Filed by the root's model and the sub-device number, where procRdmGetEndpointTiming() looks
    // before it asks.
    m_container->addDevEndpointTimingDescr(device->getUniqueModelId(), msg->subDeviceNo(), msg->pd[0],
                                           pdText(msg, 1, msg->pdl));
}

void RdmControl::procRdmGetEndpointDeviceListChange(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!lengthExactly(msg, device, 6))
        return;
    RdmEndpointInfo *endpoint = respondingEndpoint(msg, sub);
    // Endpoint number (2) and change number (4). The full list of devices is read just when the
    // number differs from the stored one.
    if (endpoint && msg->pdU32(2) != endpoint->getListChangeNumber())
        rdmGetEndpointDevices(endpoint->getId(), device, msg->subDeviceNo(), false);
}

// Reads the UIDs of the devices behind an endpoint into its list. A UID not registered yet gets a
// device record and is asked for DEVICE_INFO, so the devices behind an endpoint appear like those
// of a table of devices.
void RdmControl::procRdmGetEndpointDevices(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, bool draft)
{
    // The draft header adds the list age: ten bytes before the first UID.
    const int header = draft ? 10 : 6;
    // Up to 32 UIDs of six bytes fit behind the header: 6 + 192 = 198, or 10 + 192 = 202 in the
    // draft.
    const int most = draft ? 202 : 198;
    if (msg->pdl < header || msg->pdl > most) {
        logLength(msg, device, uchar(most));
        return;
    }
    if (!sub)
        return;
    // Called for its effect: the model is made and connected before the list below changes.
    getRdmEndpointTreeModel(qMakePair(device, sub));
    RdmEndpointInfo *endpoint = respondingEndpoint(msg, sub);
    if (!endpoint)
        return;
    const quint32 change = msg->pdU32(2);
    // A new number starts the list over. The next part after an overflow carries the number
    // already stored and is added to the list.
    if (change != endpoint->getListChangeNumber()) {
        endpoint->clearUidList();
        endpoint->setListChangeNumber(change);
        if (draft)
            endpoint->setListAgeTime(msg->pdU32(6));
    }
    // A device found here is reached through the device that has the endpoint, so it takes over
    // that device's node, port and universe.
    RdmDevice *owner = endpoint->device() ? endpoint->device() : device;
    for (int at = header; at + int(sizeof(T_Uid)) <= msg->pdl; at += int(sizeof(T_Uid))) {
        T_Uid uid;
        std::memcpy(&uid, msg->pd + at, sizeof uid);
        const QString text = uid.toString();
        if (!m_rdmData->getRdmDevice(text)) {
            auto *found = new RdmDevice(owner->getNetworkPeer(), owner->getPortNo(), owner->getUniverse(), text, uid);
            m_rdmData->addRdmDevice(text, found);
            rdmGetDeviceInfo(found, 0, false);
        }
        // Known devices are added too: the list tells who is behind the endpoint and not who is
        // new.
        endpoint->addUidToList(text);
    }
    // The request needs the endpoint number, which queueIdenticalGet() does not have, so the next
    // part is asked from here.
    if (msg->portIdRespType == Rdm::response_type_ack_overflow)
        rdmGetEndpointDevices(endpoint->getId(), device, msg->subDeviceNo(), true);
}

// The counterpart of procRdmSetCommit() for endpoints: the acknowledgement names the endpoint, and
// the value comes from its pending field. Draft and approved PIDs share a case.
void RdmControl::procRdmSetEndpoint(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    if (!lengthExactly(msg, device, 2))
        return;
    RdmEndpointInfo *endpoint = respondingEndpoint(msg, sub);
    if (!endpoint)
        return;
    switch (msg->pidNo()) {
    case Rdm::pid_identify_endpoint:
    case Rdm::pid_draft_identify_endpoint: endpoint->setIdentifyState(endpoint->pendingIdentify); break;
    case Rdm::pid_endpoint_to_universe:
    case Rdm::pid_draft_endpoint_to_universe: endpoint->setUniverse(endpoint->pendingUniverse); break;
    case Rdm::pid_endpoint_mode:
    case Rdm::pid_draft_endpoint_mode: endpoint->setMode(endpoint->pendingMode); break;
    case Rdm::pid_endpoint_label:
    case Rdm::pid_draft_endpoint_label: endpoint->setLabel(endpoint->pendingLabel); break;
    case Rdm::pid_rdm_traffic_enable:
    case Rdm::pid_draft_start_code_filter:
        endpoint->setStartCodeFilterEnabled(endpoint->pendingRdmTrafficEnable);
        break;
    case Rdm::pid_discovery_state:
    case Rdm::pid_draft_discovery_state: endpoint->setDiscoveryState(endpoint->pendingDiscoveryState); break;
    case Rdm::pid_background_discovery:
    case Rdm::pid_draft_background_discovery:
        endpoint->setBackGroundDiscovery(endpoint->pendingBackgroundDiscovery);
        break;
    case Rdm::pid_endpoint_timing:
    case Rdm::pid_draft_endpoint_timing: endpoint->setActiveTiming(endpoint->pendingTiming); break;
    default: break;
    }
}

// ---------------------------------------------------------------- manufacturer parameters

void RdmControl::rdmGetCustomPid(quint16 pid, QByteArray &data, quint16 length, RdmDevice *device,
                                 quint16 subDevice, bool priority)
{
    // The length may be shorter than the data, which is then cut, but not longer.
    if (data.size() < length)
        return;
    // queueRequest() copies the data without a test of its own, so the limit has to be kept here.
    if (length > kMaxPdl) {
        qCDebug(lcRdm) << "rdmGetCustomPid::unexpected data length:" << length;
        return;
    }
    // Unlike the fixed manufacturer commands further down, a custom PID is checked against the
    // list of the device.
    queueRequest(device, subDevice, Rdm::get_command, Rdm::rdm_pid(pid), data.left(length), priority, true);
}

void RdmControl::rdmSetCustomPid(quint16 pid, QByteArray &data, quint16 length, RdmDevice *device,
                                 quint16 subDevice, bool priority)
{
    if (data.size() < length)
        return;
    // The same limit as for the GET, for the same reason.
    if (length > kMaxPdl) {
        qCDebug(lcRdm) << "rdmSetCustomPid::unexpected data length:" << length;
        return;
    }
    queueRequest(device, subDevice, Rdm::set_command, Rdm::rdm_pid(pid), data.left(length), priority, true);
}

void RdmControl::rdmSetKestrixUpgradeStartProcedure(quint8 image, quint32 size, RdmDevice *device,
                                                    quint16 subDevice, bool priority)
{
    // Image number in one byte, then the size in four. The answer reaches listeners as
    // kestrixUpgradeStartProcedureAck with the value it carries.
    queueRequest(device, subDevice, Rdm::set_command, Rdm::rdm_pid(Rdm::pidKestrixUpgradeStart), u8(image) + u32(size),
                 priority, false);
}

void RdmControl::rdmSetKestrixUpgradeData(quint8 image, quint32 offset, QByteArray &data, RdmDevice *device,
                                          quint16 subDevice, bool priority)
{
    // Oversized blocks are refused before image number and offset, five more bytes, are put in
    // front.
    if (data.size() > kMaxKestrixData) {
        qCDebug(lcRdm) << "rdmSetKestrixUpgradeData::unexpected data length:" << data.size();
        return;
    }
    // The offset says where the block belongs in the image, so a block is complete in itself. The
    // acknowledgement is signalled without an offset.
    queueRequest(device, subDevice, Rdm::set_command, Rdm::rdm_pid(Rdm::pidKestrixUpgradeData),
                 u8(image) + u32(offset) + data, priority, false);
}

void RdmControl::rdmSetKestrixUpgradeChecksum(quint8 image, quint16 checksum, RdmDevice *device, quint16 subDevice,
                                              bool priority)
{
    // Image number in one byte and checksum in two; the result comes back as a single byte.
    queueRequest(device, subDevice, Rdm::set_command, Rdm::rdm_pid(Rdm::pidKestrixUpgradeChecksum),
                 u8(image) + u16(checksum), priority, false);
}

void RdmControl::rdmSetKestrixUpgradeApply(quint8 image, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueRequest(device, subDevice, Rdm::set_command, Rdm::rdm_pid(Rdm::pidKestrixUpgradeApply), u8(image), priority,
                 false);
}

void RdmControl::rdmSetKestrixEnableTestMode(bool on, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueRequest(device, subDevice, Rdm::set_command, Rdm::rdm_pid(Rdm::pidKestrixTestMode), u8(on ? 1 : 0),
                 priority, false);
}

void RdmControl::rdmSetKestrixRecallPreset(quint8 preset, RdmDevice *device, quint16 subDevice, bool priority)
{
    queueRequest(device, subDevice, Rdm::set_command, Rdm::rdm_pid(Rdm::pidKestrixRecallPreset), u8(preset),
                 priority, false);
}

void RdmControl::rdmSetKestrixLedColour(QByteArray &data, RdmDevice *device, quint16 subDevice, bool priority)
{
    // The data is passed on as it is, so its size is the one thing tested here.
    if (data.size() > kMaxKestrixData) {
        qCDebug(lcRdm) << "rdmSetKestrixLedColour::unexpected data length:" << data.size();
        return;
    }
    queueRequest(device, subDevice, Rdm::set_command, Rdm::rdm_pid(Rdm::pidKestrixLedColour), data, priority, false);
}

void RdmControl::rdmGetKestrixCurrentButton(RdmDevice *device, quint16 subDevice, bool priority)
{
    // The answer is signalled by procRdmGetKestrixButton(), which also serves the pushed button
    // and tells the two apart by a flag.
    queueRequest(device, subDevice, Rdm::get_command, Rdm::rdm_pid(Rdm::pidKestrixCurrentButton), QByteArray(),
                 priority, false);
}

void RdmControl::rdmGetKestrixPushedButton(RdmDevice *device, quint16 subDevice, bool priority)
{
    queueRequest(device, subDevice, Rdm::get_command, Rdm::rdm_pid(Rdm::pidKestrixPushedButton), QByteArray(),
                 priority, false);
}

// Stores the raw answer of a manufacturer parameter, which the display interprets with the help of
// the description. Without a description there is also no length limit to check against, so the
// answer is reported and dropped.
void RdmControl::procRdmGetCustomPid(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    const RdmParamDesc *desc = m_container->getDevParamDesc(device->getUniqueModelId(), msg->pidNo());
    if (!desc) {
        emit sendRdmErrorMsg(tr("%1Unknown custom PID").arg(formatErrorMsgHearder(msg, device)), 2);
        return;
    }
    if (!lengthAtMost(msg, device, desc->getGetReturnPdl()) || !sub)
        return;
    // This constructor copies the bytes, so the data does not depend on the message.
    QByteArray data(reinterpret_cast<const char *>(msg->pd), msg->pdl);
    sub->setRdmCustomPidData(msg->pidNo(), &data);
}

namespace {

// Two bytes big-endian; a short answer gives what it holds (0 for none).
quint16 shortValue(const S_RdmStd *msg)
{
    if (msg->pdl >= 2)
        return msg->pdU16(0);
    return msg->pdl == 1 ? msg->pd[0] : 0;
}

} // namespace

// ---------------------------------------------------- keep-alive, snapshot and daily timers

void RdmControl::setClock(std::function<QDateTime()> now)
{
    // An empty function brings back the system clock. Calling an empty std::function would throw.
    m_now = now ? std::move(now) : std::function<QDateTime()>(&QDateTime::currentDateTime);
    // The daily actions start over with the new clock's today.
    m_mailDate = m_now().date();
    m_doubleClearDate = m_mailDate;
}

// Tells whether the set time has passed on the given day. The caller moves the day on by one after
// acting, which makes the action wait until tomorrow.
bool RdmControl::dailyActionDue(QDate &day, const QString &prefix, int defaultHour) const
{
    const QDateTime now = m_now();
    // A day on which no tick ran after the set time (traffic off, the
    // computer asleep) would otherwise stop the action for good; missed days
    // are not caught up.
    if (day < now.date())
        day = now.date();
    // A day still ahead means that today's action has been done.
    if (day != now.date())
        return false;
    // Reads one part of the time from a key such as "doubleClearHour". A value that is not a
    // number gives the fallback, one out of range is moved to the nearest limit: hour 30 becomes
    // 23.
    const auto part = [&](const char *name, int fallback, int last) {
        bool ok = false;
        const int value = pref(QStringLiteral("RdmLogPref"), prefix + QLatin1String(name)).toInt(&ok);
        return ok ? qBound(0, value, last) : fallback;
    };
    const QTime at(part("Hour", defaultHour, 23), part("Minute", 0, 59), part("Second", 0, 59));
    return at < now.time();
}

// Polls the devices at intervals. Depending on the preference it asks for queued messages or for
// status messages; either answer clears the alive status in processArtRdm(). The daily mail hangs
// on the same timer, so it does not run while that is stopped.
void RdmControl::handleRdmKeepAliveTimeOut()
{
    const bool queued = boolPref(QStringLiteral("RdmGeneralPref"), QStringLiteral("keepAliveModeQueued"), true);
    // A copy: the registry may change while requests are queued.
    const QList<RdmDevice *> devices = *m_rdmData->getRdmDevList();
    for (RdmDevice *device : devices) {
        // Answers 0 while the device still has requests waiting, so a long
        // queue neither grows by polls nor takes answering devices offline.
        if (!device->checkKeepAliveStatus())
            continue;
        if (queued)
            rdmGetQueuedMessage(device);
        else
            rdmGetStatusMessages(device, Rdm::status_advisory);
    }
    if (boolPref(QStringLiteral("RdmLogPref"), QStringLiteral("dailyOnlineEmail"), false)
        && dailyActionDue(m_mailDate, QStringLiteral("dailyOnlineEmail"), 10)) {
        // Moved on before sending: the mail's waits run an event loop in
        // which this tick can come again.
        m_mailDate = m_mailDate.addDays(1);
        m_rdmData->sendRdmDeviceStatusMail();
    }
}

// Sends CLEAR_STATUS_ID as a broadcast to all ports. It carries no data, so the parameter data
// length stays at the 0 that prepareArtRdmPacket() left.
void RdmControl::queueClearStatusIdToAll()
{
    _ArtRdm packet;
    prepareArtRdmPacket(&packet, nullptr, 0, Rdm::set_command, Rdm::pid_clear_status_id);
    const T_Uid everyone = T_Uid::fromIds(0xFFFF, 0xFFFFFFFF);
    setDud(&packet, &everyone);
    setMessageLength(&packet);
    RdmPoolMessage message(&packet, nullptr, false);
    m_rdmData->addRdmPoolMessageToAll(&message, true);
}

// The periodic snapshot. It counts the log sequence up, decides whether a double clear is due,
// logs the project and the devices if asked to, clears the status messages here and in the
// devices, and reads the sensors to be polled. The order matters: the devices are logged before
// their messages are cleared.
void RdmControl::handleRdmSnapShotTimeOut()
{
    Preferences *prefs = Preferences::instance();
    const QString logGroup = QStringLiteral("RdmLogPref");
    bool ok = false;
    uint sequence = prefs->getPref(logGroup, QStringLiteral("logSequenceNo")).toUInt(&ok);
    // With no number stored, counting begins at 0.
    if (!ok)
        sequence = 0;
    prefs->storePrefInBackground(logGroup, QStringLiteral("logSequenceNo"), sequence + 1);

    if (boolPref(logGroup, QStringLiteral("doubleClearCheck"), false)
        && dailyActionDue(m_doubleClearDate, QStringLiteral("doubleClear"), 12)) {
        // The flag can also be set by a text command; both lead to a second clearing in this pass.
        m_doubleClearDue = true;
        m_doubleClearDate = m_doubleClearDate.addDays(1);
    }
    if (boolPref(logGroup, QStringLiteral("snapshotLogProj"), false))
        GlobalVar::instance()->logProjectDataFile();

    // The first clearing goes to every device at each snapshot. It is merely queued here, so it
    // does not affect the log written below.
    queueClearStatusIdToAll();
    const bool logDevices = boolPref(logGroup, QStringLiteral("snapshotLogDev"), false);
    const QList<RdmDevice *> devices = *m_rdmData->getRdmDevList();
    // Each entry holds the device's status messages, cleared right after.
    if (logDevices)
        m_rdmData->snapshotDeviceLogs(devices);
    // The inner test is the second clearing for chosen devices: a list of UIDs came with the text
    // command, and upper and lower case do not matter.
    for (RdmDevice *device : devices) {
        device->clearStatusMessages();
        if (m_doubleClearDue && m_doubleClearForList && m_doubleClearUids.contains(device->getUid(), Qt::CaseInsensitive))
            rdmSetClearStatusId(device, 0, false);
    }
    // Without a list the second clearing is a broadcast like the first.
    if (m_doubleClearDue && !m_doubleClearForList)
        queueClearStatusIdToAll();
    if (boolPref(logGroup, QStringLiteral("snapshotReadSensor"), false)) {
        for (const RdmPollSensor *sensor : m_rdmData->rdmPollSensList())
            rdmGetSensVal(sensor->sens(), sensor->rdmDev(), sensor->subDev());
    }
    // A double clear holds for one snapshot, so flags and list are reset for the next.
    m_doubleClearDue = false;
    m_doubleClearForList = false;
    m_doubleClearUids.clear();
}

// ---------------------------------------------------------------- RDM text commands

namespace {

// One UID byte of a text command: one or two hexadecimal digits.
bool parseUidByte(const QString &text, quint8 *out)
{
    // The length is tested beside the value: "007" is a valid number below 256 but not a byte as
    // written in a UID.
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0xFF || text.isEmpty() || text.size() > 2)
        return false;
    *out = quint8(value);
    return true;
}

bool parseHex16(const QString &text, quint16 *out)
{
    // A number past 16 bits is refused, never cut to its low bits.
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 16);
    // "12345" is 0x12345 and is refused. The wide type lets larger numbers be read and compared
    // without wrapping.
    if (!ok || value > 0xFFFF)
        return false;
    *out = quint16(value);
    return true;
}

// Gives 0 to 15, or -1 for another character: "b" and "B" both give 11.
int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Whether every whole pair of the parameter data is hexadecimal; a last odd
// digit is not sent, as peers write it.
bool isHexPairs(const QString &data)
{
    // Rounds down to an even count, so of five digits the first four are tested.
    const int whole = data.size() / 2 * 2;
    for (int i = 0; i < whole; ++i) {
        if (hexDigit(data.at(i)) < 0)
            return false;
    }
    return true;
}

} // namespace

// Passes on the state of a button; the flag chooses the signal. Data longer than two bytes is
// reported and dropped.
void RdmControl::procRdmGetKestrixButton(const S_RdmStd *msg, RdmDevice *device, bool pushed)
{
    if (!lengthAtMost(msg, device, 2))
        return;
    // A short answer would read as 0 and pass the idle-button check; no
    // state has all bits set.
    const quint16 state = msg->pdl < 2 ? quint16(0xFFFF) : shortValue(msg);
    if (pushed)
        emit kestrixPushedButtonAck(state, device);
    else
        emit kestrixCurrentButtonAck(state, device);
}

void RdmControl::procRdmSetKestrixUpgradeStartProcedure(const S_RdmStd *msg, RdmDevice *device)
{
    // Data of up to two bytes is accepted; shortValue() turns a shorter answer into a number.
    if (lengthAtMost(msg, device, 2))
        emit kestrixUpgradeStartProcedureAck(shortValue(msg), device);
}

void RdmControl::procRdmSetKestrixUpgradeChecksum(const S_RdmStd *msg, RdmDevice *device)
{
    // The result is a single byte, and an answer without it is reported instead of being
    // signalled.
    if (lengthExactly(msg, device, 1))
        emit kestrixUpgradeChecksumAck(msg->pd[0], device);
}

// Handles the PIDs of the manufacturer range. For devices of one manufacturer, known commands
// become signals; other GET answers are stored as custom parameters.
void RdmControl::dispatchManufacturer(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, bool isGet)
{
    const quint16 pid = msg->pidNo();
    // Other manufacturers may use the same PID numbers for something else, so the manufacturer's
    // id is tested together with the range.
    if (device->getEstaMan() == Rdm::corvaneEstaId && pid >= Rdm::pidKestrixRecallPreset
        && pid <= Rdm::pidKestrixUpgradeStart) {
        if (!isGet) {
            switch (pid) {
            case Rdm::pidKestrixRecallPreset: emit kestrixTestRcallPresetAck(device); return;
            case Rdm::pidKestrixLedColour: emit kestrixLedColourAck(device); return;
            case Rdm::pidKestrixTestMode: emit kestrixTestModeEnableAck(device); return;
            case Rdm::pidKestrixUpgradeApply: emit kestrixUpgradeApply(device); return;
            case Rdm::pidKestrixUpgradeChecksum: procRdmSetKestrixUpgradeChecksum(msg, device); return;
            case Rdm::pidKestrixUpgradeData: emit kestrixUpgradeDataAck(device); return;
            case Rdm::pidKestrixUpgradeStart: procRdmSetKestrixUpgradeStartProcedure(msg, device); return;
            default: break;
            }
        } else if (pid == Rdm::pidKestrixPushedButton || pid == Rdm::pidKestrixCurrentButton) {
            // Does not return: a button answer also goes on to the store for custom parameters
            // below.
            procRdmGetKestrixButton(msg, device, pid == Rdm::pidKestrixPushedButton);
        }
    }
    if (isGet && isManufacturerPid(pid))
        procRdmGetCustomPid(msg, device, sub);
}

// Continues dispatchGet() with dimmers, interfaces, endpoints and manufacturer PIDs. False means
// that no handler exists for the PID.
bool RdmControl::dispatchExtendedGet(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    switch (msg->pidNo()) {
    case Rdm::pid_dimmer_info: procRdmGetDimmerInfo(msg, device, sub); break;
    case Rdm::pid_minimum_level: procRdmGetDimmerMinLevel(msg, device, sub); break;
    case Rdm::pid_maximum_level: procRdmGetDimmerMaxLevel(msg, device, sub); break;
    case Rdm::pid_curve: procRdmGetDimmerCurve(msg, device, sub); break;
    case Rdm::pid_curve_description: procRdmGetDimmerCurveDescr(msg, device, sub); break;
    case Rdm::pid_list_interfaces: procRdmGetListInterfaces(msg, device, sub); break;
    case Rdm::pid_interface_label: procRdmGetInterfaceLabel(msg, device, sub); break;
    case Rdm::pid_interface_hardware_address_type1: procRdmGetInterfaceHardwareAddressType1(msg, device, sub); break;
    // The endpoint list has a layout of its own in the draft, so the handler is told which version
    // came. Where both versions look alike, they share a case.
    case Rdm::pid_endpoint_list: procRdmGetEndpointList(msg, device, sub, false); break;
    case Rdm::pid_draft_endpoint_list: procRdmGetEndpointList(msg, device, sub, true); break;
    case Rdm::pid_endpoint_list_change:
    case Rdm::pid_draft_endpoint_list_change: procRdmGetEndpointListChange(msg, device, sub); break;
    case Rdm::pid_identify_endpoint:
    case Rdm::pid_draft_identify_endpoint:
    case Rdm::pid_endpoint_mode:
    case Rdm::pid_draft_endpoint_mode:
    case Rdm::pid_rdm_traffic_enable:
    case Rdm::pid_draft_start_code_filter:
    case Rdm::pid_background_discovery:
    case Rdm::pid_draft_background_discovery: procRdmGetEndpointFlag(msg, device, sub); break;
    case Rdm::pid_endpoint_to_universe: procRdmGetEndpointToUniverse(msg, device, sub, false); break;
    case Rdm::pid_draft_endpoint_to_universe: procRdmGetEndpointToUniverse(msg, device, sub, true); break;
    case Rdm::pid_endpoint_label:
    case Rdm::pid_draft_endpoint_label: procRdmGetEndpointLabel(msg, device, sub); break;
    case Rdm::pid_draft_start_code_filter_description: procRdmGetEndpointStartCodeFilterDescr(msg, device, sub); break;
    case Rdm::pid_discovery_state:
    case Rdm::pid_draft_discovery_state: procRdmGetEndpointDiscoveryState(msg, device, sub); break;
    case Rdm::pid_endpoint_timing:
    case Rdm::pid_draft_endpoint_timing: procRdmGetEndpointTiming(msg, device, sub); break;
    case Rdm::pid_endpoint_timing_description:
    case Rdm::pid_draft_endpoint_timing_description: procRdmGetEndpointTimingDescr(msg, device, sub); break;
    case Rdm::pid_endpoint_responder_list_change:
    case Rdm::pid_draft_endpoint_responder_list_change: procRdmGetEndpointDeviceListChange(msg, device, sub); break;
    case Rdm::pid_endpoint_responders: procRdmGetEndpointDevices(msg, device, sub, false); break;
    case Rdm::pid_draft_endpoint_responders: procRdmGetEndpointDevices(msg, device, sub, true); break;
    default:
        // The manufacturer range is open-ended, so it is tested here instead of being listed in
        // the switch.
        if (!isManufacturerPid(msg->pidNo()))
            return false;
        dispatchManufacturer(msg, device, sub, true);
        break;
    }
    return true;
}

// The counterpart for acknowledged SETs. The endpoint settings share one handler, since their
// acknowledgement has the same form and the PID picks the pending field.
bool RdmControl::dispatchExtendedSet(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub)
{
    switch (msg->pidNo()) {
    case Rdm::pid_minimum_level: procRdmSetDimmerMinLevel(msg, device, sub); break;
    case Rdm::pid_maximum_level: procRdmSetDimmerMaxLevel(msg, device, sub); break;
    case Rdm::pid_curve: procRdmSetDimmerCurve(msg, device, sub); break;
    case Rdm::pid_identify_endpoint:
    case Rdm::pid_draft_identify_endpoint:
    case Rdm::pid_endpoint_to_universe:
    case Rdm::pid_draft_endpoint_to_universe:
    case Rdm::pid_endpoint_mode:
    case Rdm::pid_draft_endpoint_mode:
    case Rdm::pid_endpoint_label:
    case Rdm::pid_draft_endpoint_label:
    case Rdm::pid_rdm_traffic_enable:
    case Rdm::pid_draft_start_code_filter:
    case Rdm::pid_discovery_state:
    case Rdm::pid_draft_discovery_state:
    case Rdm::pid_background_discovery:
    case Rdm::pid_draft_background_discovery:
    case Rdm::pid_endpoint_timing:
    case Rdm::pid_draft_endpoint_timing: procRdmSetEndpoint(msg, device, sub); break;
    default:
        if (!isManufacturerPid(msg->pidNo()))
            return false;
        // The flag false marks a SET, for which no custom data is stored.
        dispatchManufacturer(msg, device, sub, false);
        break;
    }
    return true;
}

void RdmControl::replyUdp(const QString &text, const QHostAddress &sender)
{
    emit sendUdpMessage(text.toLatin1(), sender);
}

// Carries out a text command of the RDM family. Field 0 is the family name and field 1 the
// command, compared in upper case; what follows depends on the command. SNAPSHOT, GET and SET have
// handlers of their own that also send the replies.
void RdmControl::processUdpRdmMsg(QStringList fields, QHostAddress sender)
{
    if (fields.size() < 2) {
        replyUdp(QStringLiteral("ERROR|UNSUFICIENT_PARAMETERS|%1").arg(fields.size()), sender);
        return;
    }
    qCDebug(lcRdm).noquote() << "RDM UDP message received: " + fields.join(QLatin1Char('|'));
    const QString command = fields.at(1).toUpper();
    if (command == QLatin1String("ENABLE")) {
        if (!m_rdmEnabled)
            enableRdmTraffic(true);
        replyUdp(QStringLiteral("RDM|ENABLE|OK"), sender);
    } else if (command == QLatin1String("DISABLE")) {
        if (m_rdmEnabled)
            enableRdmTraffic(false);
        replyUdp(QStringLiteral("RDM|DISABLE|OK"), sender);
    } else if (command == QLatin1String("DISCOVERY")) {
        emit requestForceDiscovery();
        replyUdp(QStringLiteral("RDM|DISCOVERY|OK"), sender);
    } else if (command == QLatin1String("SNAPSHOT")) {
        handleSnapshotMessage(fields, sender);
    } else if (command == QLatin1String("REFRESH")) {
        // The OK says that the requests have been made; the devices answer later.
        refreshRdmTods();
        replyUdp(QStringLiteral("RDM|REFRESH|OK"), sender);
    } else if (command == QLatin1String("GET") || command == QLatin1String("SET")) {
        handleGetSetMessage(fields, sender);
    } else {
        // Repeats the command as it was received and not in upper case, so the sender recognizes
        // it.
        replyUdp(QStringLiteral("RDM|ERROR|UNKNOWN_PARAMETER|") + fields.at(1), sender);
    }
}

void RdmControl::handleSnapshotMessage(const QStringList &fields, const QHostAddress &sender)
{
    if (fields.size() < 3 || fields.at(2).compare(QLatin1String("DOUBLECLEAR"), Qt::CaseInsensitive) != 0) {
        replyUdp(QStringLiteral("RDM|SNAPSHOT|PARSE_ERROR"), sender);
        return;
    }
    // Just notes the wish: the clearing is done by the next snapshot in
    // handleRdmSnapShotTimeOut().
    m_doubleClearDue = true;
    if (fields.size() > 3) {
        m_doubleClearUids = fields.at(3).split(QLatin1Char(','));
        m_doubleClearForList = true;
        qCDebug(lcRdm).noquote() << "Doubleclear received for: " + fields.at(3);
        return;
    }
    // A command for all replaces a list left by an earlier one that has not been carried out yet.
    m_doubleClearUids.clear();
    m_doubleClearForList = false;
    qCDebug(lcRdm) << "Doubleclear received for all";
    replyUdp(QStringLiteral("RDM|SNAPSHOT|DOUBLECLEAR|OK"), sender);
}

// Sends a raw RDM request described by the fields PID, UID, sub-device, transaction number and
// data, in hexadecimal, at the positions 2 to 6. The UID decides about the receivers: a registered
// device, all devices matching a pattern with a star, or a UID sent to all ports.
void RdmControl::handleGetSetMessage(const QStringList &fields, const QHostAddress &sender)
{
    if (fields.size() < 6) {
        replyUdp(QStringLiteral("RDM|") + fields.at(1) + QStringLiteral("|ERROR|PARSE_ERROR"), sender);
        return;
    }
    const Rdm::rdm_cmd cc =
        fields.at(1).toUpper() == QLatin1String("GET") ? Rdm::get_command : Rdm::set_command;
    quint16 pid = 0;
    if (!parseHex16(fields.at(2), &pid)) {
        replyUdp(QStringLiteral("RDM|ERROR|INVALID_PID"), sender);
        return;
    }
    qCDebug(lcRdm).noquote() << QStringLiteral("RDM UDP message PID: 0x%1").arg(pid, 4, 16, QLatin1Char('0'));
    const QString uidText = fields.at(3).toLower();
    // Looked up in lower case. Null is no error yet, as the text may be a pattern or a UID that is
    // not registered.
    RdmDevice *device = m_rdmData->getRdmDevice(uidText);
    quint16 subDevice = 0;
    if (!parseHex16(fields.at(4), &subDevice)) {
        replyUdp(QStringLiteral("RDM|ERROR|INVALID_SUBDEV"), sender);
        return;
    }
    quint16 transaction = 0;
    if (!parseHex16(fields.at(5), &transaction)) {
        replyUdp(QStringLiteral("RDM|ERROR|INVALID_TRANSACTIONID"), sender);
        return;
    }
    if (fields.size() < 7)
        return;
    const QString &data = fields.at(6);
    // An RDM message holds no more; the request record has no room for it.
    // Nor is a pair that is not hexadecimal sent as some other byte.
    if (data.size() / 2 > kMaxRawPdl || !isHexPairs(data)) {
        replyUdp(QStringLiteral("RDM|") + fields.at(1) + QStringLiteral("|ERROR|PARSE_ERROR"), sender);
        return;
    }
    // Binds what is the same for all receivers; either the UID or the device is given, the other
    // is null.
    const auto send = [&](const T_Uid *uid, RdmDevice *target) {
        sendRawRdmMessage(data, quint8(transaction), uid, target, subDevice, cc, Rdm::rdm_pid(pid));
    };
    if (device) {
        send(nullptr, device);
        return;
    }
    const QStringList parts = uidText.split(QLatin1Char(':'));
    // The position of the star is the number of bytes in front of it that have to match: "02:a1:*"
    // gives 2.
    const int star = parts.indexOf(QStringLiteral("*"));
    if (star >= 0) {
        quint8 prefix[kMaxPatternBytes];
        // The star's position is chosen by the sender, so it is tested before the bytes are
        // written to the fixed array.
        if (star > kMaxPatternBytes) {
            replyUdp(QStringLiteral("RDM|ERROR|WILDC_UID_INVALID_VALUE"), sender);
            return;
        }
        for (int i = 0; i < star; ++i) {
            if (!parseUidByte(parts.at(i), &prefix[i])) {
                replyUdp(QStringLiteral("RDM|ERROR|WILDC_UID_INVALID_VALUE"), sender);
                return;
            }
        }
        const QList<RdmDevice *> devices = *m_rdmData->getRdmDevList();
        for (RdmDevice *candidate : devices) {
            // Compares the leading bytes of the UID. A star in first place compares none and so
            // matches every registered device.
            if (std::memcmp(candidate->getRdmUid(), prefix, size_t(star)) == 0)
                send(nullptr, candidate);
        }
        return;
    }
    // A broadcast UID, or the UID of a device not registered yet: either
    // goes to every port.
    if (parts.size() < 6) {
        replyUdp(QStringLiteral("RDM|ERROR|BCAST_UID_INCORRECT_FORMAT"), sender);
        return;
    }
    T_Uid destination{};
    quint8 *b = reinterpret_cast<quint8 *>(&destination);
    // Writes the UID byte by byte in the order it is written, which is also its order in the
    // packet.
    for (int i = 0; i < 6; ++i) {
        if (!parseUidByte(parts.at(i), &b[i])) {
            replyUdp(QStringLiteral("RDM|ERROR|BCAST_UID_INVALID_VALUE"), sender);
            return;
        }
    }
    send(&destination, nullptr);
}

// Sends data given as hexadecimal text, either to one device or, with a UID and no device, to all
// ports. With neither there is no receiver and nothing is sent.
void RdmControl::sendRawRdmMessage(const QString &hexData, quint8 transaction, const T_Uid *uid, RdmDevice *device,
                                   quint16 subDevice, Rdm::rdm_cmd commandClass, Rdm::rdm_pid pid)
{
    // The transaction number sent is the port's, set when the request leaves.
    Q_UNUSED(transaction)
    if (!device && !uid)
        return;
    _ArtRdm packet;
    prepareArtRdmPacket(&packet, device, subDevice, commandClass, pid);
    const int n = qMin(int(hexData.size() / 2), kMaxRawPdl); // a last odd digit is ignored
    QStringList trace;
    for (int i = 0; i < n; ++i) {
        const int high = hexDigit(hexData.at(2 * i));
        const int low = hexDigit(hexData.at(2 * i + 1));
        // Two digits give one byte: "a5" becomes 0xA5.
        bytes(&packet)[kPdOffset + i] = high < 0 || low < 0 ? 0 : quint8(high << 4 | low);
        trace << hexData.mid(2 * i, 2);
    }
    bytes(&packet)[kPdlOffset] = quint8(n);
    // Follows the parameter data length, from which it is computed.
    setMessageLength(&packet);
    qCDebug(lcRdm).noquote() << "RDM raw data: " + trace.join(QLatin1Char(' '))
                       << QStringLiteral("%1:%2").arg(int(commandClass), 2, 16, QLatin1Char('0')).arg(int(pid), 4, 16,
                                                                                                     QLatin1Char('0'));
    if (device) {
        // Goes out with priority and without the support check, so parameters the device does not
        // list can be tried as well.
        m_rdmData->addRdmPoolMessage(device, &packet, true, false);
        return;
    }
    // Without a device, prepareArtRdmPacket() left the destination at 0, so it is filled in here.
    setDud(&packet, uid);
    RdmPoolMessage message(&packet, nullptr, false);
    m_rdmData->addRdmPoolMessageToAll(&message, true);
}
