/*
 * Shows the attached engine's receive rate, peak and packet count, refreshed by a single-shot
 * timer that each refresh arms again. The form sits in a scroll area, and its Art-Net page stays
 * hidden until an engine is attached. Choosing a link speed or resetting the count runs the same
 * refresh at once, so the buttons and the timer share one path for reading the rate and drawing
 * it.
 */
#include "NetworkStatWidget.h"

#include "ArtNetEngine.h"
#include "ui_NetworkStatWidget.h"

#include <QButtonGroup>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QTimer>

#include <limits>

namespace {
// Load-bar maximum per speed choice (button id 0, 1, 2), in bits per second.
constexpr int SpeedMaximum[] = {
    int(10 * NetworkStatWidget::BitsPerMbps),
    int(100 * NetworkStatWidget::BitsPerMbps),
    int(1000 * NetworkStatWidget::BitsPerMbps),
};
constexpr int SpeedCount = int(sizeof(SpeedMaximum) / sizeof(SpeedMaximum[0]));
} // namespace

NetworkStatWidget::NetworkStatWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::NetworkStat)
    , m_timer(new QTimer(this))
{
    // The form scrolls rather than hold the dock, and every dock tabbed with
    // it, at its full size.
    auto *form = new QWidget;
    ui->setupUi(form);
    setObjectName(form->objectName());
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("statScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // idClicked hands these ids to networkSpeedChanged(), which uses them as indices into
    // SpeedMaximum: ids and table order must change together.
    ui->networkSpeedButtonGroup->setId(ui->radioButton10, 0);
    ui->networkSpeedButtonGroup->setId(ui->radioButton100, 1);
    ui->networkSpeedButtonGroup->setId(ui->radioButton1000, 2);
    connect(ui->networkSpeedButtonGroup, &QButtonGroup::idClicked, this, &NetworkStatWidget::networkSpeedChanged);
    connect(ui->artnetResetButton, &QPushButton::clicked, this, &NetworkStatWidget::artnetResetClicked);
    ui->artnetLoadBar->setMaximum(SpeedMaximum[0]);
    ui->tabWidget->setTabVisible(ui->tabWidget->indexOf(ui->artnetTab), false);

    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &NetworkStatWidget::refreshTimeOut);
    m_timer->start(RefreshMs);
}

NetworkStatWidget::~NetworkStatWidget()
{
    delete ui;
}

void NetworkStatWidget::setArtNetEngine(ArtNetEngine *engine)
{
    m_engine = engine;
    ui->tabWidget->setTabVisible(ui->tabWidget->indexOf(ui->artnetTab), true);
}

QString NetworkStatWidget::rateText(quint32 bitsPerSecond)
{
    // 1024 still reads "1024.00 bps"; 1025 is the first value shown as "1.00 Kbps".
    if (bitsPerSecond < 1025)
        return QStringLiteral("%1 bps").arg(double(bitsPerSecond), 0, 'f', 2);
    const double k = double(bitsPerSecond) / 1024.0;
    // Exactly 1048576 bits stays "1024.00 Kbps"; 2097152 gives k = 2048 and so "2.00 Mbps".
    if (k > 1024.0)
        return QStringLiteral("%1 Mbps").arg(k / 1024.0, 0, 'f', 2);
    return QStringLiteral("%1 Kbps").arg(k, 0, 'f', 2);
}

QString NetworkStatWidget::peakText(double bitsPerSecond)
{
    return QStringLiteral("%1 Mbps").arg(bitsPerSecond / 1024.0 / 1024.0, 0, 'f', 2);
}

void NetworkStatWidget::refreshTimeOut()
{
    m_timer->stop();
    if (m_engine) {
        // Reading the rate also starts the engine's next rate interval.
        const quint64 bits = quint64(m_engine->getBytesPerSecond()) * 8;
        // The product is formed in 64 bits and capped: 600000000 bytes are 4800000000 bits, which
        // would wrap in a quint32 and show a far lower rate.
        const quint32 rate = quint32(qMin<quint64>(bits, std::numeric_limits<quint32>::max()));
        if (rate > m_peak)
            m_peak = rate;
        // A rate above the chosen link speed fills the bar instead of leaving it stale.
        ui->artnetLoadBar->setValue(int(qMin<quint64>(rate, quint64(ui->artnetLoadBar->maximum()))));
        ui->artnetBitsPerSecond->setText(rateText(rate));
        ui->artnetPacketCount->setText(QString::number(m_engine->getPacketCount()));
        ui->artnetPeakBand->setText(peakText(m_peak));
    }
    // After a click in mid-interval the next automatic refresh comes a full RefreshMs later, not
    // at the old time.
    m_timer->start(RefreshMs);
}

void NetworkStatWidget::networkSpeedChanged(int id)
{
    if (id >= 0 && id < SpeedCount)
        ui->artnetLoadBar->setMaximum(SpeedMaximum[id]);
    refreshTimeOut();
}

void NetworkStatWidget::artnetResetClicked()
{
    if (m_engine)
        m_engine->resetPacketCount();
    // Cleared before the refresh, so with an engine attached the rate read next becomes the new
    // peak.
    m_peak = 0.0;
    refreshTimeOut();
}
