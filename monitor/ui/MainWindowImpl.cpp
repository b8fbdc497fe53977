#include "MainWindowImpl.h"

#include "ArtNetEngine.h"
#include "ArtNetRecords.h"
#include "BuildVersion.h"
#include "CentralTabWidget.h"
#include "CommandLine.h"
#include "GlobalVar.h"
#include "LoopwayEngine.h"
#include "NetworkDeviceData.h"
#include "PellionReset.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"
#include "RdmControl.h"
#include "SelectIpDialog.h"
#include "TessaraEngine.h"
#include "UdpMessageEngine.h"
#include "VersionDialog.h"

#include <QApplication>
#include <QDebug>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>

namespace {
const QString kNoHostOption = QStringLiteral("-nohost");
const QString kDayStyleName = QStringLiteral("macintosh");
const QString kNightStyleName = QStringLiteral("Fusion");
constexpr unsigned char kArtNetStyle = 6;

QString bindFailureText(const QString &engine, quint16 port)
{
    return MainWindowImpl::tr("The %1 was not able to bind to port %2.\n"
                              "Please check any other applications having this port in use,\n"
                              "or it might be blocked by a firewall.")
        .arg(engine)
        .arg(port);
}
} // namespace

MainWindowImpl::MainWindowImpl(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    setObjectName(QStringLiteral("MainWindowImpl"));
    setWindowTitle(tr("TessaraMonitor (v%1)").arg(BuildVersion::titleVersion(BuildVersion::text())));
    m_defaultPalette = QApplication::palette();
    // The day style falls back to this one where the platform lacks its own.
    m_defaultStyleName = QApplication::style()->objectName();

    // First use of the global state: its stores and the settings store come
    // into being here, before the interface is chosen.
    setInterfacePref(true);
    setWindowState(windowState() | Qt::WindowMaximized);

    setupStatusBar();
    if (!initNetwork()) {
        m_startCancelled = true;
        return;
    }
    initSettings();
    createActions();

    if (!Preferences::instance()->getPref(QStringLiteral("Env"), QStringLiteral("Environment"),
                                          QStringLiteral("widgetSet")).isValid()) {
        // First start: the dock choices made now decide the docks built below.
        qDebug() << "no widget settings";
        if (PreferenceDialog *dialog = Preferences::instance()->dialog())
            Prompt::exec(dialog);
        Preferences::instance()->setPref(QStringLiteral("Environment"), QStringLiteral("widgetSet"), 1);
    }

    setInterfacePref(false);
    setupCentralWidget();
    loadIni(0);
    setupConnections();
    if (Preferences::instance()->getPref(QStringLiteral("Env"), QStringLiteral("EnvAuto"),
                                         QStringLiteral("autoLoadProject")).toBool())
        GlobalVar::instance()->autoLoadLastProject();
    m_artNetEngine->startAutoPoll();
    if (GlobalVar::instance()->getCmdRdmForceDiscovery())
        m_artNetEngine->sendForceDiscovery();
}

MainWindowImpl::~MainWindowImpl()
{
    if (m_pellionReset) {
        // Deleted now: no event loop runs after the window goes at exit.
        m_pellionReset->close();
        delete m_pellionReset;
        m_pellionReset = nullptr;
    }
    // Engines first, then the controller that sends through them.
    delete m_artNetEngine;
    m_artNetEngine = nullptr;
    delete m_tessaraEngine;
    m_tessaraEngine = nullptr;
    delete m_loopwayEngine;
    m_loopwayEngine = nullptr;
    delete m_udpMsgEngine;
    m_udpMsgEngine = nullptr;
    delete m_rdmControl;
    m_rdmControl = nullptr;
    // The global state keeps its pointer; nothing may use it from here on.

    delete m_versionDialog;
    m_versionDialog = nullptr;
    delete m_commandLine;
    m_commandLine = nullptr;
    delete m_centralWidget;
    m_centralWidget = nullptr;
}

void MainWindowImpl::shutdownGlobalState()
{
    GlobalVar::instance()->shutdown();
}

void MainWindowImpl::setupStatusBar()
{
    m_commandLine = new CommandLine;
    statusBar()->addPermanentWidget(m_commandLine);
    m_styleButton.setStyleSheet(QStringLiteral("border: none"));
    m_styleButton.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space));
    statusBar()->addPermanentWidget(&m_styleButton);
    connect(&m_styleButton, &QToolButton::clicked, this, &MainWindowImpl::toggleStyle);
}

