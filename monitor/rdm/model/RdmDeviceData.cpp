/*
 * Keeps the registry of RDM devices, queues their requests by node address, universe and port, and
 * saves, logs and reports their state. A hash finds devices by UID, an ordered list drives
 * polling, saving and reports, and a set holds devices that were replaced or removed, because
 * deletion waits for clearData. Per-address pools own the request queues, while a flat list of the
 * same port queues serves the tick. Log entries are built from the live devices on the calling
 * thread; those of a snapshot are then written by a one-thread pool.
 */
#include "RdmDeviceData.h"

#include "GlobalVar.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmIpPool.h"
#include "RdmLog.h"
#include "RdmPollSensor.h"
#include "RdmPoolMessage.h"
#include "RdmPortPool.h"
#include "RdmSensor.h"
#include "RdmUnivPool.h"
#include "XmlLogEntry.h"
#include "XmlStoreFile.h"
#include "EmailAddress.h"
#include "MimeHtml.h"
#include "MimeMessage.h"
#include "NetworkDeviceData.h"
#include "Preferences.h"
#include "Prompt.h"
#include "RdmContainer.h"
#include "RdmSensorDef.h"
#include "RdmStatusMessage.h"
#include "RdmXmlAttr.h"
#include "SmtpClient.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

RdmDeviceData::RdmDeviceData()
{
    // Lets queued signal connections carry RdmDevice pointers as arguments.
    qRegisterMetaType<RdmDevice *>("RdmDevice*");
    // One thread: the entries of one file are written in order.
    m_logWriter.setMaxThreadCount(1);
}

RdmDeviceData::~RdmDeviceData()
{
    // clearData also emits rdmDeviceDataCleared, so a directly connected slot still runs while the
    // registry is being destroyed.
    clearData();
}

// The text must match the stored key exactly, and addRdmDevice stores the key as given. Loading
// registers lower-case text, so asking for such a device in upper case gives null.
RdmDevice *RdmDeviceData::getRdmDevice(const QString &uid) const
{
    return m_devHash.value(uid);
}

// Positions shift when a device is removed, so an index kept from earlier may name another device.
// One outside the list gives null.
RdmDevice *RdmDeviceData::getRdmDevice(int index) const
{
    return index >= 0 && index < m_devList.size() ? m_devList.at(index) : nullptr;
}

int RdmDeviceData::getRdmDevIndex(RdmDevice *device) const
{
    return m_devList.indexOf(device);
}

// Answers -1 both for an unknown UID and for a device that is registered but not listed.
int RdmDeviceData::getRdmDevIndex(const QString &uid) const
{
    RdmDevice *device = m_devHash.value(uid);
    return device ? m_devList.indexOf(device) : -1;
}

// Registers a device and passes its ownership to the registry: clearData deletes whatever the hash
// or m_unregistered holds. Adding a listed device again under the same UID changes nothing and
// emits nothing, because countDevice and the m_listed test both stop at a device they already
// know.
void RdmDeviceData::addRdmDevice(const QString &uid, RdmDevice *device)
{
    if (!device)
        return;
    // entry refers into the hash, so nothing may insert into m_devHash until its last use below.
    // The signal, whose slots might do that, is emitted only afterwards.
    RdmDevice *&entry = m_devHash[uid];
    // A device replaced under its UID text is no longer reachable by UID
    // but may still be listed or queued: it is kept until clearData.
    if (entry && entry != device) {
        uncountDevice(entry);
        m_unregistered.insert(entry);
    }
    entry = device;
    m_unregistered.remove(device);
    countDevice(device);
    if (m_listed.contains(device))
        return;
    // Emitted before the device is listed, so a directly connected slot may call appendListed
    // itself. The call below then finds the device in m_listed and does nothing.
    emit rdmDeviceAdded(device);
    qCDebug(lcRdm).noquote() << "RDM device added -> " + uid;
    // Without a device list window nobody lists the device; it must still be
    // polled, logged and saved.
    appendListed(device);
}

// m_listed mirrors m_devList so that the duplicate test need not search the list. The two must
// change together, as they do in removeRdmDevice and clearData.
void RdmDeviceData::appendListed(RdmDevice *device)
{
    if (!device || m_listed.contains(device))
        return;
    m_listed.insert(device);
    m_devList.append(device);
}

// Takes the device out of the list, the hash and the port counts without deleting it, since queued
// requests may still point to it; clearData deletes it later. A pointer that was neither listed
// nor registered is not put into m_unregistered, so the registry does not become owner of a device
// it never held.
void RdmDeviceData::removeRdmDevice(RdmDevice *device)
{
    const int listed = m_devList.removeAll(device);
    m_listed.remove(device);
    bool registered = false;
    // The search goes by pointer and not by UID text, so it also clears a device stored under
    // several keys.
    for (auto it = m_devHash.begin(); it != m_devHash.end();) {
        if (it.value() == device) {
            it = m_devHash.erase(it);
            registered = true;
        } else {
            ++it;
        }
    }
    uncountDevice(device);
    if (listed || registered)
        m_unregistered.insert(device);
}

// Packs a port's identity into 56 bits: the IPv4 address on top, then 16 bits of universe and 8
// bits of port, so different IPv4 ports never share a key. Address value 0x0A000005, universe 3
// and port 2 give 0x0A000005000302. An address with no IPv4 form enters as 0, so devices without a
// node share a count when universe and port agree.
quint64 RdmDeviceData::portKey(const QHostAddress &address, quint16 universe, quint8 port)
{
    return quint64(address.toIPv4Address()) << 24 | quint64(universe) << 8 | port;
}

