/*
 * Drives the production test of a splitter as a step sequence shared by its models, which supply a
 * Layout and the comparison of one data pass. The test phase sets up the nodes, finds the splitter
 * over RDM, checks it and lets each port drive in turn; the restore phase then puts nodes and
 * splitter back. RDM steps send a request and go on only when the matching acknowledgement or a
 * timeout arrives. A stop jumps to the restore phase and raises m_runEpoch, by which prompts and
 * queued calls of the old run notice that they are out of date.
 */
#include "KestrixTestBase.h"

#include "ArtNetEngine.h"
#include "GlobalVar.h"
#include "KestrixUpgradeWidget.h"
#include "Prompt.h"
#include "Rdm.h"
#include "RdmControl.h"
#include "RdmDeviceData.h"
#include "TestLabLog.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

namespace {

const QString kQuickKey = QStringLiteral("quick");
// Indexed by node number in setIps(), so a Layout may not have more than four nodes. The rows of
// the set-up dialog set the same limit.
const char *const kDefaultIps[] = {"2.0.0.2", "2.0.0.3", "2.0.0.4", "2.0.0.5"};
const char *const kColourNames[] = {"Red", "Green", "Blue"};
// Rows of the set-up dialog: the addresses take rows 0 to 3 whatever their number.
constexpr int kUidRow = 4;
constexpr int kQuickRow = 5;
constexpr int kButtonRow = 6;

// Nodes count from 0 but keys from 1: node 0 is stored as testip1.
QString ipKey(int node)
{
    return QStringLiteral("testip%1").arg(node + 1);
}

// Colours run from 1 to 3 and other values are clamped, so 0 gives Red. The name is for the log
// and stays untranslated.
QString colourName(int colour)
{
    return QLatin1String(kColourNames[qBound(1, colour, 3) - 1]);
}

} // namespace

KestrixTestBase::KestrixTestBase(ArtNetEngine *engine, int portCount, const QStringList &portNames,
                                 const Layout &layout)
    : RbxArtNetTest(engine, portCount, layout.nodes, DataIntervalMs, portNames)
    , m_layout(layout)
{
    GlobalVar *global = GlobalVar::instance();
    // The UID from the command line is only a starting value; the set-up dialog can replace it.
    rdmUid = global->getCmdTestRdmUid();
    rdmControl = global->rdmController();
    // Without a controller no acknowledgement can arrive. The steps that wait for one then end
    // through the timeout.
    if (rdmControl) {
        connect(rdmControl.data(), &RdmControl::kestrixTestModeEnableAck, this,
                &KestrixTestBase::kestrixTestModeEnableAck);
        connect(rdmControl.data(), &RdmControl::kestrixTestRcallPresetAck, this,
                &KestrixTestBase::kestrixTestRcallPresetAck);
        connect(rdmControl.data(), &RdmControl::kestrixLedColourAck, this, &KestrixTestBase::kestrixLedColourAck);
        connect(rdmControl.data(), &RdmControl::kestrixCurrentButtonAck, this,
                &KestrixTestBase::kestrixCurrentButtonAck);
        connect(rdmControl.data(), &RdmControl::kestrixPushedButtonAck, this,
                &KestrixTestBase::kestrixPushedButtonAck);
    }
    // New or Open deletes the devices: the DUT pointer must not outlive them.
    connect(global->rdmDeviceData(), &RdmDeviceData::rdmDeviceDataCleared, this, &KestrixTestBase::registryCleared);
    m_ackTimer.setSingleShot(true);
    connect(&m_ackTimer, &QTimer::timeout, this, &KestrixTestBase::ackTimedOut);
}

KestrixTestBase::~KestrixTestBase()
{
    m_ackTimer.stop();
}

