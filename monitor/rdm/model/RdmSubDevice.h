#pragma once

#include "Rdm.h"
#include "T_Uid.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QDomDocument;
class QDomNode;
class RdmDimmerInfo;
class RdmDmxModeInfo;
class RdmEndpointInfo;
class RdmNetInfo;
class RdmNetInterface;
class RdmPresetInfo;
class RdmSensor;

// Everything read from one RDM responder or one of its sub-devices, the
// records it owns, the values of SETs awaiting acknowledgement and the user's
// annotations. Every setter stores and then emits rdmDeviceUpdated(this),
// also when the value did not change; views re-read what they show.
class RdmSubDevice : public QObject
{
    Q_OBJECT
public:
    enum PatchState : quint8 { NotPatched = 0, Patched = 1, PatchedByOther = 2 };

    // seed: the responder's manufacturer id in bits 48-63, zeros elsewhere.
    RdmSubDevice(quint64 seed, QObject *parent = nullptr);
    ~RdmSubDevice() override;

    // Labels; a root device keeps them once per model in RdmContainer.
    virtual void setModelDescription(const QString &text);
    virtual QString getModelDescription() const;
    virtual void setManLabel(const QString &text);
    virtual QString getManLabel() const;
    virtual void setSoftVerLabel(const QString &text);
    virtual QString getSoftVerLabel() const;
    virtual void setIdentifyState(bool on);

    // Places the device model id in bits 32-47 and the software version id in
    // bits 0-31 of the unique model id, replacing what was there.
    void setUniqueModelId();
    quint64 getUniqueModelId() const { return m_uniqueModelId; }
    quint16 getEstaMan() const { return quint16(m_uniqueModelId >> 48); }

    static bool uidIsCorvane(const T_Uid *uid);
    static bool modelIsKestrix(const quint16 &modelId);

    quint16 getRdmProtocolVersion() const { return m_rdmProtocolVersion; }
    void setRdmProtocolVersion(quint16 v) { store(m_rdmProtocolVersion, v); }
    quint16 getDeviceModelId() const { return m_deviceModelId; }
    void setDeviceModelId(quint16 v) { store(m_deviceModelId, v); }
    Rdm::rdm_product_category getProductCategory() const { return m_productCategory; }
    void setProductCategory(Rdm::rdm_product_category v) { store(m_productCategory, v); }
    quint32 getSoftwareVersionId() const { return m_softwareVersionId; }
    void setSoftwareVersionId(quint32 v) { store(m_softwareVersionId, v); }
    quint16 getDmxFootprint() const { return m_dmxFootprint; }
    void setDmxFootprint(quint16 v) { store(m_dmxFootprint, v); }
    // 0xFF until known.
    quint8 getDmxPersAct() const { return m_dmxPersAct; }
    void setDmxPersAct(quint8 p);
    quint8 getDmxPersTot() const { return m_dmxPersTot; }
    void setDmxPersTot(quint8 v) { store(m_dmxPersTot, v); }
    // 0xFFFF: the device has no start address.
    quint16 getDmxStartAddr() const { return m_dmxStartAddr; }
    void setDmxStartAddr(quint16 v) { store(m_dmxStartAddr, v); }

    // A smaller count recreates every sensor; a larger one appends. Either
    // change of the list is announced with sensorListChanged.
    void setSensorCount(quint8 n);
    quint8 getSensorCount() const { return quint8(m_sensors.size()); }
    const QList<RdmSensor *> &getRdmSensorList() const { return m_sensors; }
    RdmSensor *getRdmSensor(quint8 n) const { return n < m_sensors.size() ? m_sensors.at(n) : nullptr; }

    QString getLabel() const { return m_label; }
    void setLabel(const QString &v) { store(m_label, v); }

