/*
 * Shows one port and derives its load from successive counter samples. setCounters() compares a
 * sample with the stored one and hands the rates to setLoad(), which moves a bar and writes its
 * label. The range of the bars comes from setSpeed(), so the same rate fills a 100 Mb bar further
 * than a gigabit one. Number and legend arrive separately, and each rebuilds the title they share.
 */
#include "StramorPort.h"

#include "ui_StramorPort.h"

#include <QColor>
#include <QRegularExpression>

#include <limits>

StramorPort::StramorPort(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::StramorPort)
{
    ui->setupUi(this);
}

StramorPort::~StramorPort()
{
    delete ui;
}

void StramorPort::setCounters(unsigned long long rx, unsigned long long tx, unsigned long long drops,
                              unsigned long long timeStamp)
{
    // A stored time stamp of 0 stands for no earlier sample, so the first call only stores its
    // values.
    if (m_prevTimeStamp != 0) {
        const bool wentBack = timeStamp < m_prevTimeStamp || rx < m_prevRx || tx < m_prevTx;
        // Wide arithmetic: octet deltas of a long-running port times 8000
        // do not fit 64 bits.
        const unsigned __int128 d = wentBack ? 0 : (unsigned __int128)(timeStamp - m_prevTimeStamp) * 10;
        // The elapsed milliseconds; 0, from a repeated time stamp or counters that went back, must
        // not reach the division below.
        if (d != 0) {
            auto rate = [d](unsigned long long now, unsigned long long before) {
                // Octets times 8 bits times 1000, over milliseconds: 125000 octets in 100 time
                // stamp units give 125000 * 8000 / 1000 = 1000000 bits per second. Larger results
                // than an int can hold are cut to its maximum.
                const unsigned __int128 r = (unsigned __int128)(now - before) * 8000 / d;
                return r > (unsigned __int128)std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                               : int(r);
            };
            setRxLoad(rate(rx, m_prevRx));
            setTxLoad(rate(tx, m_prevTx));
        }
        if (drops != m_drops)
            setDrops(drops);
    }
    // Stored after a step back as well, so that the next sample is measured from the restarted
    // counters.
    m_prevRx = rx;
    m_prevTx = tx;
    m_prevTimeStamp = timeStamp;
}

void StramorPort::setLoad(QProgressBar *bar, QLabel *label, const QString &format, int rate)
{
    // A rate outside the range leaves the bar where it was, while the label below still shows the
    // rate.
    if (rate != bar->value() && rate >= bar->minimum() && rate <= bar->maximum()) {
        // QProgressBar repaints at once on a new value; with ten monitors of
        // 52 ports that synchronous paint per bar costs more than the rest of
        // a poll. Switching updates off around it turns it into one deferred
        // update (measured by bench_StramorLoadMonitor).
        bar->setUpdatesEnabled(false);
        bar->setValue(rate);
        bar->setUpdatesEnabled(true);
    }
    const QString text = format.arg(getHumanSize(rate));
    if (label->text() != text)
        label->setText(text);
}

void StramorPort::setRxLoad(int rate)
{
    setLoad(ui->rxBar, ui->rxLoad, tr("%1 Rx"), rate);
}

void StramorPort::setTxLoad(int rate)
{
    setLoad(ui->txBar, ui->txLoad, tr("%1 Tx"), rate);
}

QString StramorPort::getHumanSize(int rate)
{
    if (rate < 1024)
        return QStringLiteral("%1 %2").arg(rate).arg(tr("bits"));
    int value = rate;
    int divisions = 0;
    for (;;) {
        const int before = value;
        value /= 1024;
        ++divisions;
        // Tests the value before the division: up to 1048575 the quotient is at most 1023 and
        // needs no larger unit. 5000000 becomes 4882, then 4, and reads "4 Mb".
        if (before <= 1048575)
            break;
    }
    QString unit;
    switch (divisions) {
    case 1: unit = tr("Kb"); break;
    case 2: unit = tr("Mb"); break;
    case 3: unit = tr("Gb"); break;
    case 4: unit = tr("Tb"); break;
    default: break;
    }
    return QStringLiteral("%1 %2").arg(value).arg(unit);
}

void StramorPort::setSpeed(const QString &speed)
{
    // Any text but "100fdx" gets the gigabit scale, an empty one included.
    const int top = speed == QLatin1String("100fdx") ? FastEthernetScale : GigabitScale;
    for (QProgressBar *bar : {ui->rxBar, ui->txBar}) {
        if (bar->minimum() != 0 || bar->maximum() != top)
            bar->setRange(0, top);
    }
}

void StramorPort::setIndex(int index)
{
    m_index = index;
    setPortGroupTitle();
}

void StramorPort::setLegend(const QString &legend)
{
    m_legend = legend;
    setPortGroupTitle();
}

void StramorPort::setPortGroupTitle()
{
    const QString title = QStringLiteral("%1: %2").arg(m_index).arg(m_legend);
    if (ui->portGroupBox->title() != title)
        ui->portGroupBox->setTitle(title);
}

void StramorPort::setDrops(unsigned long long drops)
{
    m_drops = drops;
    ui->dropLabel->setText(tr("%1 dropped").arg(drops));
}

void StramorPort::setGroupName(const QString &name)
{
    if (ui->groupLabel->text() != name)
        ui->groupLabel->setText(name);
}

// Names and #hex forms are left to QColor, the function forms to the pattern, which wants three or
// four numbers: "rgb(1, 2, 3)" passes, "rgb(1, 2)" does not.
bool StramorPort::isColourText(const QString &colour)
{
    static const QRegularExpression function(QStringLiteral(
        "^(rgb|rgba|hsv|hsva|hsl|hsla)\\(\\s*\\d+(\\.\\d+)?%?\\s*(,\\s*\\d+(\\.\\d+)?%?\\s*){2,3}\\)$"));
    // QColor drops blanks inside a name ("light blue"); the style sheet
    // would not, so a named colour is one word.
    static const QRegularExpression blank(QStringLiteral("\\s"));
    if (QColor::isValidColor(colour))
        return !colour.contains(blank);
    return function.match(colour).hasMatch();
}

void StramorPort::setGroupColor(const QString &colour)
{
    // A refused text leaves the earlier border in place.
    if (!isColourText(colour))
        return;
    const QString sheet = QStringLiteral("#frame { border: 3px solid %1; }").arg(colour);
    if (ui->frame->styleSheet() != sheet)
        ui->frame->setStyleSheet(sheet);
}

void StramorPort::setGroupAggrgation(bool aggregation)
{
    m_aggregation = aggregation;
}

void StramorPort::setGroupIndex(int)
{
}