quint64 RdmDeviceData::portKey(const RdmDevice *device)
{
    return portKey(device->getPeerHost(), device->getUniverse(), device->getPortNo());
}

// Remembers the key under which the device was counted. uncountDevice relies on it, because the
// device's own address, universe or port may have changed by then.
void RdmDeviceData::countDevice(RdmDevice *device)
{
    if (m_devicePorts.contains(device))
        return;
    const quint64 key = portKey(device);
    m_devicePorts.insert(device, key);
    ++m_portDevices[key];
}

void RdmDeviceData::uncountDevice(RdmDevice *device)
{
    const auto it = m_devicePorts.constFind(device);
    if (it == m_devicePorts.constEnd())
        return;
    // A port whose count falls to 0 loses its entry, so the hash does not collect ports without
    // devices. The device's own entry is erased last, since it still supplies the port key here.
    const auto port = m_portDevices.find(it.value());
    if (port != m_portDevices.end() && --port.value() <= 0)
        m_portDevices.erase(port);
    m_devicePorts.erase(it);
}

// Tells whether one more device may be added at this port and changes no count. addRdmDevice does
// not ask, so a caller that wants the limits kept must call this first; restored devices are added
// without it but count towards both limits. With a port limit of 50, a port holding 49 admits
// another and one holding 50 refuses.
bool RdmDeviceData::admitRdmDevice(const QHostAddress &address, quint16 universe, quint8 port)
{
    if (m_devicePorts.size() >= m_limits.devices) {
        // allow() decides only about the log line; the device is refused either way.
        if (m_deviceCapWarning.allow())
            qWarning().noquote() << QStringLiteral("RDM registry full: %1 devices; new devices are ignored")
                                        .arg(m_devicePorts.size());
        return false;
    }
    if (m_portDevices.value(portKey(address, universe, port)) >= m_limits.devicesPerPort) {
        if (m_portCapWarning.allow())
            qWarning().noquote() << QStringLiteral("RDM node %1 universe %2 port %3 has %4 devices; its new "
                                                   "devices are ignored")
                                        .arg(address.toString())
                                        .arg(universe)
                                        .arg(port)
                                        .arg(m_limits.devicesPerPort);
        return false;
    }
    return true;
}

// The device must be uncounted before update and counted after it, so that the old port loses it
// and the new port gains it. A device that was not counted, such as one already removed, stays
// uncounted; otherwise it would use up room in the limits.
void RdmDeviceData::moveRdmDevice(RdmDevice *device, NetworkPeer *peer, quint8 port, quint16 universe)
{
    const bool counted = m_devicePorts.contains(device);
    uncountDevice(device);
    device->update(peer, port, universe);
    if (counted)
        countDevice(device);
}

int RdmDeviceData::onlineCount(bool online) const
{
    // Passing false selects StateUnknown, so devices in StateOffline or StateError appear in
    // neither count.
    const int wanted = online ? RdmDevice::StateOnline : RdmDevice::StateUnknown;
    int n = 0;
    for (const RdmDevice *device : m_devList) {
        if (device->getOnlineState() == wanted)
            ++n;
    }
    return n;
}

// Deletes every device the registry owns. The hash, the lists and the counts are emptied before
// that, so a slot reacting to a deletion finds no pointer to a dying device in them. Device
// pointers and indexes obtained earlier are invalid afterwards.
void RdmDeviceData::clearData()
{
    m_devList.clear();
    m_listed.clear();
    m_portDevices.clear();
    m_devicePorts.clear();
    // The queue goes first: its messages still count against their devices.
    clearRdmPool();
    // A set, because one device can be stored under two keys, or in the hash and in m_unregistered
    // at once, and must be deleted only once.
    QSet<RdmDevice *> owned;
    for (RdmDevice *device : qAsConst(m_devHash))
        owned.insert(device);
    for (RdmDevice *device : qAsConst(m_unregistered))
        owned.insert(device);
    m_devHash.clear();
    m_unregistered.clear();
    m_restored.clear();
    qDeleteAll(owned);
    m_devList.clear();
    m_listed.clear();
    clearPollSensors();
    emit rdmDeviceDataCleared();
}

void RdmDeviceData::clearPollSensors()
{
    qDeleteAll(m_pollSensors);
    m_pollSensors.clear();
}

// Rebuilds the list from the present polling flags. It does not follow later changes, so it has to
// be called again when flags, sensor counts or sub-devices change, and pointers taken from the old
// list become invalid. The root record is entered as sub-device 0: a device polling root sensor 1
// and sensor 0 of sub-device 4 yields the pairs 0/1 and 4/0.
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
    // With a device, the message goes to the queue of that device's port. Without one it is only a
    // pattern: it is offered to each existing pool and deleted here, so the pools must not keep
    // this pointer. A node that has no pool yet gets nothing.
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
    // A reference into the hash, so the pool created at first use is stored in the same step.
    RdmIpPool *&pool = m_pools[address];
    if (!pool)
        pool = new RdmIpPool(address, &m_clock);
    const RdmUnivPool *univ = pool->getRdmUnivPool(universe);
    // Has to be worked out before the message is filed, because filing creates the missing queue.
    // Tested afterwards it would be false, the queue would not enter m_portPools, and takeDuePart
    // would never serve its messages.
    const bool newPort = !univ || !univ->getRdmPortPool(port);
    pool->addRdmPoolMessage(universe, port, message, priority);
    if (newPort)
        m_portPools.append(pool->getRdmUnivPool(universe)->getRdmPortPool(port));
}

