/*
 * Keeps the state of one RDM responder: where it is reached, its sub-devices, queued status ids,
 * status messages and online state. Model-wide texts live in the shared RdmContainer under the
 * unique model id, so devices of one model show the same ones. The sub-device map ties much of the
 * rest together: setSubDeviceCount empties it and sets how many are expected, addSubDevice fills
 * it, and addressing and saving walk it in id order. A keep-alive counter, raised by
 * checkKeepAliveStatus and reset by clearAliveStatus, moves the device between online and offline.
 */
#include "RdmDevice.h"

#include "ArtNetDeviceData.h"
#include "GlobalVar.h"
#include "NetworkPeer.h"
#include "RdmContainer.h"
#include "RdmStatusMessage.h"
#include "RdmXmlAttr.h"
#include "TsraNode.h"
#include "WarningLimiter.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <algorithm>

namespace {
// Puts the two manufacturer bytes into the top 16 bits and leaves the rest zero: bytes 0x12 and
// 0x34 give 0x1234000000000000.
quint64 manufacturerSeed(const T_Uid &uid)
{
    return quint64(uid.manufacturer[0]) << 56 | quint64(uid.manufacturer[1]) << 48;
}
} // namespace

RdmDevice::RdmDevice(NetworkPeer *peer, quint8 port, quint16 universe, const QString &uidText, const T_Uid &uid,
                     QObject *parent)
    : RdmSubDevice(manufacturerSeed(uid), parent)
    , m_uidText(uidText)
    , m_uid(uid)
    , m_location(tr("Undefined"))
    , m_container(GlobalVar::instance()->rdmContainer())
{
    update(peer, port, universe);
    setObjectName(QStringLiteral("RdmDevice"));
}

RdmDevice::~RdmDevice()
{
    clearStatusMessages();
    // The sub-devices also have this device as parent; a deleted QObject leaves its parent's child
    // list, so none is freed twice.
    qDeleteAll(m_subDevices);
    m_subDevices.clear();
}

void RdmDevice::setModelDescription(const QString &text)
{
    // Filed under the model id of this moment; when that id changes, the getters look under the
    // new one.
    m_container->addDevModel(getUniqueModelId(), text);
}

QString RdmDevice::getModelDescription() const
{
    return m_container->getDevModel(getUniqueModelId());
}

void RdmDevice::setManLabel(const QString &text)
{
    m_container->addDevMan(getUniqueModelId(), text);
}

QString RdmDevice::getManLabel() const
{
    const QString label = m_container->getDevMan(getUniqueModelId());
    // The comparison uses RdmContainer's translation context, so it has to stay in step with the
    // text the container uses there.
    if (label == RdmContainer::tr("Unknown"))
        return QStringLiteral("ESTA: 0x%1").arg(getEstaMan(), 4, 16, QLatin1Char(' '));
    return label;
}

void RdmDevice::setSoftVerLabel(const QString &text)
{
    m_container->addDevSoftVerLabel(getUniqueModelId(), text);
}

QString RdmDevice::getSoftVerLabel() const
{
    return m_container->getDevSoftVerLabel(getUniqueModelId());
}

void RdmDevice::setIdentifyState(bool on)
{
    RdmSubDevice::setIdentifyState(on);
    markOnline();
}

void RdmDevice::update(NetworkPeer *peer, quint8 port, quint16 universe)
{
    m_peer = peer;
    m_port = port;
    m_outlet = port;
    if (peer) {
        // Bound nodes number their ports per bind index; the newer nodes of
        // the maker number them across the whole device already.
        const ArtNetDeviceData *artNet = peer->getArtNetDeviceData(0);
        const TsraNode *node = peer->getTessaraDeviceData();
        const bool numbersAcross = node && NetworkPeer::getDeviceType(node->getOem()) == NetworkPeer::PellionType;
        // Bind index 2 with 4 ports per index turns port 1 into outlet 1 + (2 - 1) * 4 = 5; index
        // 1 adds nothing.
        if (artNet && artNet->getIpBindIndex() != 0 && !numbersAcross)
            m_outlet = quint8(port + (artNet->getIpBindIndex() - 1) * artNet->getNumPorts());
    }
    m_universe = universe;
    emit rdmDeviceUpdated(this);
}

QString RdmDevice::getPeerIp() const
{
    return getPeerHost().toString();
}

