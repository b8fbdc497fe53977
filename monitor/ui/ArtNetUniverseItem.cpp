/*
 * Turns the ArtDmx packets of one universe into counters, a frame rate and, while a view is open,
 * bar levels. updateData() takes each packet, and updateLastFps() turns the frames counted since
 * the last restart into a rate once the window has passed. Colours, patch marks and the lamp
 * selection are stored in the item as well as given to the bars, because the bars do not exist
 * until viewDmx() first calls buildScene(), which then applies what was stored. After that the
 * scene lives as long as the item, while views on it may come and go.
 */
#include "ArtNetUniverseItem.h"

#include "GlobalVar.h"
#include "LampPatchChannel.h"
#include "OutputPort.h"
#include "Preferences.h"
#include "ShowData.h"
#include "UniverseDmxView.h"
#include "UniverseSpinBox.h"

#include <QApplication>
#include <QDockWidget>
#include <QDomDocument>
#include <QGraphicsScene>

#include <cstring>

namespace {
// One value shared by all items, so setRateWindow() changes the window of every universe at once.
qint64 g_rateWindowMs = ArtNetUniverseItem::RateWindowMs;

const QColor kSceneBackground(102, 102, 102);
constexpr int kScenePointSize = 10;

QVariant dmxViewPref(const char *key)
{
    return Preferences::instance()->getPref(QStringLiteral("DmxView"), QStringLiteral("DmxViewPref"),
                                            QLatin1String(key));
}

// The colour keys in the order of ChannelBarLevel::ColorRole.
const char *const kColorKeys[ChannelBarLevel::ColorRoleCount] = {
    "viewBackground",   "channelTextColor",       "alternateChannelColor", "unpatchedChannelColor",
    "channelBarColor",  "channelModeColor",       "flickerBackgroundColor", "flickerOverColor",
    "flickerBelowColor", "flickerEqualColor",
};
} // namespace

ArtNetUniverseItem::ArtNetUniverseItem(QList<QStaticText *> *levelTexts, const _ArtDmx &dmx,
                                       const QHostAddress &source)
    : QObject(nullptr)
    , m_source(source)
    , m_sourceText(source.toString())
    , m_levelTexts(levelTexts)
{
    std::memset(&m_lastPacket, 0, sizeof m_lastPacket);
    restartClock();
    setRefresh();
    setColors();
    // Has to come before updateChannelSemantic(), which finds its output port by getUniverseNo(),
    // and that reads the last packet. There is no view yet, so this only stores and counts.
    updateData(dmx);
    updateChannelSemantic();
}

ArtNetUniverseItem::~ArtNetUniverseItem()
{
    if (m_view) {
        // The view's dock goes with the universe, whichever list cleared it.
        // A view held by anything else stays, showing nothing.
        m_view->disconnect(this);
        QWidget *parent = m_view->parentWidget();
        // The dock is expected two levels above the view. A view without a parent is its own
        // window and is removed itself; a parent that does not sit in a dock gives null here, and
        // nothing is closed.
        QWidget *top = parent ? static_cast<QWidget *>(qobject_cast<QDockWidget *>(parent->parentWidget()))
                              : static_cast<QWidget *>(m_view.data());
        if (top) {
            // Hidden at once, because deleteLater() only takes effect when control returns to the
            // event loop.
            top->hide();
            top->deleteLater();
        }
    }
    delete m_scene; // deletes the bars; a view still showing it is told by Qt
}

void ArtNetUniverseItem::setRateWindow(qint64 ms)
{
    g_rateWindowMs = ms;
}

void ArtNetUniverseItem::updateData(const _ArtDmx &dmx)
{
    // The frame counter starts again with each rate window; the packet count runs on until
    // resetPacketCount().
    ++m_frameCounter;
    ++m_packetCount;
    m_offLineCount = 0;
    m_lastPacket = dmx;
    // Also guards the indexing below: m_bars is empty until buildScene() has run, and a view is
    // only created after that.
    if (!m_view)
        return;
    // A Length of 600 is cut to 512, the number of bars.
    const int n = qMin<int>(dmx.length(), Channels);
    for (int j = 0; j < n; ++j)
        m_bars[j]->setValue(dmx.Data[j]);
    // Channels beyond a short packet go to 0: with 24 channels received, bars 24 to 511 are
    // checked. A bar already at 0 is still set again while its previous level is not 0.
    for (int j = n; j < Channels; ++j) {
        ChannelBarLevel *bar = m_bars[j];
        if (bar->level() || bar->previousLevel())
            bar->setValue(0);
    }
    if (m_refreshSync)
        m_view->requestSyncRepaint();
}

qint64 ArtNetUniverseItem::elapsedMs() const
{
    return m_elapsedMs ? m_elapsedMs() - m_clockBase : m_clock.elapsed();
}

void ArtNetUniverseItem::restartClock()
{
    // An outside source counts from its own zero, so its reading is kept as the base: base 5000
    // and a later reading of 6200 give 1200 ms elapsed.
    if (m_elapsedMs)
        m_clockBase = m_elapsedMs();
    m_clock.start();
}

