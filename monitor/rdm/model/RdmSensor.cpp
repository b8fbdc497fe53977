/*
 * Keeps the readings and alarm settings of one sensor and saves them as an XML element. Live
 * readings arrive through updateValues, which stores them and then signals; saved ones return
 * through loadSensor. Units, ranges and description belong to a separate definition, which loading
 * looks up again in the shared RdmContainer.
 */
#include "RdmSensor.h"

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmSensorDef.h"
#include "RdmXmlAttr.h"

#include <QDomDocument>
#include <QDomElement>

namespace {
const QString kElement = QStringLiteral("Sensor");

short attrShort(const QDomElement &e, const char *name)
{
    return short(RdmXmlAttr::toSigned(e, QLatin1String(name)));
}
} // namespace

// Has no QObject parent, so Qt's parent ownership does not delete it.
RdmSensor::RdmSensor()
    : QObject(nullptr)
{
}

void RdmSensor::setPresentVal(short v)
{
    m_presentVal = v;
    // Set even when the value is the same as before, so it marks a reading received and not a
    // change.
    m_updated = true;
}

void RdmSensor::setMinVal(short v)
{
    m_minVal = v;
    // The alarm limit follows the new minimum. A caller that wants a different limit must set it
    // after this call, and the same holds for setMaxVal.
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
    // Emitted last, so a directly connected slot sees all four new values together.
    emit sensorUpdated(this);
}

QDomElement RdmSensor::storeSensor(QDomDocument *doc) const
{
    QDomElement e = doc->createElement(kElement);
    // Without a definition the ids stay 0; the reader links the sensor again
    // from the per-model knowledge.
    e.setAttribute(QStringLiteral("defId"), QString::number(m_definition ? m_definition->getId() : 0));
    e.setAttribute(QStringLiteral("defSubDev"), QString::number(m_definition ? m_definition->getSubDev() : 0));
    // These copies describe the sensor within the element itself; loadSensor does not read them
    // back.
    if (m_definition) {
        // Enumerations are saved as numbers, so renumbering one would change what existing files
        // mean.
        e.setAttribute(QStringLiteral("type"), QString::number(int(m_definition->getType())));
        e.setAttribute(QStringLiteral("unit"), QString::number(int(m_definition->getUnit())));
        e.setAttribute(QStringLiteral("prefix"), QString::number(int(m_definition->getPrefix())));
        e.setAttribute(QStringLiteral("description"), m_definition->getDescription());
        e.setAttribute(QStringLiteral("rangeMin"), QString::number(m_definition->getRangeMin()));
        e.setAttribute(QStringLiteral("rangeMax"), QString::number(m_definition->getRangeMax()));
        e.setAttribute(QStringLiteral("normalMin"), QString::number(m_definition->getNormalMin()));
        e.setAttribute(QStringLiteral("normalMax"), QString::number(m_definition->getNormalMax()));
    }
    e.setAttribute(QStringLiteral("value"), QString::number(m_presentVal));
    e.setAttribute(QStringLiteral("minValue"), QString::number(m_minVal));
    e.setAttribute(QStringLiteral("maxValue"), QString::number(m_maxVal));
    e.setAttribute(QStringLiteral("recValue"), QString::number(m_recVal));
    e.setAttribute(QStringLiteral("minAlarm"), QString::number(m_minAlarm));
    e.setAttribute(QStringLiteral("maxAlarm"), QString::number(m_maxAlarm));
    e.setAttribute(QStringLiteral("log"), m_polling ? 1 : 0);
    e.setAttribute(QStringLiteral("udpAlarm"), m_udpAlarm ? 1 : 0);
    e.setAttribute(QStringLiteral("mailAlarm"), m_mailAlarm ? 1 : 0);
    return e;
}

void RdmSensor::loadSensor(QDomNode *node)
{
    // A missing or foreign node leaves the sensor as it was, including its definition.
    if (!node || node->isNull() || node->nodeName() != kElement)
        return;
    const QDomElement e = node->toElement();
    const auto id = quint8(RdmXmlAttr::toUnsigned(e, QStringLiteral("id")));
    const quint64 defId = RdmXmlAttr::toUnsigned(e, QStringLiteral("defId"));
    const auto defSubDev = quint16(RdmXmlAttr::toUnsigned(e, QStringLiteral("defSubDev")));
    // Replaces any earlier link; storeSensor copes with a null definition.
    m_definition = GlobalVar::instance()->rdmContainer()->getSensorDef(defId, defSubDev, id);
    // Goes through the setter, so a restored sensor is also marked as updated.
    setPresentVal(attrShort(e, "value"));
    setMinVal(attrShort(e, "minValue"));
    setMaxVal(attrShort(e, "maxValue"));
    setRecVal(attrShort(e, "recValue"));
    // Must come after the minimum and maximum, whose setters overwrite the alarm limits. With
    // minValue 10 and minAlarm 5, setMinVal first makes the limit 10 and this call restores 5.
    setMinAlarm(attrShort(e, "minAlarm"));
    setMaxAlarm(attrShort(e, "maxAlarm"));
    setPolling(RdmXmlAttr::toFlag(e, QStringLiteral("log")));
    setUdpAlarm(RdmXmlAttr::toFlag(e, QStringLiteral("udpAlarm")));
    setMailAlarm(RdmXmlAttr::toFlag(e, QStringLiteral("mailAlarm")));
}
