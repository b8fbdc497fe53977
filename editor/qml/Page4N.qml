import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import Project 1.0
import Device 1.0
import Vrk.Styles 1.0
import Vrk.Help 1.0
import "components"
import "delegates"
import "Styled" as Styled
import "view" as View

// Node page 3: the port table. An edit of a selected row goes to every
// selected row, and edits that touch other settings run the node rules.
Item {
    id: page
    objectName: "Page4N"
    property var currentProfile: null
    readonly property var deviceModel: currentProfile && currentProfile.isNode && currentProfile.deviceModel
                                       ? currentProfile.deviceModel : null
    readonly property var portModel: deviceModel ? deviceModel.portModel : null
    property bool greatherOrEq430: false
    readonly property real unit: (table.availWidth - 13 * 5) / 52
    property alias table: table
    property alias toolBar: toolBar
    property alias patchPopup: patchPopup
    signal popupVisibleChanged(var popUp)

    function updateVersionFlag() {
        greatherOrEq430 = deviceModel ? deviceModel.versionGreaterOrEqual(deviceModel.getVersion(), "4.3.0") : false
    }
    onDeviceModelChanged: {
        updateVersionFlag()
        table.selection.clear()
    }
    Connections {
        target: page.deviceModel
        ignoreUnknownSignals: true
        function onVersionChanged() { page.updateVersionFlag() }
    }

    function refreshRules() {
        if (!deviceModel)
            return
        NodeHelper.updateModeModels(deviceModel)
        NodeHelper.universeCheck(deviceModel)
    }
    onVisibleChanged: {
        refreshRules()
        table.selection.clear()
        if (visible) {
            toolBar.visible = true
            toolBar.peek()
        } else {
            toolBar.forceClose = true
            toolBar.close()
            toolBar.visible = false
        }
    }

    // The rows an edit of `row` goes to.
    function targetRows(row) {
        if (!table.selection.contains(row))
            return [row]
        var rows = []
        table.selection.forEach(function(r) { rows.push(r) })
        return rows
    }
    function portOf(row, second) {
        var port = portModel && row >= 0 && row < portModel.count ? portModel.get(row) : null
        return port && second ? port.reroute : port
    }
    function writeLine(row, second, setter, value) {
        var rows = targetRows(row)
        for (var i = 0; i < rows.length; i++) {
            var port = portOf(rows[i], second)
            if (port)
                port[setter](value)
        }
        return rows
    }
    function writeDirection(row, value) {
        var rows = targetRows(row)
        for (var i = 0; i < rows.length; i++) {
            var port = portOf(rows[i], false)
            if (!port)
                continue
            port.set_direction(value)
            NodeHelper.updateModeModels(deviceModel)
        }
        NodeHelper.universeCheck(deviceModel)
    }
    function writeProtocol(row, second, value) {
        var rows = writeLine(row, second, "set_protocol", value)
        for (var i = 0; i < rows.length; i++)
            NodeHelper.updateUnicastIp(deviceModel, rows[i], false, second)
        NodeHelper.universeCheck(deviceModel)
    }
    function writeUniverse(row, second, value) {
        var rows = writeLine(row, second, "set_universe", value)
        for (var i = 0; i < rows.length; i++)
            NodeHelper.updateUnicastIp(deviceModel, rows[i], false, second)
        NodeHelper.universeCheck(deviceModel)
    }
    function writeMode(row, value) {
        writeLine(row, false, "set_mode", value)
        NodeHelper.updateModeModels(deviceModel)
    }
    function writeUnicastEnabled(row, second, checked) {
        var rows = writeLine(row, second, "set_unicastEnabled", checked)
        for (var i = 0; i < rows.length; i++)
            NodeHelper.updateUnicastIp(deviceModel, rows[i], true, second)
    }
    // The row's mode list lost its mode: the first entry takes its place.
    function modeListChanged(row) {
        var port = portOf(row, false)
        if (!port || !port.modeModel || port.modeModel.count === 0 || port.modeModel.get(port.mode))
            return
        port.set_mode(port.modeModel.get(0).uid)
        NodeHelper.updateModeModels(deviceModel)
        copyView.copyFromBox.model = null
        copyView.copyFromBox.model = Qt.binding(function() { return table.model })
    }
    function mergeListChanged(row) {
        var port = portOf(row, false)
        if (!port || port.isMerge || !port.ipMergeModel || port.ipMergeModel.count === 0)
            return
        var disabled = port.mode === "Disabled" || port.mode === "Zero"
        if (disabled || !port.ipMergeModel.get(port.ipMerge))
            port.set_ipMerge(port.ipMergeModel.get(0).uid)
    }
    // The soft-patch button of a row: its text and the pop-up's flags, or null.
    function patchKind(row) {
        var port = portOf(row, false)
        if (!port)
            return null
        var custom = port.ipMerge === "Custom"
        if (port.direction === "Reroute")
            return custom ? { text: qsTr("Patch"), isReroute: true, isPatch: true }
                          : { text: qsTr("Reroute"), isReroute: true }
        if (port.isMerge) {
            if (port.mode === "Custom")
                return { text: qsTr("Patch"), isPatch: true }
            if (port.mode === "HTP" || port.mode === "LTP")
                return { text: qsTr("Offset"), isOffset: true }
            if (port.mode === "Backup")
                return { text: qsTr("Backup"), isBackup: true, isMerge: true }
            return null
        }
        if (port.direction !== "Input" && custom)
            return { text: qsTr("Patch"), isPatch: true }
        if (port.direction === "Input" && port.ipMerge === "Backup")
            return { text: qsTr("Backup"), isBackup: true }
        return null
    }
    function openPatch(row) {
        var kind = patchKind(row)
        if (!kind)
            return
        patchPopup.selectedOutlet = row + 1
        patchPopup.isReroute = kind.isReroute === true
        patchPopup.isPatch = kind.isPatch === true
        patchPopup.isOffset = kind.isOffset === true
        patchPopup.isBackup = kind.isBackup === true
        patchPopup.isMerge = kind.isMerge === true
        patchPopup.open()
    }
    function sectionTitle(section) {
        if (!deviceModel)
            return ""
        if (section === "1" && deviceModel.hasSecondNode())
            return "Node 2: " + deviceModel.secondNode.shortName + " (" + deviceModel.secondNode.ipAddress + ")"
        return "Node 1: " + deviceModel.firstNode.shortName + " (" + deviceModel.firstNode.ipAddress + ")"
    }

    View.ToolBar {
        id: toolBar
        objectName: "nodeToolBar"
        parent: page
        height: 140
        popupText: NodeHelp.page4Table
        content: [
            View.SelectionView {
                objectName: "nodeSelectionView"
                view: table
            },
            View.CopyView {
                id: copyView
                objectName: "nodeCopyView"
                view: table
                exclusiveRole: "isMerge"
                onCopyAction: {
                    var rows = []
                    table.selection.forEach(function(r) { rows.push(r) })
                    for (var i = 0; i < rows.length; i++)
                        if (rows[i] !== from && page.deviceModel)
                            page.deviceModel.copyPorts(from, rows[i])
                }
            }
        ]
    }

    Component {
        id: sectionHeading
        Item {
            width: table.availWidth
            height: 20
            Rectangle { width: parent.width; height: 1; color: "gray" }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                x: 10
                text: page.sectionTitle(section)
                textFormat: Text.PlainText
                font.pixelSize: 12
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "gray" }
        }
    }

    Flickable {
        id: horizontal
        anchors.fill: parent
        anchors.topMargin: toolBar.coveredHeight
        contentWidth: page.greatherOrEq430 ? width * (1 + 7.75 / 52) : width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: false
        clip: true
        ScrollBar.horizontal: Styled.ScrollBar {
            objectName: "nodeTableHorizontal"
            visible: page.greatherOrEq430
        }

        CustomTableView {
            id: table
            objectName: "nodePortTable"
            width: horizontal.contentWidth
            height: horizontal.height
            model: page.portModel
            Component.onCompleted: {
                listView.section.property = "node"
                listView.section.delegate = sectionHeading
                page.refreshRules()
            }
            header: Rectangle {
                property alias headerRow: headerRow
                width: table.availWidth
                height: 30
                z: 2
                color: VrkStyles.backgroundAccent
                Row {
                    id: headerRow
                    anchors.fill: parent
                    Repeater {
                        model: [[qsTr("Port"), 2], [qsTr("Direction"), 5.5], [qsTr("Protocol"), 5], [qsTr("Univ."), 2.5],
                                [qsTr("Prio."), 2], [qsTr("Mode"), 5.5], [qsTr("IP Merge"), 5.5], [qsTr("Softpatch"), 3.5],
                                [qsTr("Legend"), 6], [qsTr("Unicast"), 7.75], [qsTr("RDM"), 1], [qsTr("A.D."), 1],
                                [qsTr("I.W."), 1], [qsTr("Snapshot"), 7.75]]
                        Item {
                            readonly property bool shown: index < 13 || page.greatherOrEq430
                            readonly property bool rotated: index >= 10 && index <= 12
                            visible: shown
                            width: shown ? page.unit * modelData[1] + (index < 13 ? 5 : 0) : 0
                            height: 30
                            Label {
                                anchors.centerIn: parent
                                rotation: parent.rotated ? -90 : 0
                                text: modelData[0]
                                font.bold: true
                                font.pixelSize: index === 0 ? 12 : 13
                            }
                            HeaderSpacer {
                                visible: index < 13 && (index < 12 || page.greatherOrEq430)
                                anchors.right: parent.right
                                width: 5
                                height: parent.height
                            }
                        }
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 0.5
                    color: "gray"
                }
            }
            delegate: Rectangle {
                id: row
                objectName: "nodeRow" + index
                readonly property int rowIndex: index
                readonly property var port: page.portOf(index, false)
                readonly property bool isRerouteRow: port !== null && port.direction === "Reroute"
                readonly property bool selected: table.selection.contains(index)
                width: table.availWidth
                height: isRerouteRow ? 120 : 60
                color: selected ? VrkStyles.selectionHighlight : (index % 2 ? VrkStyles.alternateRow : "transparent")
                border.width: rowHover.containsMouse || directionCombo.popup.visible ? 1 : 0
                border.color: "gray"
                MouseArea {
                    id: rowHover
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
                Row {
                    spacing: 5
                    Item {
                        width: page.unit * 2
                        height: 60
                        Label {
                            anchors.centerIn: parent
                            readonly property bool arrow: String(row.port ? row.port.port : "") === "--->"
                            text: arrow ? "\uf178" : (row.port ? row.port.port : "")
                            font.family: arrow ? "FontAwesome" : "PT Sans"
                            font.pixelSize: 14
                        }
                    }
                    Column {
                        Item {
                            width: page.unit * 5.5
                            height: 60
                            CenteredComboBox {
                                id: directionCombo
                                objectName: "direction" + row.rowIndex
                                visible: row.port !== null && !row.port.isMerge
                                anchors.fill: parent
                                anchors.margins: 4
                                flat: true
                                model: NodeHelper.directionModel
                                textRole: "name"
                                selectedIndex: row.port ? NodeHelper.directionModel.indexOf(NodeHelper.directionModel.get(row.port.direction)) : -1
                                onCurrentIndexChanged: if (page.deviceModel) NodeHelper.updateModeModels(page.deviceModel)
                                onActivated: page.writeDirection(row.rowIndex, NodeHelper.directionModel.get(index).uid)
                            }
                        }
                        Item {
                            visible: row.isRerouteRow
                            width: page.unit * 5.5
                            height: 60
                            Label {
                                anchors.centerIn: parent
                                text: "\uf178"
                                font.family: "FontAwesome"
                                font.pixelSize: 14
                            }
                        }
                    }
                    Column {
                        NodePortLine {
                            owner: page
                            port: row.port
                            rowIndex: row.rowIndex
                            height: 60
                        }
                        NodePortLine {
                            visible: row.isRerouteRow
                            owner: page
                            port: row.isRerouteRow ? row.port.reroute : null
                            rowIndex: row.rowIndex
                            secondLine: true
                            height: 60
                        }
                    }
                }
            }
        }
    }

    SoftPatchPopup {
        id: patchPopup
        objectName: "softPatchPopup"
        deviceModel: page.deviceModel
        onVisibleChanged: page.popupVisibleChanged(patchPopup)
    }
}
