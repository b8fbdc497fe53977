/*
 * Runs the production test of one switch as a numbered sequence in which step() calls the handler
 * that stepIndex selects. Several tests are pairs: the first handler sends a request or waits, the
 * second looks at the reply, raises a sub-step counter and sets stepIndex back by one, so the pair
 * repeats until the first handler leaves it with skip(2). Verdicts go out as text lines, and the
 * handlers here go on after a bad one. Those that open a prompt compare m_run afterwards, since
 * the run may have ended while the operator was reading.
 */
#include "EthStramorTestV2.h"

#include "GlobalVar.h"
#include "Prompt.h"
#include "StramorSetupDialog.h"

#include <QSettings>

namespace {

// The order of the rows matters: a question asks about the pattern that the row before it has set.
// The red question, for example, stands in the row that already carries the blue form. The first
// two rows have no question, as nothing has been shown by then, and the last one gives the LEDs
// back with override=0.
const StramorTestBase::LedRow kLedRows[] = {
    {nullptr, nullptr, -1, "override=1", "--Testing LEDs switching to override--"},
    {nullptr, nullptr, 1, "poe=1&status=1&redundancy=1&psu=1", "Testing LEDs set port link, group and status to green"},
    {QT_TRANSLATE_NOOP("EthStramorTestV2", "Are all port link, group and status LEDs green?"),
     "--> ERROR::LedTestGreen: FAILED", 0, "poe=2&status=2&redundancy=2&psu=2",
     "Testing LEDs set port link, group and status to red"},
    {QT_TRANSLATE_NOOP("EthStramorTestV2", "Are all port link, group and status LEDs red? (except the power LED)"),
     "--> ERROR::LedtestRed: FAILED", 2, "poe=0&status=0&redundancy=0&psu=0", "Testing LEDs set port group LED to blue"},
    {QT_TRANSLATE_NOOP("EthStramorTestV2", "Are all port group LEDs blue?"), "--> ERROR::LedTestBlue: FAILED", 0, "",
     "Testing LEDs set port LED off"},
    {QT_TRANSLATE_NOOP("EthStramorTestV2", "Are all port LEDs off? (Except power and status should be green)"),
     "--> ERROR::LedtestOff: FAILED", -1, "override=0", "--Testing LEDs disable override--"},
};
// Taken from the table itself, so the count follows when a row is added or removed.
constexpr int kLedRowCount = int(sizeof kLedRows / sizeof kLedRows[0]);

} // namespace

EthStramorTestV2::EthStramorTestV2(ArtNetEngine *, int ports)
    : StramorTestBase(ports, MaxPorts, FinishStep, TotalSteps)
{
}

// A finished run leaves the counters at their end values, for instance poeCycle at 4. Without this
// reset the next run would fall straight into the default branch of testPoe() and leave the PoE
// test out.
void EthStramorTestV2::resetCounters()
{
    fanStep = buttonStep = speedCycle = poeCycle = 0;
    trafficStarted = false;
}

void EthStramorTestV2::step()
{
    // Handlers change stepIndex themselves, as checkFan() does when it goes back from 7 to 6, so
    // the number of the step is kept apart for the progress report.
    runningStep = stepIndex;
    switch (stepIndex) {
    case 0: setIps(); break;
    case 1: disconnectProgrammer(); break;
    case 2: testSerial(); break;
    case 3: testLed(); break;
    case 4: checkLed(); break;
    case 5: testPsu(); break;
    case 6: testFan(); break;
    case 7: checkFan(); break;
    case 8: testButton(); break;
    case 9: checkButton(); break;
    case 10: getSpeeds(); break;
    case 11: checkSpeeds(); break;
    case 12: testPorts(); break;
    case 13: checkPorts(); break;
    case 14: checkPortResults(); break;
    case 15: testPoe(); break;
    case 16: checkPoe(); break;
    // The last step returns at once and so reports no total progress from here.
    case FinishStep: finish(); return;
    default: return;
    }
    emit updateTotalProgress(runningStep, TotalSteps);
}

