/*
 * Drives a switch through a chain of test steps, sending web requests and writing results and
 * errors as log lines. step runs the handler for stepIndex; from step 3 on, a test handler sends a
 * request or shows a prompt and the check handler after it deals with the outcome. Tests of
 * several exchanges keep their own counter, and their check handler lowers stepIndex so that the
 * same test runs again with the next sub-step. skip(2) passes over the pair, for instance when the
 * test is switched off. A failed check is logged and the sequence goes on.
 */
#include "EthStramorTest.h"

#include "GlobalVar.h"
#include "Prompt.h"
#include "StramorSetupDialog.h"

#include <QDebug>
#include <QSettings>
#include <QThread>

namespace {

// Indexed by port index, which has to lie between 0 and MaxPorts - 1. setIps uses these when the
// settings hold no address for the port.
const char *const kDefaultPortAddresses[EthStramorTest::MaxPorts] = {
    "192.168.0.1", "192.168.0.5",  "192.168.0.2", "192.168.0.6",  "192.168.0.3", "192.168.0.7",
    "192.168.0.4", "192.168.0.8",  "192.168.0.10", "192.168.0.13", "192.168.0.9", "192.168.0.14",
    "192.168.0.11", "192.168.0.15", "192.168.0.12", "192.168.0.16"};
// Ports 9 to 12 are cabled eth0.3, eth0.2, eth0.2, eth0.3 on their stations.
const char *const kStationInterfaces[EthStramorTest::MaxPorts] = {
    "eth0.2", "eth0.2", "eth0.3", "eth0.3", "eth0.4", "eth0.4", "eth0.5", "eth0.5",
    "eth0.3", "eth0.2", "eth0.2", "eth0.3", "eth0.4", "eth0.4", "eth0.5", "eth0.5"};

// A row's question concerns the colour set by the row before it: the second row sets green, and
// the third asks about green and then sets orange. The first two rows have nothing to ask yet. A
// colour inserted here therefore needs its question in the following row, and the override=0 row
// has to stay last to end the override.
const StramorTestBase::LedRow kLedRows[] = {
    {nullptr, nullptr, -1, "override=1", "--Testing LEDs switching to override--"},
    {nullptr, nullptr, 5, "poe=1&status=1&redundancy=1&psu=1", "Testing LEDs set port link to green"},
    {QT_TRANSLATE_NOOP("EthStramorTest", "Are all port link LEDs green?"), "--> ERROR::LedTestGreen: FAILED", 1,
     "poe=3&status=3&redundancy=3&psu=3", "Testing LEDs set port link to orange"},
    {QT_TRANSLATE_NOOP("EthStramorTest", "Are all port link LEDs orange?"), "--> ERROR::LedtestOrange: FAILED", 2,
     "poe=0&status=0&redundancy=0&psu=0", "Testing LEDs set port Loopway to blue"},
    {QT_TRANSLATE_NOOP("EthStramorTest", "Are all port Loopway LEDs blue?"), "--> ERROR::LedTestBlue: FAILED", 8, "",
     "Testing LEDs set port PoE to orange"},
    {QT_TRANSLATE_NOOP("EthStramorTest", "Are all port PoE LEDs orange?"), "--> ERROR::LedTestPoe: FAILED", 0, "",
     "Testing LEDs set port LED off"},
    {QT_TRANSLATE_NOOP("EthStramorTest", "Are all port LEDs off?"), "--> ERROR::LedtestOff: FAILED", -1, "override=0",
     "--Testing LEDs disable override--"},
};

// The same one-row offset between setting and question applies as in kLedRows. Green, blue and off
// all carry status=1, so those rows differ in the number before it.
const StramorTestBase::LedRow kMaLedRows[] = {
    {nullptr, nullptr, -1, "override=1", "--Testing LEDs switching to override--"},
    {nullptr, nullptr, 9, "status=1", "Testing LEDs set port link, group and status to green"},
    {QT_TRANSLATE_NOOP("EthStramorTest", "Are all port link, group and status LEDs green?"),
     "--> ERROR::LedTestGreen: FAILED", 6, "status=0", "Testing LEDs set port link, group and status to red"},
    {QT_TRANSLATE_NOOP("EthStramorTest", "Are all port link, group and status LEDs red? (except the power LED)"),
     "--> ERROR::LedtestRed: FAILED", 16, "status=1", "Testing LEDs set port group LED to blue"},
    {QT_TRANSLATE_NOOP("EthStramorTest", "Are all port group LEDs blue?"), "--> ERROR::LedTestBlue: FAILED", 0,
     "status=1", "Testing LEDs set port LED off"},
    {QT_TRANSLATE_NOOP("EthStramorTest", "Are all port LEDs off? (Except power and status should be green)"),
     "--> ERROR::LedtestOff: FAILED", -1, "override=0", "--Testing LEDs disable override--"},
};

constexpr int kLedRowCount = int(sizeof kLedRows / sizeof kLedRows[0]);
constexpr int kMaLedRowCount = int(sizeof kMaLedRows / sizeof kMaLedRows[0]);
constexpr int kPsuSteps = 14;

StramorChecks::Form oneItem(const char *key, const char *value)
{
    return {qMakePair(QString::fromLatin1(key), QString::fromLatin1(value))};
}

} // namespace

