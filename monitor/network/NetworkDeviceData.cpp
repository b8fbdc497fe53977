/*
 * Turns received datagrams into a tree of devices found by MAC text and a list of Art-Net
 * universes found by sender address, and reports changes through signals. Poll replies with a
 * listed OEM code, discovery packets and switch reports meet in processTessaraDetect, which
 * creates, replaces or reconnects node objects. A datagram handler asks an admit function before
 * it creates anything. m_devices owns the devices, while m_deviceByMac and m_peersByIpv4 only
 * point at them or their addresses, so these three must change together. One timer ages the
 * Art-Net records and reports changed rows, the other keeps connected sessions alive.
 */
#include "NetworkDeviceData.h"

#include "ArtNetDeviceData.h"
#include "ArtNetOem.h"
#include "ArtNetUniverseData.h"
#include "ArtNetUniverseItem.h"
#include "HostAddress.h"
#include "NetworkDevice.h"
#include "NetworkLog.h"
#include "NetworkPeer.h"
#include "Preferences.h"
#include "TsraDmxNode.h"
#include "TsraNode.h"
#include "XmlStoreFile.h"

#include <QDebug>
#include <QDomDocument>
#include <QStaticText>
#include <QTimer>

#include <cstring>
#include <utility>

namespace {

// "aa:bb:cc:dd:ee:ff", lower case; built for every datagram, so without
// the formatting machinery of QString::arg.
QString macText(const quint8 *mac)
{
    static const char digits[] = "0123456789abcdef";
    // Six digit pairs and five colons make 17 characters; there is no terminator because the
    // length is passed to QString.
    QChar text[17];
    for (int i = 0; i < 6; ++i) {
        // Byte i fills positions 3i and 3i + 1: 0x5C at i = 2 splits into 5 and 12, so '5' and 'c'
        // land at 6 and 7.
        text[i * 3] = QLatin1Char(digits[mac[i] >> 4]);
        text[i * 3 + 1] = QLatin1Char(digits[mac[i] & 0x0F]);
        if (i < 5)
            text[i * 3 + 2] = QLatin1Char(':');
    }
    return QString(text, 17);
}

// The maker's nodes that also answer Art-Net, by OEM code: their model ids.
struct OemModel
{
    quint16 oem;
    quint16 model;
};
const OemModel kOemModels[] = {
    {ArtNetOem::Pellion12, 72}, {ArtNetOem::Pellion4, 71}, {ArtNetOem::Pellion2, 70},
    {ArtNetOem::Pellion1, 69},  {ArtNetOem::Brannic, 74},
};

// Switch names of the switch reports; any other name is the generic model 1.
struct SwitchModel
{
    const char *name;
    quint16 model;
};
const SwitchModel kSwitchModels[] = {
    {"Stramor", 1},      {"Stramor10", 58},   {"Stramor12", 36},   {"Stramor14A", 38},
    {"Stramor16B", 48},  {"Stramor16C", 56},  {"Stramor26D", 52},
};
constexpr quint16 kGenericSwitchModel = 1;

// Models for which a discovery packet counts as a sign of life. The range covers every model of
// kOemModels, so a poll reply from one of those nodes also marks it heard.
bool isSelfReportingModel(quint16 model)
{
    return (model >= 69 && model <= 74) || model == 82;
}

constexpr int kLevels = 256;
// The per-port arrays of an ArtPollReply have four entries, so a larger port count must never be
// used as an index.
constexpr int kMaxTodPorts = 4;
constexpr quint8 kPortOutputsDmx = 0x80;

} // namespace

NetworkDeviceData::NetworkDeviceData()
    : TessaraDeviceTreeItem(nullptr)
{
    // This is the program's first read of a setting: it brings the settings
    // store, with its dialog and pages, into being.
    readSettings();
    // Queued connections copy their arguments by registered type, so these must be known before a
    // signal carrying them crosses threads.
    qRegisterMetaType<MessageType>("MessageType");
    qRegisterMetaType<TessaraDetect>("TessaraDetect");

    // Neither timer has a parent, so the destructor deletes both; shutdown stops them before the
    // devices they walk are deleted.
    m_keepAliveTimer = new QTimer;
    m_keepAliveTimer->setInterval(KeepAliveTimerMs);
    connect(m_keepAliveTimer, &QTimer::timeout, this, &NetworkDeviceData::keepAlive);
    m_keepAliveTimer->start();

    m_artNetTimer = new QTimer;
    m_artNetTimer->setInterval(ArtNetTimerMs);
    connect(m_artNetTimer, &QTimer::timeout, this, &NetworkDeviceData::ArtNetTimerTimedOut);
    m_artNetTimer->start();

    // The position in this list is the Style byte, so the order is fixed: styleName(2) gives
    // "Media server", and 7 or more gives "Unknown". The texts are translated once, here.
    m_styleNames << tr("Node") << tr("Server") << tr("Media server") << tr("Routing device") << tr("Backup device")
                 << tr("Configuration tool") << tr("Visualiser / monitor");
    makeLevelTexts();
}

