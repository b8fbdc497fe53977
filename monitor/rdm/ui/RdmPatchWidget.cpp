/*
 * Steps through a list of RDM devices and gives them DMX start addresses and, if wanted, fixture
 * IDs. The device in hand is identified as the user moves on, and after a patch the address and
 * fixture ID can advance for the next one. Alongside, an override holds the devices' output
 * channels at a slider level: channels are gathered per node and outlet, then locked and set
 * through the node. Closing the dialog switches identify off, stores the settings and releases the
 * locks.
 */
#include "RdmPatchWidget.h"

#include "NetworkPeer.h"
#include "Prompt.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "TsraDmxNode.h"
#include "TsraNode.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kGroup[] = "RdmPatchWidget";

} // namespace

// The device list is read through the caller's pointer for as long as the widget lives, so the
// list must outlive it.
RdmPatchWidget::RdmPatchWidget(QList<RdmDevice *> *devices, RdmControl *control, QWidget *parent)
    : QWidget(parent)
    , m_devices(devices)
    , m_control(control)
{
    buildForm();
    retranslateUi();
    // Loaded before any connection, so the stored values trigger nothing.
    loadSettings();
    // Needs the loaded settings, since it reads the override's check mark and level. The toggle
    // signal is not connected yet, so this call is what applies a stored override.
    checkForOverRule();

    connect(m_closeButton, &QPushButton::clicked, this, &RdmPatchWidget::closeButtonClicked);
    connect(m_nextButton, &QPushButton::clicked, this, &RdmPatchWidget::nextBuonClicked);
    connect(m_previousButton, &QPushButton::clicked, this, &RdmPatchWidget::prevButtonClicked);
    connect(m_patchButton, &QPushButton::clicked, this, &RdmPatchWidget::patchButtonClicked);
    connect(m_autoIdentifyCheckBox, &QCheckBox::clicked, this, &RdmPatchWidget::doAutoIdentify);
    connect(m_allCheckBox, &QCheckBox::clicked, this, &RdmPatchWidget::checkAll);
    connect(m_levelBox, &QGroupBox::toggled, this, &RdmPatchWidget::overRuleToggled);
    connect(m_levelSlider, &QSlider::valueChanged, this, &RdmPatchWidget::overRuleLevelChanged);
    connect(m_exPatchedCheckBox, &QCheckBox::clicked, this, &RdmPatchWidget::exclOverRuleClicked);
    connect(m_fixtureIdCheckBox, &QCheckBox::toggled, this, &RdmPatchWidget::fixtureIdToggled);
    // Any change of the start address counts as a new choice and lifts the overflow block.
    // doAutoIncrement relies on this order: it changes the box first and sets the flag afterwards.
    connect(m_dmxStartSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] {
        m_addressOverflow = false;
        updatePatchButton();
    });
    connect(&m_refreshTimer, &QTimer::timeout, this, &RdmPatchWidget::refreshTimedOut);
    m_refreshTimer.setInterval(kRefreshMs);
    m_refreshTimer.start();

    if (m_devices && !m_devices->isEmpty()) {
        m_index = 0;
        m_current = m_devices->first();
        setWidgetContent();
    } else {
        updatePatchButton();
        // Queued, because the dialog is still being built here and its event loop has not started;
        // the close is carried out once events are processed.
        if (parent)
            QMetaObject::invokeMethod(window(), "close", Qt::QueuedConnection);
    }
}

RdmPatchWidget::~RdmPatchWidget()
{
    m_refreshTimer.stop();
    // Releases all gathered channels, whether or not the override is on, so that none stays held
    // after the widget is gone.
    lockChannels(false);
}

