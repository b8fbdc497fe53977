#pragma once

#include <QPointer>
#include <QWidget>

class RdmSensor;
class RdmSensorDef;

// One sensor as a horizontal bar gauge: blue below the normal range, green
// within, red above, with the present value, the normal limits, the detected
// extremes where supported, and the sensor's name and unit.
class RdmSensorWidget : public QWidget
{
    Q_OBJECT
public:
    RdmSensorWidget(RdmSensor *sensor, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QString title() const { return m_title; }

    // Scale ends as the gauge draws them.
    int scaleLow() const;
    int scaleHigh() const;
    // Position of a value on the bar, 0 at the low end and 1 at the high end;
    // the middle on a scale without width.
    double relative(int value) const;

    static constexpr int BarHeight = 38;
    static constexpr int BarLeft = 6;
    static constexpr int BarTop = 13;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Owned by its sub-device, which replaces its sensors when a device
    // reports fewer or goes; a gauge left without one draws an empty bar.
    QPointer<RdmSensor> m_sensor;
    RdmSensorDef *m_definition;
    int m_rangeMin = 0;
    int m_rangeMax = 0;
    int m_normalMin = 0;
    int m_normalMax = 0;
    QString m_title;
};
