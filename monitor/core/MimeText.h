#pragma once

#include <QByteArray>
#include <QString>

// A text/plain body part in UTF-8.
class MimeText
{
public:
    enum Encoding { QuotedPrintable, Base64 };

    explicit MimeText(const QString &text = QString());
    virtual ~MimeText() = default;

    void setText(const QString &text) { m_text = text; }
    QString getText() const { return m_text; }
    void setEncoding(Encoding encoding) { m_encoding = encoding; }
    Encoding getEncoding() const { return m_encoding; }

    // The part's headers, an empty line and the encoded body, lines in CRLF.
    QByteArray toMime() const;

protected:
    // The Content-Type header's value.
    virtual QByteArray contentType() const { return "text/plain; charset=utf-8"; }

private:
    QString m_text;
    Encoding m_encoding = QuotedPrintable;
};