EthStramorTest::EthStramorTest(ArtNetEngine *, int ports)
    : StramorTestBase(ports, MaxPorts, FinishStep, TotalSteps)
{
    // setIps writes into existing elements by index, so the vector needs its full size beforehand.
    portAddresses.resize(portCount);
}

QString EthStramorTest::defaultPortAddress(int index)
{
    return QString::fromLatin1(kDefaultPortAddresses[index]);
}

QString EthStramorTest::stationInterface(int index)
{
    return QString::fromLatin1(kStationInterfaces[index]);
}

// The sub-step counters must start at zero, or a test would resume in the middle of its sequence.
// The ping flags have to be cleared as well, because a Keep result leaves them as they were.
void EthStramorTest::resetCounters()
{
    psuStep = resetStep = fanStep = i2cCycle = portCycle = poeCycle = 0;
    for (auto &flags : pingFlags)
        flags[0] = flags[1] = false;
    for (bool &accepted : commandAccepted)
        accepted = false;
    stationCount = StationCount;
}

void EthStramorTest::step()
{
    // Noted before the dispatch, because handlers change stepIndex themselves and the progress
    // should name the step that ran.
    runningStep = stepIndex;
    // From 3 to 20 every odd step is a test and the even step after it is its check. skip(2) and
    // the lowering of stepIndex by one depend on that pairing, so a new test needs two
    // neighbouring numbers, with FinishStep and TotalSteps moved along.
    switch (stepIndex) {
    case 0: setIps(); break;
    case 1: disconnectProgrammer(); break;
    case 2: testSerial(); break;
    case 3: testLed(); break;
    case 4: checkLed(); break;
    case 5: testPsu(); break;
    case 6: checkPsu(); break;
    case 7: testFan(); break;
    case 8: checkFan(); break;
    case 9: testReset(); break;
    case 10: checkReset(); break;
    case 11: getSpeeds(); break;
    case 12: checkSpeeds(); break;
    case 13: testI2C(); break;
    case 14: checkI2C(); break;
    case 15: testPort(); break;
    case 16: checkPort(); break;
    case 17: testPortResults(); break;
    case 18: checkPortResults(); break;
    case 19: testPoe(); break;
    case 20: checkPoe(); break;
    case FinishStep: finish(); return;
    default: return;
    }
    emit updateTotalProgress(runningStep, TotalSteps);
}