void RdmPatchWidget::buildForm()
{
    setObjectName(QStringLiteral("RdmPatchWidget"));
    resize(477, 205);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *topLayout = new QHBoxLayout;
    topLayout->setObjectName(QStringLiteral("horizontalLayout"));

    m_levelBox = new QGroupBox(this);
    m_levelBox->setObjectName(QStringLiteral("levelBox"));
    m_levelBox->setCheckable(true);
    m_levelBox->setChecked(false);
    // Stays disabled until checkForOverRule finds a node that can hold channels. The override
    // slots test this state before they send anything.
    m_levelBox->setEnabled(false);
    auto *levelLayout = new QVBoxLayout(m_levelBox);
    levelLayout->setObjectName(QStringLiteral("levelLayout"));
    m_exPatchedCheckBox = new QCheckBox(m_levelBox);
    m_exPatchedCheckBox->setObjectName(QStringLiteral("exPatchedCheckBox"));
    m_levelSlider = new QSlider(Qt::Vertical, m_levelBox);
    m_levelSlider->setObjectName(QStringLiteral("levelSlider"));
    m_levelSlider->setRange(0, 255);
    m_levelSlider->setTickPosition(QSlider::TicksRight);
    levelLayout->addWidget(m_exPatchedCheckBox);
    levelLayout->addWidget(m_levelSlider, 0, Qt::AlignHCenter);
    topLayout->addWidget(m_levelBox);

    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *groupLayout = new QVBoxLayout(m_groupBox);
    groupLayout->setObjectName(QStringLiteral("groupLayout"));
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_allCheckBox = new QCheckBox(m_groupBox);
    m_allCheckBox->setObjectName(QStringLiteral("allCheckBox"));
    m_label2 = new QLabel(m_groupBox);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_actDmxStart = new QLabel(QStringLiteral("0"), m_groupBox);
    m_actDmxStart->setObjectName(QStringLiteral("actDmxStart"));
    m_autoIncrCheckBox = new QCheckBox(m_groupBox);
    m_autoIncrCheckBox->setObjectName(QStringLiteral("autoIncrCheckBox"));
    m_autoIncrCheckBox->setChecked(true);
    m_dmxIncrSpinBox = new QSpinBox(m_groupBox);
    m_dmxIncrSpinBox->setObjectName(QStringLiteral("dmxIncrSpinBox"));
    // setIncrValue writes the footprint into this box, which clamps it: a footprint of 0 shows as
    // 1.
    m_dmxIncrSpinBox->setRange(1, 511);
    m_label = new QLabel(m_groupBox);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_dmxStartSpinBox = new QSpinBox(m_groupBox);
    m_dmxStartSpinBox->setObjectName(QStringLiteral("dmxStartSpinBox"));
    m_dmxStartSpinBox->setRange(1, kLastChannel);
    m_fixtureIdCheckBox = new QCheckBox(m_groupBox);
    m_fixtureIdCheckBox->setObjectName(QStringLiteral("fixtureIdCheckBox"));
    m_fixtureIdCheckBox->setChecked(true);
    m_fixtureIdSpinBox = new QSpinBox(m_groupBox);
    m_fixtureIdSpinBox->setObjectName(QStringLiteral("fixtureIdSpinBox"));
    m_fixtureIdSpinBox->setRange(0, 99999);
    m_fixtureIdIncrCheckBox = new QCheckBox(m_groupBox);
    m_fixtureIdIncrCheckBox->setObjectName(QStringLiteral("fixtureIdIncrCheckBox"));
    m_fixtureIdIncrCheckBox->setChecked(true);
    m_fixtureIdIncrSpinBox = new QSpinBox(m_groupBox);
    m_fixtureIdIncrSpinBox->setObjectName(QStringLiteral("fixtureIdIncrSpinBox"));
    m_fixtureIdIncrSpinBox->setRange(0, 99998);
    grid->addWidget(m_allCheckBox, 0, 1);
    grid->addWidget(m_label2, 0, 3);
    grid->addWidget(m_actDmxStart, 0, 4);
    grid->addWidget(m_autoIncrCheckBox, 1, 1);
    grid->addWidget(m_dmxIncrSpinBox, 1, 2);
    grid->addWidget(m_label, 1, 3);
    grid->addWidget(m_dmxStartSpinBox, 1, 4);
    grid->addWidget(m_fixtureIdCheckBox, 2, 1);
    grid->addWidget(m_fixtureIdSpinBox, 2, 2);
    grid->addWidget(m_fixtureIdIncrCheckBox, 2, 3);
    grid->addWidget(m_fixtureIdIncrSpinBox, 2, 4);
    groupLayout->addLayout(grid);

    auto *patchRow = new QHBoxLayout;
    patchRow->setObjectName(QStringLiteral("patchLayout"));
    m_autoIdentifyCheckBox = new QCheckBox(m_groupBox);
    m_autoIdentifyCheckBox->setObjectName(QStringLiteral("autoIdentifyCheckBox"));
    m_autoIdentifyCheckBox->setIcon(QIcon(QStringLiteral(":/action_icon/identify_icon")));
    m_autoIdentifyCheckBox->setChecked(true);
    m_patchButton = new QPushButton(m_groupBox);
    m_patchButton->setObjectName(QStringLiteral("patchButton"));
    m_patchButton->setIcon(QIcon(QStringLiteral(":/action_icon/patch_icon")));
    patchRow->addWidget(m_autoIdentifyCheckBox);
    patchRow->addStretch();
    patchRow->addWidget(m_patchButton);
    groupLayout->addLayout(patchRow);
    m_skippedLabel = new QLabel(m_groupBox);
    m_skippedLabel->setObjectName(QStringLiteral("skippedLabel"));
    m_skippedLabel->setWordWrap(true);
    m_skippedLabel->hide();
    groupLayout->addWidget(m_skippedLabel);
    topLayout->addWidget(m_groupBox, 1);
    verticalLayout->addLayout(topLayout);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("bottomLayout"));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_previousButton = new QPushButton(this);
    m_previousButton->setObjectName(QStringLiteral("previousButton"));
    m_previousButton->setIcon(QIcon(QStringLiteral(":/action_icon/left_arrow")));
    m_nextButton = new QPushButton(this);
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    m_nextButton->setIcon(QIcon(QStringLiteral(":/action_icon/right_arrow")));
    bottom->addWidget(m_closeButton);
    bottom->addStretch();
    bottom->addWidget(m_previousButton);
    bottom->addWidget(m_nextButton);
    verticalLayout->addLayout(bottom);
}

