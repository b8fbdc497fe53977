#include "RdmEndpointInfo.h"

RdmEndpointInfo::RdmEndpointInfo(quint16 id, RdmDevice *device, RdmSubDevice *subDevice, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_device(device)
    , m_subDevice(subDevice)
{
    setObjectName(QStringLiteral("RdmEndpointInfo"));
}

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

void RdmEndpointInfo::clearUidList()
{
    m_uids.clear();
    m_devCount = 0;
    emit endpointUpdated(m_id);
}

void RdmEndpointInfo::addUidToList(const QString &uid)
{
    if (m_uids.contains(uid))
        return;
    m_uids.append(uid);
    ++m_devCount;
    emit endpointUpdated(m_id);
}

void RdmEndpointInfo::setParentItem(RdmEndpointInfo *item)
{
    if (item && item != m_parentItem)
        m_parentItem = item;
}
