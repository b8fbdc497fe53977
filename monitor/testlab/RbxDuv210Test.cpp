/*
 * Leads the operator through four switch settings of the hub and checks under each which
 * connectors pass on the test frame. step() maps stepIndex to an action; the dialogs, the node
 * replies and the end of the data loop lead on to the next one. checkResult() sends the test back
 * to the start of the pass until all 14 connectors have driven. The expected result follows from
 * the pass number alone, so the switch prompts in step() and the rules in carriesPattern() must
 * agree.
 */
#include "RbxDuv210Test.h"

#include "Prompt.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

namespace {

const QString kGroup = QStringLiteral("Test-Duv210");
const QString kQuickKey = QStringLiteral("quick");
const char *const kDefaultIps[RbxDuv210Test::NodeCount] = {"2.0.0.2", "2.0.0.3", "2.0.0.4", "2.0.0.5"};

QString ipKey(int node)
{
    return QStringLiteral("testip%1").arg(node + 1);
}

// Steps of one pass: four node configurations, the data loop, the check.
constexpr int kPassFirstStep[] = {3, 10, 17, 24};
// The first steps lie seven apart because one switch prompt stands between two passes: pass 1
// covers steps 3 to 8, step 9 is the prompt and pass 2 starts at 10.
constexpr int kStepsPerPass = 6;

// The pass (1 to 4) a check step belongs to, 0 for other steps.
int passOfStep(int step)
{
    for (int p = 0; p < 4; ++p) {
        if (step >= kPassFirstStep[p] && step < kPassFirstStep[p] + kStepsPerPass)
            return p + 1;
    }
    return 0;
}

} // namespace

// Four nodes have 16 ports, of which 14 are evaluated; the last two are configured as inputs and
// their universes are ignored on receipt.
RbxDuv210Test::RbxDuv210Test(ArtNetEngine *engine)
    : RbxArtNetTest(engine, PortCount, NodeCount, DataIntervalMs, hubPortNames())
{
}

QStringList RbxDuv210Test::hubPortNames()
{
    // The position in the list is the jig port number, so the order must match the zones in
    // carriesPattern(): 0 and 3 are the B inputs, 1 and 2 the A inputs, 4 to 13 the outputs.
    QStringList names{QStringLiteral("Input B back"), QStringLiteral("Input A back"), QStringLiteral("Input A front"),
                      QStringLiteral("Input B front")};
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("Output %1").arg(i);
    return names;
}

// Ports of the same zone carry the pattern; the outputs belong to zone A in passes 1 and 4 and to
// zone B in passes 2 and 3. In pass 2, driving port 0 must reach port 3 and ports 4 to 13 while 1
// and 2 stay at zero. In pass 3, driving port 5 must reach no port at all.
bool RbxDuv210Test::carriesPattern(int pass, int driving, int port)
{
    // With the input switches OFF the outputs do not feed back into the hub.
    const bool inputsOff = pass == 3 || pass == 4;
    if (inputsOff && driving >= 4)
        return false;
    const bool zoneB = pass == 2 || pass == 3;
    auto group = [zoneB](int p) {
        if (p == 0 || p == 3)
            return 'B';
        if (p == 1 || p == 2)
            return 'A';
        return zoneB ? 'B' : 'A';
    };
    return group(port) == group(driving);
}

void RbxDuv210Test::startTest()
{
    // The run begins at the current stepIndex. After a finished run that is 1, so the address
    // dialog is skipped and the addresses and the quick setting stay as they were.
    totalProgress = stepIndex;
    emit stepUp();
}

void RbxDuv210Test::stopTest()
{
    logStopped();
    // The pending request and the loop must end first, and without advancing, so that no reply or
    // tick moves stepIndex once it points at FinalStep. The stepUp below then runs that step,
    // which reports the end of the test.
    cancelWaits();
    stopArtNetData(true);
    stepIndex = FinalStep;
    drivingPort = 0;
    emit stepUp();
}