void EthStramorTestV2::setIps()
{
    GlobalVar *global = GlobalVar::instance();
    QSettings settings;
    // Each port count has its own group, so units of different size keep separate addresses.
    settings.beginGroup(QStringLiteral("Test-Stramor %1").arg(portCount));
    const bool dutGiven = !global->getCmdIp1().isEmpty();
    const bool secGiven = !global->getCmdIp2().isEmpty();
    // An address from the command line wins over the stored one, and the stored one over the
    // built-in default.
    dutAddress = QHostAddress(dutGiven ? global->getCmdIp1()
                                       : settings.value(QStringLiteral("dutip"), QStringLiteral("192.168.1.1")).toString());
    stationAddress = QHostAddress(secGiven ? global->getCmdIp2()
                                           : settings.value(QStringLiteral("secip"), QStringLiteral("192.168.0.2")).toString());
    // The option alone is not enough to suppress the dialog: the address of the unit must have
    // come from the command line too. The dialog then asks only for what was not given there.
    if (!(global->getCmdTestNoIps() && dutGiven)) {
        emit showMessage(QStringLiteral("Setting IP addresses"), StatusMessageMs);
        emit updateStepProgress(1, 2);
        StramorSetupDialog dialog;
        if (!dutGiven)
            dialog.addDutField(dutAddress);
        if (!secGiven)
            dialog.addSecondField(stationAddress);
        dialog.addButtons(1);
        // The prompt runs an event loop in which the test can be stopped. The run number is noted
        // before it, and on a mismatch the method leaves without storing anything or advancing.
        const quint32 run = m_run;
        const bool accepted = Prompt::exec(&dialog) == QDialog::Accepted;
        if (!stillRunning(run))
            return;
        // Cancelling does not end the test: the addresses worked out above stay in force and are
        // stored below like accepted ones.
        if (accepted) {
            dialog.take(StramorSetupDialog::dutName(), &dutAddress);
            dialog.take(StramorSetupDialog::secondName(), &stationAddress);
        }
    }
    settings.setValue(QStringLiteral("dutip"), dutAddress.toString());
    settings.setValue(QStringLiteral("secip"), stationAddress.toString());
    settings.endGroup();
    logRejectedPortCount();
    emit sendText(QStringLiteral("IP settings -> Stramor IP: %1").arg(dutAddress.toString()));
    emit sendText(QStringLiteral("IP settings -> Test station IP: %1").arg(stationAddress.toString()));
    emit updateStepProgress(2, 2);
    advance();
}

void EthStramorTestV2::testLed()
{
    if (!GlobalVar::instance()->getCmdTestLed()) {
        skip(2);
        return;
    }
    // The context name must stay the same as in the QT_TRANSLATE_NOOP marks of the table, or the
    // questions would not be found in the translations.
    ledSubStep(kLedRows, kLedRowCount, "EthStramorTestV2", QStringLiteral("/config/vrk"));
}

// Only prompts the operator; no reply of the unit is judged in this step.
void EthStramorTestV2::testPsu()
{
    if (!GlobalVar::instance()->getCmdTestPsu()) {
        advance();
        return;
    }
    emit updateStepProgress(0, 1);
    const quint32 run = m_run;
    infoPrompt(QStringLiteral("Test redundant PSU"), tr("Test redundant PSU connections"));
    if (stillRunning(run))
        advance();
}

void EthStramorTestV2::testFan()
{
    if (!GlobalVar::instance()->getCmdTestFan()) {
        skip(2);
        return;
    }
    // Runs the sub-step that fanStep selects. checkFan() always comes back here, so the way out of
    // the loop has to be taken on this side.
    fanSubStep(fanStep, 3, FanReadSleepMs);
}

void EthStramorTestV2::checkFan()
{
    // The fan readings are judged in the third pass only, when fanStep is 2; the passes with 0 and
    // 1 just count on.
    if (fanStep == 2) {
        GlobalVar *global = GlobalVar::instance();
        sendLines(StramorChecks::judgeFans(StramorChecks::replyText(replyData), 4, {1, 2, 3, 4},
                                           global->getCmdTestFanMinRpm(), global->getCmdTestFanMaxRpm()));
    }
    ++fanStep;
    --stepIndex;
    emit stepUp();
}

// Sub-step 0 switches the override on, 1 reads the button state, 2 switches the override off and 3
// leaves the pair. checkButton() runs after each of the first three.
void EthStramorTestV2::testButton()
{
    if (!GlobalVar::instance()->getCmdTestReset()) {
        skip(2);
        return;
    }
    emit updateStepProgress(buttonStep, 3);
    const QString vrk = QStringLiteral("/config/vrk");
    switch (buttonStep) {
    case 0:
        sleep(OverrideSleepMs);
        emit sendText(QStringLiteral("--Testing Button switching to override--"));
        postDut(vrk, override(true));
        break;
    case 1:
        emit sendText(QStringLiteral("GET Button state"));
        getDut(vrk);
        break;
    case 2:
        emit sendText(QStringLiteral("--Testing Button switching override off--"));
        postDut(vrk, override(false));
        break;
    default: skip(2); break;
    }
}

void EthStramorTestV2::checkButton()
{
    const quint32 run = m_run;
    // The operator is asked to push the button after the override request and before sub-step 1
    // reads the state, so the reading can show the push.
    if (buttonStep == 0) {
        warningBox(tr("BUTTON TEST"), tr("Push the Mode button"));
        if (!stillRunning(run))
            return;
    } else if (buttonStep == 1) {
        // A button that was not pressed is only logged; the loop goes on so that sub-step 2 still
        // switches the override off.
        emit sendText(StramorChecks::buttonPressed(StramorChecks::replyText(replyData))
                          ? QStringLiteral("Button pressed")
                          : QStringLiteral("--> ERROR::ButtonTest: Button not pressed"));
    }
    ++buttonStep;
    --stepIndex;
    emit stepUp();
}