bool MainWindowImpl::initNetwork()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Network"));
    if (!QCoreApplication::arguments().contains(kNoHostOption)) {
        auto *dialog = new SelectIpDialog(nullptr, Qt::WindowFlags());
        if (Prompt::exec(dialog) != QDialog::Accepted) {
            qDebug() << "NO IP SELECTED";
            delete dialog;
            return false;
        }
        settings.setValue(QStringLiteral("interface"), dialog->getInterface());
        settings.setValue(QStringLiteral("mac"), dialog->getMac());
        settings.setValue(QStringLiteral("ip"), dialog->getIp());
        settings.setValue(QStringLiteral("subnet"), dialog->getNetMask());
        settings.setValue(QStringLiteral("bcast"), dialog->getBcast());
        settings.setValue(QStringLiteral("limited"), dialog->getLimited());
        delete dialog;
    }

    m_localAddress = settings.value(QStringLiteral("ip"), QStringLiteral("0.0.0.0")).toString();
    // Only with -nohost can the address be one no interface has: say so once
    // in plain words rather than through the bind warnings.
    const QString unusable = unusableAddressText(settings.contains(QStringLiteral("ip")), m_localAddress);
    m_noUsableAddress = !unusable.isEmpty();
    if (m_noUsableAddress)
        Prompt::warning(this, tr("Network interface"), unusable);
    const QString netMask = settings.value(QStringLiteral("subnet"), QString()).toString();
    const QString bcast = settings.value(QStringLiteral("bcast"), QString()).toString();
    const QString mac = settings.value(QStringLiteral("mac"), QStringLiteral("00:00:00:00:00:00")).toString();
    const bool limited = settings.value(QStringLiteral("limited"), true).toBool();

    initArtNetEngine(m_localAddress);
    m_artNetEngine->setNetMask(netMask);
    m_artNetEngine->setBcast(bcast);
    m_artNetEngine->setMac(mac);
    m_artNetEngine->useLimitedBroadcast(limited);

    // The MAC starts the discovery heartbeat.
    initTessaraEngine(m_localAddress);
    m_tessaraEngine->setNetMask(netMask);
    m_tessaraEngine->setBcast(bcast);
    m_tessaraEngine->setMac(mac);

    initUdpMsgEngine(m_localAddress);
    initLoopwayEngine(QString());

    setWindowTitle(windowTitle() + QStringLiteral(" (") + m_localAddress + QStringLiteral(" / ") + netMask
                   + QLatin1Char(')'));
    m_baseTitle = windowTitle();
    settings.endGroup();
    return true;
}

QString MainWindowImpl::unusableAddressText(bool stored, const QString &ip)
{
    const QHostAddress address(ip);
    if (!stored || address.isNull() || address == QHostAddress(QHostAddress::AnyIPv4))
        return tr("No network interface is set up: start without -nohost to choose one.");
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    for (const QHostAddress &a : own) {
        if (a.isEqual(address, QHostAddress::ConvertV4MappedToIPv4))
            return QString();
    }
    return tr("The network address %1 is not on this computer: start without -nohost to choose an interface.")
        .arg(ip);
}

void MainWindowImpl::initArtNetEngine(const QString &ip)
{
    m_artNetEngine = new ArtNetEngine(QHostAddress(ip), kArtNetPort, kArtNetStyle, true);
    m_artNetEngine->setArtPollReplyShortName(QStringLiteral("TessaraMonitor"));
    m_artNetEngine->setArtPollReplyLongName(QStringLiteral("Corvane TessaraMonitor"));
}

void MainWindowImpl::initTessaraEngine(const QString &ip)
{
    m_tessaraEngine = new TessaraEngine(QHostAddress(ip));
}

void MainWindowImpl::initUdpMsgEngine(const QString &ip)
{
    m_udpMsgEngine = new UdpMessageEngine(QHostAddress(ip), nullptr);
}

void MainWindowImpl::initLoopwayEngine(const QString &ip)
{
    // The switches report to a multicast group, whatever interface was chosen.
    const QHostAddress address = ip.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(ip);
    m_loopwayEngine = new LoopwayEngine(address, this, nullptr);
}

void MainWindowImpl::initSettings()
{
    GlobalVar *global = GlobalVar::instance();
    global->setIp(m_localAddress);
    m_networkDeviceData = global->networkDeviceData();
    m_rdmDeviceData = global->rdmDeviceData();
    m_rdmControl = new RdmControl(m_networkDeviceData, m_rdmDeviceData, nullptr);
    m_rdmControl->setUid(const_cast<T_Uid *>(m_artNetEngine->getRdmUid()));
    global->setRdmController(m_rdmControl);
    connect(global, &GlobalVar::projectFileNameChanged, this, &MainWindowImpl::projectFileNameChanged);
}

