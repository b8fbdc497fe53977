#pragma once

#include "Rdm.h"
#include "WarningLimiter.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QDomDocument;
class QDomElement;
class QDomNode;
class RdmParamDesc;
class RdmSensorDef;
class RdmSlot;

// The RDM dictionary: the protocol's values as display texts, the PIDs every
// responder must answer, and the knowledge that all devices of one model
// share, kept once per unique model id. One instance, held by GlobalVar.
class RdmContainer : public QObject
{
    Q_OBJECT
public:
    // Models the cache takes at most, far above any real rig: every answer
    // with a new software version id would otherwise add one. Past it the
    // knowledge of new models is not kept, with one warning line a minute.
    static constexpr int MaxModels = 1024;
    // Replaced sensor definitions the cache keeps for sensors that may still
    // point at them, far above any real rig: a model changes its sensor count
    // with new firmware, not with every answer. Past it a new sensor count is
    // not taken, with one warning line a minute.
    static constexpr int MaxRetiredSensorDefs = 16384;

    explicit RdmContainer(QObject *parent = nullptr);
    ~RdmContainer() override;

    // Vocabulary: the text of a value, or the table's fallback text.
    QString getCmdName(Rdm::rdm_cmd v) const;
    QString getPidName(Rdm::rdm_pid v) const;
    QString getStatusType(Rdm::rdm_status_type v) const;
    QString getProductCategory(Rdm::rdm_product_category v) const;
    QString getSensorType(Rdm::rdm_sensor_type v) const;
    QString getSensorUnit(Rdm::rdm_sensor_unit v) const;
    QString getSensorUnitPrefix(Rdm::rdm_sensor_unit_prefix v) const;
    QString getLampState(Rdm::rdm_lamp_state v) const;
    QString getLampOnMode(Rdm::rdm_lamp_on_mode v) const;
    QString getOffonState(Rdm::rdm_offon_state v) const;
    QString getIdentifyMode(Rdm::rdm_identify_mode v) const;
    QString getPowerState(Rdm::rdm_power_state v) const;
    QString getNackReason(Rdm::rdm_nack_reason_nr v) const;
    QString getDataType(Rdm::rdm_data_type v) const;
    QString getParamCmd(Rdm::rdm_param_cmd v) const;
    QString getInvertVal(Rdm::rdm_invert_value v) const;
    QString getEndpointMode(Rdm::rdm_endpoint_mode v) const;

    // The PIDs sent to a root device whatever its supported list says.
    bool requiredPidContains(quint16 pid) const;
    const QList<unsigned short> &requiredPidList() const { return m_requiredPidList; }

    // Status-message texts: ids with bit 15 set are the model's own.
    QString getStatusMsgId(unsigned long long model, unsigned short id) const;
    QString getManStatusMsgId(unsigned long long model, unsigned short id) const;
    bool statusMsgIdLkupContains(unsigned long long model, unsigned short id) const;
    bool manStatusMsgIdLkupContains(unsigned long long model, unsigned short id) const;
    // Stores the text (a standard id for every model) and signals.
    void addStatusMsgId(unsigned long long model, unsigned short id, const QString &text);
    void addManStatusMsgId(unsigned long long model, unsigned short id, const QString &text);

    // Supported parameters: entries are the PID with bit 16 set when a
    // sub-device reported it.
    bool devSupParamContains(unsigned long long model) const;
    bool devSupParamContains(unsigned long long model, unsigned int entry) const;
    void addDevSupParam(unsigned long long model);
    void addDevSupParam(unsigned long long model, unsigned int entry);
    QList<unsigned int> *getDevSupParam(unsigned long long model) const;
    // The model's PIDs in [from, to], ascending, without duplicates; for a
    // sub-device only those reported by sub-devices.
    QList<unsigned short> getDevSupParamList(unsigned long long model, unsigned short subDevice, unsigned short from,
                                             unsigned short to, bool addRequired) const;

    // Parameter descriptions: made on first request, then filled in place.
    RdmParamDesc *addDevParamDesc(unsigned long long model, unsigned short pid);
    RdmParamDesc *getDevParamDesc(unsigned long long model, unsigned short pid) const;

    // Labels: the first text stored for a model stays.
    void addDevModel(unsigned long long model, const QString &text);
    void addDevMan(unsigned long long model, const QString &text);
    void addDevSoftVerLabel(unsigned long long model, const QString &text);
    QString getDevModel(unsigned long long model) const;
    QString getDevMan(unsigned long long model) const;
    QString getDevSoftVerLabel(unsigned long long model) const;

