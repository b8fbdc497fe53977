#pragma once

#include "Prompt.h"
#include "ScriptedStramorSwitch.h"
#include "ScriptedTestStation.h"

#include <QList>
#include <functional>
#include <memory>

// The bench of the switch tests in the test's namespace: the switch on
// 127.0.0.10, test stations on 127.0.0.11 and on, their addresses in the
// test's settings group, and a prompt handler that does what the prompts
// ask of the switch and answers questions Yes. Needs QCoreApplication's
// organisation and application names set for the settings.
class StramorBench
{
public:
    static QHostAddress dutAddress() { return QHostAddress(QStringLiteral("127.0.0.10")); }
    static QHostAddress stationAddress(int index) { return QHostAddress(quint32(0x7f00000b + index)); }

    // stations: 4 for the 12- to 16-port models, 1 for the 26-port model.
    StramorBench(int ports, int stations);
    ~StramorBench();

    // False when an address is taken (no namespace of its own).
    bool start();
    // The settings group "Test-Stramor <portCount>" with the bench's addresses.
    void writeSettings(int portCount) const;
    // Ends a run on the stations (their files become the last run's).
    void newRun();

    ScriptedStramorSwitch &dut() { return *m_dut; }
    ScriptedTestStation &station(int index) { return *m_stations.at(index); }
    int stationCount() const { return m_stations.size(); }
    // Requests that reached the switch and the stations.
    int requestCount() const;

    QList<Prompt::Request> prompts;
    // The answer to Yes/No boxes; Yes by default.
    QMessageBox::StandardButton questionAnswer = QMessageBox::Yes;
    // Answers the address dialog; by default as Enter would (rejected).
    std::function<int(QDialog *)> dialogAnswer;
    // Runs on every prompt after it is recorded (tests stop runs there).
    std::function<void(const Prompt::Request &)> onPrompt;

private:
    std::unique_ptr<ScriptedStramorSwitch> m_dut;
    QList<ScriptedTestStation *> m_stations;
};