void RdmDeviceData::addRdmPoolMessageToAll(RdmPoolMessage *message, bool priority)
{
    for (RdmIpPool *pool : qAsConst(m_pools)) {
        // One object is reused for all pools, so its host is set again before each hand-over.
        message->setPoolHost(pool->address());
        pool->addRdmPoolMessageToAll(message, priority);
    }
}

// Serves all port queues in one pass. The time passed in is ignored: holds run on the monotonic
// clock, so setting the system time does not shorten or stretch them.
QList<RdmPoolMessage *> RdmDeviceData::getRdmPoolMessages(const QDateTime &now)
{
    Q_UNUSED(now)
    int cursor = 0;
    return takeDuePart(&cursor, int(m_portPools.size()));
}

// Takes at most one due message from each of the next max port queues, so a long walk can be split
// over several calls. The cursor starts at 0 and comes back as the next position, or -1 when the
// end is reached. With 600 queues and max 256, the parts cover 0-255, 256-511 and 512-599, and the
// cursor becomes 256, 512 and then -1.
QList<RdmPoolMessage *> RdmDeviceData::takeDuePart(int *cursor, int max)
{
    // Holds are measured on the monotonic clock, read once per part. The
    // flat list of port queues keeps the walk linear in their number
    // (bench_RdmDeviceData: 1,024 ports against 256). A long queue's head was
    // filed long ago and is out of the cache; loading the part's heads first
    // lets those loads overlap, so a tick with 640 requests waiting per port
    // costs little more than one with 1 (same benchmark). Every tick test
    // passes through both loops.
    const qint64 nowMs = m_clock.nowMs();
    // Bounding covers a list that was cleared between two parts, and makes a cursor of -1 start
    // again at the front.
    const int from = qBound(0, *cursor, int(m_portPools.size()));
    // A max below 1 still moves one queue forward, so the walk always ends. The sum is made in 64
    // bits so that a large max cannot overflow.
    const int to = int(qMin<qint64>(m_portPools.size(), qint64(from) + qMax(1, max)));
    for (int i = from; i < to; ++i)
        m_portPools.at(i)->prefetchHead();
    QList<RdmPoolMessage *> out;
    out.reserve(to - from);
    for (int i = from; i < to; ++i) {
        if (RdmPoolMessage *m = m_portPools.at(i)->takeDue(nowMs))
            out.append(m);
    }
    *cursor = to >= m_portPools.size() ? -1 : to;
    return out;
}

void RdmDeviceData::delayPoolMessages(const QHostAddress &address, quint16 universe, quint8 port, qint64 ms)
{
    // Each lookup creates nothing. A port without a queue is left alone, and a queue created later
    // does not inherit the delay.
    const RdmIpPool *ip = m_pools.value(address);
    const RdmUnivPool *univ = ip ? ip->getRdmUnivPool(universe) : nullptr;
    if (RdmPortPool *pool = univ ? univ->getRdmPortPool(port) : nullptr)
        pool->delayPoolMessages(ms);
}

int RdmDeviceData::getRdmPoolCount() const
{
    // Counts port queues, not node addresses. Empty queues are included, because a queue stays
    // listed until clearRdmPool.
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
    // The flat list only borrows queues that the pools own, so it is emptied before they are
    // deleted.
    m_portPools.clear();
    qDeleteAll(m_pools);
    m_pools.clear();
}

// --- device schedule --------------------------------------------------------

namespace {

// Skipped device elements each get a warning line, up to this many per file.
constexpr int kMaxSkipWarnings = 20;

const QString kRdm = QStringLiteral("Rdm");
const QString kLogGroup = QStringLiteral("RdmLogPref");
const QString kMailItem = QStringLiteral("Mail");
const QString kMailGroup = QStringLiteral("MailAccountPref");
// Hours run from 00 to 23, as there is no am/pm field. The text names no time zone, so reading it
// correctly needs the logInUTC setting that was in force.
const QString kDateTimeFormat = QStringLiteral("dd/MM/yy - hh:mm:ss");

QVariant rdmLogPref(const char *key)
{
    return Preferences::instance()->getPref(kRdm, kLogGroup, QLatin1String(key));
}

QVariant mailPref(const char *key)
{
    return Preferences::instance()->getPref(kMailItem, kMailGroup, QLatin1String(key));
}

// Six two-digit hexadecimal bytes joined by colons, either case.
std::optional<T_Uid> parseUid(const QString &text)
{
    // Static, so the expression is compiled once and not for each device element.
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    T_Uid uid;
    const QStringList parts = text.split(QLatin1Char(':'));
    for (int n = 0; n < 6; ++n) {
        // The match has already ensured six parts of two hexadecimal digits, so the conversion
        // result is not checked. 7f:f3:00:12:34:56 gives manufacturer 7f f3 and device 00 12 34
        // 56.
        const auto byte = quint8(parts.at(n).toUInt(nullptr, 16));
        if (n < 2)
            uid.manufacturer[n] = byte;
        else
            uid.device[n - 2] = byte;
    }
    return uid;
}

} // namespace

