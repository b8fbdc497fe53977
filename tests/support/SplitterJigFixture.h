#pragma once

#include "ArtNetEngine.h"
#include "JigRdmBridge.h"
#include "NetworkDeviceData.h"
#include "Prompt.h"
#include "RdmControl.h"
#include "ScriptedSplitterNode.h"
#include "SplitterCableModel.h"
#include "TestJig.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

// The splitter's jig in the test's namespace, wired as the program wires
// it: the monitor's Art-Net engine on 127.0.0.1 with a device store and the
// RDM controller (made GlobalVar's), two (1.6) or four (2.10) test nodes on
// 127.0.0.2 onwards with the splitter's cabling between them, the splitters
// behind test node 1 (RDM once the test posts its RDM form), the node
// addresses in the test's settings group, and a prompt handler that answers
// the LED questions (Yes unless told otherwise) and pushes the buttons a
// button prompt asks for. Needs QCoreApplication's organisation and
// application names set for the settings.
class SplitterJigFixture
{
public:
    static QHostAddress monitorAddress();
    static QHostAddress broadcastAddress();
    static QList<QHostAddress> nodeAddresses(SplitterCableModel::Cabling cabling);
    // "Kestrix16" or "Kestrix210".
    static QString settingsGroup(SplitterCableModel::Cabling cabling);

    explicit SplitterJigFixture(SplitterCableModel::Cabling cabling);
    ~SplitterJigFixture();
    SplitterJigFixture(const SplitterJigFixture &) = delete;
    SplitterJigFixture &operator=(const SplitterJigFixture &) = delete;

    // False when an address is taken or missing (no namespace of its own).
    bool start();

    // A splitter behind test node 1, on physical port `port` (node port
    // port - 1); the first one added is the device under test.
    T_Uid addSplitter(quint32 deviceId, const ScriptedSplitterNode::Splitter &splitter = {}, quint8 port = 1);
    T_Uid dut() const { return m_dut; }
    QString dutText() const { return m_dut.toString(); }
    ScriptedSplitterNode::Splitter &splitter(const T_Uid &uid) { return m_splitters->splitter(uid); }
    ScriptedSplitterNode &splitters() { return *m_splitters; }

    ArtNetEngine *engine() const { return m_engine.get(); }
    NetworkDeviceData *store() const { return m_store.get(); }
    RdmControl *control() const { return m_control.get(); }
    TestJig *jig() const { return m_jig.get(); }
    JigRdmBridge *bridge() const { return m_bridge.get(); }
    SplitterCableModel &cable() { return m_cable; }

    // With it the cable passes DMX only while the device under test is in
    // test mode with preset 2 recalled.
    bool dmxNeedsTestMode = false;
    // Answers the set-up dialog; by default as Enter would (rejected).
    std::function<int()> dialogAnswer;
    // Answers of the LED questions by colour name ("Red", "Green", "Blue").
    QHash<QString, QMessageBox::StandardButton> ledAnswers;
    // Runs on every prompt before it is answered (to press Stop, say).
    std::function<void(const Prompt::Request &)> onPrompt;
    QList<Prompt::Request> prompts;

private:
    SplitterCableModel m_cable;
    std::unique_ptr<ArtNetEngine> m_engine;
    std::unique_ptr<NetworkDeviceData> m_store;
    std::unique_ptr<RdmControl> m_control;
    std::unique_ptr<TestJig> m_jig;
    std::unique_ptr<ScriptedSplitterNode> m_splitters;
    std::unique_ptr<JigRdmBridge> m_bridge;
    T_Uid m_dut{};
    bool m_hasDut = false;
};