void MainWindowImpl::projectFileNameChanged()
{
    // Built on the start-up title rather than cut at the last ") -" of the
    // current one: a file name may hold ") -" itself.
    setWindowTitle(m_baseTitle + QStringLiteral(" - ") + Preferences::instance()->getLastProjectFile());
}

void MainWindowImpl::createActions()
{
    // Applying the preferences re-applies the style first, then the stores
    // re-read their settings.
    if (PreferenceDialog *dialog = Preferences::instance()->dialog()) {
        connect(dialog, &PreferenceDialog::settingChanged, this, [this] { setInterfacePref(false); });
        connect(dialog, &PreferenceDialog::settingChanged, m_networkDeviceData,
                &NetworkDeviceData::handleSettingsChanged);
        connect(dialog, &PreferenceDialog::settingChanged, m_rdmControl, &RdmControl::handleSettingsChanged);
    }
}

void MainWindowImpl::setupCentralWidget()
{
    m_centralWidget = new CentralTabWidget;
    setCentralWidget(m_centralWidget);
    m_centralWidget->tabWidget()->clear();
}

void MainWindowImpl::setupConnections()
{
    ArtNet::registerMetaTypes();

    // Received datagrams go to the device store and the RDM controller; their
    // requests come back to the engine.
    connect(m_artNetEngine, &ArtNetEngine::receivedArtPollReply, m_networkDeviceData,
            &NetworkDeviceData::processArtPollReply);
    connect(m_networkDeviceData, &NetworkDeviceData::sendArtCommand, m_artNetEngine, &ArtNetEngine::sendArtCommand);
    connect(m_networkDeviceData, &NetworkDeviceData::requestArtTod, m_artNetEngine,
            &ArtNetEngine::sendArtTodRequest);
    connect(m_artNetEngine, &ArtNetEngine::receivedArtRdm, m_rdmControl, &RdmControl::processArtRdm);
    connect(m_artNetEngine, &ArtNetEngine::receivedArtTodData, m_rdmControl, &RdmControl::processArtTodData);
    connect(m_rdmControl, &RdmControl::sendArtRdm, m_artNetEngine, &ArtNetEngine::sendArtRdm);
    connect(m_rdmControl, &RdmControl::requestArtTod, m_artNetEngine, &ArtNetEngine::sendArtTodRequest);
    connect(m_rdmControl, &RdmControl::requestForceDiscovery, m_artNetEngine, &ArtNetEngine::sendForceDiscovery);
    connect(m_artNetEngine, &ArtNetEngine::receivedArtDmx, m_networkDeviceData, &NetworkDeviceData::processArtDmx);

    if (!m_artNetEngine->connectSocket() && !m_noUsableAddress)
        Prompt::warning(this, tr("ArtNetEngine protocol"), bindFailureText(QStringLiteral("ArtNetEngine"), kArtNetPort));

    // Without the socket no discovery datagram is ever handed on.
    if (m_tessaraEngine->connectSocket())
        connect(m_tessaraEngine, &TessaraEngine::receivedTessaraDetect, m_networkDeviceData,
                &NetworkDeviceData::processTessaraDetect);
    else if (!m_noUsableAddress)
        Prompt::warning(this, tr("TessaraEngine protocol"),
                        bindFailureText(QStringLiteral("TessaraEngine"), kTessaraPort));

    connect(m_udpMsgEngine, &UdpMessageEngine::receivedRdmMessage, m_rdmControl, &RdmControl::processUdpRdmMsg);
    connect(m_rdmControl, &RdmControl::sendUdpMessage, m_udpMsgEngine, &UdpMessageEngine::sendMessage);
    connect(m_udpMsgEngine, &UdpMessageEngine::receivedNodeMessage, m_networkDeviceData,
            &NetworkDeviceData::processUdpNodeMsg);
    connect(m_networkDeviceData, &NetworkDeviceData::sendUdpMessage, m_udpMsgEngine, &UdpMessageEngine::sendMessage);

    if (!m_udpMsgEngine->connectSocket(kUdpMessagePort) && !m_noUsableAddress)
        Prompt::warning(this, tr("UDPMsgEngine protocol"),
                        bindFailureText(QStringLiteral("UDPMsgEngine"), kUdpMessagePort));

    connect(m_loopwayEngine, &LoopwayEngine::receivedLoopwayData, m_networkDeviceData,
            &NetworkDeviceData::processLoopwayData);
}

