#pragma once

#include <QByteArray>
#include <QString>

// A mailbox: the address and an optional display name.
class EmailAddress
{
public:
    EmailAddress() = default;
    EmailAddress(const QString &address, const QString &name = QString());

    QString getAddress() const { return m_address; }
    QString getName() const { return m_name; }
    void setAddress(const QString &address) { m_address = address; }
    void setName(const QString &name) { m_name = name; }

    // False for an empty address and for one that could break out of an
    // SMTP command or a header (line breaks, angle brackets).
    bool isValid() const;
    // The header form: "name <address>" with the name quoted or encoded.
    QByteArray toHeader() const;

private:
    QString m_address;
    QString m_name;
};