QHostAddress RdmDevice::getPeerHost() const
{
    return m_peer ? m_peer->getIp() : QHostAddress();
}

quint16 RdmDevice::getSubDeviceCount() const
{
    // Records already made plus those still expected, so the sum stays put while addSubDevice
    // works through the expected ones.
    return quint16(m_subDevices.size() + m_toFind);
}

RdmSubDevice *RdmDevice::getSubDevice(quint16 n)
{
    // Number 0 is the root device itself; an unknown number gives null.
    return n == 0 ? this : m_subDevices.value(n);
}

quint16 RdmDevice::getSubDeviceId(RdmSubDevice *s) const
{
    if (!s || s == this)
        return 0;
    for (auto it = m_subDevices.cbegin(); it != m_subDevices.cend(); ++it) {
        if (it.value() == s)
            return it.key();
    }
    // A sub-device that is not in the map also gives 0, the same answer as for the root.
    return 0;
}

// With 3 records made and 2 expected, a count of 5 changes nothing, while 6 drops all three
// records and expects 6 anew.
void RdmDevice::setSubDeviceCount(quint16 n)
{
    if (n == getSubDeviceCount())
        return;
    m_toFind = n;
    if (m_subDevices.isEmpty())
        return;
    // Windows show these records and their sensors and endpoints: they are
    // told while the records are still there.
    emit subDevicesAboutToBeRemoved(this);
    const QHash<quint16, RdmSubDevice *> old = m_subDevices;
    // The map is emptied before the records are deleted, so no lookup during their destruction can
    // return a dying one.
    m_subDevices.clear();
    qDeleteAll(old);
    emit subDeviceListChanged(this);
}

void RdmDevice::addSubDevice(quint16 n)
{
    if (n == 0 || m_subDevices.contains(n))
        return;
    // A new sub-device inherits only the manufacturer part of the model id, the same top 16 bits
    // that manufacturerSeed fills.
    m_subDevices.insert(n, new RdmSubDevice(getUniqueModelId() & 0xFFFF000000000000ULL, this));
    if (m_toFind > 0)
        --m_toFind;
    emit subDeviceListChanged(this);
}

void RdmDevice::setLocation(const QString &text)
{
    if (text == m_location)
        return;
    m_location = text;
    emit rdmDeviceUpdated(this);
}

bool RdmDevice::useApproved_E1_37_7_Version() const
{
    // The version id matters for one maker's devices only; for all others the result is true.
    return !(isKestrix() && getSoftwareVersionId() < Rdm::kestrixApprovedE137_7Version);
}

// Lays the sub-devices end to end in id order. With base 1, sum 12 and footprints of 4 they start
// at 1, 5 and 9; the next address, 13, reaches the end and stops the loop, so later ones keep
// their address.
void RdmDevice::setDmxBlockAddress(quint16 footprintSum, quint16 baseAddress)
{
    QList<quint16> ids = m_subDevices.keys();
    std::sort(ids.begin(), ids.end());
    quint16 address = baseAddress;
    const quint16 end = quint16(footprintSum + baseAddress);
    for (quint16 id : qAsConst(ids)) {
        RdmSubDevice *sub = m_subDevices.value(id);
        sub->setDmxStartAddr(address);
        address = quint16(address + sub->getDmxFootprint());
        if (!(address < end))
            break;
    }
}

void RdmDevice::setStatusId(quint16 id, bool front)
{
    if (front)
        m_statusIds.prepend(id);
    else
        m_statusIds.append(id);
}

quint16 RdmDevice::getStatusId()
{
    // 0 means the queue is empty.
    return m_statusIds.isEmpty() ? 0 : m_statusIds.takeFirst();
}

// Takes ownership of the message: it is deleted here when it becomes the oldest over the cap, or
// by clearStatusMessages.
void RdmDevice::addStatusMessage(RdmStatusMessage *m)
{
    if (!m)
        return;
    while (m_statusMessages.size() >= Rdm::maxStatusMessagesPerDevice) {
        // Every device can be flooded: one line a minute for all of them.
        static WarningLimiter capWarning;
        if (capWarning.allow()) {
            qWarning().noquote() << QStringLiteral("%1: more than %2 status messages, dropping the oldest")
                                        .arg(m_uidText)
                                        .arg(Rdm::maxStatusMessagesPerDevice);
        }
        delete m_statusMessages.takeFirst();
    }
    m_statusMessages.append(m);
    emit addMessage(m);
}

