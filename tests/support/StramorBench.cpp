/*
 * Puts a scripted switch and its test stations on loopback addresses and answers the prompts a
 * test run raises. The constructor builds the objects and installs the prompt handler, start()
 * then opens their listeners, and writeSettings() stores the matching addresses for the code under
 * test. The handler records a prompt, works out its answer, applies its text to the switch and
 * then runs the test's hook.
 */
#include "StramorBench.h"

#include "EthStramorTest.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>

namespace {

// Null when no top-level dialog bears this object name; the handler then answers Rejected without
// calling dialogAnswer.
QDialog *openDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->objectName() == QLatin1String("stramorAddresses"))
            return dialog;
    }
    return nullptr;
}

} // namespace

StramorBench::StramorBench(int ports, int stations)
    : m_dut(new ScriptedStramorSwitch(dutAddress(), ports))
{
    m_dut->setLinksNeedStation(stations == 1);
    for (int j = 0; j < stations; ++j) {
        auto *station = new ScriptedTestStation(stationAddress(j), m_dut.get());
        // The ping targets are the default port addresses of the settings.
        station->setPortOf([](const QString &target) {
            // Gives the port counted from 1, so the default address of index 0 yields port 1; 0
            // means the target belongs to no port.
            for (int i = 0; i < EthStramorTest::MaxPorts; ++i) {
                if (EthStramorTest::defaultPortAddress(i) == target)
                    return i + 1;
            }
            return 0;
        });
        m_stations << station;
    }
    Prompt::setHandler([this](const Prompt::Request &request) {
        prompts << request;
        Prompt::Answer answer;
        if (request.kind == Prompt::Kind::Dialog) {
            QDialog *dialog = openDialog();
            answer.dialogResult = dialogAnswer && dialog ? dialogAnswer(dialog) : int(QDialog::Rejected);
        } else if (request.buttons & QMessageBox::Yes) {
            answer.button = questionAnswer;
        } else {
            answer.button = QMessageBox::Ok;
        }
        // Done before onPrompt, so the hook runs with the prompt already applied to the switch.
        m_dut->applyPrompt(request.text);
        if (onPrompt)
            onPrompt(request);
        return answer;
    });
}

StramorBench::~StramorBench()
{
    // The handler captures this, so it goes first. The stations were given a pointer to the
    // switch, which m_dut frees only after this body.
    Prompt::setHandler({});
    qDeleteAll(m_stations);
}

bool StramorBench::start()
{
    if (!m_dut->listen())
        return false;
    for (ScriptedTestStation *station : qAsConst(m_stations)) {
        if (!station->listen())
            return false;
    }
    return true;
}

void StramorBench::writeSettings(int portCount) const
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Test-Stramor %1").arg(portCount));
    settings.setValue(QStringLiteral("dutip"), dutAddress().toString());
    if (m_stations.size() == 1) {
        settings.setValue(QStringLiteral("secip"), stationAddress(0).toString());
    } else {
        for (int j = 0; j < m_stations.size(); ++j)
            settings.setValue(QStringLiteral("TOSIp%1").arg(j), stationAddress(j).toString());
    }
}

void StramorBench::newRun()
{
    for (ScriptedTestStation *station : qAsConst(m_stations))
        station->newRun();
}

int StramorBench::requestCount() const
{
    int count = m_dut->requests().size();
    for (ScriptedTestStation *station : m_stations)
        count += station->requests().size();
    return count;
}