// Builds the seven data bytes for one colour. Colour 2 gives 00 FF 00 FF FF FF 02: the second byte
// is set for the colour, the next three are always FF, and the last is 1 shifted left by one.
QByteArray KestrixTestBase::ledColourData(int colour)
{
    const int c = qBound(1, colour, 3);
    QByteArray data(7, '\0');
    data[c - 1] = char(0xFF);
    data[3] = data[4] = data[5] = char(0xFF);
    data[6] = char(1 << (c - 1));
    return data;
}

// A watchdog of 0 or less leaves the upgrade widget its own times. If only the watchdog is
// positive, it serves as the acknowledgement time too.
void KestrixTestBase::setUpgradeTimeouts(int watchdogMs, int ackMs)
{
    m_upgradeWatchdogMs = watchdogMs;
    m_upgradeAckMs = ackMs;
}

// The lead is the pause between the RDM configuration and the forced discovery, the wait is the
// pause after it. Both phases use the same two values.
void KestrixTestBase::setDiscoveryWaits(int leadMs, int waitMs)
{
    m_discoveryLeadMs = leadMs;
    m_discoveryWaitMs = waitMs;
}

// Runs on from the current stepIndex, which the final step has set back to 0 after an earlier run.
void KestrixTestBase::startTest()
{
    emit stepUp();
}

// Does not end the sequence but moves it to the restore phase, so that the nodes are set back and
// test mode is switched off after a broken-off run as well.
void KestrixTestBase::stopTest()
{
    logStopped();
    // A step still waiting in a prompt compares its saved epoch when the prompt returns, and
    // leaves without advancing the new sequence.
    ++m_runEpoch;
    cancelWaits();
    endAckWait();
    stopArtNetData(true);
    // Ends the event loop that upgradeFirmware() runs; that method then finds the changed epoch
    // and only cleans up.
    if (m_upgradeDialog)
        m_upgradeDialog->reject();
    stepIndex = restoreStep();
    drivingPort = 0;
    emit stepUp();
}

// The step numbers depend on the number of nodes. With two nodes and R for restoreStep(), R and
// R+1 set the nodes back, R+2 to R+5 configure RDM and repeat the discovery with its two waits,
// R+6 switches test mode off, and the steps from R+7 up to finalStep() reboot nodes.
void KestrixTestBase::step()
{
    const int s = stepIndex;
    const int nodes = m_layout.nodes;
    const int restore = restoreStep();
    const int rdmAgain = restore + nodes; // RDM configuration of the restore phase
    if (s < 0 || s > finalStep())
        return;
    // Steps 7 to 12 alternate between setting and checking a colour. The integer divisions give
    // both steps of a pair the same one: 9 gives (9-5)/2 = 2 and 10 gives (10-6)/2 = 2, green.
    if (s == 0)
        setIps();
    else if (s == 1 || s == rdmAgain)
        setRdmTestModeConfig();
    else if (s == 2 || s == rdmAgain + 1)
        startWait(m_discoveryLeadMs);
    else if (s == 3 || s == rdmAgain + 2)
        sendRdmForceDiscovery();
    else if (s == 4 || s == rdmAgain + 3)
        startWait(m_discoveryWaitMs);
    else if (s == 5)
        upgradeFirmware();
    else if (s == 6)
        sendRdmTestModeEnabled(true);
    else if (s == 7 || s == 9 || s == 11)
        setLedColour((s - 5) / 2);
    else if (s == 8 || s == 10 || s == 12)
        checkLedColour((s - 6) / 2);
    else if (s == 13)
        getCurrentButton();
    else if (s == 14)
        getPushedButton();
    else if (s == 15)
        recallTestPreset();
    else if (s >= FirstDataStep && s < FirstDataStep + nodes)
        setDataConfig((s - FirstDataStep) * PortsPerNode, (s - FirstDataStep + 1) * PortsPerNode, false);
    else if (s == FirstDataStep + nodes)
        startArtNetData();
    else if (s == FirstDataStep + nodes + 1)
        checkResult();
    else if (s >= restore && s < restore + nodes)
        setDataConfig((s - restore) * PortsPerNode, (s - restore + 1) * PortsPerNode, true);
    else if (s == rdmAgain + 4)
        sendRdmTestModeEnabled(false);
    else if (s < finalStep())
        rebootTest();
    else {
        // Reset before testFinished goes out, so a slot that starts the next run finds step 0 and
        // no device left from this one.
        stepIndex = 0;
        drivingPort = 0;
        dutDevice = nullptr;
        emit testFinished();
    }
    emit updateTotalProgress(stepIndex, m_layout.totalProgress);
}

