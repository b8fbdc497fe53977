/*
 * Sets up a complete bench in one process: scripted splitters, the Art-Net engine with its RDM
 * control, a test jig with a modelled cable, and a bridge between jig and splitters. The
 * constructor makes the splitter node and takes over the prompts, addSplitter() fills the node,
 * and start() opens the sockets, connects the parts and writes the node addresses to the settings.
 * The prompt handler, the RDM controller and the device data are global, so only one fixture may
 * exist at a time, and the destructor releases them.
 */
#include "SplitterJigFixture.h"

#include "GlobalVar.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmDeviceData.h"

#include <QDialog>
#include <QRegularExpression>
#include <QSettings>

namespace {

// The leading 02 marks a locally administered address, which cannot clash with one assigned by a
// manufacturer.
constexpr char kControllerMac[] = "02:00:00:4d:4f:4e";

} // namespace

QHostAddress SplitterJigFixture::monitorAddress()
{
    return QHostAddress(QStringLiteral("127.0.0.1"));
}

QHostAddress SplitterJigFixture::broadcastAddress()
{
    return QHostAddress(QStringLiteral("127.255.255.255"));
}

QList<QHostAddress> SplitterJigFixture::nodeAddresses(SplitterCableModel::Cabling cabling)
{
    const int count = cabling == SplitterCableModel::Cabling::Kestrix16 ? 2 : 4;
    QList<QHostAddress> out;
    for (int n = 0; n < count; ++n)
        out << QHostAddress(QStringLiteral("127.0.0.%1").arg(n + 2));
    return out;
}

QString SplitterJigFixture::settingsGroup(SplitterCableModel::Cabling cabling)
{
    return cabling == SplitterCableModel::Cabling::Kestrix16 ? QStringLiteral("Kestrix16") : QStringLiteral("Kestrix210");
}

SplitterJigFixture::SplitterJigFixture(SplitterCableModel::Cabling cabling)
    : m_cable(cabling)
{
    ArtNet::registerMetaTypes();
    // The splitters use the address of the jig's first node; the bridge made in start() is given
    // both.
    m_splitters = std::make_unique<ScriptedSplitterNode>(nodeAddresses(cabling).first());
    m_splitters->setController(monitorAddress());
    Prompt::setHandler([this](const Prompt::Request &request) {
        prompts << request;
        // The hook runs before the answer is worked out, so it can still change ledAnswers or
        // dialogAnswer for this very prompt.
        if (onPrompt)
            onPrompt(request);
        Prompt::Answer answer;
        if (request.kind == Prompt::Kind::Dialog) {
            // A dialog is rejected unless the test supplies an answer, and it returns here without
            // pushing any buttons.
            answer.dialogResult = dialogAnswer ? dialogAnswer() : int(QDialog::Rejected);
            return answer;
        }
        // The buttons are pushed before the prompt returns, so the caller finds them pushed when
        // it goes on.
        m_splitters->applyPrompt(request.text);
        static const QRegularExpression led(QStringLiteral("^Are all port LEDs, (\\w+)\\?$"));
        const QRegularExpressionMatch colour = led.match(request.text);
        if (colour.hasMatch()) {
            // The colour word is the key: "Are all port LEDs, red?" looks up "red", and a colour
            // without an entry is answered with Yes.
            answer.button = ledAnswers.value(colour.captured(1), QMessageBox::Yes);
            return answer;
        }
        // Yes is taken when it is offered, then the default button, then Ok. A prompt with Ok and
        // Cancel whose default is Cancel is therefore cancelled.
        answer.button = request.buttons.testFlag(QMessageBox::Yes)
                            ? QMessageBox::Yes
                            : request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::Ok;
        return answer;
    });
}

