#include "ArtNetUniverseItem.h"

#include <QDomDocument>

#include <cstring>

namespace {
constexpr qint64 kRateWindowMs = 1000;
}

ArtNetUniverseItem::ArtNetUniverseItem(QList<QStaticText *> *levelTexts, const _ArtDmx &dmx,
                                       const QHostAddress &source)
    : QObject(nullptr)
    , m_source(source)
    , m_levelTexts(levelTexts)
{
    std::memset(&m_lastPacket, 0, sizeof m_lastPacket);
    restartClock();
    updateData(dmx);
}

ArtNetUniverseItem::~ArtNetUniverseItem() = default;

void ArtNetUniverseItem::updateData(const _ArtDmx &dmx)
{
    ++m_frameCounter;
    ++m_packetCount;
    m_offLineCount = 0;
    m_lastPacket = dmx;
}

qint64 ArtNetUniverseItem::elapsedMs() const
{
    return m_elapsedMs ? m_elapsedMs() - m_clockBase : m_clock.elapsed();
}

void ArtNetUniverseItem::restartClock()
{
    if (m_elapsedMs)
        m_clockBase = m_elapsedMs();
    m_clock.start();
}

void ArtNetUniverseItem::updateLastFps()
{
    m_prevFps = m_fps;
    const qint64 elapsed = elapsedMs();
    if (elapsed < kRateWindowMs)
        return;
    m_fps = double(m_frameCounter) / double(elapsed) * 1000.0;
    // Smooths the rate while it is high; lets it fall to exactly 0.
    if (m_prevFps > 2)
        m_fps = (m_prevFps + m_fps) / 2;
    restartClock();
    m_frameCounter = 0;
}

double ArtNetUniverseItem::readLastFps()
{
    updateLastFps();
    return m_fps;
}

void ArtNetUniverseItem::setColors()
{
}

void ArtNetUniverseItem::setFuncMode()
{
}

void ArtNetUniverseItem::setRefresh()
{
}

void ArtNetUniverseItem::lampIdSelectionChanged(QList<unsigned int> lampIds)
{
    m_selectedLampIds = lampIds;
}

QDomElement ArtNetUniverseItem::logData(QDomDocument *doc)
{
    QDomElement element = doc->createElement(QStringLiteral("Universe"));
    element.setAttribute(QStringLiteral("id"), getUniverseNo());
    element.setAttribute(QStringLiteral("Fps"), readLastFps());
    return element;
}