// After shutdown the device list is empty, so the deletion here only matters for devices added
// since an earlier shutdown. Universe data is given a pointer to m_levelTexts, so the universes go
// before the texts.
NetworkDeviceData::~NetworkDeviceData()
{
    shutdown();
    qDeleteAll(m_devices);
    m_devices.clear();
    clearAllUniverses();
    qDeleteAll(m_levelTexts);
    m_levelTexts.clear();
    delete m_artNetTimer;
    delete m_keepAliveTimer;
}

// Builds three blocks of 256 texts in the order decimal, hexadecimal, percent, so that mode * 256
// + level is a direct index: entry 511 is "FF" and entry 640, level 128 in the third block, is
// "50%".
void NetworkDeviceData::makeLevelTexts()
{
    m_levelTexts.reserve(3 * kLevels);
    for (int v = 0; v < kLevels; ++v)
        m_levelTexts << new QStaticText(QString::number(v));
    for (int v = 0; v < kLevels; ++v)
        m_levelTexts << new QStaticText(QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper());
    // Integer division rounds down, so level 254 shows 99% and only 255 shows 100%.
    for (int v = 0; v < kLevels; ++v)
        m_levelTexts << new QStaticText(QStringLiteral("%1%").arg(v * 100 / 255));
    // The default text format tests each string for markup; plain text skips that test.
    for (QStaticText *text : qAsConst(m_levelTexts))
        text->setTextFormat(Qt::PlainText);
}

QString NetworkDeviceData::fileName()
{
    return QStringLiteral("networkdata.xml");
}

QString NetworkDeviceData::styleName(quint8 style) const
{
    return style < m_styleNames.size() ? m_styleNames.at(style) : tr("Unknown");
}

int NetworkDeviceData::childCount() const
{
    return m_devices.size();
}

int NetworkDeviceData::columnCount() const
{
    return 2;
}

QVariant NetworkDeviceData::data(int column, int role) const
{
    Q_UNUSED(column)
    Q_UNUSED(role)
    return QVariant();
}

TessaraDeviceTreeItem *NetworkDeviceData::child(int row)
{
    return row >= 0 && row < m_devices.size() ? m_devices.at(row) : nullptr;
}

int NetworkDeviceData::row() const
{
    return 0;
}

void NetworkDeviceData::doubleClicked()
{
}

void NetworkDeviceData::rightClicked()
{
}

// Keeps a copy of the setting so that a poll reply costs no preference look-up;
// handleSettingsChanged refreshes it.
void NetworkDeviceData::readSettings()
{
    m_getTod = Preferences::instance()
                   ->getPref(QStringLiteral("Rdm"), QStringLiteral("RdmGeneralPref"), QStringLiteral("getTod"))
                   .toBool();
}

// Passes the device's node signals straight on as signals of the store, while added items go
// through a slot that first connects their log signal. The unique connections make a second call
// for the same device harmless.
void NetworkDeviceData::watchDevice(NetworkDevice *device)
{
    connect(device, &NetworkDevice::tessaraItemAdded, this, &NetworkDeviceData::handleTessaraItemAdded,
            Qt::UniqueConnection);
    connect(device, &NetworkDevice::nodeAboutToChange, this, &NetworkDeviceData::nodeAboutToChange,
            Qt::UniqueConnection);
    connect(device, &NetworkDevice::nodeChanged, this, &NetworkDeviceData::nodeChanged, Qt::UniqueConnection);
}

