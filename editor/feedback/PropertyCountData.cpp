/*
 * Keeps one counter per value and carries it between runs through the settings; data() reports
 * {"red": {"count": 3}} for a value counted three times.
 */
#include "PropertyCountData.h"

#include <QSettings>

PropertyCountData::PropertyCountData()
    : AbstractDataSource(QString(), KUserFeedback::Provider::DetailedUsageStatistics)
{
}

QVariant PropertyCountData::data()
{
    QVariantMap map;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        map.insert(it.key(), QVariantMap{{QStringLiteral("count"), it.value()}});
    return map;
}

void PropertyCountData::loadImpl(QSettings* settings)
{
    const QStringList keys = settings->childKeys();
    // Adds instead of assigning, so counts made before the load survive: 2 counted plus 5 stored
    // gives 7.
    for (const QString& key : keys)
        m_counts[key] += settings->value(key).toInt();
}

void PropertyCountData::storeImpl(QSettings* settings)
{
    // Clears the group first, so no key stays that m_counts lacks.
    settings->remove(QString());
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        settings->setValue(it.key(), it.value());
}

void PropertyCountData::resetImpl(QSettings* settings)
{
    m_counts.clear();
    settings->remove(QString());
}