void RdmDevice::clearStatusMessages()
{
    qDeleteAll(m_statusMessages);
    m_statusMessages.clear();
}

void RdmDevice::markOnline()
{
    if (m_onlineState == StateUnknown || m_onlineState == StateOffline) {
        m_onlineState = StateOnline;
        emit rdmDeviceUpdated(this);
    }
}

// Two calls without a sign of life return 1 and 2; the third takes the device offline. While
// requests are waiting the counter stands still.
quint8 RdmDevice::checkKeepAliveStatus()
{
    if (m_waitingRequests != 0)
        return 0;
    if (m_keepAlive < 2) {
        ++m_keepAlive;
        return m_keepAlive;
    }
    if (m_onlineState == StateUnknown || m_onlineState == StateOnline) {
        m_onlineState = StateOffline;
        emit rdmDeviceUpdated(this);
    }
    return 2;
}

void RdmDevice::clearAliveStatus()
{
    // The counter is at 2 whenever checkKeepAliveStatus sets a device offline, so such a device
    // gets past this return and comes back online.
    if (m_keepAlive == 0)
        return;
    m_keepAlive = 0;
    markOnline();
}

// --- device schedule --------------------------------------------------------

QDomElement RdmDevice::storeRdmDevice(QDomDocument *doc) const
{
    QDomElement e = doc->createElement(QStringLiteral("RdmDevice"));
    storeRdmSubDevice(doc, e);
    e.setAttribute(QStringLiteral("uid"), m_uidText);
    e.setAttribute(QStringLiteral("ip"), getPeerIp());
    e.setAttribute(QStringLiteral("universe"), int(m_universe));
    e.setAttribute(QStringLiteral("outlet"), int(m_outlet));
    e.setAttribute(QStringLiteral("portNo"), int(m_port));
    e.setAttribute(QStringLiteral("location"), m_location);
    if (getSubDeviceCount() != 0) {
        QDomElement info = doc->createElement(QStringLiteral("RdmSubDeviceInfo"));
        QList<quint16> ids = m_subDevices.keys();
        // Hash order is arbitrary; sorting keeps the saved order stable.
        std::sort(ids.begin(), ids.end());
        for (quint16 id : qAsConst(ids)) {
            QDomElement sub = doc->createElement(QStringLiteral("RdmSubDevice"));
            sub.setAttribute(QStringLiteral("id"), int(id));
            m_subDevices.value(id)->storeRdmSubDevice(doc, sub);
            info.appendChild(sub);
        }
        e.appendChild(info);
    }
    return e;
}

void RdmDevice::loadRdmDevice(QDomNode *node)
{
    if (!node || node->isNull() || node->nodeName() != QLatin1String("RdmDevice"))
        return;
    loadRdmSubDevice(node);
    checkCorrectSensorDefPointer(0);
    const QDomElement e = node->toElement();
    setLocation(e.attribute(QStringLiteral("location")));
    RdmXmlAttr::forEachChild(e, QStringLiteral("RdmSubDeviceInfo"), [this](const QDomElement &info) {
        const int n = RdmXmlAttr::childCount(info);
        // Set before any record is added, so each addSubDevice below counts one expected
        // sub-device down. If the count already matches, existing records stay and are filled in
        // place.
        setSubDeviceCount(quint16(n));
        int index = 0;
        for (QDomNode child = info.firstChild(); !child.isNull() && index < n; child = child.nextSibling()) {
            if (child.isText() && child.nodeValue().trimmed().isEmpty())
                continue;
            ++index;
            if (!child.isElement() || child.nodeName() != QLatin1String("RdmSubDevice"))
                continue;
            const quint64 id = RdmXmlAttr::toUnsigned(child.toElement(), QStringLiteral("id"));
            // Sub-devices are read back with their comments, fixture ids and
            // patch marks; a number no responder can have is passed over.
            if (id > MaxSubDevice)
                continue;
            if (id != 0)
                addSubDevice(quint16(id));
            // Cannot be null: id 0 is the device itself, and any other id was just added or was
            // already there.
            RdmSubDevice *target = getSubDevice(quint16(id));
            target->loadRdmSubDevice(&child);
            target->checkCorrectSensorDefPointer(quint16(id));
        }
    });
}
