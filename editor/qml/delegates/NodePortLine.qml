import QtQuick 2.12
import QtQuick.Controls 2.12
import Project 1.0
import Device 1.0
import Vrk.Styles 1.0
import Vrk.Help 1.0
import Vrk.Validators 1.0
import "../components"
import "../Styled" as Styled

// The per-line cells of a node port row: the port's own line, or the second
// line of a reroute row for its reroute sub-port.
Row {
    id: line
    property var owner: null
    property var port: null
    property int rowIndex: -1
    property bool secondLine: false
    readonly property string suffix: rowIndex + (secondLine ? "r" : "")
    readonly property bool isMergeRow: port !== null && port.isMerge
    readonly property bool isInput: port !== null && port.direction === "Input"
    readonly property bool isOutput: port !== null && port.direction === "Output"
    readonly property bool customMerge: port !== null && port.ipMerge === "Custom"
    readonly property bool showProtocol: secondLine || (!isMergeRow && !customMerge)
    readonly property bool showPriority: port !== null && (secondLine ? port.protocol === "sACN"
                                                                      : (!isMergeRow && isInput && port.protocol === "sACN" && !customMerge))
    readonly property bool showUnicast: secondLine || (!isMergeRow && isInput)
    readonly property bool showSnapshot: secondLine || isOutput
    spacing: 5

    function u(n) { return owner.unit * n }

    Item {
        width: line.u(5)
        height: parent.height
        CenteredComboBox {
            objectName: "protocol" + line.suffix
            visible: line.showProtocol
            anchors.fill: parent
            anchors.margins: 4
            flat: true
            model: NodeHelper.protocolModel
            textRole: "name"
            selectedIndex: line.port ? NodeHelper.protocolModel.indexOf(NodeHelper.protocolModel.get(line.port.protocol)) : -1
            onCurrentIndexChanged: if (line.owner && line.owner.deviceModel && visible) NodeHelper.updateUnicastIp(line.owner.deviceModel, line.rowIndex, false, line.secondLine)
            onActivated: line.owner.writeProtocol(line.rowIndex, line.secondLine, NodeHelper.protocolModel.get(index).uid)
        }
    }
    Item {
        width: line.u(2.5)
        height: parent.height
        UniverseField {
            objectName: "universe" + line.suffix
            visible: line.showProtocol
            anchors.fill: parent
            anchors.margins: 2
            restWithoutZero: true
            font.pixelSize: 14
            value: line.port ? line.port.universe : 0
            protocol: line.port ? line.port.protocol : "ArtNet"
            subject: line.port
            errorModel: line.owner ? line.owner.deviceModel : null
            errorKey: "universe" + line.suffix
            // A row of the profile being left reports nothing to the next one.
            errorReportActive: line.owner !== null && line.owner.portOf(line.rowIndex, line.secondLine) === line.port
            readonly property bool duplicate: line.port !== null && line.port.universeError
            readonly property bool subnet: line.port !== null && line.port.universeWarning
            errorEnabled: !acceptableInput || duplicate || subnet
            isWarning: acceptableInput && !duplicate && subnet
            tipText: !acceptableInput ? NodeHelp.universeInvalid : (duplicate ? NodeHelp.universeDuplicate : NodeHelp.universeSubnet)
            onValueWritten: line.owner.writeUniverse(line.rowIndex, line.secondLine, value)
        }
    }
    Item {
        width: line.u(2)
        height: parent.height
        VrkTextField {
            objectName: "priority" + line.suffix
            visible: line.showPriority
            anchors.fill: parent
            anchors.margins: 2
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: 3
            validator: IntRangeValidator { bottom: 0; top: 200 }
            text: line.port ? line.port.priority : ""
            onTextEdited: if (acceptableInput) line.owner.writeLine(line.rowIndex, line.secondLine, "set_priority", parseInt(text))
        }
    }
    // Mode, IP merge, soft patch and legend belong to the first line only.
    Item {
        width: line.u(5.5)
        height: parent.height
        CenteredComboBox {
            id: modeCombo
            objectName: "mode" + line.suffix
            visible: !line.secondLine
            anchors.fill: parent
            anchors.margins: 4
            flat: true
            readonly property var list: line.port ? line.port.modeModel : null
            model: list
            textRole: "name"
            selectedIndex: list && line.port ? list.indexOf(list.get(line.port.mode)) : -1
            onActivated: line.owner.writeMode(line.rowIndex, list.get(index).uid)
            onListChanged: if (visible) line.owner.modeListChanged(line.rowIndex)
        }
    }
    Item {
        width: line.u(5.5)
        height: parent.height
        CenteredComboBox {
            id: mergeCombo
            objectName: "ipMerge" + line.suffix
            visible: !line.secondLine && !line.isMergeRow
            anchors.fill: parent
            anchors.margins: 4
            flat: true
            enabled: line.port !== null && line.port.mode !== "Disabled" && line.port.mode !== "Zero"
            readonly property var list: line.port ? line.port.ipMergeModel : null
            model: list
            textRole: "name"
            selectedIndex: list && line.port ? list.indexOf(list.get(line.port.ipMerge)) : -1
            onActivated: line.owner.writeLine(line.rowIndex, false, "set_ipMerge", list.get(index).uid)
            onEnabledChanged: line.owner.mergeListChanged(line.rowIndex)
            onListChanged: line.owner.mergeListChanged(line.rowIndex)
        }
    }
    Item {
        width: line.u(3.5)
        height: parent.height
        Styled.HoverButton {
            id: patchButton
            objectName: "softPatch" + line.suffix
            readonly property var kind: line.owner ? line.owner.patchKind(line.rowIndex) : null
            visible: !line.secondLine && kind !== null
            anchors.centerIn: parent
            font.pixelSize: 11
            buttonText: kind ? kind.text : ""
            buttonEnabled: line.owner !== null && line.owner.deviceModel !== null && line.owner.deviceModel.hasError == 0
            onButtonClicked: line.owner.openPatch(line.rowIndex)
            Styled.ToolTip {
                parent: patchButton
                visible: patchButton.containsMouse && !patchButton.buttonEnabled
                text: qsTr("Profile configuration contains one or more errors...")
            }
        }
    }
    Item {
        width: line.u(6)
        height: parent.height
        VrkTextField {
            objectName: "legend" + line.suffix
            visible: !line.secondLine
            anchors.fill: parent
            anchors.margins: 2
            horizontalAlignment: TextInput.AlignHCenter
            maximumLength: 15
            // The node record keeps 16 bytes of it.
            validator: Utf8LengthValidator { id: legendLimit; maximumBytes: 16 }
            text: line.port ? legendLimit.cut(line.port.legend) : ""
            onTextEdited: line.owner.writeLine(line.rowIndex, false, "set_legend", text)
        }
    }
    Item {
        width: line.u(7.75)
        height: parent.height
        CheckBoxTextField {
            id: unicast
            objectName: "unicast" + line.suffix
            visible: line.showUnicast
            anchors.fill: parent
            anchors.margins: 2
            pixelSize: UnitsHelper.scale(14)
            enabled: line.port !== null && line.port.protocol !== "sACN"
            checked: line.port !== null && line.port.unicastEnabled && enabled
            validator: IpValidator { broadCast: true }
            text: line.port ? (enabled ? line.port.unicastIp : line.port.sACNunicastIp) : ""
            errorEnabled: enabled && !acceptableInput
            errorTip: true
            tipText: qsTr("Input is not a valid IP address")
            onTextHasChanged: if (acceptableInput) line.owner.writeLine(line.rowIndex, line.secondLine, "set_unicastIp", text)
            onCheckedHasChanged: line.owner.writeUnicastEnabled(line.rowIndex, line.secondLine, checked)
        }
        ErrorFlagReporter {
            model: line.owner ? line.owner.deviceModel : null
            flag: NodeModel.Err_N_UniverseIp0
            index: line.rowIndex
            // A row of the profile being left reports nothing to the next one.
            active: unicast.visible && !line.secondLine && line.owner !== null
                    && line.owner.portOf(line.rowIndex, false) === line.port
            // sACN shows its multicast address, which is not the user's entry.
            error: unicast.enabled && !unicast.acceptableInput
        }
    }
    Item {
        width: line.u(1)
        height: parent.height
        CheckBox {
            objectName: "rdm" + line.suffix
            visible: line.secondLine || (line.port !== null && line.port.direction !== "Reroute")
            anchors.centerIn: parent
            checked: line.port ? line.port.rdmEnabled : false
            onToggled: line.owner.writeLine(line.rowIndex, line.secondLine, "set_rdmEnabled", checked)
        }
    }
    Item {
        width: line.u(1)
        height: parent.height
        EnabledCheckBox {
            id: adBox
            objectName: "ad" + line.suffix
            visible: !line.secondLine && !line.isMergeRow && line.isOutput
            anchors.centerIn: parent
            hoverEnabled: true
            fakeEnabled: line.port !== null && line.port.rdmEnabled
            checked: line.port ? line.port.adEnabled : false
            onToggled: line.owner.writeLine(line.rowIndex, false, "set_adEnabled", checked)
            Styled.ToolTip {
                text: qsTr("RDM should be enabled.")
                isWarning: true
                errorEnabled: true
                errorTip: adBox.checked && !adBox.fakeEnabled
            }
        }
    }
    Item {
        width: line.u(1)
        height: parent.height
        EnabledCheckBox {
            id: iwBox
            objectName: "iw" + line.suffix
            readonly property bool rdm: line.port !== null && line.port.rdmEnabled
            readonly property bool rateOk: line.owner !== null && line.owner.deviceModel !== null && line.owner.deviceModel.dmxFramerate <= 34
            visible: !line.secondLine && !line.isMergeRow && line.isOutput
            anchors.centerIn: parent
            hoverEnabled: true
            fakeEnabled: rdm && rateOk
            checked: line.port ? line.port.iwEnabled : false
            onToggled: line.owner.writeLine(line.rowIndex, false, "set_iwEnabled", checked)
            Styled.ToolTip {
                objectName: "iwTip" + line.suffix
                text: !iwBox.rdm && !iwBox.rateOk ? qsTr("RDM should be enabled and DMX Framerate < 35.")
                                                  : (!iwBox.rdm ? qsTr("RDM should be enabled.") : qsTr("DMX Framerate should be smaller than 35"))
                isWarning: true
                errorEnabled: true
                errorTip: iwBox.checked && !iwBox.fakeEnabled
            }
        }
    }
    Item {
        width: line.u(7.75)
        height: parent.height
        visible: line.owner !== null && line.owner.greatherOrEq430
        Row {
            visible: line.showSnapshot
            anchors.fill: parent
            spacing: 2
            Styled.ComboBox {
                objectName: "snapshot" + line.suffix
                width: 85
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                model: NodeHelper.snapshotModel
                textRole: "name"
                selectedIndex: line.port ? line.port.backupSnapshot : 0
                onActivated: line.owner.writeLine(line.rowIndex, line.secondLine, "set_backupSnapshot", index)
            }
            VrkTextField {
                id: timeout
                objectName: "snapshotTimeout" + line.suffix
                width: 50
                anchors.verticalCenter: parent.verticalCenter
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 8
                validator: RegExpValidator { regExp: /\d*/ }
                placeholderText: qsTr("Timeout")
                text: line.port && line.port.backupSnapshotTimeOut !== 0 ? line.port.backupSnapshotTimeOut : ""
                onTextEdited: line.owner.writeLine(line.rowIndex, line.secondLine, "set_backupSnapshotTimeOut", text === "" ? 0 : parseInt(text))
                onActiveFocusChanged: if (!activeFocus) text = Qt.binding(function() {
                    return line.port && line.port.backupSnapshotTimeOut !== 0 ? line.port.backupSnapshotTimeOut : "" })
            }
        }
    }
}
