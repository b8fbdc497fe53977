/*
 * Sets up a loopback jig in which the engine, the test nodes and the hub model work together. The
 * constructor installs the prompt handler, which turns prompt texts into hub switch states;
 * start() then connects the engine before it creates the jig, whose cable asks the hub model who
 * hears a driving port.
 */
#include "HubJigFixture.h"

#include "ArtNetTestNode.h"

#include <QDialog>
#include <QSettings>

QList<QHostAddress> HubJigFixture::nodeAddresses()
{
    return {QHostAddress(QStringLiteral("127.0.0.2")), QHostAddress(QStringLiteral("127.0.0.3")),
            QHostAddress(QStringLiteral("127.0.0.4")), QHostAddress(QStringLiteral("127.0.0.5"))};
}

QHostAddress HubJigFixture::monitorAddress()
{
    return QHostAddress(QStringLiteral("127.0.0.1"));
}

HubJigFixture::HubJigFixture()
{
    ArtNet::registerMetaTypes();
    Prompt::setHandler([this](const Prompt::Request &request) {
        prompts << request;
        Prompt::Answer answer;
        if (request.kind == Prompt::Kind::Dialog) {
            answer.dialogResult = dialogAnswer ? dialogAnswer() : int(QDialog::Rejected);
            return answer;
        }
        // Only texts that set a switch are logged here; prompts holds each request, dialogs
        // included.
        if (m_hub.applyPrompt(request.text))
            switchPrompts << request.text;
        answer.button = request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::Ok;
        return answer;
    });
}

HubJigFixture::~HubJigFixture()
{
    // The handler captures this, so it must not outlive the fixture.
    Prompt::setHandler({});
}

bool HubJigFixture::start()
{
    m_engine = std::make_unique<ArtNetEngine>(monitorAddress(), ArtNet::Port, 6, false);
    m_engine->setBcast(QStringLiteral("127.255.255.255"));
    if (!m_engine->connectSocket())
        return false;
    m_jig = std::make_unique<TestJig>(nodeAddresses(), monitorAddress());
    // The lambda reads m_hub when called, so later switch changes count without a new setCable().
    m_jig->setCable([this](int driving) { return m_hub.receivers(driving); });
    if (!m_jig->listen())
        return false;
    QSettings settings;
    settings.beginGroup(QStringLiteral("Test-Duv210"));
    const QList<QHostAddress> nodes = nodeAddresses();
    for (int n = 0; n < nodes.size(); ++n)
        settings.setValue(QStringLiteral("testip%1").arg(n + 1), nodes.at(n).toString());
    settings.remove(QStringLiteral("quick"));
    return true;
}
