#pragma once

#include <QtGlobal>

class RdmDevice;

// One sensor the snapshot tick reads: root device, sub-device, sensor number.
class RdmPollSensor
{
public:
    RdmPollSensor(RdmDevice *device, quint16 subDevice, quint8 sensor)
        : m_device(device)
        , m_subDev(subDevice)
        , m_sens(sensor)
    {
    }

    RdmDevice *rdmDev() const { return m_device; }
    quint16 subDev() const { return m_subDev; }
    quint8 sens() const { return m_sens; }

private:
    RdmDevice *m_device;
    quint16 m_subDev;
    quint8 m_sens;
};
