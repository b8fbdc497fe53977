/*
 * Copies the given values into const members; a parent, if given, owns the object.
 */
#include "Device.h"

Device::Device(const QString& type, const QString& name, const QString& shortName, int ports, const QString& image,
               QObject* parent)
    : QObject(parent)
    , m_type(type)
    , m_name(name)
    , m_shortName(shortName)
    , m_ports(ports)
    , m_image(image)
{
}
