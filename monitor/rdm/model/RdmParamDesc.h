#pragma once

#include "Rdm.h"

#include <QString>

// The description of one manufacturer parameter of one model, from a
// PARAMETER_DESCRIPTION response or a custom parameter file. Owned by the
// per-model cache of RdmContainer.
class RdmParamDesc
{
public:
    RdmParamDesc() = default;

    quint16 getPid() const { return m_pid; }
    void setPid(quint16 v) { m_pid = v; }
    quint8 getGetPdl() const { return m_getPdl; }
    void setGetPdl(quint8 v) { m_getPdl = v; }
    quint8 getGetReturnPdl() const { return m_getReturnPdl; }
    void setGetReturnPdl(quint8 v) { m_getReturnPdl = v; }
    quint8 getSetPdl() const { return m_setPdl; }
    void setSetPdl(quint8 v) { m_setPdl = v; }
    quint8 getSetReturnPdl() const { return m_setReturnPdl; }
    void setSetReturnPdl(quint8 v) { m_setReturnPdl = v; }
    // 0, or the 1-based position of a length byte in the SET data.
    quint8 getVarSetPdlId() const { return m_varSetPdlId; }
    void setVarSetPdlId(quint8 v) { m_varSetPdlId = v; }
    // 0, or the 1-based position of the byte in the GET data that gives the
    // expected response length.
    quint8 getVarGetPdlId() const { return m_varGetPdlId; }
    void setVarGetPdlId(quint8 v) { m_varGetPdlId = v; }
    Rdm::rdm_data_type getDataType() const { return m_dataType; }
    void setDataType(Rdm::rdm_data_type v) { m_dataType = v; }
    Rdm::rdm_param_cmd getCmdClass() const { return m_cmdClass; }
    void setCmdClass(Rdm::rdm_param_cmd v) { m_cmdClass = v; }
    Rdm::rdm_sensor_type getType() const { return m_type; }
    void setType(Rdm::rdm_sensor_type v) { m_type = v; }
    Rdm::rdm_sensor_unit getUnit() const { return m_unit; }
    void setUnit(Rdm::rdm_sensor_unit v) { m_unit = v; }
    Rdm::rdm_sensor_unit_prefix getPrefix() const { return m_prefix; }
    void setPrefix(Rdm::rdm_sensor_unit_prefix v) { m_prefix = v; }
    qint32 getMin() const { return m_min; }
    void setMin(qint32 v) { m_min = v; }
    qint32 getMax() const { return m_max; }
    void setMax(qint32 v) { m_max = v; }
    qint32 getDef() const { return m_def; }
    void setDef(qint32 v) { m_def = v; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &v) { m_description = v; }

    // A PARAMETER_DESCRIPTION gives one size for the GET response and the SET.
    void setPdl(quint8 v)
    {
        m_getReturnPdl = v;
        m_setPdl = v;
    }
    quint8 getMaxPdl() const;

    // One debug line per field, the enumerations as display texts.
    void debugInfo() const;

private:
    quint16 m_pid = 0;
    quint8 m_getPdl = 0;
    quint8 m_getReturnPdl = 0;
    quint8 m_setPdl = 0;
    quint8 m_setReturnPdl = 0;
    quint8 m_varSetPdlId = 0;
    quint8 m_varGetPdlId = 0;
    Rdm::rdm_data_type m_dataType = Rdm::ds_not_defined;
    Rdm::rdm_param_cmd m_cmdClass = Rdm::cc_none;
    Rdm::rdm_sensor_type m_type = Rdm::sens_other;
    Rdm::rdm_sensor_unit m_unit = Rdm::units_contacts;
    Rdm::rdm_sensor_unit_prefix m_prefix = Rdm::prefix_none;
    qint32 m_min = 0;
    qint32 m_max = 0;
    qint32 m_def = 0;
    QString m_description = QStringLiteral("");
};
