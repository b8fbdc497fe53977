#pragma once

#include <QDomElement>
#include <QString>

// Numbers in the attributes of the RDM project files: decimal text, a missing
// or unreadable attribute gives the default; callers cut to the field width.
class RdmXmlAttr
{
public:
    static quint64 toUnsigned(const QDomElement &e, const QString &name, quint64 fallback = 0);
    static qint64 toSigned(const QDomElement &e, const QString &name, qint64 fallback = 0);
    static bool toFlag(const QDomElement &e, const QString &name) { return toUnsigned(e, name) != 0; }
};