// ---------------------------------------------------------------- set-up

void KestrixTestBase::setIps()
{
    GlobalVar *global = GlobalVar::instance();
    QSettings settings;
    // Each model has its own group, so their node addresses do not overwrite each other.
    settings.beginGroup(m_layout.settingsGroup);
    const int nodes = m_layout.nodes;
    QStringList stored;
    for (int n = 0; n < nodes; ++n)
        stored << settings.value(ipKey(n), QLatin1String(kDefaultIps[n])).toString();
    // The stored addresses take effect first. They stay in force when the dialog is switched off
    // by option or cancelled.
    for (int n = 0; n < nodes; ++n)
        nodeAddresses[n] = QHostAddress(stored.at(n).trimmed());
    quick = settings.value(kQuickKey, false).toBool();

    if (!global->getCmdTestNoConfig()) {
        emit showMessage(QStringLiteral("Setting IP addresses"), StatusMessageMs);
        emit updateStepProgress(1, 2);
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("testNodeAddresses"));
        auto *layout = new QGridLayout(&dialog);
        QList<QLineEdit *> edits;
        for (int n = 0; n < nodes; ++n) {
            layout->addWidget(new QLabel(tr("IP %1").arg(n + 1), &dialog), n, 0);
            auto *edit = new QLineEdit(stored.at(n), &dialog);
            edit->setObjectName(QStringLiteral("ip%1").arg(n + 1));
            layout->addWidget(edit, n, 1);
            edits << edit;
        }
        layout->addWidget(new QLabel(tr("RDM UID"), &dialog), kUidRow, 0);
        auto *uidEdit = new QLineEdit(rdmUid, &dialog);
        uidEdit->setObjectName(QStringLiteral("rdmUid"));
        layout->addWidget(uidEdit, kUidRow, 1);
        auto *quickBox = new QCheckBox(tr("Quick"), &dialog);
        quickBox->setObjectName(QStringLiteral("quick"));
        quickBox->setChecked(quick);
        layout->addWidget(quickBox, kQuickRow, 1);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons, kButtonRow, 0, 1, 2);
        if (Prompt::exec(&dialog) == QDialog::Accepted) {
            for (int n = 0; n < nodes; ++n)
                nodeAddresses[n] = QHostAddress(edits.at(n)->text().trimmed());
            quick = quickBox->isChecked();
            rdmUid = uidEdit->text();
        }
    }

    QStringList parts;
    // The inner arg() has already filled the node number from the second node on, so the arg() at
    // the end finds one free marker in either text.
    for (int n = 0; n < nodes; ++n)
        parts << (n == 0 ? QStringLiteral("IP1: %1") : QStringLiteral("IP %1: %2").arg(n + 1))
                     .arg(nodeAddresses.at(n).toString());
    emit sendText(QStringLiteral("IP settings -> ") + parts.join(QStringLiteral(" -- ")));
    // The RDM UID belongs to one splitter: it is never kept.
    for (int n = 0; n < nodes; ++n)
        settings.setValue(ipKey(n), nodeAddresses.at(n).toString());
    settings.setValue(kQuickKey, quick);
    settings.endGroup();

    // Checks that were asked for but cannot run must not leave a clean log.
    if (rdmUid.isEmpty()
        && (global->getCmdTestLed() || global->getCmdTestInterface() || global->getCmdTestPorts()
            || !global->getCmdFirmwareFile().isEmpty()))
        emit sendText(QStringLiteral("--> ERROR::RdmTest: No RDM UID"));
    emit updateStepProgress(2, 2);
    advance();
}