void RdmPatchWidget::retranslateUi()
{
    m_levelBox->setToolTip(tr("Lock output level for visual commisioning"));
    m_exPatchedCheckBox->setText(tr("Ex."));
    m_exPatchedCheckBox->setToolTip(tr("Excluded patched devices from overrule level"));
    m_allCheckBox->setText(tr("All"));
    m_allCheckBox->setToolTip(tr("Sets all selected devices the same"));
    m_label2->setText(tr("Actual DMX address:"));
    m_autoIncrCheckBox->setText(tr("Auto increment"));
    m_label->setText(tr("DMX start address"));
    m_fixtureIdCheckBox->setText(tr("Fixture ID"));
    m_fixtureIdCheckBox->setToolTip(tr("Check to assign fixture IDs to the RDM device table"));
    m_fixtureIdIncrCheckBox->setText(tr("Fixture ID increment"));
    m_autoIdentifyCheckBox->setText(tr("Auto identify"));
    m_patchButton->setText(tr("Patch"));
    m_closeButton->setText(tr("Close"));
    if (m_current)
        setDeviceName();
    else
        m_groupBox->setTitle(tr("RDM device: 00:00:00:00:00:00"));
    // The button's tooltip is translated text too, so it is built again here.
    updatePatchButton();
}

void RdmPatchWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_groupBox)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RdmPatchWidget::loadSettings()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    m_autoIdentifyCheckBox->setChecked(settings.value(QStringLiteral("autoIdentify"), true).toBool());
    m_autoIncrCheckBox->setChecked(settings.value(QStringLiteral("autoIncrement"), true).toBool());
    m_allCheckBox->setChecked(settings.value(QStringLiteral("all"), false).toBool());
    m_levelBox->setChecked(settings.value(QStringLiteral("OverRule"), false).toBool());
    m_levelSlider->setValue(settings.value(QStringLiteral("OverRuleLevel"), 25).toInt());
    m_exPatchedCheckBox->setChecked(settings.value(QStringLiteral("exclOverRule"), false).toBool());
    m_fixtureIdCheckBox->setChecked(settings.value(QStringLiteral("fixtureId"), true).toBool());
    m_fixtureIdSpinBox->setValue(settings.value(QStringLiteral("fixtureIdNo"), 1).toInt());
    m_fixtureIdIncrCheckBox->setChecked(settings.value(QStringLiteral("fixtureIdInc"), true).toBool());
    m_fixtureIdIncrSpinBox->setValue(settings.value(QStringLiteral("fixtureIdIncNo"), 1).toInt());
    // The toggled signal is not connected yet, so the enabled state of the two number boxes has to
    // follow the stored check mark by hand.
    fixtureIdToggled(m_fixtureIdCheckBox->isChecked());
}

