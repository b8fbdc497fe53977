import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import QtGraphicalEffects 1.12
import Qt.labs.settings 1.0
import Qt.labs.platform 1.1 as Platform
import Project 1.0
import VrkStramorWriter 1.0
import VrkNodeWriter 1.0
import KUserFeedback 1.0
import Device 1.0
import Vrk.Styles 1.0
import "components"
import "controls" as Awesome
import "Styled" as Styled

// The page container: the open project, the page shown for the current
// profile, the bottom bar (Back, Next, Save, Discard) and the full-window
// pop-ups (settings, About).
Item {
    id: root
    objectName: "root"
    property string newProfileModel: ""
    property string newProfileVers: ""
    property alias project: project
    property alias pageAbout: pageAboutLoader.item
    property alias pageSettings: pageSettingsLoader.item
    property alias drawer: drawer
    property alias container: container
    readonly property string supportAddress: "support@corvane.example"

    // The full-window pop-up that is open, if any.
    property var registeredPopUp: null
    property bool isPatchPopup: false
    property bool isAboutPopup: false

    function setPopUp(popUp, patchPopup, aboutPopup) {
        if (popUp.visible) {
            if (registeredPopUp && registeredPopUp !== popUp)
                registeredPopUp.close()
            registeredPopUp = popUp
            isPatchPopup = patchPopup
            isAboutPopup = aboutPopup
        } else if (registeredPopUp === popUp) {
            isPatchPopup = false
            isAboutPopup = false
            registeredPopUp = null
        }
    }
    function closeRegisteredPopUp() {
        if (registeredPopUp)
            registeredPopUp.close()
        if (drawer.profileList.currentItem)
            drawer.profileList.currentItem.forceActiveFocus()
    }
    function setPageIndex(index) {
        container.pageIdx = index
    }
    function showWarning(title, text) {
        warningDialog.title = title
        warningDialog.text = text
        warningDialog.open()
    }

    Project {
        id: project
        objectName: "project"
    }
    // The stored user settings drive the shared styles from the start; the
    // settings page edits them.
    Settings {
        id: userSettings
        category: "Miscellaneous"
        property bool isHexMode: false
        property bool gatherStats: false
    }
    Binding { target: VrkStyles; property: "isHexMode"; value: userSettings.isHexMode }
    Binding { target: VrkStyles; property: "gatherStats"; value: userSettings.gatherStats }
    VrkStramorWriter { id: sm_save }
    VrkNodeWriter { id: node_save }
    FontLoader {
        id: corvaneFont
        source: "qrc:///fonts/HANDGOTN.TTF"
    }

    PropertyCountSource {
        object: root
        propertyName: "newProfileModel"
        name: "modelCount"
        description: qsTr("Created profile is of type")
        mode: Provider.DetailedUsageStatistics
        Component.onCompleted: app.provider.addSource(this)
    }
    PropertyCountSource {
        object: root
        propertyName: "newProfileVers"
        name: "versionCount"
        description: qsTr("Created profile has FW version")
        mode: Provider.DetailedUsageStatistics
        Component.onCompleted: app.provider.addSource(this)
    }
    PropertyRatioSource {
        object: container
        propertyName: "pageIdxForStats"
        name: "pageRatio"
        description: qsTr("Ratio of used page")
        mode: Provider.DetailedUsageStatistics
        valueNames: { "-1": "Welcome", "0": "Page1", "1": "Page2S", "2": "Page3S", "3": "Page4S", "4": "Page5S",
                      "11": "Page1N", "12": "Page2N", "13": "Page4N", "14": "Page6N" }
        Component.onCompleted: app.provider.addSource(this)
    }

    // The switch and node pages; each shows the profile current in the drawer.
    Component {
        id: emptyPage
        Item {}
    }
    Component {
        id: page2S
        Page2S { project: root.project; currentProfile: container.currentProfile }
    }
    Component {
        id: page3S
        Page3S { project: root.project; currentProfile: container.currentProfile }
    }
    Component {
        id: page4S
        Page4S { project: root.project; currentProfile: container.currentProfile }
    }
    Component {
        id: page5S
        Page5S { project: root.project; currentProfile: container.currentProfile }
    }
    Component {
        id: page1N
        Page1N { currentProfile: container.currentProfile; pageIdx: container.pageIdx }
    }
    Component {
        id: page2N
        Page2N { currentProfile: container.currentProfile }
    }
    Component {
        id: page4N
        Page4N {
            currentProfile: container.currentProfile
            onPopupVisibleChanged: root.setPopUp(popUp, true, false)
        }
    }
    Component {
        id: page6N
        Page6N { currentProfile: container.currentProfile }
    }

    Item {
        id: container
        objectName: "container"
        anchors.left: parent.left
        anchors.leftMargin: Qt.styleHints.startDragDistance + 25
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bottomBar.top

        property var pageListSwitch: [emptyPage, page2S, page3S, page4S, page5S]
        property var pageListNode: [emptyPage, page1N, page2N, page4N, page6N]
        readonly property var currentProfile: drawer.profileList.currentIndex !== -1
                                              && project.profiles.count > drawer.profileList.currentIndex
                                              ? project.profiles.get(drawer.profileList.currentIndex) : null
        readonly property bool isNode: currentProfile ? currentProfile.isNode : false
        readonly property bool isNew: currentProfile ? currentProfile.isNew : false
        readonly property bool isSaved: currentProfile ? currentProfile.isSaved : false
        readonly property var deviceModel: currentProfile && currentProfile.deviceModel ? currentProfile.deviceModel : null
        readonly property bool isChanged: deviceModel ? deviceModel.isChanged : false
        readonly property bool hasError: deviceModel ? deviceModel.hasError != 0 : false
        readonly property bool isNodeConfigured: deviceModel !== null && isNode && deviceModel.isConfigured === true
        readonly property var currentPageList: isNode ? pageListNode : pageListSwitch
        property int pageIdx: -1
        // The pages (and the settings and About pages) are made in the
        // background after the first frame.
        property int pagesLoaded: 0
        readonly property bool pagesReady: pagesLoaded === pageListSwitch.length + pageListNode.length + 2 // settings, About
        readonly property int pageIdxForStats: pageIdx > 0 && isNode ? pageIdx + 10 : pageIdx

        onPageIdxChanged: {
            if (pageIdx === 1 && isNodeConfigured)
                pageIdx = 2
        }

        Welcome {
            id: welcome
            anchors.fill: parent
            visible: container.pageIdx === -1
            drawer: drawer
        }
        Page1 {
            id: page1
            anchors.fill: parent
            visible: container.pageIdx === 0
            currentProfile: container.currentProfile
        }
        Repeater {
            model: container.pageListSwitch
            Loader {
                anchors.fill: parent
                // Made after the first frame: the welcome screen shows first.
                asynchronous: true
                sourceComponent: modelData
                onLoaded: container.pagesLoaded++
                visible: !container.isNode && index === container.pageIdx
            }
        }
        Repeater {
            model: container.pageListNode
            Loader {
                anchors.fill: parent
                // Made after the first frame: the welcome screen shows first.
                asynchronous: true
                sourceComponent: modelData
                onLoaded: container.pagesLoaded++
                visible: container.isNode && index === container.pageIdx
            }
        }
    }

    ProjectDrawer {
        id: drawer
        project: project
        settingsPopup: root.pageSettings ? root.pageSettings.popUp : null
        supportAddress: root.supportAddress
        onSetPageIndex: root.setPageIndex(index)
        onClosePopUps: if (root.registeredPopUp) root.registeredPopUp.close()
        onNewProfileAdded: page1.focusName()
    }

    // The settings and About pages are made in the background after the
    // first frame, as the pages are; pageSettings and pageAbout are null
    // until then.
    Loader {
        id: pageSettingsLoader
        anchors.fill: parent
        asynchronous: true
        sourceComponent: PageSettings {
            project: root.project
            settings: userSettings
            onPopupVisibleChanged: root.setPopUp(popUp, false, false)
        }
        onLoaded: container.pagesLoaded++
    }
    Loader {
        id: pageAboutLoader
        anchors.fill: parent
        asynchronous: true
        sourceComponent: PageAbout {
            onPopupVisibleChanged: root.setPopUp(popUp, false, true)
        }
        onLoaded: container.pagesLoaded++
    }

    Rectangle {
        id: bottomBar
        objectName: "bottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.065
        color: Material.primary

        readonly property bool popUpShown: root.registeredPopUp !== null
        readonly property bool profileEditable: container.pageIdx !== -1 && !project.isNew && !container.isNew

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Awesome.Button {
                objectName: "drawerButton"
                iconCustom: Awesome.Variables.fa_bars
                textPixelSize: 12
                anchors.verticalCenter: parent.verticalCenter
                onClicked: drawer.open()
            }
            Label {
                objectName: "profileLabel"
                text: drawer.currentProfile ? drawer.currentProfile.name : ""
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 15
                opacity: bottomBar.popUpShown ? 0.5 : 1
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "popUpLabel"
                visible: bottomBar.popUpShown
                text: root.isPatchPopup ? qsTr("Patching outlet ") + (root.registeredPopUp && root.registeredPopUp.selectedOutlet !== undefined ? root.registeredPopUp.selectedOutlet : "")
                                        : (root.isAboutPopup ? qsTr("About") : qsTr("Settings"))
                textFormat: Text.PlainText
                font.bold: true
                font.italic: true
                font.pixelSize: 15
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Image {
            id: logo
            objectName: "logo"
            source: "qrc:///graphics/corvane_outline.svg"
            height: parent.height * 0.6
            fillMode: Image.PreserveAspectFit
            sourceSize.height: height
            opacity: 0.5
            anchors.centerIn: parent
            layer.enabled: logoMouse.containsMouse
            layer.effect: DropShadow { radius: 8; samples: 17; color: "black" }
            MouseArea {
                id: logoMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: if (root.pageAbout) root.pageAbout.popUp.open()
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Styled.HoverButton {
                id: discardProfile
                objectName: "discardProfile"
                visible: !bottomBar.popUpShown
                buttonText: qsTr("Discard")
                buttonEnabled: bottomBar.profileEditable && container.isChanged
                onButtonClicked: discardDialog.open()
            }
            Styled.HoverButton {
                id: discardPopUp
                objectName: "discardPopUp"
                visible: bottomBar.popUpShown
                buttonText: root.isPatchPopup || root.isAboutPopup || !project.isChanged ? qsTr("Close") : qsTr("Discard")
                buttonEnabled: root.isPatchPopup ? !container.hasError : (root.isAboutPopup ? true : project.hasError == 0)
                onButtonClicked: {
                    if (!root.isPatchPopup && !root.isAboutPopup && project.isChanged)
                        discardDialog.open()
                    else
                        root.closeRegisteredPopUp()
                }
                Styled.ToolTip {
                    objectName: "discardPopUpTip"
                    parent: discardPopUp
                    visible: discardPopUp.containsMouse && !discardPopUp.buttonEnabled
                    text: root.isPatchPopup ? qsTr("Patch settings contains one or more errors...")
                                            : qsTr("Project settings contains one or more errors...")
                }
            }
            Styled.HoverButton {
                id: saveButtonProfile
                objectName: "saveButtonProfile"
                visible: !bottomBar.popUpShown
                buttonText: qsTr("Save")
                readonly property bool projectError: project.hasError != 0
                buttonEnabled: bottomBar.profileEditable && (container.isChanged || !container.isSaved)
                               && !container.hasError && !projectError
                onButtonClicked: root.saveProfile()
                Styled.ToolTip {
                    objectName: "saveProfileTip"
                    parent: saveButtonProfile
                    visible: saveButtonProfile.containsMouse && !saveButtonProfile.buttonEnabled
                             && (container.hasError || saveButtonProfile.projectError)
                    text: container.hasError ? qsTr("Selected profile contains one or more errors...")
                                             : qsTr("Project settings contains one or more errors...")
                }
            }
            Styled.HoverButton {
                id: saveButtonPopUp
                objectName: "saveButtonPopUp"
                visible: bottomBar.popUpShown && !root.isPatchPopup
                buttonText: qsTr("Save")
                buttonEnabled: project.isChanged && project.hasError == 0
                onButtonClicked: project.saveGlobalSettingsToJson()
                Styled.ToolTip {
                    objectName: "savePopUpTip"
                    parent: saveButtonPopUp
                    visible: saveButtonPopUp.containsMouse && !saveButtonPopUp.buttonEnabled && project.hasError != 0
                    text: qsTr("Selected profile contains one or more errors...")
                }
            }
            Styled.Button {
                objectName: "backButton"
                text: qsTr("Back")
                enabled: container.pageIdx > 1 && !bottomBar.popUpShown
                         && !(container.pageIdx === 2 && container.isNodeConfigured)
                onClicked: container.pageIdx = container.pageIdx - 1
            }
            Label {
                objectName: "pageIndication"
                visible: container.pageIdx > 0
                text: container.isNode ? (container.pageIdx - 1) + "/" + (container.currentPageList.length - 2)
                                       : container.pageIdx + "/" + (container.currentPageList.length - 1)
                anchors.verticalCenter: parent.verticalCenter
            }
            Styled.Button {
                objectName: "nextButton"
                text: qsTr("Next")
                enabled: container.pageIdx < container.currentPageList.length - 1 && container.pageIdx !== -1
                         && !bottomBar.popUpShown
                onClicked: root.next()
            }
        }
    }

    function next() {
        if (container.pageIdx === 0) {
            project.changeProfile(drawer.profileList.currentIndex, page1.typeName, page1.modelName, page1.version)
            newProfileModel = ""
            newProfileModel = page1.modelName
            newProfileVers = ""
            newProfileVers = page1.version
        }
        container.pageIdx = container.pageIdx + 1
    }

    // Writes the current profile's document and its export; a failure is
    // reported and the profile stays unsaved.
    function saveProfile() {
        var profile = container.currentProfile
        if (!profile || profile.isNew)
            return
        var contact = "\n\n" + qsTr("For support contact: ") + supportAddress
        if (!profile.profileFileExists(profile.getFileName())) {
            if (profile.fileDuplicate()) {
                showWarning(qsTr("Error saving Profile"), qsTr("There was an error trying to save the profile. Please check if the profile (combination: name + device type) not already exists.") + contact)
                return
            }
            if (!profile.saveFile()) {
                showWarning(qsTr("Error saving Profile"), qsTr("There was an error trying to save the profile. Please check if the project folder is writable.") + contact)
                return
            }
        }
        if (!profile.profileFileExists(profile.getFileName()) || !profile.saveProfileToJson()) {
            showWarning(qsTr("Error saving Profile"), qsTr("There was an error trying to save the profile. Please check if the project folder is writable.") + contact)
            return
        }
        var exported = profile.isNode ? node_save.writeNodeProfile(profile, project)
                                      : sm_save.writeStramorProfile(profile, project)
        if (!exported) {
            // The writer removed the old export: the profile shows unsaved.
            showWarning(qsTr("Error saving Profile"), qsTr("There was an error trying to export the profile. Please check its settings.") + contact)
        }
        profile.isSavedChanged()
    }

    Platform.MessageDialog {
        id: warningDialog
        objectName: "warningDialog"
        buttons: Platform.MessageDialog.Ok
        modality: Qt.ApplicationModal
        onOkClicked: {
            title = ""
            text = ""
        }
    }

    Platform.MessageDialog {
        id: discardDialog
        objectName: "discardDialog"
        title: qsTr("Discard changes?")
        text: qsTr("Would you like to discard your changes?\n\nUnsaved profiles will be lost.\nSaved profiles will be restored.")
        buttons: Platform.MessageDialog.No | Platform.MessageDialog.Yes
        modality: Qt.ApplicationModal
        onYesClicked: {
            if (root.registeredPopUp) {
                if (!root.isPatchPopup) {
                    project.restoreGlobalSettings()
                    root.registeredPopUp.close()
                }
                return
            }
            var index = drawer.profileList.currentIndex
            if (!project.isProfileSaved(index)) {
                drawer.deleteCurrentProfile()
                drawer.open()
                return
            }
            container.pageIdx = -1
            drawer.profileList.currentIndex = -1
            if (project.restoreProfile(index)) {
                drawer.open()
                drawer.profileList.currentIndex = index
                if (drawer.profileList.currentItem)
                    drawer.profileList.currentItem.forceActiveFocus()
                container.pageIdx = project.profiles.get(index).isNew ? 0 : 1
            }
        }
    }
}
