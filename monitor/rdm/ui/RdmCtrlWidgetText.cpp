/*
 * Edits a text parameter in a single line and passes it to the attached operations. Get only sends
 * the request; the text appears when the sub-device's change signal leads to rdmDeviceUpdated.
 */
#include "RdmCtrlWidgetText.h"

#include "RdmControl.h"
#include "RdmDevice.h"

#include <QLineEdit>
#include <functional>

RdmCtrlWidgetText::RdmCtrlWidgetText(RdmControl *control, QWidget *parent)
    : RdmCtrlWidget(control, parent)
    , m_lineEdit(new QLineEdit)
{
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    buildSingleValueForm(m_lineEdit, QSize(283, 64));
}

void RdmCtrlWidgetText::setText(const QString &text)
{
    m_lineEdit->setText(text);
}

void RdmCtrlWidgetText::setTitle(const QString &title)
{
    showTitle(title);
}

void RdmCtrlWidgetText::getClicked()
{
    invokeGet(m_get);
}

void RdmCtrlWidgetText::setClicked()
{
    if (!m_set)
        return;
    for (RdmDevice *device : qAsConst(m_devices)) {
        // A fresh copy per device: the request builder may shorten it.
        QString text = m_lineEdit->text();
        std::invoke(m_set, m_control, text, device, m_subDevice, true);
    }
}

void RdmCtrlWidgetText::rdmDeviceUpdated(RdmSubDevice *sub)
{
    if (!sub || !m_getter)
        return;
    // Replaces whatever is in the line, including text typed but not yet sent.
    m_lineEdit->setText(m_getter(sub));
}