    // Personalities: the first footprint and text stored stay.
    void addDevDmxPers(unsigned long long model, unsigned char personality, unsigned short footprint,
                       const QString &text);
    unsigned short getDevDmxPersFootprint(unsigned long long model, unsigned char personality) const;
    QString getDevDmxPersDescr(unsigned long long model, unsigned char personality) const;

    // Sensor definitions, rebuilt whole when the count changes; true when
    // new definitions were made (the caller asks for them).
    bool addSensorDef(unsigned long long model, unsigned short subDevice, unsigned char count);
    RdmSensorDef *getSensorDef(unsigned long long model, unsigned short subDevice, unsigned char sensor) const;

    // Dimmer curves per personality, numbered from 1.
    bool setDevNoDimmerCurves(unsigned long long model, unsigned char personality, unsigned char count);
    void addDevDimmerCurveDescr(unsigned long long model, unsigned char personality, unsigned char curve,
                                const QString &text);
    QString getDevDimmerCurveDescr(unsigned long long model, unsigned char personality, unsigned char curve) const;
    unsigned char getDevNoDimmerCurves(unsigned long long model, unsigned char personality) const;

    // Lock states; entry 0 is always "Unlocked" until a description replaces it.
    bool setDevNoLockStates(unsigned long long model, unsigned char count);
    void addDevLockStateDescr(unsigned long long model, unsigned char state, const QString &text);
    QString getDevLockStateDescr(unsigned long long model, unsigned char state) const;
    unsigned char getDevNoLockStates(unsigned long long model) const;

    // Slot records per sub-device, personality and offset; the container
    // owns them.
    void addDevSlotInfo(unsigned long long model, unsigned short subDevice, unsigned char personality,
                        unsigned short offset, RdmSlot *slot);
    RdmSlot *getDevSlotInfoSlot(unsigned long long model, unsigned short subDevice, unsigned char personality,
                                unsigned short offset) const;
    QMap<unsigned short, RdmSlot *> *getDevSlotInfo(unsigned long long model, unsigned short subDevice,
                                                    unsigned char personality) const;

    // Endpoint timing descriptions per sub-device and timing id.
    void addDevEndpointTimingDescr(unsigned long long model, unsigned short subDevice, unsigned char timing,
                                   const QString &text);
    QString getDevEndpointTimingDescr(unsigned long long model, unsigned short subDevice, unsigned char timing) const;
    QMap<unsigned char, QString> *getDevEndpointTimingDescriptions(unsigned long long model,
                                                                   unsigned short subDevice) const;

    // Forgets everything learned from devices and files (model records,
    // status texts), keeping the protocol's own texts. Only while no device,
    // sensor or view refers to a model record any more.
    void forgetModels();

    // Writes folder/rdmcontainer.xml; false when it could not be written.
    bool saveRdmContainerData(const QString &folder);
    // Reads folder/rdmcontainer.xml into the cache (a project clear does not
    // empty it); false when missing, not XML or not an RdmContainer document.
    // The whole file is read before anything is merged.
    bool loadRdmContainerData(const QString &folder);
    // Offers every child of root to the section readers, in document order.
    void loadRdmContainerSections(const QDomElement &root);

    // The twelve sections of the file, each a new element of doc, not yet
    // attached.
    QDomElement storeSensorDefinitions(QDomDocument *doc) const;
    QDomElement storeStatusMsgIds(QDomDocument *doc) const;
    QDomElement storeSupParams(QDomDocument *doc) const;
    QDomElement storeSupParamDescrs(QDomDocument *doc) const;
    QDomElement storeModels(QDomDocument *doc) const;
    QDomElement storeManufacturers(QDomDocument *doc) const;
    QDomElement storeSoftwareVerLabels(QDomDocument *doc) const;
    QDomElement storeDmxPersFootprints(QDomDocument *doc) const;
    QDomElement storeDimmerCurves(QDomDocument *doc) const;
    QDomElement storeLockStates(QDomDocument *doc) const;
    QDomElement storeSlotInfo(QDomDocument *doc) const;
    QDomElement storeEndpointTiming(QDomDocument *doc) const;

    // Section readers: each reads only a node of its own section name, so
    // any node may be offered to any of them. Reading merges into the cache.
    void loadSensorDefinitions(QDomNode *node);
    void loadStatusMsgIds(QDomNode *node);
    void loadSupParams(QDomNode *node);
    void loadSupParamDescrs(QDomNode *node);
    void loadModels(QDomNode *node);
    void loadManufacturers(QDomNode *node);
    void loadSoftwareVerLabels(QDomNode *node);
    void loadDmxPersFootprints(QDomNode *node);
    void loadDimmerCurves(QDomNode *node);
    void loadLockStates(QDomNode *node);
    void loadSlotInfo(QDomNode *node);
    void loadEndpointTiming(QDomNode *node);

