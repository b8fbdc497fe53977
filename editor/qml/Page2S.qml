import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import QtQuick.Layouts 1.12
import Project 1.0
import Device 1.0
import Vrk.Styles 1.0
import Vrk.Help 1.0
import "components"
import "Styled" as Styled

// Switch page 1: addresses, identity, firmware, password and LED brightness.
Item {
    id: page
    objectName: "Page2S"
    property var project: null
    property var currentProfile: null
    readonly property var deviceModel: currentProfile && !currentProfile.isNode && currentProfile.deviceModel
                                       ? currentProfile.deviceModel : null
    readonly property string shortName: currentProfile ? currentProfile.shortName : ""
    readonly property int maxDescription: 255
    readonly property var versions: ["2.6.x", "2.8.0 - 2.8.x"]
    readonly property bool showGlobalPassword: deviceModel !== null && deviceModel.useGlobalPassword && deviceModel.newPassword !== ""
    readonly property string shownNewPassword: showGlobalPassword && project ? project.globalNewPassword
                                                                             : (deviceModel ? deviceModel.newPassword : "")
    readonly property string shownConfirmPassword: showGlobalPassword && project ? project.globalConfirmPassword
                                                                                 : (deviceModel ? deviceModel.confirmPassword : "")

    function versionIndex() {
        if (!deviceModel)
            return 0
        var v = deviceModel.getVersion()
        for (var i = 0; i < versions.length; i++)
            if (versions[i].indexOf(v) === 0)
                return i
        return 0
    }

    Flickable {
        anchors.fill: parent
        contentHeight: grid.implicitHeight + 40
        clip: true
        ScrollBar.vertical: Styled.ScrollBar {}

        GridLayout {
            id: grid
            x: 20
            y: 20
            width: page.width - 40
            columns: 2
            columnSpacing: 20
            rowSpacing: 20

            CustomGroupBox {
                title: qsTr("IP Settings:")
                popupText: SwitchHelp.page2Ip
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    Label { text: qsTr("Enable DHCP:") }
                    CheckBox {
                        objectName: "dhcpEnabled"
                        checked: page.deviceModel ? page.deviceModel.dhcpEnabled : false
                        onToggled: if (page.deviceModel) page.deviceModel.set_dhcpEnabled(checked)
                    }
                    Label { text: qsTr("IP Address:") }
                    VrkTextField {
                        id: ipField
                        objectName: "ipAddress"
                        horizontalAlignment: TextInput.AlignHCenter
                        Layout.preferredWidth: 200
                        validator: IpValidator { id: ipValidator }
                        text: page.deviceModel ? page.deviceModel.ipAddress : ""
                        errorEnabled: !acceptableInput
                        errorTip: true
                        tipText: qsTr("Input is not a valid IP address")
                        onTextEdited: if (page.deviceModel) page.deviceModel.set_ipAddress(text)
                    }
                    Label { text: qsTr("Netmask:") }
                    VrkTextField {
                        objectName: "netmask"
                        horizontalAlignment: TextInput.AlignHCenter
                        Layout.preferredWidth: 200
                        validator: SubNetValidator { id: maskValidator }
                        text: page.deviceModel ? page.deviceModel.netmask : ""
                        errorEnabled: !acceptableInput
                        errorTip: true
                        tipText: qsTr("Input is not a valid Netmask address")
                        onTextEdited: if (page.deviceModel) page.deviceModel.set_netmask(text)
                    }
                    Label { text: qsTr("Gateway:") }
                    VrkTextField {
                        objectName: "gateway"
                        horizontalAlignment: TextInput.AlignHCenter
                        Layout.preferredWidth: 200
                        validator: IpValidator {}
                        text: page.deviceModel ? page.deviceModel.gateway : ""
                        errorEnabled: !acceptableInput && text !== ""
                        isWarning: true
                        errorTip: true
                        tipText: qsTr("Input is not a valid IP address")
                        onTextEdited: if (page.deviceModel && (acceptableInput || text === "")) page.deviceModel.set_gateway(text)
                    }
                }
            }

            CustomGroupBox {
                title: qsTr("ID Settings:")
                popupText: SwitchHelp.page2Id
                Layout.fillWidth: true
                Layout.rowSpan: 2
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.left: parent.left
                    anchors.right: parent.right
                    Label { text: qsTr("Name:") }
                    VrkTextField {
                        objectName: "switchName"
                        Layout.preferredWidth: 300
                        maximumLength: 16
                        text: page.deviceModel ? page.deviceModel.name : ""
                        onTextEdited: if (page.deviceModel) page.deviceModel.set_name(text)
                    }
                    Label { text: qsTr("ID:") }
                    VrkTextField {
                        objectName: "switchId"
                        Layout.preferredWidth: 100
                        inputMethodHints: Qt.ImhDigitsOnly
                        validator: IntValidator { bottom: 0; top: 999 }
                        text: page.deviceModel ? page.deviceModel.id : ""
                        onTextEdited: if (page.deviceModel && acceptableInput) page.deviceModel.set_id(parseInt(text))
                    }
                    Label { text: qsTr("Description:"); Layout.alignment: Qt.AlignTop }
                    ScrollView {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 200
                        TextArea {
                            id: description
                            objectName: "description"
                            wrapMode: TextEdit.Wrap
                            selectByMouse: true
                            textFormat: TextEdit.PlainText
                            property string previous: ""
                            text: page.deviceModel ? page.deviceModel.description : ""
                            onTextChanged: {
                                if (length > page.maxDescription) {
                                    // Refuse the character: the old text, the cursor where it was.
                                    var position = cursorPosition
                                    text = previous
                                    cursorPosition = position > 0 ? Math.min(position - 1, length) : length
                                    return
                                }
                                previous = text
                            }
                            onEditingFinished: if (page.deviceModel) page.deviceModel.set_description(text)
                        }
                    }
                }
            }

            CustomGroupBox {
                title: qsTr("Firmware version:")
                popupText: SwitchHelp.page2Fw
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Row {
                    spacing: 10
                    Label { text: qsTr("Version:"); anchors.verticalCenter: parent.verticalCenter }
                    Styled.ComboBox {
                        id: versionBox
                        objectName: "switchVersion"
                        width: 150
                        model: page.versions
                        selectedIndex: page.versionIndex()
                        onActivated: if (page.deviceModel) page.deviceModel.set_version(currentText)
                        Connections {
                            target: page.deviceModel
                            ignoreUnknownSignals: true
                            function onVersionChanged() { versionBox.selectedIndex = Qt.binding(page.versionIndex); versionBox.followSelection() }
                        }
                    }
                }
            }

            CustomGroupBox {
                title: qsTr("Password Settings:")
                popupText: SwitchHelp.page2Password
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                readonly property bool useGlobal: page.deviceModel ? page.deviceModel.useGlobalPassword : false
                id: passwordBox
                GridLayout {
                    columns: 2
                    CheckBox {
                        objectName: "useGlobalPassword"
                        text: qsTr("Use global password settings")
                        Layout.columnSpan: 2
                        checked: passwordBox.useGlobal
                        onToggled: if (page.deviceModel) page.deviceModel.set_useGlobalPassword(checked)
                    }
                    Label { text: qsTr("New Password:"); enabled: !passwordBox.useGlobal }
                    VrkTextField {
                        id: newPassword
                        objectName: "newPassword"
                        Layout.preferredWidth: 200
                        maximumLength: 31
                        echoMode: TextInput.Password
                        passwordMaskDelay: 1000
                        text: page.shownNewPassword
                        errorEnabled: text !== confirmPassword.text
                        errorTip: true
                        tipText: qsTr("Passwords do not match")
                        onTextEdited: if (page.deviceModel) page.deviceModel.set_newPassword(text)
                    }
                    Label { text: qsTr("Confirm Password:"); enabled: !passwordBox.useGlobal }
                    VrkTextField {
                        id: confirmPassword
                        objectName: "confirmPassword"
                        Layout.preferredWidth: 200
                        maximumLength: 31
                        echoMode: TextInput.Password
                        passwordMaskDelay: 1000
                        text: page.shownConfirmPassword
                        errorEnabled: text !== newPassword.text
                        errorTip: true
                        tipText: qsTr("Passwords do not match")
                        onTextEdited: if (page.deviceModel) page.deviceModel.set_confirmPassword(text)
                    }
                }
            }

            CustomGroupBox {
                objectName: "ledBox"
                title: qsTr("LED Brightness:")
                popupText: SwitchHelp.page2Led
                visible: page.shortName === "SM10" || page.shortName === "SM26D"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Column {
                    width: 300
                    Slider {
                        id: ledSlider
                        objectName: "ledBrightness"
                        width: parent.width
                        from: 0
                        to: 4
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: page.deviceModel ? page.deviceModel.ledBrightness : 0
                        onMoved: if (page.deviceModel) page.deviceModel.set_ledBrightness(value)
                    }
                    Item {
                        width: parent.width
                        height: 20
                        Repeater {
                            model: [qsTr("Off"), "|", "|", "|", qsTr("Full")]
                            Label {
                                objectName: "ledLabel" + index
                                text: modelData
                                x: ledSlider.leftPadding + index * (ledSlider.availableWidth / 4) - width / 2
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: if (page.deviceModel) page.deviceModel.set_ledBrightness(index)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The model holds what the fields show: each flag follows the model's own value.
    ErrorFlagReporter {
        model: page.deviceModel
        flag: SwitchModel.Err_S_Ip
        error: page.deviceModel ? !ipValidator.regExp.test(page.deviceModel.ipAddress) : false
    }
    ErrorFlagReporter {
        model: page.deviceModel
        flag: SwitchModel.Err_S_NetMask
        error: page.deviceModel ? !maskValidator.regExp.test(page.deviceModel.netmask) : false
    }
    ErrorFlagReporter {
        model: page.deviceModel
        flag: SwitchModel.Err_S_Password
        error: page.shownNewPassword !== page.shownConfirmPassword
    }
}
