/*
 * Writes the four numbers of one DMX mode record as attributes of an element and reads them back
 * under the same names. The new element belongs to the given document but has no parent until the
 * caller appends it.
 */
#include "RdmDmxModeInfo.h"

#include "RdmXmlAttr.h"

#include <QDomDocument>
#include <QDomElement>

namespace {
const QString kElement = QStringLiteral("DmxModeInfo");

// The cast keeps the low 16 bits: a parsed 65537 would become 1.
quint16 attr16(const QDomElement &e, const QString &name)
{
    return quint16(RdmXmlAttr::toUnsigned(e, name));
}
} // namespace

QDomElement RdmDmxModeInfo::storeDmxModeInfo(QDomDocument *doc) const
{
    QDomElement e = doc->createElement(kElement);
    e.setAttribute(QStringLiteral("scene"), QString::number(m_scene));
    e.setAttribute(QStringLiteral("delay"), QString::number(m_delay));
    e.setAttribute(QStringLiteral("hold"), QString::number(m_hold));
    e.setAttribute(QStringLiteral("lvl"), QString::number(m_lvl));
    return e;
}

void RdmDmxModeInfo::loadDmxModeInfo(QDomNode *node)
{
    if (!node || node->isNull() || node->nodeName() != kElement)
        return;
    const QDomElement e = node->toElement();
    m_scene = attr16(e, QStringLiteral("scene"));
    m_delay = attr16(e, QStringLiteral("delay"));
    m_hold = attr16(e, QStringLiteral("hold"));
    m_lvl = attr16(e, QStringLiteral("lvl"));
}