    static QString fileName();

    // Tests lower the cap on models.
    void setMaxModels(int count) { m_maxModels = count; }
    int modelCount() const { return m_models.size(); }
    int retiredSensorDefCount() const { return m_retiredSensorDefs.size(); }

signals:
    void rdmMessageDescriptionAdded(quint64 model);

private:
    void populateCmdNameLookup();
    void populatePidNameLookup();
    void populateStatusTypeLookup();
    void populateProductCategoryLookup();
    void populateSensorTypeLookup();
    void populateSensorUnitLookup();
    void populateSensorUnitPrefix();
    void populateLampStateLookup();
    void populateLampOnModeLookup();
    void populateOffonStateLookup();
    void populateIdentifyModeLookup();
    void populateStatusMsgId();
    void populateNackReasonLookup();
    void populateDataTypeLookup();
    void populateParamCmdLookup();
    void populateInvertValLookup();
    void populatePowerStateLookup();
    void populateEndpointModeLookup();

    // Whether the cache may hold knowledge of model: known already, or
    // room for one more.
    bool admitModel(unsigned long long model);
    QStringList *lockStates(unsigned long long model);
    // Frees the model records; their tables still hold the pointers.
    void deleteModelRecords();

    QHash<Rdm::rdm_cmd, QString> m_cmdNameLookup;
    QHash<Rdm::rdm_pid, QString> m_pidNameLookup;
    QHash<Rdm::rdm_status_type, QString> m_statusTypeLookup;
    QHash<Rdm::rdm_product_category, QString> m_productCategoryLookup;
    QHash<Rdm::rdm_sensor_type, QString> m_sensorTypeLookup;
    QHash<Rdm::rdm_sensor_unit, QString> m_sensorUnitLookup;
    QHash<Rdm::rdm_sensor_unit_prefix, QString> m_sensorUnitPrefixLookup;
    QHash<Rdm::rdm_lamp_state, QString> m_lampStateLookup;
    QHash<Rdm::rdm_lamp_on_mode, QString> m_lampOnModeLookup;
    QHash<Rdm::rdm_offon_state, QString> m_offonStateLookup;
    QHash<Rdm::rdm_identify_mode, QString> m_identifyModeLookup;
    QHash<Rdm::rdm_power_state, QString> m_powerStateLookup;
    QHash<Rdm::rdm_nack_reason_nr, QString> m_nackReasonLookup;
    QHash<Rdm::rdm_data_type, QString> m_dataTypeLookup;
    QHash<Rdm::rdm_param_cmd, QString> m_paramCmdLookup;
    QHash<Rdm::rdm_invert_value, QString> m_invertValLookup;
    QHash<Rdm::rdm_endpoint_mode, QString> m_endpointModeLookup;
    QHash<unsigned short, QString> m_statusMsgIdLookup;
    QHash<unsigned long long, QHash<unsigned short, QString> *> m_manStatusMsgIdLookup;
    QHash<unsigned long long, QList<unsigned int> *> m_devSupParams;
    QHash<unsigned long long, QHash<unsigned short, RdmParamDesc *> *> m_devParamDescs;
    QHash<unsigned long long, QString> m_devModels;
    QHash<unsigned long long, QString> m_devMans;
    QHash<unsigned long long, QString> m_devSoftVerLabels;
    QHash<unsigned long long, QHash<unsigned char, unsigned short> *> m_devDmxPersFootprints;
    QHash<unsigned long long, QHash<unsigned char, QString> *> m_devDmxPersDescrs;
    QList<unsigned short> m_requiredPidList;
    QHash<unsigned long long, QHash<unsigned short, QList<RdmSensorDef *> *> *> m_sensorDefs;
    QHash<unsigned long long, QHash<unsigned char, QHash<unsigned char, QString> *> *> m_dimmerCurveDescrs;
    QHash<unsigned long long, QStringList *> m_lockStateDescrs;
    QHash<unsigned long long, QHash<unsigned short, QHash<unsigned char, QMap<unsigned short, RdmSlot *> *> *> *>
        m_slotInfo;
    QHash<unsigned long long, QHash<unsigned short, QMap<unsigned char, QString> *> *> m_endpointTimingDescrs;

    // Records taken out of a cache while sensors or views may still point at
    // them: freed with the container, never before.
    QList<RdmSensorDef *> m_retiredSensorDefs;
    QList<RdmSlot *> m_retiredSlots;
    QSet<unsigned long long> m_models;
    int m_maxModels = MaxModels;
    WarningLimiter m_modelCapWarning;
    WarningLimiter m_sensorDefCapWarning;
};
