#pragma once

#include "RdmCtrlWidget.h"

#include <functional>

class QComboBox;

// A parameter with named choices; each item carries its 8-bit value.
class RdmCtrlWidgetSelect : public RdmCtrlWidget
{
    Q_OBJECT
public:
    using SetOperation = void (RdmControl::*)(quint8, RdmDevice *, quint16, bool);
    using OffonSetOperation = void (RdmControl::*)(bool, RdmDevice *, quint16, bool);
    using Getter = std::function<int(RdmSubDevice *)>;

    explicit RdmCtrlWidgetSelect(RdmControl *control, QWidget *parent = nullptr);

    void addSelectItem(quint8 value, const QString &text);
    // Only the low 8 bits count; no match leaves nothing selected.
    void setSelectedItem(int value);
    void setTitle(const QString &title) override;

    void attachGet(GetOperation operation) { m_get = operation; }
    void attachSet(SetOperation operation) { m_set = operation; }
    void attachOffonSet(OffonSetOperation operation) { m_offonSet = operation; }
    // Any getter of the sub-device whose result reads as an integer.
    template <typename R>
    void attachUpdate(R (RdmSubDevice::*getter)() const)
    {
        m_getter = [getter](RdmSubDevice *sub) { return int((sub->*getter)()); };
    }

    QComboBox *selectBox() const { return m_selectBox; }

public slots:
    void getClicked() override;
    void setClicked() override;
    void rdmDeviceUpdated(RdmSubDevice *sub) override;

private:
    QComboBox *m_selectBox;
    GetOperation m_get = nullptr;
    SetOperation m_set = nullptr;
    OffonSetOperation m_offonSet = nullptr;
    Getter m_getter;
};
