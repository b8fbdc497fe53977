/*
 * Paints one sensor's reading as a bar gauge with marks and numbers. The constructor copies the
 * limits and builds the title from the sensor's definition. After that a sensorUpdated signal only
 * schedules a repaint, and paintEvent reads the present value and the extremes from the sensor
 * itself. Colour stops and marks both get their place from relative(), which maps a value onto the
 * scale between scaleLow() and scaleHigh().
 */
#include "RdmSensorWidget.h"

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace {
// Range ends that stand for "not given" in a sensor definition.
constexpr int UndefinedRangeMin = -32768;
constexpr int UndefinedRangeMax = 32767;
// Space the bar leaves beside it for the numbers.
constexpr int SideSpace = 40;
} // namespace

// The sensor must not be null, as its definition is fetched here. Limits and title are taken once,
// so a gauge built without a definition stays an empty bar.
RdmSensorWidget::RdmSensorWidget(RdmSensor *sensor, QWidget *parent)
    : QWidget(parent)
    , m_sensor(sensor)
    , m_definition(sensor->getDefinition())
{
    if (m_definition) {
        RdmContainer *vocabulary = GlobalVar::instance()->rdmContainer();
        const QString prefix = m_definition->getPrefix() == Rdm::prefix_none
                                   ? QString()
                                   : vocabulary->getSensorUnitPrefix(m_definition->getPrefix());
        m_title = m_definition->getDescription() + QStringLiteral(" (") + prefix + QLatin1Char(' ')
                  + vocabulary->getSensorUnit(m_definition->getUnit()) + QLatin1Char(')');
        m_rangeMin = m_definition->getRangeMin();
        m_rangeMax = m_definition->getRangeMax();
        m_normalMin = m_definition->getNormalMin();
        m_normalMax = m_definition->getNormalMax();
    }
    connect(m_sensor, &RdmSensor::sensorUpdated, this, [this]() { update(); });
}

QSize RdmSensorWidget::minimumSizeHint() const
{
    // The present value's number has its baseline at y 69 (bar height 38 plus 31), so 70 is just
    // enough to show it.
    return QSize(400, 70);
}

int RdmSensorWidget::scaleLow() const
{
    // Taking the lower of the two keeps a normal limit that lies outside the range on the bar:
    // range 0 with normal -5 starts the scale at -5.
    return m_rangeMin == UndefinedRangeMin ? m_normalMin : std::min(m_rangeMin, m_normalMin);
}

int RdmSensorWidget::scaleHigh() const
{
    return m_rangeMax == UndefinedRangeMax ? m_normalMax : std::max(m_rangeMax, m_normalMax);
}

double RdmSensorWidget::relative(int value) const
{
    const int low = scaleLow();
    const int span = scaleHigh() - low;
    // Without a span every position is undefined; the middle keeps the
    // marks on the bar and no NaN reaches the painter.
    if (span == 0)
        return 0.5;
    // Not clamped: on a scale from 0 to 200, 50 gives 0.25 and 250 gives 1.25, so callers must
    // cope with positions beyond the bar.
    return double(value - low) / double(span);
}

void RdmSensorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width() - SideSpace;
    const int h = BarHeight;
    const QRect bar(BarLeft, BarTop, w, h);

    if (!m_definition || !m_sensor) {
        // Nothing known of the sensor yet, or no sensor any more: an empty bar.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bar);
        painter.restore();
        return;
    }

    auto x = [&](int v) { return relative(v) * w + BarLeft; };
    const QColor background = painter.background().color();
    const QColor overlay(255 - background.red(), 255 - background.green(), 255 - background.blue(), 170);
    const QColor shadow(0, 0, 0, 120);

    // 1. Gradient; stops outside 0..1 (a normal range the wrong way round)
    // are kept on the bar.
    auto clamp = [](double v) { return std::min(1.0, std::max(0.0, v)); };
    // For a scale of 0 to 100 and normal limits 20 and 80, a is 0.2 and b is 0.8: blue runs to
    // 0.186, green from 0.2 to 0.8, red from 0.814, with short blends between.
    const double a = clamp(relative(m_normalMin));
    const double b = clamp(relative(m_normalMax));
    QLinearGradient gradient(0, 0, 1, 0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    if (a != 0.0) {
        gradient.setColorAt(0, QColor(57, 109, 208));
        gradient.setColorAt(0.93 * a, QColor(77, 129, 228));
    }
    gradient.setColorAt(a, QColor(0, 255, 0));
    gradient.setColorAt(b, QColor(0, 255, 0));
    // With b at 1 both red stops would fall on 1 and replace the green one there, as a gradient
    // holds one colour per position.
    if (b != 1.0) {
        gradient.setColorAt(b + 0.07 * (1 - b), QColor(215, 66, 66));
        gradient.setColorAt(1, QColor(195, 46, 46));
    }
    // 2. Bar.
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(gradient);
    painter.drawRect(bar);

    const int present = m_sensor->getPresentVal();
    // 3. Present-value box.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(overlay, 1, Qt::SolidLine));
    // Ten pixels wide and centred on the value: the 5 taken off is half the width. It reaches 5
    // pixels above and below the bar.
    painter.drawRect(int(relative(present) * w - 5 + BarLeft), 8, 10, h + 10);

    // 4.-7. Dotted marks with their numbers.
    painter.setPen(QPen(overlay, 1, Qt::DotLine));
    const int xp = int(x(present));
    painter.drawLine(xp, 9, xp, h + 17);
    painter.drawText(xp, h + 31, QStringLiteral("%1").arg(present));
    for (int limit : {m_normalMin, m_normalMax}) {
        const int xn = int(x(limit));
        painter.drawLine(xn, 14, xn, h + 11);
        painter.drawText(xn, 11, QStringLiteral("%1").arg(limit));
    }

    // 8. Detected extremes.
    if (m_definition->supportsHighLow()) {
        painter.setPen(QPen(shadow, 1, Qt::SolidLine));
        painter.setBrush(shadow);
        const double low = x(m_sensor->getMinVal());
        const double high = x(m_sensor->getMaxVal());
        // The triangles hang from the bar's lower edge (13 + 38 = h + 13) and point away from each
        // other, so close extremes do not cover one another.
        painter.drawPolygon(QPolygonF({QPointF(low, h + 13), QPointF(low, h + 21), QPointF(low - 8, h + 21)}));
        painter.drawPolygon(QPolygonF({QPointF(high, h + 13), QPointF(high, h + 21), QPointF(high + 8, h + 21)}));
    }

    // 9. Title with its shadow.
    painter.setPen(QPen(shadow, 1, Qt::SolidLine));
    painter.drawText(13, h / 2 + 14, m_title);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawText(12, h / 2 + 13, m_title);
    painter.restore();
}