// ---------------------------------------------------------------- RDM steps

bool KestrixTestBase::needsTestMode() const
{
    const GlobalVar *global = GlobalVar::instance();
    return global->getCmdTestLed() || global->getCmdTestPorts() || global->getCmdTestInterface();
}

// Looks the device up afresh by its UID, because the registry may have been cleared or filled
// since the last time. On failure dutDevice is null.
bool KestrixTestBase::findDut()
{
    dutDevice = GlobalVar::instance()->rdmDeviceData()->getRdmDevice(rdmUid);
    return dutDevice != nullptr;
}

// Puts the UID into the %1 of the line and then moves the sequence itself, so callers must return
// right after it.
void KestrixTestBase::dutMissing(const QString &line)
{
    emit sendText(line.arg(rdmUid));
    // Within the restore phase a stop would start it again, without end.
    if (inRestorePhase())
        advance();
    else
        stopTest();
}

void KestrixTestBase::registryCleared()
{
    dutDevice = nullptr;
    // The upgrade window works on the devices that are going away, so it is closed with them.
    if (m_upgradeDialog)
        m_upgradeDialog->reject();
}

void KestrixTestBase::setRdmTestModeConfig()
{
    // Without a UID there is nothing to talk to over RDM, so the configuration is left out in both
    // phases.
    if (rdmUid.isEmpty()) {
        advance();
        return;
    }
    emit showMessage(QStringLiteral("Setting node for RDM operation"), StatusMessageMs);
    setRdmConfig(m_layout.rdmPorts);
    emit sendText(QStringLiteral("--> Setting node for RDM operation"));
}

// Does not wait for the devices to answer; the wait step that follows gives them the time.
void KestrixTestBase::sendRdmForceDiscovery()
{
    if (engine)
        engine->sendForceDiscovery();
    advance();
}

void KestrixTestBase::upgradeFirmware()
{
    const QString path = GlobalVar::instance()->getCmdFirmwareFile();
    if (path.isEmpty() || rdmUid.isEmpty()) {
        advance();
        return;
    }
    if (!findDut()) {
        dutMissing(QStringLiteral("ERROR Firmware upgrade, unable to find RDM UID %1"));
        return;
    }
    emit sendText(QStringLiteral("--> Starting firmware upgrade over RDM %1").arg(path));
    const QString failed = QStringLiteral("--> ERROR::FirmwareUpgrade: FAILED");
    // A missing controller counts as a failed upgrade, but the remaining checks still run.
    if (!rdmControl) {
        emit sendText(failed);
        advance();
        return;
    }
    const int epoch = m_runEpoch;
    // A copy, because registryCleared() may set dutDevice to null while the window is open.
    RdmDevice *device = dutDevice;
    // The widget gets the address of this local list, so it must be gone before the method
    // returns; it is deleted below on every path that creates it.
    QList<RdmDevice *> devices{device};
    auto *dialog = new QDialog(nullptr);
    auto *widget = new KestrixUpgradeWidget(&devices, rdmControl, path, dialog);
    connect(widget, &KestrixUpgradeWidget::sendMessage, this, &KestrixTestBase::logMessage);
    if (m_upgradeWatchdogMs > 0)
        widget->setTimeouts(m_upgradeWatchdogMs, m_upgradeAckMs > 0 ? m_upgradeAckMs : m_upgradeWatchdogMs);
    auto *layout = new QVBoxLayout;
    layout->addWidget(widget);
    dialog->setLayout(layout);
    dialog->setWindowFlags(Qt::Tool);
    dialog->setWindowTitle(tr("Kestrix firmware upgrade"));
    bool applied = false;
    // A refused file leaves the window open in automatic mode: nobody would close it.
    if (widget->isStarted()) {
        // Known to the object only while the window is open, so that stopTest() and
        // registryCleared() can close it.
        m_upgradeDialog = dialog;
        // Not an operator prompt: the window closes itself when the upgrade ends.
        WindowPlacement::place(dialog);
        dialog->exec();
        m_upgradeDialog = nullptr;
        // Has to be asked before the widget is deleted. If the window never opened, applied stays
        // false and the failure is logged.
        applied = widget->applyAcknowledged(device);
    }
    // The widget is a child of the dialog. Deleting it first takes it out of the dialog, which
    // therefore does not delete it again.
    delete widget;
    delete dialog;
    if (epoch != m_runEpoch)
        return; // stopped meanwhile: the restore phase has run
    if (!applied)
        emit sendText(failed);
    advance();
}

