#include "StramorTestBase.h"

#include "GlobalVar.h"
#include "Prompt.h"

#include <QThread>

StramorTestBase::StramorTestBase(int ports, int maxPorts)
    : portCount(ports)
    , modelPortCount(ports)
{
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