// Uses the same keys as loadSettings; a key changed in one place must change in the other. The
// start address is not stored. The fixture ID is saved as it stands after the last increment, so
// the next session continues from there.
void RdmPatchWidget::storeSettings()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QStringLiteral("autoIdentify"), m_autoIdentifyCheckBox->isChecked());
    settings.setValue(QStringLiteral("autoIncrement"), m_autoIncrCheckBox->isChecked());
    settings.setValue(QStringLiteral("all"), m_allCheckBox->isChecked());
    settings.setValue(QStringLiteral("OverRule"), m_levelBox->isChecked());
    settings.setValue(QStringLiteral("OverRuleLevel"), m_levelSlider->value());
    settings.setValue(QStringLiteral("exclOverRule"), m_exPatchedCheckBox->isChecked());
    settings.setValue(QStringLiteral("fixtureId"), m_fixtureIdCheckBox->isChecked());
    settings.setValue(QStringLiteral("fixtureIdNo"), m_fixtureIdSpinBox->value());
    settings.setValue(QStringLiteral("fixtureIdInc"), m_fixtureIdIncrCheckBox->isChecked());
    settings.setValue(QStringLiteral("fixtureIdIncNo"), m_fixtureIdIncrSpinBox->value());
}

// Runs the whole session and returns only when the dialog has closed. Nothing opens for a missing
// or empty list.
void RdmPatchWidget::openFor(QList<RdmDevice *> *devices, RdmControl *control)
{
    if (!devices || devices->isEmpty())
        return;
    auto *dialog = new QDialog(nullptr);
    auto *wizard = new RdmPatchWidget(devices, control, dialog);
    auto *layout = new QVBoxLayout;
    layout->addWidget(wizard);
    dialog->setLayout(layout);
    dialog->setWindowFlags(Qt::Tool);
    dialog->setSizeGripEnabled(true);
    Prompt::exec(dialog);
    // Identify is switched off for the whole list, not just the current device, because "All" may
    // have switched it on everywhere.
    if (control)
        for (RdmDevice *device : qAsConst(*devices))
            control->rdmSetIdentifyDevice(false, device, 0, false);
    // The settings are read from the wizard's controls, so this must come before the delete.
    // Deleting the wizard releases the channel locks and takes it out of the dialog's children, so
    // the dialog does not delete it a second time.
    wizard->storeSettings();
    delete wizard;
    delete dialog;
}

// ---------------------------------------------------------------- override

