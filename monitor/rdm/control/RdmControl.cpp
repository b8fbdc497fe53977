#include "RdmControl.h"

#include "GlobalVar.h"
#include "Preferences.h"

#include <cstring>

RdmControl::RdmControl(NetworkDeviceData *networkData, RdmDeviceData *rdmData, QObject *parent)
    : QObject(parent)
    , m_networkData(networkData)
    , m_rdmData(rdmData)
{
    m_rdmEnabled = boolPref(QStringLiteral("RdmGeneralPref"), QStringLiteral("enableRdmStartup"), true);
    m_ignoreDuid = boolPref(QStringLiteral("RdmGeneralPref"), QStringLiteral("ignoreDuid"), false);

    connect(&m_queueTimer, &QTimer::timeout, this, &RdmControl::handleQueueTimeOut);
    connect(&m_keepAliveTimer, &QTimer::timeout, this, &RdmControl::handleRdmKeepAliveTimeOut);
    connect(&m_snapshotTimer, &QTimer::timeout, this, &RdmControl::handleRdmSnapShotTimeOut);
    connect(GlobalVar::instance(), &GlobalVar::savingData, this, &RdmControl::savingData);

    setRdmTimers();
}

RdmControl::~RdmControl() = default;

QVariant RdmControl::pref(const QString &group, const QString &key)
{
    return Preferences::instance()->getPref(QStringLiteral("Rdm"), group, key);
}

int RdmControl::positivePref(const QString &group, const QString &key, int fallback)
{
    bool ok = false;
    const int value = pref(group, key).toInt(&ok);
    // A period of 0 would make the timer spin.
    return ok && value > 0 ? value : fallback;
}

bool RdmControl::boolPref(const QString &group, const QString &key, bool fallback)
{
    const QVariant value = pref(group, key);
    return value.isValid() ? value.toBool() : fallback;
}

void RdmControl::setUid(const T_Uid *uid)
{
    if (uid)
        std::memcpy(&m_uid, uid, sizeof(T_Uid));
}

void RdmControl::setRdmTimers()
{
    m_queueTimer.setInterval(
        positivePref(QStringLiteral("RdmTimingPref"), QStringLiteral("outletTrafficTime"), kDefaultOutletTrafficMs));
    m_keepAliveTimer.setInterval(
        positivePref(QStringLiteral("RdmTimingPref"), QStringLiteral("keepAliveInterval"), kDefaultKeepAliveSeconds)
        * 1000);
    m_snapshotTimer.setInterval(
        positivePref(QStringLiteral("RdmLogPref"), QStringLiteral("snapshotLogInterval"), kDefaultSnapshotSeconds)
        * 1000);
    enableTimers();
}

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

void RdmControl::handleSettingsChanged()
{
    setRdmTimers();
    m_ignoreDuid = boolPref(QStringLiteral("RdmGeneralPref"), QStringLiteral("ignoreDuid"), false);
}

void RdmControl::savingData(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    if (saving) {
        m_timersRanBeforeSave = m_queueTimer.isActive();
        m_queueTimer.stop();
        m_keepAliveTimer.stop();
        m_snapshotTimer.stop();
    } else if (m_timersRanBeforeSave) {
        m_timersRanBeforeSave = false;
        enableTimers();
    }
}

void RdmControl::refreshRdmTods()
{
    // Needs the Art-Net node records of the device store; none are held yet.
}

void RdmControl::processArtRdm(ArtRdm rdm, QHostAddress sender, quint16 port)
{
    // Replies are matched to requests; none is sent yet.
    Q_UNUSED(rdm)
    Q_UNUSED(sender)
    Q_UNUSED(port)
}

void RdmControl::processArtTodData(ArtTodData tod, QHostAddress sender, quint16 port)
{
    // Devices are registered with the RDM device records.
    Q_UNUSED(tod)
    Q_UNUSED(sender)
    Q_UNUSED(port)
}

void RdmControl::processUdpRdmMsg(QStringList fields, QHostAddress sender)
{
    // The RDM text commands come with the RDM requests they carry out.
    Q_UNUSED(fields)
    Q_UNUSED(sender)
}

void RdmControl::handleRdmKeepAliveTimeOut()
{
    // No device is registered, so there is nobody to poll.
}

void RdmControl::handleRdmSnapShotTimeOut()
{
    // The snapshot logs come with the RDM logs; until then no sequence number
    // is used up.
}

void RdmControl::handleQueueTimeOut()
{
    // The request queue is empty until requests are built.
}
