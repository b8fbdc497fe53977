import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import QtQuick.Layouts 1.12
import Device 1.0
import Vrk.Styles 1.0
import Vrk.Help 1.0
import "components"
import "delegates"
import "Styled" as Styled
import "view" as View

// Switch page 3: the port table. An edit of a selected row goes to every
// selected row.
Item {
    id: page
    objectName: "Page4S"
    property var project: null
    property var currentProfile: null
    readonly property var deviceModel: currentProfile && !currentProfile.isNode && currentProfile.deviceModel
                                       ? currentProfile.deviceModel : null
    readonly property var portModel: deviceModel ? deviceModel.portModel : null
    readonly property bool useGlobalGroups: deviceModel !== null && deviceModel.useGlobalGroups
    readonly property var groupList: useGlobalGroups && project ? project.globalGroupModel
                                                                : (deviceModel ? deviceModel.groupModel : null)
    readonly property bool supportsAvb: deviceModel !== null && versionFlag
    property bool versionFlag: false
    readonly property bool hasPtpGroup: useGlobalGroups ? (project ? project.hasPtpGroup : false)
                                                        : (deviceModel ? deviceModel.hasPtpGroup : false)
    readonly property bool hasAvbGroup: useGlobalGroups ? (project ? project.hasAvbGroup : false)
                                                        : (deviceModel ? deviceModel.hasAvbGroup : false)
    property alias table: table
    property alias toolBar: toolBar
    readonly property real unit: (table.availWidth - 7 * 5) / 31

    function updateVersionFlag() {
        versionFlag = deviceModel ? deviceModel.versionGreaterOrEqual(deviceModel.getVersion(), "2.7.0") : false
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

    // The rows an edit of `row` goes to.
    function targetRows(row) {
        if (!table.selection.contains(row))
            return [row]
        var rows = []
        table.selection.forEach(function(r) { rows.push(r) })
        return rows
    }
    function apply(row, setter, value) {
        if (!portModel)
            return
        var rows = targetRows(row)
        for (var i = 0; i < rows.length; i++) {
            var port = portModel.get(rows[i])
            if (port)
                port[setter](value)
        }
    }
    function groupOf(index) {
        return groupList && index >= 0 && index < groupList.count ? groupList.get(index) : null
    }
    function isManywayIsl(index) {
        var group = groupOf(index)
        return group !== null && group.isISL && group.manywayEnabled
    }
    // Which icon a group carries in the group combo: "", "avb" or "ptp".
    function groupIcon(index, closedBox) {
        var group = groupOf(index)
        if (!group)
            return ""
        var show = group.isISL ? (!hasPtpGroup && hasAvbGroup && supportsAvb)
                               : (group.ptpEnabled || (group.avbEnabled && supportsAvb))
        if (!show)
            return ""
        if (hasAvbGroup && (!closedBox || supportsAvb))
            return "avb"
        return "ptp"
    }

    onVisibleChanged: {
        if (visible) {
            toolBar.visible = true
            toolBar.peek()
        } else {
            toolBar.forceClose = true
            toolBar.close()
            toolBar.visible = false
        }
    }

    View.ToolBar {
        id: toolBar
        objectName: "switchToolBar"
        parent: page
        height: 140
        popupText: SwitchHelp.page4
        content: [
            View.SelectionView {
                objectName: "switchSelectionView"
                view: table
            },
            View.CopyView {
                id: copyView
                objectName: "switchCopyView"
                view: table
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

    CustomTableView {
        id: table
        objectName: "switchPortTable"
        anchors.fill: parent
        anchors.topMargin: toolBar.coveredHeight
        model: page.portModel
        header: Rectangle {
            property alias headerRow: headerRow
            width: table.availWidth
            height: 30
            z: 2
            color: VrkStyles.backgroundAccent
            Row {
                id: headerRow
                anchors.fill: parent
                spacing: 0
                Repeater {
                    model: [[qsTr("Port"), 3], [qsTr("Legend"), 6.5], [qsTr("Group"), 6.5], [qsTr("Speed"), 5],
                            [qsTr("Loopway"), 2], [qsTr("RMON"), 2], [qsTr("PoE"), 2], [qsTr("PoE Priority"), 3.5]]
                    Item {
                        width: page.unit * modelData[1] + (index < 7 ? 5 : 0)
                        height: 30
                        Label {
                            width: parent.width - (index < 7 ? 5 : 0)
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData[0]
                            font.bold: true
                            font.pixelSize: 13
                            elide: Text.ElideRight
                        }
                        HeaderSpacer {
                            visible: index < 7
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
            objectName: "switchRow" + index
            readonly property int rowIndex: index
            readonly property int rowGroupIndex: model.groupIndex
            readonly property string rowSpeed: model.speed
            readonly property string rowPriority: model.priority
            readonly property bool selected: table.selection.contains(index)
            readonly property bool comboOpen: groupCombo.popup.visible || speedCombo.popup.visible || priorityCombo.popup.visible
            width: table.availWidth
            height: UnitsHelper.scale(40)
            color: selected ? VrkStyles.selectionHighlight : (index % 2 ? VrkStyles.alternateRow : "transparent")
            border.width: rowHover.containsMouse || comboOpen ? 1 : 0
            border.color: "gray"
            MouseArea {
                id: rowHover
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
            Row {
                anchors.fill: parent
                spacing: 5
                Item {
                    objectName: "portCell" + index
                    width: page.unit * 3
                    height: parent.height
                    Rectangle {
                        objectName: "manywayBar" + index
                        visible: page.isManywayIsl(model.groupIndex)
                        width: parent.width / 4
                        height: parent.height
                        color: "#CC00CC"
                    }
                    Rectangle {
                        objectName: "groupSquare" + index
                        anchors.centerIn: parent
                        width: 30
                        height: 30
                        radius: 5
                        color: model.groupIndex >= 0 && model.groupIndex < VrkStyles.colors.length
                               ? VrkStyles.colors[model.groupIndex] : "green"
                        MouseArea {
                            id: squareHover
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                        }
                        Styled.ToolTip {
                            objectName: "groupTip" + index
                            visible: squareHover.containsMouse && page.groupOf(model.groupIndex) !== null
                            text: page.groupOf(model.groupIndex) ? page.groupOf(model.groupIndex).name : ""
                        }
                        Label {
                            anchors.centerIn: parent
                            text: model.port
                            font.pixelSize: 14
                        }
                    }
                }
                VrkTextField {
                    objectName: "legend" + index
                    width: page.unit * 6.5
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: TextInput.AlignHCenter
                    font.pixelSize: 14
                    maximumLength: 16
                    text: model.legend
                    onTextEdited: page.apply(row.rowIndex, "set_legend", text)
                }
                Styled.ComboBox {
                    id: groupCombo
                    objectName: "group" + row.rowIndex
                    width: page.unit * 6.5
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    font.pixelSize: 15
                    model: page.groupList
                    textRole: "name"
                    selectedIndex: row.rowGroupIndex
                    onActivated: page.apply(row.rowIndex, "set_groupIndex", index)
                    contentItem: Row {
                        leftPadding: 8
                        spacing: 4
                        Image {
                            readonly property string icon: page.groupIcon(groupCombo.currentIndex, true)
                            visible: icon !== ""
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            sourceSize.width: 12
                            source: icon === "avb" ? "qrc:///graphics/icons/avb.svg" : (icon === "ptp" ? "qrc:///graphics/icons/timer_170.svg" : "")
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: groupCombo.displayText
                            textFormat: Text.PlainText
                            font: groupCombo.font
                            elide: Text.ElideRight
                        }
                    }
                    delegate: MenuItem {
                        width: groupCombo.popup.width
                        highlighted: groupCombo.highlightedIndex === index
                        contentItem: Row {
                            spacing: 4
                            Image {
                                readonly property string icon: page.groupIcon(index, false)
                                visible: icon !== ""
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                sourceSize.width: 12
                                source: icon === "avb" ? "qrc:///graphics/icons/avb.svg" : (icon === "ptp" ? "qrc:///graphics/icons/timer_170.svg" : "")
                            }
                            Label {
                                text: model.name
                                textFormat: Text.PlainText
                                color: groupCombo.currentIndex === index ? VrkStyles.accent : "white"
                            }
                        }
                    }
                }
                Styled.ComboBox {
                    id: speedCombo
                    objectName: "speed" + row.rowIndex
                    width: page.unit * 5
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    model: page.deviceModel ? page.deviceModel.speedModel : null
                    textRole: "name"
                    selectedIndex: page.deviceModel ? page.deviceModel.speedModel.indexOf(page.deviceModel.speedModel.get(row.rowSpeed)) : -1
                    onActivated: page.apply(row.rowIndex, "set_speed", page.deviceModel.speedModel.get(index).uid)
                }
                Item {
                    width: page.unit * 2
                    height: parent.height
                    CheckBox {
                        objectName: "loopway" + row.rowIndex
                        anchors.centerIn: parent
                        checked: model.loopway
                        onToggled: page.apply(row.rowIndex, "set_loopway", checked ? 1 : 0)
                    }
                }
                Item {
                    width: page.unit * 2
                    height: parent.height
                    EnabledCheckBox {
                        id: rmonBox
                        objectName: "rmon" + row.rowIndex
                        anchors.centerIn: parent
                        hoverEnabled: true
                        fakeEnabled: page.deviceModel ? page.deviceModel.snmpEnabled : false
                        checked: model.rmon
                        onToggled: page.apply(row.rowIndex, "set_rmon", checked)
                        Styled.ToolTip {
                            text: qsTr("SNMP should be enabled.")
                            isWarning: true
                            errorEnabled: true
                            errorTip: !rmonBox.fakeEnabled
                        }
                    }
                }
                Item {
                    width: page.unit * 2
                    height: parent.height
                    CheckBox {
                        objectName: "poe" + row.rowIndex
                        anchors.centerIn: parent
                        checked: model.poe
                        onToggled: page.apply(row.rowIndex, "set_poe", checked ? 1 : 0)
                    }
                }
                Styled.ComboBox {
                    id: priorityCombo
                    objectName: "priority" + row.rowIndex
                    width: page.unit * 3.5
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    model: page.deviceModel ? page.deviceModel.poePriorityModel : null
                    textRole: "name"
                    selectedIndex: page.deviceModel ? page.deviceModel.poePriorityModel.indexOf(page.deviceModel.poePriorityModel.get(row.rowPriority)) : -1
                    onActivated: page.apply(row.rowIndex, "set_priority", page.deviceModel.poePriorityModel.get(index).uid)
                }
            }
        }
    }
}