void KestrixTestBase::sendRdmTestModeEnabled(bool enable)
{
    if (rdmUid.isEmpty() || !needsTestMode()) {
        advance();
        return;
    }
    if (!findDut()) {
        dutMissing(QStringLiteral("ERROR Unable to find RDM UID %1"));
        return;
    }
    emit sendText(QStringLiteral("--> Sending RDM Test Mode %1")
                      .arg(enable ? QStringLiteral("enabled") : QStringLiteral("disabled")));
    // The wait is set up before the request goes out, since takeAck() drops an answer that no step
    // is waiting for.
    awaitAck(Ack::TestMode, Rdm::pidKestrixTestMode);
    if (rdmControl)
        rdmControl->rdmSetKestrixEnableTestMode(enable, dutDevice, 0, true);
}

void KestrixTestBase::setLedColour(int colour)
{
    if (rdmUid.isEmpty() || !GlobalVar::instance()->getCmdTestLed()) {
        // Going from 7 to 9, for example, also leaves out the question about a colour that was
        // never set.
        stepIndex += 2; // past the check as well
        emit stepUp();
        return;
    }
    // The LED option is one of those in needsTestMode(), so step 6 has already looked the device
    // up. Null here means that the registry was cleared since then.
    if (!dutDevice) {
        dutMissing(QStringLiteral("ERROR Unable to find RDM UID %1"));
        return;
    }
    QByteArray data = ledColourData(colour);
    emit sendText(QStringLiteral("--> Testing LEDs to %1").arg(colourName(colour)));
    awaitAck(Ack::LedColour, Rdm::pidKestrixLedColour);
    if (rdmControl)
        rdmControl->rdmSetKestrixLedColour(data, dutDevice, 0, true);
}

