/*
 * Assembles a mail as bytes: address and identity headers first, then either one bare part or a
 * multipart body. toMime drives it all, taking addresses from EmailAddress, the subject from
 * MimeEncoding and the bodies from each MimeText. The parts are read through raw pointers at that
 * moment, so they must still exist then.
 */
#include "MimeMessage.h"

#include "MimeEncoding.h"
#include "MimeText.h"

#include <QLocale>
#include <QUuid>

namespace {
QByteArray uuidText()
{
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

// RFC 5322 date, always in English whatever the user's locale.
QByteArray rfc5322Date(const QDateTime &when)
{
    // The sign is split off so that the division works on a positive number: -12600 seconds is 210
    // minutes and gives "-0330".
    const int offset = when.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                             .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return (QLocale::c().toString(when, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}
} // namespace

MimeMessage::MimeMessage(bool createAutoBoundary)
{
    if (createAutoBoundary)
        m_boundary = "=_part_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    // Made once here, so repeated toMime calls keep the same Message-ID.
    m_messageId = uuidText();
}

void MimeMessage::addRecipient(const EmailAddress &recipient, RecipientType type)
{
    switch (type) {
    case To: m_to.append(recipient); break;
    case Cc: m_cc.append(recipient); break;
    case Bcc: m_bcc.append(recipient); break;
    }
}

QList<EmailAddress> MimeMessage::getRecipients(RecipientType type) const
{
    switch (type) {
    case To: return m_to;
    case Cc: return m_cc;
    case Bcc: return m_bcc;
    }
    return {};
}

void MimeMessage::addPart(MimeText *part)
{
    if (part)
        m_parts.append(part);
}

QByteArray MimeMessage::addressList(RecipientType type) const
{
    QByteArray out;
    for (const EmailAddress &address : getRecipients(type)) {
        // Each further address goes on a folded line, which keeps long lists from making one long
        // line.
        if (!out.isEmpty())
            out += ",\r\n ";
        out += address.toHeader();
    }
    return out;
}

QByteArray MimeMessage::toMime() const
{
    QByteArray out;
    out += "From: " + m_sender.toHeader() + "\r\n";
    if (!m_to.isEmpty())
        out += "To: " + addressList(To) + "\r\n";
    if (!m_cc.isEmpty())
        out += "Cc: " + addressList(Cc) + "\r\n";
    // Bcc recipients get the mail through RCPT only, never in a header.
    out += "Subject: " + MimeEncoding::headerText(m_subject) + "\r\n";
    // With no date set, each call takes the current time, so two calls can differ.
    out += "Date: " + rfc5322Date(m_date.isValid() ? m_date : QDateTime::currentDateTime()) + "\r\n";
    QString domain = m_sender.getAddress().section(QLatin1Char('@'), -1);
    // section returns the whole text when there is no '@', hence the separate test for one.
    if (!m_sender.getAddress().contains(QLatin1Char('@')) || !EmailAddress(domain).isValid())
        domain = QStringLiteral("localhost");
    out += "Message-ID: <" + m_messageId + "@" + domain.toUtf8() + ">\r\n";
    out += "MIME-Version: 1.0\r\n";

    // Without a boundary only the first part is written; its toMime supplies the content headers
    // and the blank line.
    if (m_boundary.isEmpty()) {
        if (m_parts.isEmpty())
            out += "Content-Type: text/plain; charset=utf-8\r\n\r\n";
        else
            out += m_parts.first()->toMime();
        return out;
    }
    out += "Content-Type: multipart/mixed;\r\n boundary=\"" + m_boundary + "\"\r\n\r\n";
    // Each part ends in CRLF, so the next delimiter starts on a line of its own.
    for (const MimeText *part : m_parts)
        out += "--" + m_boundary + "\r\n" + part->toMime();
    out += "--" + m_boundary + "--\r\n";
    return out;
}
