#pragma once

#include <QtGlobal>

class QDomDocument;
class QDomElement;
class QDomNode;

// One DMX fail mode or start-up mode (DMX_FAIL_MODE, DMX_STARTUP_MODE) of a
// sub-device. Only the low 8 bits of the level travel to and from a device.
class RdmDmxModeInfo
{
public:
    RdmDmxModeInfo() = default;

    quint16 scene() const { return m_scene; }
    quint16 delay() const { return m_delay; }
    quint16 hold() const { return m_hold; }
    quint16 lvl() const { return m_lvl; }
    void setScene(const quint16 &v) { m_scene = v; }
    void setDelay(const quint16 &v) { m_delay = v; }
    void setHold(const quint16 &v) { m_hold = v; }
    void setLvl(const quint16 &v) { m_lvl = v; }

    // A new, unattached "DmxModeInfo" element of doc.
    QDomElement storeDmxModeInfo(QDomDocument *doc) const;
    // Reads a "DmxModeInfo" element; any other node changes nothing.
    void loadDmxModeInfo(QDomNode *node);

private:
    quint16 m_scene = 0;
    quint16 m_delay = 0;
    quint16 m_hold = 0;
    quint16 m_lvl = 0;
};
