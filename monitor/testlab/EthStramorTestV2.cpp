#include "EthStramorTestV2.h"

#include "GlobalVar.h"
#include "Prompt.h"
#include "StramorSetupDialog.h"

#include <QSettings>

namespace {

struct LedRow {
    const char *question;
    const char *error;
    int portValue; // -1: no port keys
    const char *extras;
    const char *announcement;
};

const LedRow kLedRows[] = {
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
constexpr int kLedRowCount = int(sizeof kLedRows / sizeof kLedRows[0]);

StramorChecks::Form ledForm(const LedRow &row, int ports)
{
    StramorChecks::Form form;
    if (row.portValue >= 0) {
        for (int p = 0; p < ports; ++p)
            form << qMakePair(QStringLiteral("port_%1").arg(p), QString::number(row.portValue));
    }
    for (const QString &item : QString::fromLatin1(row.extras).split(QLatin1Char('&'), Qt::SkipEmptyParts))
        form << qMakePair(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1));
    return form;
}

StramorChecks::Form pwmForm(int value)
{
    StramorChecks::Form form;
    for (int n = 1; n <= 3; ++n)
        form << qMakePair(QStringLiteral("pwm_%1").arg(n), QString::number(value));
    return form;
}

StramorChecks::Form override(bool on)
{
    return {qMakePair(QStringLiteral("override"), QString::number(on ? 1 : 0))};
}

} // namespace

EthStramorTestV2::EthStramorTestV2(ArtNetEngine *, int ports)
    : StramorTestBase(ports, MaxPorts)
{
}

void EthStramorTestV2::startTest()
{
    emit stepUp();
}

void EthStramorTestV2::stopTest()
{
    logStopped();
    cancelWaits();
    endRun();
    stepIndex = FinishStep;
    resetVariables();
    emit stepUp();
}

void EthStramorTestV2::resetVariables()
{
    ledStep = fanStep = buttonStep = speedCycle = poeCycle = 0;
    trafficStarted = false;
    emit updateStepProgress(0, 1);
}

void EthStramorTestV2::step()
{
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
    case FinishStep: finish(); return;
    default: return;
    }
    emit updateTotalProgress(runningStep, TotalSteps);
}

void EthStramorTestV2::finish()
{
    stepIndex = 0;
    endRun();
    resetVariables();
    emit updateTotalProgress(runningStep, TotalSteps);
    emit testFinished();
}

void EthStramorTestV2::setIps()
{
    GlobalVar *global = GlobalVar::instance();
    QSettings settings;
    settings.beginGroup(QStringLiteral("Test-Stramor %1").arg(portCount));
    const bool dutGiven = !global->getCmdIp1().isEmpty();
    const bool secGiven = !global->getCmdIp2().isEmpty();
    dutAddress = QHostAddress(dutGiven ? global->getCmdIp1()
                                       : settings.value(QStringLiteral("dutip"), QStringLiteral("192.168.1.1")).toString());
    stationAddress = QHostAddress(secGiven ? global->getCmdIp2()
                                           : settings.value(QStringLiteral("secip"), QStringLiteral("192.168.0.2")).toString());
    if (!(global->getCmdTestNoIps() && dutGiven)) {
        emit showMessage(QStringLiteral("Setting IP addresses"), StatusMessageMs);
        emit updateStepProgress(1, 2);
        StramorSetupDialog dialog;
        if (!dutGiven)
            dialog.addDutField(dutAddress);
        if (!secGiven)
            dialog.addSecondField(stationAddress);
        dialog.addButtons(1);
        const quint32 run = m_run;
        const bool accepted = Prompt::exec(&dialog) == QDialog::Accepted;
        if (!stillRunning(run))
            return;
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
    emit updateStepProgress(ledStep, kLedRowCount);
    if (ledStep >= kLedRowCount) {
        skip(2);
        return;
    }
    const LedRow &row = kLedRows[ledStep];
    if (row.question) {
        const quint32 run = m_run;
        const bool yes = questionBox(tr("LED test"), tr(row.question));
        if (!stillRunning(run))
            return;
        emit sendText(yes ? QStringLiteral("--> OK") : QString::fromLatin1(row.error));
    }
    emit sendText(QString::fromLatin1(row.announcement));
    postDut(QStringLiteral("/config/vrk"), ledForm(row, modelPortCount));
}

void EthStramorTestV2::checkLed()
{
    ++ledStep;
    --stepIndex;
    emit stepUp();
}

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
    emit updateStepProgress(fanStep, 5);
    const QString vrk = QStringLiteral("/config/vrk");
    switch (fanStep) {
    case 0:
        sleep(OverrideSleepMs);
        emit sendText(QStringLiteral("--Testing Fans switching to override--"));
        postDut(vrk, override(true));
        break;
    case 1:
        emit sendText(QStringLiteral("Set Fans to 60%"));
        postDut(vrk, pwmForm(60));
        break;
    case 2:
        emit sendText(QStringLiteral("GET Fans"));
        sleep(FanReadSleepMs);
        getDut(vrk);
        break;
    case 3:
        emit sendText(QStringLiteral("Set Fans off"));
        postDut(vrk, pwmForm(0));
        break;
    case 4:
        emit sendText(QStringLiteral("--Testing Fans switching override off--"));
        postDut(vrk, override(false));
        break;
    default: skip(2); break;
    }
}

void EthStramorTestV2::checkFan()
{
    if (fanStep == 2) {
        GlobalVar *global = GlobalVar::instance();
        sendLines(StramorChecks::judgeFans(StramorChecks::replyText(replyData), 4, {1, 2, 3, 4},
                                           global->getCmdTestFanMinRpm(), global->getCmdTestFanMaxRpm()));
    }
    ++fanStep;
    --stepIndex;
    emit stepUp();
}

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
    if (buttonStep == 0) {
        warningBox(tr("BUTTON TEST"), tr("Push the Mode button"));
        if (!stillRunning(run))
            return;
    } else if (buttonStep == 1) {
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
    const bool own = GlobalVar::instance()->getCmdProductNo() == StationProductNo;
    return QLatin1Char('/') + (own ? QString::fromLatin1(page26D) : QStringLiteral("test.php"));
}

void EthStramorTestV2::testPorts()
{
    if (!GlobalVar::instance()->getCmdTestPorts()) {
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
    if (trafficStarted)
        sendLines(StramorChecks::judgeTraffic(StramorChecks::replyText(replyData)));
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
    if (old == 2)
        analyzePoeResult();
    emit stepUp();
}

void EthStramorTestV2::analyzePoeResult()
{
    sendLines(StramorChecks::judgePoe(StramorChecks::replyText(replyData), portCount, LastPoePort, true));
}
