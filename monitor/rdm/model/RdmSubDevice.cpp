#include "RdmSubDevice.h"

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmDimmerInfo.h"
#include "RdmDmxModeInfo.h"
#include "RdmEndpointInfo.h"
#include "RdmNetInfo.h"
#include "RdmNetInterface.h"
#include "RdmPresetInfo.h"
#include "RdmSensor.h"

RdmSubDevice::RdmSubDevice(quint64 seed, QObject *parent)
    : QObject(parent)
    , m_uniqueModelId(seed)
{
}

RdmSubDevice::~RdmSubDevice()
{
    delete m_dimmerInfo;
    delete m_failMode;
    delete m_startupMode;
    delete rdmPresetInfo;
    delete m_netInfo;
    qDeleteAll(m_sensors);
    qDeleteAll(m_endpoints);
    qDeleteAll(m_customPidData);
}

void RdmSubDevice::setModelDescription(const QString &text)
{
    store(m_modelDescription, text);
}

QString RdmSubDevice::getModelDescription() const
{
    return m_modelDescription;
}

void RdmSubDevice::setManLabel(const QString &text)
{
    store(m_manLabel, text);
}

QString RdmSubDevice::getManLabel() const
{
    return m_manLabel;
}

void RdmSubDevice::setSoftVerLabel(const QString &text)
{
    store(m_softVerLabel, text);
}

QString RdmSubDevice::getSoftVerLabel() const
{
    return m_softVerLabel;
}

void RdmSubDevice::setIdentifyState(bool on)
{
    store(m_identifyState, on);
}

void RdmSubDevice::setUniqueModelId()
{
    // Bits 0-47 are cleared first: a device updated to another software
    // version must be keyed under the new version alone, not a mix of both.
    m_uniqueModelId = (m_uniqueModelId & 0xFFFF000000000000ULL) | quint64(m_deviceModelId) << 32
        | m_softwareVersionId;
    emit rdmDeviceUpdated(this);
}

bool RdmSubDevice::uidIsCorvane(const T_Uid *uid)
{
    return uid && uid->manufacturerId() == Rdm::corvaneEstaId;
}

bool RdmSubDevice::modelIsKestrix(const quint16 &modelId)
{
    return modelId == Rdm::kestrixModelIdA || modelId == Rdm::kestrixModelIdB;
}

void RdmSubDevice::setDmxPersAct(quint8 p)
{
    // A splitter's personality decides its endpoints: the endpoint tree is
    // refreshed whenever a personality was known before.
    if (getEstaMan() == Rdm::corvaneEstaId && m_dmxPersAct != 0xFF && modelIsKestrix(m_deviceModelId))
        emit rdmUpdateEndDevices(this);
    store(m_dmxPersAct, p);
}

void RdmSubDevice::setSensorCount(quint8 n)
{
    if (m_sensors.size() > n) {
        qDeleteAll(m_sensors);
        m_sensors.clear();
    }
    while (m_sensors.size() < n)
        m_sensors.append(new RdmSensor);
    emit rdmDeviceUpdated(this);
}

int RdmSubDevice::getDimmerMinLevelInc() const
{
    return m_dimmerInfo ? m_dimmerInfo->dimMinLevelInc : 0;
}

int RdmSubDevice::getDimmerMinLevelDec() const
{
    return m_dimmerInfo ? m_dimmerInfo->dimMinLevelDec : 0;
}

int RdmSubDevice::getDimmerMinLevelOnBelow() const
{
    return m_dimmerInfo ? m_dimmerInfo->dimMinLevelOnBelow : 0;
}

int RdmSubDevice::getDimmerMaxLevel() const
{
    return m_dimmerInfo ? m_dimmerInfo->dimMaxLevel : 0xFFFF;
}

int RdmSubDevice::getDimmerActiveCurve() const
{
    return m_dimmerInfo ? m_dimmerInfo->activeCurve() : -1;
}

namespace {
template <typename R>
void replaceOwned(R *&held, R *next)
{
    if (held != next) {
        delete held;
        held = next;
    }
}
} // namespace

void RdmSubDevice::setRdmDimmerInfo(RdmDimmerInfo *info)
{
    replaceOwned(m_dimmerInfo, info);
    emit rdmDeviceUpdated(this);
}

void RdmSubDevice::setRdmDmxFailModeInfo(RdmDmxModeInfo *info)
{
    replaceOwned(m_failMode, info);
    emit rdmDeviceUpdated(this);
}

void RdmSubDevice::setRdmDmxStartupModeInfo(RdmDmxModeInfo *info)
{
    replaceOwned(m_startupMode, info);
    emit rdmDeviceUpdated(this);
}

void RdmSubDevice::setRdmNetInterface(quint32 id, RdmNetInterface *iface)
{
    if (!m_netInfo)
        m_netInfo = new RdmNetInfo;
    m_netInfo->addRdmNetInterface(id, iface);
    emit rdmDeviceUpdated(this);
}

RdmNetInterface *RdmSubDevice::getRdmNetInterface(quint32 id) const
{
    return m_netInfo ? m_netInfo->getRdmNetInterface(id) : nullptr;
}

void RdmSubDevice::setRdmCustomPidData(quint16 pid, QByteArray *data)
{
    QByteArray *&buffer = m_customPidData[pid];
    if (!buffer)
        buffer = new QByteArray;
    *buffer = data ? *data : QByteArray();
    emit rdmDeviceUpdated(this);
}

void RdmSubDevice::addRdmEndpoint(quint16 id, RdmEndpointInfo *info)
{
    if (!info)
        return;
    RdmEndpointInfo *old = m_endpoints.value(id);
    if (old && old != info)
        delete old;
    m_endpoints.insert(id, info);
    emit endpointAdded(info);
}

void RdmSubDevice::setPatched(PatchState state)
{
    store(m_patched, m_dmxStartAddr == 0xFFFF ? NotPatched : state);
}

void RdmSubDevice::checkCorrectSensorDefPointer(quint16 subDevice)
{
    const RdmContainer *container = GlobalVar::instance()->rdmContainer();
    for (int n = 0; n < m_sensors.size(); ++n) {
        RdmSensor *sensor = m_sensors.at(n);
        if (!sensor->getDefinition())
            sensor->setDefinition(container->getSensorDef(m_uniqueModelId, subDevice, quint8(n)));
    }
}