void EthStramorTest::setIps()
{
    GlobalVar *global = GlobalVar::instance();
    QSettings settings;
    settings.beginGroup(QStringLiteral("Test-Stramor %1").arg(portCount));
    const bool dutGiven = !global->getCmdIp1().isEmpty();
    const bool secGiven = !global->getCmdIp2().isEmpty();
    dutAddress = QHostAddress(dutGiven ? global->getCmdIp1()
                                       : settings.value(QStringLiteral("dutip"), QStringLiteral("192.168.1.1")).toString());
    const QString ownLast = global->getIp().section(QLatin1Char('.'), -1);
    secondAddress = QHostAddress(secGiven ? global->getCmdIp2()
                                          : settings.value(QStringLiteral("secip"), QStringLiteral("192.168.1.%1").arg(ownLast))
                                                .toString());
    stationAddresses.clear();
    for (int j = 0; j < stationCount; ++j)
        stationAddresses << QHostAddress(
            settings.value(QStringLiteral("TOSIp%1").arg(j), QStringLiteral("10.0.0.%1").arg(j + 1)).toString());
    for (int i = 0; i < portCount; ++i)
        portAddresses[i] = QHostAddress(settings.value(QStringLiteral("ip%1").arg(i), defaultPortAddress(i)).toString());

    // The dialog lets events run while it is open, so the run can be stopped or restarted
    // meanwhile. The number taken here is compared afterwards, and a stale call leaves without
    // storing addresses or moving the step.
    const quint32 run = m_run;
    // The dialog is left out only when getCmdTestNoIps is set and the first address was given. If
    // that address is absent, the dialog still opens, but without the port and station fields.
    if (!(global->getCmdTestNoIps() && dutGiven)) {
        emit showMessage(QStringLiteral("Setting IP addresses"), StatusMessageMs);
        emit updateStepProgress(1, 2);
        StramorSetupDialog dialog;
        if (!dutGiven)
            dialog.addDutField(dutAddress);
        if (!secGiven)
            dialog.addSecondField(secondAddress);
        if (!global->getCmdTestNoIps()) {
            for (int i = 0; i < portCount; ++i)
                dialog.addPortField(i, portAddresses.at(i));
            for (int j = 0; j < stationCount; ++j)
                dialog.addStationField(portCount, j, stationAddresses.at(j));
        }
        // With 16 ports and 4 stations the password field gets 21 and moves the buttons from 21 to
        // 22.
        if (isMa())
            dialog.addPasswordField(portCount + stationCount + 1);
        dialog.addButtons(portCount + stationCount + (isMa() ? 2 : 1));
        const bool accepted = Prompt::exec(&dialog) == QDialog::Accepted;
        if (!stillRunning(run))
            return;
        if (accepted) {
            dialog.take(StramorSetupDialog::dutName(), &dutAddress);
            dialog.take(StramorSetupDialog::secondName(), &secondAddress);
            for (int i = 0; i < portCount; ++i)
                dialog.take(StramorSetupDialog::portName(i), &portAddresses[i]);
            for (int j = 0; j < stationCount; ++j)
                dialog.take(StramorSetupDialog::stationName(j), &stationAddresses[j]);
            const QString typed = dialog.password();
            if (!typed.isEmpty() && StramorChecks::setAdministratorPassword(typed))
                password = typed;
        }
    }
    // Stored even if the dialog was skipped or cancelled, so an address given through GlobalVar
    // becomes the proposal for the next run with this port count.
    settings.setValue(QStringLiteral("dutip"), dutAddress.toString());
    settings.setValue(QStringLiteral("secip"), secondAddress.toString());
    for (int i = 0; i < portCount; ++i)
        settings.setValue(QStringLiteral("ip%1").arg(i), portAddresses.at(i).toString());
    for (int j = 0; j < stationCount; ++j)
        settings.setValue(QStringLiteral("TOSIp%1").arg(j), stationAddresses.at(j).toString());
    settings.endGroup();

    logRejectedPortCount();
    emit sendText(QStringLiteral("IP settings -> Stramor IP: %1").arg(dutAddress.toString()));
    emit sendText(QStringLiteral("IP settings -> Second host IP: %1").arg(secondAddress.toString()));
    for (int i = 0; i < portCount; ++i)
        emit sendText(QStringLiteral("IP settings -> IP %1: %2").arg(i).arg(portAddresses.at(i).toString()));
    emit updateStepProgress(2, 2);
    advance();
}