    quint32 getDevHours() const { return m_devHours; }
    void setDevHours(quint32 v) { store(m_devHours, v); }
    quint32 getLampHours() const { return m_lampHours; }
    void setLampHours(quint32 v) { store(m_lampHours, v); }
    quint32 getLampStrikes() const { return m_lampStrikes; }
    void setLampStrikes(quint32 v) { store(m_lampStrikes, v); }
    Rdm::rdm_lamp_state getLampState() const { return m_lampState; }
    void setLampState(Rdm::rdm_lamp_state v) { store(m_lampState, v); }
    Rdm::rdm_lamp_on_mode getLampOnMode() const { return m_lampOnMode; }
    void setLampOnMode(Rdm::rdm_lamp_on_mode v) { store(m_lampOnMode, v); }
    quint32 getPowerCycles() const { return m_powerCycles; }
    void setPowerCycles(quint32 v) { store(m_powerCycles, v); }
    quint8 getDisplayInvert() const { return m_displayInvert; }
    void setDisplayInvert(quint8 v) { store(m_displayInvert, v); }
    quint8 getDisplayLevel() const { return m_displayLevel; }
    void setDisplayLevel(quint8 v) { store(m_displayLevel, v); }
    bool getFactDef() const { return m_factDef; }
    void setFactDef(bool v) { store(m_factDef, v); }
    bool getPanInvert() const { return m_panInvert; }
    void setPanInvert(bool v) { store(m_panInvert, v); }
    bool getTiltInvert() const { return m_tiltInvert; }
    void setTiltInvert(bool v) { store(m_tiltInvert, v); }
    bool getPanTiltSwap() const { return m_panTiltSwap; }
    void setPanTiltSwap(bool v) { store(m_panTiltSwap, v); }
    quint16 getLockPin() const { return m_lockPin; }
    void setLockPin(quint16 v) { store(m_lockPin, v); }
    quint8 getLockState() const { return m_lockState; }
    void setLockState(quint8 v) { store(m_lockState, v); }
    bool getIdentifyState() const { return m_identifyState; }
    Rdm::rdm_identify_mode getIdentifyMode() const { return m_identifyMode; }
    void setIdentifyMode(Rdm::rdm_identify_mode v) { store(m_identifyMode, v); }
    // 0xFE until a value was read (not a standard power state).
    Rdm::rdm_power_state getPowerState() const { return m_powerState; }
    void setPowerState(Rdm::rdm_power_state v) { store(m_powerState, v); }
    bool getPerformSelfTestActive() const { return m_selfTestActive; }
    void setPerformSelfTestActive(bool v) { store(m_selfTestActive, v); }

    // Dimmer values for the controls: 0, 0, 0, 65535 and -1 without a record.
    int getDimmerMinLevelInc() const;
    int getDimmerMinLevelDec() const;
    int getDimmerMinLevelOnBelow() const;
    int getDimmerMaxLevel() const;
    int getDimmerActiveCurve() const;

    // Owned records; a different record handed in replaces and deletes the
    // one held.
    void setRdmDimmerInfo(RdmDimmerInfo *info);
    RdmDimmerInfo *getRdmDimmerInfo() const { return m_dimmerInfo; }
    void setRdmDmxFailModeInfo(RdmDmxModeInfo *info);
    RdmDmxModeInfo *getRdmDmxFailModeInfo() const { return m_failMode; }
    bool hasRdmDmxFailModeInfo() const { return m_failMode != nullptr; }
    void setRdmDmxStartupModeInfo(RdmDmxModeInfo *info);
    RdmDmxModeInfo *getRdmDmxStartupModeInfo() const { return m_startupMode; }
    bool hasRdmDmxStartupModeInfo() const { return m_startupMode != nullptr; }
    // Made and filled by its readers; deleted with the record.
    RdmPresetInfo *rdmPresetInfo = nullptr;

    void setRdmNetInterface(quint32 id, RdmNetInterface *iface);
    RdmNetInterface *getRdmNetInterface(quint32 id) const;

    // Afterwards the buffer of pid holds exactly the bytes of data; the
    // caller keeps data.
    void setRdmCustomPidData(quint16 pid, QByteArray *data);
    QByteArray *getRdmCustomPidData(quint16 pid) const { return m_customPidData.value(pid); }

    // Replaces (and deletes) a record held under id; null is ignored. A
    // replaced record is announced before it goes (endpointAboutToBeRemoved)
    // and after (endpointRemoved), so that views drop their indexes to it.
    void addRdmEndpoint(quint16 id, RdmEndpointInfo *info);
    int getEndpointCount() const { return m_endpoints.size(); }
    QMap<quint16, RdmEndpointInfo *> *getEndpointMap() { return &m_endpoints; }
    RdmEndpointInfo *getRdmEndpoint(quint16 id) const { return m_endpoints.value(id); }
    // 0xFFFFFFFF until the endpoint list was read.
    quint32 getEndpointChangeNumber() const { return m_endpointChangeNumber; }
    void setEndpointChangeNumber(const quint32 &v) { store(m_endpointChangeNumber, v); }

    // Forced to NotPatched while the device has no start address.
    void setPatched(PatchState state);
    PatchState getPatched() const { return m_patched; }
    QString comment() const { return m_comment; }
    void setComment(const QString &v) { store(m_comment, v); }
    quint32 fixtureId() const { return m_fixtureId; }
    void setFixtureId(const quint32 &v) { store(m_fixtureId, v); }

