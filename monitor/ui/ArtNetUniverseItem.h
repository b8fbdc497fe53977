#pragma once

#include "ArtNetRecords.h"

#include <QDomElement>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>

#include <functional>

class QDomDocument;
class QStaticText;

// One Art-Net universe as received from one source address: the last
// ArtDmx packet, the packet and frame counters and the frame rate.
class ArtNetUniverseItem : public QObject
{
    Q_OBJECT
public:
    ArtNetUniverseItem(QList<QStaticText *> *levelTexts, const _ArtDmx &dmx, const QHostAddress &source);
    ~ArtNetUniverseItem() override;

    void updateData(const _ArtDmx &dmx);

    // SubUni + 256 x Net of the last packet.
    quint16 getUniverseNo() const { return m_lastPacket.portAddress(); }
    // The Length field of the last packet as received.
    quint16 getNoChannels() const { return m_lastPacket.length(); }
    QHostAddress getIp() const { return m_source; }
    const _ArtDmx &lastPacket() const { return m_lastPacket; }
    QList<QStaticText *> *levelTexts() const { return m_levelTexts; }

    // The rate step, then the current rate.
    double readLastFps();
    void updateLastFps();
    double readPrevFps() const { return m_prevFps; }

    // 16 bits wide: wraps at 65536.
    void addOffLineCount(int n) { m_offLineCount = quint16(m_offLineCount + n); }
    quint16 getOffLineCount() const { return m_offLineCount; }
    void resetPacketCount() { m_packetCount = 0; }
    int getPacketCount() const { return m_packetCount; }

    // Re-read the view settings (colours, function display, refresh).
    void setColors();
    void setFuncMode();
    void setRefresh();
    void lampIdSelectionChanged(QList<unsigned int> lampIds);
    QList<unsigned int> selectedLampIds() const { return m_selectedLampIds; }

    // <Universe id=".." Fps=".."/>
    QDomElement logData(QDomDocument *doc);

    // Tests drive the rate clock.
    void setElapsedSource(std::function<qint64()> elapsedMs) { m_elapsedMs = std::move(elapsedMs); }

private:
    qint64 elapsedMs() const;
    void restartClock();

    _ArtDmx m_lastPacket;
    QHostAddress m_source;
    QList<QStaticText *> *m_levelTexts;
    int m_frameCounter = 0;
    double m_fps = 1.0;
    double m_prevFps = 1.0;
    quint16 m_offLineCount = 0;
    int m_packetCount = 0;
    QElapsedTimer m_clock;
    qint64 m_clockBase = 0;
    std::function<qint64()> m_elapsedMs;
    QList<unsigned int> m_selectedLampIds;
};