void KestrixTestBase::checkLedColour(int colour)
{
    const int epoch = m_runEpoch;
    // The operator sees the translated colour name, while the log line below uses the fixed one
    // from colourName().
    const char *const names[] = {QT_TR_NOOP("Red"), QT_TR_NOOP("Green"), QT_TR_NOOP("Blue")};
    const QString shown = tr(names[qBound(1, colour, 3) - 1]);
    // No is passed as the default button, so a hasty confirmation logs a failure rather than a
    // pass.
    const bool yes = Prompt::question(nullptr, tr("LED test"), tr("Are all port LEDs, %1?").arg(shown),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
    if (epoch != m_runEpoch)
        return;
    emit sendText(yes ? QStringLiteral("--> OK")
                      : QStringLiteral("--> ERROR::LedTest %1: FAILED").arg(colourName(colour)));
    advance();
}

void KestrixTestBase::getCurrentButton()
{
    if (rdmUid.isEmpty() || !GlobalVar::instance()->getCmdTestInterface()) {
        advance();
        return;
    }
    if (!dutDevice) {
        dutMissing(QStringLiteral("ERROR Unable to find RDM UID %1"));
        return;
    }
    // Asked before the operator is told to push anything, so the expected state is 0.
    emit sendText(QStringLiteral("--> Getting current button state"));
    awaitAck(Ack::CurrentButton, Rdm::pidKestrixCurrentButton);
    if (rdmControl)
        rdmControl->rdmGetKestrixCurrentButton(dutDevice, 0, true);
}

void KestrixTestBase::getPushedButton()
{
    if (rdmUid.isEmpty() || !GlobalVar::instance()->getCmdTestInterface()) {
        advance();
        return;
    }
    const int epoch = m_runEpoch;
    // The answer is not looked at: the splitter tells which buttons were pushed.
    Prompt::question(nullptr, tr("Button test"), tr(m_layout.pushPrompt), QMessageBox::Yes | QMessageBox::No);
    if (epoch != m_runEpoch)
        return;
    // Checked after the prompt, because the registry may have been cleared while it was open.
    if (!dutDevice) {
        dutMissing(QStringLiteral("ERROR Unable to find RDM UID %1"));
        return;
    }
    emit sendText(QStringLiteral("--> Getting pushed button state"));
    awaitAck(Ack::PushedButton, Rdm::pidKestrixPushedButton);
    if (rdmControl)
        rdmControl->rdmGetKestrixPushedButton(dutDevice, 0, true);
}

void KestrixTestBase::recallTestPreset()
{
    // The preset serves the data passes that follow, so it depends on the port option alone.
    if (rdmUid.isEmpty() || !GlobalVar::instance()->getCmdTestPorts()) {
        advance();
        return;
    }
    if (!dutDevice) {
        dutMissing(QStringLiteral("ERROR Unable to find RDM UID %1"));
        return;
    }
    emit sendText(QStringLiteral("--> Recalling RDM test preset %1").arg(TestPreset));
    awaitAck(Ack::Preset, Rdm::pidKestrixRecallPreset);
    if (rdmControl)
        rdmControl->rdmSetKestrixRecallPreset(TestPreset, dutDevice, 0, true);
}

// ---------------------------------------------------------------- acknowledgements

void KestrixTestBase::awaitAck(Ack kind, quint16 pid)
{
    m_awaitedAck = kind;
    m_awaitedStep = stepIndex;
    m_awaitedPid = pid;
    // A positive m_ackTimeoutMs wins. Otherwise the command line value counts in seconds with a
    // minimum of one: 5 gives 5000 ms and 0 gives 1000 ms.
    const int ms = m_ackTimeoutMs > 0 ? m_ackTimeoutMs : qMax(1, GlobalVar::instance()->getCmdTimeOut()) * 1000;
    m_ackTimer.start(ms);
}

void KestrixTestBase::endAckWait()
{
    m_ackTimer.stop();
    m_awaitedAck = Ack::None;
    m_awaitedStep = -1;
    m_awaitedPid = 0;
}

// Accepts an answer only if it comes from the device under test, is of the awaited kind and
// arrives in the step that asked for it. Answers for other devices and late ones are dropped with
// a debug line.
bool KestrixTestBase::takeAck(Ack kind, RdmDevice *device)
{
    if (!device || device != dutDevice || kind != m_awaitedAck || stepIndex != m_awaitedStep) {
        qCDebug(lcTestLab) << "Splitter test dropped an acknowledgement no step waits for, kind" << int(kind) << "at step"
                 << stepIndex;
        return false;
    }
    // Ending the wait stops the timeout and makes a repeated answer fail the check above, so a
    // step cannot advance twice.
    endAckWait();
    return true;
}

void KestrixTestBase::advanceAfterAck()
{
    // The next step may ask the operator: never inside the controller's
    // handling of the answer, which goes on with its device afterwards.
    const int epoch = m_runEpoch;
    // The queued call acts only if run and step are still the same; a stop in between would
    // otherwise make the restore phase lose a step.
    const int at = stepIndex;
    QTimer::singleShot(0, this, [this, epoch, at] {
        if (epoch == m_runEpoch && stepIndex == at)
            advance();
    });
}

void KestrixTestBase::ackTimedOut()
{
    if (m_awaitedAck == Ack::None)
        return;
    // Copied first, as endAckWait() sets the PID to 0. The message pads it to four hex digits, so
    // 31 shows as 0x001F.
    const quint16 pid = m_awaitedPid;
    endAckWait();
    emit sendText(QStringLiteral("--> ERROR::RdmTest: No acknowledgement for PID 0x%1")
                      .arg(QString::number(pid, 16).toUpper().rightJustified(4, QLatin1Char('0'))));
    // The restore phase goes on without the answer, since stopTest() would start that phase again
    // from its beginning.
    if (inRestorePhase())
        advance();
    else
        stopTest();
}

void KestrixTestBase::kestrixTestModeEnableAck(RdmDevice *device)
{
    if (!takeAck(Ack::TestMode, device))
        return;
    emit sendText(QStringLiteral("--> RDM Test Mode Ack"));
    advanceAfterAck();
}

void KestrixTestBase::kestrixLedColourAck(RdmDevice *device)
{
    if (takeAck(Ack::LedColour, device))
        advanceAfterAck();
}

void KestrixTestBase::kestrixTestRcallPresetAck(RdmDevice *device)
{
    if (!takeAck(Ack::Preset, device))
        return;
    emit sendText(QStringLiteral("--> Test preset recall OK"));
    advanceAfterAck();
}

void KestrixTestBase::kestrixCurrentButtonAck(quint16 state, RdmDevice *device)
{
    if (!takeAck(Ack::CurrentButton, device))
        return;
    // A state other than 0 means a button reads as pressed although nobody was asked to push one.
    // It is logged and the sequence goes on.
    emit sendText(state == 0 ? QStringLiteral("--> Current Button state OK")
                             : QStringLiteral("--> ERROR:: Current button state %1").arg(state));
    advanceAfterAck();
}

void KestrixTestBase::kestrixPushedButtonAck(quint16 state, RdmDevice *device)
{
    if (!takeAck(Ack::PushedButton, device))
        return;
    // The whole value must match, so a missing and an extra button both fail. With 0x0FFF expected
    // for twelve buttons, a missing lowest bit is logged in decimal as 4094.
    emit sendText(state == m_layout.pushedExpected ? QStringLiteral("--> Pushed Button state OK")
                                                   : QStringLiteral("--> ERROR:: Pushed button state %1").arg(state));
    advanceAfterAck();
}

void KestrixTestBase::logMessage(QString text)
{
    emit sendText(text);
}

// ---------------------------------------------------------------- data check and reboot

void KestrixTestBase::setDataConfig(int first, int last, bool allInputs)
{
    if (!GlobalVar::instance()->getCmdTestPorts()) {
        const int restore = restoreStep();
        // Without the port test a whole block is passed over from its first step. The restore
        // block leads on to the RDM configuration; the data block also passes the start and the
        // check, hence the 2.
        stepIndex = stepIndex == restore ? restore + m_layout.nodes : stepIndex + m_layout.nodes + 2;
        emit stepUp();
        return;
    }
    setTestConfig(first, last, allInputs ? -1 : drivingPort);
}

QString KestrixTestBase::endDataText() const
{
    return QStringLiteral("--> End data test");
}

// Closes one pass. While ports are left it returns to FirstDataStep, so the nodes are configured
// again with the next port driving; with a passCount() of 8 this happens seven times.
void KestrixTestBase::checkResult()
{
    // Must come before the increment, because the comparison reads drivingPort to know who was
    // sending.
    compareDrivingPort();
    ++drivingPort;
    if (drivingPort < passCount()) {
        stepIndex = FirstDataStep;
        emit stepUp();
        return;
    }
    emit sendText(endDataText());
    drivingPort = 0;
    advance();
}

void KestrixTestBase::rebootTest()
{
    // The first step after test mode is switched off has index 0. With rebootNodes {1, 3} index 0
    // reboots node 1 and index 1 node 3; an index outside the list just advances.
    const int index = stepIndex - (restoreStep() + m_layout.nodes + 5);
    if (!GlobalVar::instance()->getCmdTestReboot() || index < 0 || index >= m_layout.rebootNodes.size()) {
        advance();
        return;
    }
    rebootTestNode(m_layout.rebootNodes.at(index));
}