void ArtNetUniverseItem::updateLastFps()
{
    // Done even when the window has not passed yet. The universe model relies on this: its second
    // call in a check normally falls inside the window just restarted and only copies the current
    // rate here, so the next check finds it as the previous rate.
    m_prevFps = m_fps;
    const qint64 elapsed = elapsedMs();
    if (elapsed < g_rateWindowMs)
        return;
    // For example, 66 frames in 1500 ms give 44; after a rate of 40 the stored result is 42. When
    // packets stop at 44, successive windows give 22, 11, 5.5, 2.75 and 1.375, and then 0, since a
    // previous rate of 2 or less is not averaged in.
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

void ArtNetUniverseItem::requestRepaint()
{
    if (m_scene)
        m_scene->update();
}

void ArtNetUniverseItem::setColors()
{
    for (int i = 0; i < ChannelBarLevel::ColorRoleCount; ++i) {
        const QVariant value = dmxViewPref(kColorKeys[i]);
        // A setting that cannot be read as a colour becomes an invalid QColor, which is passed to
        // the bars like the others.
        m_colors[i] = value.canConvert<QColor>() ? value.value<QColor>() : QColor();
    }
    for (ChannelBarLevel *bar : qAsConst(m_bars))
        bar->setColors(m_colors);
    requestRepaint();
}

void ArtNetUniverseItem::setFuncMode()
{
    const bool on = dmxViewPref("showFunction").toBool();
    for (ChannelBarLevel *bar : qAsConst(m_bars))
        bar->setFuncMode(on);
    if (m_view)
        m_view->positionChannels();
    requestRepaint();
}

void ArtNetUniverseItem::setRefresh()
{
    if (m_view)
        m_view->setRefresh();
    m_refreshSync = dmxViewPref("refreshSync").toBool();
}

void ArtNetUniverseItem::lampIdSelectionChanged(QList<unsigned int> lampIds)
{
    // Kept for bars that are built later.
    m_selectedLampIds = lampIds;
    for (ChannelBarLevel *bar : qAsConst(m_bars))
        bar->setSelected(lampIds.contains(bar->getLampId()));
}

void ArtNetUniverseItem::updateChannelSemantic()
{
    m_patch.clear();
    const OutputPort *port
        = GlobalVar::instance()->showData()->getOutputPort(UniverseSpinBox::portKey(Ravelin::ArtNet, getUniverseNo()));
    if (!port)
        return;
    for (int i = 0; i < Channels; ++i) {
        const LampPatchChannel *channel = port->getLampPatchChannel(quint16(i));
        if (!channel)
            continue;
        // hasFunction tells a channel with an empty function text from one that has no
        // lampChannelItem; setFunction() is called only for the former kind and for those with
        // text.
        PatchMark mark{i, channel->lampId, QString(), channel->lampChannelItem != nullptr};
        if (channel->lampChannelItem)
            mark.function = channel->lampChannelItem->getSemantic(channel->byteNo);
        m_patch.append(mark);
    }
    for (const PatchMark &mark : qAsConst(m_patch)) {
        // Before the scene is built m_bars is empty, so the marks just wait in m_patch for
        // buildScene().
        if (mark.index < m_bars.size()) {
            m_bars[mark.index]->setLampId(mark.lampId);
            if (mark.hasFunction)
                m_bars[mark.index]->setFunction(mark.function);
        }
    }
}

void ArtNetUniverseItem::buildScene()
{
    if (m_scene)
        return;
    m_scene = new QGraphicsScene();
    m_scene->setBackgroundBrush(QBrush(kSceneBackground));
    QFont font(QApplication::font().family());
    font.setPointSize(kScenePointSize);
    m_scene->setFont(font);
    // The bars never move once laid out: no index to keep up.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_bars.reserve(Channels);
    for (int i = 0; i < Channels; ++i) {
        // Bars are numbered from 1 to 512 while m_bars and the patch marks count from 0.
        auto *bar = new ChannelBarLevel(m_levelTexts, quint16(i + 1));
        bar->setColors(m_colors);
        m_scene->addItem(bar);
        m_bars.append(bar);
    }
    for (const PatchMark &mark : qAsConst(m_patch)) {
        m_bars[mark.index]->setLampId(mark.lampId);
        if (mark.hasFunction)
            m_bars[mark.index]->setFunction(mark.function);
    }
    // Must follow the patch marks, because the selection is matched against the lamp id each bar
    // has been given.
    for (ChannelBarLevel *bar : qAsConst(m_bars))
        bar->setSelected(m_selectedLampIds.contains(bar->getLampId()));
}

UniverseDmxView *ArtNetUniverseItem::viewDmx()
{
    if (m_view) {
        QWidget *shown = m_view;
        // Showing the view alone would not bring back a hidden dock around it, so the outermost of
        // the two levels above it is shown.
        if (QWidget *parent = m_view->parentWidget())
            shown = parent->parentWidget() ? parent->parentWidget() : parent;
        shown->show();
        return nullptr;
    }
    buildScene();
    // m_view is a QPointer and turns null when the view is deleted; the next call then makes a new
    // view on the same scene and bars.
    m_view = new UniverseDmxView(m_scene, nullptr, {});
    m_view->setWindowTitle(tr("%1 :: universe %2").arg(m_source.toString()).arg(getUniverseNo()));
    connect(m_view, &UniverseDmxView::captureStarted, this, &ArtNetUniverseItem::handleCaptureStarted);
    connect(m_view, &UniverseDmxView::captureStopped, this, &ArtNetUniverseItem::handleCaptureStopped);
    return m_view;
}

void ArtNetUniverseItem::handleCaptureStarted()
{
    for (ChannelBarLevel *bar : qAsConst(m_bars))
        bar->setFlickerMode(true);
    requestRepaint();
}

void ArtNetUniverseItem::handleCaptureStopped()
{
    for (ChannelBarLevel *bar : qAsConst(m_bars))
        bar->setFlickerMode(false);
    requestRepaint();
}

// Not const, because readLastFps() also steps the rate: writing the log can close a rate window
// and restart the clock.
QDomElement ArtNetUniverseItem::logData(QDomDocument *doc)
{
    QDomElement element = doc->createElement(QStringLiteral("Universe"));
    element.setAttribute(QStringLiteral("id"), getUniverseNo());
    element.setAttribute(QStringLiteral("Fps"), readLastFps());
    return element;
}
