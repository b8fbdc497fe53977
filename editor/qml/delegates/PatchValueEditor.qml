import QtQuick 2.12
import QtQuick.Templates 2.12 as T

// The editor of one channel value (PatchValueField): drawn as the house text
// field is here (underline and hover line, cursor and selection all in the
// hint colour) but on the bare template, with the pop-up's colours; what is
// typed goes to the field, which applies it.
T.TextField {
    id: editor
    property var field: null
    readonly property var colors: field ? field.colors : null

    // As the row's fieldTopPadding and fieldBottomPadding, where the row
    // draws the value until the editor is made.
    topPadding: field && field.rowItem ? field.rowItem.fieldTopPadding : 4
    bottomPadding: field && field.rowItem ? field.rowItem.fieldBottomPadding : 8
    selectByMouse: true
    hoverEnabled: true
    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: 14
    color: colors ? (enabled ? colors.text : colors.hint) : "black"
    selectionColor: colors ? colors.hint : "grey"
    selectedTextColor: colors ? colors.selectedText : "white"
    validator: field ? field.validator : null
    text: field ? field.text : ""
    cursorDelegate: Rectangle {
        id: cursor
        width: 2
        color: editor.selectionColor
        visible: editor.activeFocus && !editor.readOnly && editor.selectionStart === editor.selectionEnd
        Connections {
            target: editor
            function onCursorPositionChanged() {
                // a moving cursor stays visible
                cursor.opacity = 1
                blink.restart()
            }
        }
        Timer {
            id: blink
            running: editor.activeFocus && !editor.readOnly && interval != 0
            repeat: true
            interval: Qt.styleHints.cursorFlashTime / 2
            onTriggered: cursor.opacity = !cursor.opacity ? 1 : 0
            onRunningChanged: cursor.opacity = 1
        }
    }
    // The template's line and the house underline lie over each other in
    // the hint colour: one line of that colour laid twice.
    background: Rectangle {
        y: editor.height - height - editor.bottomPadding + 8
        implicitWidth: 120
        height: editor.activeFocus || editor.hovered ? 2 : 1
        color: !editor.colors ? "grey" : editor.hovered && !editor.activeFocus ? editor.colors.hover : editor.colors.hintTwice
    }

    onActiveFocusChanged: if (activeFocus && field) field.edited = false
    onTextEdited: if (field) field.applyEdit(text)
    onEditingFinished: if (field) field.applyFinish(text)
}
