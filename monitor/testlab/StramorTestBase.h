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
    static constexpr int FanSteps = 5;
    static constexpr int OverrideSleepMs = 1000;
    static constexpr int MaProductNo = 55;

    // One row of an LED pattern table: the question about the row before it,
    // its error line, the form (port keys first) and the announcement.
    struct LedRow {
        const char *question; // none: null
        const char *error;
        int portValue;        // -1: no port keys
        const char *extras;   // "key=value&..." after the port keys
        const char *announcement;
    };

    // Tests: every wait and pause multiplied by `scale`.
    void setWaitScale(double scale) { m_waitScale = scale; }
    int ports() const { return portCount; }

public slots:
    void startTest() override;
    void stopTest() override;

protected:
    // ports: the model's port count; maxPorts: what the test's tables cover.
    StramorTestBase(int ports, int maxPorts, int finishStep, int totalSteps);

    // Zeroes the test's own counters.
    virtual void resetCounters() = 0;
    // The finish step: back to the set-up step, counters zeroed.
    void finish();
    void resetVariables();

    // One LED sub-step of a pattern table whose texts are translated in `context`.
    void ledSubStep(const LedRow *rows, int count, const char *context, const QString &page);
    void checkLed();
    static StramorChecks::Form ledForm(const LedRow &row, int ports);
    // One fan sub-step on /config/vrk: override, PWM at 60 %, reading after
    // readSleepMs, PWM off, override off; pwmOutputs outputs are driven.
    void fanSubStep(int fanStep, int pwmOutputs, int readSleepMs);
    static StramorChecks::Form pwmForm(int outputs, int percent);
    static StramorChecks::Form override(bool on);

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
    int m_finishStep;
    int m_totalSteps;
    bool m_rejectedPortCount = false;
    int m_requestedPorts = 0;
    double m_waitScale = 1.0;
};
