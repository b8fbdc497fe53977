/*
 * Collects a tag, its attributes and its children in plain vectors and turns them into XML text or
 * DOM nodes. bytes() runs the recursive write(), which appends to one shared string and passes
 * attribute values through appendEscaped(). A false from there travels up through the levels, and
 * bytes() drops the partial text. toElement() walks the same tree but leaves escaping to the DOM.
 */
#include "XmlLogEntry.h"

#include <QDomDocument>
#include <QDomElement>

XmlLogEntry::XmlLogEntry(const QString &tag)
    : m_tag(tag)
{
}

void XmlLogEntry::setAttribute(const QString &name, const QString &value)
{
    // Setting a name again replaces its value in place, so names stay unique and keep their first
    // position, the order in which write() fills its hash.
    for (auto &attribute : m_attributes) {
        if (attribute.first == name) {
            attribute.second = value;
            return;
        }
    }
    m_attributes.emplace_back(name, value);
}

void XmlLogEntry::setAttribute(const QString &name, int value)
{
    setAttribute(name, QString::number(value));
}

void XmlLogEntry::setAttribute(const QString &name, uint value)
{
    setAttribute(name, QString::number(value));
}

void XmlLogEntry::appendChild(XmlLogEntry child)
{
    m_children.push_back(std::move(child));
}

QDomElement XmlLogEntry::toElement(QDomDocument *doc) const
{
    QDomElement e = doc->createElement(m_tag);
    for (const auto &attribute : m_attributes)
        e.setAttribute(attribute.first, attribute.second);
    for (const XmlLogEntry &child : m_children)
        e.appendChild(child.toElement(doc));
    // The element belongs to doc but has no parent yet; the caller appends it.
    return e;
}

namespace {

// An attribute value as the DOM writes it: markup characters and the
// characters attribute value normalisation would change as references.
bool appendEscaped(QString *out, const QString &value)
{
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case '<':
            *out += QLatin1String("&lt;");
            break;
        case '"':
            *out += QLatin1String("&quot;");
            break;
        case '&':
            *out += QLatin1String("&amp;");
            break;
        case '>':
            // Escaped only where it ends "]]>": "a]]>b" gives "a]]&gt;b", while "a>b" stays as it
            // is.
            if (i >= 2 && value.at(i - 1) == QLatin1Char(']') && value.at(i - 2) == QLatin1Char(']'))
                *out += QLatin1String("&gt;");
            else
                *out += c;
            break;
        case 0x9:
            *out += QLatin1String("&#x9;");
            break;
        case 0xA:
            *out += QLatin1String("&#xa;");
            break;
        case 0xD:
            *out += QLatin1String("&#xd;");
            break;
        default:
            // A character beyond U+FFFF arrives as two surrogates, so a single emoji refuses the
            // whole entry.
            if (c.isSurrogate())
                return false;
            *out += c;
        }
    }
    return true;
}

} // namespace

bool XmlLogEntry::write(QString *out, int depth) const
{
    const QString indent(depth, QLatin1Char(' '));
    *out += indent;
    *out += QLatin1Char('<');
    *out += m_tag;
    // The DOM's order: that of its hash of the names, filled in the order
    // they were set.
    QHash<QString, int> order;
    // Filled one by one without reserve(), because the number of buckets affects the iteration
    // order.
    for (int n = 0; n < int(m_attributes.size()); ++n)
        order.insert(m_attributes[size_t(n)].first, n);
    for (auto it = order.cbegin(); it != order.cend(); ++it) {
        const auto &attribute = m_attributes[size_t(it.value())];
        *out += QLatin1Char(' ');
        *out += attribute.first;
        *out += QLatin1String("=\"");
        if (!appendEscaped(out, attribute.second))
            return false;
        *out += QLatin1Char('"');
    }
    if (m_children.empty()) {
        *out += QLatin1String("/>\n");
        return true;
    }
    *out += QLatin1String(">\n");
    for (const XmlLogEntry &child : m_children) {
        if (!child.write(out, depth + 1))
            return false;
    }
    *out += indent;
    *out += QLatin1String("</");
    *out += m_tag;
    *out += QLatin1String(">\n");
    return true;
}

QByteArray XmlLogEntry::bytes(int depth) const
{
    QString text;
    text.reserve(1024);
    // Even a childless element without attributes yields text such as "<a/>", so an empty result
    // can only mean refusal.
    if (!write(&text, depth))
        return QByteArray();
    return text.toUtf8();
}
