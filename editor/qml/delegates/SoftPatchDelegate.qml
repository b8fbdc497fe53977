import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.impl 2.12
import Device 1.0
import Project 1.0
import Vrk.Styles 1.0
import "../components"

// One row of the channel tree: a branch row heading a fixture, or a channel row.
// The pop-up makes every row on the screen when it opens, so a row is kept
// lean: cells placed by hand, plain texts in the pop-up's colours, and its
// editors (three value fields and the mode box) made only once the row is
// reached: hovered, tapped or entered with the keyboard. Its names are fixed
// (the view's itemAtIndex finds a row): a name built from the row number was
// a string made for every row each time rows above it came or went.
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
    readonly property color textColor: patchPopup ? patchPopup.fieldColors.text : "black"
    // The editors' paddings around their text box (PatchValueEditor): the
    // box must hold a whole line of the 14 px font in a 40 px row.
    readonly property int fieldTopPadding: 4
    readonly property int fieldBottomPadding: 8
    // Set once the row is reached; the row keeps its editors from then on.
    property bool editing: false

    objectName: "patchRow"
    height: 40
    color: selected ? VrkStyles.selectionHighlight : (index % 2 ? VrkStyles.alternateRow : "transparent")

    // Selecting and dragging start on the row; its fields take their own clicks.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: row.editing = true
        onPressed: {
            if (!row.tree)
                return
            if (mouse.x < row.unit * 0.5 && row.branch) {
                row.tree.toggle(row.rowIndex)
                return
            }
            // A tap that reaches the row first goes to the editor under it.
            if (!row.editing) {
                row.editing = true
                var fields = [source1Field, source2Field, triggerField]
                for (var i = 0; i < fields.length; i++) {
                    if (mouse.x >= fields[i].x && mouse.x < fields[i].x + fields[i].width && fields[i].editor) {
                        fields[i].editor.forceActiveFocus(Qt.MouseFocusReason)
                        return
                    }
                }
                if (mouse.x >= modeCell.x && mouse.x < modeCell.x + modeCell.width && modeCell.combo) {
                    modeCell.combo.popup.open()
                    return
                }
            }
            row.tree.pressAt(mapToItem(row.tree, mouse.x, mouse.y).y, mouse.modifiers)
        }
        onPositionChanged: if (row.tree) row.tree.dragAt(mapToItem(row.tree, mouse.x, mouse.y).y)
        onReleased: if (row.tree) row.tree.releaseDrag()
    }
    // Cells, in units of 1/18 of the width: expander 0.5, channel 4,
    // sources 3 and 3, mode 4, trigger 3.
    Text {
        objectName: "expander"
        width: row.unit * 0.5
        height: row.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 10
        color: row.textColor
        text: row.branch ? (row.expandedBranch ? "\u25bc" : "\u25b6") : ""
    }
    Text {
        x: row.unit * 0.5
        width: row.unit * 4
        height: row.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 14
        color: row.textColor
        text: model.channel
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    PatchValueField {
        id: source1Field
        objectName: "source1"
        editor: editors.item ? editors.item.source1 : null
        x: row.unit * 4.5 + 3
        y: 3 + row.fieldTopPadding
        width: row.unit * 3 - 6
        height: row.height - 6 - row.fieldTopPadding - row.fieldBottomPadding
        role: "source1"
        rowItem: row
    }
    Rectangle {
        visible: !source1Field.editor
        x: source1Field.x
        y: 3 + row.height - 6 - 1 - row.fieldBottomPadding + 8
        width: source1Field.width
        height: 1
        color: row.patchPopup ? row.patchPopup.fieldColors.hintTwice : "grey"
    }
    PatchValueField {
        id: source2Field
        objectName: "source2"
        editor: editors.item ? editors.item.source2 : null
        x: row.unit * 7.5 + 3
        y: 3 + row.fieldTopPadding
        width: row.unit * 3 - 6
        height: row.height - 6 - row.fieldTopPadding - row.fieldBottomPadding
        role: "source2"
        rowItem: row
    }
    Rectangle {
        visible: !source2Field.editor
        x: source2Field.x
        y: 3 + row.height - 6 - 1 - row.fieldBottomPadding + 8
        width: source2Field.width
        height: 1
        color: row.patchPopup ? row.patchPopup.fieldColors.hintTwice : "grey"
    }
    Item {
        id: modeCell
        x: row.unit * 10.5 + 3
        y: 3
        width: row.unit * 4 - 6
        height: row.height - 6
        readonly property var list: row.mergeRow ? NodeHelper.inputDmxMergeModeModel : NodeHelper.outputDmxMergeModeModel
        readonly property var entry: list.get(row.rowMode)
        readonly property var combo: editors.item ? editors.item.mode : null
        activeFocusOnTab: true
        onActiveFocusChanged: {
            if (activeFocus) {
                row.editing = true
                if (combo)
                    combo.forceActiveFocus(Qt.TabFocusReason)
            }
        }
        // The closed box, drawn until the box is made.
        Text {
            id: modeFace
            visible: !modeCell.combo
            width: parent.width - modeIndicator.width
            height: parent.height
            leftPadding: 12
            rightPadding: modeIndicator.width
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: UnitsHelper.scale(14)
            color: row.textColor
            text: modeCell.entry ? modeCell.entry.name : ""
        }
        ColorImage {
            id: modeIndicator
            visible: !modeCell.combo
            x: parent.width - width
            y: (parent.height - height) / 2
            color: row.textColor
            source: "qrc:/qt-project.org/imports/QtQuick/Controls.2/Material/images/drop-indicator.png"
        }
    }
    PatchValueField {
        id: triggerField
        objectName: "trigger"
        editor: editors.item ? editors.item.trigger : null
        x: row.unit * 14.5 + 3
        y: 3 + row.fieldTopPadding
        width: row.unit * 3 - 6
        height: row.height - 6 - row.fieldTopPadding - row.fieldBottomPadding
        role: "trigger"
        rowItem: row
    }
    Rectangle {
        visible: !triggerField.editor
        x: triggerField.x
        y: 3 + row.height - 6 - 1 - row.fieldBottomPadding + 8
        width: triggerField.width
        height: 1
        color: row.patchPopup ? row.patchPopup.fieldColors.hintTwice : "grey"
    }
    // The row's editors, over the cells they edit.
    Loader {
        id: editors
        anchors.fill: parent
        active: row.editing
        sourceComponent: Item {
            property alias source1: source1Editor
            property alias source2: source2Editor
            property alias trigger: triggerEditor
            property alias mode: modeCombo
            PatchValueEditor {
                id: source1Editor
                x: source1Field.x; y: 3; width: source1Field.width; height: row.height - 6
                field: source1Field
            }
            PatchValueEditor {
                id: source2Editor
                x: source2Field.x; y: 3; width: source2Field.width; height: row.height - 6
                field: source2Field
            }
            CenteredComboBox {
                id: modeCombo
                objectName: "mode"
                x: modeCell.x; y: modeCell.y; width: modeCell.width; height: modeCell.height
                flat: true
                readonly property var list: modeCell.list
                model: list
                textRole: "name"
                selectedIndex: list.indexOf(modeCell.entry)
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
            PatchValueEditor {
                id: triggerEditor
                x: triggerField.x; y: 3; width: triggerField.width; height: row.height - 6
                field: triggerField
            }
        }
    }
}