void EthStramorTestV2::getSpeeds()
{
    if (!GlobalVar::instance()->getCmdTestPorts()) {
        skip(2);
        return;
    }
    emit updateStepProgress(0, 1);
    const quint32 run = m_run;
    warningBox(tr("PORT TEST"), tr("Make sure all ports are connected!"));
    if (!stillRunning(run))
        return;
    // Even cycles let the station select the links, odd ones read the speeds from the unit: 0 sets
    // SFP, 1 reads, 2 sets copper, 3 reads, and 4 leaves the pair.
    switch (speedCycle) {
    case 0:
        emit sendText(QStringLiteral("Testing port speed, set SFP ports"));
        getPage(StramorChecks::stationUrl(stationAddress, QStringLiteral("/setSFP.php")));
        break;
    case 2:
        emit sendText(QStringLiteral("Testing port speed, set COPPER ports"));
        getPage(StramorChecks::stationUrl(stationAddress, QStringLiteral("/setcopper.php")));
        break;
    case 1:
    case 3:
        emit sendText(QStringLiteral("GET Port speeds"));
        getDut(QStringLiteral("/config/ports"));
        break;
    default: skip(2); break;
    }
}

void EthStramorTestV2::checkSpeeds()
{
    // The cycle that produced the reply decides whether there are speeds to judge. They are judged
    // before stepUp, because the next cycle sends a new request.
    const int old = speedCycle;
    ++speedCycle;
    --stepIndex;
    if (old == 1 || old == 3)
        analyzeSpeeds();
    emit stepUp();
}

void EthStramorTestV2::analyzeSpeeds()
{
    sendLines(StramorChecks::judgeSpeeds(StramorChecks::replyText(replyData), portCount));
}

QString EthStramorTestV2::stationPage(const char *page26D) const
{
    // With product number 52 the station page is the one passed in, such as /26Dtest.php; with
    // other numbers both the start and the read-out go to /test.php.
    const bool own = GlobalVar::instance()->getCmdProductNo() == StationProductNo;
    return QLatin1Char('/') + (own ? QString::fromLatin1(page26D) : QStringLiteral("test.php"));
}

void EthStramorTestV2::testPorts()
{
    if (!GlobalVar::instance()->getCmdTestPorts()) {
        // Three steps, because the traffic test also has checkPorts() and checkPortResults(): 12
        // becomes 15, the PoE test.
        skip(3);
        return;
    }
    emit sendText(QStringLiteral("START Port traffic test"));
    postForm(StramorChecks::stationUrl(stationAddress, stationPage("26Dtest.php")), QByteArray());
}

void EthStramorTestV2::checkPorts()
{
    if (!GlobalVar::instance()->getCmdTestPorts()) {
        skip(2);
        return;
    }
    // The station keeps the last unit's results: only this run's start makes them ours.
    trafficStarted = replyStatus >= 200 && replyStatus < 300;
    emit sendText(QStringLiteral("GET Port traffic results"));
    postForm(StramorChecks::stationUrl(stationAddress, stationPage("26Dreadlogs.php")), QByteArray());
}

void EthStramorTestV2::checkPortResults()
{
    // A start that was refused gives an error line, whatever the read-out returned, so old results
    // cannot pass for those of this unit.
    if (trafficStarted)
        sendLines(StramorChecks::judgeTraffic(StramorChecks::replyText(replyData), portCount));
    else
        emit sendText(QStringLiteral("--> ERROR::DataTest: No traffic results"));
    advance();
}

void EthStramorTestV2::testPoe()
{
    if (!GlobalVar::instance()->getCmdTestPoe()) {
        skip(2);
        return;
    }
    emit updateStepProgress(poeCycle, 4);
    const QString config = QStringLiteral("/config/poe_config");
    // Cycle 0 switches PoE on, 1 gives the ports time to power up, 2 reads the status, 3 switches
    // PoE off and 4 leaves the pair.
    switch (poeCycle) {
    case 0:
        emit sendText(QStringLiteral("Testing POE set PoE ON"));
        postDut(config, StramorChecks::poeForm(1, portCount, 1));
        break;
    case 1: startWait(scaled(PoeWaitMs)); break;
    case 2:
        emit sendText(QStringLiteral("Testing POE read status"));
        getDut(QStringLiteral("/stat/poe_status"));
        break;
    case 3:
        emit sendText(QStringLiteral("Testing POE set PoE OFF"));
        postDut(config, StramorChecks::poeForm(1, portCount, 2));
        break;
    default: skip(2); break;
    }
}

void EthStramorTestV2::checkPoe()
{
    const int old = poeCycle;
    ++poeCycle;
    --stepIndex;
    // Only cycle 2 asked for the PoE status; the replies to the switching requests are not judged.
    if (old == 2)
        analyzePoeResult();
    emit stepUp();
}

void EthStramorTestV2::analyzePoeResult()
{
    // Judging ends at port 24 even when portCount is 26, although the switching forms are built
    // with the full port count.
    sendLines(StramorChecks::judgePoe(StramorChecks::replyText(replyData), portCount, LastPoePort, true));
}
