#pragma once

#include <QtGlobal>

class QDomDocument;
class QDomElement;
class QDomNode;

// The preset playback limits of a sub-device (PRESET_INFO), fields in the
// order of the response data. Read and written directly.
class RdmPresetInfo
{
public:
    RdmPresetInfo() = default;

    bool lvlSup = false;
    bool seqSup = false;
    bool splitTimeSup = false;
    bool dmxFailInfDelaySup = false;
    bool dmxFailInfHoldSup = false;
    bool dmxStartupInfHoldSup = false;
    quint16 maxSceneNo = 0;
    quint16 minFadeTime = 0;
    quint16 maxFadeTime = 0;
    quint16 minWaitTime = 0;
    quint16 maxWaitTime = 0;
    quint16 minDmxFailDelayTime = 0;
    quint16 maxDmxFailDelayTime = 0;
    quint16 minDmxFailHoldTime = 0;
    quint16 maxDmxFailHoldTime = 0;
    quint16 minStartupDelayTime = 0;
    quint16 maxStartupDelayTime = 0;
    quint16 minStartupHoldTime = 0;
    quint16 maxStartupHoldTime = 0;

    // A new, unattached "PresetInfo" element of doc, one attribute per field.
    QDomElement storePresetInfo(QDomDocument *doc) const;
    // Reads a "PresetInfo" element; any other node changes nothing.
    void loadPresetInfo(QDomNode *node);
};
