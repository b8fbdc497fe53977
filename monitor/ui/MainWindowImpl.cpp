/*
 * Builds the monitor's main window and owns the protocol engines behind it. The constructor runs a
 * fixed chain: style, network choice and engines, stores and RDM controller, actions, menus, tool
 * bars, docks, stored layout, then signal wiring and sockets; later steps use members set by
 * earlier ones. The docks in kDocks follow the Environment preferences, at start and whenever the
 * preference dialog reports a change. Received data runs from the engines through EngineWiring
 * into the device store and RDM controller, which dock contents use. Closing can save the project
 * and stores the layout.
 */
#include "MainWindowImpl.h"

#include "DeviceWebLogin.h"
#include "EngineWiring.h"

#include "ArtNetEngine.h"
#include "ArtNetRecords.h"
#include "BuildVersion.h"
#include "CentralTabWidget.h"
#include "ArtNetLogModel.h"
#include "ArtNetLogWidget.h"
#include "ArtNetUniverseModel.h"
#include "ArtNetUniverseWidget.h"
#include "CommandLine.h"
#include "DockWindow.h"
#include "FirstStartLayout.h"
#include "GeneratorControlWidget.h"
#include "GlobalVar.h"
#include "LampLibraryDialog.h"
#include "LampLibraryInitializationDialog.h"
#include "LoopwayEngine.h"
#include "NetworkDeviceData.h"
#include "NetworkStatWidget.h"
#include "PellionReset.h"
#include "RdmDmxConflictCheck.h"
#include "PreferenceDialog.h"
#include "RavelinDeviceSchedule.h"
#include "RavelinPatchWidget.h"
#include "RdmRereadStatus.h"
#include "Preferences.h"
#include "Prompt.h"
#include "RdmControl.h"
#include "RdmCustomPidLoader.h"
#include "RdmDeviceTreeWidget.h"
#include "RdmStatusMsgWidget.h"
#include "RdmDeviceControlWidget.h"
#include "RdmErrorLog.h"
#include "RdmSensorTable.h"
#include "SelectIpDialog.h"
#include "TessaraDeviceWidget.h"
#include "TessaraEngine.h"
#include "TestLabWidget.h"
#include "UdpMessageEngine.h"
#include "UiLog.h"
#include "VersionDialog.h"
#include "WindowPlacement.h"

#include <QVBoxLayout>
#include <QDialog>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QHostAddress>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkInterface>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QWindow>

namespace {
const QString kNoHostOption = QStringLiteral("-nohost");
// Qt has this style only on macOS; elsewhere setStyle() returns null for it and
// setInterfaceStyle() falls back to the style found at start.
const QString kDayStyleName = QStringLiteral("macintosh");
const QString kNightStyleName = QStringLiteral("Fusion");
constexpr unsigned char kArtNetStyle = 6;
const QString kEnv = QStringLiteral("Env");
const QString kEnvAuto = QStringLiteral("EnvAuto");
const QString kEnvironment = QStringLiteral("Environment");

// Reads one value of the Env preferences; group is the page, such as Environment or EnvAuto.
// Callers use toBool(), for which an invalid variant counts as false.
QVariant envPref(const QString &group, const QString &key)
{
    return Preferences::instance()->getPref(kEnv, group, key);
}

// An empty icon path or key sequence leaves the action without one. The role matters on macOS,
// where Qt otherwise guesses from the text whether to move an entry into the application menu;
// NoRole keeps it where it was added.
QAction *makeAction(QObject *parent, const QString &text, const QKeySequence &shortcut, const QString &icon,
                    QAction::MenuRole role)
{
    auto *action = new QAction(text, parent);
    action->setShortcut(shortcut);
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    action->setMenuRole(role);
    return action;
}

// A free function has no tr() of its own, so the text is translated in the MainWindowImpl context.
// The engine name fills %1 and the port %2, in the order of the arg() calls.
QString bindFailureText(const QString &engine, quint16 port)
{
    return MainWindowImpl::tr("The %1 was not able to bind to port %2.\n"
                              "Please check any other applications having this port in use,\n"
                              "or it might be blocked by a firewall.")
        .arg(engine)
        .arg(port);
}
} // namespace

// The order of the steps is binding. initNetwork() makes the engines that initSettings() and the
// docks need, createActions() the actions that menus and tool bars show, setupMenuBar() the menus
// that setupToolBars() and setupDockWindows() fill. On a cancelled network choice it stops after
// the status bar, with m_startCancelled set and the later steps left undone.
MainWindowImpl::MainWindowImpl(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    setObjectName(QStringLiteral("MainWindowImpl"));
    setWindowTitle(tr("TessaraMonitor (v%1)").arg(BuildVersion::titleVersion(BuildVersion::text())));
    // Taken before setInterfacePref() changes the application, since both styles are later derived
    // from this palette.
    m_defaultPalette = QApplication::palette();
    // The day style falls back to this one where the platform lacks its own.
    m_defaultStyleName = QApplication::style()->objectName();

    // First use of the global state: its stores and the settings store come
    // into being here, before the interface is chosen.
    setInterfacePref(true);
    // As the mail password: device passwords older versions kept in the
    // settings go to the credential store.
    DeviceWebLogin::moveOldPasswords();
    setWindowState(windowState() | Qt::WindowMaximized);

    setupStatusBar();
    if (!initNetwork()) {
        m_startCancelled = true;
        return;
    }
    initSettings();
    createActions();

    if (!Preferences::instance()->isLampLibraryPathSet()) {
        LampLibraryInitializationDialog dialog(this);
        Prompt::exec(&dialog);
    }

    if (!Preferences::instance()->getPref(QStringLiteral("Env"), QStringLiteral("Environment"),
                                          QStringLiteral("widgetSet")).isValid()) {
        // First start: the dock choices made now decide the docks built below.
        qCDebug(lcUi) << "no widget settings";
        if (PreferenceDialog *dialog = Preferences::instance()->dialog())
            Prompt::exec(dialog);
        // Set whether the dialog was accepted or not, so the question comes up at one start only.
        Preferences::instance()->setPref(QStringLiteral("Environment"), QStringLiteral("widgetSet"), 1);
    }

    setInterfacePref(false);
    setupMenuBar();
    setupToolBars();
    setupDockWindows();
    setupCentralWidget();
    // Nothing stored yet: a layout that shows the lists, until the user makes one.
    if (!QSettings().contains(QStringLiteral("mainwindowstate0/state")))
        arrangeFirstStart();
    // restoreState() finds docks and tool bars by object name, so they must exist by now.
    loadIni(0);
    setupConnections();
    if (Preferences::instance()->getPref(QStringLiteral("Env"), QStringLiteral("EnvAuto"),
                                         QStringLiteral("autoLoadProject")).toBool())
        GlobalVar::instance()->autoLoadLastProject();
    // Polling starts only now, when setupConnections() has wired the engine and tried its socket,
    // so that replies find the device store connected.
    m_artNetEngine->startAutoPoll();
    if (GlobalVar::instance()->getCmdRdmForceDiscovery())
        m_artNetEngine->sendForceDiscovery();
}

