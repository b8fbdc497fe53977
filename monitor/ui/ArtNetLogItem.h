#pragma once

#include "MessageType.h"

#include <QDateTime>
#include <QString>

// One line of the network event log. The time is taken when the line is made.
class ArtNetLogItem
{
public:
    ArtNetLogItem(const QString &message, const QString &source, const MessageType &type, const QString &kind);

    // "dd/MM/yy - hh:mm:ss"
    QString getTime() const { return m_timeText; }
    static QString timeFormat();
    QString getMessage() const { return m_message; }
    QString getSource() const { return m_source; }
    QString getKind() const { return m_kind; }
    MessageType getType() const { return m_type; }
    QDateTime dateTime() const { return m_time; }

private:
    QString m_message;
    QString m_source;
    MessageType m_type;
    QDateTime m_time;
    QString m_kind;
    // Formatted once: the log's sort proxy compares this text for every new
    // line, many times over when thousands arrive at once.
    QString m_timeText;
};