void EthStramorTest::testLed()
{
    if (!GlobalVar::instance()->getCmdTestLed()) {
        skip(2);
        return;
    }
    if (isMa()) {
        testMALed();
        return;
    }
    ledSubStep(kLedRows, kLedRowCount, "EthStramorTest", QStringLiteral("/config/vrk"));
}

void EthStramorTest::testMALed()
{
    if (!GlobalVar::instance()->getCmdTestLed()) {
        skip(2);
        return;
    }
    ledSubStep(kMaLedRows, kMaLedRowCount, "EthStramorTest", QStringLiteral("/config/ma_led_test"));
}

// Runs three rounds, each with a read and check of the PoE page and then of the power page;
// sub-steps 4 and 9 ask the operator to change the supplies in between. A read goes through
// checkPsu, which raises psuStep, and the next pass judges the reply: 0 reads, 1 checks, 2 reads,
// 3 checks.
void EthStramorTest::testPsu()
{
    GlobalVar *global = GlobalVar::instance();
    if (!global->getCmdTestPsu()) {
        skip(2);
        return;
    }
    emit updateStepProgress(psuStep, kPsuSteps);
    const bool poe = global->getCmdTestPoe();
    const QString text = StramorChecks::replyText(replyData);
    // Raises psuStep by itself and leaves stepIndex alone, since a check sends no request and so
    // needs no pass through checkPsu.
    auto check = [this, &text](bool ok) {
        if (!ok)
            emit sendText(QStringLiteral("--> ERROR::PsuTest - %1: Testing PSU invalid read back: %2")
                              .arg(psuStep)
                              .arg(logField(text)));
        ++psuStep;
        emit stepUp();
    };
    auto get = [this](const char *path) {
        emit showMessage(QStringLiteral("Testing redundant PSU"), StatusMessageMs);
        getDut(QString::fromLatin1(path));
    };
    const quint32 run = m_run;
    switch (psuStep) {
    case 0: case 5: case 10: get("/config/poe_config"); break;
    case 2: case 7: case 12: get("/config/switchpower"); break;
    case 1: check(StramorChecks::poeSupplyMatches(text, 0, 1)); break;
    // With the PoE test on, the expected pair is 0, 1 in all three rounds; with it off, it goes
    // from 0, 1 to 1, 1 and then 1, 0.
    case 6: check(poe ? StramorChecks::poeSupplyMatches(text, 0, 1) : StramorChecks::poeSupplyMatches(text, 1, 1)); break;
    case 11: check(poe ? StramorChecks::poeSupplyMatches(text, 0, 1) : StramorChecks::poeSupplyMatches(text, 1, 0)); break;
    case 3: check(StramorChecks::powerMatches(text, 0)); break;
    case 8: check(StramorChecks::powerMatches(text, 1)); break;
    case 13: check(StramorChecks::powerMatches(text, 2)); break;
    case 4:
    case 9:
        warningBox(tr("RPSU TEST"), psuStep == 4 ? tr("connect both RPSU connections for PoE and PSU")
                                                  : tr("Disconnect Mains"));
        if (stillRunning(run))
            advance();
        break;
    default:
        skip(2);
        break;
    }
}

// The reply is left in replyData for the next pass of testPsu; only the counter and the step are
// moved.
void EthStramorTest::checkPsu()
{
    ++psuStep;
    --stepIndex;
    emit stepUp();
}

void EthStramorTest::testFan()
{
    if (!GlobalVar::instance()->getCmdTestFan()) {
        skip(2);
        return;
    }
    if (isMa()) {
        testMAFan();
        return;
    }
    fanSubStep(fanStep, 2, FanReadSleepMs);
}