SplitterJigFixture::~SplitterJigFixture()
{
    // The handler captured this object, so it goes first; a prompt during the teardown must not
    // reach members that are being destroyed.
    Prompt::setHandler({});
    if (GlobalVar::instance()->rdmController() == m_control.get())
        GlobalVar::instance()->setRdmController(nullptr);
    // Users go before what they use: the bridge before the jig whose node it was given, and the
    // control before the store it points to. After a start() that failed halfway some of these are
    // null, which reset() accepts.
    m_bridge.reset();
    m_jig.reset();
    m_control.reset();
    GlobalVar::instance()->rdmDeviceData()->clearData();
    m_store.reset();
    m_engine.reset();
}

T_Uid SplitterJigFixture::addSplitter(quint32 deviceId, const ScriptedSplitterNode::Splitter &splitter, quint8 port)
{
    const T_Uid uid = m_splitters->addSplitter(deviceId, splitter, port);
    // The first splitter added is the one whose test mode and preset the cable checks in start().
    if (!m_hasDut) {
        m_dut = uid;
        m_hasDut = true;
    }
    return uid;
}

bool SplitterJigFixture::start()
{
    Preferences::instance()->setPref(QStringLiteral("RdmGeneralPref"), QStringLiteral("getTod"), true);
    Preferences::instance()->dialog()->readPreferences();
    m_engine = std::make_unique<ArtNetEngine>(monitorAddress(), ArtNet::Port, 6, false);
    m_engine->setBcast(broadcastAddress().toString());
    m_engine->setMac(QString::fromLatin1(kControllerMac));
    if (!m_engine->connectSocket())
        return false;
    m_store = std::make_unique<NetworkDeviceData>();
    RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
    registry->clearData();
    m_control = std::make_unique<RdmControl>(m_store.get(), registry);
    // RDM responses are addressed to the UID that asked, so the control has to use the engine's.
    m_control->setUid(m_engine->getRdmUid());
    GlobalVar::instance()->setRdmController(m_control.get());
    ArtNetEngine *e = m_engine.get();
    RdmControl *c = m_control.get();
    // Poll replies fill the store, which asks for the table of devices; the table goes to the
    // control, whose RDM requests leave through the engine and whose responses come back the same
    // way.
    QObject::connect(e, &ArtNetEngine::receivedArtPollReply, m_store.get(), &NetworkDeviceData::processArtPollReply);
    QObject::connect(m_store.get(), &NetworkDeviceData::requestArtTod, e, &ArtNetEngine::sendArtTodRequest);
    QObject::connect(c, &RdmControl::requestArtTod, e, &ArtNetEngine::sendArtTodRequest);
    QObject::connect(e, &ArtNetEngine::receivedArtTodData, c, &RdmControl::processArtTodData);
    QObject::connect(e, &ArtNetEngine::receivedArtRdm, c, &RdmControl::processArtRdm);
    QObject::connect(c, &RdmControl::sendArtRdm, e, &ArtNetEngine::sendArtRdm);

    const QList<QHostAddress> nodes = nodeAddresses(m_cable.cabling());
    m_jig = std::make_unique<TestJig>(nodes, monitorAddress());
    m_jig->setCable([this](int driving) {
        // The state is read afresh on each call. With dmxNeedsTestMode set, recalling preset 2
        // while test mode is off still gives no receivers; with no splitter added, the condition
        // is skipped.
        if (dmxNeedsTestMode && m_hasDut) {
            const ScriptedSplitterNode::Splitter &s = m_splitters->splitter(m_dut);
            if (!s.testMode || s.preset != 2)
                return QList<int>();
        }
        return m_cable.receivers(driving);
    });
    if (!m_jig->listen())
        return false;
    m_bridge = std::make_unique<JigRdmBridge>(m_jig->node(0), m_splitters.get(), monitorAddress(), broadcastAddress());
    if (!m_bridge->listen())
        return false;

    QSettings settings;
    settings.beginGroup(settingsGroup(m_cable.cabling()));
    // Keys count from 1, so the first node is stored as testip1 = 127.0.0.2.
    for (int n = 0; n < nodes.size(); ++n)
        settings.setValue(QStringLiteral("testip%1").arg(n + 1), nodes.at(n).toString());
    // Settings outlive the process, so a value left by an earlier run is removed.
    settings.remove(QStringLiteral("quick"));
    return true;
}
