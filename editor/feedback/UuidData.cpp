/*
 * Keeps one random identifier: read from the settings if stored there, otherwise made by the first
 * data() call that finds none.
 */
#include "UuidData.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUuid>

UuidData::UuidData()
    : AbstractDataSource(QStringLiteral("uuid"), KUserFeedback::Provider::BasicSystemInformation)
{
}

QString UuidData::description() const
{
    return QCoreApplication::translate("UuidSource", "A random identifier of this installation.");
}

QVariant UuidData::data()
{
    if (m_uuid.isEmpty())
        m_uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return QVariantMap{{QStringLiteral("value"), m_uuid}};
}

void UuidData::loadImpl(QSettings* settings)
{
    m_uuid = settings->value(QStringLiteral("value")).toString();
}

void UuidData::storeImpl(QSettings* settings)
{
    // Called for its side effect: it makes an identifier if there is none yet, so an empty one is
    // not stored.
    data();
    settings->setValue(QStringLiteral("value"), m_uuid);
}
