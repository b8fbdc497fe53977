#pragma once

#include "ArtNetRecords.h"
#include "Rdm.h"
#include "T_Uid.h"
#include "WarningLimiter.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class NetworkDeviceData;
class NetworkPeer;
class RdmContainer;
class RdmDevice;
class RdmDeviceData;
class RdmPoolMessage;
class RdmDimmerInfo;
class RdmEndpointInfo;
class RdmEndpointTreeModel;
class RdmSubDevice;

// The RDM message as it lies in an ArtRdm packet from the sub-start code on
// (the start code 0xCC is implied). Multi-byte fields are big-endian.
#pragma pack(push, 1)
struct S_RdmStd
{
    quint8 subStartCode;
    quint8 msgLength;
    T_Uid dud;
    T_Uid sud;
    quint8 transNo;
    quint8 portIdRespType;
    quint8 msgCount;
    quint8 subDevice[2];
    quint8 cmdClass;
    quint8 pid[2];
    quint8 pdl;
    quint8 pd[256];

    quint16 subDeviceNo() const { return quint16(subDevice[0] << 8 | subDevice[1]); }
    quint16 pidNo() const { return quint16(pid[0] << 8 | pid[1]); }
    quint16 pdU16(int at) const { return quint16(pd[at] << 8 | pd[at + 1]); }
    qint16 pdS16(int at) const { return qint16(pdU16(at)); }
    quint32 pdU32(int at) const { return quint32(pdU16(at)) << 16 | pdU16(at + 2); }
};
#pragma pack(pop)

static_assert(sizeof(S_RdmStd) == sizeof(_ArtRdm::RdmData), "the RDM message fills the ArtRdm data area");
static_assert(offsetof(S_RdmStd, transNo) == 14 && offsetof(S_RdmStd, subDevice) == 17
                  && offsetof(S_RdmStd, cmdClass) == 19 && offsetof(S_RdmStd, pdl) == 22 && offsetof(S_RdmStd, pd) == 23,
              "RDM message layout");

// The RDM controller: builds RDM requests, paces them through the request
// queue, sends them as ArtRdm through the Art-Net engine, validates and
// dispatches the responses and asks the nodes for their tables of devices.
class RdmControl : public QObject
{
    Q_OBJECT
public:
    // Packet offsets of the RDM fields (the message starts at 24).
    static constexpr int kMsgOffset = 24;
    static constexpr int kPdOffset = 47;
    static constexpr int kMsgHeaderLength = 24; // L of a message without parameter data
    // Consecutive ACK_TIMER answers after which a responder is given up.
    static constexpr quint8 kMaxAckTimer = 15;
    // The longest one ACK_TIMER answer holds its port. The estimate is the
    // responder's to give (up to 0xFFFF x 100 ms, almost two hours), and the
    // hold stops every device behind that port; past this the queued
    // message is asked for anyway.
    static constexpr qint64 kMaxAckTimerHoldMs = 5000;
    // Received texts are at most this long.
    static constexpr int kMaxTextLength = 32;
    // The highest sub-device number.
    static constexpr quint16 kMaxSubDevice = 512;
    // How long a re-read asked because of an answer this controller did not
    // ask for is awaited before another such answer may ask again.
    static constexpr qint64 kReReadHoldMs = 10000;
    // Re-reads awaited per device at most.
    static constexpr int kMaxReReadsPerDevice = 64;

    RdmControl(NetworkDeviceData *networkData, RdmDeviceData *rdmData, QObject *parent = nullptr);
    ~RdmControl() override;

    // Copies the program's own UID, the source of every request.
    void setUid(const T_Uid *uid);
    T_Uid uid() const { return m_uid; }
    RdmDeviceData *getRdmDeviceData() const { return m_rdmData; }
    NetworkDeviceData *getNetworkDeviceData() const { return m_networkData; }

    // Reads the queue tick, keep-alive and snapshot periods, then enableTimers().
    void setRdmTimers();
    // Runs or stops the three timers as RDM traffic and the settings say.
    void enableTimers();

