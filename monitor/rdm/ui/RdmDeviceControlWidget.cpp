/*
 * Shows one RDM device, or one of its sub-devices, as tabs of parameter controls built from the
 * parameters the container lists for that model. Selecting a device or sub-device sets m_device,
 * m_subDeviceNumber and m_subDevice, then setWidgetContent throws away the old controls and builds
 * new ones. Signals from the device lead back into the same path, with list changes queued so that
 * a burst causes one rebuild. SET commands are tracked apart from this: each is held in
 * m_pendingSets until it is answered, times out or another device is selected, and the status
 * label reports the outcome.
 */
#include "RdmDeviceControlWidget.h"

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmCtrlWidgetCustomPid.h"
#include "RdmCtrlWidgetDmxModeInfo.h"
#include "RdmCtrlWidgetSelect.h"
#include "RdmCtrlWidgetSpinBox.h"
#include "RdmCtrlWidgetText.h"
#include "RdmDevice.h"
#include "RdmDimmerInfo.h"
#include "RdmDmxModeInfo.h"
#include "RdmEndpointInfo.h"
#include "RdmEndpointTreeWidget.h"
#include "RdmParamDesc.h"
#include "RdmPresetInfo.h"
#include "RdmSensorWidget.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// A start address of 0 is "not set", 65535 "no DMX footprint".
constexpr quint16 StartAddressNotSet = 0;
constexpr quint16 StartAddressNone = 0xFFFF;
// Both ends are inclusive. They are the manufacturer-specific range of the RDM standard, used to
// fill the custom tab and to decide in pidTitle whether the device's own description supplies the
// name.
constexpr quint16 FirstCustomPid = 0x8000;
constexpr quint16 LastCustomPid = 0xFFDF;

// The name and scrollArea strings become Qt object names, so a style sheet or findChild call may
// depend on them. The visible caption is set separately in retranslateUi.
struct TabInfo
{
    const char *name;
    const char *icon;
    const char *scrollArea;
};

// The position in this table is the tab number, so the rows must keep the order of the Tab values
// and of the captions in retranslateUi. A row moved alone would put a wrong icon and object name
// on a tab.
const TabInfo Tabs[RdmDeviceControlWidget::TabCount] = {
    {"infoTab", ":/rdm_icon/rdm_info", "infoScrollArea"},
    {"dmxTab", ":/rdm_icon/rdm_xlr5", "dmxScrollArea"},
    {"sensorTab", ":/rdm_icon/rdm_sensor", "sensorScrollArea"},
    {"dimmerTab", ":/action_icon/curve_icon", "dimmerScrollArea"},
    {"powerLampTab", ":/action_icon/lamp_icon", "powerLampScrollArea"},
    {"displayTab", ":/action_icon/display_icon", "displayScrollArea"},
    {"configTab", ":/rdm_icon/rdm_sensor", "configScrollArea"},
    {"controlTab", ":/action_icon/control_icon", "controlScrollArea"},
    {"endpointTab", "", "endpointScrollArea"},
    {"customTab", ":/action_icon/factory_icon", "customScrollArea"},
};
// Field ranges of the four-number controls, from the preset information
// when the sub-device has reported it.
struct ModeLimits
{
    // The defaults leave the full 16-bit range open, so a sub-device without preset information
    // can still be set to whatever its fields can carry.
    quint16 sceneMax = 65535;
    quint16 delayMin = 0;
    quint16 delayMax = 65535;
    quint16 holdMin = 0;
    quint16 holdMax = 65535;
};

// Scenes start at 1 here, while the fail and startup controls start at 0. The one fade range
// serves both the up time and the down time field.
struct CaptureLimits
{
    quint16 sceneMin = 1;
    quint16 sceneMax = 65535;
    quint16 fadeMin = 0;
    quint16 fadeMax = 65535;
    quint16 waitMin = 0;
    quint16 waitMax = 65535;
};

struct PresetLimits
{
    ModeLimits fail;
    ModeLimits startup;
    CaptureLimits capture;
    // Shared by the fail and startup controls, whose level field runs from this value to 255.
    quint16 levelMin = 0;
};

// Turns the reported preset information into spin box ranges. Without that information the
// defaults of the structs are returned unchanged, so callers need no null check of their own for
// it.
PresetLimits presetLimits(const RdmSubDevice *sub)
{
    PresetLimits l;
    const RdmPresetInfo *p = sub->rdmPresetInfo;
    if (!p)
        return l;
    // These are aggregate initialisers, so the values must follow the member order: scene, delay
    // minimum and maximum, hold minimum and maximum. Where infinite time is supported the maximum
    // opens up to 65535. With a reported maximum delay of 600, the field ends at 600 without that
    // support and at 65535 with it.
    l.fail = {p->maxSceneNo, p->minDmxFailDelayTime,
              p->dmxFailInfDelaySup ? quint16(65535) : p->maxDmxFailDelayTime, p->minDmxFailHoldTime,
              p->dmxFailInfHoldSup ? quint16(65535) : p->maxDmxFailHoldTime};
    l.startup = {p->maxSceneNo, p->minStartupDelayTime, p->maxStartupDelayTime, p->minStartupHoldTime,
                 p->dmxStartupInfHoldSup ? quint16(65535) : p->maxStartupHoldTime};
    l.capture = {1, p->maxSceneNo, p->minFadeTime, p->maxFadeTime, p->minWaitTime, p->maxWaitTime};
    // Without level support the field's range becomes 255 to 255, which leaves the user nothing
    // else to choose.
    l.levelMin = p->lvlSup ? 0 : 255;
    return l;
}
} // namespace

