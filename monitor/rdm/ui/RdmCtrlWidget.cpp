/*
 * Keeps the state shared by the parameter widgets: the device list, the sub-device number, the two
 * buttons and their signal links. A subclass builds its form and hands over the buttons through
 * takeButtons; canDoGet and canDoSet then decide whether clicks reach its slots. Devices have to
 * be added before setSubDevice is called, because it looks at the list only at that moment. Once
 * linked, a change signal of the sub-device runs the subclass's rdmDeviceUpdated.
 */
#include "RdmCtrlWidget.h"

#include "RdmControl.h"
#include "RdmDevice.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <functional>

RdmCtrlWidget::RdmCtrlWidget(RdmControl *control, QWidget *parent)
    : QWidget(parent)
    , m_control(control)
{
}

RdmCtrlWidget::~RdmCtrlWidget() = default;

void RdmCtrlWidget::buildSingleValueForm(QWidget *editor, const QSize &size)
{
    resize(size);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(m_groupBox);
    auto *inner = new QHBoxLayout(m_groupBox);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    editor->setParent(m_groupBox);
    inner->addWidget(editor);
    auto *get = new QPushButton(m_groupBox);
    get->setObjectName(QStringLiteral("getButton"));
    inner->addWidget(get);
    auto *set = new QPushButton(m_groupBox);
    set->setObjectName(QStringLiteral("setButton"));
    set->setEnabled(false);
    inner->addWidget(set);
    // Has to precede retranslateUi, which sets text only on buttons already handed over. Neither
    // button is linked to a slot yet; canDoGet and canDoSet do that.
    takeButtons(get, set);
    m_groupBox->setTitle(tr("GroupBox"));
    retranslateUi();
}

void RdmCtrlWidget::showTitle(const QString &title)
{
    if (m_groupBox)
        m_groupBox->setTitle(title + m_titleSuffix);
}

void RdmCtrlWidget::retranslateUi()
{
    setWindowTitle(tr("Form"));
    if (m_getButton)
        m_getButton->setText(tr("Get"));
    if (m_setButton)
        m_setButton->setText(tr("Set"));
}

void RdmCtrlWidget::changeEvent(QEvent *event)
{
    // The call is virtual, so a subclass renews its own texts along with the shared ones.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RdmCtrlWidget::takeButtons(QPushButton *get, QPushButton *set)
{
    m_getButton = get;
    m_setButton = set;
}

void RdmCtrlWidget::addDevice(RdmDevice *device)
{
    m_devices.append(device);
    if (m_devices.size() > 1 && m_getButton) {
        m_getButton->setEnabled(false);
        disconnect(m_getLink);
    }
}

void RdmCtrlWidget::canDoGet(bool enable)
{
    if (!m_getButton)
        return;
    m_getButton->setEnabled(enable);
    // Dropping the old link first keeps a repeated canDoGet(true) from running getClicked twice
    // per click.
    disconnect(m_getLink);
    if (enable)
        m_getLink = connect(m_getButton, &QPushButton::clicked, this, &RdmCtrlWidget::getClicked);
}

void RdmCtrlWidget::canDoSet(bool enable)
{
    if (!m_setButton)
        return;
    m_setButton->setEnabled(enable);
    disconnect(m_setLink);
    if (enable)
        m_setLink = connect(m_setButton, &QPushButton::clicked, this, &RdmCtrlWidget::setClicked);
}

void RdmCtrlWidget::setSubDevice(quint16 subDevice)
{
    m_subDevice = subDevice;
    // The old link goes first, so after a move from sub-device 0 to 1 the widget no longer reacts
    // to 0. Without exactly one device no link is made, but requests still use the stored number.
    disconnect(m_updateLink);
    if (m_devices.size() != 1)
        return;
    RdmSubDevice *sub = m_devices.first()->getSubDevice(subDevice);
    if (sub)
        m_updateLink = connect(sub, &RdmSubDevice::rdmDeviceUpdated, this, &RdmCtrlWidget::rdmDeviceUpdated);
}

void RdmCtrlWidget::invokeGet(GetOperation operation)
{
    if (!operation || !m_control)
        return;
    for (RdmDevice *device : qAsConst(m_devices))
        std::invoke(operation, m_control, device, m_subDevice, true);
}
