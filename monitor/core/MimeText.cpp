/*
 * Builds one body part: headers with the virtual contentType, then the UTF-8 text through the
 * chosen encoder.
 */
#include "MimeText.h"

#include "MimeEncoding.h"

MimeText::MimeText(const QString &text)
    : m_text(text)
{
}

QByteArray MimeText::toMime() const
{
    QByteArray out = "Content-Type: " + contentType() + "\r\n";
    if (m_encoding == Base64) {
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += MimeEncoding::base64Lines(m_text.toUtf8());
    } else {
        out += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
        out += MimeEncoding::quotedPrintable(m_text.toUtf8());
    }
    // The encoders add no closing break, and MimeMessage needs one before its next boundary.
    out += "\r\n";
    return out;
}