QString RdmDeviceData::fileName()
{
    return QStringLiteral("rdmschedule.xml");
}

bool RdmDeviceData::saveRdmDeviceData(const QString &folder)
{
    const QDomDocument doc =
        XmlStoreFile::createForProject(QStringLiteral("RdmScheduleData"), QStringLiteral("RdmSchedule"));
    // Elements are made one at a time from the list position, so the list must not change while
    // the file is written. Devices that are registered but not listed are not saved.
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc, m_devList.size(),
                               [this](QDomDocument *scratch, int i) { return m_devList.at(i)->storeRdmDevice(scratch); });
}

// Adds the stored devices to those already registered; nothing is cleared first. If the file
// cannot be read it returns false with the registry unchanged. Once the root has been read it
// returns true, even when every element was left out.
bool RdmDeviceData::loadRdmDeviceData(const QString &folder)
{
    const auto doc = XmlStoreFile::readRoot(XmlStoreFile::filePath(folder, fileName()), QStringLiteral("RdmSchedule"),
                                            "LoadRdmScheduleData");
    if (!doc)
        return false;
    NetworkDeviceData *nodes = GlobalVar::instance()->networkDeviceData();
    m_restored.clear();
    QSet<QString> read;
    int skipped = 0;
    auto skip = [&skipped](const QDomElement &e, const QString &why) {
        if (++skipped <= kMaxSkipWarnings)
            qWarning().noquote() << QStringLiteral("LoadRdmScheduleData: device \"%1\" skipped (%2) at line %3")
                                        .arg(e.attribute(QStringLiteral("uid")), why)
                                        .arg(e.lineNumber());
    };
    RdmXmlAttr::forEachChild(doc->documentElement(), QStringLiteral("RdmDevice"), [&](QDomElement e) {
        const QString uidText = e.attribute(QStringLiteral("uid"));
        const auto universe = quint16(RdmXmlAttr::toUnsigned(e, QStringLiteral("universe")));
        const auto outlet = quint8(RdmXmlAttr::toUnsigned(e, QStringLiteral("outlet")));
        auto port = quint8(RdmXmlAttr::toUnsigned(e, QStringLiteral("portNo")));
        // A port of 0 is replaced by the low two bits of the outlet, which can again be 0: outlet
        // 6 gives port 2, outlet 4 gives port 0.
        if (port == 0)
            port = outlet & 3;
        NetworkPeer *peer = nodes->getUniquePeer(QHostAddress(e.attribute(QStringLiteral("ip"))));
        // Without a node for the stored address the element is passed over with no warning, and it
        // does not count as skipped.
        if (!peer)
            return;
        const std::optional<T_Uid> uid = parseUid(uidText);
        if (!uid)
            return skip(e, QStringLiteral("not a UID"));
        // In RDM an all-ones device id addresses every device of a manufacturer, so it cannot
        // stand for a single one.
        if (uid->deviceId() == 0xFFFFFFFF)
            return skip(e, QStringLiteral("broadcast UID"));
        // The registry key is the lower-case text, as discovery writes it.
        const QString key = uidText.toLower();
        // The first element with a UID wins, and a device that is already registered is kept as it
        // is rather than replaced by what the file says.
        if (read.contains(key) || m_devHash.contains(key))
            return skip(e, QStringLiteral("UID already read"));
        read.insert(key);

        auto *device = new RdmDevice(peer, port, universe, key, *uid);
        device->setOutletNo(outlet);
        // This emits rdmDeviceAdded before loadRdmDevice has filled the record, so a directly
        // connected slot cannot count on the saved location or sub-devices yet. The registry owns
        // the device from here on.
        addRdmDevice(key, device);
        m_restored.append(key);
        device->loadRdmDevice(&e);
        device->triggerUpdated();
        requestRestoredDeviceInfo(device);
    });
    // With 25 skipped elements the log shows 20 single lines and then this total; with exactly 20
    // the total is left out.
    if (skipped > kMaxSkipWarnings)
        qWarning().noquote() << QStringLiteral("LoadRdmScheduleData: %1 device elements skipped in all").arg(skipped);
    // The nodes are asked again for their tables of devices, which brings
    // every restored device's real port back.
    if (RdmControl *control = GlobalVar::instance()->rdmController())
        control->refreshRdmTods();
    // Done once after the loop, since each rebuild walks all listed devices.
    updateRdmPollSensorList();
    if (!m_restored.isEmpty())
        emit devicesRestored(m_restored.size());
    return true;
}

// Counts a restored device as read as soon as its state is no longer StateUnknown, so offline
// devices count too. Of 10 restored devices with 6 online, 1 offline, 1 removed and 2 unknown, 8
// are read. A finished count therefore does not mean that all of them answered.
RdmDeviceData::RestoredProgress RdmDeviceData::restoredProgress() const
{
    RestoredProgress progress;
    progress.total = m_restored.size();
    for (const QString &key : m_restored) {
        // A device cleared since counts as done: nothing is read for it.
        const RdmDevice *device = m_devHash.value(key);
        if (!device || device->getOnlineState() != RdmDevice::StateUnknown)
            ++progress.read;
    }
    return progress;
}