// The list is kept by pointer and read again on each selection, so it must outlive this widget.
// The first device is selected before the combo boxes are connected, so filling them does not
// build the tabs a second time.
RdmDeviceControlWidget::RdmDeviceControlWidget(QList<RdmDevice *> *devices, RdmControl *control, QWidget *parent)
    : QWidget(parent)
    , m_devices(devices)
    , m_control(control)
{
    buildForm();
    fillDevCombo();
    devSelectionChanged(0);
    connect(m_devComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RdmDeviceControlWidget::devSelectionChanged);
    connect(m_subDevComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RdmDeviceControlWidget::subDevSelectionChanged);
    // The close button closes the parent, normally the dialog around this form. Without a parent
    // the button does nothing.
    if (parent)
        connect(m_closeButton, &QPushButton::clicked, parent, &QWidget::close);
    connect(m_prevButton, &QPushButton::clicked, this, &RdmDeviceControlWidget::prevButtonPressed);
    connect(m_nextButton, &QPushButton::clicked, this, &RdmDeviceControlWidget::nextButtonPressed);
    connect(m_allDeviceCheckBox, &QCheckBox::clicked, this, &RdmDeviceControlWidget::allDevCheckChanged);
    // Single shot, because one expiry reports all the waiting commands together and clears them.
    m_setAnswerTimer.setSingleShot(true);
    m_setAnswerTimer.setInterval(SetAnswerTimeoutMs);
    connect(&m_setAnswerTimer, &QTimer::timeout, this, &RdmDeviceControlWidget::setAnswerTimedOut);
    // Without a control the form can still be built, but no SET status is ever shown.
    if (control) {
        connect(control, &RdmControl::setCommandQueued, this, &RdmDeviceControlWidget::setQueued);
        connect(control, &RdmControl::setCommandAnswered, this, &RdmDeviceControlWidget::setAnswered);
    }
}

// The QObject base would drop these connections too, but only after the members of this class are
// gone. Cutting them here keeps a late signal from reaching a half-destroyed widget.
RdmDeviceControlWidget::~RdmDeviceControlWidget()
{
    disconnect(m_endpointWatch);
    disconnect(m_sensorWatch);
    for (const QMetaObject::Connection &link : qAsConst(m_deviceWatch))
        disconnect(link);
}

