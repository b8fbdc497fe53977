/*
 * Holds the settings of one port and moves them to and from a JSON object. Both factories go
 * through the one constructor, createDefault with fixed values and fromJson with values read
 * through JsonFields.
 */
#include "SwitchPort.h"

#include "JsonFields.h"
#include "SwitchLog.h"

#include <QDebug>

SwitchPort::SwitchPort(int port, const QString& legend, const QString& speed, bool loopway, bool rmon, bool poe,
                       const QString& priority, int groupIndex, QObject* parent)
    : QObject(parent)
    , m_port(port)
    , m_legend(legend)
    , m_speed(speed)
    , m_loopway(loopway)
    , m_rmon(rmon)
    , m_poe(poe)
    , m_priority(priority)
    , m_groupIndex(groupIndex)
{
}

SwitchPort::~SwitchPort()
{
    qCDebug(lcSwitch) << "destructor swithPort";
}

SwitchPort* SwitchPort::createDefault(int port)
{
    // No parent is passed here or in fromJson, so the new object has no QObject owner until the
    // caller gives it one.
    return new SwitchPort(port, QStringLiteral("Port %1").arg(port), QStringLiteral("Auto"), true, false, true,
                          QStringLiteral("Low"), 1);
}

SwitchPort* SwitchPort::fromJson(const QJsonObject& json)
{
    return new SwitchPort(JsonFields::toInt(json.value("port")), JsonFields::toString(json.value("legend")),
                          JsonFields::toString(json.value("speed")), JsonFields::toBool(json.value("loopway")),
                          JsonFields::toBool(json.value("rmon")), JsonFields::toBool(json.value("poe")),
                          JsonFields::toString(json.value("priority")), JsonFields::toInt(json.value("groupIndex")));
}

void SwitchPort::writeToJson(QJsonObject& json) const
{
    // The eight keys are the ones fromJson reads, so a key renamed on one side alone would lose
    // its value on the next load.
    json.insert("port", m_port);
    json.insert("legend", m_legend);
    json.insert("speed", m_speed);
    json.insert("loopway", m_loopway);
    json.insert("rmon", m_rmon);
    json.insert("poe", m_poe);
    json.insert("priority", m_priority);
    json.insert("groupIndex", m_groupIndex);
}