void RdmDeviceData::requestRestoredDeviceInfo(RdmDevice *device)
{
    RdmControl *control = GlobalVar::instance()->rdmController();
    // Without a controller, or with the preference off, nothing is sent and the device stays in
    // StateUnknown until something else changes its state.
    if (!control
        || !Preferences::instance()
                ->getPref(kRdm, QStringLiteral("RdmGeneralPref"), QStringLiteral("defaultInfo"))
                .toBool())
        return;
    control->rdmGetDeviceInfo(device, 0, false);
}

// --- logs ---------------------------------------------------------------------

namespace {

// "7f-f3-00-12-34-56.xml"
QString deviceLogName(RdmDevice *device)
{
    const T_Uid *uid = device->getRdmUid();
    char name[32];
    // Writes 21 characters and the terminator, which fits the buffer. The bytes come from T_Uid,
    // so the name is lower case whatever the UID text looks like. Hyphens replace the colons,
    // which Windows does not accept in file names.
    std::snprintf(name, sizeof name, "%02x-%02x-%02x-%02x-%02x-%02x.xml", uid->manufacturer[0], uid->manufacturer[1],
                  uid->device[0], uid->device[1], uid->device[2], uid->device[3]);
    return QString::fromLatin1(name);
}

} // namespace

// snapshotDeviceLogs joins the same parts itself, with the folder cleaned once for all devices.
// The two must stay alike, or entries of one device end up in two files. cleanPath drops a
// trailing slash, so "logs/" and "logs" lead to the same path.
QString RdmDeviceData::deviceLogPath(const QString &folder, RdmDevice *device)
{
    return QDir::cleanPath(folder) + QLatin1Char('/') + deviceLogName(device);
}

