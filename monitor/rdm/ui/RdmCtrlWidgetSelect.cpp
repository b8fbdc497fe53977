/*
 * Offers a parameter as a list of named choices and translates between the chosen item and its
 * 8-bit value. Items have to be added before an update can select one. Set goes through either a
 * numeric or an on/off operation, whichever is attached.
 */
#include "RdmCtrlWidgetSelect.h"

#include "RdmControl.h"
#include "RdmDevice.h"

#include <QComboBox>
#include <functional>

RdmCtrlWidgetSelect::RdmCtrlWidgetSelect(RdmControl *control, QWidget *parent)
    : RdmCtrlWidget(control, parent)
    , m_selectBox(new QComboBox)
{
    m_selectBox->setObjectName(QStringLiteral("selectBox"));
    buildSingleValueForm(m_selectBox, QSize(279, 63));
}

void RdmCtrlWidgetSelect::addSelectItem(quint8 value, const QString &text)
{
    m_selectBox->addItem(text, int(value));
}

void RdmCtrlWidgetSelect::setSelectedItem(int value)
{
    // Items store their value as int, so the search uses an int too. A value of 257 is cut to 1;
    // findData returns -1 for no match, which clears the selection.
    m_selectBox->setCurrentIndex(m_selectBox->findData(int(quint8(value))));
}

void RdmCtrlWidgetSelect::setTitle(const QString &title)
{
    showTitle(title);
}

void RdmCtrlWidgetSelect::getClicked()
{
    invokeGet(m_get);
}

void RdmCtrlWidgetSelect::setClicked()
{
    if ((!m_set && !m_offonSet) || m_selectBox->currentIndex() == -1)
        return;
    const quint8 value = quint8(m_selectBox->currentData().toUInt());
    for (RdmDevice *device : qAsConst(m_devices)) {
        // The numeric operation wins if both are attached. The on/off form sends true for every
        // value except 0.
        if (m_set)
            std::invoke(m_set, m_control, value, device, m_subDevice, true);
        else
            std::invoke(m_offonSet, m_control, value != 0, device, m_subDevice, true);
    }
}

void RdmCtrlWidgetSelect::rdmDeviceUpdated(RdmSubDevice *sub)
{
    if (!sub || !m_getter)
        return;
    setSelectedItem(m_getter(sub));
}
