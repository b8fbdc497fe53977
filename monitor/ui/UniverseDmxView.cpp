/*
 * Lays the channel bars of a scene out in a grid and repaints them by one of two routes. In timed
 * mode m_refreshTimer updates the whole scene at the preferred rate; in refresh-sync mode that
 * timer has no receiver, and requestSyncRepaint asks for paints spaced by the display's frame
 * period. The switches act on the bars found in the scene at that moment, and a change of offset,
 * alignment, bars or function display ends in positionChannels. The scene is not owned and may go
 * first, which is why m_scene is tested before use.
 */
#include "UniverseDmxView.h"

#include "ChannelBarLevel.h"
#include "Preferences.h"
#include "PrefTabDmxView1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGLFormat>
#include <QGLWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
// With 512 channels, an offset of 511 still leaves one channel and so an alignment of 1, the
// smallest its box takes.
constexpr int kMaxOffset = 511;
constexpr int kMaxAlign = 511;
constexpr int kInitialAlign = 12;
constexpr int kChannels = 512;
constexpr int kFontPointSize = 10;
constexpr double kFallbackRefreshRate = 60.0;

QVariant dmxViewPref(const char *key)
{
    return Preferences::instance()->getPref(QStringLiteral("DmxView"), QStringLiteral("DmxViewPref"),
                                            QLatin1String(key));
}
} // namespace

UniverseDmxView::UniverseDmxView(QGraphicsScene *scene, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_scene(scene)
{
    QFont font(QStringLiteral("Lucida grande"));
    font.setPointSize(kFontPointSize);
    setFont(font);

    m_offsetBox = new QSpinBox(this);
    m_offsetBox->setRange(0, kMaxOffset);
    m_offsetBox->setValue(0);
    m_alignBox = new QSpinBox(this);
    m_alignBox->setRange(1, kMaxAlign);
    m_alignBox->setValue(kInitialAlign);
    m_modeBox = new QComboBox(this);
    m_modeBox->addItems({tr("Decimal"), tr("Hexadecimal"), tr("Percent")});
    m_colorBox = new QCheckBox(this);
    m_barsBox = new QCheckBox(this);
    m_barsBox->setChecked(true);
    m_flickerBox = new QCheckBox(this);

    auto *row = new QHBoxLayout();
    row->setContentsMargins(3, 3, 3, 0);
    row->setSpacing(6);
    row->addWidget(new QLabel(tr("Mode:"), this));
    row->addWidget(m_modeBox);
    row->addWidget(new QLabel(tr("Flicker"), this));
    row->addWidget(m_flickerBox);
    row->addStretch();
    row->addWidget(new QLabel(tr("Offset:"), this));
    row->addWidget(m_offsetBox);
    row->addWidget(new QLabel(tr("Align:"), this));
    row->addWidget(m_alignBox);
    row->addWidget(new QLabel(tr("Bars:"), this));
    row->addWidget(m_barsBox);
    row->addWidget(new QLabel(tr("Colours:"), this));
    row->addWidget(m_colorBox);
    auto *layout = new QVBoxLayout();
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);

    m_graphicsView = new QGraphicsView(scene, this);
    m_graphicsView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Every repaint is of the whole scene: no per-item region bookkeeping.
    m_graphicsView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_graphicsView->setOptimizationFlags(QGraphicsView::DontSavePainterState
                                         | QGraphicsView::DontAdjustForAntialiasing);
    // Read at construction and not in setDefaultModes or setRefresh, so calling those on an open
    // view leaves its viewport as it is.
    if (dmxViewPref("openGL").toBool())
        m_graphicsView->setViewport(new QGLWidget(QGLFormat(QGL::SampleBuffers)));

    // The preferences go into the boxes before any signal is connected, so no slot runs here; the
    // calls after the connects hand the settings to the bars. positionChannels uses the graphics
    // view, which therefore has to exist by now.
    setDefaultModes();
    positionChannels();
    layout->addWidget(m_graphicsView);
    setLayout(layout);

    connect(m_offsetBox, qOverload<int>(&QSpinBox::valueChanged), this, &UniverseDmxView::offsetChanged);
    connect(m_alignBox, qOverload<int>(&QSpinBox::valueChanged), this, &UniverseDmxView::alignChanged);
    // activated fires for a choice by the user, not for setCurrentIndex; code that sets the index
    // must call setViewMode itself.
    connect(m_modeBox, qOverload<int>(&QComboBox::activated), this, &UniverseDmxView::setViewMode);
    connect(m_barsBox, &QCheckBox::stateChanged, this, &UniverseDmxView::setViewGraph);
    connect(m_colorBox, &QCheckBox::stateChanged, this, &UniverseDmxView::setViewColor);
    connect(m_flickerBox, &QCheckBox::stateChanged, this, &UniverseDmxView::flickerStateChanged);

    setViewGraph(m_barsBox->checkState());
    setViewColor(m_colorBox->checkState());
    setFuncMode();

    // In refresh-sync, paints are spaced by at least one display frame.
    m_graphicsView->viewport()->installEventFilter(this);
    m_repaintTimer = new QTimer(this);
    m_repaintTimer->setSingleShot(true);
    m_repaintTimer->setTimerType(Qt::PreciseTimer);
    connect(m_repaintTimer, &QTimer::timeout, this, &UniverseDmxView::repaintTimedOut);

    m_refreshTimer = new QTimer(this);
    // A coarse timer may fire early, which would paint above the chosen rate.
    m_refreshTimer->setTimerType(Qt::PreciseTimer);
    setRefresh();
    m_refreshTimer->start();
}

