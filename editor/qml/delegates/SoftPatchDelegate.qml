import QtQuick 2.12
import QtQuick.Controls 2.12
import Project 1.0
import Vrk.Styles 1.0
import "../components"

// One row of the channel tree: a branch row heading a fixture, or a channel row.
Rectangle {
    id: row
    property var patchPopup: null
    property var tree: null
    property bool mergeRow: false
    readonly property int rowIndex: index
    readonly property bool branch: model.isParent === true
    readonly property bool expandedBranch: model.isExpanded === true
    readonly property bool selected: tree !== null && tree.isSelectedRow(index)
    readonly property real unit: width / 18
    readonly property var values: ({ source1: model.source1, source2: model.source2, trigger: model.trigger })
    readonly property string rowMode: model.mode === undefined || model.mode === null ? "" : model.mode

    objectName: "patchRow" + index
    height: 40
    color: selected ? VrkStyles.selectionHighlight : (index % 2 ? VrkStyles.alternateRow : "transparent")

    // Selecting and dragging start on the row; its fields take their own clicks.
    MouseArea {
        anchors.fill: parent
        onPressed: {
            if (!row.tree)
                return
            if (mouse.x < row.unit * 0.5 && row.branch) {
                row.tree.toggle(row.rowIndex)
                return
            }
            row.tree.pressAt(mapToItem(row.tree, mouse.x, mouse.y).y, mouse.modifiers)
        }
        onPositionChanged: if (row.tree) row.tree.dragAt(mapToItem(row.tree, mouse.x, mouse.y).y)
        onReleased: if (row.tree) row.tree.releaseDrag()
    }
    Row {
        anchors.fill: parent
        Label {
            objectName: "expander" + row.rowIndex
            width: row.unit * 0.5
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 10
            text: row.branch ? (row.expandedBranch ? "\u25bc" : "\u25b6") : ""
        }
        Label {
            width: row.unit * 4
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 14
            text: model.channel
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        Repeater {
            model: [["source1", 3], ["source2", 3]]
            Item {
                width: row.unit * modelData[1]
                height: row.height
                PatchValueField {
                    anchors.fill: parent
                    anchors.margins: 3
                    objectName: modelData[0] + row.rowIndex
                    role: modelData[0]
                    rowItem: row
                }
            }
        }
        Item {
            width: row.unit * 4
            height: row.height
            CenteredComboBox {
                id: modeCombo
                objectName: "mode" + row.rowIndex
                anchors.fill: parent
                anchors.margins: 3
                flat: true
                readonly property var list: row.mergeRow ? NodeHelper.inputDmxMergeModeModel : NodeHelper.outputDmxMergeModeModel
                property string openedWith: ""
                model: list
                textRole: "name"
                currentIndex: list.indexOf(list.get(row.rowMode))
                delegate: MenuItem {
                    width: modeCombo.popup.width
                    text: model.name
                    visible: model.enabled
                    height: model.enabled ? implicitHeight : 0
                    highlighted: modeCombo.highlightedIndex === index
                }
                onActivated: {
                    var chosen = list.get(index)
                    if (chosen && chosen.uid !== row.rowMode && row.patchPopup) {
                        row.patchPopup.openWithTextAndRole(row.rowIndex, chosen.uid, "mode")
                        if (row.patchPopup.treeModel)
                            row.patchPopup.treeModel.updateBranchMode()
                    }
                }
            }
        }
        Item {
            width: row.unit * 3
            height: row.height
            PatchValueField {
                anchors.fill: parent
                anchors.margins: 3
                objectName: "trigger" + row.rowIndex
                role: "trigger"
                rowItem: row
            }
        }
    }
}
