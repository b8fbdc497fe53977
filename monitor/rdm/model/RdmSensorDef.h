#pragma once

#include "Rdm.h"

#include <QString>

// The static description of one sensor (SENSOR_DEFINITION), shared by every
// device of one model. Owned by the per-model cache of RdmContainer.
class RdmSensorDef
{
public:
    RdmSensorDef(quint64 modelId, quint16 subDevice)
        : m_id(modelId)
        , m_subDev(subDevice)
    {
    }

    quint64 getId() const { return m_id; }
    void setId(quint64 v) { m_id = v; }
    quint16 getSubDev() const { return m_subDev; }
    void setSubDev(quint16 v) { m_subDev = v; }
    Rdm::rdm_sensor_type getType() const { return m_type; }
    void setType(Rdm::rdm_sensor_type v) { m_type = v; }
    Rdm::rdm_sensor_unit getUnit() const { return m_unit; }
    void setUnit(Rdm::rdm_sensor_unit v) { m_unit = v; }
    Rdm::rdm_sensor_unit_prefix getPrefix() const { return m_prefix; }
    void setPrefix(Rdm::rdm_sensor_unit_prefix v) { m_prefix = v; }
    // -32768 means undefined.
    qint16 getRangeMin() const { return m_rangeMin; }
    void setRangeMin(qint16 v) { m_rangeMin = v; }
    // 32767 means undefined.
    qint16 getRangeMax() const { return m_rangeMax; }
    void setRangeMax(qint16 v) { m_rangeMax = v; }
    qint16 getNormalMin() const { return m_normalMin; }
    void setNormalMin(qint16 v) { m_normalMin = v; }
    qint16 getNormalMax() const { return m_normalMax; }
    void setNormalMax(qint16 v) { m_normalMax = v; }
    quint8 getRecordSupport() const { return m_recordSupport; }
    void setRecordSupport(quint8 v) { m_recordSupport = v; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &v) { m_description = v; }

    // Bit 0 of the record support: the recorded value is supported.
    bool supportsRecValue() const { return m_recordSupport & 0x01; }
    // Bit 1: the lowest and highest detected values are supported.
    bool supportsHighLow() const { return m_recordSupport & 0x02; }

private:
    quint64 m_id;
    quint16 m_subDev;
    Rdm::rdm_sensor_type m_type = Rdm::sens_other;
    Rdm::rdm_sensor_unit m_unit = Rdm::units_contacts;
    Rdm::rdm_sensor_unit_prefix m_prefix = Rdm::prefix_none;
    qint16 m_rangeMin = 0;
    qint16 m_rangeMax = 0;
    qint16 m_normalMin = 0;
    qint16 m_normalMax = 0;
    quint8 m_recordSupport = 0;
    QString m_description;
};