namespace {

// The settings a device log entry takes, read once for a whole snapshot.
struct DeviceLogSettings
{
    QString folder;
    bool utc = false;
    uint seqNo = 0;
    QString location;
    QString projectName;
    QString dateTime;
};

XmlLogEntry sensorEntry(quint8 sensorNumber, RdmSensor *sensor)
{
    XmlLogEntry e(QStringLiteral("Sensor"));
    e.setAttribute(QStringLiteral("id"), int(sensorNumber));
    // A sensor not yet linked to its definition is logged with its values only.
    if (const RdmSensorDef *def = sensor->getDefinition()) {
        const RdmContainer *container = GlobalVar::instance()->rdmContainer();
        e.setAttribute(QStringLiteral("type"), container->getSensorType(def->getType()));
        e.setAttribute(QStringLiteral("unit"), container->getSensorUnit(def->getUnit()));
        e.setAttribute(QStringLiteral("prefix"), container->getSensorUnitPrefix(def->getPrefix()));
        e.setAttribute(QStringLiteral("description"), def->getDescription());
        // The outermost 16-bit values stand for a limit that is not given: -32768 is logged as NA,
        // while -32767 is logged as a number. The same goes for 32767 at the upper end.
        e.setAttribute(QStringLiteral("rangeMin"),
                       def->getRangeMin() == -32768 ? QStringLiteral("NA") : QString::number(def->getRangeMin()));
        e.setAttribute(QStringLiteral("rangeMax"),
                       def->getRangeMax() == 32767 ? QStringLiteral("NA") : QString::number(def->getRangeMax()));
        e.setAttribute(QStringLiteral("normalMin"), int(def->getNormalMin()));
        e.setAttribute(QStringLiteral("normalMax"), int(def->getNormalMax()));
    }
    e.setAttribute(QStringLiteral("value"), int(sensor->getPresentVal()));
    e.setAttribute(QStringLiteral("minValue"), int(sensor->getMinVal()));
    e.setAttribute(QStringLiteral("maxValue"), int(sensor->getMaxVal()));
    e.setAttribute(QStringLiteral("recvalue"), int(sensor->getRecVal()));
    e.setAttribute(QStringLiteral("minAlarm"), int(sensor->getMinAlarm()));
    e.setAttribute(QStringLiteral("maxAlarm"), int(sensor->getMaxAlarm()));
    e.setAttribute(QStringLiteral("poll"), sensor->getPolling() ? 1 : 0);
    e.setAttribute(QStringLiteral("updated"), sensor->getUpdated() ? 1 : 0);
    return e;
}

XmlLogEntry statusMessageEntry(RdmStatusMessage *message, bool utc)
{
    // Only the logged text is converted, so all messages in an entry use the zone chosen by utc.
    const QDateTime stamp = utc ? message->getDataTime().toUTC() : message->getDataTime().toLocalTime();
    XmlLogEntry e(QStringLiteral("StatusMessage"));
    e.setAttribute(QStringLiteral("dateTime"), stamp.toString(kDateTimeFormat));
    e.setAttribute(QStringLiteral("id"), int(message->getMessageId()));
    e.setAttribute(QStringLiteral("subDev"), int(message->getSubDev()));
    e.setAttribute(QStringLiteral("type"), int(message->getType()));
    e.setAttribute(QStringLiteral("val1"), int(message->getVal1()));
    e.setAttribute(QStringLiteral("val2"), int(message->getVal2()));
    e.setAttribute(QStringLiteral("transNo"), int(message->getTransNo()));
    return e;
}

// Serves the root record and the sub-devices alike, as RdmDevice is itself an RdmSubDevice. Every
// number below the sensor count must have a sensor, because the pointer is used without a test.
XmlLogEntry sensorInfoEntry(RdmSubDevice *record)
{
    XmlLogEntry info(QStringLiteral("SensorInfo"));
    for (int n = 0; n < record->getSensorCount(); ++n)
        info.appendChild(sensorEntry(quint8(n), record->getRdmSensor(quint8(n))));
    return info;
}

XmlLogEntry deviceEntry(RdmDevice *device, bool utc)
{
    const RdmContainer *container = GlobalVar::instance()->rdmContainer();
    const quint64 model = device->getUniqueModelId();
    XmlLogEntry e(QStringLiteral("LogDev"));
    e.setAttribute(QStringLiteral("uid"), device->getUid());
    // Supported parameters are kept per model. Where the model lacks the parameter, the attribute
    // is left out, so that a 0 in the log is a value and not a gap.
    if (container->devSupParamContains(model, Rdm::pid_device_hours))
        e.setAttribute(QStringLiteral("devHours"), QString::number(device->getDevHours()));
    if (container->devSupParamContains(model, Rdm::pid_lamp_hours))
        e.setAttribute(QStringLiteral("lampHours"), QString::number(device->getLampHours()));
    const int state = device->getOnlineState();
    // StateError has no text of its own and is logged as unknown.
    e.setAttribute(QStringLiteral("state"), state == RdmDevice::StateOnline    ? QStringLiteral("online")
                                            : state == RdmDevice::StateOffline ? QStringLiteral("offline")
                                                                               : QStringLiteral("unknown"));
    QList<quint16> ids = device->getSubDeviceIdList();
    if (!ids.isEmpty()) {
        // The keys of a QHash come in no fixed order. Sorting keeps the sub-devices in the same
        // order from one entry to the next.
        std::sort(ids.begin(), ids.end());
        XmlLogEntry subs(QStringLiteral("SubDevInfo"));
        for (quint16 id : qAsConst(ids)) {
            XmlLogEntry sub(QStringLiteral("SubDev"));
            sub.setAttribute(QStringLiteral("id"), int(id));
            RdmSubDevice *record = device->getSubDevice(id);
            // A sub-device without sensors still gets its element, so the log shows that it is
            // known.
            if (record->getSensorCount() > 0)
                sub.appendChild(sensorInfoEntry(record));
            subs.appendChild(std::move(sub));
        }
        e.appendChild(std::move(subs));
    }
    if (device->getSensorCount() > 0)
        e.appendChild(sensorInfoEntry(device));
    const QList<RdmStatusMessage *> messages = device->getStatusMessages();
    if (!messages.isEmpty()) {
        XmlLogEntry list(QStringLiteral("StatusMessages"));
        for (RdmStatusMessage *message : messages)
            list.appendChild(statusMessageEntry(message, utc));
        e.appendChild(std::move(list));
    }
    return e;
}

// The entry of a device log file: the device's entry with the snapshot's
// attributes, as the root's child.
QByteArray deviceLogEntry(RdmDevice *device, const DeviceLogSettings &settings)
{
    XmlLogEntry entry = deviceEntry(device, settings.utc);
    entry.setAttribute(QStringLiteral("seqNo"), settings.seqNo);
    entry.setAttribute(QStringLiteral("location"), settings.location);
    entry.setAttribute(QStringLiteral("dateTime"), settings.dateTime);
    entry.setAttribute(QStringLiteral("projectName"), settings.projectName);
    // An empty result sends the same entry through the DOM, with the same indent of 1. The stream
    // lives only inside that block, so everything it holds has been flushed into bytes before they
    // are returned.
    QByteArray bytes = entry.bytes(1);
    if (bytes.isEmpty()) {
        // A text the writer leaves to the DOM.
        QDomDocument doc(QStringLiteral("RdmDeviceLog"));
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        entry.toElement(&doc).save(stream, 1);
    }
    return bytes;
}

// The settings of one snapshot's entries; nothing when no log folder is set,
// which the user is told once until a folder is set.
std::optional<DeviceLogSettings> readDeviceLogSettings(bool *pathWarned)
{
    DeviceLogSettings settings;
    settings.folder = rdmLogPref("storageLocation").toString();
    if (settings.folder.isEmpty()) {
        // Asked for every device on every snapshot tick: one box until the
        // user has set a folder.
        if (!*pathWarned) {
            *pathWarned = true;
            // The flag is already set at this point, so a snapshot tick that runs while the box is
            // open does not open another.
            Prompt::critical(nullptr, QCoreApplication::translate("GlobalVar", "Critical Error"),
                             QCoreApplication::translate("GlobalVar", "RDM log path not defined"));
        }
        return std::nullopt;
    }
    *pathWarned = false;
    settings.utc = rdmLogPref("logInUTC").toBool();
    bool ok = false;
    // A preference that is not a valid number is logged as 0 instead of stopping the entry.
    const uint seqNo = Preferences::instance()->getPref(kLogGroup, QStringLiteral("logSequenceNo")).toUInt(&ok);
    settings.seqNo = ok ? seqNo : 0u;
    settings.location = rdmLogPref("placeLocation").toString();
    settings.projectName = XmlStoreFile::projectName();
    // Taken once for the settings, so all entries of a snapshot carry the same time however long
    // building them takes.
    const QDateTime now = settings.utc ? QDateTime::currentDateTimeUtc() : QDateTime::currentDateTime();
    settings.dateTime = now.toString(kDateTimeFormat);
    return settings;
}

bool appendDeviceLog(const QString &path, const QByteArray &entry)
{
    // Appended in place: a log of days of snapshots is not read and written
    // whole for each new entry.
    return XmlStoreFile::appendToLog(path, QStringLiteral("RdmDeviceLog"), QStringLiteral("RdmDevLog"), entry,
                                     "logRdmDevice");
}

} // namespace