UniverseDmxView::~UniverseDmxView()
{
    // Both are children of this widget; deleting them here takes them off its child list, so
    // QWidget does not delete them again.
    delete m_graphicsView;
    delete m_refreshTimer;
}

QList<ChannelBarLevel *> UniverseDmxView::allBars() const
{
    QList<ChannelBarLevel *> bars;
    if (!m_scene)
        return bars;
    // The list follows stacking order, not channel order; positionChannels therefore goes by each
    // bar's channel number. Items of other types are passed over by the cast.
    const QList<QGraphicsItem *> items = m_scene->items(Qt::AscendingOrder);
    bars.reserve(items.size());
    for (QGraphicsItem *item : items) {
        if (auto *bar = dynamic_cast<ChannelBarLevel *>(item))
            bars.append(bar);
    }
    return bars;
}

void UniverseDmxView::setDefaultModes()
{
    m_barsBox->setChecked(dmxViewPref("showBars").toBool());
    // Only stored here: the bars get the flag when setFuncMode is called.
    m_funcFlag = dmxViewPref("showFunction").toBool();
    // The box clamps to its range, so an alignVal of 0 becomes 1. Once the slots are connected the
    // offset, set last, wins: 500 followed by an offsetVal of 100 cuts the alignment to 412.
    m_alignBox->setValue(dmxViewPref("alignVal").toInt());
    m_offsetBox->setValue(dmxViewPref("offsetVal").toInt());
}

void UniverseDmxView::positionChannels()
{
    if (!m_scene)
        return;
    const int o = m_offsetBox->value();
    const int a = m_alignBox->value();
    // These end as the size of the last bar visited and size the scene rect for the whole grid, so
    // the bars are expected to be equally large. Without bars the rect is empty.
    qreal w = 0;
    qreal h = 0;
    for (ChannelBarLevel *bar : allBars()) {
        const QRectF r = bar->boundingRect();
        w = r.width();
        h = r.height();
        const int c = bar->getChannelNo();
        // The channel after the offset starts a new row; an offset that is a
        // multiple of the alignment leaves one empty row.
        const int k = (o < 1 || c <= o) ? c : c + a - (o % a);
        // With offset 5 and alignment 12, channel 5 keeps k = 5 and sits in column 4 of row 0,
        // while channel 6 gets 6 + 12 - 5 = 13 and opens row 1.
        bar->setPos(((k - 1) % a) * w, ((k - 1) / a) * h);
    }
    // The division drops a part row, hence the extra one: 512 / 12 is 42, giving 43 rows, or 44
    // with an offset.
    const int rows = (kChannels / a) + 1 + (o > 0 ? 1 : 0);
    m_scene->setSceneRect(0, -h, w * a, rows * h);
    m_graphicsView->viewport()->update();
}

