/*
 * Holds the steps that the switch tests share: prompts, requests, and the LED and fan sequences. A
 * request's reply moves the machine to the next step, while skip() and checkLed() move stepIndex
 * themselves and emit stepUp. The LED and fan sequences span two steps, one that sends and one
 * that handles the reply and goes back. A stop during an open prompt is noticed by comparing m_run
 * through stillRunning().
 */
#include "StramorTestBase.h"

#include "GlobalVar.h"
#include "Prompt.h"

#include <QCoreApplication>
#include <QThread>

StramorTestBase::StramorTestBase(int ports, int maxPorts, int finishStep, int totalSteps)
    : portCount(ports)
    , modelPortCount(ports)
    , m_finishStep(finishStep)
    , m_totalSteps(totalSteps)
{
    // A coarse timer may end a 30 s wait 1.5 s early.
    waitTimer.setTimerType(Qt::PreciseTimer);
    // 0 means that no count was requested. A rejected count leaves portCount at the model's number
    // and is reported later by logRejectedPortCount.
    m_requestedPorts = GlobalVar::instance()->getCmdNoPorts();
    if (m_requestedPorts != 0) {
        // A count the model cannot have would read past its tables.
        if (m_requestedPorts >= 1 && m_requestedPorts <= qMin(ports, maxPorts))
            portCount = m_requestedPorts;
        else
            m_rejectedPortCount = true;
    }
    if (isMa()) {
        user = QStringLiteral("administrator");
        password = StramorChecks::administratorPassword();
    } else {
        user = QStringLiteral("admin");
    }
    emit updateStepProgress(0, 1);
}

bool StramorTestBase::isMa()
{
    return GlobalVar::instance()->getCmdProductNo() == MaProductNo;
}

void StramorTestBase::skip(int count)
{
    stepIndex += count;
    emit stepUp();
}

void StramorTestBase::logRejectedPortCount()
{
    if (m_rejectedPortCount)
        emit sendText(QStringLiteral("-testports %1 not used: the model has %2 ports").arg(m_requestedPorts).arg(portCount));
}

int StramorTestBase::scaled(int ms) const
{
    return int(ms * m_waitScale);
}

// Blocks the GUI thread, so neither a stop nor a reply is handled until it returns. Waits that
// must stay stoppable go through startWait.
void StramorTestBase::sleep(int ms) const
{
    // The sequence pauses the whole program here, as the switch needs.
    QThread::msleep(ulong(scaled(ms)));
}

void StramorTestBase::sendLines(const QStringList &lines)
{
    for (const QString &line : lines)
        emit sendText(line);
}

void StramorTestBase::postDut(const QString &path, const StramorChecks::Form &form)
{
    postForm(StramorChecks::dutUrl(dutAddress, user, password, path), StramorChecks::formBody(form));
}

void StramorTestBase::getDut(const QString &path)
{
    getPage(StramorChecks::dutUrl(dutAddress, user, password, path));
}

void StramorTestBase::infoPrompt(const QString &status, const QString &text)
{
    // The status and the sound come before the box, because code after it runs only once the
    // operator has closed it.
    emit showMessage(status, StatusMessageMs);
    playReadySound();
    Prompt::information(nullptr, QString(), text);
}

void StramorTestBase::warningBox(const QString &title, const QString &text)
{
    Prompt::warning(nullptr, title, text);
}