// The store owns the device from here on. Callers first check that its MAC is unknown, because
// m_deviceByMac keeps one device per text and a second insert would hide the first.
void NetworkDeviceData::addDevice(NetworkDevice *device)
{
    m_devices.append(device);
    m_deviceByMac.insert(device->getMacAddress(), device);
    // The views read the new row whole; the refresh reports what changes after.
    device->takeChangedColumns();
    // Addresses made in the device's constructor came before anyone could listen for peerAdded, so
    // they are indexed here and later ones through the signal.
    for (NetworkPeer *peer : device->getPeerData())
        indexPeer(peer);
    connect(device, &NetworkDevice::peerAdded, this, &NetworkDeviceData::indexPeer);
}

// Addresses of other protocols stay out of the index; getUniquePeer finds those by walking the
// devices.
void NetworkDeviceData::indexPeer(NetworkPeer *peer)
{
    if (peer->getIp().protocol() == QAbstractSocket::IPv4Protocol)
        m_peersByIpv4.insert(peer->getIp().toIPv4Address(), peer);
}

// A negative time passes at once. Only an admitted change is marked, so refused attempts do not
// extend the wait: with a 1000 ms interval and a change admitted at 0, one at 400 is refused and
// one at 1000 passes. Since a true result starts the interval, call this last, just before the
// rebuild.
bool NetworkDeviceData::admitModelChange(NetworkPeer *peer)
{
    const qint64 since = peer->msSinceModelChange();
    if (since < 0 || since >= m_limits.modelChangeIntervalMs) {
        peer->markModelChange();
        return true;
    }
    if (m_modelChangeWarning.allow())
        qWarning() << "Node at" << peer->getIp().toString() << "changes its model faster than once every"
                   << m_limits.modelChangeIntervalMs << "ms; the changes between are ignored";
    return false;
}

// With a limit of 4096, the 4096th device is still admitted and the next is refused; devices
// already stored are unaffected.
bool NetworkDeviceData::admitDevice()
{
    if (m_devices.size() < m_limits.devices)
        return true;
    if (m_deviceCapWarning.allow())
        qWarning() << "Device store full:" << m_devices.size() << "devices; new devices are dropped";
    return false;
}

bool NetworkDeviceData::admitUniverse()
{
    if (m_universeRows.size() < m_limits.universes)
        return true;
    if (m_universeCapWarning.allow())
        qWarning() << "Universe list full:" << m_universeRows.size() << "universes; new universes are dropped";
    return false;
}

// An address the device already has passes even at the cap, because it adds no child.
bool NetworkDeviceData::admitAddress(const NetworkDevice *device, const QHostAddress &ip)
{
    if (device->getPeer(ip) || device->childCount() < m_limits.addressesPerDevice)
        return true;
    if (m_addressCapWarning.allow())
        qWarning() << "Device" << device->getMacAddress() << "has" << device->childCount()
                   << "addresses; new addresses are dropped";
    return false;
}

// An address that does not exist yet has no records and passes here; admitAddress is what limits
// it.
bool NetworkDeviceData::admitRecord(const NetworkDevice *device, const QHostAddress &ip)
{
    const NetworkPeer *peer = device->getPeer(ip);
    if (!peer || peer->getArtNetDeviceDataHash().size() < m_limits.artNetRecordsPerAddress)
        return true;
    if (m_recordCapWarning.allow())
        qWarning().noquote() << QStringLiteral("Address %1 answers with %2 Art-Net OEM codes; new ones are dropped")
                                    .arg(ip.toString())
                                    .arg(peer->getArtNetDeviceDataHash().size());
    return false;
}

bool NetworkDeviceData::admitNode()
{
    // Counted for every model: the store cannot tell before making a node
    // whether it runs a session.
    if (TsraNode::sessionThreadCount() < m_limits.sessionThreads)
        return true;
    if (m_threadCapWarning.allow())
        qWarning() << "Node sessions full:" << TsraNode::sessionThreadCount() << "threads; new nodes are dropped";
    return false;
}

// A null peer is ignored. The connection is unique because handleTessaraItemAdded may connect the
// same address.
void NetworkDeviceData::connectLog(NetworkPeer *peer)
{
    if (peer)
        connect(peer, &NetworkPeer::sendArtNetLogMessage, this, &NetworkDeviceData::handleSendArtNetLogMessage,
                Qt::UniqueConnection);
}