// Creates the fixed frame once: header, empty tabs and bottom row. The contents of the scroll
// areas are not made here, since they change with each selected device and sub-device.
void RdmDeviceControlWidget::buildForm()
{
    setObjectName(QStringLiteral("RdmDeviceControlWidget"));
    resize(880, 400);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    main->addLayout(top);
    auto *pair = new QVBoxLayout;
    pair->setSpacing(0);
    top->addLayout(pair);
    auto *first = new QHBoxLayout;
    first->setSpacing(9);
    pair->addLayout(first);
    m_allDeviceCheckBox = new QCheckBox(this);
    m_allDeviceCheckBox->setObjectName(QStringLiteral("allDeviceCheckBox"));
    first->addWidget(m_allDeviceCheckBox);
    m_deviceLabel = new QLabel(this);
    m_deviceLabel->setObjectName(QStringLiteral("label"));
    first->addWidget(m_deviceLabel);
    m_devComboBox = new QComboBox(this);
    m_devComboBox->setObjectName(QStringLiteral("devComboBox"));
    m_devComboBox->setMinimumWidth(150);
    first->addWidget(m_devComboBox);
    first->addStretch();
    auto *second = new QHBoxLayout;
    second->setSpacing(9);
    pair->addLayout(second);
    m_subDeviceLabel = new QLabel(this);
    m_subDeviceLabel->setObjectName(QStringLiteral("label_2"));
    second->addWidget(m_subDeviceLabel);
    m_subDevComboBox = new QComboBox(this);
    m_subDevComboBox->setObjectName(QStringLiteral("subDevComboBox"));
    second->addWidget(m_subDevComboBox);
    second->addStretch();

    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setVerticalSpacing(0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addLayout(form);
    auto caption = [this]() { return new QLabel(this); };
    m_manufacturerCaption = caption();
    m_modelCaption = caption();
    m_versionCaption = caption();
    m_manufacturerLabel = new QLabel(this);
    m_manufacturerLabel->setObjectName(QStringLiteral("manufacturerLabel"));
    m_modelLabel = new QLabel(this);
    m_modelLabel->setObjectName(QStringLiteral("modelLabel"));
    m_versionLabel = new QLabel(this);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    // Labels from the network are shown as plain text.
    for (QLabel *label : {m_manufacturerLabel, m_modelLabel, m_versionLabel})
        label->setTextFormat(Qt::PlainText);
    form->addRow(m_manufacturerCaption, m_manufacturerLabel);
    form->addRow(m_modelCaption, m_modelLabel);
    form->addRow(m_versionCaption, m_versionLabel);

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("rdmTabWidget"));
    main->addWidget(m_tabWidget);
    for (int i = 0; i < TabCount; ++i) {
        // The page needs no parent here because addTab hands it to the tab widget. The scroll area
        // stays for the life of the form, and only the widget inside it is exchanged.
        m_tabs[i] = new QWidget;
        m_tabs[i]->setObjectName(QLatin1String(Tabs[i].name));
        auto *layout = new QHBoxLayout(m_tabs[i]);
        layout->setContentsMargins(0, 0, 0, 0);
        m_scrollAreas[i] = new QScrollArea(m_tabs[i]);
        m_scrollAreas[i]->setObjectName(QLatin1String(Tabs[i].scrollArea));
        m_scrollAreas[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_scrollAreas[i]->setWidgetResizable(true);
        layout->addWidget(m_scrollAreas[i]);
        const QString icon = QLatin1String(Tabs[i].icon);
        m_tabWidget->addTab(m_tabs[i], icon.isEmpty() ? QIcon() : QIcon(icon), QString());
    }
    m_tabWidget->setCurrentIndex(0);

    auto *bottom = new QHBoxLayout;
    main->addLayout(bottom);
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(m_closeButton);
    m_setStatusLabel = new QLabel(this);
    m_setStatusLabel->setObjectName(QStringLiteral("setStatusLabel"));
    // Parameter names can come from the device.
    m_setStatusLabel->setTextFormat(Qt::PlainText);
    bottom->addWidget(m_setStatusLabel);
    bottom->addStretch();
    m_prevButton = new QPushButton(QIcon(QStringLiteral(":/action_icon/left_arrow")), QString(), this);
    m_prevButton->setObjectName(QStringLiteral("prevButton"));
    bottom->addWidget(m_prevButton);
    m_nextButton = new QPushButton(QIcon(QStringLiteral(":/action_icon/right_arrow")), QString(), this);
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    bottom->addWidget(m_nextButton);
    bottom->addSpacing(6);
    // Has to come last, because it sets text on widgets created above, including the tabs that
    // were added without a caption.
    retranslateUi();
}

void RdmDeviceControlWidget::retranslateUi()
{
    setWindowTitle(tr("Form"));
    // The first call comes from buildForm, before a device is selected, and then the plain title
    // stays. On a later language change the device title replaces it.
    if (m_device)
        showDeviceTitle();
    m_allDeviceCheckBox->setText(tr("All together"));
    m_allDeviceCheckBox->setToolTip(tr("All together"));
    m_deviceLabel->setText(tr("Device"));
    m_subDeviceLabel->setText(tr("Sub device"));
    m_manufacturerCaption->setText(tr("Manufacturer:"));
    m_modelCaption->setText(tr("Model:"));
    m_versionCaption->setText(tr("Firmware v.:"));
    // Indexed by tab number, in the same order as the Tabs table.
    const QString texts[TabCount] = {tr("Info"),    tr("DMX"),     tr("Sensor"),   tr("Dimmer"),
                                     tr("Power/Lamp"), tr("Display"), tr("Config"), tr("Control"),
                                     tr("Endpoint"), tr("Custom")};
    for (int i = 0; i < TabCount; ++i)
        m_tabWidget->setTabText(i, texts[i]);
    m_closeButton->setText(tr("Close"));
}

void RdmDeviceControlWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RdmDeviceControlWidget::fillDevCombo()
{
    // The combo position doubles as the index into the device list, so the entries must be added
    // in list order with none left out.
    for (RdmDevice *device : qAsConst(*m_devices))
        m_devComboBox->addItem(device->getUid());
}

// Makes the device at this list position the shown one and returns to its root. The arrow buttons
// call it as well as the combo box. An index outside the list, such as the -1 of an emptied combo
// box, changes nothing.
void RdmDeviceControlWidget::devSelectionChanged(int index)
{
    if (index < 0 || index >= m_devices->size())
        return;
    m_currentIndex = index;
    {
        // When an arrow button was pressed the combo box must follow. Without the blocker its
        // signal would call this method again and build all tabs twice.
        const QSignalBlocker block(m_devComboBox);
        m_devComboBox->setCurrentIndex(index);
    }
    m_device = m_devices->at(index);
    // Commands still waiting belong to the previous device. Their answers are ignored from here
    // on, so the timer and the old status text go with them.
    m_pendingSets.clear();
    m_setAnswerTimer.stop();
    m_setStatusLabel->clear();
    showDeviceTitle();
    watchDevice();
    m_subDeviceNumber = 0;
    // Resetting the wanted number as well keeps a refresh that is still queued from jumping to a
    // sub-device number chosen on the previous device.
    m_wantedSubDevice = 0;
    fillSubDevCombo();
    m_subDevice = m_device;
    setWidgetContent();
}

// Rebuilds the list from the device and selects m_subDeviceNumber again. Signals are blocked
// because clear and the first addItem change the current index, which would otherwise run
// subDevSelectionChanged in the middle of the rebuild.
void RdmDeviceControlWidget::fillSubDevCombo()
{
    const QSignalBlocker block(m_subDevComboBox);
    m_subDevComboBox->clear();
    m_subDevComboBox->addItem(QStringLiteral("0"), 0);
    const QList<quint16> numbers = m_device->getSubDeviceIdList();
    for (quint16 number : numbers)
        m_subDevComboBox->addItem(QString::number(number), number);
    // findData gives -1 for a number that is not listed, and qMax turns that into the root entry.
    // With sub-devices 1 and 3 listed, number 3 selects index 2 and number 5 selects index 0.
    m_subDevComboBox->setCurrentIndex(qMax(0, m_subDevComboBox->findData(m_subDeviceNumber)));
}

void RdmDeviceControlWidget::subDevSelectionChanged(int index)
{
    // The number comes from the item data, not from the position, because sub-device numbers may
    // have gaps.
    m_subDeviceNumber = quint16(m_subDevComboBox->itemData(index).toUInt());
    // Remembers what the user chose, so that refreshSubDevices can return to it after
    // leaveSubDevice has fallen back to the root.
    m_wantedSubDevice = m_subDeviceNumber;
    m_subDevice = m_device->getSubDevice(m_subDeviceNumber);
    setWidgetContent();
}

// Moves the sub-device signals to the newly selected device. The old links must go first, or the
// previous device would go on switching and refreshing this form.
void RdmDeviceControlWidget::watchDevice()
{
    for (const QMetaObject::Connection &link : qAsConst(m_deviceWatch))
        disconnect(link);
    m_deviceWatch = {
        connect(m_device, &RdmDevice::subDevicesAboutToBeRemoved, this, &RdmDeviceControlWidget::leaveSubDevice),
        connect(m_device, &RdmDevice::subDeviceListChanged, this, &RdmDeviceControlWidget::scheduleSubDeviceRefresh),
    };
}

// Runs when the device announces that its sub-devices are about to be removed, and falls back to
// the root at once. It must not be queued like the refresh, since the controls hold on to records
// that would be gone by then. m_wantedSubDevice is left alone so that the choice can be restored.
void RdmDeviceControlWidget::leaveSubDevice()
{
    if (m_subDeviceNumber == 0)
        return;
    // The gauges, controls and endpoint tree of the sub-device go now,
    // while their records are still there.
    m_subDeviceNumber = 0;
    m_subDevice = m_device;
    {
        const QSignalBlocker block(m_subDevComboBox);
        m_subDevComboBox->setCurrentIndex(0);
    }
    setWidgetContent();
}

// Collects a burst of list changes into one refresh. The flag lets one queued call exist at a
// time, and the refresh runs from the event loop, after the code that emitted the signal has
// returned.
void RdmDeviceControlWidget::scheduleSubDeviceRefresh()
{
    if (m_subDeviceRefreshPending)
        return;
    m_subDeviceRefreshPending = true;
    QMetaObject::invokeMethod(this, &RdmDeviceControlWidget::refreshSubDevices, Qt::QueuedConnection);
}

void RdmDeviceControlWidget::refreshSubDevices()
{
    // Cleared before the work, so that a change arriving during the rebuild can queue another
    // refresh.
    m_subDeviceRefreshPending = false;
    // Goes back to the chosen sub-device once it exists again. If sub-device 2 was shown when the
    // list was cleared, the form is on the root with 2 still wanted, and the first refresh that
    // finds 2 rebuilds its tabs. Until then only the combo box is refilled, and the tabs stay as
    // they are.
    if (m_subDeviceNumber == 0 && m_wantedSubDevice != 0 && m_device->getSubDevice(m_wantedSubDevice)) {
        m_subDeviceNumber = m_wantedSubDevice;
        m_subDevice = m_device->getSubDevice(m_subDeviceNumber);
        fillSubDevCombo();
        setWidgetContent();
        return;
    }
    fillSubDevCombo();
}

// Works like the sub-device refresh: several sensor changes in a row lead to one rebuild, and only
// of the sensor tab. Leaving the other tabs alone keeps what the user is typing there.
void RdmDeviceControlWidget::scheduleSensorRefresh()
{
    if (m_sensorRefreshPending)
        return;
    m_sensorRefreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this]() {
            m_sensorRefreshPending = false;
            // Null means the tab has not been built, so there is nothing to refresh.
            if (m_content[SensorTab])
                setSensorTabContent();
        },
        Qt::QueuedConnection);
}

