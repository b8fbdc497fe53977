import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import "qrc:/components"
import "qrc:/view" as View
import "qrc:/Styled" as Styled

Item {
    id: top
    width: 800
    height: 600

    TristateCheckBox {
        id: tristate
        width: 40
        height: 40
        globalEnabled: true
        globalState: true
        enabledState: false
        onSetOverruled: enabledState = state
        onSetEnabled: localState = state
    }
    SignalSpy { id: overruled; target: tristate; signalName: "setOverruled" }

    CustomSpinBox {
        id: spin
        y: 100
        from: 0
        to: 100
        value: 42
    }
    SignalSpy { id: live; target: spin; signalName: "liveValueChanged" }

    CanvasDial {
        id: dial
        x: 300
        width: 128
        height: 128
        nbOfSteps: 20
    }

    ListModel {
        id: rows
        ListElement { legend: "A"; isl: true }
        ListElement { legend: "B"; isl: false }
        ListElement { legend: "C"; isl: true }
        ListElement { legend: "D"; isl: false }
    }
    CustomTableView {
        id: table
        y: 200
        width: 300
        height: 200
        model: rows
        delegate: Rectangle {
            width: table.width
            height: 40
            color: table.selection.contains(index) ? "blue" : "transparent"
            Text { text: legend }
        }
    }
    ComboCheckBox {
        id: combo
        x: 400
        y: 200
        model: rows
        textRole: "legend"
        viewSelection: table.selection
    }
    View.CopyView {
        id: copyView
        x: 400
        y: 300
        view: table
    }
    SignalSpy { id: copies; target: copyView; signalName: "copyAction" }

    // A box whose list comes after its value, as when a project is opened.
    property var laterRows: null
    property int wantedRow: 2
    Styled.ComboBox {
        id: styledCombo
        x: 600
        y: 100
        model: top.laterRows
        textRole: "legend"
        selectedIndex: top.wantedRow
    }
    ListModel { id: growing }

    TestCase {
        name: "Controls"
        when: windowShown

        function test_tristateCycle() {
            // Global -> local off -> local on -> global again.
            compare(tristate.shownState, Qt.Checked)
            mouseClick(tristate)
            compare(tristate.enabledState, true)
            compare(tristate.localState, false)
            compare(tristate.shownState, Qt.Unchecked)
            mouseClick(tristate)
            compare(tristate.localState, true)
            compare(tristate.shownState, Qt.Checked)
            mouseClick(tristate)
            compare(tristate.enabledState, false)
            compare(overruled.count, 2)
            tristate.globalState = false
            compare(tristate.shownState, Qt.PartiallyChecked)
            tristate.globalState = true
        }

        function test_tristateWithoutGlobal() {
            tristate.globalEnabled = false
            tristate.enabledState = true
            tristate.localState = false
            mouseClick(tristate)
            compare(tristate.localState, true)
            tristate.globalEnabled = true
            tristate.enabledState = false
        }

        function test_spinBoxReportsValueAgainWhenCleared() {
            spin.value = 42
            spin.contentItem.forceActiveFocus()
            spin.contentItem.text = ""
            live.clear()
            spin.contentItem.focus = false
            dial.forceActiveFocus()
            verify(live.count >= 1)
            compare(live.signalArguments[live.count - 1][0], 42)
            compare(spin.contentItem.text, "42")
        }

        function test_spinBoxLiveTextAndLimit() {
            live.clear()
            spin.contentItem.forceActiveFocus()
            spin.contentItem.selectAll()
            keyClick(Qt.Key_7)
            compare(live.count, 1)
            compare(live.signalArguments[0][0], 7)
            live.clear()
            spin.to = 30
            compare(live.count, 1)
            compare(live.signalArguments[0][0], 30)
            spin.to = 100
        }

        // Text over the maximum passes the spin box's own validator as
        // intermediate; only a value in range is reported while typing.
        function test_spinBoxReportsNothingOverItsMaximum() {
            spin.value = 42
            live.clear()
            spin.contentItem.forceActiveFocus()
            spin.contentItem.selectAll()
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_0)
            compare(live.count, 2)
            compare(live.signalArguments[1][0], 40)
            // Left, the box takes a value in range, shows it and reports it.
            dial.forceActiveFocus()
            var last = live.signalArguments[live.count - 1][0]
            verify(last >= spin.from && last <= spin.to)
            compare(spin.contentItem.text, String(last))
            compare(spin.value, last)
        }

        function test_styledComboKeepsItsChoiceAndListsItsModel() {
            top.laterRows = rows
            compare(styledCombo.currentIndex, 2)
            compare(styledCombo.displayText, "C")
            styledCombo.popup.open()
            tryCompare(styledCombo.popup, "opened", true)
            var content = styledCombo.popup.contentItem.contentItem
            var texts = []
            for (var i = 0; i < content.children.length; i++)
                if (content.children[i].contentItem)
                    texts.push(content.children[i].contentItem.text)
            compare(texts.sort().join(","), "A,B,C,D")
            styledCombo.popup.close()
            tryCompare(styledCombo.popup, "visible", false)
            // A list that fills after it is set.
            top.laterRows = growing
            growing.append({ legend: "X", isl: false })
            growing.append({ legend: "Y", isl: false })
            growing.append({ legend: "Z", isl: false })
            compare(styledCombo.displayText, "Z")
            top.wantedRow = 0
            compare(styledCombo.displayText, "X")
            top.laterRows = null
            top.wantedRow = 2
        }

        function test_dialWraps() {
            dial.index = -1
            compare(dial.index, 19)
            dial.index = 20
            compare(dial.index, 0)
        }

        function test_dialClickSelectsTheDrawnSegment_data() {
            var rows = []
            for (var i = 0; i < 20; i += 3)
                rows.push({ tag: "segment " + i, index: i })
            return rows
        }
        function test_dialClickSelectsTheDrawnSegment(data) {
            // A point inside the segment, a little off its centre line.
            var step = 2 * Math.PI / 20
            var angle = step * data.index - Math.PI / 2 + step * 0.4
            var r = 64 - 10
            mouseClick(dial, 64 + r * Math.cos(angle), 64 + r * Math.sin(angle))
            compare(dial.index, data.index)
        }

        function test_tableMouseSelection() {
            table.selection.clear()
            mouseClick(table, 50, 20)
            compare(table.selection.count, 1)
            verify(table.selection.contains(0))
            mouseClick(table, 50, 100, Qt.LeftButton, Qt.ShiftModifier)
            compare(table.selection.count, 3)
            mouseClick(table, 50, 60, Qt.LeftButton, Qt.ControlModifier)
            compare(table.selection.count, 2)
            verify(!table.selection.contains(1))
            mouseClick(table, 50, 140)
            compare(table.selection.count, 1)
            verify(table.selection.contains(3))
        }

        function test_tableKeys() {
            table.selection.clear()
            mouseClick(table, 50, 20)
            keyClick(Qt.Key_Down)
            compare(table.currentRow, 1)
            compare(table.selection.count, 1)
            verify(table.selection.contains(1))
            keyClick(Qt.Key_Down, Qt.ShiftModifier)
            keyClick(Qt.Key_Down, Qt.ShiftModifier)
            compare(table.selection.count, 3)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(table.selection.count, 4)
        }

        function test_comboCheckBoxFollowsSelection() {
            table.selection.clear()
            compare(combo.displayText, "None")
            compare(combo.copyEnabled, false)
            table.selection.select(1, 2)
            compare(combo.displayText, "B,C")
            compare(combo.copyEnabled, true)
            combo.disabledIdx = 1
            compare(combo.displayText, "C")
            combo.disabledIdx = -1
        }

        function test_copyViewCopiesFromTheSource() {
            table.selection.clear()
            var button = findChild(copyView, "copyButton")
            verify(!button.enabled)
            copyView.copyFromBox.currentIndex = 0
            table.selection.select(2, 3)
            verify(button.enabled)
            button.clicked()
            compare(copies.count, 1)
            compare(copies.signalArguments[0][0], 0)
            findChild(copyView, "clearSelection").clicked()
            compare(table.selection.count, 0)
        }
    }
}