    // Asks every known Art-Net node for its tables of RDM devices and, with
    // defaultInfo on, every registered device for DEVICE_INFO again.
    void refreshRdmTods();
    // Asks the nodes to run RDM discovery again.
    void forceRdmDiscovery();

    bool isRdmEnabled() const { return m_rdmEnabled; }
    bool ignoreDuid() const { return m_ignoreDuid; }

    const QTimer *queueTimer() const { return &m_queueTimer; }
    const QTimer *keepAliveTimer() const { return &m_keepAliveTimer; }
    const QTimer *snapshotTimer() const { return &m_snapshotTimer; }

    // Framing.
    void prepareArtRdmPacket(_ArtRdm *packet, RdmDevice *device, quint16 subDevice, Rdm::rdm_cmd cc, Rdm::rdm_pid pid);
    static void setDud(_ArtRdm *packet, const T_Uid *uid);
    static void setSud(_ArtRdm *packet, const T_Uid *uid);
    static void setMessageLength(_ArtRdm *packet);
    static quint16 calculateCheckSum(const _ArtRdm *packet);
    static quint16 calculateCheckSum(const uchar *data, int length);
    static quint16 getCheckSum(const _ArtRdm *packet);
    static void setCheckSum(_ArtRdm *packet);
    // Logs a mismatch at level 2.
    bool isCheckSumOk(const _ArtRdm *packet);
    QString formatErrorMsgHearder(const S_RdmStd *msg, RdmDevice *device) const;
    static QString InvalidLengthMsg(uchar expected, uchar received);

    // Response follow-ups.
    void scheduleIdenticalGetRequest(RdmDevice *device, const _ArtRdm *packet);
    void scheduleQueuedMessage(RdmDevice *device, qint64 ms);
    // Answers dropped because they did not come from the node behind which
    // their source UID was found.
    int foreignAnswerCount() const { return m_foreignAnswers; }

    // Keep-alive, snapshot and daily timers; RDM text commands.
    // The time of day the daily mail and double clear are measured by; the
    // days they are due next restart at its today.
    void setClock(std::function<QDateTime()> now);
    QDate mailDate() const { return m_mailDate; }
    QDate doubleClearDate() const { return m_doubleClearDate; }
    bool isDoubleClearDue() const { return m_doubleClearDue; }
    // Queues one request with raw parameter data (two hexadecimal digits per
    // byte, at most kMaxRawPdl bytes) at the front of the device's port queue,
    // or without a device to uid on every known port. The transaction number
    // sent is the port's.
    void sendRawRdmMessage(const QString &hexData, quint8 transaction, const T_Uid *uid, RdmDevice *device,
                           quint16 subDevice, Rdm::rdm_cmd commandClass, Rdm::rdm_pid pid);
    // Parameter data of one RDM message at most.
    static constexpr int kMaxRawPdl = 231;
    // UID bytes a text command's pattern may name before its "*".
    static constexpr int kMaxPatternBytes = 6;

signals:
    void sendArtRdm(ArtRdm rdm, QHostAddress address);
    void sendRdmErrorMsg(QString text, quint8 level);
    void requestArtTod(QList<quint8> addresses, quint8 net, QHostAddress address);
    void requestForceDiscovery();
    void rdmPoolCount(int count);
    void rdmMsgProcessCount(int count);
    void rdmMsgCount(int count);
    void sendUdpMessage(QByteArray message, QHostAddress address);
    // A SET for one device went into its port's queue.
    void setCommandQueued(RdmDevice *device, quint16 subDevice, quint16 pid);
    // The device's answer to a SET of this controller: acknowledged, or
    // refused with the reason's text. ACK_TIMER is not an answer yet.
    void setCommandAnswered(RdmDevice *device, quint16 subDevice, quint16 pid, bool acknowledged, QString reason);

public slots:
    // Replies and tables of devices read by the Art-Net engine.
    void processArtRdm(ArtRdm rdm, QHostAddress sender, quint16 port);
    void processArtTodData(ArtTodData tod, QHostAddress sender, quint16 port);
    void processUdpRdmMsg(QStringList fields, QHostAddress sender);
    void handleSettingsChanged();
    void handleRdmKeepAliveTimeOut();
    void handleRdmSnapShotTimeOut();
    void savingData(bool saving);
    void enableRdmTraffic(bool on);
    // Broadcasts SET IDENTIFY_DEVICE off on every known port.
    void identifyAllOff();
    // One queue tick: at most one due request per port leaves. The ports are
    // gone through in parts of TickPartPorts; once a part ends past the read
    // slice the rest follows at the next turn of the event loop, so that
    // thousands of ports (announced by anyone) do not hold the GUI thread.
    // The next tick is timed from the end of the last part.
    void handleRdmPoolTimeOut();

