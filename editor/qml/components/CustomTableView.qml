import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import "../Styled" as Styled

// A list view laid out as a table with extended row selection: click,
// Shift+click, Ctrl+click, drag (scrolling at the edges), Up/Down with and
// without Shift, Page Up/Down, Ctrl+A and Return.
Item {
    id: table
    property alias model: list.model
    property bool useHorizontalScrollbar: false
    property bool useVerticalScrollbar: true
    property color backgroundColor: Material.background
    readonly property real availContentWidth: list.contentWidth
    readonly property real availWidth: width - (useVerticalScrollbar && scrollBar.visible ? scrollBar.width : 0)
    property alias header: list.header
    property alias delegate: list.delegate
    property alias currentRow: list.currentIndex
    readonly property alias count: list.count
    readonly property alias currentItem: list.currentItem
    readonly property alias headerItem: list.headerItem
    property alias scrollBar: vertical
    property alias scrollBarHorizontal: horizontal
    property alias mouseArea: mouse
    property alias listView: list
    property RowSelection selection: RowSelection { rowCount: list.count }

    signal activated(int index)
    signal clicked(int index)
    signal doubleClicked(int index)
    signal pressAndHold(int index)

    property int anchorRow: -1
    property int pressedRow: -1
    property int shiftAnchor: -1
    property int dragDirection: 0

    function rowAt(y) {
        return list.indexAt(10, y + list.contentY)
    }
    function columnAt(x, y) {
        var row = list.headerItem ? list.headerItem.headerRow : null
        if (!row)
            return -1
        var child = row.childAt(x - row.x, 1)
        if (!child)
            return -1
        for (var i = 0; i < row.children.length; i++)
            if (row.children[i] === child)
                return i
        return -1
    }
    function moveCurrent(step, extend) {
        if (list.count === 0)
            return
        var next = Math.max(0, Math.min(list.count - 1, list.currentIndex + step))
        list.currentIndex = next
        if (extend) {
            if (shiftAnchor < 0)
                shiftAnchor = anchorRow >= 0 ? anchorRow : next
            selection.rows = ({})
            selection.select(shiftAnchor, next)
        } else {
            shiftAnchor = -1
            anchorRow = next
            selection.rows = ({})
            selection.select(next)
        }
        list.positionViewAtIndex(next, ListView.Contain)
    }

    onCountChanged: selection.rowCount = list.count
    Rectangle {
        anchors.fill: parent
        color: table.backgroundColor
    }

    // Below the list: the rows' own controls get their clicks first, and
    // everything else falls through to the selecting here.
    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.rightMargin: vertical.visible ? vertical.width : 0
        acceptedButtons: Qt.LeftButton
        propagateComposedEvents: true
        hoverEnabled: true

        onPressed: {
            list.forceActiveFocus()
            var row = table.rowAt(mouse.y)
            if (row < 0)
                return
            table.pressedRow = row
            list.currentIndex = row
            if (mouse.modifiers & Qt.ShiftModifier) {
                var from = table.anchorRow >= 0 ? table.anchorRow : row
                table.selection.rows = ({})
                table.selection.select(from, row)
            } else if (mouse.modifiers & Qt.ControlModifier) {
                if (table.selection.contains(row))
                    table.selection.deselect(row)
                else
                    table.selection.select(row)
                table.anchorRow = row
            } else {
                table.selection.rows = ({})
                table.selection.select(row)
                table.anchorRow = row
            }
        }
        onPositionChanged: {
            if (!pressed || table.pressedRow < 0)
                return
            if (mouse.y > height)
                table.dragDirection = 1
            else if (mouse.y < 0)
                table.dragDirection = -1
            else
                table.dragDirection = 0
            var row = table.rowAt(Math.max(0, Math.min(height - 1, mouse.y)))
            if (row >= 0 && table.dragDirection === 0) {
                list.currentIndex = row
                table.selection.rows = ({})
                table.selection.select(table.pressedRow, row)
            }
        }
        onReleased: {
            table.dragDirection = 0
            table.pressedRow = -1
        }
        onClicked: {
            var row = table.rowAt(mouse.y)
            if (row >= 0)
                table.clicked(row)
            mouse.accepted = false
        }
        onDoubleClicked: {
            var row = table.rowAt(mouse.y)
            if (row >= 0)
                table.doubleClicked(row)
            mouse.accepted = false
        }
        onWheel: {
            list.contentY = Math.max(list.originY, Math.min(list.contentY - wheel.angleDelta.y / 2,
                                     list.originY + list.contentHeight - list.height))
        }
        onPressAndHold: {
            var row = table.rowAt(mouse.y)
            if (row >= 0)
                table.pressAndHold(row)
            mouse.accepted = false
        }
    }

    ListView {
        id: list
        objectName: "tableList"
        anchors.fill: parent
        clip: true
        focus: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        currentIndex: -1
        headerPositioning: ListView.OverlayHeader
        ScrollBar.vertical: Styled.ScrollBar {
            id: vertical
            visible: table.useVerticalScrollbar
        }
        ScrollBar.horizontal: Styled.ScrollBar {
            id: horizontal
            visible: table.useHorizontalScrollbar
        }

        Keys.onPressed: {
            var shift = (event.modifiers & Qt.ShiftModifier) !== 0
            if (event.key === Qt.Key_Up) {
                table.moveCurrent(-1, shift)
            } else if (event.key === Qt.Key_Down) {
                table.moveCurrent(1, shift)
            } else if (event.key === Qt.Key_PageUp) {
                list.contentY = Math.max(list.originY, list.contentY - list.height)
            } else if (event.key === Qt.Key_PageDown) {
                list.contentY = Math.max(list.originY, Math.min(list.contentY + list.height,
                                         list.originY + list.contentHeight - list.height))
            } else if (event.key === Qt.Key_A && (event.modifiers & Qt.ControlModifier)) {
                table.selection.selectAll()
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                if (list.currentIndex >= 0)
                    table.activated(list.currentIndex)
            } else {
                return
            }
            event.accepted = true
        }
        Keys.onReleased: if (event.key === Qt.Key_Shift) table.shiftAnchor = -1
    }

    // Dragging past an edge keeps moving the current row.
    Timer {
        interval: 20
        repeat: true
        running: table.dragDirection !== 0 && vertical.visible
        onTriggered: {
            var next = Math.max(0, Math.min(list.count - 1, list.currentIndex + table.dragDirection))
            list.currentIndex = next
            table.selection.rows = ({})
            table.selection.select(table.pressedRow, next)
            list.positionViewAtIndex(next, ListView.Contain)
        }
    }
}
