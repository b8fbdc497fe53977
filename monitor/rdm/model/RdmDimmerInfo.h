#pragma once

#include <QHash>
#include <QString>

class QDomDocument;
class QDomElement;
class QDomNode;

// The E1.37-1 dimmer settings of one sub-device. The controller writes the
// pending fields when it queues a SET and applies them on the acknowledgement;
// the views read the current levels directly.
class RdmDimmerInfo
{
public:
    RdmDimmerInfo() = default;

    quint8 pendingCurve = 0;
    quint16 pendingMinLevelInc = 0;
    quint16 pendingMinLevelDec = 0;
    quint8 pendingMinLevelOnBelow = 0;
    quint16 pendingMaxLevel = 0;
    // Which minimum-level change is waiting for this device's acknowledgement;
    // kept per record so one device's acknowledgement never applies a change
    // queued for another.
    quint8 pendingMinLevelSet = 0;

    quint16 dimMinLevelInc = 0;
    quint16 dimMinLevelDec = 0;
    quint8 dimMinLevelOnBelow = 0;
    quint16 dimMaxLevel = 0;

    quint16 minLvlLowLim() const { return m_minLvlLowLim; }
    void setMinLvlLowLim(const quint16 &v) { m_minLvlLowLim = v; }
    quint16 minLvlUpLim() const { return m_minLvlUpLim; }
    void setMinLvlUpLim(const quint16 &v) { m_minLvlUpLim = v; }
    quint16 maxLvlLowLim() const { return m_maxLvlLowLim; }
    void setMaxLvlLowLim(const quint16 &v) { m_maxLvlLowLim = v; }
    quint16 maxLvlUpLim() const { return m_maxLvlUpLim; }
    void setMaxLvlUpLim(const quint16 &v) { m_maxLvlUpLim = v; }
    quint8 lvlRes() const { return m_lvlRes; }
    void setLvlRes(const quint8 &v) { m_lvlRes = v; }
    quint8 minLvlSplitSup() const { return m_minLvlSplitSup; }
    void setMinLvlSplitSup(const quint8 &v) { m_minLvlSplitSup = v; }
    quint8 activeCurve() const { return m_activeCurve; }
    void setActiveCurve(const quint8 &v) { m_activeCurve = v; }
    quint8 activeRespTime() const { return m_activeRespTime; }
    void setActiveRespTime(const quint8 &v) { m_activeRespTime = v; }
    quint8 activeModulation() const { return m_activeModulation; }
    void setActiveModulation(const quint8 &v) { m_activeModulation = v; }

    void setDimMinLevelInc(const quint16 &v) { dimMinLevelInc = v; }
    void setDimMinLevelDec(const quint16 &v) { dimMinLevelDec = v; }
    void setDimMinLevelOnBelow(const quint8 &v) { dimMinLevelOnBelow = v; }
    void setDimMaxLevel(const quint16 &v) { dimMaxLevel = v; }

    // The "DimmerInfo" element of the device schedule: limits, resolution,
    // split support and the active curve.
    QDomElement storeDimmerInfo(QDomDocument *doc) const;
    void loadDimmerInfo(QDomNode *node);

    QHash<quint8, QString> respTimeDescriptions;
    QHash<quint8, quint32> modulationFrequencies;
    QHash<quint8, QString> modulationDescriptions;

private:
    quint16 m_minLvlLowLim = 0;
    quint16 m_minLvlUpLim = 0;
    quint16 m_maxLvlLowLim = 0xFFFF;
    quint16 m_maxLvlUpLim = 0xFFFF;
    quint8 m_lvlRes = 0;
    quint8 m_minLvlSplitSup = 0;
    quint8 m_activeCurve = 0;
    quint8 m_activeRespTime = 0;
    quint8 m_activeModulation = 0;
};