void EthStramorTest::checkFan()
{
    if (isMa()) {
        checkMAFan();
        return;
    }
    if (fanStep == 2) {
        GlobalVar *global = GlobalVar::instance();
        // The 12-port model's first fan is not fitted to the limits.
        const QList<int> held = modelPortCount == 12 ? QList<int>{2} : QList<int>{1, 2};
        sendLines(StramorChecks::judgeFans(StramorChecks::replyText(replyData), 2, held,
                                           global->getCmdTestFanMinRpm(), global->getCmdTestFanMaxRpm()));
    }
    ++fanStep;
    --stepIndex;
    emit stepUp();
}

// Goes through full, read, auto, read on sub-steps 0 to 3; checkMAFan raises fanStep after each
// one, and 4 ends the test.
void EthStramorTest::testMAFan()
{
    emit updateStepProgress(fanStep, 4);
    const QString page = QStringLiteral("/config/ma_fan");
    switch (fanStep) {
    case 0:
        emit sendText(QStringLiteral("Set Fans to Full"));
        postDut(page, oneItem("mode", "full"));
        break;
    case 2:
        emit sendText(QStringLiteral("Set Fans to Auto"));
        postDut(page, oneItem("mode", "auto"));
        break;
    case 1:
    case 3:
        emit sendText(QStringLiteral("GET Temps"));
        // The pause lets the fans follow the mode set just before; without it the reading could
        // still belong to the old mode.
        sleep(FanReadSleepMs);
        getDut(page);
        break;
    default:
        skip(2);
        break;
    }
}

void EthStramorTest::checkMAFan()
{
    if (fanStep == 1) {
        const quint32 run = m_run;
        // Asked after the read in full mode and before the switch to auto, so the answer concerns
        // fans at full.
        const bool running = questionBox(tr("FAN TEST"), tr("Are both fans running?"), true);
        if (!stillRunning(run))
            return;
        if (!running)
            emit sendText(QStringLiteral("--> ERROR::FanTest Full: Fans not running"));
    }
    if (fanStep == 1 || fanStep == 3)
        emit sendText(StramorChecks::maFanLine(StramorChecks::replyText(replyData)));
    ++fanStep;
    --stepIndex;
    emit stepUp();
}

void EthStramorTest::testReset()
{
    if (!GlobalVar::instance()->getCmdTestReset()) {
        skip(2);
        return;
    }
    emit updateStepProgress(resetStep, 4);
    const QString vrk = QStringLiteral("/config/vrk");
    switch (resetStep) {
    case 0:
        emit sendText(QStringLiteral("Checking version"));
        getDut(QStringLiteral("/stat/sys"));
        break;
    case 1:
        sleep(OverrideSleepMs);
        emit sendText(QStringLiteral("--Testing Reset switching to override--"));
        postDut(vrk, override(true));
        break;
    case 2:
        emit sendText(QStringLiteral("GET Reset state"));
        getDut(vrk);
        break;
    case 3:
        emit sendText(QStringLiteral("--Testing Reset switching override off--"));
        postDut(vrk, override(false));
        break;
    default:
        skip(2);
        break;
    }
}

void EthStramorTest::checkReset()
{
    const QString text = StramorChecks::replyText(replyData);
    const quint32 run = m_run;
    if (resetStep == 0) {
        QString version;
        if (StramorChecks::version(text, &version)) {
            emit sendText(QStringLiteral("Version v%1").arg(logField(version)));
            // This firmware reports the button without the override.
            if (version == QLatin1String("2.3.0")) {
                // Raised here and once more below, from 0 to 2, so the sub-step that switches the
                // override on is left out and the state is read next.
                ++resetStep;
                warningBox(tr("RESET TEST"), tr("Push the RESET button"));
            }
        }
    } else if (resetStep == 1) {
        // The prompt comes after the override has been posted and before sub-step 2 reads the
        // state, so the button press falls between the two.
        warningBox(tr("RESET TEST"), tr("Push the RESET button"));
    } else if (resetStep == 2) {
        emit sendText(StramorChecks::buttonPressed(text) ? QStringLiteral("Reset pressed")
                                                         : QStringLiteral("--> ERROR::ResetTest: Reset not pressed"));
    }
    if (!stillRunning(run))
        return;
    ++resetStep;
    --stepIndex;
    emit stepUp();
}

