/*
 * Shows four numbers side by side, reads them from one RdmDmxModeInfo and sends them together in
 * one call per device. The constructor lays out labels above spin boxes, with Get and Set in the
 * last column. The panel can then adapt each field through setSpinBoxAttributes and attach the
 * operations and the getter. Fields are counted from 1 in the public methods and from 0 in the
 * arrays.
 */
#include "RdmCtrlWidgetDmxModeInfo.h"

#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDmxModeInfo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

RdmCtrlWidgetDmxModeInfo::RdmCtrlWidgetDmxModeInfo(RdmControl *control, QWidget *parent)
    : RdmCtrlWidget(control, parent)
{
    resize(356, 111);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(m_groupBox);
    auto *inner = new QHBoxLayout(m_groupBox);
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    inner->addLayout(grid);
    for (int i = 0; i < 4; ++i) {
        m_labels[i] = new QLabel(m_groupBox);
        m_labels[i]->setObjectName(QStringLiteral("label%1").arg(i + 1));
        grid->addWidget(m_labels[i], 0, i);
        m_spinBoxes[i] = new QSpinBox(m_groupBox);
        m_spinBoxes[i]->setObjectName(QStringLiteral("spinBox%1").arg(i + 1));
        // The first three fields accept 16-bit values and the last one 8-bit values, until
        // setSpinBoxAttributes gives other limits.
        m_spinBoxes[i]->setRange(0, i < 3 ? 65535 : 255);
        m_spinBoxes[i]->setWrapping(true);
        grid->addWidget(m_spinBoxes[i], 1, i);
    }
    auto *get = new QPushButton(m_groupBox);
    get->setObjectName(QStringLiteral("getButton"));
    grid->addWidget(get, 0, 4);
    auto *set = new QPushButton(m_groupBox);
    set->setObjectName(QStringLiteral("setButton"));
    set->setEnabled(false);
    grid->addWidget(set, 1, 4);
    // The base class has to know the buttons before retranslateUi runs, or they would stay without
    // text.
    takeButtons(get, set);
    for (int i = 0; i < 3; ++i)
        setTabOrder(m_spinBoxes[i], m_spinBoxes[i + 1]);
    // Keyboard focus passes through the four fields from left to right, then to Get and Set.
    setTabOrder(m_spinBoxes[3], get);
    setTabOrder(get, set);
    m_groupBox->setTitle(tr("GroupBox"));
    retranslateUi();
}

void RdmCtrlWidgetDmxModeInfo::retranslateUi()
{
    RdmCtrlWidget::retranslateUi();
    const QString texts[4] = {tr("Scene"), tr("Delay"), tr("Hold"), tr("Level")};
    // Labels the panel set keep the panel's text.
    for (int i = 0; i < 4; ++i)
        if (!m_labelGiven[i])
            m_labels[i]->setText(texts[i]);
}

QSpinBox *RdmCtrlWidgetDmxModeInfo::spinBox(int index) const
{
    // Indexes outside 1 to 4 give null, so callers have to check the result.
    return index >= 1 && index <= 4 ? m_spinBoxes[index - 1] : nullptr;
}

QLabel *RdmCtrlWidgetDmxModeInfo::label(int index) const
{
    return index >= 1 && index <= 4 ? m_labels[index - 1] : nullptr;
}

void RdmCtrlWidgetDmxModeInfo::setSpinBoxAttributes(quint8 index, const QString &label, quint16 min, quint16 max,
                                                    bool wrapping)
{
    if (index < 1 || index > 4)
        return;
    QSpinBox *box = m_spinBoxes[index - 1];
    // Marks the label as supplied by the panel, so that a language change doesn't put the default
    // text back.
    m_labelGiven[index - 1] = true;
    box->setRange(min, max);
    // With equal limits the spin box can hold only that one value, so it is disabled and its label
    // shows no range. The fixed value is still sent by setClicked. Limits 0 and 255 with the label
    // Delay give "Delay [0 - 255]".
    box->setEnabled(min != max);
    box->setWrapping(wrapping);
    m_labels[index - 1]->setText(min != max ? QStringLiteral("%1 [%2 - %3]").arg(label).arg(min).arg(max) : label);
}

void RdmCtrlWidgetDmxModeInfo::setTitle(const QString &title)
{
    showTitle(title);
}

void RdmCtrlWidgetDmxModeInfo::getClicked()
{
    invokeGet(m_get);
}

void RdmCtrlWidgetDmxModeInfo::setClicked()
{
    if (!m_set)
        return;
    // The request always carries all four values, including those of disabled fields. The limits
    // set in this class fit 16 bits, so the casts keep them unchanged.
    for (RdmDevice *device : qAsConst(m_devices))
        std::invoke(m_set, m_control, quint16(m_spinBoxes[0]->value()), quint16(m_spinBoxes[1]->value()),
                            quint16(m_spinBoxes[2]->value()), quint16(m_spinBoxes[3]->value()), device, m_subDevice,
                            true);
}

void RdmCtrlWidgetDmxModeInfo::rdmDeviceUpdated(RdmSubDevice *sub)
{
    if (!sub || !m_getter)
        return;
    RdmDmxModeInfo *info = m_getter(sub);
    // A sub-device without this information leaves the shown values as they are.
    if (!info)
        return;
    // QSpinBox clamps to its limits: a scene of 600 in a field limited to 512 is shown as 512.
    m_spinBoxes[0]->setValue(info->scene());
    m_spinBoxes[1]->setValue(info->delay());
    m_spinBoxes[2]->setValue(info->hold());
    m_spinBoxes[3]->setValue(info->lvl());
}
