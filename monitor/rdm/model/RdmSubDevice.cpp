/*
 * Holds the state of one RDM responder or sub-device, owns its child records and converts both to
 * and from the XML device schedule. Values arrive through setters that store first and then
 * signal, so that views re-read the record. The unique model id built here is the key for sensor
 * definitions, so the model id and software version have to be in place before definitions are
 * looked up. Loading runs through the same setters in a fixed order: identity, labels, plain
 * values, sensor count, then the child elements.
 */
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
#include "RdmSensorDef.h"
#include "RdmDevice.h"
#include "RdmXmlAttr.h"

#include <QDomDocument>
#include <QDomElement>

// Only bits 48-63 of the seed survive setUniqueModelId. They make getEstaMan usable before the
// model is known.
RdmSubDevice::RdmSubDevice(quint64 seed, QObject *parent)
    : QObject(parent)
    , m_uniqueModelId(seed)
{
}

// Frees the owned records without emitting endpointAboutToBeRemoved or endpointRemoved, unlike a
// replacement in addRdmEndpoint.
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

// Reads the stored model id and software version, so both setters must run before it. With
// manufacturer 0x1234, model 0x0102 and version 5 the result is 0x1234010200000005. The model id
// is widened to 64 bits before the shift, because shifting a 32-bit int by 32 is undefined.
void RdmSubDevice::setUniqueModelId()
{
    // Bits 0-47 are cleared first: a device updated to another software
    // version must be keyed under the new version alone, not a mix of both.
    m_uniqueModelId = (m_uniqueModelId & 0xFFFF000000000000ULL) | quint64(m_deviceModelId) << 32
        | m_softwareVersionId;
    emit rdmDeviceUpdated(this);
}

// A null uid gives false.
bool RdmSubDevice::uidIsCorvane(const T_Uid *uid)
{
    return uid && uid->manufacturerId() == Rdm::corvaneEstaId;
}

bool RdmSubDevice::modelIsKestrix(const quint16 &modelId)
{
    return modelId == Rdm::kestrixModelIdA || modelId == Rdm::kestrixModelIdB;
}

// The end device signal leaves before the new value is stored, so a directly connected slot still
// reads the old personality. The first personality after 0xFF (unknown) does not trigger it;
// setting the same known one again does.
void RdmSubDevice::setDmxPersAct(quint8 p)
{
    // A splitter's personality decides its endpoints: the endpoint tree is
    // refreshed whenever a personality was known before.
    if (getEstaMan() == Rdm::corvaneEstaId && m_dmxPersAct != 0xFF && modelIsKestrix(m_deviceModelId))
        emit rdmUpdateEndDevices(this);
    store(m_dmxPersAct, p);
}