QDomElement RdmDeviceData::logRdmSensor(quint8 sensorNumber, RdmSensor *sensor, QDomDocument *doc)
{
    return sensorEntry(sensorNumber, sensor).toElement(doc);
}

QDomElement RdmDeviceData::logRdmStatusMessage(RdmStatusMessage *message, QDomDocument *doc)
{
    return statusMessageEntry(message, rdmLogPref("logInUTC").toBool()).toElement(doc);
}

// Gives the same content as the log files but as a DOM element, which the caller has to place. The
// sequence number, location, time and project name are missing here, because only deviceLogEntry
// adds them.
QDomElement RdmDeviceData::logRdmDevice(RdmDevice *device, QDomDocument *doc)
{
    return deviceEntry(device, rdmLogPref("logInUTC").toBool()).toElement(doc);
}

QDomElement RdmDeviceData::logRdmProjectFile(QDomDocument *doc)
{
    QDomElement e = doc->createElement(QStringLiteral("RdmData"));
    // Read once, so all devices in the element use the same time zone.
    const bool utc = rdmLogPref("logInUTC").toBool();
    for (RdmDevice *device : qAsConst(m_devList))
        e.appendChild(deviceEntry(device, utc).toElement(doc));
    return e;
}

// Writes on the calling thread, unlike snapshotDeviceLogs. The entry is therefore not ordered
// after snapshots that are still pending, unless waitForDeviceLogs is called first.
void RdmDeviceData::logRdmDeviceFile(RdmDevice *device)
{
    if (!device)
        return;
    const std::optional<DeviceLogSettings> settings = readDeviceLogSettings(&m_logPathWarned);
    if (settings)
        appendDeviceLog(deviceLogPath(settings->folder, device), deviceLogEntry(device, *settings));
}

// Builds the entries of all given devices at once and leaves only the file writing to the log
// thread. It returns before the files are written; waitForDeviceLogs is the way to wait for them.
// The device pointers must be valid, as they are used without a test.
void RdmDeviceData::snapshotDeviceLogs(const QList<RdmDevice *> &devices)
{
    if (devices.isEmpty())
        return;
    const std::optional<DeviceLogSettings> settings = readDeviceLogSettings(&m_logPathWarned);
    if (!settings)
        return;
    // Each pending snapshot keeps its entries in memory, so writing that is slower than the ticks
    // would let them pile up. At the limit the whole snapshot is dropped, never a part of it.
    if (m_pendingLogSnapshots.load() >= MaxPendingLogSnapshots) {
        if (m_logBacklogWarning.allow())
            qWarning().noquote() << QStringLiteral("Device logs: %1 snapshots still being written; this "
                                                   "snapshot's entries are dropped")
                                        .arg(m_pendingLogSnapshots.load());
        return;
    }
    // The entries are made here, from the devices as they are now; the files
    // are written on the log thread, in the order of the snapshots.
    auto entries = std::make_shared<QVector<QPair<QString, QByteArray>>>();
    entries->reserve(devices.size());
    const QString folder = QDir::cleanPath(settings->folder) + QLatin1Char('/');
    for (RdmDevice *device : devices)
        entries->append({folder + deviceLogName(device), deviceLogEntry(device, *settings)});
    // Raised before the task starts, so the task's decrement cannot come first. The task holds
    // finished bytes and the address of this counter but no device pointer: devices may change or
    // be deleted meanwhile, while the registry has to outlive the task.
    ++m_pendingLogSnapshots;
    std::atomic<int> *pending = &m_pendingLogSnapshots;
    m_logWriter.start([entries, pending] {
        // The result of each append is ignored, so a file that cannot be written does not hold up
        // the entries after it.
        for (const auto &entry : qAsConst(*entries))
            appendDeviceLog(entry.first, entry.second);
        --*pending;
    });
}

void RdmDeviceData::waitForDeviceLogs()
{
    // Blocks the caller until the queued snapshots are written. The count of pending snapshots has
    // then dropped as well, since each task lowers it before it ends.
    m_logWriter.waitForDone();
}

// --- online report and status mail -------------------------------------------