void RdmDeviceControlWidget::prevButtonPressed()
{
    // Clamped at the first device. The call goes straight to devSelectionChanged, which moves the
    // combo box itself.
    devSelectionChanged(qMax(0, m_currentIndex - 1));
}

void RdmDeviceControlWidget::nextButtonPressed()
{
    // Clamped at the last device. For an empty list this gives -1, which devSelectionChanged
    // rejects.
    devSelectionChanged(qMin(m_devices->size() - 1, m_currentIndex + 1));
}

void RdmDeviceControlWidget::allDevCheckChanged()
{
    if (m_allDeviceCheckBox->isChecked()) {
        m_devComboBox->setEnabled(false);
        m_prevButton->setEnabled(false);
        m_nextButton->setEnabled(false);
    } else {
        m_devComboBox->setEnabled(true);
        // The arrows are not simply switched on again, because at either end of the list one of
        // them has to stay off.
        setArrowState();
    }
}

// With three devices and index 2 the next button is off and the previous button on. With a single
// device both are off.
void RdmDeviceControlWidget::setArrowState()
{
    m_nextButton->setEnabled(m_currentIndex < m_devices->size() - 1);
    m_prevButton->setEnabled(m_currentIndex > 0);
}

// Destroys the contents of all tabs. The endpoint and sensor links are tied to those contents and
// are cut first, so no signal arrives while the widgets are being deleted. The links in
// m_deviceWatch belong to the device and stay.
void RdmDeviceControlWidget::clearTabWidget()
{
    disconnect(m_endpointWatch);
    disconnect(m_sensorWatch);
    for (int i = 0; i < TabCount; ++i) {
        // takeWidget hands ownership to the caller, so the widget must be deleted here. On the
        // first build it returns null, which delete accepts.
        delete m_scrollAreas[i]->takeWidget();
        m_content[i] = nullptr;
    }
}

// Rebuilds everything below the selection. The callers must have set m_device, m_subDeviceNumber
// and m_subDevice beforehand, because all tab builders read them. The old contents are cleared
// before the first new control is made.
void RdmDeviceControlWidget::setWidgetContent()
{
    // The header always names the root device.
    m_manufacturerLabel->setText(m_device->getManLabel());
    m_modelLabel->setText(m_device->getModelDescription());
    m_versionLabel->setText(m_device->getSoftVerLabel());
    clearTabWidget();
    setInfoTabContent();
    setDmxTabContent();
    setSensorTabContent();
    setDimmerContent();
    setPowerTabContent();
    setDisplayTabContent();
    setConfigTabContent();
    setControlTabContent();
    setEndpointTabContent();
    setCustomTabContent();
    setArrowState();
    // Made again on every rebuild, because clearTabWidget has cut the link and the shown
    // sub-device may be another one.
    if (m_subDevice)
        m_sensorWatch = connect(m_subDevice, &RdmSubDevice::sensorListChanged, this,
                                &RdmDeviceControlWidget::scheduleSensorRefresh);
}

// Records the new content widget, which has no parent yet. The caller must hand it to the tab's
// scroll area, which then owns it and deletes any earlier one.
QVBoxLayout *RdmDeviceControlWidget::newTabContent(Tab tab)
{
    m_content[tab] = new QWidget;
    auto *layout = new QVBoxLayout(m_content[tab]);
    return layout;
}

// Builds one tab from the parameters the container lists for this model and sub-device between low
// and high. The tab bounds do not have to match what getWidgets knows: a parameter it has no case
// for yields no control and is passed over.
void RdmDeviceControlWidget::fillParameterTab(Tab tab, quint16 low, quint16 high)
{
    QVBoxLayout *layout = newTabContent(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QList<unsigned short> pids = GlobalVar::instance()->rdmContainer()->getDevSupParamList(
        m_device->getUniqueModelId(), m_subDeviceNumber, low, high, true);
    int count = 0;
    for (unsigned short pid : pids) {
        const QList<RdmCtrlWidget *> controls = getWidgets(pid);
        for (RdmCtrlWidget *control : controls) {
            // The controls are created without a parent. Adding them to the layout makes the
            // content widget their parent, so they are deleted along with it.
            layout->addWidget(control);
            ++count;
        }
    }
    // Counts controls, not parameters, so a tab whose parameters all lack a control is greyed out.
    // The tab itself is never removed, which keeps the tab numbers fixed.
    m_tabWidget->setTabEnabled(tab, count > 0);
    layout->addStretch();
    m_scrollAreas[tab]->setWidget(m_content[tab]);
}

void RdmDeviceControlWidget::setInfoTabContent()
{
    fillParameterTab(InfoTab, 0x0050, 0x00C2);
}

void RdmDeviceControlWidget::setDmxTabContent()
{
    fillParameterTab(DmxTab, 0x00E0, 0x01FF);
}

void RdmDeviceControlWidget::setDimmerContent()
{
    fillParameterTab(DimmerTab, 0x0340, 0x03FF);
}

void RdmDeviceControlWidget::setPowerTabContent()
{
    fillParameterTab(PowerLampTab, 0x0400, 0x04FF);
}

void RdmDeviceControlWidget::setDisplayTabContent()
{
    fillParameterTab(DisplayTab, 0x0500, 0x0501);
}

void RdmDeviceControlWidget::setConfigTabContent()
{
    fillParameterTab(ConfigTab, 0x0600, 0x06FF);
}

void RdmDeviceControlWidget::setControlTabContent()
{
    fillParameterTab(ControlTab, 0x1000, 0x10FF);
}

// Also runs alone, from the queued sensor refresh, without clearTabWidget before it. The old
// gauges then go when setWidget replaces the content.
void RdmDeviceControlWidget::setSensorTabContent()
{
    QVBoxLayout *layout = newTabContent(SensorTab);
    // The count is a byte and the loop stops below it, so even 255 sensors end at index 254 and
    // the byte counter cannot wrap.
    const quint8 count = m_subDevice ? m_subDevice->getSensorCount() : 0;
    for (quint8 i = 0; i < count; ++i) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new RdmSensorWidget(m_subDevice->getRdmSensor(i), m_content[SensorTab]));
    }
    m_tabWidget->setTabEnabled(SensorTab, count > 0);
    layout->addStretch();
    m_scrollAreas[SensorTab]->setWidget(m_content[SensorTab]);
}

