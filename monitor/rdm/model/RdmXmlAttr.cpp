/*
 * Converts XML attribute text to integers, using the fallback when Qt cannot parse it, and counts
 * a node's meaningful children.
 */
#include "RdmXmlAttr.h"

quint64 RdmXmlAttr::toUnsigned(const QDomElement &e, const QString &name, quint64 fallback)
{
    bool ok = false;
    const quint64 v = e.attribute(name).toULongLong(&ok);
    return ok ? v : fallback;
}

qint64 RdmXmlAttr::toSigned(const QDomElement &e, const QString &name, qint64 fallback)
{
    bool ok = false;
    const qint64 v = e.attribute(name).toLongLong(&ok);
    return ok ? v : fallback;
}

int RdmXmlAttr::childCount(const QDomNode &node)
{
    int n = 0;
    for (QDomNode c = node.firstChild(); !c.isNull(); c = c.nextSibling()) {
        // Comments and empty elements count too; only whitespace text is skipped.
        if (!c.isText() || !c.nodeValue().trimmed().isEmpty())
            ++n;
    }
    return n;
}