TsraDmxNode *RdmPatchWidget::dmxNodeOf(const RdmDevice *device)
{
    // Each step may yield nothing: without a device, a network peer or node data the result is
    // null, and callers treat that device as one the override cannot reach.
    NetworkPeer *peer = device ? device->getNetworkPeer() : nullptr;
    TsraNode *node = peer ? peer->getTessaraDeviceData() : nullptr;
    return node ? node->dmxNode() : nullptr;
}

// Gathers the channels of each listed device that has a node, then brings the nodes in line with
// the check mark. Devices without a node are passed over and their updates are not followed.
void RdmPatchWidget::checkForOverRule()
{
    bool anyNode = false;
    if (m_devices) {
        for (RdmDevice *device : qAsConst(*m_devices)) {
            TsraDmxNode *node = dmxNodeOf(device);
            if (!node)
                continue;
            anyNode = true;
            addlockChannels(node, device->getOutletNo(), device->getDmxStartAddr(), device->getDmxFootprint());
            // The unique connection keeps a second call from making rdmDeviceUpdated run twice for
            // one update.
            connect(device, &RdmSubDevice::rdmDeviceUpdated, this, &RdmPatchWidget::rdmDeviceUpdated,
                    Qt::UniqueConnection);
        }
    }
    // Without a maker node in reach the override could not hold anything.
    m_levelBox->setEnabled(anyNode);
    if (!anyNode)
        return;
    // Locks when the box is checked and sends releases when it is not; the level is set only after
    // the lock.
    lockChannels(m_levelBox->isChecked());
    if (m_levelBox->isChecked())
        setLockLevel();
}

// Adds a device's channel range to the set held for one outlet of a node. Each list stays
// ascending and free of duplicates, also when devices overlap. Channels are only added here, so
// those of a device's former address remain in the set after it moves.
void RdmPatchWidget::addlockChannels(TsraDmxNode *node, quint8 outlet, quint16 first, quint16 count)
{
    // Start address 0 is "not set" and channel 0 no DMX channel: nothing to hold.
    if (!node || first == 0 || first == kNoFootprint)
        return;
    // Must be tested before the lookup below, which inserts the node. That way the destroyed
    // signal is connected just once for a node in the set.
    if (!m_lockSet.contains(node))
        connect(node, &QObject::destroyed, this, &RdmPatchWidget::forgetNode);
    QList<quint16> &channels = m_lockSet[node][outlet];
    const int from = first;
    // The range is cut off at the last channel: first 510 with a count of 5 would reach 514, so
    // 510, 511 and 512 are added. A count of 0 ends before it starts and adds nothing.
    const int to = std::min<int>(int(first) + int(count) - 1, kLastChannel);
    for (int c = from; c <= to; ++c) {
        if (!channels.contains(quint16(c)))
            channels.insert(std::lower_bound(channels.begin(), channels.end(), quint16(c)), quint16(c));
    }
}

// Drops a node that is being destroyed, so that no later lock or level call goes through a
// dangling key. When destroyed is emitted only the QObject part is left, so the node is compared
// by address and not cast or called.
void RdmPatchWidget::forgetNode(QObject *node)
{
    for (auto it = m_lockSet.begin(); it != m_lockSet.end(); ++it) {
        if (static_cast<QObject *>(it.key()) == node) {
            // Erasing invalidates the iterator, and a node is a key only once, so the search ends
            // here.
            m_lockSet.erase(it);
            return;
        }
    }
}

// Walks every node and outlet and calls the given function with the matching port and channels.
// Locks and levels both go through here, so the rules for skipping an outlet are the same for
// both.
void RdmPatchWidget::forEachPort(const std::function<void(TsraDmxNode *, quint8, QList<quint16> &)> &send) const
{
    for (auto node = m_lockSet.cbegin(); node != m_lockSet.cend(); ++node) {
        for (auto outlet = node.value().cbegin(); outlet != node.value().cend(); ++outlet) {
            if (outlet.value().isEmpty() || outlet.key() == 0)
                continue;
            // The node's own DMX port index; a port it does not have gets nothing.
            const quint8 port = quint8((outlet.key() - 1) % kPortsPerNode);
            if (port >= node.key()->getPortCount())
                continue;
            // A copy, because the function takes a changeable list while the stored set is const
            // here.
            QList<quint16> channels = outlet.value();
            send(node.key(), port, channels);
        }
    }
}

