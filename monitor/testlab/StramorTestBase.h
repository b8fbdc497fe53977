#pragma once

#include "RbxTest.h"
#include "StramorChecks.h"

#include <QHostAddress>

// What the two switch production tests do alike: the DUT's user and password,
// requests to its web pages, the pauses and prompts of the sequence, and the
// programmer and serial console steps.
class StramorTestBase : public RbxTest
{
    Q_OBJECT
public:
    static constexpr int SerialWaitMs = 30000;
    static constexpr int OverrideSleepMs = 1000;
    static constexpr int MaProductNo = 55;

    // Tests: every wait and pause multiplied by `scale`.
    void setWaitScale(double scale) { m_waitScale = scale; }
    int ports() const { return portCount; }

protected:
    // ports: the model's port count; maxPorts: what the test's tables cover.
    StramorTestBase(int ports, int maxPorts);

    void disconnectProgrammer();
    void testSerial();

    // The line that says a "-testports" count was not used (once per run).
    void logRejectedPortCount();
    void postDut(const QString &path, const StramorChecks::Form &form);
    void getDut(const QString &path);
    void sendLines(const QStringList &lines);
    void sleep(int ms) const;
    int scaled(int ms) const;
    // Prompts run a nested event loop in which the run may be stopped.
    bool stillRunning(quint32 run) const { return run == m_run; }
    void endRun() { ++m_run; }
    void infoPrompt(const QString &status, const QString &text);
    void warningBox(const QString &title, const QString &text);
    // Only a deliberate Yes passes: a box nobody answered is a failure.
    bool questionBox(const QString &title, const QString &text, bool warningIcon = false);
    static bool isMa();
    // Skips `count` steps on.
    void skip(int count);

    int portCount;
    int modelPortCount;
    QHostAddress dutAddress;
    QString user;
    QString password;
    // The step whose operation runs (nested steps update it).
    int runningStep = 0;
    int ledStep = 0;
    quint32 m_run = 0;

private:
    bool m_rejectedPortCount = false;
    int m_requestedPorts = 0;
    double m_waitScale = 1.0;
};