QString RdmDeviceData::createOnlineLog() const
{
    int online = 0;
    int offline = 0;
    int other = 0;
    QList<const RdmDevice *> offlineDevices;
    for (const RdmDevice *device : m_devList) {
        switch (device->getOnlineState()) {
        case RdmDevice::StateOnline:
            ++online;
            break;
        case RdmDevice::StateOffline:
            ++offline;
            offlineDevices.append(device);
            break;
        default:
            // Takes in both StateUnknown and StateError, so the three counts add up to the number
            // of listed devices.
            ++other;
            break;
        }
    }
    const QString place = rdmLogPref("placeLocation").toString();
    QString html = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n");
    html += QStringLiteral("<html>\n <head>\n"
                           " <meta http-equiv=\"content-type\" content=\"text/html; charset=ISO-8859-1\">\n"
                           " </head>\n <body bgcolor=\"#ffffff\" text=\"#000000\">\n"
                           " <font face=\"Helvetica, Arial, sans-serif\">\n");
    html += tr("<h2>RDM online status report from %1</h2>").arg(place.toHtmlEscaped());
    html += tr("<h3>Total number of RDM devices: %1</h3>\n").arg(m_devList.size());
    html += tr("<p><font color=\"green\"><b>Devices online: %1</b></font></p>\n").arg(online);
    html += tr("<p><font color=\"red\">Devices offline: %1</font><br>\n").arg(offline);
    // The table appears only when it has rows: with 3 devices online, 1 offline and 1 unknown it
    // has a single row, and with none offline it is left out entirely.
    if (offline > 0) {
        html += QStringLiteral("<style type=\"text/css\">\n"
                               "table.uids { border-width: 1px; border-spacing: 2px; border-style: outset;"
                               " border-color: red; border-collapse: collapse; background-color: white; }\n"
                               "table.uids th, table.uids td { border-width: 1px; padding: 4px; border-style: inset;"
                               " border-color: gray; background-color: white; }\n"
                               "</style>\n");
        html += QStringLiteral(" <table class=\"uids\">\n <tr>\n <th>Uid</th>\n <th>Label</th>\n"
                               " <th>Location</th>\n </tr>\n");
        // Labels and locations come from the network and the user.
        for (const RdmDevice *device : qAsConst(offlineDevices)) {
            html += QStringLiteral(" <tr>\n");
            // Each text is escaped before it enters the markup, so a label such as A<B is shown as
            // typed and cannot break the table.
            for (const QString &cell : {device->getUid(), device->getLabel(), device->getLocation()})
                html += QStringLiteral(" <td>%1</td>\n").arg(cell.toHtmlEscaped());
            html += QStringLiteral(" </tr>\n");
        }
        html += QStringLiteral(" </table>");
    }
    // The run of spaces belongs to the text by which tr() finds a translation. Closing it up would
    // make a stored translation miss.
    html += tr("</p><p><font color=\"gray\">Devices discovered (not                    complete yet): %1</font></p>\n")
                .arg(other);
    html += QStringLiteral(" </font>\n </body>\n</html>\n");
    return html;
}

void RdmDeviceData::sendRdmDeviceStatusMail()
{
    // The kit's waits run a local event loop, in which the keep-alive tick
    // can call again.
    if (m_sendingMail) {
        qCDebug(lcRdm) << "Status mail still being sent: this call is dropped";
        return;
    }
    m_sendingMail = true;
    // Clears the flag on every return below, early ones included. Being declared before the
    // message and the client, it is destroyed after them, so a call arriving while they shut down
    // is still dropped.
    struct Done
    {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_sendingMail};

    // The report shows the registry as it is now, not after the waits.
    const QString report = createOnlineLog();
    const QString place = rdmLogPref("placeLocation").toString();
    const QString to = rdmLogPref("dailyOnlineEmailToAddress").toString();

    MimeMessage message(true);
    const QString subject = tr("RDM online status report from %1").arg(place);
    message.setSender(EmailAddress(mailPref("senderEmail").toString(), QStringLiteral("TessaraMonitor RDM Log")));
    message.addRecipient(EmailAddress(to, to), MimeMessage::To);
    message.setSubject(subject);
    MimeHtml html{QString()};
    html.setHtml(report);
    message.addPart(&html);

    // A stored number outside the enumeration is pulled to its nearest end, so the cast below
    // stays in range: -1 becomes 0 and anything above TlsConnection becomes TlsConnection. This
    // relies on TlsConnection being the highest value.
    const int security = qBound(0, mailPref("security").toInt(), int(SmtpClient::TlsConnection));
    SmtpClient client(mailPref("smtpServer").toString(), mailPref("smtpPort").toInt(),
                      SmtpClient::ConnectionType(security));
    client.connectToHost();
    // Each step has its own timeout, so connecting, logging in and sending can together take up to
    // three times this value. A failed step ends the attempt with a debug line; there is no retry
    // and the caller is not told.
    if (!client.waitForReadyConnected(m_mailStepTimeoutMs)) {
        qCDebug(lcRdm) << "Failed to connect to host!";
        client.quit();
        return;
    }
    if (mailPref("authReq").toBool()) {
        // The password never crosses the network in the clear.
        if (security == SmtpClient::TcpConnection) {
            // Refused before login is called, so neither the user name nor the password is handed
            // to the client on a plain connection.
            qCDebug(lcRdm) << "Failed to login! Authentication needs an encrypted connection.";
            client.quit();
            return;
        }
        // Bounded like the security setting, with AuthLogin as the highest method.
        const int method = qBound(0, mailPref("authMethod").toInt(), int(SmtpClient::AuthLogin));
        client.login(mailPref("userName").toString(), mailPref("password").toString(), SmtpClient::AuthMethod(method));
        if (!client.waitForAuthenticated(m_mailStepTimeoutMs)) {
            qCDebug(lcRdm) << "Failed to login!";
            client.quit();
            return;
        }
    }
    client.sendMail(message);
    if (!client.waitForMailSent(m_mailStepTimeoutMs)) {
        qCDebug(lcRdm) << "Failed to send mail!";
        client.quit();
        return;
    }
    client.quit();
    qCDebug(lcRdm) << "Sent email message";
}
