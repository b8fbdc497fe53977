/*
 * Builds the store, the engines and a window on a loopback address, connects them, and takes them
 * down in a fixed order. Data runs from the engines through EngineWiring to the store, and the
 * store's log messages go on to the model of the log widget.
 */
#include "FloodRig.h"

#include "ArtNetEngine.h"
#include "ArtNetLogModel.h"
#include "ArtNetLogWidget.h"
#include "EngineWiring.h"
#include "LoopwayEngine.h"
#include "NetworkDeviceData.h"
#include "RdmControl.h"
#include "RdmDeviceData.h"
#include "TessaraDeviceWidget.h"
#include "TessaraEngine.h"
#include "UdpMessageEngine.h"

#include <QHBoxLayout>
#include <QSettings>

const QHostAddress FloodRig::Program(QStringLiteral("127.41.0.1"));

void FloodRig::writeSettings()
{
    QSettings settings;
    settings.setValue("Network/interface", "lo");
    settings.setValue("Network/ip", Program.toString());
    settings.setValue("Network/subnet", "255.255.0.0");
    settings.setValue("Network/bcast", "127.41.255.255");
    settings.sync();
}

// Members are initialised in the order of their declaration, so the store and the RDM data exist
// before m_rdm takes their pointers.
FloodRig::FloodRig()
    : m_store(std::make_unique<NetworkDeviceData>())
    , m_rdmData(std::make_unique<RdmDeviceData>())
    , m_rdm(std::make_unique<RdmControl>(m_store.get(), m_rdmData.get()))
    , m_artNet(std::make_unique<ArtNetEngine>(Program, ArtNet::Port, 0x06, true))
    , m_discovery(std::make_unique<TessaraEngine>(Program))
    , m_switches(std::make_unique<LoopwayEngine>(QHostAddress(QHostAddress::AnyIPv4), nullptr))
    , m_commands(std::make_unique<UdpMessageEngine>(Program))
    , m_window(std::make_unique<QWidget>())
{
    m_artNet->setBcast(QStringLiteral("127.41.255.255"));
    m_artNet->setMac(QStringLiteral("02:00:00:4d:4f:4e"));
    // The RDM controller takes over the UID of the Art-Net engine, so both use the same one.
    m_rdm->setUid(m_artNet->getRdmUid());
    m_discovery->setBcast(QStringLiteral("127.41.255.255"));
    m_discovery->setMac(QStringLiteral("02:00:00:4d:4f:4e"));

    // The wiring comes before the connectSocket calls, so signals raised once the sockets are open
    // find their receivers.
    EngineWiring::connectArtNet(m_artNet.get(), m_store.get(), m_rdm.get());
    EngineWiring::connectTextCommands(m_commands.get(), m_store.get(), m_rdm.get());
    EngineWiring::connectDiscovery(m_discovery.get(), m_store.get());
    EngineWiring::connectSwitchReports(m_switches.get(), m_store.get());
    // The chain stops at the first failure and leaves the later sockets unopened; m_listening does
    // not tell which step failed.
    m_listening = m_artNet->connectSocket() && m_discovery->connectSocket() && m_switches->isListening()
                  && m_commands->connectSocket();

    auto *layout = new QHBoxLayout(m_window.get());
    // Both widgets have the window as parent and are deleted with it.
    layout->addWidget(new TessaraDeviceWidget(m_store.get(), m_window.get()));
    auto *log = new ArtNetLogWidget(m_window.get());
    layout->addWidget(log);
    QObject::connect(m_store.get(), &NetworkDeviceData::sendArtNetLogMessage, log->model(),
                     &ArtNetLogModel::processLogMessage);
    m_window->resize(1200, 800);
    m_window->show();
}

FloodRig::~FloodRig()
{
    // As the main window ends: the window, then the engines, then the store's
    // threads.
    m_window.reset();
    m_commands.reset();
    m_switches.reset();
    m_discovery.reset();
    m_artNet.reset();
    // The store itself is still needed here: m_rdm and m_rdmData are destroyed after this body,
    // and the store last.
    m_store->shutdown();
}
