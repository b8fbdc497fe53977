import QtQml 2.12
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import QtQuick.Window 2.12
import Qt.labs.platform 1.1 as Platform
import Device 1.0
import Vrk.Styles 1.0
import Maintenancetool 1.0
import KUserFeedback 1.0
import "components"

// The editor's one window: the page container, the menus, closing with
// unsaved changes, the update check and the usage statistics.
ApplicationWindow {
    id: app
    objectName: "app"
    width: 1024
    height: 768
    visible: true
    title: "Plannex"
    property bool closeAllowed: false
    property alias provider: provider
    property alias preLoader: preLoader
    property alias maintenanceTool: maintenanceTool
    // Off by default: QT_LOGGING_RULES="plannex.qml.debug=true" shows its lines.
    readonly property LoggingCategory lcQml: LoggingCategory {
        name: "plannex.qml"
        defaultLogLevel: LoggingCategory.Warning
    }

    font.pixelSize: 14
    Material.theme: Material.Dark
    Material.background: "#2a2b31"
    Material.primary: "#343640"
    Material.accent: VrkStyles.accent
    Material.foreground: "#ccd1cd"

    onWidthChanged: UnitsHelper.width = width
    onHeightChanged: UnitsHelper.height = height
    Component.onCompleted: {
        UnitsHelper.width = width
        UnitsHelper.height = height
    }

    function openAboutPopup() {
        if (preLoader.pageAbout) // made just after the first frame
            preLoader.pageAbout.popUp.open()
    }
    function manualCheckForUpdates() {
        maintenanceTool.automatic = false
        maintenanceTool.checkUpdate()
    }
    function submitStatistics() {
        console.debug(lcQml, "submitting data")
        provider.submit()
    }

    // Linux has no native menu bar and Qt.labs.platform no fallback for it.
    menuBar: Qt.platform.os === "linux" ? controlsMenu.createObject(app) : null
    Component {
        id: controlsMenu
        MenuBar {
            objectName: "menuBar"
            // A drawer takes every press within its drag margin of the
            // window's edge, the menu bar's too: the menus start right of
            // the project drawer's margin (the page container's left margin).
            leftPadding: Qt.styleHints.startDragDistance + 25
            Menu {
                title: qsTr("&Help")
                MenuItem {
                    objectName: "aboutMenuItem"
                    text: qsTr("&About")
                    onTriggered: app.openAboutPopup()
                }
                MenuItem {
                    objectName: "checkUpdatesMenuItem"
                    text: qsTr("&Check for updates")
                    onTriggered: app.manualCheckForUpdates()
                }
            }
            Menu {
                id: submitMenu
                title: qsTr("&Submit")
                MenuItem {
                    objectName: "submitMenuItem"
                    text: qsTr("Submit")
                    onTriggered: app.submitStatistics()
                }
            }
            Component.onCompleted: if (!isDebugBuild) removeMenu(submitMenu)
        }
    }
    Loader {
        active: Qt.platform.os !== "linux"
        sourceComponent: Platform.MenuBar {
            Platform.Menu {
                visible: Qt.platform.os !== "windows"
                Platform.MenuItem {
                    text: qsTr("&About")
                    role: Platform.MenuItem.AboutRole
                    onTriggered: app.openAboutPopup()
                }
                Platform.MenuItem {
                    text: qsTr("&Check for updates")
                    role: Platform.MenuItem.ApplicationSpecificRole
                    onTriggered: app.manualCheckForUpdates()
                }
            }
            Platform.Menu {
                title: qsTr("&Submit")
                visible: isDebugBuild
                Platform.MenuItem {
                    text: qsTr("Submit")
                    onTriggered: app.submitStatistics()
                }
            }
        }
    }

    onClosing: {
        if (!closeAllowed && preLoader.project.hasUnsavedChanges()) {
            close.accepted = false
            closeDialog.open()
            return
        }
        closeAllowed = false
    }

    PreLoader {
        id: preLoader
        anchors.fill: parent
    }

    MaintenanceTool {
        id: maintenanceTool
        objectName: "maintenanceTool"
        property bool automatic: false
        onUpdateDetailsChanged: updateDetailDlg.xml = updateDetails
        onStateChanged: {
            if (state === MaintenanceTool.NotRunning) {
                if (hasUpdate) {
                    console.debug(lcQml, "detail:" + updateDetails)
                    updateDetailDlg.xml = updateDetails
                    updateDetailDlg.open()
                } else if (!automatic) {
                    notFoundDlg.text = qsTr("No updates available currently.\n")
                    notFoundDlg.open()
                }
            } else if (state === MaintenanceTool.Error) {
                app.updateCheckFailed()
            }
        }
        onErrorOccured: app.updateCheckFailed()
    }
    function updateCheckFailed() {
        if (maintenanceTool.automatic || notFoundDlg.visible)
            return
        notFoundDlg.text = qsTr("Could not check for updates.\n\nPlease check your internet connection and verify your installation.\nPlease run the CorvaneUpdater tool manually.")
        notFoundDlg.open()
    }
    Timer {
        objectName: "updateTimer"
        interval: 2000
        running: true
        onTriggered: {
            maintenanceTool.automatic = true
            maintenanceTool.checkUpdate()
        }
    }

    UpdateDetailsDialog {
        id: updateDetailDlg
        objectName: "updateDetailDlg"
        maintenanceTool: maintenanceTool
        onAccepted: {
            maintenanceTool.startMaintenanceTool()
            Qt.quit()
        }
        onRejected: console.debug(lcQml, "No thank you")
    }

    Platform.MessageDialog {
        id: notFoundDlg
        objectName: "notFoundDlg"
        title: qsTr("Check for updates")
        buttons: Platform.MessageDialog.Ok
        modality: Qt.ApplicationModal
    }

    Platform.MessageDialog {
        id: closeDialog
        objectName: "closeDialog"
        title: qsTr("Discard changes?")
        text: qsTr("Would you like to discard your changes and close the application?")
        buttons: Platform.MessageDialog.No | Platform.MessageDialog.Yes
        modality: Qt.ApplicationModal
        onYesClicked: {
            app.closeAllowed = true
            app.close()
        }
    }

    Provider {
        id: provider
        objectName: "provider"
        submissionInterval: 7
        enabled: VrkStyles.gatherStats
        productIdentifier: "Plannex"
        feedbackServer: FeedbackServer
        telemetryMode: Provider.DetailedUsageStatistics
        onShowEncouragementMessage: console.debug(lcQml, "showing encouragement")
        onSurveyAvailable: console.debug(lcQml, survey)

        ApplicationVersionSource { mode: Provider.DetailedUsageStatistics }
        CpuInfoSource { mode: Provider.DetailedUsageStatistics }
        CompilerInfoSource { mode: Provider.DetailedUsageStatistics }
        LocaleInfoSource { mode: Provider.DetailedUsageStatistics }
        UsageTimeSource { mode: Provider.DetailedUsageStatistics }
        StartCountSource { mode: Provider.DetailedUsageStatistics }
        ScreenInfoSource { mode: Provider.DetailedUsageStatistics }
        QtVersionSource { mode: Provider.DetailedUsageStatistics }
        OpenGLInfoSource { mode: Provider.DetailedUsageStatistics }
        QPAInfoSource { mode: Provider.DetailedUsageStatistics }
        PlatformInfoSource { mode: Provider.DetailedUsageStatistics }
        UuidSource { mode: Provider.DetailedUsageStatistics }
        PropertySource {
            id: gathterProp
            name: "gatherStats"
            description: qsTr("Gathering statistics allowed")
            mode: Provider.DetailedUsageStatistics
            data: { "value": VrkStyles.gatherStats }
        }
    }
}