void RbxDuv210Test::step()
{
    switch (stepIndex) {
    case 0: setIps(); break;
    case 1: setInSwitch(QStringLiteral("ON")); break;
    case 2: setOutSwitch(QStringLiteral("A")); break;
    // All four nodes are set again for each driving port, which turns the previous driver back
    // into an input.
    case 3: case 10: case 17: case 24: setTestConfig(0, 4); break;
    case 4: case 11: case 18: case 25: setTestConfig(4, 8); break;
    case 5: case 12: case 19: case 26: setTestConfig(8, 12); break;
    case 6: case 13: case 20: case 27: setTestConfig(12, 16); break;
    case 7: case 14: case 21: case 28: startArtNetData(); break;
    case 8: case 15: case 22: case 29: checkResult(); break;
    case 9: setOutSwitch(QStringLiteral("B")); break;
    case 16: setInSwitch(QStringLiteral("OFF")); break;
    case 23: setOutSwitch(QStringLiteral("A")); break;
    case FinalStep:
        // Set before the signal, so that a handler which starts the test again at once begins at
        // step 1.
        stepIndex = 1;
        drivingPort = 0;
        emit testFinished();
        break;
    default: break;
    }
    // stepUp calls step() directly, so an action that finishes at once runs the following steps
    // inside the switch above, and those are counted first. Posting a form or starting the data
    // loop returns early and ends such a chain.
    ++totalProgress;
    emit updateTotalProgress(totalProgress, TotalSteps);
}

void RbxDuv210Test::setIps()
{
    emit showMessage(QStringLiteral("Setting IP addresses"), StatusMessageMs);
    emit updateStepProgress(1, 2);
    QSettings settings;
    settings.beginGroup(kGroup);

    QDialog dialog;
    dialog.setObjectName(QStringLiteral("testNodeAddresses"));
    auto *layout = new QGridLayout(&dialog);
    QLineEdit *edits[NodeCount];
    for (int n = 0; n < NodeCount; ++n) {
        layout->addWidget(new QLabel(tr("IP %1").arg(n + 1), &dialog), n, 0);
        edits[n] = new QLineEdit(settings.value(ipKey(n), QLatin1String(kDefaultIps[n])).toString(), &dialog);
        edits[n]->setObjectName(QStringLiteral("ip%1").arg(n + 1));
        layout->addWidget(edits[n], n, 1);
    }
    auto *quickBox = new QCheckBox(tr("Quick"), &dialog);
    quickBox->setObjectName(QStringLiteral("quick"));
    quickBox->setChecked(settings.value(kQuickKey, false).toBool());
    layout->addWidget(quickBox, 4, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons, 5, 0, 1, 2);

    const bool accepted = Prompt::exec(&dialog) == QDialog::Accepted;
    for (int n = 0; n < NodeCount; ++n) {
        // Cancel does not end the test: it goes on with the stored addresses, or the defaults
        // where none are stored.
        const QString text = accepted ? edits[n]->text()
                                      : settings.value(ipKey(n), QLatin1String(kDefaultIps[n])).toString();
        nodeAddresses[n] = QHostAddress(text.trimmed());
    }
    // After Cancel with nothing stored, quick keeps its present value.
    if (accepted)
        quick = quickBox->isChecked();
    else if (settings.contains(kQuickKey))
        quick = settings.value(kQuickKey).toBool();
    const QString line = QStringLiteral("IP1: %1 -- IP 2: %2 -- IP 3: %3 -- IP 4: %4")
                             .arg(nodeAddresses[0].toString(), nodeAddresses[1].toString(),
                                  nodeAddresses[2].toString(), nodeAddresses[3].toString());
    emit sendText(accepted ? QStringLiteral("IP settings -> ") + line : line);
    for (int n = 0; n < NodeCount; ++n)
        settings.setValue(ipKey(n), nodeAddresses[n].toString());
    settings.setValue(kQuickKey, quick);
    settings.endGroup();
    emit updateStepProgress(2, 2);
    advance();
}

void RbxDuv210Test::setInSwitch(const QString &state)
{
    operatorPrompt(QStringLiteral("Setting switches"), tr("Set all input switches bidirectional %1").arg(state), false);
}

void RbxDuv210Test::setOutSwitch(const QString &zone)
{
    operatorPrompt(QStringLiteral("Setting switches"), tr("Set all output switches to zone %1").arg(zone), false);
}

void RbxDuv210Test::checkResult()
{
    // Call this only from a check step: elsewhere passOfStep() gives 0, and the table look-ups
    // below need 1 to 4.
    const int pass = passOfStep(stepIndex);
    const int driving = drivingPort;
    comparePorts([pass, driving](int port) { return carriesPattern(pass, driving, port); });
    ++drivingPort;
    if (drivingPort < PortCount) {
        // Back to the first node form of the same pass, now with the next connector as the output.
        stepIndex = kPassFirstStep[pass - 1];
        emit stepUp();
        return;
    }
    emit sendText(QStringLiteral("---- End test %1 ----").arg(pass));
    drivingPort = 0;
    // Pass 1 leads to 3 + 6 = 9, the next switch prompt, and pass 4 to 24 + 6 = 30, which is
    // FinalStep. A quick run ends after pass 1.
    stepIndex = pass == 1 && quick ? FinalStep : kPassFirstStep[pass - 1] + kStepsPerPass;
    emit stepUp();
}
