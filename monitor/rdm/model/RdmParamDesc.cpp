#include "RdmParamDesc.h"

#include "GlobalVar.h"
#include "RdmContainer.h"

#include <QDebug>
#include <algorithm>

quint8 RdmParamDesc::getMaxPdl() const
{
    return std::max({m_getPdl, m_getReturnPdl, m_setPdl, m_setReturnPdl});
}

void RdmParamDesc::debugInfo() const
{
    const RdmContainer *c = GlobalVar::instance()->rdmContainer();
    qDebug().noquote() << "PID: " + QString::number(m_pid);
    qDebug().noquote() << "PDL: " + QString::number(m_getReturnPdl);
    qDebug().noquote() << "Data type: " + c->getDataType(m_dataType);
    qDebug().noquote() << "Cmd class: " + c->getParamCmd(m_cmdClass);
    qDebug().noquote() << "Type: " + c->getSensorType(m_type);
    qDebug().noquote() << "Unit: " + c->getSensorUnit(m_unit);
    qDebug().noquote() << "Prefix" + c->getSensorUnitPrefix(m_prefix);
    qDebug().noquote() << "Min: " + QString::number(m_min);
    qDebug().noquote() << "Max: " + QString::number(m_max);
    qDebug().noquote() << "Default: " + QString::number(m_def);
    qDebug().noquote() << "Description: " + m_description;
}