// Builds one lock value for each channel, as the node call takes two parallel lists that must
// match in length and order.
void RdmPatchWidget::lockChannels(bool lock)
{
    forEachPort([lock](TsraDmxNode *node, quint8 port, QList<quint16> &channels) {
        QList<quint8> locks;
        for (int i = 0; i < channels.size(); ++i)
            locks.append(lock ? kLock : kRelease);
        node->DmxSetChannelLocks(port, locks, channels, true);
    });
}

void RdmPatchWidget::setLockLevel()
{
    // The slider's range of 0 to 255 fits a quint8 without loss.
    const quint8 level = quint8(m_levelSlider->value());
    forEachPort([level](TsraDmxNode *node, quint8 port, QList<quint16> &channels) {
        QList<quint8> levels;
        for (int i = 0; i < channels.size(); ++i)
            levels.append(level);
        node->DmxSetChannelLevels(port, levels, channels);
    });
}

// Switching on locks the channels first and then sets their level. Switching off only sends the
// releases.
void RdmPatchWidget::overRuleToggled(bool checked)
{
    if (!m_levelBox->isEnabled())
        return;
    lockChannels(checked);
    if (checked)
        setLockLevel();
}

// Moving the slider changes levels only; the locks are already in place while the box is checked.
void RdmPatchWidget::overRuleLevelChanged(int value)
{
    Q_UNUSED(value)
    if (m_levelBox->isEnabled() && m_levelBox->isChecked())
        setLockLevel();
}

void RdmPatchWidget::exclOverRuleClicked()
{
    if (!m_levelBox->isEnabled())
        return;
    lockChannels(true);
    if (m_levelBox->isChecked())
        setLockLevel();
}

// Runs when a followed device reports an update, such as a new start address, and extends the
// override to the channels it now uses.
void RdmPatchWidget::rdmDeviceUpdated(RdmSubDevice *record)
{
    // Patched devices drop out of the override: their new channels stay free.
    if (!record || m_exPatchedCheckBox->isChecked())
        return;
    // The record may be a sub-device, whose parent is the root device, or the root itself. Node
    // and outlet are taken from the root, but address and footprint from the record that changed.
    auto *root = qobject_cast<RdmDevice *>(record->parent());
    if (!root)
        root = qobject_cast<RdmDevice *>(record);
    if (!root)
        return;
    addlockChannels(dmxNodeOf(root), root->getOutletNo(), record->getDmxStartAddr(), record->getDmxFootprint());
    // Sends the entire set again and not just the new channels, because locks and levels go out
    // per port as full lists.
    if (m_levelBox->isChecked()) {
        lockChannels(true);
        setLockLevel();
    }
}

// ---------------------------------------------------------------- patching

void RdmPatchWidget::closeButtonClicked()
{
    window()->close();
}

// The index must be valid for the list; both arrow slots clamp it first. The device being left is
// remembered so that doAutoIdentify can switch its identify off.
void RdmPatchWidget::moveTo(int index)
{
    if (!m_devices || m_devices->isEmpty())
        return;
    m_previous = m_current;
    m_index = index;
    m_current = m_devices->at(index);
    setWidgetContent();
}

void RdmPatchWidget::nextBuonClicked()
{
    if (m_devices && !m_devices->isEmpty())
        moveTo(std::min(m_index + 1, int(m_devices->size()) - 1));
}

void RdmPatchWidget::prevButtonClicked()
{
    if (m_devices && !m_devices->isEmpty())
        moveTo(std::max(m_index - 1, 0));
}