bool StramorTestBase::questionBox(const QString &title, const QString &text, bool warningIcon)
{
    const auto buttons = QMessageBox::Yes | QMessageBox::No;
    const QMessageBox::StandardButton answer = warningIcon
        ? Prompt::warning(nullptr, title, text, buttons, QMessageBox::No)
        : Prompt::question(nullptr, title, text, buttons, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void StramorTestBase::disconnectProgrammer()
{
    if (!GlobalVar::instance()->getCmdTestDisconnect()) {
        advance();
        return;
    }
    emit updateStepProgress(0, 1);
    // The run number is copied before the prompt, as the test can be stopped while the box is
    // open. Without the check, closing the box would advance a run that has ended.
    const quint32 run = m_run;
    infoPrompt(QStringLiteral("Disconnecting programmer"), tr("Disconnect program cable!"));
    if (stillRunning(run))
        advance();
}

void StramorTestBase::testSerial()
{
    if (!GlobalVar::instance()->getCmdTestSerial()) {
        advance();
        return;
    }
    emit updateStepProgress(0, 1);
    const quint32 run = m_run;
    infoPrompt(QStringLiteral("Test serial console"),
               tr("Wait for serial console to come up and press enter in the serial console"));
    if (stillRunning(run))
        startWait(scaled(SerialWaitMs));
}

void StramorTestBase::startTest()
{
    emit stepUp();
}

void StramorTestBase::stopTest()
{
    logStopped();
    // The waits end before stepIndex is set; a late reply or time-out would otherwise advance past
    // m_finishStep. stepUp then lets that step run.
    cancelWaits();
    endRun();
    stepIndex = m_finishStep;
    resetVariables();
    emit stepUp();
}

void StramorTestBase::resetVariables()
{
    ledStep = 0;
    resetCounters();
    emit updateStepProgress(0, 1);
}

void StramorTestBase::finish()
{
    // Step 0 makes the object ready for another startTest. testFinished goes last, when the
    // counters are already reset.
    stepIndex = 0;
    endRun();
    resetVariables();
    emit updateTotalProgress(runningStep, m_totalSteps);
    emit testFinished();
}

StramorChecks::Form StramorTestBase::ledForm(const LedRow &row, int ports)
{
    StramorChecks::Form form;
    // A negative portValue leaves the port items out. Ports count from 0 here, unlike the outputs
    // in pwmForm.
    if (row.portValue >= 0) {
        for (int p = 0; p < ports; ++p)
            form << qMakePair(QStringLiteral("port_%1").arg(p), QString::number(row.portValue));
    }
    // "a=1&b=2" becomes two pairs; the value is everything after the first "=", so "a=b=c" gives
    // "b=c".
    for (const QString &item : QString::fromLatin1(row.extras).split(QLatin1Char('&'), Qt::SkipEmptyParts))
        form << qMakePair(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1));
    return form;
}

// If this is step 7, the reply to its request advances to step 8, where checkLed adds 1 to ledStep
// and returns to 7. After the last row, skip(2) goes on to step 9.
void StramorTestBase::ledSubStep(const LedRow *rows, int count, const char *context, const QString &page)
{
    emit updateStepProgress(ledStep, count);
    if (ledStep >= count) {
        skip(2);
        return;
    }
    const LedRow &row = rows[ledStep];
    // The question is asked before this row's request goes out, so it concerns the LEDs as the
    // previous row left them.
    if (row.question) {
        const quint32 run = m_run;
        const bool yes = questionBox(tr("LED test"), QCoreApplication::translate(context, row.question));
        if (!stillRunning(run))
            return;
        emit sendText(yes ? QStringLiteral("--> OK") : QString::fromLatin1(row.error));
    }
    emit sendText(QString::fromLatin1(row.announcement));
    // Uses the model's port count, so a reduced portCount still drives the LEDs of all ports.
    postDut(page, ledForm(row, modelPortCount));
}

void StramorTestBase::checkLed()
{
    ++ledStep;
    --stepIndex;
    emit stepUp();
}

StramorChecks::Form StramorTestBase::pwmForm(int outputs, int percent)
{
    StramorChecks::Form form;
    for (int n = 1; n <= outputs; ++n)
        form << qMakePair(QStringLiteral("pwm_%1").arg(n), QString::number(percent));
    return form;
}

StramorChecks::Form StramorTestBase::override(bool on)
{
    return {qMakePair(QStringLiteral("override"), QString::number(on ? 1 : 0))};
}

// Sends one request per call and does not change fanStep: the caller must raise it and return to
// this step after each reply. Any value past 4 leaves the sequence, jumping over the step that
// handles the reply.
void StramorTestBase::fanSubStep(int fanStep, int pwmOutputs, int readSleepMs)
{
    emit updateStepProgress(fanStep, FanSteps);
    const QString vrk = QStringLiteral("/config/vrk");
    switch (fanStep) {
    case 0:
        sleep(OverrideSleepMs);
        emit sendText(QStringLiteral("--Testing Fans switching to override--"));
        postDut(vrk, override(true));
        break;
    case 1:
        emit sendText(QStringLiteral("Set Fans to 60%"));
        postDut(vrk, pwmForm(pwmOutputs, 60));
        break;
    case 2:
        emit sendText(QStringLiteral("GET Fans"));
        // The pause lies between setting 60% and reading, so the fans have time to change speed
        // before they are measured.
        sleep(readSleepMs);
        getDut(vrk);
        break;
    case 3:
        emit sendText(QStringLiteral("Set Fans off"));
        postDut(vrk, pwmForm(pwmOutputs, 0));
        break;
    case 4:
        emit sendText(QStringLiteral("--Testing Fans switching override off--"));
        postDut(vrk, override(false));
        break;
    default: skip(2); break;
    }
}
