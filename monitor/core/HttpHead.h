#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>

// The head of an HTTP/1.x answer as a device sends it: the status line and
// the header fields, with the login challenges read out of its
// WWW-Authenticate fields. Parsing takes a head already cut off at its blank
// line (endOf), so the caller decides how much it reads.
class HttpHead
{
public:
    using Field = QPair<QByteArray, QByteArray>;

    // One challenge of a WWW-Authenticate field: its scheme in lower case
    // ("basic", "digest") and its parameters, names in lower case, quoted
    // values unquoted.
    struct Challenge {
        QByteArray scheme;
        QMap<QByteArray, QByteArray> params;
    };

    // The length of the head at the start of buffer, its blank line
    // included; -1 while the blank line has not come. Bare line feeds count
    // as line ends, as browsers take them.
    static int endOf(const QByteArray &buffer);

    // False when the head does not start with an HTTP/1.x status line.
    bool parse(const QByteArray &head);

    int status() const { return m_status; }
    QByteArray reason() const { return m_reason; }
    const QList<Field> &fields() const { return m_fields; }
    // Every value of a field (names compared without case).
    QList<QByteArray> values(const QByteArray &name) const;
    // The values joined with ", "; null when the field is absent.
    QByteArray value(const QByteArray &name) const;
    // The challenges of every WWW-Authenticate field, in order.
    QList<Challenge> challenges() const;

    // The challenges one field value holds ("Basic realm=a, Digest realm=b, nonce=c").
    static QList<Challenge> parseChallenges(const QByteArray &value);

private:
    int m_status = 0;
    QByteArray m_reason;
    QList<Field> m_fields;
};
