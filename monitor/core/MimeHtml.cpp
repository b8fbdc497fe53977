/*
 * Changes only the content type; MimeText supplies the other header and the encoding.
 */
#include "MimeHtml.h"

MimeHtml::MimeHtml(const QString &html)
    : MimeText(html)
{
}

QByteArray MimeHtml::contentType() const
{
    return "text/html; charset=utf-8";
}
