/*
 * Derives the largest data length of a parameter and prints its description to the debug log,
 * turning enumeration values into text through the shared RdmContainer.
 */
#include "RdmParamDesc.h"

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmLog.h"

#include <QDebug>
#include <algorithm>

quint8 RdmParamDesc::getMaxPdl() const
{
    // Covers GET and SET in both directions: lengths 1, 4, 4 and 0 give 4.
    return std::max({m_getPdl, m_getReturnPdl, m_setPdl, m_setReturnPdl});
}

void RdmParamDesc::debugInfo() const
{
    const RdmContainer *c = GlobalVar::instance()->rdmContainer();
    // With the category off, qCDebug skips the whole statement, so the strings and container
    // lookups cost nothing.
    qCDebug(lcRdm).noquote() << "PID: " + QString::number(m_pid);
    qCDebug(lcRdm).noquote() << "PDL: " + QString::number(m_getReturnPdl);
    qCDebug(lcRdm).noquote() << "Data type: " + c->getDataType(m_dataType);
    qCDebug(lcRdm).noquote() << "Cmd class: " + c->getParamCmd(m_cmdClass);
    qCDebug(lcRdm).noquote() << "Type: " + c->getSensorType(m_type);
    qCDebug(lcRdm).noquote() << "Unit: " + c->getSensorUnit(m_unit);
    qCDebug(lcRdm).noquote() << "Prefix" + c->getSensorUnitPrefix(m_prefix);
    qCDebug(lcRdm).noquote() << "Min: " + QString::number(m_min);
    qCDebug(lcRdm).noquote() << "Max: " + QString::number(m_max);
    qCDebug(lcRdm).noquote() << "Default: " + QString::number(m_def);
    qCDebug(lcRdm).noquote() << "Description: " + m_description;
}