// Tests whether the device's last channel still exists. With a footprint of 10, address 503 ends
// at 512 and fits, while 504 ends at 513 and does not. A footprint of 0 fits anywhere in the box's
// range.
bool RdmPatchWidget::fitsAt(const RdmDevice *device, int address)
{
    return int(address) + int(device->getDmxFootprint()) - 1 <= kLastChannel;
}

// With "All" checked, every device that fits gets the same address, not consecutive ones, and no
// fixture IDs are assigned. Otherwise only the current device is patched. Both ways end in
// doAutoIncrement, which prepares the next step.
void RdmPatchWidget::patchButtonClicked()
{
    if (!m_current || !m_control)
        return;
    const quint16 address = quint16(m_dmxStartSpinBox->value());
    if (m_allCheckBox->isChecked()) {
        // The count covers this click alone, so an earlier message disappears once no device is
        // skipped.
        m_skipped = 0;
        for (RdmDevice *device : qAsConst(*m_devices)) {
            // A start address the footprint runs past 512 from would leave
            // channels the device cannot have.
            if (!fitsAt(device, address)) {
                ++m_skipped;
                continue;
            }
            m_control->rdmSetDmxStartAddr(address, device, 0, false);
        }
        m_skippedLabel->setText(m_skipped ? tr("%n device(s) skipped: the footprint runs past channel 512.", "",
                                               m_skipped)
                                          : QString());
        m_skippedLabel->setVisible(m_skipped > 0);
    } else {
        // Leaves before the increment, so a refused address changes neither the boxes nor the
        // current device.
        if (!fitsAt(m_current, address))
            return;
        m_control->rdmSetDmxStartAddr(address, m_current, 0, false);
        if (m_fixtureIdCheckBox->isChecked())
            m_current->setFixtureId(quint32(m_fixtureIdSpinBox->value()));
    }
    doAutoIncrement();
}

// Advances the fixture ID and the address independently, each by its own check box. Moving to the
// next device belongs to the address increment, so without it the same device stays current.
void RdmPatchWidget::doAutoIncrement()
{
    if (m_fixtureIdIncrCheckBox->isChecked())
        m_fixtureIdSpinBox->setValue(m_fixtureIdSpinBox->value() + m_fixtureIdIncrSpinBox->value());
    if (m_autoIncrCheckBox->isChecked()) {
        const int next = m_dmxStartSpinBox->value() + m_dmxIncrSpinBox->value();
        // Setting the box emits valueChanged, which clears the overflow flag, so the flag can only
        // be set after this. From 505 with an increment of 10, next is 515: the box stops at 512
        // and the flag blocks patching until the address is changed.
        m_dmxStartSpinBox->setValue(next);
        // The box stops at 512, an address nobody chose.
        m_addressOverflow = next > kLastChannel;
        if (m_devices && !m_devices->isEmpty()) {
            m_previous = m_current;
            // Stops at the last device: patching it leaves it current. Previous and current are
            // then the same device, which keeps doAutoIdentify from switching it off again.
            m_index = std::min(m_index + 1, int(m_devices->size()) - 1);
            m_current = m_devices->at(m_index);
        }
    }
    // Comes last because it loads the new device's footprint into the increment box; the sum above
    // needed the footprint of the device just patched.
    setWidgetContent();
}

void RdmPatchWidget::checkAll()
{
    setWidgetContent();
}

