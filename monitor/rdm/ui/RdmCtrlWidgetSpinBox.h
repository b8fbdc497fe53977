/*
 * Declares a number entry that holds its value as double and narrows it to an unsigned integer
 * only when sending. Operations and the getter are bound as member pointers, so one class serves
 * parameters of different widths.
 */
#pragma once

#include "RdmCtrlWidget.h"

#include <functional>

class QDoubleSpinBox;

// A parameter of one number, sent 8, 16 or 32 bits wide.
class RdmCtrlWidgetSpinBox : public RdmCtrlWidget
{
    Q_OBJECT
public:
    using Set8Operation = void (RdmControl::*)(quint8, RdmDevice *, quint16, bool);
    using Set16Operation = void (RdmControl::*)(quint16, RdmDevice *, quint16, bool);
    using Set32Operation = void (RdmControl::*)(quint32, RdmDevice *, quint16, bool);
    using Getter = std::function<double(RdmSubDevice *)>;

    explicit RdmCtrlWidgetSpinBox(RdmControl *control, QWidget *parent = nullptr);

    void setMinMax(double min, double max);
    // Shown only within the range.
    void setValue(int value);
    void setPrefix(const QString &prefix);
    void setTitle(const QString &title) override;

    void attachGet(GetOperation operation) { m_get = operation; }
    // The last of the three called decides the width.
    void attachSet8(Set8Operation operation);
    void attachSet16(Set16Operation operation);
    void attachSet32(Set32Operation operation);
    // Accepts a const getter whose result converts to double. Integers of up to 32 bits pass
    // through exactly; beyond 2^53 low digits can be lost.
    template <typename R>
    void attachUpdate(R (RdmSubDevice::*getter)() const)
    {
        m_getter = [getter](RdmSubDevice *sub) { return double((sub->*getter)()); };
    }

    // Bits of the sent value, not pixels: this hides QWidget::width() for callers that hold this
    // type.
    int width() const { return m_width; }
    QDoubleSpinBox *spinBox() const { return m_spinBox; }

public slots:
    void getClicked() override;
    void setClicked() override;
    void rdmDeviceUpdated(RdmSubDevice *sub) override;

private:
    void showInRange(qint64 value);

    QDoubleSpinBox *m_spinBox;
    GetOperation m_get = nullptr;
    Set8Operation m_set8 = nullptr;
    Set16Operation m_set16 = nullptr;
    Set32Operation m_set32 = nullptr;
    // Selects which of the three operations setClicked may use; the others are ignored even if
    // attached.
    int m_width = 8;
    Getter m_getter;
};