void UniverseDmxView::setRefresh()
{
    m_refreshSync = dmxViewPref("refreshSync").toBool();
    int fps = dmxViewPref("refreshFps").toInt();
    if (fps <= 0)
        fps = FallbackFps;
    m_refreshTimer->setInterval(MsPerSecond / PrefTabDmxView1::clampedRefreshFps(fps));
    // The timer keeps ticking in sync mode, just without a receiver. This method can run again on
    // an open view, and the unique connection keeps a repeat from adding a second update per tick.
    if (m_refreshSync)
        disconnect(m_refreshTimer, &QTimer::timeout, this, &UniverseDmxView::refreshTimedOut);
    else
        connect(m_refreshTimer, &QTimer::timeout, this, &UniverseDmxView::refreshTimedOut, Qt::UniqueConnection);
}

void UniverseDmxView::setFuncMode()
{
    for (ChannelBarLevel *bar : allBars())
        bar->setFuncMode(m_funcFlag);
    // Laid out again after the flag is set, so the positions follow whatever boundingRect the bars
    // then report.
    positionChannels();
}

void UniverseDmxView::setViewMode(int mode)
{
    // The combo box index is cast straight to ViewMode, so the entries added in the constructor
    // must keep that enum's order. Values outside it, such as -1, are ignored.
    if (mode < ChannelBarLevel::Decimal || mode > ChannelBarLevel::Percent)
        return;
    for (ChannelBarLevel *bar : allBars())
        bar->setViewMode(ChannelBarLevel::ViewMode(mode));
}

void UniverseDmxView::setViewGraph(int state)
{
    for (ChannelBarLevel *bar : allBars())
        bar->setGraphMode(state == Qt::Checked);
    positionChannels();
}

void UniverseDmxView::setViewColor(int state)
{
    for (ChannelBarLevel *bar : allBars())
        bar->setColorMode(state == Qt::Checked);
}

void UniverseDmxView::flickerStateChanged(int state)
{
    if (state == Qt::Unchecked)
        emit captureStopped();
    else if (state == Qt::Checked)
        emit captureStarted();
}

void UniverseDmxView::offsetChanged(int offset)
{
    // Keeps offset + alignment at 512 or less. Offset 505 with alignment 12 sets the alignment to
    // 7; alignChanged then finds 512 - 7 = 505, not below the offset, so the two slots do not call
    // each other endlessly.
    if (kChannels - offset < m_alignBox->value())
        m_alignBox->setValue(kChannels - offset);
    positionChannels();
}

void UniverseDmxView::alignChanged(int align)
{
    if (kChannels - align < m_offsetBox->value())
        m_offsetBox->setValue(kChannels - align);
    positionChannels();
}

void UniverseDmxView::refreshTimedOut()
{
    if (!m_scene) {
        m_refreshTimer->stop();
        return;
    }
    m_scene->update();
}

qint64 UniverseDmxView::framePeriodNs() const
{
    const QScreen *display = screen();
    double rate = display ? display->refreshRate() : 0.0;
    // Written as a negation so that a NaN rate also takes the fallback.
    if (!(rate > 0))
        rate = kFallbackRefreshRate;
    // Rounded up so that the period is not shorter than a frame: 60 Hz gives 16666667 ns.
    return qint64(std::ceil(1e9 / rate));
}

bool UniverseDmxView::eventFilter(QObject *watched, QEvent *event)
{
    // Every paint of the viewport restarts the clock, whatever caused it, so a paint after a
    // resize also delays the next sync repaint. The event itself goes on to the viewport.
    if (event->type() == QEvent::Paint && watched == m_graphicsView->viewport())
        m_lastPaint.start();
    return QWidget::eventFilter(watched, event);
}

void UniverseDmxView::requestRepaint()
{
    // A running timer already stands for a coming repaint, which will show this request's data
    // too.
    if (!m_scene || m_repaintTimer->isActive())
        return;
    const qint64 period = framePeriodNs();
    // Before the first paint a full period counts as elapsed, so the request is served at once.
    // Later the remainder is rounded up to whole milliseconds: at 60 Hz, 10 ms after a paint,
    // 6666667 ns are left and the timer gets 7.
    const qint64 since = m_lastPaint.isValid() ? m_lastPaint.nsecsElapsed() : period;
    if (since >= period) {
        m_graphicsView->viewport()->update();
        return;
    }
    // The rest of this frame; the packets until then share one repaint.
    m_repaintTimer->start(int((period - since + 999999) / 1000000));
}

void UniverseDmxView::requestSyncRepaint()
{
    requestRepaint();
}

void UniverseDmxView::repaintTimedOut()
{
    if (m_scene)
        m_graphicsView->viewport()->update();
}