MainWindowImpl::~MainWindowImpl()
{
    // Docks first: their contents read the engines and the device store.
    deleteDocks();
    // Has no parent, so the window's own cleanup of its children would not reach it.
    if (m_pellionReset) {
        // Deleted now: no event loop runs after the window goes at exit.
        m_pellionReset->close();
        delete m_pellionReset;
        m_pellionReset = nullptr;
    }
    // No generator burst may be queued for an engine that is gone.
    GlobalVar::instance()->generatorData()->setArtNetEngine(nullptr);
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

    menuBar()->clear();
    // Pointers to the members, so that each can be set to null after its action is deleted. An
    // action leaves the tool bars it sits in when it is deleted.
    for (QAction **action : {&m_quitAction, &m_saveProjectAction, &m_saveProjectAsAction, &m_openProjectAction,
                             &m_newProjectAction, &m_fullScreenAction, &m_preferencesAction, &m_aboutAction,
                             &m_resetNodeAction}) {
        delete *action;
        *action = nullptr;
    }
    delete m_versionDialog;
    m_versionDialog = nullptr;
    // The label and the test lab are children of the project tool bar and the tab widget; deleted
    // before those, they leave their parents, so nothing is deleted twice.
    delete m_projectLabel;
    m_projectLabel = nullptr;
    delete m_testLab;
    m_testLab = nullptr;
    delete m_commandLine;
    m_commandLine = nullptr;
    delete m_windowToolBar;
    m_windowToolBar = nullptr;
    delete m_fileToolBar;
    m_fileToolBar = nullptr;
    delete m_projectToolBar;
    m_projectToolBar = nullptr;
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
    // The button is a member object, but the status bar becomes its parent. Members are destroyed
    // before the QMainWindow base deletes its children, so the button has left the status bar by
    // then and is not deleted a second time.
    statusBar()->addPermanentWidget(&m_styleButton);
    connect(&m_styleButton, &QToolButton::clicked, this, &MainWindowImpl::toggleStyle);
    // Runs before initSettings() has set m_rdmDeviceData, which is why the store is taken from
    // GlobalVar here.
    m_rdmRereadStatus = new RdmRereadStatus(GlobalVar::instance()->rdmDeviceData(), statusBar(), this);
}