// Lets poll replies and switch reports take the same path as real discovery packets. The version
// is the newest one accepted, so processTessaraDetect does not reject the result; mac must point
// to as many bytes as detect.mac holds.
TessaraDetect NetworkDeviceData::makeDetect(quint16 model, const QHostAddress &ip, const quint8 *mac)
{
    TessaraDetect detect = TessaraDetect::make();
    detect.setClass(Tessara::ClassDefault);
    detect.setVersion(MaxTessaraVersion);
    detect.setModel(model);
    detect.setIp(ip);
    std::memcpy(detect.mac, mac, sizeof detect.mac);
    return detect;
}

// Distinguishes three cases: an unknown MAC makes a device, a known address and OEM code updates
// its record, and a known device with a new address or OEM code gets another record. A reply
// dropped at a cap returns early and so skips the node handling at the end too.
void NetworkDeviceData::processArtPollReply(ArtPollReply reply, QHostAddress sender, quint16 port)
{
    Q_UNUSED(port)
    const QString mac = macText(reply.MAC);
    NetworkDevice *device = getNetworkDevice(mac);
    if (!device) {
        if (!admitDevice())
            return;
        device = new NetworkDevice(this, mac, sender, reply);
        // The first address is made in the device's constructor, before watchDevice connects
        // anything, so its log signal is connected by hand.
        connectLog(device->getPeer(sender));
        addDevice(device);
        emit tessaraItemAdded(device);
        watchDevice(device);
        checkForRdmTod(reply, sender);
        emit sendArtNetLogMessage(tr("discovered"), sender.toString(), MessageDiscovered, styleName(reply.Style));
    } else if (ArtNetDeviceData *record = device->getArtNetDeviceData(sender, reply.oem())) {
        // The online state is read before updatePacket takes in the new reply, because the log
        // line is about the time before it.
        if (!record->isOnline() && record->wasOnline())
            emit sendArtNetLogMessage(tr("recovered"), sender.toString(), MessageRecovered, styleName(reply.Style));
        // Replies arrive again and again, so the table of RDM devices is asked for anew only when
        // updatePacket returns true.
        if (record->updatePacket(reply))
            checkForRdmTod(reply, sender);
    } else {
        if (!admitAddress(device, sender) || !admitRecord(device, sender))
            return;
        device->createArtNetDeviceData(sender, reply, true);
        checkForRdmTod(reply, sender);
        emit sendArtNetLogMessage(tr("discovered"), sender.toString(), MessageDiscovered, styleName(reply.Style));
    }

    // The maker's nodes that answer Art-Net are its nodes too.
    for (const OemModel &m : kOemModels) {
        // The detect carries the reply's own MAC, so it finds the device handled above and adds or
        // refreshes its node there; a reply with the Brannic code, for example, becomes a detect
        // of model 74.
        if (m.oem == reply.oem()) {
            processTessaraDetect(makeDetect(m.model, sender, reply.MAC), sender);
            break;
        }
    }
}

// The device is found by its MAC, but the node belongs to the address the datagram came from. An
// unknown MAC makes a device, a missing or different node is made anew, and a matching node is
// marked heard or asked to connect.
void NetworkDeviceData::processTessaraDetect(const TessaraDetect &detect, const QHostAddress &sender)
{
    if (detect.getVersion() > MaxTessaraVersion) {
        qCDebug(lcNetwork).nospace() << "Unsuported Tessara Version " << detect.getVersion();
        return;
    }
    const QString mac = macText(detect.mac);
    NetworkDevice *device = getNetworkDevice(mac);
    if (!device) {
        if (!admitDevice() || !admitNode())
            return;
        device = new NetworkDevice(this, mac, sender, detect);
        addDevice(device);
        emit tessaraItemAdded(device);
        watchDevice(device);
        connectLog(device->getPeer(sender));
        return;
    }
    const quint16 model = detect.getModel();
    NetworkPeer *peer = device->getPeer(sender);
    TsraNode *node = peer ? peer->getTessaraDeviceData() : nullptr;
    if (!node || node->getOem() != model) {
        // The caps are asked before admitModelChange, so that a refusal by them does not use up
        // the model change interval. The first node at an address is not subject to that interval.
        if (!admitAddress(device, sender) || !admitNode())
            return;
        // A model change rebuilds the node and its session.
        if (node && !admitModelChange(peer))
            return;
        device->createTessaraDeviceData(sender, detect, true);
        return;
    }
    // A node without a session has nothing to reconnect, and a connected one needs nothing more.
    // For models outside isSelfReportingModel the packet changes nothing here; those without a
    // session are marked heard in processLoopwayData.
    if (!node->isThreaded() || node->isConnected()) {
        if (isSelfReportingModel(model))
            node->setHeard(true);
        return;
    }
    // A node of this model that has a session but no connection is not asked to connect.
    if (model == Tessara::MonitorModel)
        return;
    // Not connected yet: ask again; the watchdog ends the pending state.
    node->connectNode();
    node->setPending(true);
    node->watchdog()->start(TsraNode::WatchdogMs);
}

