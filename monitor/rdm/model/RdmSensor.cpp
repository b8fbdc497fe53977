#include "RdmSensor.h"

RdmSensor::RdmSensor()
    : QObject(nullptr)
{
}

void RdmSensor::setPresentVal(short v)
{
    m_presentVal = v;
    m_updated = true;
}

void RdmSensor::setMinVal(short v)
{
    m_minVal = v;
    m_minAlarm = v;
}

void RdmSensor::setMaxVal(short v)
{
    m_maxVal = v;
    m_maxAlarm = v;
}

void RdmSensor::updateValues(short present, short lowest, short highest, short recorded)
{
    setPresentVal(present);
    setMinVal(lowest);
    setMaxVal(highest);
    m_recVal = recorded;
    emit sensorUpdated(this);
}
