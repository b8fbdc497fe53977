import QtQuick 2.15
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import QtQml.Models 2.12
import "../Styled" as Styled

// The tree counterpart of CustomTableView over a list of branch and channel
// rows: expanding and collapsing go through the model's toggleExpanded, by
// row number (the children come or go as one block, not row by row), the
// selection is an ItemSelectionModel in extended mode.
Item {
    id: tree
    property var model: null
    property ItemSelectionModel selection: ItemSelectionModel { model: tree.model }
    property var currentIndex: model && list.currentIndex >= 0 ? model.index(list.currentIndex, 0) : null
    property color backgroundColor: Material.background
    readonly property int singleSelection: 1
    readonly property int extendedSelection: 2
    property int selectionMode: extendedSelection
    property alias header: list.header
    property alias delegate: list.delegate
    property alias currentRow: list.currentIndex
    readonly property alias count: list.count
    readonly property alias headerItem: list.headerItem
    property alias listView: list
    property alias scrollBar: vertical
    property alias mouseArea: mouse
    // Changes with every selection change, so bindings follow isSelected().
    property int selectionRevision: 0
    readonly property real availWidth: width - (vertical.visible ? vertical.width : 0)

    signal activated(var index)
    signal clicked(var index)
    signal doubleClicked(var index)
    signal pressAndHold(var index)
    signal expanded(var index)
    signal collapsed(var index)

    property int anchorRow: -1
    property int pressedRow: -1
    property int shiftAnchor: -1
    property int dragDirection: 0

    function mapRowToModelIndex(row) {
        return model && row >= 0 && row < list.count ? model.index(row, 0) : null
    }
    function rowExpanded(row) {
        var item = model && row >= 0 && row < list.count ? model.get(row) : null
        return item !== null && item.isExpanded === true
    }
    function isSelectedRow(row) {
        return selectionRevision >= 0 && selection !== null && model !== null && row >= 0 && row < list.count
               && selection.isSelected(model.index(row, 0))
    }
    function expand(index) {
        if (!index || index.model !== model) {
            console.warn("TreeView.expand: model and index mismatch")
            return
        }
        if (!rowExpanded(index.row)) {
            model.toggleExpanded(index.row)
            expanded(index)
        }
    }
    function collapse(index) {
        if (!index || index.model !== model) {
            console.warn("TreeView.collapse: model and index mismatch")
            return
        }
        if (rowExpanded(index.row)) {
            model.toggleExpanded(index.row)
            collapsed(index)
        }
    }
    function toggle(row) {
        var index = mapRowToModelIndex(row)
        if (!index)
            return
        if (rowExpanded(row))
            collapse(index)
        else
            expand(index)
    }
    function selectOnly(row) {
        if (!selection)
            return
        selection.select(model.index(row, 0), ItemSelectionModel.ClearAndSelect | ItemSelectionModel.Current)
    }
    function selectRange(from, to, clearFirst) {
        if (!selection)
            return selectOnly(to)
        var lo = Math.max(0, Math.min(from, to))
        var hi = Math.min(list.count - 1, Math.max(from, to))
        if (clearFirst)
            selection.clear()
        selection.select(model.selectRange(model.index(lo, 0), model.index(hi, 0)), ItemSelectionModel.Select)
    }
    function selectAll() {
        if (selection && list.count > 0)
            selectRange(0, list.count - 1, true)
    }
    function clearSelection() {
        if (selection)
            selection.clear()
    }
    function moveCurrent(step, extend) {
        if (list.count === 0)
            return
        var next = Math.max(0, Math.min(list.count - 1, list.currentIndex + step))
        list.currentIndex = next
        if (extend && selectionMode !== tree.singleSelection) {
            if (shiftAnchor < 0)
                shiftAnchor = anchorRow >= 0 ? anchorRow : next
            selectRange(shiftAnchor, next, true)
        } else {
            shiftAnchor = -1
            anchorRow = next
            selectOnly(next)
        }
        list.positionViewAtIndex(next, ListView.Contain)
    }

    // Pointer handling, shared by the area below the rows and by the rows'
    // own areas (the list in front takes the presses on the rows); y is in
    // this item's coordinates.
    function rowAt(y) {
        return list.indexAt(10, y + list.contentY)
    }
    function pressAt(y, modifiers) {
        list.forceActiveFocus()
        var row = rowAt(y)
        if (row < 0)
            return
        pressedRow = row
        list.currentIndex = row
        var single = selectionMode === singleSelection || !selection
        if (!single && (modifiers & Qt.ShiftModifier)) {
            selectRange(anchorRow >= 0 ? anchorRow : row, row, true)
        } else if (!single && (modifiers & Qt.ControlModifier)) {
            selection.select(model.index(row, 0), ItemSelectionModel.Toggle)
            anchorRow = row
        } else {
            selectOnly(row)
            anchorRow = row
        }
    }
    function dragAt(y) {
        if (pressedRow < 0 || selectionMode === singleSelection)
            return
        dragDirection = y > height ? 1 : (y < 0 ? -1 : 0)
        var row = rowAt(Math.max(0, Math.min(height - 1, y)))
        if (row >= 0 && dragDirection === 0 && row !== list.currentIndex) {
            list.currentIndex = row
            selectRange(pressedRow, row, true)
        }
    }
    function releaseDrag() {
        dragDirection = 0
        pressedRow = -1
    }

    Connections {
        target: tree.selection
        function onSelectionChanged() { tree.selectionRevision++ }
    }
    Connections {
        target: tree.model
        ignoreUnknownSignals: true
        function onModelReset() { tree.selectionRevision++ }
    }
    Component.onCompleted: {
        if (!selection && selectionMode !== tree.singleSelection)
            console.warn("TreeView: Non-single selection is not supported without an ItemSelectionModel.")
    }

    Rectangle {
        anchors.fill: parent
        color: tree.backgroundColor
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.rightMargin: vertical.visible ? vertical.width : 0
        acceptedButtons: Qt.LeftButton
        propagateComposedEvents: true
        hoverEnabled: true

        onPressed: tree.pressAt(mouse.y, mouse.modifiers)
        onPositionChanged: if (pressed) tree.dragAt(mouse.y)
        onReleased: tree.releaseDrag()
        onClicked: {
            var row = tree.rowAt(mouse.y)
            if (row >= 0)
                tree.clicked(tree.model.index(row, 0))
            mouse.accepted = false
        }
        onDoubleClicked: {
            var row = tree.rowAt(mouse.y)
            if (row >= 0)
                tree.doubleClicked(tree.model.index(row, 0))
            mouse.accepted = false
        }
        onPressAndHold: {
            var row = tree.rowAt(mouse.y)
            if (row >= 0)
                tree.pressAndHold(tree.model.index(row, 0))
            mouse.accepted = false
        }
        onWheel: {
            list.contentY = Math.max(list.originY, Math.min(list.contentY - wheel.angleDelta.y / 2,
                                     list.originY + list.contentHeight - list.height))
        }
    }

    ListView {
        id: list
        objectName: "treeList"
        anchors.fill: parent
        model: tree.model
        clip: true
        focus: true
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        headerPositioning: ListView.OverlayHeader
        reuseItems: true
        ScrollBar.vertical: Styled.ScrollBar { id: vertical }

        Keys.onPressed: {
            var shift = (event.modifiers & Qt.ShiftModifier) !== 0
            if (event.key === Qt.Key_Up) {
                tree.moveCurrent(-1, shift)
            } else if (event.key === Qt.Key_Down) {
                tree.moveCurrent(1, shift)
            } else if (event.key === Qt.Key_Right) {
                var right = tree.mapRowToModelIndex(list.currentIndex)
                if (right)
                    tree.expand(right)
            } else if (event.key === Qt.Key_Left) {
                var left = tree.mapRowToModelIndex(list.currentIndex)
                if (left)
                    tree.collapse(left)
            } else if (event.key === Qt.Key_Space) {
                tree.toggle(list.currentIndex)
            } else if (event.key === Qt.Key_PageUp) {
                list.contentY = Math.max(list.originY, list.contentY - list.height)
            } else if (event.key === Qt.Key_PageDown) {
                list.contentY = Math.max(list.originY, Math.min(list.contentY + list.height,
                                         list.originY + list.contentHeight - list.height))
            } else if (event.key === Qt.Key_A && (event.modifiers & Qt.ControlModifier)) {
                tree.selectAll()
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                if (list.currentIndex >= 0)
                    tree.activated(tree.model.index(list.currentIndex, 0))
            } else {
                return
            }
            event.accepted = true
        }
        Keys.onReleased: if (event.key === Qt.Key_Shift) tree.shiftAnchor = -1
    }

    Timer {
        interval: 20
        repeat: true
        running: tree.dragDirection !== 0 && vertical.visible
        onTriggered: {
            var next = Math.max(0, Math.min(list.count - 1, list.currentIndex + tree.dragDirection))
            list.currentIndex = next
            tree.selectRange(tree.pressedRow, next, true)
            list.positionViewAtIndex(next, ListView.Contain)
        }
    }
}
