#pragma once

#include "ArtNetEngine.h"
#include "HubCableModel.h"
#include "Prompt.h"
#include "TestJig.h"

#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

// The DMX hub's jig in the test's namespace: the monitor's Art-Net engine on
// 127.0.0.1, four test nodes on 127.0.0.2 to 127.0.0.5 with the hub between
// them, their addresses in the hub test's settings, and a prompt handler that
// sets the hub's switches as the test asks. Needs QCoreApplication's
// organisation and application names set for the settings.
class HubJigFixture
{
public:
    static QList<QHostAddress> nodeAddresses();
    static QHostAddress monitorAddress();

    HubJigFixture();
    ~HubJigFixture();

    // False when an address is taken or missing (no namespace of its own).
    bool start();

    ArtNetEngine *engine() const { return m_engine.get(); }
    TestJig *jig() const { return m_jig.get(); }
    HubCableModel &hub() { return m_hub; }

    // Answers the address dialog; by default as Enter would (rejected).
    std::function<int()> dialogAnswer;
    QList<Prompt::Request> prompts;
    // Texts of the switch prompts in order.
    QStringList switchPrompts;

private:
    std::unique_ptr<ArtNetEngine> m_engine;
    std::unique_ptr<TestJig> m_jig;
    HubCableModel m_hub;
};
