/*
 * Edits one number in a spin box without decimals and sends it in the width chosen by the last
 * attachSet call. Readings arrive as double, are cut to a 64-bit integer and are shown only if
 * they lie in the box's range. That range therefore has to be set before values are shown.
 */
#include "RdmCtrlWidgetSpinBox.h"

#include "RdmControl.h"
#include "RdmDevice.h"

#include <QDoubleSpinBox>

#include <cmath>
#include <limits>
#include <functional>

namespace {
// Toward zero, saturating instead of overflowing for what no int64 holds.
qint64 truncated(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    // The limits lie just inside the int64 range of about 9.22e18, so the final cast can't
    // overflow, which would be undefined behaviour.
    if (t >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (t <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(t);
}
} // namespace

RdmCtrlWidgetSpinBox::RdmCtrlWidgetSpinBox(RdmControl *control, QWidget *parent)
    : RdmCtrlWidget(control, parent)
    , m_spinBox(new QDoubleSpinBox)
{
    m_spinBox->setObjectName(QStringLiteral("spinBox"));
    m_spinBox->setDecimals(0);
    buildSingleValueForm(m_spinBox, QSize(279, 73));
}

void RdmCtrlWidgetSpinBox::setMinMax(double min, double max)
{
    m_spinBox->setRange(min, max);
}

void RdmCtrlWidgetSpinBox::setValue(int value)
{
    showInRange(value);
}

void RdmCtrlWidgetSpinBox::showInRange(qint64 value)
{
    const double v = double(value);
    // The check is needed because QDoubleSpinBox would clamp: with a range of 1 to 512, a reading
    // of 600 would appear as 512. Instead the previous value stays.
    if (v >= m_spinBox->minimum() && v <= m_spinBox->maximum())
        m_spinBox->setValue(v);
}

void RdmCtrlWidgetSpinBox::setPrefix(const QString &prefix)
{
    m_spinBox->setPrefix(prefix);
}

void RdmCtrlWidgetSpinBox::setTitle(const QString &title)
{
    showTitle(title);
}

void RdmCtrlWidgetSpinBox::attachSet8(Set8Operation operation)
{
    m_set8 = operation;
    m_width = 8;
}

void RdmCtrlWidgetSpinBox::attachSet16(Set16Operation operation)
{
    m_set16 = operation;
    m_width = 16;
}

void RdmCtrlWidgetSpinBox::attachSet32(Set32Operation operation)
{
    m_set32 = operation;
    m_width = 32;
}

void RdmCtrlWidgetSpinBox::getClicked()
{
    invokeGet(m_get);
}

void RdmCtrlWidgetSpinBox::setClicked()
{
    // The value is narrowed modulo the width, so -5 goes out as 251 in 8 bits. Limits wider than
    // the chosen width would lose high bits. Without an operation for the current width nothing is
    // sent.
    const qint64 value = truncated(m_spinBox->value());
    for (RdmDevice *device : qAsConst(m_devices)) {
        if (m_width == 8 && m_set8)
            std::invoke(m_set8, m_control, quint8(value), device, m_subDevice, true);
        else if (m_width == 16 && m_set16)
            std::invoke(m_set16, m_control, quint16(value), device, m_subDevice, true);
        else if (m_width == 32 && m_set32)
            std::invoke(m_set32, m_control, quint32(value), device, m_subDevice, true);
    }
}

void RdmCtrlWidgetSpinBox::rdmDeviceUpdated(RdmSubDevice *sub)
{
    if (!sub || !m_getter)
        return;
    // Through 64 bits: counters above 2^31 would not survive an int.
    showInRange(truncated(m_getter(sub)));
}