void EthStramorTest::getSpeeds()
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
    emit sendText(QStringLiteral("GET Port speeds"));
    getDut(QStringLiteral("/config/ports"));
}

void EthStramorTest::checkSpeeds()
{
    sendLines(StramorChecks::judgeSpeeds(StramorChecks::replyText(replyData), portCount));
    // One request is enough here, so the sequence moves on rather than back to getSpeeds.
    advance();
}

void EthStramorTest::testI2C()
{
    if (!GlobalVar::instance()->getCmdTestI2C()) {
        skip(2);
        return;
    }
    emit updateStepProgress(i2cCycle, 2);
    const QString page = QStringLiteral("/config/i2c_test");
    if (i2cCycle == 0) {
        emit sendText(QStringLiteral("Testing I2C set LED ON"));
        postDut(page, oneItem("state", "1"));
    } else if (i2cCycle == 1) {
        const quint32 run = m_run;
        // Sub-step 0 switched the LED on; it is switched off below whatever the answer.
        const bool on = questionBox(tr("I2C test"), tr("Is the I2C LED On?"));
        if (!stillRunning(run))
            return;
        emit sendText(on ? QStringLiteral("--> OK") : QStringLiteral("--> ERROR::I2cTest: FAILED"));
        emit sendText(QStringLiteral("Testing I2C set LED OFF"));
        postDut(page, oneItem("state", "0"));
    } else {
        skip(2);
    }
}

void EthStramorTest::checkI2C()
{
    ++i2cCycle;
    --stepIndex;
    emit stepUp();
}

void EthStramorTest::testPort()
{
    if (!GlobalVar::instance()->getCmdTestPorts()) {
        skip(2);
        return;
    }
    emit updateStepProgress(portCycle, portCount);
    if (portCycle < portCount) {
        const int i = portCycle;
        // The port indexes form a ring: with 16 ports, 0 pings 1 and 15 pings 0.
        const int t = targetOf(i);
        const QString command = StramorChecks::pingCommand(stationInterface(i), portAddresses.at(t), i + 1, t + 1);
        if (command.isEmpty()) {
            // Nothing that is not an address goes into the station's shell.
            qWarning() << "EthStramorTest: port" << i + 1 << "has no address to ping";
            // No request goes out, so checkPort will not run for this port. The flag and the
            // counter are set here instead, and checkPortResults later passes over its result.
            commandAccepted[i] = false;
            ++portCycle;
            emit stepUp();
            return;
        }
        // stationOf alternates between two stations per block of eight ports: index 6 goes to
        // station entry 0, 7 to 1 and 9 to 3.
        postForm(StramorChecks::stationUrl(stationAddresses.value(stationOf(i)), QStringLiteral("/cgi-bin/command.cgi")),
                 StramorChecks::formBody({qMakePair(QStringLiteral("cmd"), command),
                                          qMakePair(QStringLiteral("run"), QStringLiteral("run"))}));
        return;
    }
    // The end of the wait raises stepIndex once more, so 15 becomes 16 here and 17 afterwards.
    // Without this line the wait would lead to checkPort, which would go back and send pings
    // again.
    ++stepIndex;
    portCycle = 0;
    replyData.clear();
    startWait(scaled(TrafficWaitMs));
}

void EthStramorTest::checkPort()
{
    // Result files outlive a run on the station: only this run's command counts.
    commandAccepted[portCycle] = replyStatus >= 200 && replyStatus < 300;
    ++portCycle;
    --stepIndex;
    emit stepUp();
}