void RdmDeviceControlWidget::setEndpointTabContent()
{
    QVBoxLayout *layout = newTabContent(EndpointTab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_subDevice)
        layout->addWidget(new RdmEndpointTreeWidget(m_device, m_subDevice, m_control, m_content[EndpointTab]));
    m_scrollAreas[EndpointTab]->setWidget(m_content[EndpointTab]);
    // The count is taken from the root device, even while the tree shows a sub-device.
    const bool hasEndpoints = m_device->getEndpointCount() != 0;
    m_tabWidget->setTabEnabled(EndpointTab, hasEndpoints);
    if (!hasEndpoints) {
        // The first endpoint the device reports while shown opens the tab.
        m_endpointWatch = connect(m_device, &RdmSubDevice::endpointAdded, this, [this]() {
            // Nothing is built here, since the tree already exists in the disabled tab. The link
            // then removes itself, because one endpoint is enough to open the tab.
            m_tabWidget->setTabEnabled(EndpointTab, true);
            disconnect(m_endpointWatch);
        });
    }
}

// Manufacturer-specific parameters have no case in getWidgets, so their controls are built from
// the description the container holds for this model.
void RdmDeviceControlWidget::setCustomTabContent()
{
    QVBoxLayout *layout = newTabContent(CustomTab);
    layout->setSpacing(0);
    RdmContainer *container = GlobalVar::instance()->rdmContainer();
    const quint64 model = m_device->getUniqueModelId();
    const QList<unsigned short> pids =
        container->getDevSupParamList(model, m_subDeviceNumber, FirstCustomPid, LastCustomPid, true);
    int count = 0;
    for (unsigned short pid : pids) {
        // A listed parameter may not have a description yet. It is left out and not counted, so
        // the tab stays disabled when none of them has one.
        RdmParamDesc *description = container->getDevParamDesc(model, pid);
        if (!description)
            continue;
        auto *control = new RdmCtrlWidgetCustomPid(m_control, description, m_content[CustomTab]);
        control->addDevice(m_device);
        control->setSubDevice(m_subDeviceNumber);
        control->attachGet(&RdmControl::rdmGetCustomPid);
        control->attachSet(&RdmControl::rdmSetCustomPid);
        layout->addWidget(control);
        ++count;
    }
    m_tabWidget->setTabEnabled(CustomTab, count > 0);
    layout->addStretch();
    m_scrollAreas[CustomTab]->setWidget(m_content[CustomTab]);
}

