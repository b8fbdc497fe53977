#pragma once

#include "EmailAddress.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class MimeText;

// A mail: sender, recipients, subject and text parts. Parts are not owned:
// the caller keeps each one alive until the mail has been sent.
class MimeMessage
{
public:
    enum RecipientType { To, Cc, Bcc };

    // With createAutoBoundary the body is multipart/mixed with a generated
    // boundary; without it the single part is the body.
    explicit MimeMessage(bool createAutoBoundary = true);

    void setSender(const EmailAddress &sender) { m_sender = sender; }
    EmailAddress getSender() const { return m_sender; }
    void addRecipient(const EmailAddress &recipient, RecipientType type = To);
    QList<EmailAddress> getRecipients(RecipientType type) const;
    void setSubject(const QString &subject) { m_subject = subject; }
    QString getSubject() const { return m_subject; }
    void addPart(MimeText *part);
    QList<MimeText *> getParts() const { return m_parts; }

    // Fixed date for reproducible output; by default the time of toMime().
    void setDate(const QDateTime &date) { m_date = date; }

    // The whole message with headers, lines in CRLF, without dot-stuffing.
    QByteArray toMime() const;

private:
    QByteArray addressList(RecipientType type) const;

    EmailAddress m_sender;
    QList<EmailAddress> m_to;
    QList<EmailAddress> m_cc;
    QList<EmailAddress> m_bcc;
    QString m_subject;
    QList<MimeText *> m_parts;
    QByteArray m_boundary;
    QDateTime m_date;
    QByteArray m_messageId;
};