void EthStramorTest::testPortResults()
{
    if (!GlobalVar::instance()->getCmdTestPorts()) {
        skip(2);
        return;
    }
    emit updateStepProgress(portCycle, portCount);
    if (portCycle < portCount) {
        const int i = portCycle;
        // The file name has to match the port numbers given to pingCommand: index 0 reads test1_2
        // and, with 16 ports, index 15 reads test16_1.
        postForm(StramorChecks::stationUrl(stationAddresses.value(stationOf(i)), QStringLiteral("/cgi-bin/read.cgi")),
                 StramorChecks::formBody({qMakePair(QStringLiteral("file"),
                                                    QStringLiteral("/tmp/test%1_%2").arg(i + 1).arg(targetOf(i) + 1))}));
        return;
    }
    skip(2);
}

void EthStramorTest::checkPortResults()
{
    const int i = portCycle;
    if (commandAccepted[i])
        checkPingResult(i, targetOf(i), i % 2);
    replyData.clear();
    if (i + 1 == portCount)
        analyzePingResult();
    ++portCycle;
    --stepIndex;
    emit stepUp();
}

// Enters one ping for both of its ends. With an even port count a port's two pings land in
// different slots: index 3 gets slot 0 from the ping 2 to 3 and slot 1 from its own ping to 4.
void EthStramorTest::checkPingResult(int a, int b, int slot)
{
    switch (StramorChecks::pingResult(replyData)) {
    case StramorChecks::PingResult::Keep: break;
    case StramorChecks::PingResult::Lost: pingFlags[a][slot] = pingFlags[b][slot] = false; break;
    case StramorChecks::PingResult::Passed: pingFlags[a][slot] = pingFlags[b][slot] = true; break;
    }
    replyData.clear();
}

// One passed ping is enough for a port. If index 3 is dead, the pings 2 to 3 and 3 to 4 fail, but
// 2 still has the ping from 1 and 4 its ping to 5, so only port 4 is reported.
void EthStramorTest::analyzePingResult()
{
    for (int p = 0; p < portCount; ++p) {
        if (pingFlags[p][0] || pingFlags[p][1])
            emit sendText(QStringLiteral("Port %1: Traffic OK").arg(p + 1));
        else
            emit sendText(QStringLiteral("--> ERROR::DataTest: Port %1: Traffic error").arg(p + 1));
    }
}

// Switches ports 1 to 5 and 6 to 10 on in two groups with a wait after each, reads the status and
// switches all ten off. Waits end in checkPoe just as replies do, so each uses up a sub-step of
// its own.
void EthStramorTest::testPoe()
{
    if (!GlobalVar::instance()->getCmdTestPoe()) {
        skip(2);
        return;
    }
    emit updateStepProgress(poeCycle, 6);
    const QString config = QStringLiteral("/config/poe_config");
    switch (poeCycle) {
    case 0:
        emit sendText(QStringLiteral("Testing POE set PoE ON port 1 - 5"));
        postDut(config, StramorChecks::poeForm(1, 5, 1));
        break;
    case 1: startWait(scaled(PoeFirstWaitMs)); break;
    case 2:
        emit sendText(QStringLiteral("Testing POE set PoE ON port 6 - 10"));
        postDut(config, StramorChecks::poeForm(6, 10, 1));
        break;
    case 3: startWait(scaled(PoeSecondWaitMs)); break;
    case 4:
        emit sendText(QStringLiteral("Testing POE read status"));
        getDut(QStringLiteral("/stat/poe_status"));
        break;
    case 5:
        emit sendText(QStringLiteral("Testing POE set PoE OFF"));
        postDut(config, StramorChecks::poeForm(1, 10, 0));
        break;
    default:
        skip(2);
        break;
    }
}

void EthStramorTest::checkPoe()
{
    const int old = poeCycle;
    ++poeCycle;
    --stepIndex;
    // Judged before stepUp, while replyData still holds the status page; the next sub-step posts
    // the switch-off, whose reply is not judged.
    if (old == 4)
        analyzePoeResult();
    emit stepUp();
}

void EthStramorTest::analyzePoeResult()
{
    sendLines(StramorChecks::judgePoe(StramorChecks::replyText(replyData), portCount, 10, false));
}