// Creates the controls for one parameter, filled with the values the sub-device already holds, and
// attaches the requests and getters to them. The result is a list because one parameter can need
// several controls, as the minimum level does. The caller takes ownership of the controls.
QList<RdmCtrlWidget *> RdmDeviceControlWidget::getWidgets(quint16 pid)
{
    RdmContainer *vocabulary = GlobalVar::instance()->rdmContainer();
    RdmSubDevice *sub = m_subDevice;
    QList<RdmCtrlWidget *> controls;
    // This and the next two helpers append the new control to the list, so each case only
    // configures it. Addressing and title follow for all of them after the switch.
    auto text = [&](bool canSet) {
        auto *c = new RdmCtrlWidgetText(m_control);
        c->canDoGet(true);
        c->canDoSet(canSet);
        controls.append(c);
        return c;
    };
    auto select = [&](bool canGet, bool canSet) {
        auto *c = new RdmCtrlWidgetSelect(m_control);
        c->canDoGet(canGet);
        c->canDoSet(canSet);
        controls.append(c);
        return c;
    };
    auto number = [&](bool canGet, bool canSet) {
        auto *c = new RdmCtrlWidgetSpinBox(m_control);
        c->canDoGet(canGet);
        c->canDoSet(canSet);
        controls.append(c);
        return c;
    };
    auto offOn = [&](RdmCtrlWidgetSelect *c) {
        c->addSelectItem(Rdm::offon_off, vocabulary->getOffonState(Rdm::offon_off));
        c->addSelectItem(Rdm::offon_on, vocabulary->getOffonState(Rdm::offon_on));
    };
    // For the 32-bit counters. The range is set before the value, because a spin box clamps a
    // value to its current range. A double holds 4294967295 exactly, so no count is rounded.
    auto counter = [&](quint32 value, RdmCtrlWidget::GetOperation get,
                       RdmCtrlWidgetSpinBox::Set32Operation set, quint32 (RdmSubDevice::*getter)() const) {
        auto *c = number(true, true);
        c->setMinMax(0, 4294967295.0);
        c->spinBox()->setValue(value);
        c->attachGet(get);
        c->attachSet32(set);
        c->attachUpdate(getter);
    };
    const PresetLimits limits = presetLimits(sub);

    switch (pid) {
    case Rdm::pid_device_model_description: {
        auto *c = text(false);
        c->setText(sub->getModelDescription());
        c->attachGet(&RdmControl::rdmGetDevModelDescr);
        c->attachUpdate(&RdmSubDevice::getModelDescription);
        break;
    }
    case Rdm::pid_manufacturer_label: {
        auto *c = text(false);
        c->setText(sub->getManLabel());
        c->attachGet(&RdmControl::rdmGetManLabel);
        c->attachUpdate(&RdmSubDevice::getManLabel);
        break;
    }
    case Rdm::pid_device_label: {
        auto *c = text(true);
        c->setText(sub->getLabel());
        c->attachGet(&RdmControl::rdmGetDevLabel);
        c->attachSet(&RdmControl::rdmSetDevLabel);
        c->attachUpdate(&RdmSubDevice::getLabel);
        break;
    }
    case Rdm::pid_software_version_label: {
        auto *c = text(false);
        c->setText(sub->getSoftVerLabel());
        c->attachGet(&RdmControl::rdmGetSoftVerLabel);
        c->attachUpdate(&RdmSubDevice::getSoftVerLabel);
        break;
    }
    case Rdm::pid_boot_software_version_label: {
        // The controller has no request for it: a titled, empty, read-only box.
        auto *c = text(false);
        c->canDoGet(false);
        c->lineEdit()->setReadOnly(true);
        break;
    }
    case Rdm::pid_dmx_personality: {
        auto *c = select(true, true);
        const quint64 model = sub->getUniqueModelId();
        // The counter is an int on purpose: with a total of 255 a byte counter would wrap to 0 and
        // the loop would not end.
        for (int n = 1; n <= sub->getDmxPersTot(); ++n)
            c->addSelectItem(quint8(n), QStringLiteral("%1 (%2)")
                                            .arg(vocabulary->getDevDmxPersDescr(model, quint8(n)))
                                            .arg(vocabulary->getDevDmxPersFootprint(model, quint8(n))));
        c->setSelectedItem(sub->getDmxPersAct());
        c->attachGet(&RdmControl::rdmGetDmxPers);
        c->attachSet(&RdmControl::rdmSetDmxPers);
        c->attachUpdate(&RdmSubDevice::getDmxPersAct);
        break;
    }
    case Rdm::pid_dmx_start_address: {
        const quint16 address = sub->getDmxStartAddr();
        // The two special values are not addresses that can be edited, so for them both reading
        // and writing are switched off.
        const bool usable = address != StartAddressNotSet && address != StartAddressNone;
        auto *c = number(usable, usable);
        if (usable) {
            c->setMinMax(1, 512);
        } else {
            // The range has to be widened before the value is set, since 0 and 65535 both lie
            // outside 1 to 512. The prefix then marks the number: NA for no footprint, NS for not
            // set.
            c->setMinMax(0, 65535);
            c->setPrefix(address == StartAddressNone ? QStringLiteral("NA: ") : QStringLiteral("NS: "));
        }
        c->setValue(address);
        c->attachGet(&RdmControl::rdmGetDmxStartAddr);
        c->attachSet16(&RdmControl::rdmSetDmxStartAddr);
        c->attachUpdate(&RdmSubDevice::getDmxStartAddr);
        break;
    }
    case Rdm::pid_dmx_fail_mode:
    case Rdm::pid_dmx_startup_mode: {
        const bool fail = pid == Rdm::pid_dmx_fail_mode;
        auto *c = new RdmCtrlWidgetDmxModeInfo(m_control);
        c->canDoGet(true);
        c->canDoSet(true);
        controls.append(c);
        // Both modes use the same kind of control and differ in limits and operations. The level
        // minimum is common to both.
        const ModeLimits &m = fail ? limits.fail : limits.startup;
        c->setSpinBoxAttributes(1, tr("Scene"), 0, m.sceneMax, true);
        c->setSpinBoxAttributes(2, tr("Delay"), m.delayMin, m.delayMax, true);
        c->setSpinBoxAttributes(3, tr("Hold"), m.holdMin, m.holdMax, true);
        c->setSpinBoxAttributes(4, tr("Level"), limits.levelMin, 255, true);
        if (fail) {
            c->attachGet(&RdmControl::rdmGetDmxFailMode);
            c->attachSet(&RdmControl::rdmSetDmxFailMode);
            c->attachUpdate(&RdmSubDevice::getRdmDmxFailModeInfo);
        } else {
            c->attachGet(&RdmControl::rdmGetDmxStartUpMode);
            c->attachSet(&RdmControl::rdmSetDmxStartUpMode);
            c->attachUpdate(&RdmSubDevice::getRdmDmxStartupModeInfo);
        }
        // Fills in the first values by the same path as later updates. It comes after the limits
        // and the getter, because it depends on both.
        c->rdmDeviceUpdated(sub);
        break;
    }
    case Rdm::pid_minimum_level: {
        RdmDimmerInfo *dimmer = sub->getRdmDimmerInfo();
        const quint16 low = dimmer ? dimmer->minLvlLowLim() : 0;
        const quint16 high = dimmer ? dimmer->minLvlUpLim() : 0;
        const bool split = dimmer && dimmer->minLvlSplitSup() == 1;
        // Limits of 0 and 0 mean there is no range to set, which is also the result without dimmer
        // information. The box is then shown but can neither read nor write.
        const bool usable = low != 0 || high != 0;
        auto *inc = number(usable, usable);
        inc->setMinMax(low, high);
        if (dimmer)
            inc->setValue(sub->getDimmerMinLevelInc());
        inc->attachGet(&RdmControl::rdmGetDimmerMinLevel);
        inc->attachSet16(&RdmControl::rdmSetDimmerMinLevelInc);
        inc->attachUpdate(&RdmSubDevice::getDimmerMinLevelInc);
        // A dimmer with separate minimum levels for rising and falling gets a second box over the
        // same limits. Both read with the same request, but each has its own SET operation and
        // getter.
        if (split) {
            inc->setTitleSuffix(QStringLiteral(": Increasing"));
            auto *dec = number(usable, usable);
            dec->setMinMax(low, high);
            dec->setValue(sub->getDimmerMinLevelDec());
            dec->attachGet(&RdmControl::rdmGetDimmerMinLevel);
            dec->attachSet16(&RdmControl::rdmSetDimmerMinLevelDec);
            dec->attachUpdate(&RdmSubDevice::getDimmerMinLevelDec);
            dec->setTitleSuffix(QStringLiteral(": Decreasing"));
        }
        auto *onBelow = select(true, true);
        onBelow->addSelectItem(0, tr("False"));
        onBelow->addSelectItem(1, tr("True"));
        onBelow->setSelectedItem(sub->getDimmerMinLevelOnBelow());
        onBelow->attachGet(&RdmControl::rdmGetDimmerMinLevel);
        onBelow->attachSet(&RdmControl::rdmSetDimmerMinLevelOnBelow);
        onBelow->attachUpdate(&RdmSubDevice::getDimmerMinLevelOnBelow);
        onBelow->setTitleSuffix(QStringLiteral(": On Below"));
        break;
    }
    case Rdm::pid_maximum_level: {
        RdmDimmerInfo *dimmer = sub->getRdmDimmerInfo();
        const quint16 low = dimmer ? dimmer->maxLvlLowLim() : 0xFFFF;
        const quint16 high = dimmer ? dimmer->maxLvlUpLim() : 0xFFFF;
        // Here the mark for no usable range is 0xFFFF in both limits, unlike the minimum level,
        // where it is 0 in both. Missing dimmer information gives the same values and so the same
        // disabled box.
        const bool usable = !(low == 0xFFFF && high == 0xFFFF);
        auto *c = number(usable, usable);
        c->setMinMax(low, high);
        if (dimmer)
            c->setValue(sub->getDimmerMaxLevel());
        c->attachGet(&RdmControl::rdmGetDimmerMaxLevel);
        c->attachSet16(&RdmControl::rdmSetDimmerMaxLevel);
        c->attachUpdate(&RdmSubDevice::getDimmerMaxLevel);
        break;
    }
    case Rdm::pid_curve: {
        auto *c = select(true, true);
        const quint64 model = sub->getUniqueModelId();
        const quint8 personality = sub->getDmxPersAct();
        // Curves are looked up by model and active personality, so the choices offered are those
        // known for the personality at the time the tab is built.
        const int curves = vocabulary->getDevNoDimmerCurves(model, personality);
        for (int n = 1; n <= curves; ++n)
            c->addSelectItem(quint8(n), vocabulary->getDevDimmerCurveDescr(model, personality, quint8(n)));
        if (sub->getRdmDimmerInfo())
            c->setSelectedItem(sub->getDimmerActiveCurve());
        c->attachGet(&RdmControl::rdmGetDimmerCurve);
        c->attachSet(&RdmControl::rdmSetDimmerCurve);
        c->attachUpdate(&RdmSubDevice::getDimmerActiveCurve);
        break;
    }
    case Rdm::pid_device_hours:
        counter(sub->getDevHours(), &RdmControl::rdmGetDevHours, &RdmControl::rdmSetDevHours,
                &RdmSubDevice::getDevHours);
        break;
    case Rdm::pid_lamp_hours:
        counter(sub->getLampHours(), &RdmControl::rdmGetLampHours, &RdmControl::rdmSetLampHours,
                &RdmSubDevice::getLampHours);
        break;
    case Rdm::pid_lamp_strikes:
        counter(sub->getLampStrikes(), &RdmControl::rdmGetLampStrikes, &RdmControl::rdmSetLampStrikes,
                &RdmSubDevice::getLampStrikes);
        break;
    case Rdm::pid_device_power_cycles:
        counter(sub->getPowerCycles(), &RdmControl::rdmGetDevPowerCycles, &RdmControl::rdmSetDevPowerCycles,
                &RdmSubDevice::getPowerCycles);
        break;
    case Rdm::pid_display_invert: {
        auto *c = select(true, true);
        for (Rdm::rdm_invert_value v : {Rdm::invert_off, Rdm::invert_on, Rdm::invert_auto})
            c->addSelectItem(quint8(v), vocabulary->getInvertVal(v));
        c->setSelectedItem(sub->getDisplayInvert());
        c->attachGet(&RdmControl::rdmGetDisplayInvert);
        c->attachSet(&RdmControl::rdmSetDisplayInvert);
        c->attachUpdate(&RdmSubDevice::getDisplayInvert);
        break;
    }
    case Rdm::pid_display_level: {
        auto *c = number(true, true);
        c->setMinMax(0, 255);
        c->setValue(sub->getDisplayLevel());
        c->attachGet(&RdmControl::rdmGetDisplayLevel);
        c->attachSet8(&RdmControl::rdmSetDisplayLevel);
        c->attachUpdate(&RdmSubDevice::getDisplayLevel);
        break;
    }
    case Rdm::pid_pan_invert:
    case Rdm::pid_tilt_invert:
    case Rdm::pid_pan_tilt_swap:
    case Rdm::pid_identify_device: {
        // Four on/off parameters share the same two entries. Their SET operations take the on/off
        // type, hence attachOffonSet and not attachSet.
        auto *c = select(true, true);
        offOn(c);
        if (pid == Rdm::pid_pan_invert) {
            c->setSelectedItem(sub->getPanInvert());
            c->attachGet(&RdmControl::rdmGetPanInvert);
            c->attachOffonSet(&RdmControl::rdmSetPanInvert);
            c->attachUpdate(&RdmSubDevice::getPanInvert);
        } else if (pid == Rdm::pid_tilt_invert) {
            c->setSelectedItem(sub->getTiltInvert());
            c->attachGet(&RdmControl::rdmGetTiltInvert);
            c->attachOffonSet(&RdmControl::rdmSetTiltInvert);
            c->attachUpdate(&RdmSubDevice::getTiltInvert);
        } else if (pid == Rdm::pid_pan_tilt_swap) {
            c->setSelectedItem(sub->getPanTiltSwap());
            c->attachGet(&RdmControl::rdmGetPanTiltSwap);
            c->attachOffonSet(&RdmControl::rdmSetPanTiltSwap);
            c->attachUpdate(&RdmSubDevice::getPanTiltSwap);
        } else {
            c->setSelectedItem(sub->getIdentifyState());
            c->attachGet(&RdmControl::rdmGetIdentifyDevice);
            c->attachOffonSet(&RdmControl::rdmSetIdentifyDevice);
            c->attachUpdate(&RdmSubDevice::getIdentifyState);
        }
        break;
    }
    case Rdm::pid_power_state: {
        auto *c = select(true, true);
        for (Rdm::rdm_power_state v : {Rdm::power_state_full_off, Rdm::power_state_shutdown, Rdm::power_state_standby,
                                       Rdm::power_state_normal})
            c->addSelectItem(quint8(v), vocabulary->getPowerState(v));
        c->setSelectedItem(sub->getPowerState());
        c->attachGet(&RdmControl::rdmGetPowerState);
        c->attachSet(&RdmControl::rdmSetPowerState);
        c->attachUpdate(&RdmSubDevice::getPowerState);
        break;
    }
    case Rdm::pid_capture_preset: {
        // Reuses the four-number control of the fail and startup modes with other captions.
        // Capturing is an action with nothing to read back, so it has no GET operation and no
        // getter.
        auto *c = new RdmCtrlWidgetDmxModeInfo(m_control);
        c->canDoGet(false);
        c->canDoSet(true);
        controls.append(c);
        c->setSpinBoxAttributes(1, tr("Scene"), limits.capture.sceneMin, limits.capture.sceneMax, true);
        c->setSpinBoxAttributes(2, tr("Up time"), limits.capture.fadeMin, limits.capture.fadeMax, true);
        c->setSpinBoxAttributes(3, tr("Down time"), limits.capture.fadeMin, limits.capture.fadeMax, true);
        c->setSpinBoxAttributes(4, tr("Wait time"), limits.capture.waitMin, limits.capture.waitMax, true);
        c->attachSet(&RdmControl::rdmSetCapturePreset);
        break;
    }
    // No control for this parameter. The empty list makes fillParameterTab skip it.
    default:
        break;
    }

    const QString title = vocabulary->getPidName(Rdm::rdm_pid(pid));
    // A control acts on the device and sub-device given here. Its title is set last, after the
    // cases above have set any suffix.
    for (RdmCtrlWidget *control : qAsConst(controls)) {
        control->addDevice(m_device);
        control->setSubDevice(m_subDeviceNumber);
        control->setTitle(title);
    }
    return controls;
}

