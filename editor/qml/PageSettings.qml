import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Project 1.0
import Device 1.0
import Vrk.Styles 1.0
import Vrk.Help 1.0
import "components"
import "Styled" as Styled
import "view" as View

// The settings screen: the project's global groups and password and the two
// user settings (kept by the page container, which applies them from the
// start).
Item {
    id: root
    objectName: "pageSettings"
    property var project: null
    property var settings: null
    property alias popUp: popup
    property alias hexBox: hexBox
    property alias statsBox: statsBox
    signal popupVisibleChanged(var popUp)

    anchors.fill: parent

    Popup {
        id: popup
        objectName: "settingsPopup"
        parent: root
        width: root.width
        height: root.height * (1 - 0.065)
        closePolicy: Popup.NoAutoClose
        padding: 10
        onVisibleChanged: root.popupVisibleChanged(popup)

        ColumnLayout {
            anchors.fill: parent
            TabBar {
                id: tabs
                objectName: "settingsTabs"
                Layout.fillWidth: true
                TabButton { objectName: "tabGlobalGroups"; text: qsTr("Global Groups") }
                TabButton { objectName: "tabGlobalPassword"; text: qsTr("Global password") }
                TabButton { objectName: "tabMiscellaneous"; text: qsTr("Miscellaneous") }
            }
            StackLayout {
                currentIndex: tabs.currentIndex
                Layout.fillWidth: true
                Layout.fillHeight: true

                View.GroupView {
                    id: groupView
                    objectName: "globalGroupView"
                    deviceModel: null
                    project: root.project
                    readonly property var groups: root.project && root.project.globalGroupModel.count > 0
                                                  ? root.project.globalGroupModel : null
                    readonly property var shown: groups && combo.currentIndex >= 0 && combo.currentIndex < groups.count
                                                 ? groups.get(combo.currentIndex) : null
                    currentGroupModel: groups
                    localGroup: shown
                    globalGroup: shown
                    currentGroup: shown
                    Connections {
                        target: root.project ? root.project.globalGroupModel : null
                        function onCountChanged() { groupView.combo.currentIndex = 0 }
                    }
                }

                Item {
                    CustomGroupBox {
                        objectName: "passwordBox"
                        title: qsTr("Password Settings:")
                        popupText: SwitchHelp.page2PassGlobal
                        scale: UnitsHelper.scale(1)
                        transformOrigin: Item.TopLeft
                        readonly property bool mismatch: newPassword.text !== confirmPassword.text
                        onMismatchChanged: if (root.project) root.project.updateErrorFlag(Project.Err_G_Password, mismatch)
                        GridLayout {
                            columns: 2
                            Label { text: qsTr("New Password:") }
                            VrkTextField {
                                id: newPassword
                                objectName: "globalNewPassword"
                                echoMode: TextInput.Password
                                passwordMaskDelay: 1000
                                maximumLength: 31
                                text: root.project ? root.project.globalNewPassword : ""
                                errorEnabled: text !== confirmPassword.text
                                errorTip: true
                                tipText: qsTr("Passwords do not match")
                                onTextEdited: root.project.set_globalNewPassword(text)
                            }
                            Label { text: qsTr("Confirm Password:") }
                            VrkTextField {
                                id: confirmPassword
                                objectName: "globalConfirmPassword"
                                echoMode: TextInput.Password
                                passwordMaskDelay: 1000
                                maximumLength: 31
                                text: root.project ? root.project.globalConfirmPassword : ""
                                errorEnabled: text !== newPassword.text
                                errorTip: true
                                tipText: qsTr("Passwords do not match")
                                onTextEdited: root.project.set_globalConfirmPassword(text)
                            }
                        }
                    }
                }

                Item {
                    CustomGroupBox {
                        title: qsTr("Plannex Settings:")
                        Column {
                            CheckBox {
                                id: hexBox
                                objectName: "hexBox"
                                text: qsTr("Show Universes as hexadecimal numbers.")
                                checked: root.settings ? root.settings.isHexMode : false
                                onCheckedChanged: if (root.settings) root.settings.isHexMode = checked
                            }
                            CheckBox {
                                id: statsBox
                                objectName: "statsBox"
                                hoverEnabled: true
                                text: qsTr("Allow sending anonymous user statistics.")
                                checked: root.settings ? root.settings.gatherStats : false
                                // Unchecking stops the statistics; nothing more is sent.
                                onCheckedChanged: if (root.settings) root.settings.gatherStats = checked
                                Styled.ToolTip {
                                    objectName: "statsTip"
                                    tipEnabled: true
                                    text: qsTr("We will store anonymized data about usage of this application.\nWe will use this data to fix bugs and improve your Corvane experience.\n\nThank you for enabling this!")
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
