#include "RdmDeviceData.h"

#include "GlobalVar.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmIpPool.h"
#include "RdmPollSensor.h"
#include "RdmPoolMessage.h"
#include "RdmPortPool.h"
#include "RdmSensor.h"
#include "RdmUnivPool.h"
#include "XmlStoreFile.h"

#include <QDebug>
#include <QDomDocument>
#include <QSet>

RdmDeviceData::RdmDeviceData()
{
    qRegisterMetaType<RdmDevice *>("RdmDevice*");
}

RdmDeviceData::~RdmDeviceData()
{
    clearData();
}

RdmDevice *RdmDeviceData::getRdmDevice(const QString &uid) const
{
    return m_devHash.value(uid);
}

RdmDevice *RdmDeviceData::getRdmDevice(int index) const
{
    return index >= 0 && index < m_devList.size() ? m_devList.at(index) : nullptr;
}

int RdmDeviceData::getRdmDevIndex(RdmDevice *device) const
{
    return m_devList.indexOf(device);
}

int RdmDeviceData::getRdmDevIndex(const QString &uid) const
{
    RdmDevice *device = m_devHash.value(uid);
    return device ? m_devList.indexOf(device) : -1;
}

void RdmDeviceData::addRdmDevice(const QString &uid, RdmDevice *device)
{
    if (!device)
        return;
    RdmDevice *&entry = m_devHash[uid];
    // A device replaced under its UID text is no longer reachable by UID
    // but may still be listed or queued: it is kept until clearData.
    if (entry && entry != device && !m_unregistered.contains(entry))
        m_unregistered.append(entry);
    entry = device;
    m_unregistered.removeAll(device);
    if (m_devList.contains(device))
        return;
    emit rdmDeviceAdded(device);
    qDebug().noquote() << "RDM device added -> " + uid;
    // Without a device list window nobody lists the device; it must still be
    // polled, logged and saved.
    if (!m_devList.contains(device))
        m_devList.append(device);
}

void RdmDeviceData::removeRdmDevice(RdmDevice *device)
{
    const int listed = m_devList.removeAll(device);
    bool registered = false;
    for (auto it = m_devHash.begin(); it != m_devHash.end();) {
        if (it.value() == device) {
            it = m_devHash.erase(it);
            registered = true;
        } else {
            ++it;
        }
    }
    if ((listed || registered) && !m_unregistered.contains(device))
        m_unregistered.append(device);
}

int RdmDeviceData::onlineCount(bool online) const
{
    const int wanted = online ? RdmDevice::StateOnline : RdmDevice::StateUnknown;
    int n = 0;
    for (const RdmDevice *device : m_devList) {
        if (device->getOnlineState() == wanted)
            ++n;
    }
    return n;
}

void RdmDeviceData::clearData()
{
    m_devList.clear();
    // The queue goes first: its messages still count against their devices.
    clearRdmPool();
    QSet<RdmDevice *> owned;
    for (RdmDevice *device : qAsConst(m_devHash))
        owned.insert(device);
    for (RdmDevice *device : qAsConst(m_unregistered))
        owned.insert(device);
    m_devHash.clear();
    m_unregistered.clear();
    qDeleteAll(owned);
    m_devList.clear();
    clearPollSensors();
    emit rdmDeviceDataCleared();
}

void RdmDeviceData::clearPollSensors()
{
    qDeleteAll(m_pollSensors);
    m_pollSensors.clear();
}

void RdmDeviceData::updateRdmPollSensorList()
{
    clearPollSensors();
    auto addPolled = [this](RdmDevice *device, RdmSubDevice *record, quint16 subDevice) {
        for (int n = 0; n < record->getSensorCount(); ++n) {
            if (record->getRdmSensor(quint8(n))->getPolling())
                m_pollSensors.append(new RdmPollSensor(device, subDevice, quint8(n)));
        }
    };
    for (RdmDevice *device : qAsConst(m_devList)) {
        addPolled(device, device, 0);
        const QList<quint16> ids = device->getSubDeviceIdList();
        for (quint16 id : ids)
            addPolled(device, device->getSubDevice(id), id);
    }
}

// --- request queue ----------------------------------------------------------