// Asks a node for its RDM devices on the ports that output DMX. A reply that claims more than four
// ports is ignored whole, not cut to four, and one without output ports sends no request.
void NetworkDeviceData::checkForRdmTod(const _ArtPollReply &reply, const QHostAddress &sender)
{
    if (!m_getTod || reply.numPorts() > kMaxTodPorts)
        return;
    QList<quint8> addresses;
    for (int i = 0; i < reply.numPorts(); ++i) {
        // The low byte of the port-address has the sub-net in its upper half and the universe in
        // its lower: SubSwitch 2 and SwOut 5 give 0x25. The net travels separately in the signal.
        if (reply.PortTypes[i] & kPortOutputsDmx)
            addresses << quint8((reply.SubSwitch << 4) | (reply.SwOut[i] & 0x0F));
    }
    if (!addresses.isEmpty())
        emit requestArtTod(addresses, reply.NetSwitch, sender);
}

// A universe already known is updated in place and the method returns, which is the usual path for
// repeated frames. Only a new pair of sender and port-address reaches the cap and gets a row.
void NetworkDeviceData::processArtDmx(ArtDmx dmx, QHostAddress sender, quint16 port)
{
    Q_UNUSED(port)
    ArtNetUniverseData *source = m_universes.value(sender);
    if (source) {
        if (ArtNetUniverseItem *item = source->getUniverse(dmx.portAddress())) {
            item->updateData(dmx);
            return;
        }
    }
    if (!admitUniverse())
        return;
    int index = 0;
    if (source) {
        // Must be read before createUniverse, which would raise the count by one. The new row goes
        // at the end of its source's block: if A has 2 universes and B has 3, a new one from A
        // gets row 2 and B's rows move from 2-4 to 3-5, while a new source would start at row 5.
        index = universeCount(sender);
        source->createUniverse(dmx, sender);
    } else {
        index = universeCount();
        source = new ArtNetUniverseData(&m_levelTexts, dmx, sender);
        m_universes.insert(sender, source);
        // The list owns the source, and clearAllUniverses deletes through it; the hash only serves
        // the look-up by sender.
        m_universeSources.append(source);
    }
    // The row is inserted before the signal goes out, so a receiver can fetch the universe by the
    // announced index at once.
    m_universeRows.insert(index, source->getUniverse(dmx.portAddress()));
    emit artNetUniverseAdded(index);
}

void NetworkDeviceData::reply(const QString &text, const QHostAddress &sender)
{
    emit sendUdpMessage(text.toLatin1(), sender);
}

// Field 1 is the command, compared without regard to case; field 0 is not examined here. Every
// failure is answered to the sender.
void NetworkDeviceData::processUdpNodeMsg(QStringList fields, QHostAddress sender)
{
    if (fields.size() < 2) {
        reply(QStringLiteral("ERROR|UNSUFICIENT_PARAMETERS| %1").arg(fields.size()), sender);
        return;
    }
    qCDebug(lcNetwork) << "NODE UDP message received:" << fields;
    if (fields.at(1).compare(QLatin1String("TRIGGER"), Qt::CaseInsensitive) == 0)
        processTrigger(fields, sender);
    else
        reply(QStringLiteral("NODE|ERROR|UNKNOWN_PARAMETER|") + fields.at(1), sender);
}

