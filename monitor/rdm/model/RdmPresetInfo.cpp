/*
 * Saves the preset limits as attributes of one XML element and reads them back. Both directions
 * expand the same two field lists, each with its own definition of X, so a field added to a list
 * is both written and read.
 */
#include "RdmPresetInfo.h"

#include "RdmXmlAttr.h"

#include <QDomDocument>
#include <QDomElement>

namespace {
const QString kElement = QStringLiteral("PresetInfo");

quint64 attr(const QDomElement &e, const char *name)
{
    return RdmXmlAttr::toUnsigned(e, QLatin1String(name));
}
} // namespace

// One table of (attribute name, field) keeps writer and reader in step.
#define TESSARA_PRESET_FLAGS(X)                                                                                        \
    X(lvlSup) X(seqSup) X(splitTimeSup) X(dmxFailInfDelaySup) X(dmxFailInfHoldSup) X(dmxStartupInfHoldSup)
// Fields listed here must be quint16, since the reader casts to that type; booleans belong in the
// list above.
#define TESSARA_PRESET_VALUES(X)                                                                                       \
    X(maxSceneNo) X(minFadeTime) X(maxFadeTime) X(minWaitTime) X(maxWaitTime) X(minDmxFailDelayTime)                \
    X(maxDmxFailDelayTime) X(minDmxFailHoldTime) X(maxDmxFailHoldTime) X(minStartupDelayTime)                        \
    X(maxStartupDelayTime) X(minStartupHoldTime) X(maxStartupHoldTime)

QDomElement RdmPresetInfo::storePresetInfo(QDomDocument *doc) const
{
    QDomElement e = doc->createElement(kElement);
// #f turns the field name into the attribute name, so renaming a field also changes the saved
// format and older files no longer match.
#define X(f) e.setAttribute(QStringLiteral(#f), QString::number(f ? 1 : 0));
    TESSARA_PRESET_FLAGS(X)
#undef X
#define X(f) e.setAttribute(QStringLiteral(#f), QString::number(f));
    TESSARA_PRESET_VALUES(X)
#undef X
    return e;
}

void RdmPresetInfo::loadPresetInfo(QDomNode *node)
{
    if (!node || node->isNull() || node->nodeName() != kElement)
        return;
    const QDomElement e = node->toElement();
// Any nonzero number counts as true, while the writer produces only 1 or 0.
#define X(f) f = attr(e, #f) != 0;
    TESSARA_PRESET_FLAGS(X)
#undef X
#define X(f) f = quint16(attr(e, #f));
    TESSARA_PRESET_VALUES(X)
#undef X
}
