/*
 * Converts the limit and curve fields of a dimmer record to XML attributes and back. Both
 * directions share one element name and the same attribute names, so a rename on one side alone
 * loses the value on reload. Pending fields, current levels, response time and modulation are not
 * written, and loading leaves them as they were.
 */
#include "RdmDimmerInfo.h"

#include "RdmXmlAttr.h"

#include <QDomDocument>
#include <QDomElement>

namespace {
const QString kElement = QStringLiteral("DimmerInfo");
} // namespace

QDomElement RdmDimmerInfo::storeDimmerInfo(QDomDocument *doc) const
{
    QDomElement e = doc->createElement(kElement);
    e.setAttribute(QStringLiteral("minLvlLowLim"), QString::number(m_minLvlLowLim));
    e.setAttribute(QStringLiteral("minLvlUpLim"), QString::number(m_minLvlUpLim));
    e.setAttribute(QStringLiteral("maxLvlLowLim"), QString::number(m_maxLvlLowLim));
    e.setAttribute(QStringLiteral("maxLvlUpLim"), QString::number(m_maxLvlUpLim));
    e.setAttribute(QStringLiteral("lvlRes"), QString::number(m_lvlRes));
    e.setAttribute(QStringLiteral("minLvlSplitSup"), QString::number(m_minLvlSplitSup));
    e.setAttribute(QStringLiteral("curveId"), QString::number(m_activeCurve));
    return e;
}

void RdmDimmerInfo::loadDimmerInfo(QDomNode *node)
{
    // Any other node leaves the record untouched, so a caller may pass whatever child it finds.
    if (!node || node->isNull() || node->nodeName() != kElement)
        return;
    const QDomElement e = node->toElement();
    m_minLvlLowLim = quint16(RdmXmlAttr::toUnsigned(e, QStringLiteral("minLvlLowLim")));
    m_minLvlUpLim = quint16(RdmXmlAttr::toUnsigned(e, QStringLiteral("minLvlUpLim")));
    // The upper limits pass 0xFFFF, the value these members start with.
    m_maxLvlLowLim = quint16(RdmXmlAttr::toUnsigned(e, QStringLiteral("maxLvlLowLim"), 0xFFFF));
    m_maxLvlUpLim = quint16(RdmXmlAttr::toUnsigned(e, QStringLiteral("maxLvlUpLim"), 0xFFFF));
    m_lvlRes = quint8(RdmXmlAttr::toUnsigned(e, QStringLiteral("lvlRes")));
    m_minLvlSplitSup = quint8(RdmXmlAttr::toUnsigned(e, QStringLiteral("minLvlSplitSup")));
    m_activeCurve = quint8(RdmXmlAttr::toUnsigned(e, QStringLiteral("curveId")));
}