// Fields 2 to 4 are universe, channel and value in hexadecimal, so "10" means 16; field 5 is an
// optional node address. Each error is answered with its own text and ends the handling.
void NetworkDeviceData::processTrigger(const QStringList &fields, const QHostAddress &sender)
{
    if (fields.size() < 5) {
        reply(QStringLiteral("NODE|TRIGGER|PARSE_ERROR"), sender);
        return;
    }
    // Every field is checked before anything is sent: a number out of its
    // range is refused, never cut to fit.
    bool ok = false;
    const int universe = fields.at(2).toInt(&ok, 16);
    if (!ok || universe < 0 || universe > MaxTriggerUniverse) {
        reply(QStringLiteral("NODE|TRIGGER|INVALID_UNIVERSE"), sender);
        return;
    }
    const int channel = fields.at(3).toInt(&ok, 16);
    // Channels count from 1; the highest, 512, is written "200" in the message.
    if (!ok || channel < 1 || channel > 512) {
        reply(QStringLiteral("NODE|TRIGGER|INVALID_CHANNEL"), sender);
        return;
    }
    const int value = fields.at(4).toInt(&ok, 16);
    if (!ok || value < 0 || value > 0xFF) {
        reply(QStringLiteral("NODE|TRIGGER|INVALID_VALUE"), sender);
        return;
    }
    // An empty address field is no address: the command is broadcast and
    // the answer says so. Any other text must be a node's IPv4 address.
    const bool toNode = fields.size() > 5 && !fields.at(5).isEmpty();
    QHostAddress node;
    if (toNode) {
        node = HostAddress::plainIpv4(QHostAddress(fields.at(5).trimmed()));
        if (node.protocol() != QAbstractSocket::IPv4Protocol || node == QHostAddress(QHostAddress::AnyIPv4)) {
            reply(QStringLiteral("NODE|TRIGGER|INVALID_ADDRESS"), sender);
            return;
        }
    }

    ArtCommand command = ArtNet::makeRecord<ArtCommand>(ArtNet::OpCommand);
    qToBigEndian<quint16>(TriggerEstaMan, command.EstaMan);
    // Nine bytes: four of head, two each for universe and channel with the high byte first, and
    // one value. Universe "1", channel "A" and value "FF" give 00 01 00 01 00 01 00 0A FF.
    command.setLength(9);
    const quint8 head[4] = {0x00, 0x01, 0x00, 0x01};
    std::memcpy(command.Data, head, sizeof head);
    qToBigEndian<quint16>(quint16(universe), command.Data + 4);
    qToBigEndian<quint16>(quint16(channel), command.Data + 6);
    command.Data[8] = quint8(value);

    if (!toNode) {
        emit sendArtCommand(command, QHostAddress());
        reply(QStringLiteral("NODE|TRIGGER|BCAST|OK"), sender);
        return;
    }
    // The OK that follows says the command was handed on for sending, not that the node received
    // it.
    emit sendArtCommand(command, node);
    reply(QStringLiteral("NODE|TRIGGER|OK"), sender);
}

// Works out the switch's model from its name and what is already known, then passes it on as a
// discovery packet, which creates the device if needed. The MAC is looked up as given, so it needs
// the lower-case form that macText produces.
void NetworkDeviceData::processLoopwayData(QString mac, QHostAddress address, QString name)
{
    NetworkDevice *device = getNetworkDevice(mac);
    TsraNode *node = device ? device->getTessaraDeviceData(address) : nullptr;
    quint16 highest = 0;
    // A switch report is a sign of life for a switch; a node with its own
    // session is connected by its worker only.
    if (node && !node->isThreaded()) {
        node->setHeard(true);
        node->watchdog()->start(TsraNode::WatchdogMs);
    }
    if (device) {
        // The highest model number among all addresses of the device counts, not just the one at
        // the reporting address.
        for (const NetworkPeer *peer : device->getPeerData()) {
            if (const TsraNode *n = peer->getTessaraDeviceData())
                highest = qMax(highest, n->getOem());
        }
    }

    quint16 model = kGenericSwitchModel;
    for (const SwitchModel &m : kSwitchModels) {
        if (name == QLatin1String(m.name)) {
            model = m.model;
            break;
        }
    }
    // A switch whose exact model is known is not downgraded by a report
    // under the generic name.
    if (node && highest > model)
        model = highest;

    quint8 bytes[6] = {};
    const QStringList fields = mac.split(QLatin1Char(':'));
    // Missing fields leave zero bytes, and text that is not hexadecimal also reads as zero.
    for (int i = 0; i < 6 && i < fields.size(); ++i)
        bytes[i] = quint8(fields.at(i).toUInt(nullptr, 16));
    processTessaraDetect(makeDetect(model, address, bytes), address);
}

