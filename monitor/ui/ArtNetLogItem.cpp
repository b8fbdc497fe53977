/*
 * Fills in a log line; m_timeText is formatted from m_time, so m_time must stay declared before it
 * in the class.
 */
#include "ArtNetLogItem.h"

ArtNetLogItem::ArtNetLogItem(const QString &message, const QString &source, const MessageType &type,
                             const QString &kind)
    : m_message(message)
    , m_source(source)
    , m_type(type)
    , m_time(QDateTime::currentDateTime())
    , m_kind(kind)
    , m_timeText(m_time.toString(timeFormat()))
{
}

QString ArtNetLogItem::timeFormat()
{
    return QStringLiteral("dd/MM/yy - hh:mm:ss");
}
