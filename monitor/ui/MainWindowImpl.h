#pragma once

#include <QMainWindow>
#include <QPalette>
#include <QString>
#include <QToolButton>

class ArtNetEngine;
class CentralTabWidget;
class CommandLine;
class DockWindow;
class LoopwayEngine;
class NetworkDeviceData;
class PellionReset;
class RdmControl;
class RdmDeviceData;
class RdmRereadStatus;
class TessaraEngine;
class TestLabWidget;
class UdpMessageEngine;
class VersionDialog;
class QAction;
class QLabel;
class QMenu;
class QToolBar;

// The monitor's one top-level window: it creates the global state, the
// network engines and the RDM controller, wires them together and binds the
// sockets, and carries the day and night styles.
class MainWindowImpl : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr quint16 kArtNetPort = 6454;
    static constexpr quint16 kUdpMessagePort = 51000;
    static constexpr quint16 kTessaraPort = 7362;

    explicit MainWindowImpl(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWindowImpl() override;

    // True when the user declined to choose a network interface: the
    // program then ends without showing the window.
    bool startCancelled() const { return m_startCancelled; }

    bool dayStyle() const { return m_dayStyle; }
    QToolButton *styleButton() { return &m_styleButton; }
    CommandLine *commandLine() const { return m_commandLine; }
    CentralTabWidget *centralTabWidget() const { return m_centralWidget; }
    QString localAddress() const { return m_localAddress; }
    ArtNetEngine *artNetEngine() const { return m_artNetEngine; }
    UdpMessageEngine *udpMessageEngine() const { return m_udpMsgEngine; }
    TessaraEngine *tessaraEngine() const { return m_tessaraEngine; }
    LoopwayEngine *loopwayEngine() const { return m_loopwayEngine; }
    PellionReset *pellionReset() const { return m_pellionReset; }
    RdmControl *rdmControl() const { return m_rdmControl; }
    VersionDialog *versionDialog() const { return m_versionDialog; }
    QLabel *projectLabel() const { return m_projectLabel; }
    QMenu *windowMenu() const { return m_windowMenu; }
    QToolBar *windowToolBar() const { return m_windowToolBar; }
    DockWindow *artNetUniverseDock() const { return m_artNetUniverseDock; }
    DockWindow *artNetLogDock() const { return m_artNetLogDock; }
    DockWindow *networkDevicesDock() const { return m_networkDevicesDock; }
    DockWindow *networkStatDock() const { return m_networkStatDock; }
    DockWindow *generatorDock() const { return m_generatorDock; }
    DockWindow *deviceScheduleDock() const { return m_deviceScheduleDock; }
    DockWindow *lampPatchDock() const { return m_lampPatchDock; }
    DockWindow *rdmDevicesDock() const { return m_rdmDevicesDock; }
    DockWindow *rdmSensorsDock() const { return m_rdmSensorsDock; }
    DockWindow *rdmErrorLogDock() const { return m_rdmErrorLogDock; }
    QAction *rdmSensorsAction() const { return m_rdmSensorsAction; }
    RdmRereadStatus *rdmRereadStatus() const { return m_rdmRereadStatus; }

    // The palette and style sheet of the night style.
    static QPalette nightPalette(const QPalette &base);
    static QString nightStyleSheet();

    // Stops what the global state runs (threads, timers, sockets); called by
    // the start-up after the window is gone and before the application.
    static void shutdownGlobalState();

    // The DMX conflict checker: "DMX conflict check" of the RDM menu shows
    // it in its dock, a fresh checker each time.
    QAction *rdmConflictCheckAction();
    DockWindow *rdmConflictCheckDock() const { return m_rdmConflictCheckDock; }

public slots:
    void setInterfacePref(bool startUp = false);
    void setInterfaceStyle();
    void toggleStyle();
    void loadIni(int n);
    void saveIni(int n);
    // Builds the docks switched on in the Environment page and deletes the
    // ones switched off; run at start and on every application of the
    // preferences.
    void setupDockWindows();
    void updateProjectLabel();
    void aboutDialog();
    void destroyAboutDialog();
    void setFullScreen(bool on);
    // Shows the last project file after the title built at start-up.
    void projectFileNameChanged();
    // Shows the node reset window, created on first use with no MAC.
    void resetPellion();
    void openLampLibraryManager();
    void openRdmDmxConflictCheck();
    // Shows the "RDM sensors" dock with a fresh sensor table.
    void rdmSensorTableDialog();
    // Asks for a custom PID file and reads it into the parameter dictionary.
    void rdmLoadCustomPid();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct DockSpec;
    static const DockSpec kDocks[];

    void setupStatusBar();
    // The window's size and place when not maximized, within its screen.
    void restoreNormalGeometry(const QRect &normal);
    // Window and dock sizes of a start without a stored layout.
    void arrangeFirstStart();
    // The content of each dock, with its connections.
    QWidget *createArtNetUniverseContent();
    QWidget *createArtNetLogContent();
    // Universe failures and recoveries reach the log while both docks exist.
    void connectUniverseLog();
    QWidget *createGeneratorContent();
    QWidget *createNetworkDevicesContent();
    QWidget *createNetworkStatContent();
    QWidget *createDeviceScheduleContent();
    QWidget *createLampPatchContent();
    void deleteDocks();
    bool initNetwork();
    // The message for a stored address no interface of this computer has
    // (or none stored); empty when the address is usable.
    static QString unusableAddressText(bool stored, const QString &ip);
    void initSettings();
    void initArtNetEngine(const QString &ip);
    void initTessaraEngine(const QString &ip);
    void initUdpMsgEngine(const QString &ip);
    // An empty text means any IPv4 address.
    void initLoopwayEngine(const QString &ip);
    void createActions();
    void setupMenuBar();
    void setupToolBars();
    void setupCentralWidget();
    void setupConnections();

    // RDM windows: the device list's content, the "&Rdm" menu, the error log
    // dock of -rdmerror, and the docks outside the dock table at teardown.
    QWidget *createRdmDevicesContent();
    void setupRdmMenu();
    void setupRdmErrorLogDock();
    void deleteRdmDocks();

    bool m_startCancelled = false;
    bool m_noUsableAddress = false;
    QToolButton m_styleButton;
    QString m_localAddress;
    QString m_baseTitle;
    QPalette m_defaultPalette;
    QString m_defaultStyleName;
    bool m_dayStyle = false;

    NetworkDeviceData *m_networkDeviceData = nullptr;
    RdmDeviceData *m_rdmDeviceData = nullptr;
    RdmControl *m_rdmControl = nullptr;
    ArtNetEngine *m_artNetEngine = nullptr;
    TessaraEngine *m_tessaraEngine = nullptr;
    UdpMessageEngine *m_udpMsgEngine = nullptr;
    LoopwayEngine *m_loopwayEngine = nullptr;
    PellionReset *m_pellionReset = nullptr;

    QAction *m_quitAction = nullptr;
    QAction *m_newProjectAction = nullptr;
    QAction *m_openProjectAction = nullptr;
    QAction *m_saveProjectAction = nullptr;
    QAction *m_saveProjectAsAction = nullptr;
    QAction *m_fullScreenAction = nullptr;
    QAction *m_preferencesAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_resetNodeAction = nullptr;
    QAction *m_lampLibraryAction = nullptr;

    QMenu *m_viewMenu = nullptr;
    QMenu *m_toolbarsMenu = nullptr;
    QMenu *m_windowMenu = nullptr;
    QToolBar *m_fileToolBar = nullptr;
    QToolBar *m_windowToolBar = nullptr;
    QToolBar *m_projectToolBar = nullptr;
    QLabel *m_projectLabel = nullptr;

    // One per row of kDocks, null while its Environment value is off.
    DockWindow *m_artNetUniverseDock = nullptr;
    DockWindow *m_artNetLogDock = nullptr;
    DockWindow *m_networkDevicesDock = nullptr;
    DockWindow *m_networkStatDock = nullptr;
    DockWindow *m_generatorDock = nullptr;
    DockWindow *m_deviceScheduleDock = nullptr;
    DockWindow *m_lampPatchDock = nullptr;
    RdmRereadStatus *m_rdmRereadStatus = nullptr;

    // RDM docks and menu.
    DockWindow *m_rdmDevicesDock = nullptr;
    DockWindow *m_rdmSensorsDock = nullptr;
    DockWindow *m_rdmErrorLogDock = nullptr;
    QAction *m_rdmSensorsAction = nullptr;

    CommandLine *m_commandLine = nullptr;
    CentralTabWidget *m_centralWidget = nullptr;
    TestLabWidget *m_testLab = nullptr;
    VersionDialog *m_versionDialog = nullptr;

    QAction *m_rdmConflictCheckAction = nullptr;
    DockWindow *m_rdmConflictCheckDock = nullptr;
};