void NetworkDeviceData::handleSettingsChanged()
{
    for (ArtNetUniverseData *source : qAsConst(m_universeSources))
        source->handleSettingChanged();
    readSettings();
}

void NetworkDeviceData::handleTessaraItemAdded(TessaraDeviceTreeItem *item)
{
    // Every address reports its silent records, not only a device's first.
    if (auto *peer = qobject_cast<NetworkPeer *>(item))
        connect(peer, &NetworkPeer::sendArtNetLogMessage, this, &NetworkDeviceData::handleSendArtNetLogMessage,
                Qt::UniqueConnection);
    emit tessaraItemAdded(item);
}

void NetworkDeviceData::handleSendArtNetLogMessage(QString message, QString source, MessageType type, quint8 style)
{
    emit sendArtNetLogMessage(message, source, type, styleName(style));
}

void NetworkDeviceData::ArtNetTimerTimedOut()
{
    // In UTC: a local time goes through the time zone at every comparison.
    const QDateTime time = now().toUTC();
    // Per column, the first and last row that changed.
    int first[2] = {-1, -1};
    int last[2] = {-1, -1};
    for (int row = 0; row < m_devices.size(); ++row) {
        NetworkDevice *device = m_devices.at(row);
        for (NetworkPeer *peer : device->getPeerData())
            peer->ArtNetTimerTimedOut(time);
        // Taken after the addresses are aged, so that changes made by this pass go out in the same
        // tick. Bit 0 stands for column 0 and bit 1 for column 1.
        const int changed = device->takeChangedColumns();
        for (int column = 0; column < 2; ++column) {
            if (!(changed & (1 << column)))
                continue;
            if (first[column] < 0)
                first[column] = row;
            last[column] = row;
        }
    }
    // The rows that changed, one range per column: a notice of every cell
    // made the sort proxy re-sort every device each tick, and one per row
    // made the views handle thousands of notices.
    for (int column = 0; column < 2; ++column) {
        // The range may include unchanged rows: changes in rows 3 and 9 of column 1 give one
        // signal for 3 to 9.
        if (first[column] >= 0)
            emit deviceRowsChanged(first[column], last[column], column, column);
    }
}

// Nodes without a session or still unconnected are skipped; those are handled when their next
// datagram arrives. The extra update applies only to nodes that have a DMX part.
void NetworkDeviceData::keepAlive()
{
    for (NetworkDevice *device : qAsConst(m_devices)) {
        for (NetworkPeer *peer : device->getPeerData()) {
            TsraNode *node = peer->getTessaraDeviceData();
            if (!node || !node->isThreaded() || !node->isConnected())
                continue;
            node->keepAlive();
            if (TsraDmxNode *dmx = node->dmxNode())
                dmx->UpdateInfo();
        }
    }
}

NetworkDevice *NetworkDeviceData::getNetworkDevice(const QString &mac) const
{
    return m_deviceByMac.value(mac);
}

QStringList NetworkDeviceData::getMacList() const
{
    QStringList macs;
    for (const NetworkDevice *device : m_devices)
        macs << device->getMacAddress();
    return macs;
}

// Searches the list from the start and gives -1 for a device that is not in it. The cast is needed
// only because the list holds non-const pointers.
int NetworkDeviceData::getIndexOfNetworkDevice(const NetworkDevice *device) const
{
    return int(m_devices.indexOf(const_cast<NetworkDevice *>(device)));
}

// Null means either that nobody has the address or that more than one device has it, so callers
// cannot tell the two apart. IPv4 goes through the index, anything else through every device.
NetworkPeer *NetworkDeviceData::getUniquePeer(const QHostAddress &address) const
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4) {
        const auto range = m_peersByIpv4.equal_range(v4);
        NetworkPeer *found = nullptr;
        for (auto it = range.first; it != range.second; ++it) {
            // One device may list an address twice only through a project file.
            if (found && found->parentItem() != it.value()->parentItem())
                return nullptr;
            if (!found)
                found = it.value();
        }
        return found;
    }
    NetworkPeer *found = nullptr;
    for (const NetworkDevice *device : m_devices) {
        if (NetworkPeer *peer = device->getPeer(address)) {
            if (found)
                return nullptr;
            found = peer;
        }
    }
    return found;
}

