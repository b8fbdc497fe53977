#pragma once

#include "RdmCtrlWidget.h"

#include <functional>

class QLabel;
class QSpinBox;
class RdmDmxModeInfo;

// Four numbers that travel in one request: DMX fail and start-up mode
// (scene, delay, hold, level) and preset capture.
class RdmCtrlWidgetDmxModeInfo : public RdmCtrlWidget
{
    Q_OBJECT
public:
    using SetOperation = void (RdmControl::*)(quint16, quint16, quint16, quint16, RdmDevice *, quint16, bool);
    using Getter = std::function<RdmDmxModeInfo *(RdmSubDevice *)>;

    explicit RdmCtrlWidgetDmxModeInfo(RdmControl *control, QWidget *parent = nullptr);

    // index 1 to 4; min equal to max fixes the field.
    void setSpinBoxAttributes(quint8 index, const QString &label, quint16 min, quint16 max, bool wrapping);
    void setTitle(const QString &title) override;

    void attachGet(GetOperation operation) { m_get = operation; }
    void attachSet(SetOperation operation) { m_set = operation; }
    void attachUpdate(RdmDmxModeInfo *(RdmSubDevice::*getter)() const)
    {
        m_getter = [getter](RdmSubDevice *sub) { return (sub->*getter)(); };
    }

    QSpinBox *spinBox(int index) const;
    QLabel *label(int index) const;

public slots:
    void getClicked() override;
    void setClicked() override;
    void rdmDeviceUpdated(RdmSubDevice *sub) override;

protected:
    void retranslateUi() override;

private:
    QSpinBox *m_spinBoxes[4];
    QLabel *m_labels[4];
    bool m_labelGiven[4] = {false, false, false, false};
    GetOperation m_get = nullptr;
    SetOperation m_set = nullptr;
    Getter m_getter;
};
