#pragma once

#include "MimeText.h"

// A text/html body part in UTF-8.
class MimeHtml : public MimeText
{
public:
    explicit MimeHtml(const QString &html = QString());

    void setHtml(const QString &html) { setText(html); }
    QString getHtml() const { return getText(); }

protected:
    QByteArray contentType() const override;
};