// Prefers the label, then the model description, then the bare UID. It runs on selection, after a
// language change and after each SET answer, so a changed label shows up in the title.
void RdmDeviceControlWidget::showDeviceTitle()
{
    const QString label = m_device->getLabel();
    const QString name = label.isEmpty() ? m_device->getModelDescription() : label;
    // Both arguments go in with a single arg call. A label that itself contains %1 is therefore
    // shown as it is and not filled in.
    const QString title = name.isEmpty() ? tr("RDM device %1").arg(m_device->getUid())
                                         : tr("RDM device %1 (%2)").arg(m_device->getUid(), name);
    setWindowTitle(title);
    // The opener's dialog carries the title bar.
    if (QWidget *dialog = parentWidget())
        dialog->setWindowTitle(title);
}

// Gives the name used in the status line. For a manufacturer-specific parameter that is the
// device's own description if it is known and not empty, otherwise the number in hex, for example
// 0x8001.
QString RdmDeviceControlWidget::pidTitle(quint16 pid) const
{
    const RdmContainer *container = GlobalVar::instance()->rdmContainer();
    if (pid >= FirstCustomPid && pid <= LastCustomPid) {
        if (RdmParamDesc *description = container->getDevParamDesc(m_device->getUniqueModelId(), pid))
            if (!description->getDescription().isEmpty())
                return description->getDescription();
        return QStringLiteral("0x%1").arg(pid, 4, 16, QLatin1Char('0'));
    }
    return container->getPidName(Rdm::rdm_pid(pid));
}

