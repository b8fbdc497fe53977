/*
 * Holds a mailbox, checks its address and formats it for a header; toHeader() does not call
 * isValid() itself.
 */
#include "EmailAddress.h"

#include "MimeEncoding.h"

EmailAddress::EmailAddress(const QString &address, const QString &name)
    : m_address(address.trimmed())
    , m_name(name)
{
}

bool EmailAddress::isValid() const
{
    if (m_address.isEmpty())
        return false;
    for (QChar c : m_address) {
        // Below 0x21 covers the space too, so "a b@c" fails, while non-ASCII letters pass.
        if (c.unicode() < 0x21 || c == QLatin1Char('<') || c == QLatin1Char('>') || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QByteArray EmailAddress::toHeader() const
{
    const QByteArray address = "<" + m_address.toUtf8() + ">";
    if (m_name.isEmpty())
        return address;
    return MimeEncoding::displayName(m_name) + " " + address;
}
