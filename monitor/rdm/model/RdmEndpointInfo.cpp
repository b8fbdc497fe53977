/*
 * Holds the state of one endpoint, reports changes through endpointUpdated and converts the state
 * to and from XML. The setters here go through one helper that signals only on a real change,
 * while the UID list has its own methods that keep list, set and count in step. Loading uses those
 * same setters and list methods, so receivers hear of restored values just as they do of live
 * ones.
 */
#include "RdmEndpointInfo.h"

#include "RdmXmlAttr.h"

#include <QDomDocument>
#include <QDomElement>

namespace {
const QString kElement = QStringLiteral("Endpoint");
const QString kDevice = QStringLiteral("device");

quint64 attr(const QDomElement &e, const char *name)
{
    return RdmXmlAttr::toUnsigned(e, QLatin1String(name));
}
} // namespace

RdmEndpointInfo::RdmEndpointInfo(quint16 id, RdmDevice *device, RdmSubDevice *subDevice, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_device(device)
    , m_subDevice(subDevice)
{
    setObjectName(QStringLiteral("RdmEndpointInfo"));
}

// Stores before it signals, so a directly connected slot that reads the endpoint back sees the new
// value. T is deduced from both arguments, so the field and the value must have exactly the same
// type.
template <typename T>
void RdmEndpointInfo::change(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit endpointUpdated(m_id);
}

void RdmEndpointInfo::setIdentifyState(bool v) { change(m_identify, v); }
void RdmEndpointInfo::setLabel(const QString &v) { change(m_label, v); }
void RdmEndpointInfo::setActiveTiming(const unsigned char &v) { change(m_activeTiming, quint8(v)); }
void RdmEndpointInfo::setUniverse(const unsigned short &v) { change(m_universe, quint16(v)); }
void RdmEndpointInfo::setPhysical(bool v) { change(m_physical, v); }
void RdmEndpointInfo::setMode(const Rdm::rdm_endpoint_mode &v) { change(m_mode, v); }
void RdmEndpointInfo::setStartCodeFilterEnabled(bool v) { change(m_filterEnabled, v); }
void RdmEndpointInfo::setDiscoveryState(const Rdm::rdm_discovery_state &v) { change(m_discoveryState, v); }
void RdmEndpointInfo::setBackGroundDiscovery(bool v) { change(m_backgroundDiscovery, v); }
void RdmEndpointInfo::setBackgroundDiscoverySupport(bool v) { change(m_backgroundDiscoverySupport, v); }

// Signals even when the list was already empty, unlike the setters.
void RdmEndpointInfo::clearUidList()
{
    m_uids.clear();
    m_uidSet.clear();
    m_devCount = 0;
    emit endpointUpdated(m_id);
}

void RdmEndpointInfo::addUidToList(const QString &uid)
{
    // The set answers the duplicate test while the list keeps the order of arrival; both must
    // change together. Adding A, B, A leaves the list A, B and a count of 2, with no signal for
    // the second A.
    if (m_uidSet.contains(uid))
        return;
    m_uidSet.insert(uid);
    m_uids.append(uid);
    ++m_devCount;
    emit endpointUpdated(m_id);
}

// A null item is ignored, so a parent can be replaced here but not taken away. No signal is sent.
void RdmEndpointInfo::setParentItem(RdmEndpointInfo *item)
{
    if (item && item != m_parentItem)
        m_parentItem = item;
}

QDomElement RdmEndpointInfo::storeEndpoint(QDomDocument *doc) const
{
    QDomElement e = doc->createElement(kElement);
    e.setAttribute(QStringLiteral("id"), QString::number(m_id));
    e.setAttribute(QStringLiteral("label"), m_label);
    e.setAttribute(QStringLiteral("activeTiming"), QString::number(m_activeTiming));
    e.setAttribute(QStringLiteral("noTimings"), QString::number(m_noTimings));
    e.setAttribute(QStringLiteral("univ"), QString::number(m_universe));
    e.setAttribute(QStringLiteral("phys"), m_physical ? 1 : 0);
    e.setAttribute(QStringLiteral("mode"), QString::number(int(m_mode)));
    e.setAttribute(QStringLiteral("filterEnabled"), m_filterEnabled ? 1 : 0);
    e.setAttribute(QStringLiteral("discoveryState"), QString::number(int(m_discoveryState)));
    e.setAttribute(QStringLiteral("devCount"), QString::number(m_devCount));
    e.setAttribute(QStringLiteral("backgroundDisc"), m_backgroundDiscovery ? 1 : 0);
    e.setAttribute(QStringLiteral("backgroundDiscSup"), m_backgroundDiscoverySupport ? 1 : 0);
    e.setAttribute(QStringLiteral("listChangeNumber"), QString::number(m_listChangeNumber));
    e.setAttribute(QStringLiteral("listAgeTime"), QString::number(m_listAgeTime));
    // One child per UID, in list order, so a reload restores the same order.
    for (const QString &uid : m_uids) {
        QDomElement device = doc->createElement(kDevice);
        device.setAttribute(QStringLiteral("id"), uid);
        e.appendChild(device);
    }
    return e;
}

// The id attribute is not read: the endpoint keeps the id it was constructed with, and its signals
// carry that one.
void RdmEndpointInfo::loadEndpoint(QDomNode *node)
{
    if (!node || node->isNull() || node->nodeName() != kElement)
        return;
    const QDomElement e = node->toElement();
    // A missing label attribute reads as an empty string and so clears the label.
    setLabel(e.attribute(QStringLiteral("label")));
    setActiveTiming(quint8(attr(e, "activeTiming")));
    setUniverse(quint16(attr(e, "univ")));
    setPhysical(attr(e, "phys") != 0);
    // Any number the device reported is kept; the enumerations are int-based.
    setMode(Rdm::rdm_endpoint_mode(quint8(attr(e, "mode"))));
    setStartCodeFilterEnabled(attr(e, "filterEnabled") != 0);
    setDiscoveryState(Rdm::rdm_discovery_state(quint8(attr(e, "discoveryState"))));
    setBackGroundDiscovery(attr(e, "backgroundDisc") != 0);
    setBackgroundDiscoverySupport(attr(e, "backgroundDiscSup") != 0);
    setNoTimings(quint8(attr(e, "noTimings")));
    setDevCount(quint16(attr(e, "devCount")));
    setListChangeNumber(quint32(attr(e, "listChangeNumber")));
    setListAgeTime(quint32(attr(e, "listAgeTime")));
    // Clearing first makes a load replace the old UIDs instead of adding to them, and restarts the
    // count at zero. With two different device entries this part alone sends three signals: one
    // for the clear and one for each UID.
    clearUidList();
    for (QDomElement d = e.firstChildElement(kDevice); !d.isNull(); d = d.nextSiblingElement(kDevice))
        addUidToList(d.attribute(QStringLiteral("id")));
}