    // Discovery and device information.
    void rdmGetDeviceInfo(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetSupportedParameters(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDefaultInfo(RdmDevice *device, quint16 subDevice = 0, bool priority = false);

    // Standard parameters.
    void rdmGetProxiedDevices(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetProxiedDeviceCount(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetQueuedMessage(RdmDevice *device, bool priority = false);
    void rdmGetParameterDesciption(quint16 pid, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetProductDetailIdList(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDevModelDescr(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetManLabel(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDevLabel(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDevLabel(QString &label, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetFactDef(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetFactDef(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetSoftVerLabel(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDmxPers(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDmxPers(quint8 personality, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDmxPersDescr(quint8 personality, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDmxStartAddr(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDmxStartAddr(quint16 address, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetSlotInfo(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetSlotDescription(quint16 slot, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDefaultSlotValue(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDmxBlockAddr(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDmxBlockAddr(quint16 base, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDmxFailMode(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDmxFailMode(quint16 scene, quint16 delay, quint16 hold, quint16 level, RdmDevice *device,
                           quint16 subDevice = 0, bool priority = false);
    void rdmGetDmxStartUpMode(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDmxStartUpMode(quint16 scene, quint16 delay, quint16 hold, quint16 level, RdmDevice *device,
                              quint16 subDevice = 0, bool priority = false);
    void rdmGetDevHours(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDevHours(quint32 hours, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetLampHours(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetLampHours(quint32 hours, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetLampStrikes(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetLampStrikes(quint32 strikes, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetLampState(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetLampState(Rdm::rdm_lamp_state state, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetLampOnMode(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetLampOnMode(Rdm::rdm_lamp_on_mode mode, RdmDevice *device, quint16 subDevice = 0,
                          bool priority = false);
    void rdmGetDevPowerCycles(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDevPowerCycles(quint32 cycles, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDisplayInvert(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDisplayInvert(quint8 invert, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDisplayLevel(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDisplayLevel(quint8 level, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetPanInvert(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetPanInvert(bool on, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetTiltInvert(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetTiltInvert(bool on, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetPanTiltSwap(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetPanTiltSwap(bool on, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetRealTimeClock(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetRealTimeClock(QDateTime &when, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetLockPin(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetLockPin(quint16 currentPin, quint16 newPin, RdmDevice *device, quint16 subDevice = 0,
                       bool priority = false);
    void rdmGetLockState(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetLockState(quint16 pin, quint8 state, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetLockStateDescr(quint8 state, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetIdentifyDevice(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetIdentifyDevice(bool on, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetResetDevice(quint8 type, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetPowerState(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetPowerState(quint8 state, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetPerformSelfTest(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetPerformSelfTest(quint8 test, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetCapturePreset(quint16 scene, quint16 upFade, quint16 downFade, quint16 wait, RdmDevice *device,
                             quint16 subDevice = 0, bool priority = false);
    void rdmGetIdentifyMode(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetIdentifyMode(Rdm::rdm_identify_mode mode, RdmDevice *device, quint16 subDevice = 0,
                            bool priority = false);
    void rdmGetPresetInfo(RdmDevice *device, quint16 subDevice = 0, bool priority = false);

    // GETs of the dimmer and endpoint families that the device-information
    // chain asks.
    void rdmGetDimmerInfo(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDimmerMinLevel(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDimmerMaxLevel(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetDimmerCurve(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetEndpointList(RdmDevice *device, quint16 subDevice = 0, bool priority = false);

    // Sensors and status messages.
    void rdmGetStatusMessages(RdmDevice *device, Rdm::rdm_status_type type, bool priority = false);
    void rdmGetStatusIdDescription(RdmDevice *device, quint16 statusMessageId, bool priority = false);
    void rdmSetClearStatusId(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetSensDef(quint8 sensor, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetSensVal(quint8 sensor, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetSensVal(quint8 sensor, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetRecordSens(quint8 sensor, RdmDevice *device, quint16 subDevice = 0, bool priority = false);

private slots:
    void forgetDevices();
    // Before a device's sub-devices are deleted: the endpoint trees of those
    // sub-devices let go of them and are dropped.
    void dropSubDeviceEndpointModels(RdmDevice *device);

private:
    // Page defaults, used when a key cannot be read.
    static constexpr int kDefaultOutletTrafficMs = 200;
    // Port queues a queue tick goes through before it looks at the time.
    static constexpr int TickPartPorts = 64;
    static constexpr int kDefaultKeepAliveSeconds = 2;
    static constexpr int kDefaultSnapshotSeconds = 10;
    // The hold of an ACK_TIMER estimate unit.
    static constexpr qint64 kAckTimerUnitMs = 100;

    static QVariant pref(const QString &group, const QString &key);
    static int positivePref(const QString &group, const QString &key, int fallback);
    static bool boolPref(const QString &group, const QString &key, bool fallback);

    // One request: the parameter data bytes go behind the header, L follows.
    void queueRequest(RdmDevice *device, quint16 subDevice, Rdm::rdm_cmd cc, Rdm::rdm_pid pid,
                      const QByteArray &pd, bool priority, bool check = true);
    void queueGet(RdmDevice *device, quint16 subDevice, Rdm::rdm_pid pid, bool priority,
                  const QByteArray &pd = QByteArray());
    void queueSet(RdmDevice *device, quint16 subDevice, Rdm::rdm_pid pid, const QByteArray &pd, bool priority);
    RdmSubDevice *pendingTarget(RdmDevice *device, quint16 subDevice) const;

    void logLength(const S_RdmStd *msg, RdmDevice *device, uchar expected, quint8 level = 2);
    bool lengthAtLeast(const S_RdmStd *msg, RdmDevice *device, uchar n);
    bool lengthAtMost(const S_RdmStd *msg, RdmDevice *device, uchar n);
    bool lengthExactly(const S_RdmStd *msg, RdmDevice *device, uchar n);
    static QString pdText(const S_RdmStd *msg, int from, int to);

    void handleAckTimer(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void handleNack(const S_RdmStd *msg, RdmDevice *device);
    // The node at sender when the device store knows it from its
    // ArtPollReply, else null.
    NetworkPeer *artNetNode(const QHostAddress &sender) const;
    // An answer not matched to this controller's request changes nothing:
    // at most it makes the controller ask the same value itself, once while
    // such a re-read is awaited.
    void requestReRead(RdmDevice *device, const S_RdmStd *msg, bool patchedByOther);
    // Queues the GET builder of pid for sub-device n with priority; false
    // when the PID has none.
    bool queueIdenticalGet(RdmDevice *device, quint16 pid, quint16 n);
    void dispatchGet(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void dispatchSet(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);

    // Handlers.
    void procRdmGetDevInfoResp(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetSupParamResp(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetParamDescr(const S_RdmStd *msg, RdmDevice *device);
    void procRdmGetProxiedDeviceCount(const S_RdmStd *msg, RdmDevice *device);
    void procRdmGetText(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, Rdm::rdm_pid pid);
    void procRdmGetDmxPers(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmSetDmxPers(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetDmxPersDescr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetDmxStartAddr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmSetDmxStartAddr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetSlotInfo(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetSlotDescription(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetDefaultSlotValue(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetDmxBlockAddr(const S_RdmStd *msg, RdmDevice *device);
    void procRdmSetDmxBlockAddr(const S_RdmStd *msg, RdmDevice *device);
    void procRdmGetDmxMode(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, bool failMode);
    void procRdmGetSingleValue(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetLockState(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetLockStateDescr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetPresetInfo(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmSetCommit(const S_RdmStd *msg, RdmSubDevice *sub);
    void procRdmGetSensDef(const S_RdmStd *msg, RdmDevice *device);
    void procRdmGetSensVal(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmStatusMsgResp(const S_RdmStd *msg, RdmDevice *device);
    void procRdmStatusIdDescr(const S_RdmStd *msg, RdmDevice *device);
    void procRdmClearStatusId(const S_RdmStd *msg, RdmDevice *device);

    NetworkDeviceData *m_networkData;
    RdmDeviceData *m_rdmData;
    T_Uid m_uid{};
    QStringList m_doubleClearUids;
    void sendDuePart();
    void sendPoolMessage(RdmPoolMessage *message);

    QTimer m_queueTimer;
    // The queue tick under way: the next port queue, -1 when none is.
    int m_tickCursor = -1;
    int m_tickSent = 0;
    QTimer m_keepAliveTimer;
    QTimer m_snapshotTimer;
    RdmContainer *m_container;
    QDate m_mailDate;
    QDate m_doubleClearDate;
    bool m_doubleClearDue = false;
    bool m_doubleClearForList = false;
    bool m_rdmEnabled = false;
    bool m_trafficBeforeSaving = false;
    // A save in progress: a repeated start must not take the paused state for
    // the state before the save.
    bool m_saving = false;
    bool m_ignoreDuid = false;
    // A responder can ask for longer holds than kMaxAckTimerHoldMs at will.
    WarningLimiter m_ackTimerHoldWarning;
    // The STATUS_ID_DESCRIPTION request last sent to each device: its id and
    // transaction number. A description is kept only under the id of the
    // request it answers, so a lost answer cannot shift later texts.
    QHash<RdmDevice *, QPair<quint16, quint8>> m_statusIdSent;
    // Re-reads awaited, per device by PID << 16 | sub-device.
    struct ReRead
    {
        qint64 sinceMs = 0;
        // Another controller's SET DMX_START_ADDRESS was seen: the patch
        // mark follows this controller's own read of the address.
        bool patchedByOther = false;
    };
    QHash<RdmDevice *, QHash<quint32, ReRead>> m_reReads;
    // Status ids whose description request is queued, per device, with the
    // time it was queued: each is queued once, however many status messages
    // name it before it leaves.
    QHash<RdmDevice *, QHash<quint16, qint64>> m_statusIdQueued;
    int m_foreignAnswers = 0;
    // ------------------------------------------------------------ dimmers,
    // network interfaces, endpoints and manufacturer parameters
public:
    // Parameter data an RDM message can carry (L is one byte).
    static constexpr int kMaxPdl = 231;
    // Data bytes of one splitter upgrade block or LED colour request.
    static constexpr int kMaxKestrixData = 226;

    // The endpoint tree of a (device, sub-device) pair, made on first use and
    // dropped with its sub-device.
    RdmEndpointTreeModel *getRdmEndpointTreeModel(QPair<RdmDevice *, RdmSubDevice *> pair);
    bool hasRdmEndpointTreeModel(QPair<RdmDevice *, RdmSubDevice *> pair) const
    {
        return m_endpointModels.contains(pair);
    }

signals:
    void kestrixUpgradeStartProcedureAck(quint16 value, RdmDevice *device);
    void kestrixUpgradeChecksumAck(quint8 state, RdmDevice *device);
    void kestrixCurrentButtonAck(quint16 value, RdmDevice *device);
    void kestrixPushedButtonAck(quint16 value, RdmDevice *device);
    void kestrixUpgradeDataAck(RdmDevice *device);
    void kestrixUpgradeApply(RdmDevice *device);
    void kestrixTestModeEnableAck(RdmDevice *device);
    void kestrixLedColourAck(RdmDevice *device);
    void kestrixTestRcallPresetAck(RdmDevice *device);

public slots:
    // Dimmer settings.
    void rdmGetDimmerCurveDescr(quint8 curve, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDimmerCurve(quint8 curve, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDimmerMinLevelInc(quint16 level, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDimmerMinLevelDec(quint16 level, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDimmerMinLevelOnBelow(quint8 flag, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetDimmerMaxLevel(quint16 level, RdmDevice *device, quint16 subDevice = 0, bool priority = false);

    // Network interfaces.
    void rdmGetListInterfaces(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetInterfaceLabel(quint32 interfaceId, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetInterfaceHardwareAddressType1(quint32 interfaceId, RdmDevice *device, quint16 subDevice = 0,
                                             bool priority = false);

    // Endpoints, in the numbering the device speaks. Without a device
    // nothing is queued: the numbering cannot be chosen.
    void rdmGetEndpointListChange(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetEndpointIdentify(quint16 endpoint, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetEndpointToUniverse(quint16 endpoint, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetEndpointMode(quint16 endpoint, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetEndpointLabel(quint16 endpoint, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetEndpointRdmTrafficEnable(quint16 endpoint, RdmDevice *device, quint16 subDevice = 0,
                                        bool priority = false);
    void rdmGetEndpointStartCodeFilterDescr(quint16 endpoint, RdmDevice *device, quint16 subDevice, bool priority);
    void rdmGetEndpointDiscoveryState(quint16 endpoint, RdmDevice *device, quint16 subDevice = 0,
                                      bool priority = false);
    void rdmGetEndpointBackgroundDiscovery(quint16 endpoint, RdmDevice *device, quint16 subDevice = 0,
                                           bool priority = false);
    void rdmGetEndpointTiming(quint16 endpoint, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetEndpointTimingDescr(quint8 timing, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetEndpointDeviceListChange(quint16 endpoint, RdmDevice *device, quint16 subDevice = 0,
                                        bool priority = false);
    void rdmGetEndpointDevices(quint16 endpoint, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetEndpointIdentify(quint16 endpoint, bool on, RdmDevice *device, quint16 subDevice = 0,
                                bool priority = false);
    void rdmSetEndpointToUniverse(quint16 endpoint, quint16 universe, RdmDevice *device, quint16 subDevice = 0,
                                  bool priority = false);
    void rdmSetEndpointMode(quint16 endpoint, Rdm::rdm_endpoint_mode mode, RdmDevice *device, quint16 subDevice = 0,
                            bool priority = false);
    // Cuts the caller's label to 32 characters.
    void rdmSetEndpointLabel(quint16 endpoint, QString &label, RdmDevice *device, quint16 subDevice = 0,
                             bool priority = false);
    void rdmSetEndpointRdmTrafficEnable(quint16 endpoint, bool on, RdmDevice *device, quint16 subDevice = 0,
                                        bool priority = false);
    void rdmSetEndpointDiscoveryState(quint16 endpoint, Rdm::rdm_discovery_state state, RdmDevice *device,
                                      quint16 subDevice = 0, bool priority = false);
    void rdmSetEndpointBackgroundDiscovery(quint16 endpoint, bool on, RdmDevice *device, quint16 subDevice = 0,
                                           bool priority = false);
    void rdmSetEndpointTiming(quint16 endpoint, quint8 timing, RdmDevice *device, quint16 subDevice = 0,
                              bool priority = false);
    // Every detail of one endpoint, one request after the other.
    void rdmGetDefaultEndpointInfo(quint16 endpoint, RdmDevice *device, quint16 subDevice, bool priority = false);

    // Manufacturer parameters: raw bytes, at most kMaxPdl of them.
    void rdmGetCustomPid(quint16 pid, QByteArray &data, quint16 length, RdmDevice *device, quint16 subDevice = 0,
                         bool priority = false);
    void rdmSetCustomPid(quint16 pid, QByteArray &data, quint16 length, RdmDevice *device, quint16 subDevice = 0,
                         bool priority = false);

    // The maker's splitter: firmware upgrade, test mode, LEDs and buttons.
    void rdmSetKestrixUpgradeStartProcedure(quint8 image, quint32 size, RdmDevice *device, quint16 subDevice = 0,
                                            bool priority = false);
    void rdmSetKestrixUpgradeData(quint8 image, quint32 offset, QByteArray &data, RdmDevice *device,
                                  quint16 subDevice = 0, bool priority = false);
    void rdmSetKestrixUpgradeChecksum(quint8 image, quint16 checksum, RdmDevice *device, quint16 subDevice = 0,
                                      bool priority = false);
    void rdmSetKestrixUpgradeApply(quint8 image, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmSetKestrixEnableTestMode(bool on, RdmDevice *device, quint16 subDevice = 0, bool priority = true);
    void rdmSetKestrixRecallPreset(quint8 preset, RdmDevice *device, quint16 subDevice = 0, bool priority = true);
    void rdmSetKestrixLedColour(QByteArray &data, RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetKestrixCurrentButton(RdmDevice *device, quint16 subDevice = 0, bool priority = false);
    void rdmGetKestrixPushedButton(RdmDevice *device, quint16 subDevice = 0, bool priority = false);

private:
    using ModelKey = QPair<RdmDevice *, RdmSubDevice *>;

    // True when a GET or SET response of these families was handled.
    bool dispatchExtendedGet(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    bool dispatchExtendedSet(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void dispatchManufacturer(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, bool isGet);
    // The approved or the draft PID, as the device speaks.
    static Rdm::rdm_pid endpointPid(RdmDevice *device, Rdm::rdm_pid approved, Rdm::rdm_pid draft);
    void queueEndpointGet(RdmDevice *device, quint16 subDevice, Rdm::rdm_pid approved, Rdm::rdm_pid draft,
                          bool priority, const QByteArray &pd);
    void queueEndpointSet(RdmDevice *device, quint16 subDevice, Rdm::rdm_pid approved, Rdm::rdm_pid draft,
                          bool priority, const QByteArray &pd);
    RdmEndpointInfo *pendingEndpoint(RdmDevice *device, quint16 subDevice, quint16 endpoint) const;
    RdmEndpointInfo *respondingEndpoint(const S_RdmStd *msg, RdmSubDevice *sub) const;
    RdmDimmerInfo *dimmerRecord(RdmSubDevice *sub) const;
    void queueMinLevel(RdmDevice *device, quint16 subDevice, bool priority, quint8 kind, quint16 inc, quint16 dec,
                       quint8 onBelow);
    void dropEndpointModels(RdmSubDevice *sub);

    void procRdmGetDimmerInfo(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetDimmerMinLevel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmSetDimmerMinLevel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetDimmerMaxLevel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmSetDimmerMaxLevel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetDimmerCurve(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmSetDimmerCurve(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetDimmerCurveDescr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);

    void procRdmGetListInterfaces(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetInterfaceLabel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetInterfaceHardwareAddressType1(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);

    void procRdmGetEndpointList(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, bool draft);
    void procRdmGetEndpointListChange(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetEndpointFlag(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetEndpointToUniverse(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, bool draft);
    void procRdmGetEndpointLabel(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetEndpointStartCodeFilterDescr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetEndpointDiscoveryState(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetEndpointTiming(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetEndpointTimingDescr(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetEndpointDeviceListChange(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetEndpointDevices(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub, bool draft);
    // Every endpoint SET acknowledgement: the pending value of its PID.
    void procRdmSetEndpoint(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);

    void procRdmGetCustomPid(const S_RdmStd *msg, RdmDevice *device, RdmSubDevice *sub);
    void procRdmGetKestrixButton(const S_RdmStd *msg, RdmDevice *device, bool pushed);
    void procRdmSetKestrixUpgradeStartProcedure(const S_RdmStd *msg, RdmDevice *device);
    void procRdmSetKestrixUpgradeChecksum(const S_RdmStd *msg, RdmDevice *device);

    QHash<ModelKey, RdmEndpointTreeModel *> m_endpointModels;

private:
    // Keep-alive, snapshot and daily timers; RDM text commands.
    void handleSnapshotMessage(const QStringList &fields, const QHostAddress &sender);
    void handleGetSetMessage(const QStringList &fields, const QHostAddress &sender);
    void replyUdp(const QString &text, const QHostAddress &sender);
    // SET CLEAR_STATUS_ID to every device, queued with priority on every port.
    void queueClearStatusIdToAll();
    // True when the action set for hour:minute:second is due today: its day
    // is today (a day left in the past moves to today) and the time has passed.
    bool dailyActionDue(QDate &day, const QString &prefix, int defaultHour) const;
    std::function<QDateTime()> m_now = &QDateTime::currentDateTime;
};