// With A holding 2 universes and B 3, the result is 2 for A and 5 for B. An unknown source never
// ends the loop early and gives the total.
int NetworkDeviceData::universeCount(const QHostAddress &source) const
{
    int count = 0;
    for (const ArtNetUniverseData *data : m_universeSources) {
        count += data->universeCount();
        if (data->getHostAddress() == source)
            break;
    }
    return count;
}

// The rows and the hash only borrow their pointers, so they are emptied first, and the list is
// emptied before its sources are deleted; nothing that asks the store during the deletion can get
// a dying object.
void NetworkDeviceData::clearAllUniverses()
{
    m_universeRows.clear();
    m_universes.clear();
    const QList<ArtNetUniverseData *> sources = std::exchange(m_universeSources, {});
    qDeleteAll(sources);
}

void NetworkDeviceData::lampIdSelectionChanged(QList<unsigned int> lampIds)
{
    for (ArtNetUniverseData *source : qAsConst(m_universeSources))
        source->lampIdSelectionChanged(lampIds);
}

QDomElement NetworkDeviceData::storeNetworkDevices(QDomDocument *doc) const
{
    QDomElement list = doc->createElement(QStringLiteral("NetworkDeviceList"));
    for (const NetworkDevice *device : m_devices)
        list.appendChild(device->storeNetworkDevice(doc));
    return list;
}

bool NetworkDeviceData::saveNetworkDeviceData(const QString &folder)
{
    QDomDocument doc = XmlStoreFile::createForProject(QStringLiteral("NetworkData"), QStringLiteral("NetworkData"));
    doc.documentElement().appendChild(storeNetworkDevices(&doc));
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc);
}

// Merges the stored devices into the present ones: a known MAC is extended in place and only an
// unknown one makes a device. The caps for datagrams are not asked here.
void NetworkDeviceData::loadNetworkDevices(QDomNode *node)
{
    emit devicesAboutToBeRestored();
    for (QDomNode child = node->firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement() || child.nodeName() != QLatin1String("NetworkDevice"))
            continue;
        const QString mac = child.toElement().attribute(QStringLiteral("mac"));
        NetworkDevice *device = getNetworkDevice(mac);
        if (!device) {
            device = new NetworkDevice(this, mac);
            addDevice(device);
            // Restored devices report their addresses like discovered ones.
            watchDevice(device);
        }
        device->loadNetworkDevice(&child);
        // Sent for devices that were already known too, so receivers must accept an item they have
        // seen before.
        emit tessaraItemAdded(device);
    }
}

// A valid document without a device list still returns true and adds nothing.
bool NetworkDeviceData::loadNetworkDeviceData(const QString &folder)
{
    const std::optional<QDomDocument> doc = XmlStoreFile::readRoot(
        XmlStoreFile::filePath(folder, fileName()), QStringLiteral("NetworkData"), "loadNetworkDeviceData");
    if (!doc)
        return false;
    const QDomElement root = doc->documentElement();
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() == QLatin1String("NetworkDeviceList"))
            loadNetworkDevices(&child);
    }
    return true;
}

QDomElement NetworkDeviceData::logData(QDomDocument *doc)
{
    QDomElement element = doc->createElement(QStringLiteral("NetworkData"));
    QDomElement devices = doc->createElement(QStringLiteral("DeviceData"));
    for (const NetworkDevice *device : qAsConst(m_devices))
        devices.appendChild(device->logData(doc));
    element.appendChild(devices);
    QDomElement universes = doc->createElement(QStringLiteral("UniverseData"));
    for (ArtNetUniverseData *source : qAsConst(m_universeSources)) {
        QDomElement list = source->logData(doc);
        // The sender's address is set here on the element the source built, so each list of
        // universes in the log can be told apart.
        list.setAttribute(QStringLiteral("SrcIp"), source->getHostAddress().toString());
        universes.appendChild(list);
    }
    element.appendChild(universes);
    return element;
}

// The flag is set before any work, so a repeated or nested call returns at once. Universes and
// level texts stay until the destructor.
void NetworkDeviceData::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_artNetTimer->stop();
    m_keepAliveTimer->stop();
    // The node objects' session threads end here, while the application
    // object still exists: the nodes ask them to quit, then they are waited for.
    m_deviceByMac.clear();
    m_peersByIpv4.clear();
    qDeleteAll(m_devices);
    m_devices.clear();
    // Must follow the deletion: the wait would otherwise begin before the nodes had asked their
    // sessions to quit.
    TsraNode::endSessions();
}