// Brings identify in line with the check box, for the whole list under "All" and else for the
// current device. It also runs on every move through setWidgetContent, so the identify signal
// follows the user.
void RdmPatchWidget::doAutoIdentify()
{
    if (!m_control || !m_devices)
        return;
    const bool on = m_autoIdentifyCheckBox->isChecked();
    if (m_allCheckBox->isChecked()) {
        for (RdmDevice *device : qAsConst(*m_devices))
            m_control->rdmSetIdentifyDevice(on, device, 0, false);
        return;
    }
    if (m_current)
        m_control->rdmSetIdentifyDevice(on, m_current, 0, false);
    // The device just left is switched off whatever the check box says. After a move that was
    // clamped at either end it is the current device itself and must be left alone.
    if (m_previous && m_previous != m_current)
        m_control->rdmSetIdentifyDevice(false, m_previous, 0, false);
}

void RdmPatchWidget::fixtureIdToggled(bool checked)
{
    m_fixtureIdSpinBox->setEnabled(checked);
    m_fixtureIdIncrSpinBox->setEnabled(checked);
}

// Reads the current record again at intervals, so an address that changes after the request was
// sent still shows up. The input boxes are not touched, so a half-typed value is kept.
void RdmPatchWidget::refreshTimedOut()
{
    if (!m_current)
        return;
    setActAdrress();
    updatePatchButton();
}

// Redraws everything that depends on the current device or the "All" box. The helpers for address
// and increment use the current device without a check, so they are called only inside this test.
void RdmPatchWidget::setWidgetContent()
{
    if (m_current) {
        doAutoIdentify();
        setDeviceName();
        setActAdrress();
        setIncrValue();
        setArrowState();
    }
    updatePatchButton();
    // Puts the cursor back in the start address, ready for the next entry.
    m_dmxStartSpinBox->setFocus();
}

void RdmPatchWidget::setDeviceName()
{
    if (m_allCheckBox->isChecked())
        m_groupBox->setTitle(tr("RDM device : All"));
    else if (m_current)
        m_groupBox->setTitle(tr("RDM device : %1").arg(m_current->getUid()));
}

// Needs a current device. The record uses a special address value for a device without a
// footprint, shown here as "NA".
void RdmPatchWidget::setActAdrress()
{
    const quint16 address = m_current->getDmxStartAddr();
    m_actDmxStart->setText(address == kNoFootprint ? tr("NA") : QStringLiteral("%1").arg(address));
}

// Proposes the footprint as the increment, so the next device starts right behind this one:
// address 1 with a footprint of 16 leads to 17. A step typed by hand is replaced whenever the
// content is redrawn. Under "All" both controls are locked, as one address goes to every device.
void RdmPatchWidget::setIncrValue()
{
    const bool all = m_allCheckBox->isChecked();
    m_dmxIncrSpinBox->setEnabled(!all);
    m_autoIncrCheckBox->setEnabled(!all);
    m_dmxIncrSpinBox->setValue(m_current->getDmxFootprint());
}

void RdmPatchWidget::setArrowState()
{
    // With every device addressed at once there is no current position to move from.
    if (m_allCheckBox->isChecked()) {
        m_previousButton->setEnabled(false);
        m_nextButton->setEnabled(false);
        return;
    }
    const int size = m_devices ? int(m_devices->size()) : 0;
    m_nextButton->setEnabled(m_index + 1 < size);
    m_previousButton->setEnabled(m_index > 0);
}

// Enables patching only when no reason against it is found, and shows the first reason found as
// the tooltip. The refresh timer calls this too, so the state follows changes in the device's
// record.
void RdmPatchWidget::updatePatchButton()
{
    if (!m_current) {
        m_patchButton->setEnabled(false);
        return;
    }
    QString why;
    if (m_current->getDmxStartAddr() == kNoFootprint)
        why = tr("The device has no DMX footprint.");
    else if (m_addressOverflow)
        why = tr("The address ran past channel 512: set the start address.");
    else if (!m_allCheckBox->isChecked() && !fitsAt(m_current, m_dmxStartSpinBox->value()))
        why = tr("From this address the footprint of %n channel(s) runs past channel 512.", "",
                 m_current->getDmxFootprint());
    m_patchButton->setEnabled(why.isEmpty());
    m_patchButton->setToolTip(why);
}