// Starts waiting for an answer. Commands to other devices are ignored, because the status line
// speaks only for the shown one.
void RdmDeviceControlWidget::setQueued(RdmDevice *device, quint16 subDevice, quint16 pid)
{
    if (device != m_device)
        return;
    // The key packs both numbers, so the same parameter on two sub-devices waits separately:
    // parameter 0x0082 on sub-device 2 becomes 0x00820002. setAnswered must build its key the same
    // way.
    m_pendingSets.insert(quint32(pid) << 16 | subDevice, pid);
    showSetStatus(tr("%1: sent, waiting for the device").arg(pidTitle(pid)), false);
    // Starting a running timer restarts it, so the time allowed counts from the latest command,
    // and earlier ones that still wait get the longer time too.
    m_setAnswerTimer.start();
}

// Reports the answer to a command that is still waiting. One that arrives after the time-out or
// after a change of device finds no entry and is dropped, so it cannot overwrite a newer status.
void RdmDeviceControlWidget::setAnswered(RdmDevice *device, quint16 subDevice, quint16 pid, bool acknowledged,
                                         const QString &reason)
{
    if (device != m_device || !m_pendingSets.remove(quint32(pid) << 16 | subDevice))
        return;
    // The timer runs on while other commands wait, and an answer to one of them does not extend
    // the time of the rest.
    if (m_pendingSets.isEmpty())
        m_setAnswerTimer.stop();
    if (acknowledged)
        showSetStatus(tr("%1: set, the device acknowledged it").arg(pidTitle(pid)), false);
    else
        showSetStatus(tr("%1: refused by the device (%2)").arg(pidTitle(pid), reason), true);
    // The device's own name may be what was set.
    showDeviceTitle();
}

// Gives up on everything still waiting and names it all in one message, since the label shows one
// text at a time.
void RdmDeviceControlWidget::setAnswerTimedOut()
{
    if (m_pendingSets.isEmpty())
        return;
    QStringList names;
    for (quint16 pid : qAsConst(m_pendingSets))
        names << pidTitle(pid);
    // The same parameter may be waiting on several sub-devices, and its name should appear once.
    names.removeDuplicates();
    m_pendingSets.clear();
    showSetStatus(tr("%1: no answer from the device").arg(names.join(QStringLiteral(", "))), true);
}

void RdmDeviceControlWidget::showSetStatus(const QString &text, bool error)
{
    m_setStatusLabel->setText(text);
    // The empty style sheet takes the red of an earlier error away again when a normal status
    // follows.
    m_setStatusLabel->setStyleSheet(error ? QStringLiteral("color: #c62828;") : QString());
    m_setStatusLabel->setProperty("error", error);
}
