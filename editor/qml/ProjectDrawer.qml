import QtQml 2.12
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import Qt.labs.platform 1.1 as Platform
import Project 1.0
import Vrk.Styles 1.0
import "components"
import "controls" as Awesome
import "Styled" as Styled

// The project browser: the project's name and profiles and every project and
// profile operation.
Drawer {
    id: drawer
    objectName: "drawer"
    property Project project: null
    property var settingsPopup: null
    property string supportAddress: ""
    property bool loading: false
    readonly property bool selectionActive: profileList.currentIndex !== -1
    readonly property var currentProfile: project && profileList.currentIndex !== -1
                                          && profileList.currentIndex < project.profiles.count
                                          ? project.profiles.get(profileList.currentIndex) : null
    readonly property var deviceModel: currentProfile && currentProfile.deviceModel ? currentProfile.deviceModel : null
    readonly property bool hasError: deviceModel ? deviceModel.hasError != 0 : false
    property alias profileList: profileList
    property alias newProjectButton: newProjButt
    property alias openProjectButton: openProjButt
    property alias newProfileButton: newProfButt
    property alias openProfileButton: openProfButt
    property alias projectLabel: projectLabel
    // Off by default: QT_LOGGING_RULES="plannex.qml.debug=true" shows its lines.
    readonly property LoggingCategory lcQml: LoggingCategory {
        name: "plannex.qml"
        defaultLogLevel: LoggingCategory.Warning
    }

    signal setPageIndex(int index)
    signal closePopUps()
    signal newProfileAdded()

    width: parent ? parent.width * 0.3 : 300
    height: parent ? parent.height : 0
    dragMargin: Qt.styleHints.startDragDistance + 25

    function contact() {
        return "\n\n" + qsTr("For support contact: ") + supportAddress
    }
    function showWarning(title, text, renameWarning) {
        warningDialog.renameWarning = renameWarning === true
        warningDialog.title = title
        warningDialog.text = text
        warningDialog.open()
    }
    function showProfile(index) {
        profileList.currentIndex = index
        if (index >= 0 && index < project.profiles.count)
            setPageIndex(project.profiles.get(index).isNew ? 0 : 1)
    }

    // New project: ask before dropping unsaved changes.
    function newProject() {
        if (project.profiles.count > 0 && project.hasUnsavedChanges()) {
            discardNewDialog.open()
            return
        }
        startNewProject()
    }
    function startNewProject() {
        setPageIndex(-1)
        profileList.currentIndex = -1
        project.resetProject()
        project.initProject()
        if (VrkStyles.isTest || Qt.platform.os === "ios")
            createProject(folderDialog.folder)
        else
            folderDialog.open()
    }
    function createProject(folder) {
        if (project.saveProjectFolder(folder))
            projectLabel.editMode()
        else
            showWarning(qsTr("Error creating Project"), qsTr("There was an error trying to create the Project. Please try again.\nIf problems persist please check if you have selected a writeable location.") + contact())
    }

    // Open project: also asks before dropping unsaved changes.
    function openProject() {
        if (project.profiles.count > 0 && project.hasUnsavedChanges()) {
            discardOpenDialog.open()
            return
        }
        startOpenProject()
    }
    function startOpenProject() {
        if (VrkStyles.isTest) {
            var folder = VrkStyles.isTestNode ? "TestNode" : "TestSwitch"
            if (!project.openProjectFromJson(projectDialog.folder + "/" + folder + "/project.qorproj"))
                console.debug(lcQml, "Could not open test project")
            else
                projectOpened()
            return
        }
        projectDialog.open()
    }
    function loadProject(file) {
        loading = true
        profileList.currentIndex = -1
        setPageIndex(-1)
        if (project.openProjectFromJson(file))
            projectOpened()
        else
            showWarning(qsTr("Error opening Project"), qsTr("There was an error trying to open the Project. Please try again.\nIf problems persist please check if you have selected a valid project folder.") + contact())
        loading = false
    }
    function projectOpened() {
        drawer.open()
        if (project.profiles.count > 0)
            showProfile(project.profiles.count - 1)
    }

    function newProfile() {
        closePopUps()
        setPageIndex(0)
        project.addProfile()
        profileList.currentIndex = project.profiles.count - 1
        drawer.close()
        newProfileAdded()
    }
    function addProfileFile(file) {
        if (project.addExistingProfile(file))
            showProfile(project.profiles.count - 1)
    }
    function duplicateProfile() {
        var index = profileList.currentIndex
        if (!project.duplicateProfile(index))
            return
        profileList.currentIndex = -1
        setPageIndex(-1)
        profileList.currentIndex = index + 1
        setPageIndex(1)
    }
    function deleteCurrentProfile() {
        var index = profileList.currentIndex
        profileList.currentIndex = -1
        setPageIndex(-1)
        project.deleteProfile(index)
        if (project.profiles.count > 0)
            showProfile(Math.min(index, project.profiles.count - 1))
    }
    function renameProfile(entry) {
        var profile = currentProfile
        if (!profile) {
            entry.readOnly = true
            return
        }
        if (entry.text === profile.name) {
            entry.readOnly = true
        } else if (!entry.acceptableInput) {
            showWarning(qsTr("Error renaming Profile"), qsTr("There was an error trying to rename the profile. Only alphanumeric characters, spaces, dashes and underscores are accepted."), true)
        } else if (profile.changeName(entry.text)) {
            entry.readOnly = true
        } else {
            entry.text = profile.name
            showWarning(qsTr("Error renaming Profile"), qsTr("There was an error trying to rename the profile. Please check if the profile (name + device type combination) not already exists.") + contact(), true)
        }
    }
    function startRename() {
        var entry = profileList.currentItem
        if (!entry)
            return
        entry.readOnly = false
        entry.selectAll()
        entry.forceActiveFocus()
    }

    Awesome.Button {
        objectName: "closeDrawer"
        iconCustom: Awesome.Variables.fa_times
        textPixelSize: 10
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 10
        onClicked: drawer.close()
    }
    Awesome.Button {
        objectName: "settingsButton"
        iconCustom: Awesome.Variables.fa_gear
        textPixelSize: 10
        enabled: drawer.project !== null && !drawer.project.isNew && !drawer.hasError
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.top: parent.top
        anchors.topMargin: 10
        onClicked: {
            drawer.closePopUps()
            drawer.close()
            if (drawer.settingsPopup)
                drawer.settingsPopup.open()
        }
    }

    GroupBox {
        id: box
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.margins: 10
        anchors.topMargin: 50
        label: VrkTextField {
            id: projectLabel
            objectName: "projectLabel"
            x: box.leftPadding
            width: box.availableWidth
            font.pixelSize: 20
            readOnly: true
            text: drawer.project && !drawer.project.isNew ? drawer.project.name : ""
            function editMode() {
                readOnly = false
                selectAll()
                forceActiveFocus()
            }
            onEditingFinished: {
                if (readOnly || !drawer.project)
                    return
                if (text !== drawer.project.name) {
                    if (drawer.project.changeFolderName(text)) {
                        readOnly = true
                        focus = false
                        if (profileList.currentItem)
                            profileList.currentItem.forceActiveFocus()
                    } else {
                        text = Qt.binding(function() { return drawer.project && !drawer.project.isNew ? drawer.project.name : "" })
                        folderExistsDialog.open()
                    }
                } else {
                    readOnly = true
                    focus = false
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: projectLabel.readOnly
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: if (mouse.button === Qt.RightButton) projectMenu.popup()
                onPressAndHold: projectMenu.popup()
                onDoubleClicked: projectLabel.editMode()
            }
            Menu {
                id: projectMenu
                MenuItem {
                    objectName: "renameProject"
                    text: "\uf040 " + qsTr("Rename")
                    onTriggered: projectLabel.editMode()
                }
            }
        }

        ListView {
            id: profileList
            objectName: "profileList"
            anchors.fill: parent
            clip: true
            model: drawer.project ? drawer.project.profiles : null
            currentIndex: -1
            property int requestedIndex: currentIndex
            ScrollBar.vertical: Styled.ScrollBar { id: profileBar; objectName: "profileScrollBar"; active: true }
            delegate: VrkTextField {
                id: editDelegate
                objectName: "profileEntry" + index
                // Clear of the scroll bar, which lies over the list's right edge.
                width: profileList.width - profileBar.width - 4
                readOnly: true
                font.pixelSize: 16
                maximumLength: 12
                leftPadding: 30
                // The entry's own line runs under both its lines of text: the
                // field's line would cross the model name.
                underlined: false
                background: Item {}
                validator: RegExpValidator { regExp: /^[-_ a-zA-Z0-9]+$/ }
                text: model.name
                readonly property var profile: drawer.project ? drawer.project.profiles.get(index) : null
                readonly property var entryModel: profile && profile.deviceModel ? profile.deviceModel : null
                readonly property bool entryChanged: entryModel ? entryModel.isChanged : false
                readonly property bool entrySaved: profile ? profile.isSaved : false
                readonly property bool isCurrent: ListView.isCurrentItem
                onEditingFinished: if (!readOnly && drawer.selectionActive) drawer.renameProfile(editDelegate)

                Rectangle {
                    objectName: "entryUnderline"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: editDelegate.isCurrent ? 2 : 1
                    color: editDelegate.isCurrent ? VrkStyles.accent : editDelegate.Material.hintTextColor
                }
                Rectangle {
                    width: 22
                    height: 22
                    radius: 11
                    color: "transparent"
                    border.color: "gray"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        anchors.centerIn: parent
                        color: "white"
                        font.pixelSize: 12
                        font.bold: editDelegate.entrySaved && !editDelegate.entryChanged
                        font.underline: editDelegate.entryChanged || !editDelegate.entrySaved
                        text: !editDelegate.profile || editDelegate.profile.isNew ? "?" : (editDelegate.profile.isNode ? "N" : "S")
                    }
                }
                DeviceImage {
                    source: editDelegate.profile ? editDelegate.profile.image : ""
                    shortWidth: 50
                    longWidth: 100
                    height: 20
                    visible: source != "" && editDelegate.width > width + 150
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 4
                }
                Text {
                    objectName: "entryModelName"
                    text: editDelegate.entryModel ? editDelegate.entryModel.name : ""
                    textFormat: Text.PlainText
                    color: "gray"
                    font.pixelSize: 10
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: editDelegate.readOnly
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        profileList.currentIndex = index
                        drawer.closePopUps()
                        editDelegate.forceActiveFocus()
                        drawer.setPageIndex(editDelegate.profile && editDelegate.profile.isNew ? 0 : 1)
                        if (mouse.button === Qt.RightButton)
                            profileMenu.popup()
                    }
                    onPressAndHold: {
                        profileList.currentIndex = index
                        profileMenu.popup()
                    }
                    onDoubleClicked: {
                        profileList.currentIndex = index
                        drawer.startRename()
                    }
                }
                NumberAnimation on opacity {
                    id: fadeOut
                    running: false
                    to: 0
                    duration: 500
                    onFinished: drawer.deleteCurrentProfile()
                }
                function fade() { fadeOut.start() }
            }
        }
        BusyIndicator {
            width: 100
            height: 100
            anchors.centerIn: parent
            running: drawer.loading
            visible: running
        }
    }

    Menu {
        id: profileMenu
        MenuItem {
            objectName: "renameProfile"
            text: "\uf040 " + qsTr("Rename")
            onTriggered: drawer.startRename()
        }
        MenuItem {
            objectName: "duplicateProfile"
            text: "\uf0c5 " + qsTr("Duplicate")
            onTriggered: drawer.duplicateProfile()
        }
        MenuItem {
            objectName: "deleteProfile"
            text: "\uf014 " + qsTr("Delete")
            onTriggered: deleteDialog.open()
        }
    }

    Flow {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        spacing: 15
        Frame {
            Column {
                Label { text: qsTr("New"); anchors.horizontalCenter: parent.horizontalCenter }
                Row {
                    Awesome.Button {
                        id: newProjButt
                        objectName: "newProjButt"
                        text: qsTr("Project")
                        iconCustom: Awesome.Variables.fa_folder_open
                        iconOverlay: Awesome.Variables.fa_plus
                        onClicked: drawer.newProject()
                    }
                    Awesome.Button {
                        id: newProfButt
                        objectName: "newProfButt"
                        text: qsTr("Profile")
                        iconCustom: Awesome.Variables.fa_file
                        iconOverlay: Awesome.Variables.fa_plus
                        enabled: drawer.project !== null && !drawer.project.isNew
                        onClicked: drawer.newProfile()
                    }
                }
            }
        }
        Frame {
            Column {
                Label { text: qsTr("Open"); anchors.horizontalCenter: parent.horizontalCenter }
                Row {
                    Awesome.Button {
                        id: openProjButt
                        objectName: "openProjButt"
                        text: qsTr("Project")
                        iconCustom: Awesome.Variables.fa_folder_open
                        onClicked: drawer.openProject()
                    }
                    Awesome.Button {
                        id: openProfButt
                        objectName: "openProfButt"
                        text: qsTr("Profile")
                        iconCustom: Awesome.Variables.fa_file
                        enabled: drawer.project !== null && !drawer.project.isNew
                        onClicked: profileDialog.open()
                    }
                }
            }
        }
    }

    Platform.FileDialog {
        id: projectDialog
        objectName: "projectDialog"
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTr("Project folders (*.qorproj)")]
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        onAccepted: drawer.loadProject(file)
    }
    Platform.FileDialog {
        id: profileDialog
        objectName: "profileDialog"
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTr("Profile files (*.qorprof)")]
        acceptLabel: qsTr("Add profile to project")
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        onAccepted: drawer.addProfileFile(file)
    }
    Platform.FolderDialog {
        id: folderDialog
        objectName: "folderDialog"
        acceptLabel: qsTr("Save in this folder")
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        onAccepted: drawer.createProject(folder)
    }

    Platform.MessageDialog {
        id: warningDialog
        objectName: "drawerWarningDialog"
        property bool renameWarning: false
        buttons: Platform.MessageDialog.Ok
        modality: Qt.ApplicationModal
        onOkClicked: {
            title = ""
            text = ""
            if (renameWarning)
                drawer.startRename()
            renameWarning = false
        }
    }
    Platform.MessageDialog {
        id: folderExistsDialog
        objectName: "folderExistsDialog"
        title: qsTr("Folder name already exists")
        text: qsTr("You were trying to rename the project for which the folder name already exists.\n Please try something else.")
        buttons: Platform.MessageDialog.Ok
        modality: Qt.ApplicationModal
        onOkClicked: projectLabel.editMode()
    }
    Platform.MessageDialog {
        id: discardNewDialog
        objectName: "discardNewDialog"
        title: qsTr("Discard changes?")
        text: qsTr("Would you like to discard your changes?\nUnsaved changes will be discarded and a new Project will be created.")
        buttons: Platform.MessageDialog.No | Platform.MessageDialog.Yes
        modality: Qt.ApplicationModal
        onYesClicked: drawer.startNewProject()
    }
    Platform.MessageDialog {
        id: discardOpenDialog
        objectName: "discardOpenDialog"
        title: qsTr("Discard changes?")
        text: qsTr("Would you like to discard your changes?\nUnsaved changes will be discarded and the chosen Project will be opened.")
        buttons: Platform.MessageDialog.No | Platform.MessageDialog.Yes
        modality: Qt.ApplicationModal
        onYesClicked: drawer.startOpenProject()
    }
    Platform.MessageDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        title: qsTr("Delete profile?")
        text: qsTr("Are you sure you want to delete the profile?")
        buttons: Platform.MessageDialog.No | Platform.MessageDialog.Yes
        modality: Qt.ApplicationModal
        onYesClicked: if (profileList.currentItem) profileList.currentItem.fade()
    }
}
