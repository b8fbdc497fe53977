/*
 * Shows one text parameter of an RDM device in a line edit: the creator attaches the read request,
 * the write request and the getter that refreshes the text, then the inherited slots use them.
 */
#pragma once

#include "RdmCtrlWidget.h"

#include <functional>

class QLineEdit;

// A parameter of one text.
class RdmCtrlWidgetText : public RdmCtrlWidget
{
    Q_OBJECT
public:
    using SetOperation = void (RdmControl::*)(QString &, RdmDevice *, quint16, bool);
    using Getter = std::function<QString(RdmSubDevice *)>;

    explicit RdmCtrlWidgetText(RdmControl *control, QWidget *parent = nullptr);

    void setText(const QString &text);
    void setTitle(const QString &title) override;

    void attachGet(GetOperation operation) { m_get = operation; }
    void attachSet(SetOperation operation) { m_set = operation; }
    // Through the member pointer, so the root device's overrides answer.
    void attachUpdate(QString (RdmSubDevice::*getter)() const)
    {
        m_getter = [getter](RdmSubDevice *sub) { return (sub->*getter)(); };
    }

    QLineEdit *lineEdit() const { return m_lineEdit; }

public slots:
    void getClicked() override;
    void setClicked() override;
    void rdmDeviceUpdated(RdmSubDevice *sub) override;

private:
    QLineEdit *m_lineEdit;
    // Both operations stay null for a parameter without a request, as for the boot software
    // version label.
    GetOperation m_get = nullptr;
    SetOperation m_set = nullptr;
    Getter m_getter;
};