void RdmDeviceData::addRdmPoolMessage(RdmDevice *device, _ArtRdm *packet, bool priority, bool check)
{
    auto *message = new RdmPoolMessage(packet, device, check);
    if (device) {
        addRdmPoolMessage(device->getPeerHost(), device->getUniverse(), device->getPortNo(), message, priority);
        return;
    }
    addRdmPoolMessageToAll(message, priority);
    delete message;
}

void RdmDeviceData::addRdmPoolMessage(const QHostAddress &address, quint16 universe, quint8 port,
                                      RdmPoolMessage *message, bool priority)
{
    RdmIpPool *&pool = m_pools[address];
    if (!pool)
        pool = new RdmIpPool(address, &m_clock);
    const RdmUnivPool *univ = pool->getRdmUnivPool(universe);
    const bool newPort = !univ || !univ->getRdmPortPool(port);
    pool->addRdmPoolMessage(universe, port, message, priority);
    if (newPort)
        m_portPools.append(pool->getRdmUnivPool(universe)->getRdmPortPool(port));
}

void RdmDeviceData::addRdmPoolMessageToAll(RdmPoolMessage *message, bool priority)
{
    for (RdmIpPool *pool : qAsConst(m_pools)) {
        message->setPoolHost(pool->address());
        pool->addRdmPoolMessageToAll(message, priority);
    }
}

QList<RdmPoolMessage *> RdmDeviceData::getRdmPoolMessages(const QDateTime &now)
{
    // Holds are measured on the monotonic clock, read once per tick. The
    // flat list of port queues keeps the walk linear in their number
    // (bench_RdmDeviceData: 1,024 ports against 256). A long queue's head was
    // filed long ago and is out of the cache; loading all heads first lets
    // those loads overlap, so a tick with 640 requests waiting per port costs
    // little more than one with 1 (same benchmark). Every tick test passes
    // through both loops.
    Q_UNUSED(now)
    const qint64 nowMs = m_clock.nowMs();
    for (const RdmPortPool *pool : qAsConst(m_portPools))
        pool->prefetchHead();
    QList<RdmPoolMessage *> out;
    out.reserve(m_portPools.size());
    for (RdmPortPool *pool : qAsConst(m_portPools)) {
        if (RdmPoolMessage *m = pool->takeDue(nowMs))
            out.append(m);
    }
    return out;
}

void RdmDeviceData::delayPoolMessages(const QHostAddress &address, quint16 universe, quint8 port, qint64 ms)
{
    const RdmIpPool *ip = m_pools.value(address);
    const RdmUnivPool *univ = ip ? ip->getRdmUnivPool(universe) : nullptr;
    if (RdmPortPool *pool = univ ? univ->getRdmPortPool(port) : nullptr)
        pool->delayPoolMessages(ms);
}

int RdmDeviceData::getRdmPoolCount() const
{
    return m_portPools.size();
}

int RdmDeviceData::getRdmMessageCount() const
{
    int n = 0;
    for (const RdmPortPool *pool : m_portPools)
        n += pool->getMessageCount();
    return n;
}

void RdmDeviceData::clearRdmPool()
{
    m_portPools.clear();
    qDeleteAll(m_pools);
    m_pools.clear();
}

// --- project files (interim) ------------------------------------------------

QString RdmDeviceData::fileName()
{
    return QStringLiteral("rdmschedule.xml");
}

bool RdmDeviceData::saveRdmDeviceData(const QString &folder)
{
    const QDomDocument doc = XmlStoreFile::createForProject(QStringLiteral("RdmScheduleData"), QStringLiteral("RdmSchedule"));
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc);
}

bool RdmDeviceData::loadRdmDeviceData(const QString &folder)
{
    const auto doc = XmlStoreFile::readRoot(XmlStoreFile::filePath(folder, fileName()), QStringLiteral("RdmSchedule"),
                                            "LoadRdmScheduleData");
    if (!doc)
        return false;
    // The nodes are asked again for their tables of devices, which brings the
    // devices of the project back as they answer.
    if (RdmControl *control = GlobalVar::instance()->rdmController())
        control->refreshRdmTods();
    updateRdmPollSensorList();
    return true;
}

QDomElement RdmDeviceData::logRdmProjectFile(QDomDocument *doc)
{
    return doc->createElement(QStringLiteral("RdmData"));
}
