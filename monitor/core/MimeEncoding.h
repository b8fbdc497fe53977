#pragma once

#include <QByteArray>
#include <QString>

// Encoders for the parts of a mail that must stay 7-bit on the wire.
class MimeEncoding
{
public:
    // Quoted-printable (RFC 2045) of UTF-8 bytes; "\n" or "\r\n" become hard
    // CRLF line breaks, lines are soft-wrapped at 76 characters.
    static QByteArray quotedPrintable(const QByteArray &utf8);
    // Base64 in lines of 76 characters joined by CRLF.
    static QByteArray base64Lines(const QByteArray &data);
    // A header text: unchanged when it is printable ASCII, else one or more
    // RFC 2047 encoded words ("=?UTF-8?B?...?=") that never split a character.
    static QByteArray headerText(const QString &text);
    // A display name for an address header: quoted string or encoded words.
    static QByteArray displayName(const QString &name);
    // Turns every bare LF or CR into CRLF.
    static QByteArray normalizeLineBreaks(const QByteArray &data);
};