// Going from 5 to 3 deletes all five sensors and makes three new ones, losing their limits and
// flags. Going from 3 to 5 keeps the three and appends two.
void RdmSubDevice::setSensorCount(quint8 n)
{
    // Compared before the list is touched, since afterwards the size equals n in every case.
    const bool changes = m_sensors.size() != n;
    if (m_sensors.size() > n) {
        // The list is emptied before the sensors are deleted, so code reacting to a deletion finds
        // no dangling pointers in m_sensors.
        const QList<RdmSensor *> old = m_sensors;
        m_sensors.clear();
        qDeleteAll(old);
    }
    while (m_sensors.size() < n)
        m_sensors.append(new RdmSensor);
    if (changes)
        emit sensorListChanged(this);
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
// Takes the member by reference so that it is updated in place. Handing in the record already held
// changes nothing, which keeps it from being deleted while still in use; null deletes the held
// record and leaves none.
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

// The container for the interfaces is made with the first one; until then getRdmNetInterface
// returns null for any id.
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

// The buffer of a pid is created once and then overwritten, so a pointer from getRdmCustomPidData
// stays valid across updates. Null data leaves an empty buffer, not a missing one.
void RdmSubDevice::setRdmCustomPidData(quint16 pid, QByteArray *data)
{
    QByteArray *&buffer = m_customPidData[pid];
    if (!buffer)
        buffer = new QByteArray;
    *buffer = data ? *data : QByteArray();
    emit rdmDeviceUpdated(this);
}

// Takes ownership of info. Handing in the record already held under id skips the removal but still
// emits endpointAdded. The change is announced by the endpoint signals, not by rdmDeviceUpdated.
void RdmSubDevice::addRdmEndpoint(quint16 id, RdmEndpointInfo *info)
{
    if (!info)
        return;
    RdmEndpointInfo *old = m_endpoints.value(id);
    if (old && old != info) {
        // Views hold indexes to the record: they let go before it is freed.
        emit endpointAboutToBeRemoved(old);
        m_endpoints.remove(id);
        delete old;
        emit endpointRemoved(id);
    }
    m_endpoints.insert(id, info);
    emit endpointAdded(info);
}

// Tests the start address held at this moment, so the address must be set first. A later address
// change does not revise the mark.
void RdmSubDevice::setPatched(PatchState state)
{
    store(m_patched, m_dmxStartAddr == 0xFFFF ? NotPatched : state);
}

// The position in the list is the sensor number used for the lookup. The unique model id must be
// complete by now; sensors already linked keep their definition even if that id has changed since.
void RdmSubDevice::checkCorrectSensorDefPointer(quint16 subDevice)
{
    const RdmContainer *container = GlobalVar::instance()->rdmContainer();
    for (int n = 0; n < m_sensors.size(); ++n) {
        RdmSensor *sensor = m_sensors.at(n);
        if (!sensor->getDefinition())
            sensor->setDefinition(container->getSensorDef(m_uniqueModelId, subDevice, quint8(n)));
    }
}

// --- device schedule --------------------------------------------------------

namespace {
const QString kSensor = QStringLiteral("Sensor");

// Fail and startup modes are both read back from a DmxModeInfo child, so only the outer tag tells
// them apart.
QDomElement wrapped(QDomDocument *doc, const QString &tag, const QDomElement &child)
{
    QDomElement e = doc->createElement(tag);
    e.appendChild(child);
    return e;
}

} // namespace

// A sub-device finds its number through its parent, so it has to be a child of its RdmDevice;
// without such a parent it also reports 0.
quint16 RdmSubDevice::subDeviceNumber() const
{
    if (qobject_cast<const RdmDevice *>(this))
        return 0;
    auto *device = qobject_cast<RdmDevice *>(parent());
    return device ? device->getSubDeviceId(const_cast<RdmSubDevice *>(this)) : 0;
}

// Writes only what the schedule keeps: network interfaces, custom PID data, hour counters and
// pending values are left out.
void RdmSubDevice::storeRdmSubDevice(QDomDocument *doc, QDomNode &element) const
{
    // QDom handles share their node, so attributes set on e appear in the caller's element.
    QDomElement e = element.toElement();
    e.setAttribute(QStringLiteral("manufacturer"), getManLabel());
    e.setAttribute(QStringLiteral("modelId"), int(m_deviceModelId));
    e.setAttribute(QStringLiteral("modelDescr"), getModelDescription());
    e.setAttribute(QStringLiteral("swVerId"), QString::number(m_softwareVersionId));
    e.setAttribute(QStringLiteral("swLabel"), getSoftVerLabel());
    e.setAttribute(QStringLiteral("label"), m_label);
    e.setAttribute(QStringLiteral("dmxStart"), int(m_dmxStartAddr));
    e.setAttribute(QStringLiteral("patchMark"), int(m_patched));
    e.setAttribute(QStringLiteral("dmxFootprint"), int(m_dmxFootprint));
    e.setAttribute(QStringLiteral("dmxPersAct"), int(m_dmxPersAct));
    e.setAttribute(QStringLiteral("dmxPersTot"), int(m_dmxPersTot));
    e.setAttribute(QStringLiteral("lockState"), int(m_lockState));
    e.setAttribute(QStringLiteral("comment"), m_comment);
    e.setAttribute(QStringLiteral("fixtureId"), QString::number(m_fixtureId));
    // The reader creates this many sensors before it fills them from SensorInfo.
    e.setAttribute(QStringLiteral("sensorCount"), int(m_sensors.size()));

    if (!m_sensors.isEmpty()) {
        QDomElement info = doc->createElement(QStringLiteral("SensorInfo"));
        const quint16 number = subDeviceNumber();
        for (int n = 0; n < m_sensors.size(); ++n) {
            const RdmSensor *sensor = m_sensors.at(n);
            QDomElement s = sensor->storeSensor(doc);
            s.setAttribute(QStringLiteral("id"), n);
            // Without a definition the sensor names where the reader will
            // find one: this record's model and sub-device.
            if (!sensor->getDefinition()) {
                s.setAttribute(QStringLiteral("defId"), QString::number(m_uniqueModelId));
                s.setAttribute(QStringLiteral("defSubDev"), int(number));
            }
            info.appendChild(s);
        }
        e.appendChild(info);
    }
    if (m_dimmerInfo)
        e.appendChild(m_dimmerInfo->storeDimmerInfo(doc));
    if (m_failMode)
        e.appendChild(wrapped(doc, QStringLiteral("DmxFailModeInfo"), m_failMode->storeDmxModeInfo(doc)));
    if (m_startupMode)
        e.appendChild(wrapped(doc, QStringLiteral("DmxStartupModeInfo"), m_startupMode->storeDmxModeInfo(doc)));
    if (rdmPresetInfo)
        e.appendChild(wrapped(doc, QStringLiteral("DmxPresetInfo"), rdmPresetInfo->storePresetInfo(doc)));
    if (!m_endpoints.isEmpty()) {
        QDomElement info = doc->createElement(QStringLiteral("EndpointInfo"));
        for (const RdmEndpointInfo *endpoint : m_endpoints)
            info.appendChild(endpoint->storeEndpoint(doc));
        e.appendChild(info);
    }
}

// The statement order matters: several setters depend on values stored by earlier ones.
void RdmSubDevice::loadRdmSubDevice(QDomNode *node)
{
    if (!node || node->isNull()
        || (node->nodeName() != QLatin1String("RdmDevice") && node->nodeName() != QLatin1String("RdmSubDevice")))
        return;
    const QDomElement e = node->toElement();
    auto u = [&e](const char *name) { return RdmXmlAttr::toUnsigned(e, QLatin1String(name)); };

    // These three calls come first because labels and sensor definitions are kept per model, under
    // the id they produce.
    setDeviceModelId(quint16(u("modelId")));
    setSoftwareVersionId(quint32(u("swVerId")));
    setUniqueModelId();
    // A root files its labels once per model; a text equal to what the
    // record shows already is either known or the "unknown" placeholder,
    // which must not be filed as the model's real label.
    const QString manufacturer = e.attribute(QStringLiteral("manufacturer"));
    if (manufacturer != getManLabel())
        setManLabel(manufacturer);
    const QString model = e.attribute(QStringLiteral("modelDescr"));
    if (model != getModelDescription())
        setModelDescription(model);
    const QString software = e.attribute(QStringLiteral("swLabel"));
    if (software != getSoftVerLabel())
        setSoftVerLabel(software);

    setLabel(e.attribute(QStringLiteral("label")));
    // Stored ahead of the patch mark, because setPatched forces NotPatched when the address is
    // 0xFFFF.
    setDmxStartAddr(quint16(u("dmxStart")));
    const quint64 patch = u("patchMark");
    // The range is checked before the cast: 2 becomes PatchedByOther, while 7 becomes NotPatched.
    setPatched(patch <= PatchedByOther ? PatchState(patch) : NotPatched);
    setDmxFootprint(quint16(u("dmxFootprint")));
    setDmxPersAct(quint8(u("dmxPersAct")));
    setDmxPersTot(quint8(u("dmxPersTot")));
    setLockState(quint8(u("lockState")));
    setComment(e.attribute(QStringLiteral("comment")));
    setFixtureId(quint32(u("fixtureId")));
    // Sensors must exist before the SensorInfo child is read, as that reader fills existing
    // sensors and creates none.
    setSensorCount(quint8(u("sensorCount")));

    for (QDomNode child = e.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.nodeName();
        if (name == QLatin1String("SensorInfo")) {
            loadRdmSensorInfo(&child);
        } else if (name == QLatin1String("DimmerInfo")) {
            // A new dimmer record is filled before it replaces the old one, so the update signal
            // shows loaded values.
            auto *dimmer = new RdmDimmerInfo;
            dimmer->loadDimmerInfo(&child);
            setRdmDimmerInfo(dimmer);
        } else if (name == QLatin1String("DmxFailModeInfo") || name == QLatin1String("DmxStartupModeInfo")) {
            const bool fail = name == QLatin1String("DmxFailModeInfo");
            RdmXmlAttr::forEachChild(child, QStringLiteral("DmxModeInfo"), [&](QDomElement mode) {
                // An existing mode record is refilled in place, which keeps pointers to it valid.
                // A new one is attached before it is filled.
                RdmDmxModeInfo *info = fail ? m_failMode : m_startupMode;
                if (!info) {
                    info = new RdmDmxModeInfo;
                    fail ? setRdmDmxFailModeInfo(info) : setRdmDmxStartupModeInfo(info);
                }
                info->loadDmxModeInfo(&mode);
            });
        } else if (name == QLatin1String("DmxPresetInfo")) {
            RdmXmlAttr::forEachChild(child, QStringLiteral("PresetInfo"), [&](QDomElement preset) {
                if (!rdmPresetInfo)
                    rdmPresetInfo = new RdmPresetInfo;
                rdmPresetInfo->loadPresetInfo(&preset);
            });
        } else if (name == QLatin1String("EndpointInfo")) {
            loadRdmEndpointInfo(&child);
        }
    }
    // Mode, preset and sensor data are filled in without a signal from this record afterwards, so
    // one last update lets views read the final state.
    emit rdmDeviceUpdated(this);
}

void RdmSubDevice::loadRdmSensorInfo(QDomNode *node)
{
    if (!node || node->nodeName() != QLatin1String("SensorInfo"))
        return;
    RdmXmlAttr::forEachChild(*node, kSensor, [this](QDomElement sensor) {
        const quint64 n = RdmXmlAttr::toUnsigned(sensor, QStringLiteral("id"));
        // The id is compared at 64 bits before it is narrowed. With four sensors, ids 0 to 3 are
        // loaded and id 300 is skipped.
        if (n < quint64(m_sensors.size()))
            m_sensors.at(int(n))->loadSensor(&sensor);
    });
}

void RdmSubDevice::loadRdmEndpointInfo(QDomNode *node)
{
    if (!node || node->nodeName() != QLatin1String("EndpointInfo"))
        return;
    // The record is its own device if it is a root; otherwise the parent is used, and device stays
    // null if that is no RdmDevice.
    RdmDevice *device = qobject_cast<RdmDevice *>(this);
    if (!device)
        device = qobject_cast<RdmDevice *>(parent());
    RdmXmlAttr::forEachChild(*node, QStringLiteral("Endpoint"), [&](QDomElement element) {
        const auto id = quint16(RdmXmlAttr::toUnsigned(element, QStringLiteral("id")));
        // A known endpoint is updated in place. A new one is registered first, so endpointAdded
        // fires before its values are loaded.
        RdmEndpointInfo *endpoint = m_endpoints.value(id);
        if (!endpoint) {
            // Restored endpoints know their device, as listed ones do.
            endpoint = new RdmEndpointInfo(id, device, this, nullptr);
            addRdmEndpoint(id, endpoint);
        }
        endpoint->loadEndpoint(&element);
    });
}