    void triggerUpdated() { emit rdmDeviceUpdated(this); }

    // Device schedule: the record's attributes and record children into
    // element, and back. A reader does nothing for a node of another name.
    void storeRdmSubDevice(QDomDocument *doc, QDomNode &element) const;
    void loadRdmSubDevice(QDomNode *node);
    void loadRdmSensorInfo(QDomNode *node);
    void loadRdmEndpointInfo(QDomNode *node);
    // 0 for a root device, else the number its device holds it under.
    quint16 subDeviceNumber() const;

    // Links every sensor still without a definition to the model's definition.
    void checkCorrectSensorDefPointer(quint16 subDevice);

    // Values of SETs waiting for their acknowledgement.
    quint8 pendingPersonality = 0;
    quint16 pendingDmxStartAddr = 0;
    QString pendingLabel;
    quint32 pendingDevHours = 0;
    quint32 pendingLampHours = 0;
    quint32 pendingLampStrikes = 0;
    Rdm::rdm_lamp_state pendingLampState = Rdm::lamp_off;
    Rdm::rdm_lamp_on_mode pendingLampOnMode = Rdm::lamp_on_mode_off;
    quint32 pendingPowerCycles = 0;
    bool pendingIdentify = false;
    Rdm::rdm_identify_mode pendingIdentifyMode = Rdm::identify_mode_quiet;
    Rdm::rdm_power_state pendingPowerState = Rdm::power_state_full_off;
    quint8 pendingLockState = 0;

    // ACK_TIMER responses in a row, kept by the response validation.
    quint8 ackTimerCount = 0;

signals:
    void rdmDeviceUpdated(RdmSubDevice *record);
    void rdmUpdateEndDevices(RdmSubDevice *record);
    void endpointAdded(RdmEndpointInfo *info);
    // The record is still in the map and alive.
    void endpointAboutToBeRemoved(RdmEndpointInfo *info);
    // The record of id is out of the map and deleted.
    void endpointRemoved(quint16 id);
    // Sensor records were made or replaced; pointers to the old ones are
    // dangling unless kept as QPointer.
    void sensorListChanged(RdmSubDevice *record);

protected:
    template <typename T>
    void store(T &field, const T &value)
    {
        field = value;
        emit rdmDeviceUpdated(this);
    }

private:
    quint64 m_uniqueModelId;
    quint16 m_rdmProtocolVersion = 0;
    quint16 m_deviceModelId = 0;
    Rdm::rdm_product_category m_productCategory = Rdm::product_category_miscellaneous;
    quint32 m_softwareVersionId = 0;
    quint16 m_dmxFootprint = 0;
    quint8 m_dmxPersAct = 0xFF;
    quint8 m_dmxPersTot = 0;
    quint16 m_dmxStartAddr = 0;
    QList<RdmSensor *> m_sensors;

    QString m_modelDescription;
    QString m_manLabel;
    QString m_softVerLabel;
    QString m_label;

    quint32 m_devHours = 0;
    quint32 m_lampHours = 0;
    quint32 m_lampStrikes = 0;
    Rdm::rdm_lamp_state m_lampState = Rdm::lamp_not_present;
    Rdm::rdm_lamp_on_mode m_lampOnMode = Rdm::lamp_on_mode_off;
    quint32 m_powerCycles = 0;
    quint8 m_displayInvert = 0;
    quint8 m_displayLevel = 0;
    bool m_factDef = false;
    bool m_panInvert = false;
    bool m_tiltInvert = false;
    bool m_panTiltSwap = false;
    quint16 m_lockPin = 0;
    quint8 m_lockState = 0;
    bool m_identifyState = false;
    Rdm::rdm_identify_mode m_identifyMode = Rdm::identify_mode_quiet;
    Rdm::rdm_power_state m_powerState = Rdm::rdm_power_state(0xFE);
    bool m_selfTestActive = false;

    RdmDimmerInfo *m_dimmerInfo = nullptr;
    RdmDmxModeInfo *m_failMode = nullptr;
    RdmDmxModeInfo *m_startupMode = nullptr;
    RdmNetInfo *m_netInfo = nullptr;
    QHash<quint16, QByteArray *> m_customPidData;
    QMap<quint16, RdmEndpointInfo *> m_endpoints;
    quint32 m_endpointChangeNumber = 0xFFFFFFFF;

    PatchState m_patched = NotPatched;
    QString m_comment;
    quint32 m_fixtureId = 0;
};
