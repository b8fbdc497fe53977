#pragma once

#include "ArtNetRecords.h"
#include "ChannelBarLevel.h"
#include "UniverseDmxView.h"

#include <QDomElement>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class QDomDocument;
class QGraphicsScene;
class QStaticText;

// One Art-Net universe as received from one source address: the last
// ArtDmx packet, the packet and frame counters, the frame rate, and the scene
// of 512 channel bars that its level view shows.
//
// The scene and its bars are built when the view first opens: a universe
// nobody looks at costs only its packet copy and counters, and 512 universes
// do not hold 262,144 bars. The fixture patch is read at creation all the same
// and given to the bars when they are built.
class ArtNetUniverseItem : public QObject
{
    Q_OBJECT
public:
    static constexpr int Channels = 512;
    static constexpr qint64 RateWindowMs = 1000;

    ArtNetUniverseItem(QList<QStaticText *> *levelTexts, const _ArtDmx &dmx, const QHostAddress &source);
    // Deletes the scene with its bars, and the dock of an open view (the view
    // would otherwise outlive the scene it shows).
    ~ArtNetUniverseItem() override;

    void updateData(const _ArtDmx &dmx);

    // SubUni + 256 x Net of the last packet.
    quint16 getUniverseNo() const { return m_lastPacket.portAddress(); }
    // The Length field of the last packet as received.
    quint16 getNoChannels() const { return m_lastPacket.length(); }
    QHostAddress getIp() const { return m_source; }
    // The source in dotted form, made once: the universe list sorts by it.
    QString sourceText() const { return m_sourceText; }
    const _ArtDmx &lastPacket() const { return m_lastPacket; }
    QList<QStaticText *> *levelTexts() const { return m_levelTexts; }

    // The rate step, then the current rate.
    double readLastFps();
    void updateLastFps();
    double readPrevFps() const { return m_prevFps; }
    // The current rate as last computed, without a step (what the list shows).
    double lastFps() const { return m_fps; }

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
    // Reads the fixture patch of this universe from the fixture schedule.
    void updateChannelSemantic();

    // A new level view on the scene, or null when one exists (it is shown).
    UniverseDmxView *viewDmx();
    UniverseDmxView *dmxView() const { return m_view; }
    // Null until the first view opens.
    QGraphicsScene *scene() const { return m_scene; }
    const QVector<ChannelBarLevel *> &bars() const { return m_bars; }
    bool refreshSync() const { return m_refreshSync; }

    // <Universe id=".." Fps=".."/>
    QDomElement logData(QDomDocument *doc);

    // Tests drive the rate clock.
    void setElapsedSource(std::function<qint64()> elapsedMs) { m_elapsedMs = std::move(elapsedMs); }
    // Tests shorten the rate window of every item.
    static void setRateWindow(qint64 ms);

public slots:
    void handleCaptureStarted();
    void handleCaptureStopped();

private:
    struct PatchMark
    {
        int index;
        unsigned int lampId;
        QString function;
        bool hasFunction;
    };

    qint64 elapsedMs() const;
    void restartClock();
    void buildScene();
    void requestRepaint();

    _ArtDmx m_lastPacket;
    QHostAddress m_source;
    QString m_sourceText;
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
    bool m_refreshSync = false;
    ChannelBarLevel::Colors m_colors;
    QVector<PatchMark> m_patch;
    QGraphicsScene *m_scene = nullptr;
    QVector<ChannelBarLevel *> m_bars;
    QPointer<UniverseDmxView> m_view;
};
