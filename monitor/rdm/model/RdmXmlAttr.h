#pragma once

#include <QDomElement>
#include <QString>

#include <limits>

// Numbers in the attributes of the RDM project files: decimal text, a missing
// or unreadable attribute gives the default; callers cut to the field width.
class RdmXmlAttr
{
public:
    static quint64 toUnsigned(const QDomElement &e, const QString &name, quint64 fallback = 0);
    static qint64 toSigned(const QDomElement &e, const QString &name, qint64 fallback = 0);
    static bool toFlag(const QDomElement &e, const QString &name) { return toUnsigned(e, name) != 0; }

    // The attribute read as a number of type T: 0 when it is missing, not a
    // decimal number or outside T's range (the container file's rule).
    template <typename T>
    static T number(const QDomElement &e, const QString &name)
    {
        if (std::numeric_limits<T>::is_signed) {
            bool ok = false;
            const qint64 v = e.attribute(name).toLongLong(&ok);
            return ok && v >= qint64(std::numeric_limits<T>::min()) && v <= qint64(std::numeric_limits<T>::max())
                ? T(v)
                : T(0);
        }
        bool ok = false;
        const quint64 v = e.attribute(name).toULongLong(&ok);
        return ok && v <= quint64(std::numeric_limits<T>::max()) ? T(v) : T(0);
    }

    // Calls read(element) for every child element of parent named tag, in
    // document order; other nodes are passed over.
    template <typename F>
    static void forEachChild(const QDomNode &parent, const QString &tag, F read)
    {
        for (QDomNode c = parent.firstChild(); !c.isNull(); c = c.nextSibling()) {
            if (c.isElement() && c.nodeName() == tag)
                read(c.toElement());
        }
    }

    // Child nodes other than blank text, as a reader counts list entries.
    static int childCount(const QDomNode &node);
};