void MainWindowImpl::resetPellion()
{
    if (!m_pellionReset)
        m_pellionReset = new PellionReset(QString(), nullptr);
    m_pellionReset->show();
    m_pellionReset->raise();
    m_pellionReset->activateWindow();
}

void MainWindowImpl::setInterfacePref(bool startUp)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Environment"));
    if (startUp) {
        // A stored 0 means day style; any other value, or none, night style.
        m_dayStyle = false;
        if (settings.contains(QStringLiteral("defaultStyle"))
            && settings.value(QStringLiteral("defaultStyle"), 1).toInt() == 0) {
            m_dayStyle = true;
            GlobalVar::instance()->setDayStyle(m_dayStyle);
        }
    }
    setInterfaceStyle();
    settings.endGroup();
}

void MainWindowImpl::setInterfaceStyle()
{
    qDebug() << QStyleFactory::keys();
    qDebug() << QApplication::style()->metaObject()->className();
    GlobalVar::instance()->setDayStyle(m_dayStyle);
    if (m_dayStyle) {
        if (!QApplication::setStyle(kDayStyleName))
            QApplication::setStyle(m_defaultStyleName);
        QApplication::setPalette(m_defaultPalette);
        qApp->setStyleSheet(QString());
        m_styleButton.setIcon(QIcon(QStringLiteral(":/action_icon/night_icon")));
        m_styleButton.setToolTip(tr("Click here to switch to night style"));
    } else {
        QApplication::setStyle(kNightStyleName);
        QApplication::setPalette(nightPalette(m_defaultPalette));
        qDebug() << qApp->styleSheet();
        qApp->setStyleSheet(nightStyleSheet());
        m_styleButton.setIcon(QIcon(QStringLiteral(":/action_icon/day_icon")));
        m_styleButton.setToolTip(tr("Click here to switch to day style"));
    }
    qDebug() << QApplication::style()->metaObject()->className();
}

void MainWindowImpl::toggleStyle()
{
    m_dayStyle = !m_dayStyle;
    setInterfaceStyle();
}

QPalette MainWindowImpl::nightPalette(const QPalette &base)
{
    QPalette p(base);
    const QColor window(52, 54, 64);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(42, 43, 49));
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, QColor(204, 209, 205));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(204, 209, 205));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::Button, window.darker(150));
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::BrightText, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    p.setColor(QPalette::Highlight, QColor(74, 92, 134));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

QString MainWindowImpl::nightStyleSheet()
{
    return QStringLiteral(
        "QToolTip {color: #ffffff; background-color: #507251;border: 1px solid white;}"
        "QCheckBox::indicator:checked, QTreeView::indicator:checked, QTableView::indicator:checked "
        "{image: url(:/icons/checkbox_checked);}"
        "QCheckBox::indicator:unchecked, QTreeView::indicator:unchecked, QTableView::indicator:unchecked "
        "{image: url(:/icons/checkbox_unchecked);}"
        "QCheckBox::indicator:checked:disabled, QTreeView::indicator:checked:disabled, "
        "QTableView::indicator:checked:disabled {image: url(:/icons/checkbox_checked_disabled);}"
        "QCheckBox::indicator:unchecked:disabled, QTreeView::indicator:unchecked:disabled, "
        "QTableView::indicator:unchecked:disabled {image: url(:/icons/checkbox_unchecked_disabled);}");
}

void MainWindowImpl::loadIni(int n)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("mainwindowstate%1").arg(n));
    move(settings.value(QStringLiteral("pos"), pos()).toPoint());
    resize(settings.value(QStringLiteral("size"), size()).toSize());
    // States are only added: the window has been maximized already.
    if (settings.value(QStringLiteral("maximized"), isMaximized()).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
    if (settings.value(QStringLiteral("fullscreen"), isFullScreen()).toBool())
        setWindowState(windowState() | Qt::WindowFullScreen);
    restoreState(settings.value(QStringLiteral("state"), saveState(0)).toByteArray(), 0);
    settings.endGroup();
    if (centralWidget()) {
        settings.beginGroup(QStringLiteral("centralwidgetstate%1").arg(n));
        centralWidget()->restoreGeometry(
            settings.value(QStringLiteral("geometry"), centralWidget()->saveGeometry()).toByteArray());
        settings.endGroup();
    }
}
