/*
 * Builds a patch row from texts or from a JSON object, writes it back under the same keys, and
 * keeps the list of its child rows.
 */
#include "DmxPort.h"

DmxPort::DmxPort(QString channel, QString source1, QString source2, QString mode, QString trigger,
                 QString branchType, QObject* parent)
    : QObject(parent)
{
    // Members are set directly, so construction emits no change signals.
    m_channel = channel;
    m_source1 = source1;
    m_source2 = source2;
    m_mode = mode;
    m_trigger = trigger;
    m_branchType = branchType;
}

DmxPort::DmxPort(const QJsonObject& json, QObject* parent)
    : QObject(parent)
{
    // A missing key or a value that is not a string, such as the number 5, reads as an empty
    // string.
    m_channel = json.value(QLatin1String("channel")).toString();
    m_source1 = json.value(QLatin1String("source1")).toString();
    m_source2 = json.value(QLatin1String("source2")).toString();
    m_mode = json.value(QLatin1String("mode")).toString();
    m_trigger = json.value(QLatin1String("trigger")).toString();
}

// The children are channel rows of a soft patch, which owns them.
DmxPort::~DmxPort() = default;

// Replaces these five keys and leaves others in the object alone; the branch type and the children
// are not written.
void DmxPort::writeToJson(QJsonObject& json) const
{
    json.insert(QLatin1String("channel"), m_channel);
    json.insert(QLatin1String("source1"), m_source1);
    json.insert(QLatin1String("source2"), m_source2);
    json.insert(QLatin1String("mode"), m_mode);
    json.insert(QLatin1String("trigger"), m_trigger);
}

// Stores the bare pointer without setting a parent; null is dropped.
void DmxPort::appendChild(DmxPort* child)
{
    if (child)
        m_childRows.append(child);
}

DmxPort* DmxPort::child(int index) const
{
    if (index < 0 || index >= m_childRows.size())
        return nullptr;
    return m_childRows.at(index);
}

int DmxPort::childCount() const
{
    return m_childRows.size();
}

bool DmxPort::hasChild(const DmxPort* row) const
{
    // Looks at direct children only; the cast just matches the list's element type.
    return m_childRows.contains(const_cast<DmxPort*>(row));
}
