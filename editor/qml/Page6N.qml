import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import QtQuick.Layouts 1.12
import Project 1.0
import Device 1.0
import Vrk.Help 1.0
import "components"
import "Styled" as Styled

// Node page 4: device, DMX timing and miscellaneous settings.
Item {
    id: page
    objectName: "Page6N"
    property var currentProfile: null
    readonly property var deviceModel: currentProfile && currentProfile.isNode && currentProfile.deviceModel
                                       ? currentProfile.deviceModel : null
    property bool greatherOrEq430: false
    readonly property bool codesDiffer: deviceModel !== null && deviceModel.lockingCode !== deviceModel.confirmCode
    readonly property bool codesShort: deviceModel !== null && !/^\d\d\d\d$/.test(deviceModel.lockingCode)

    function updateVersionFlag() {
        greatherOrEq430 = deviceModel ? deviceModel.versionGreaterOrEqual(deviceModel.getVersion(), "4.3.0") : false
    }
    onDeviceModelChanged: updateVersionFlag()
    Connections {
        target: page.deviceModel
        ignoreUnknownSignals: true
        function onVersionChanged() { page.updateVersionFlag() }
    }
    function indexByName(list, value) {
        if (!list)
            return -1
        var item = list.get(value)
        if (!item)
            return -1
        for (var i = 0; i < list.count; i++)
            if (list.get(i).name === item.name)
                return i
        return -1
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
                title: qsTr("Device settings")
                popupText: NodeHelp.page6Device
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    Label { text: qsTr("ID:") }
                    VrkTextField {
                        objectName: "nodeId"
                        inputMethodHints: Qt.ImhDigitsOnly
                        validator: IntValidator { bottom: 0; top: 999 }
                        text: page.deviceModel ? page.deviceModel.id : ""
                        onTextEdited: if (page.deviceModel && acceptableInput) page.deviceModel.set_id(parseInt(text))
                    }
                    Label { text: qsTr("Enable Trigger:") }
                    Styled.ComboBox {
                        objectName: "triggerMode"
                        Layout.preferredWidth: 200
                        font.pixelSize: UnitsHelper.scale(14)
                        model: NodeHelper.triggerModel
                        textRole: "name"
                        selectedIndex: page.deviceModel ? NodeHelper.triggerModel.indexOf(NodeHelper.triggerModel.get(page.deviceModel.triggerMode)) : -1
                        onActivated: if (page.deviceModel) page.deviceModel.set_triggerMode(NodeHelper.triggerModel.get(index).uid)
                    }
                    Label { text: qsTr("Trigger Universe:"); enabled: triggerRow.enabled }
                    Row {
                        id: triggerRow
                        enabled: page.deviceModel ? page.deviceModel.triggerEnabled : false
                        spacing: 5
                        UniverseField {
                            objectName: "triggerUniverse"
                            width: 100
                            value: page.deviceModel ? page.deviceModel.triggerUniverse : 0
                            protocol: page.deviceModel ? page.deviceModel.triggerProtocol : "ArtNet"
                            subject: page.deviceModel
                            errorModel: page.deviceModel
                            errorKey: "triggerUniverse"
                            tipText: NodeHelp.universeInvalid
                            onValueWritten: if (page.deviceModel) page.deviceModel.set_triggerUniverse(value)
                        }
                        Repeater {
                            model: ["ArtNet", "sACN"]
                            RadioButton {
                                objectName: "triggerProtocol" + modelData
                                text: modelData
                                checked: page.deviceModel !== null && page.deviceModel.triggerProtocol === modelData
                                onToggled: if (checked && page.deviceModel) page.deviceModel.set_triggerProtocol(modelData)
                            }
                        }
                    }
                    Label { text: qsTr("Trigger IP Address:"); enabled: triggerIp.enabled }
                    VrkTextField {
                        id: triggerIp
                        objectName: "triggerIp"
                        enabled: triggerRow.enabled
                        validator: IpValidator { id: triggerIpValidator }
                        text: page.deviceModel ? page.deviceModel.triggerIpAddress : ""
                        errorEnabled: !acceptableInput
                        errorTip: true
                        tipText: qsTr("Input is not a valid IP address")
                        onTextEdited: if (page.deviceModel) page.deviceModel.set_triggerIpAddress(text)
                    }
                    Label { text: qsTr("Recover channel:") }
                    VrkTextField {
                        objectName: "recoverChannel"
                        validator: RegExpValidator { regExp: /^((-)|(\d){0,2}|([0-4]\d\d)||(50\d)|(51[0-2]))$/ }
                        text: page.deviceModel ? page.deviceModel.recoverChannel : ""
                        onTextEdited: if (page.deviceModel) page.deviceModel.set_recoverChannel(text)
                    }
                }
            }

            CustomGroupBox {
                title: qsTr("DMX Details")
                popupText: NodeHelp.page6Dmx
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 3
                    Label { text: qsTr("DMX Framerate:") }
                    PlatformSelector {
                        objectName: "dmxFramerate"
                        width: 200
                        Layout.preferredWidth: 200
                        helpText: qsTr("DMX Framerate:")
                        model: NodeHelper.dmxRateModel
                        defaultValue: page.deviceModel ? page.deviceModel.dmxFramerate : 0
                        onValueUpdated: if (page.deviceModel) page.deviceModel.set_dmxFramerate(Number(value))
                    }
                    Label { text: "fps" }
                    Label { text: qsTr("Break:") }
                    PlatformSelector {
                        objectName: "dmxBreak"
                        Layout.preferredWidth: 200
                        helpText: qsTr("Break:")
                        model: NodeHelper.breakModel
                        defaultValue: page.deviceModel ? page.deviceModel.dmxBreak : 0
                        onValueUpdated: if (page.deviceModel) page.deviceModel.set_dmxBreak(Number(value))
                    }
                    Label { text: "µS" }
                    Label { text: qsTr("Mark After Break (MaB):") }
                    PlatformSelector {
                        objectName: "dmxMarkAfterBreak"
                        Layout.preferredWidth: 200
                        helpText: qsTr("Mark After Break (MaB):")
                        model: NodeHelper.markAfterBreakModel
                        defaultValue: page.deviceModel ? page.deviceModel.dmxMarkAfterBreak : 0
                        onValueUpdated: if (page.deviceModel) page.deviceModel.set_dmxMarkAfterBreak(Number(value))
                    }
                    Label { text: "µS" }
                    Label { text: qsTr("DMX Output Time:") }
                    PlatformSelector {
                        objectName: "dmxOutputTime"
                        Layout.preferredWidth: 200
                        forceComboBox: true
                        helpText: qsTr("DMX Output Time:")
                        model: page.greatherOrEq430 ? NodeHelper.dmxOutputModelSeconds : NodeHelper.dmxOutputModel
                        defaultValue: page.deviceModel ? page.deviceModel.dmxOutputTime : ""
                        onValueUpdated: if (page.deviceModel) page.deviceModel.set_dmxOutputTime(value)
                    }
                    Item { width: 1; height: 1 }
                }
            }

            CustomGroupBox {
                title: qsTr("Miscellaneous")
                popupText: NodeHelp.page6Misc
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    Label { text: qsTr("Verbose Level:") }
                    Styled.ComboBox {
                        objectName: "verboseLevel"
                        Layout.preferredWidth: 250
                        model: NodeHelper.verboseLevelModel
                        textRole: "name"
                        selectedIndex: page.deviceModel ? page.indexByName(NodeHelper.verboseLevelModel, page.deviceModel.verboseLevel) : -1
                        onActivated: if (page.deviceModel) page.deviceModel.set_verboseLevel(NodeHelper.verboseLevelModel.get(index).uid)
                    }
                    Label { text: qsTr("Lock Mode:") }
                    Styled.ComboBox {
                        objectName: "lockMode"
                        Layout.preferredWidth: 250
                        model: NodeHelper.lockModeModel
                        textRole: "name"
                        selectedIndex: page.deviceModel ? page.indexByName(NodeHelper.lockModeModel, page.deviceModel.lockMode) : -1
                        onActivated: if (page.deviceModel) page.deviceModel.set_lockMode(NodeHelper.lockModeModel.get(index).uid)
                    }
                    Label { text: qsTr("Locking Code:") }
                    VrkTextField {
                        objectName: "lockingCode"
                        echoMode: TextInput.Password
                        passwordMaskDelay: 1000
                        inputMethodHints: Qt.ImhDigitsOnly
                        maximumLength: 4
                        validator: RegExpValidator { regExp: /\d\d\d\d/ }
                        text: page.deviceModel ? page.deviceModel.lockingCode : ""
                        errorEnabled: page.codesDiffer || page.codesShort
                        isWarning: !page.codesDiffer
                        errorTip: true
                        tipText: page.codesDiffer ? qsTr("Locking codes do not match") : qsTr("Locking code should be 4 numbers")
                        onTextEdited: if (page.deviceModel) page.deviceModel.set_lockingCode(text)
                    }
                    Label { text: qsTr("Confirm Code:") }
                    VrkTextField {
                        objectName: "confirmCode"
                        echoMode: TextInput.Password
                        passwordMaskDelay: 1000
                        inputMethodHints: Qt.ImhDigitsOnly
                        maximumLength: 4
                        validator: RegExpValidator { regExp: /\d\d\d\d/ }
                        text: page.deviceModel ? page.deviceModel.confirmCode : ""
                        errorEnabled: page.codesDiffer || page.codesShort
                        isWarning: !page.codesDiffer
                        errorTip: true
                        tipText: page.codesDiffer ? qsTr("Locking codes do not match") : qsTr("Locking code should be 4 numbers")
                        onTextEdited: if (page.deviceModel) page.deviceModel.set_confirmCode(text)
                    }
                    Label { text: qsTr("Backlight auto off:") }
                    CheckBox {
                        objectName: "backLightTick"
                        checked: page.deviceModel ? page.deviceModel.backlightEnabled : false
                        onToggled: if (page.deviceModel) page.deviceModel.set_backlightEnabled(checked)
                    }
                }
            }
        }
    }

    ErrorFlagReporter {
        model: page.deviceModel
        flag: NodeModel.Err_N_TriggerIp
        error: page.deviceModel ? !triggerIpValidator.regExp.test(page.deviceModel.triggerIpAddress) : false
    }
    ErrorFlagReporter {
        model: page.deviceModel
        flag: NodeModel.Err_N_Password
        error: page.codesDiffer || page.codesShort
    }
}