// Returns false only when the interface dialog is not accepted; no engine exists then. Otherwise
// the choice is written to the Network group and read back from it, so that a start with -nohost
// takes the same path with the stored values.
bool MainWindowImpl::initNetwork()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Network"));
    if (!QCoreApplication::arguments().contains(kNoHostOption)) {
        auto *dialog = new SelectIpDialog(nullptr, Qt::WindowFlags());
        if (Prompt::exec(dialog) != QDialog::Accepted) {
            qCDebug(lcUi) << "NO IP SELECTED";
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
    // Kept for setupConnections(), which then leaves out the bind warnings that this one message
    // replaces.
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
        // The flag lets an IPv4 address match its IPv4-mapped IPv6 form, which a plain == would
        // treat as different.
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

// Takes the shared stores from GlobalVar and builds the controller on them. createActions()
// connects them to the preference dialog and the docks use them, so this comes before either.
void MainWindowImpl::initSettings()
{
    GlobalVar *global = GlobalVar::instance();
    global->setIp(m_localAddress);
    m_networkDeviceData = global->networkDeviceData();
    m_rdmDeviceData = global->rdmDeviceData();
    m_rdmControl = new RdmControl(m_networkDeviceData, m_rdmDeviceData, nullptr);
    // The UID comes from the Art-Net engine as const while setUid() takes a plain pointer, hence
    // the cast; the engine must exist here.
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

// Creates the actions once; menus and tool bars share the same objects, so their text, icon and
// state agree in both.
void MainWindowImpl::createActions()
{
    GlobalVar *global = GlobalVar::instance();
    m_quitAction = makeAction(this, QObject::tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                              QStringLiteral(":/action_icon/power_icon"), QAction::QuitRole);
    // Goes through close() and so through closeEvent(), which asks about saving and can refuse.
    connect(m_quitAction, &QAction::triggered, this, &QWidget::close);
    m_newProjectAction = makeAction(this, tr("&New Project"), QKeySequence(Qt::CTRL | Qt::Key_N),
                                    QStringLiteral(":/action_icon/new_icon"), QAction::NoRole);
    connect(m_newProjectAction, &QAction::triggered, global, &GlobalVar::newData);
    m_openProjectAction = makeAction(this, tr("&Open Project"), QKeySequence(Qt::CTRL | Qt::Key_O),
                                     QStringLiteral(":/action_icon/open_icon"), QAction::NoRole);
    connect(m_openProjectAction, &QAction::triggered, global, &GlobalVar::openData);
    m_saveProjectAction = makeAction(this, tr("&Save Project"), QKeySequence(Qt::CTRL | Qt::Key_S),
                                     QStringLiteral(":/action_icon/save_icon"), QAction::NoRole);
    connect(m_saveProjectAction, &QAction::triggered, global, &GlobalVar::saveData);
    m_saveProjectAsAction = makeAction(this, tr("Save Project As..."), QKeySequence(),
                                       QStringLiteral(":/action_icon/save_as_icon"), QAction::NoRole);
    // saveDataAs() is overloaded; this picks the form without arguments, so the checked flag of
    // triggered() is dropped.
    connect(m_saveProjectAsAction, &QAction::triggered, global, QOverload<>::of(&GlobalVar::saveDataAs));
    m_fullScreenAction = makeAction(this, tr("Full Screen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11),
                                    QString(), QAction::NoRole);
    // Checkable, so triggered() carries the new check state, which setFullScreen() takes as the
    // wanted state.
    m_fullScreenAction->setCheckable(true);
    connect(m_fullScreenAction, &QAction::triggered, this, &MainWindowImpl::setFullScreen);
    m_preferencesAction = makeAction(this, QObject::tr("Preferences"), QKeySequence(),
                                     QStringLiteral(":/action_icon/settings_icon"), QAction::PreferencesRole);
    connect(m_preferencesAction, &QAction::triggered, this, [] {
        if (PreferenceDialog *dialog = Preferences::instance()->dialog())
            Prompt::exec(dialog);
    });
    m_aboutAction = new QAction(tr("About &TessaraMonitor"), this);
    m_aboutAction->setIcon(QIcon::fromTheme(QStringLiteral("help-about")));
    m_aboutAction->setMenuRole(QAction::ApplicationSpecificRole);
    connect(m_aboutAction, &QAction::triggered, this, &MainWindowImpl::aboutDialog);
    m_resetNodeAction = makeAction(this, tr("Reset Pellion"), QKeySequence(), QString(), QAction::NoRole);
    connect(m_resetNodeAction, &QAction::triggered, this, &MainWindowImpl::resetPellion);

    // Applying the preferences re-applies the style first, then the stores
    // re-read their settings, then the docks follow.
    if (PreferenceDialog *dialog = Preferences::instance()->dialog()) {
        // Slots run in the order they were connected, so the order of these four lines is the
        // order of the steps. updateProjectLabel() is connected later, in setupToolBars(), and
        // runs after them.
        connect(dialog, &PreferenceDialog::settingChanged, this, [this] { setInterfacePref(false); });
        connect(dialog, &PreferenceDialog::settingChanged, m_networkDeviceData,
                &NetworkDeviceData::handleSettingsChanged);
        connect(dialog, &PreferenceDialog::settingChanged, m_rdmControl, &RdmControl::handleSettingsChanged);
        connect(dialog, &PreferenceDialog::settingChanged, this, &MainWindowImpl::setupDockWindows);
    }
}

void MainWindowImpl::openLampLibraryManager()
{
    LampLibraryDialog dialog(this);
    Prompt::exec(&dialog);
    // A library chosen or installed in the dialog is offered at once.
    if (m_lampPatchDock)
        if (auto *patch = m_lampPatchDock->findChild<RavelinPatchWidget *>())
            patch->initManufacturer();
}

// The order of the addMenu() calls is the order on the menu bar, so setupRdmMenu() is called
// between Tools and Window. m_toolbarsMenu and m_windowMenu are filled further by setupToolBars()
// and setupDockWindows().
void MainWindowImpl::setupMenuBar()
{
    // Menus are built once: later changes of the preferences leave them.
    QMenu *file = menuBar()->addMenu(QObject::tr("&File"));
    file->addAction(m_newProjectAction);
    file->addAction(m_openProjectAction);
    file->addSeparator();
    file->addAction(m_saveProjectAction);
    file->addAction(m_saveProjectAsAction);
    file->addSeparator();
    file->addAction(m_quitAction);

    m_viewMenu = menuBar()->addMenu(tr("&View"));
    m_toolbarsMenu = m_viewMenu->addMenu(tr("&Toolbars"));

    QMenu *tools = menuBar()->addMenu(tr("&Tools"));
    // Switched by the same value as the lamp library dock, but read only here: a later change adds
    // or removes the dock and leaves this entry alone.
    if (envPref(kEnvironment, QStringLiteral("widgetLampLib")).toBool()) {
        m_lampLibraryAction = makeAction(this, tr("Lamp Library Manager"), QKeySequence(),
                                         QStringLiteral(":/action_icon/library_icon"), QAction::NoRole);
        connect(m_lampLibraryAction, &QAction::triggered, this, &MainWindowImpl::openLampLibraryManager);
        tools->addAction(m_lampLibraryAction);
    }
    tools->addAction(m_resetNodeAction);
    tools->addAction(m_preferencesAction);

    setupRdmMenu();

    m_windowMenu = menuBar()->addMenu(QObject::tr("&Window"));
    m_windowMenu->addAction(m_fullScreenAction);
    m_windowMenu->addSeparator();

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_aboutAction);
}

// The object names are what saveState() and restoreState() know a tool bar by; changing one loses
// its stored place. The window tool bar is empty here and gets the docks' show/hide actions in
// setupDockWindows().
void MainWindowImpl::setupToolBars()
{
    m_fileToolBar = new QToolBar(tr("File toolbar"), this);
    m_fileToolBar->setObjectName(QStringLiteral("fileToolBar"));
    m_fileToolBar->addAction(m_newProjectAction);
    m_fileToolBar->addAction(m_openProjectAction);
    m_fileToolBar->addAction(m_saveProjectAction);
    addToolBar(m_fileToolBar);
    m_toolbarsMenu->addAction(m_fileToolBar->toggleViewAction());

    m_windowToolBar = new QToolBar(tr("Window toolbar"), this);
    m_windowToolBar->setObjectName(QStringLiteral("windowToolBar"));
    addToolBar(m_windowToolBar);
    m_toolbarsMenu->addAction(m_windowToolBar->toggleViewAction());

    m_projectToolBar = new QToolBar(tr("Project toolbar"), this);
    m_projectToolBar->setObjectName(QStringLiteral("projectToolBar"));
    m_projectLabel = new QLabel;
    // Name and creator are escaped into the label's rich text.
    m_projectLabel->setTextFormat(Qt::RichText);
    if (PreferenceDialog *dialog = Preferences::instance()->dialog())
        connect(dialog, &PreferenceDialog::settingChanged, this, &MainWindowImpl::updateProjectLabel);
    updateProjectLabel();
    m_projectToolBar->addWidget(m_projectLabel);
    addToolBar(m_projectToolBar);
    m_toolbarsMenu->addAction(m_projectToolBar->toggleViewAction());
}

void MainWindowImpl::updateProjectLabel()
{
    if (!m_projectLabel)
        return;
    // Name, creator and note come from project files, which anyone may write.
    Preferences *prefs = Preferences::instance();
    const QString group = QStringLiteral("GeneralProjInfoPref");
    const QString name = prefs->getPref(group, QStringLiteral("projectName")).toString();
    const QString creator = prefs->getPref(group, QStringLiteral("projectCreator")).toString();
    const QString note = prefs->getPref(group, QStringLiteral("projectNote")).toString();
    // Both values go in with one arg() call, which replaces the placeholders in a single pass.
    // With two chained calls a project named "Hall %2" would have the creator's name put into its
    // own text.
    m_projectLabel->setText(tr("Project: <b>%1</b> (%2)").arg(name.toHtmlEscaped(), creator.toHtmlEscaped()));
    // A tool tip that looks like HTML is shown as rich text, so the note is converted with its
    // markup characters escaped. An empty note clears the tool tip instead of leaving one with
    // empty markup.
    m_projectLabel->setToolTip(note.isEmpty() ? QString() : Qt::convertFromPlainText(note, Qt::WhiteSpaceNormal));
}

// In the order the docks are built and listed in the Window menu. The
// universes dock comes first; the generator, RDM devices, patch and lamp
// library docks go between the log and the device docks.
struct MainWindowImpl::DockSpec
{
    const char *key; // Environment page value that switches the dock
    const char *title;
    // Keys both the dock's own layout memory and its place in the main window's saved state, so a
    // new name loses what is stored under the old one.
    const char *objectName;
    Qt::DockWidgetArea area;
    const char *icon; // of its show/hide action
    // Member that holds the dock; null while the preference is off.
    DockWindow *MainWindowImpl::*dock;
    // Called each time the dock is built; the returned widget becomes the dock's content.
    QWidget *(MainWindowImpl::*createContent)();
};

// Go by the row and not by similar names: widgetLampPatch switches the DeviceScheduleWindow dock,
// while widgetLampLib switches the LampPatchWindow dock. A new dock needs a row here, a member and
// a create method; setupDockWindows() and deleteDocks() then handle it.
const MainWindowImpl::DockSpec MainWindowImpl::kDocks[] = {
    {"widgetArtNetUniv", QT_TRANSLATE_NOOP("MainWindowImpl", "ArtNet Universes"), "ArtNetUniverseWindow",
     Qt::LeftDockWidgetArea, ":/action_icon/universe_window", &MainWindowImpl::m_artNetUniverseDock,
     &MainWindowImpl::createArtNetUniverseContent},
    {"widgetArtNetLog", QT_TRANSLATE_NOOP("MainWindowImpl", "ArtNet Log"), "ArtNetLogWindow",
     Qt::LeftDockWidgetArea, ":/action_icon/log_window", &MainWindowImpl::m_artNetLogDock,
     &MainWindowImpl::createArtNetLogContent},
    {"widgetDmxGen", QT_TRANSLATE_NOOP("MainWindowImpl", "DMX Generator"), "GeneratorWindow",
     Qt::LeftDockWidgetArea, ":/action_icon/generator_window", &MainWindowImpl::m_generatorDock,
     &MainWindowImpl::createGeneratorContent},
    {"widgetRdmDev", QT_TRANSLATE_NOOP("MainWindowImpl", "RDM Devices"), "RdmDeviceTreeWindow",
     Qt::TopDockWidgetArea, ":/action_icon/rdm_window", &MainWindowImpl::m_rdmDevicesDock,
     &MainWindowImpl::createRdmDevicesContent},
    {"widgetLampPatch", QT_TRANSLATE_NOOP("MainWindowImpl", "Patch"), "DeviceScheduleWindow",
     Qt::RightDockWidgetArea, ":/action_icon/device_icon", &MainWindowImpl::m_deviceScheduleDock,
     &MainWindowImpl::createDeviceScheduleContent},
    {"widgetLampLib", QT_TRANSLATE_NOOP("MainWindowImpl", "Lamp library"), "LampPatchWindow",
     Qt::RightDockWidgetArea, ":/action_icon/library_icon", &MainWindowImpl::m_lampPatchDock,
     &MainWindowImpl::createLampPatchContent},
    {"widgetNetworkDev", QT_TRANSLATE_NOOP("MainWindowImpl", "Network Devices"), "TessaraDeviceWindow",
     Qt::RightDockWidgetArea, ":/action_icon/netdev_window", &MainWindowImpl::m_networkDevicesDock,
     &MainWindowImpl::createNetworkDevicesContent},
    {"widgetArtNetStats", QT_TRANSLATE_NOOP("MainWindowImpl", "Network Statistics"), "NetworkStatWindow",
     Qt::RightDockWidgetArea, ":/action_icon/stat_window", &MainWindowImpl::m_networkStatDock,
     &MainWindowImpl::createNetworkStatContent},
};

// Brings the docks in line with the preferences, at start and after each settingChanged. A row
// that is on without a dock gets one, a row that is off with a dock loses it, and the other two
// cases change nothing.
void MainWindowImpl::setupDockWindows()
{
    // The preference dialog of a first start runs when createActions() has connected it but no
    // menu exists yet; the constructor builds the docks later.
    if (!m_windowMenu)
        return;
    setDockNestingEnabled(true);
    for (const DockSpec &spec : kDocks) {
        // A reference to the member named by the row, so assigning to it below changes the member
        // itself.
        DockWindow *&dock = this->*spec.dock;
        const bool on = envPref(kEnvironment, QLatin1String(spec.key)).toBool();
        if (on && !dock) {
            dock = new DockWindow(tr(spec.title), this, Qt::WindowFlags(), false, true);
            // The name picks the dock's layout memory: set before anything else.
            dock->setObjectName(QLatin1String(spec.objectName));
            dock->addWidget((this->*spec.createContent)());
            addDockWidget(spec.area, dock);
            QAction *toggle = dock->toggleViewAction();
            toggle->setIcon(QIcon(QLatin1String(spec.icon)));
            // toggleViewAction() belongs to the dock, so the same action serves menu and tool bar
            // and its check mark follows the dock's visibility.
            m_windowMenu->addAction(toggle);
            m_windowToolBar->addAction(toggle);
        } else if (!on && dock) {
            // Its show/hide action goes with it, out of the menu and tool bar.
            delete dock;
            dock = nullptr;
        }
    }
    // Both calls are repeated on each run: the first may have a rebuilt dock to connect, the
    // second does nothing once its dock exists.
    connectUniverseLog();
    setupRdmErrorLogDock();
}

// Passes the universe model's messages to the log model when both docks exist.
// Qt::UniqueConnection turns a repeated call into a no-op: without it each settingChanged would
// add a connection, and after two of them a message would reach the log three times.
void MainWindowImpl::connectUniverseLog()
{
    if (!m_artNetUniverseDock || !m_artNetLogDock)
        return;
    auto *universes = qobject_cast<ArtNetUniverseWidget *>(m_artNetUniverseDock->getWidget());
    auto *log = qobject_cast<ArtNetLogWidget *>(m_artNetLogDock->getWidget());
    if (universes && log)
        connect(universes->model(), &ArtNetUniverseModel::sendArtNetLogMessages, log->model(),
                &ArtNetLogModel::processLogMessages, Qt::UniqueConnection);
}

// Deleting a DockWindow also saves its layout to the settings. The pointers are reset because
// setupDockWindows() takes a null one for a dock still to be built.
void MainWindowImpl::deleteDocks()
{
    deleteRdmDocks();
    for (const DockSpec &spec : kDocks) {
        DockWindow *&dock = this->*spec.dock;
        delete dock;
        dock = nullptr;
    }
}

QWidget *MainWindowImpl::createArtNetUniverseContent()
{
    auto *universes = new ArtNetUniverseWidget(m_networkDeviceData);
    connect(m_networkDeviceData, &NetworkDeviceData::artNetUniverseAdded, universes->model(),
            &ArtNetUniverseModel::artNetUniverseAdded);
    return universes;
}

QWidget *MainWindowImpl::createArtNetLogContent()
{
    auto *log = new ArtNetLogWidget;
    connect(m_networkDeviceData, &NetworkDeviceData::sendArtNetLogMessage, log->model(),
            &ArtNetLogModel::processLogMessage);
    return log;
}

QWidget *MainWindowImpl::createGeneratorContent()
{
    auto *generators = new GeneratorControlWidget;
    GlobalVar::instance()->generatorData()->setArtNetEngine(m_artNetEngine);
    return generators;
}

QWidget *MainWindowImpl::createNetworkDevicesContent()
{
    return new TessaraDeviceWidget(m_networkDeviceData, nullptr);
}

QWidget *MainWindowImpl::createNetworkStatContent()
{
    auto *stat = new NetworkStatWidget(nullptr);
    stat->setArtNetEngine(m_artNetEngine);
    return stat;
}

QWidget *MainWindowImpl::createDeviceScheduleContent()
{
    return new RavelinDeviceSchedule(nullptr, Qt::WindowFlags());
}

QWidget *MainWindowImpl::createLampPatchContent()
{
    return new RavelinPatchWidget(nullptr, Qt::WindowFlags());
}

void MainWindowImpl::aboutDialog()
{
    if (!m_versionDialog) {
        m_versionDialog = new VersionDialog(this);
        connect(m_versionDialog, &QDialog::finished, this, &MainWindowImpl::destroyAboutDialog);
    }
    WindowPlacement::place(m_versionDialog);
    m_versionDialog->show();
}

void MainWindowImpl::destroyAboutDialog()
{
    // finished() is emitted by the dialog itself, so a direct delete would destroy it inside its
    // own signal; deleteLater() waits for the event loop. The null pointer makes the next
    // aboutDialog() build a new one.
    if (m_versionDialog)
        m_versionDialog->deleteLater();
    m_versionDialog = nullptr;
}

// Flips only the full-screen bit, so a maximized window comes back maximized: maximized plus full
// screen, XOR full screen, leaves maximized. XOR is a toggle, hence the test first; without it a
// call with the present state would switch to the opposite one.
void MainWindowImpl::setFullScreen(bool on)
{
    if (on != isFullScreen())
        setWindowState(windowState() ^ Qt::WindowFullScreen);
}

// The test lab tab exists only in test mode. arrangeFirstStart() reads m_testLab to decide whether
// the centre needs its width, so this must run before it.
void MainWindowImpl::setupCentralWidget()
{
    m_centralWidget = new CentralTabWidget;
    setCentralWidget(m_centralWidget);
    m_centralWidget->tabWidget()->clear();
    if (GlobalVar::instance()->getCmdTest()) {
        m_testLab = new TestLabWidget(m_artNetEngine, nullptr, Qt::WindowFlags());
        m_centralWidget->tabWidget()->addTab(m_testLab, tr("TestLab"));
    }
}

// Stacks the docks, sizes the window and registers the two lists that should show their first
// rows. The FirstStartLayout object belongs to this window, waits for its first show to do the
// rest and then deletes itself. Docks that are switched off are null and are removed from the
// groups first.
void MainWindowImpl::arrangeFirstStart()
{
    auto *layout = new FirstStartLayout(this);
    // The universe list on the left, with the log as a tab behind it (their
    // own area); the other views share the right side as tabs. All seven as
    // tabs in one place would cut their titles short at 1280 pixels, and
    // the log below the list would take the rows the list shows.
    QList<QDockWidget *> left{m_artNetUniverseDock, m_artNetLogDock};
    left.removeAll(nullptr);
    layout->stack(left);
    QList<QDockWidget *> shared{m_networkDevicesDock, m_deviceScheduleDock, m_lampPatchDock, m_networkStatDock,
                                m_generatorDock};
    shared.removeAll(nullptr);
    layout->stack(shared);
    // Without the test lab the central area shows nothing: the docks take the width.
    if (!m_testLab && m_artNetUniverseDock && !shared.isEmpty())
        layout->widen({m_artNetUniverseDock, m_artNetLogDock}, shared);
    // Sized once the docks are in their places: their smallest sizes count.
    layout->sizeWindow();
    // These casts count on createRdmDevicesContent() and createArtNetUniverseContent() returning
    // exactly these widget types; another content type there needs a change here.
    if (m_rdmDevicesDock)
        layout->addList(m_rdmDevicesDock,
                        qobject_cast<RdmDeviceTreeWidget *>(m_rdmDevicesDock->getWidget())->treeView());
    if (m_artNetUniverseDock)
        layout->addList(m_artNetUniverseDock,
                        qobject_cast<ArtNetUniverseWidget *>(m_artNetUniverseDock->getWidget())->tableView());
}

// Wires the engines to the stores and opens the sockets. Art-Net and text command signals are
// connected before their sockets open, so the first datagram already has a receiver.
void MainWindowImpl::setupConnections()
{
    // Qt has to know the types before signals carrying them can be queued between threads.
    ArtNet::registerMetaTypes();

    // Received datagrams go to the device store and the RDM controller; their
    // requests come back to the engine.
    EngineWiring::connectArtNet(m_artNetEngine, m_networkDeviceData, m_rdmControl);
    // Generators send whether or not their dock is shown, the ones of the
    // project loaded next included.
    GlobalVar::instance()->generatorData()->setArtNetEngine(m_artNetEngine);

    if (!m_artNetEngine->connectSocket() && !m_noUsableAddress)
        Prompt::warning(this, tr("ArtNetEngine protocol"), bindFailureText(QStringLiteral("ArtNetEngine"), kArtNetPort));

    // Without the socket no discovery datagram is ever handed on.
    if (m_tessaraEngine->connectSocket())
        EngineWiring::connectDiscovery(m_tessaraEngine, m_networkDeviceData);
    else if (!m_noUsableAddress)
        Prompt::warning(this, tr("TessaraEngine protocol"),
                        bindFailureText(QStringLiteral("TessaraEngine"), kTessaraPort));

    EngineWiring::connectTextCommands(m_udpMsgEngine, m_networkDeviceData, m_rdmControl);

    // connectSocket() stands first in the condition, so it is tried even without a usable address;
    // only the warning is left out then. The Art-Net test above works the same way.
    if (!m_udpMsgEngine->connectSocket(kUdpMessagePort) && !m_noUsableAddress)
        Prompt::warning(this, tr("UDPMsgEngine protocol"),
                        bindFailureText(QStringLiteral("UDPMsgEngine"), kUdpMessagePort));

    EngineWiring::connectSwitchReports(m_loopwayEngine, m_networkDeviceData);
}

// Created on first use, kept and shown again later. It has no parent, which makes it a window of
// its own that the destructor has to delete.
void MainWindowImpl::resetPellion()
{
    if (!m_pellionReset)
        m_pellionReset = new PellionReset(QString(), nullptr);
    WindowPlacement::place(m_pellionReset);
    m_pellionReset->show();
    m_pellionReset->raise();
    m_pellionReset->activateWindow();
}

// With startUp true the stored style is read into m_dayStyle; with false the current one is
// applied again, so that a style picked with the status bar button survives a change of the
// preferences.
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

// Applies m_dayStyle to the whole application. The palette is set after the style, as setStyle()
// can replace the palette. Both branches start from m_defaultPalette, so switching back and forth
// does not pile up changes. m_styleButton is a member object and can take its icon before
// setupStatusBar() has placed it.
void MainWindowImpl::setInterfaceStyle()
{
    qCDebug(lcUi) << QStyleFactory::keys();
    qCDebug(lcUi) << QApplication::style()->metaObject()->className();
    GlobalVar::instance()->setDayStyle(m_dayStyle);
    if (m_dayStyle) {
        if (!QApplication::setStyle(kDayStyleName))
            QApplication::setStyle(m_defaultStyleName);
        QApplication::setPalette(m_defaultPalette);
        // Clears the night style sheet, whose indicator pictures would otherwise stay in day
        // style.
        qApp->setStyleSheet(QString());
        m_styleButton.setIcon(QIcon(QStringLiteral(":/action_icon/night_icon")));
        m_styleButton.setToolTip(tr("Click here to switch to night style"));
    } else {
        QApplication::setStyle(kNightStyleName);
        QApplication::setPalette(nightPalette(m_defaultPalette));
        qCDebug(lcUi) << qApp->styleSheet();
        qApp->setStyleSheet(nightStyleSheet());
        m_styleButton.setIcon(QIcon(QStringLiteral(":/action_icon/day_icon")));
        m_styleButton.setToolTip(tr("Click here to switch to day style"));
    }
    qCDebug(lcUi) << QApplication::style()->metaObject()->className();
}

void MainWindowImpl::toggleStyle()
{
    m_dayStyle = !m_dayStyle;
    setInterfaceStyle();
}

// Starts from base, so a role not set here keeps its colour. setColor() without a group writes all
// three groups (active, inactive, disabled), which is why the Disabled lines come after the
// general ones: Text is first 204, 209, 205 everywhere and then gray for disabled widgets.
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
    // darker(150) divides the brightness by 1.5: the highest channel, 64, becomes about 43.
    p.setColor(QPalette::Disabled, QPalette::Button, window.darker(150));
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::BrightText, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    p.setColor(QPalette::Highlight, QColor(74, 92, 134));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// The adjacent literals join into one string. The disabled rules name one state more than the
// plain ones, which makes them more specific, so they win for a disabled box that is checked or
// unchecked.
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

// Reads what saveIni() wrote under the same number. Position and size come first, then the normal
// geometry, then the window states, and the docks and tool bars after those.
void MainWindowImpl::loadIni(int n)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("mainwindowstate%1").arg(n));
    move(settings.value(QStringLiteral("pos"), pos()).toPoint());
    resize(settings.value(QStringLiteral("size"), size()).toSize());
    // A missing value gives an invalid rectangle, for which restoreNormalGeometry() returns at
    // once.
    restoreNormalGeometry(settings.value(QStringLiteral("normalGeometry")).toRect());
    // States are only added: the window has been maximized already.
    if (settings.value(QStringLiteral("maximized"), isMaximized()).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
    if (settings.value(QStringLiteral("fullscreen"), isFullScreen()).toBool())
        setWindowState(windowState() | Qt::WindowFullScreen);
    // With nothing stored the window restores its own current state, which leaves the arrangement
    // of arrangeFirstStart() as it is.
    restoreState(settings.value(QStringLiteral("state"), saveState(0)).toByteArray(), 0);
    settings.endGroup();
    if (centralWidget()) {
        settings.beginGroup(QStringLiteral("centralwidgetstate%1").arg(n));
        centralWidget()->restoreGeometry(
            settings.value(QStringLiteral("geometry"), centralWidget()->saveGeometry()).toByteArray());
        settings.endGroup();
    }
}

// Gives both the widget and its platform window the size to use after maximized or full screen,
// then puts the old states back. The rectangle is fitted to the available area, as the screen may
// have changed since it was saved.
void MainWindowImpl::restoreNormalGeometry(const QRect &normal)
{
    if (!normal.isValid())
        return;
    // Set outside the maximized state, so that the window keeps it as its
    // normal size; without a window manager it is also the size it opens at.
    const Qt::WindowStates states = windowState();
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(states & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    setGeometry(WindowPlacement::fitted(normal, WindowPlacement::availableGeometry(this)));
    // The platform window took its own normal size when the constructor
    // maximized it, before this one was known; it takes this one instead.
    if (QWindow *handle = windowHandle(); handle && handle->windowStates() != Qt::WindowNoState) {
        const Qt::WindowStates platformStates = handle->windowStates();
        handle->setWindowStates(Qt::WindowNoState);
        handle->setGeometry(geometry());
        handle->setWindowStates(platformStates);
    }
    if (windowState() != states)
        setWindowState(states);
}

// Called by closeEvent() while docks and tool bars still exist, since saveState() records them by
// object name. A window closed while maximized keeps the older size entry and updates
// normalGeometry instead.
void MainWindowImpl::saveIni(int n)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("mainwindowstate%1").arg(n));
    // A maximized or full-screen size would become the normal size next time.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        settings.setValue(QStringLiteral("size"), size());
    settings.setValue(QStringLiteral("pos"), pos());
    // Beside "size", which a maximized window leaves alone: the size it
    // comes back to when it is no longer maximized.
    if (normalGeometry().isValid())
        settings.setValue(QStringLiteral("normalGeometry"), normalGeometry());
    settings.setValue(QStringLiteral("maximized"), isMaximized());
    settings.setValue(QStringLiteral("fullscreen"), isFullScreen());
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    // The version number 0 must match the one given to restoreState(), which otherwise rejects the
    // data.
    settings.setValue(QStringLiteral("state"), saveState(0));
    settings.endGroup();
    if (centralWidget()) {
        settings.beginGroup(QStringLiteral("centralwidgetstate%1").arg(n));
        settings.setValue(QStringLiteral("geometry"), centralWidget()->saveGeometry());
        settings.endGroup();
    }
}

// In test mode nothing is asked and no project is saved. Otherwise autoSaveProject saves without a
// question, dontAskToSave without autoSaveProject closes without saving, and with neither the user
// is asked: Yes saves, No does not, and another answer keeps the window open.
void MainWindowImpl::closeEvent(QCloseEvent *event)
{
    GlobalVar *global = GlobalVar::instance();
    if (global->getCmdTest()) {
        saveIni(0);
        event->accept();
        return;
    }
    bool save = envPref(kEnvAuto, QStringLiteral("autoSaveProject")).toBool();
    if (!save && !envPref(kEnvAuto, QStringLiteral("dontAskToSave")).toBool()) {
        const QMessageBox::StandardButton answer =
            Prompt::question(nullptr, QString(), tr("Do you want to save changes before quiting TessaraMonitor"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer != QMessageBox::Yes && answer != QMessageBox::No) {
            event->ignore();
            return;
        }
        save = answer == QMessageBox::Yes;
    }
    // A save that could not write the archive keeps the window open, so the
    // project is not lost; a cancelled file dialog still closes.
    if (save && !global->saveData() && global->lastSaveFailed()) {
        event->ignore();
        return;
    }
    // Reached only when the close goes ahead, so a refused close leaves the stored layout as it
    // was.
    saveIni(0);
    QMainWindow::closeEvent(event);
}

// RDM windows.

namespace {

// The device list's tool windows: a modal tool dialog with a size grip around
// the window, deleted when it closes. The dialog takes the window's own size
// (its layout's hint is smaller and hides the control panel's tabs behind
// scroll arrows), never less than it needs, within the screen.
void runRdmToolDialog(QDialog *dialog, QWidget *window, bool noMargins)
{
    // Width and height are each raised to the largest of the window's own size, its minimum size
    // hint and its set minimum, before the layout takes over its geometry.
    const QSize own = window->size().expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    auto *layout = new QVBoxLayout;
    if (noMargins)
        layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(window);
    dialog->setLayout(layout);
    dialog->setWindowFlags(Qt::Tool);
    dialog->setSizeGripEnabled(true);
    // Read after setLayout(): the default margins come from the style of the widget the layout is
    // on, and a layout without one reports 0.
    const QMargins margins = layout->contentsMargins();
    // With margins of 11 a window of 900 by 700 wants 922 by 722; on a screen with 1280 by 720
    // free the height is then cut to 720.
    QSize wanted = own + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QWidget *active = QApplication::activeWindow();
    if (QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    dialog->resize(wanted);
    Prompt::exec(dialog);
    // The layout made the dialog the window's parent, so the window goes first and takes itself
    // out of the dialog. The other way round the dialog would delete it as a child and the second
    // delete would hit freed memory.
    delete window;
    delete dialog;
}

} // namespace

QWidget *MainWindowImpl::createRdmDevicesContent()
{
    auto *list = new RdmDeviceTreeWidget(m_rdmControl, nullptr);
    RdmControl *control = m_rdmControl;
    connect(list, &RdmDeviceTreeWidget::controlPanelRequested, list, [control](QList<RdmDevice *> devices) {
        auto *dialog = new QDialog(nullptr);
        // &devices points to the handler's own copy of the list. It stays valid because
        // runRdmToolDialog() returns only after the dialog is closed and the control widget
        // deleted.
        runRdmToolDialog(dialog, new RdmDeviceControlWidget(&devices, control, dialog), true);
    });
    connect(list, &RdmDeviceTreeWidget::statusListRequested, list, [](RdmDevice *device) {
        runRdmToolDialog(new QDialog(nullptr), new RdmStatusMsgWidget(device, nullptr), false);
    });
    return list;
}

// With the RDM devices dock switched off at start, the entries for sensors, conflict check and
// custom PIDs are not made at all.
void MainWindowImpl::setupRdmMenu()
{
    if (!envPref(kEnvironment, QStringLiteral("widgetRdmDev")).toBool())
        return;
    m_rdmSensorsAction = makeAction(this, tr("Sensors"), QKeySequence(), QStringLiteral(":/rdm_icon/rdm_sensor"),
                                    QAction::NoRole);
    connect(m_rdmSensorsAction, &QAction::triggered, this, &MainWindowImpl::rdmSensorTableDialog);
    QMenu *rdm = menuBar()->addMenu(tr("&Rdm"));
    rdm->addAction(m_rdmSensorsAction);
    rdm->addAction(rdmConflictCheckAction());
    QAction *customPid = makeAction(this, tr("Load custom PIDs"), QKeySequence(),
                                    QStringLiteral(":/action_icon/factory_icon"), QAction::NoRole);
    connect(customPid, &QAction::triggered, this, &MainWindowImpl::rdmLoadCustomPid);
    rdm->addAction(customPid);
}

// Not a kDocks row, as no preference switches it. The test for an existing dock is needed because
// setupDockWindows() calls this again after each change of the preferences.
void MainWindowImpl::setupRdmErrorLogDock()
{
    if (!GlobalVar::instance()->getCmdRdmError() || m_rdmErrorLogDock)
        return;
    m_rdmErrorLogDock = new DockWindow(tr("RDM error log"), this, Qt::WindowFlags(), false, true);
    m_rdmErrorLogDock->setObjectName(QStringLiteral("RdmErrorLogWindow"));
    auto *log = new RdmErrorLog(this);
    m_rdmErrorLogDock->addWidget(log);
    connect(m_rdmControl, &RdmControl::sendRdmErrorMsg, log, &RdmErrorLog::processLogMessage);
    addDockWidget(Qt::BottomDockWidgetArea, m_rdmErrorLogDock);
    m_windowMenu->addAction(m_rdmErrorLogDock->toggleViewAction());
    m_windowToolBar->addAction(m_rdmErrorLogDock->toggleViewAction());
}

// Builds the dock on the first request, after loadIni() has restored the layout, and only renews
// its content on later ones.
void MainWindowImpl::rdmSensorTableDialog()
{
    if (!m_rdmSensorsDock) {
        m_rdmSensorsDock = new DockWindow(tr("RDM sensors"), nullptr, Qt::WindowFlags(), false, true);
        m_rdmSensorsDock->setObjectName(QStringLiteral("RdmSensorTableWindow"));
        m_rdmSensorsDock->addWidget(new RdmSensorTable(m_rdmControl, nullptr));
        // Created without a parent; addDockWidget() makes it a child of this window.
        addDockWidget(Qt::TopDockWidgetArea, m_rdmSensorsDock);
    } else {
        // Rows are fixed per table: a fresh one picks up new sensors.
        QWidget *previous = m_rdmSensorsDock->getWidget();
        auto *table = new RdmSensorTable(m_rdmControl, nullptr);
        // The old table is still in the same grid cell here; addWidget() only changes which widget
        // getWidget() returns, so the old pointer is fetched before and deleted after.
        m_rdmSensorsDock->addWidget(table);
        table->show();
        delete previous;
    }
    m_rdmSensorsDock->show();
}

void MainWindowImpl::rdmLoadCustomPid()
{
    RdmCustomPidLoader().openData();
}

// Both contents were given or connected to m_rdmControl, which the destructor deletes later.
// Deleting a null pointer does nothing, so a dock that was never opened needs no test.
void MainWindowImpl::deleteRdmDocks()
{
    delete m_rdmErrorLogDock;
    m_rdmErrorLogDock = nullptr;
    delete m_rdmSensorsDock;
    m_rdmSensorsDock = nullptr;
}

// ---------------------------------------------------------------- RDM conflict check

QAction *MainWindowImpl::rdmConflictCheckAction()
{
    // Made on the first call and returned as the same action after that, so its signal is
    // connected once.
    if (!m_rdmConflictCheckAction) {
        m_rdmConflictCheckAction = makeAction(this, tr("DMX conflict check"), QKeySequence(),
                                              QStringLiteral(":/rdm_icon/rdm_xlr5"), QAction::NoRole);
        connect(m_rdmConflictCheckAction, &QAction::triggered, this, &MainWindowImpl::openRdmDmxConflictCheck);
    }
    return m_rdmConflictCheckAction;
}

// The dock is built once, its checker on each request. On the first one getWidget() is null and
// the delete does nothing; later the delete leaves getWidget() pointing at a freed widget until
// addWidget() on the next line replaces it, so nothing may come between the two.
void MainWindowImpl::openRdmDmxConflictCheck()
{
    if (!m_rdmConflictCheckDock) {
        m_rdmConflictCheckDock = new DockWindow(tr("RDM DMX Conflict checker"), this, Qt::WindowFlags(), false, true);
        m_rdmConflictCheckDock->setObjectName(QStringLiteral("RdmDmxConflictCheckWindow"));
        addDockWidget(Qt::TopDockWidgetArea, m_rdmConflictCheckDock);
    }
    // Each request starts from a clean checker.
    delete m_rdmConflictCheckDock->getWidget();
    m_rdmConflictCheckDock->addWidget(new RdmDmxConflictCheck(m_rdmConflictCheckDock));
    m_rdmConflictCheckDock->show();
    // Brings the dock to the front when it is a tab behind others.
    m_rdmConflictCheckDock->raise();
}
