import QtQuick 2.12

// A channel value of the soft patch (0 to 512, or "-"): a branch row applies
// each change at once, a channel row when editing ends after an edit.
// Until its row is reached (pointer, tap or keyboard) the field only draws
// the value and the underline; its editor (PatchValueEditor) is made then,
// over it, and hands what is typed back here. An editor in every row made
// was most of the time the pop-up took to open.
Text {
    id: field
    property string role: ""
    property var rowItem: null
    property bool edited: false
    property var editor: null
    readonly property var colors: rowItem && rowItem.patchPopup ? rowItem.patchPopup.fieldColors : null
    readonly property var validator: rowItem && rowItem.patchPopup ? rowItem.patchPopup.channelValidator : null
    // The field's edit events, as a text field has them: each applies the
    // field's text (the editor hands its own text over directly).
    signal textEdited()
    signal editingFinished()

    // Placed by its row on the editor's text box (between the editor's
    // paddings), the value shows where the editor shows it.
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: 14
    // Values come from the document: never read as markup.
    textFormat: Text.PlainText
    color: editor || !colors ? "transparent" : colors.text
    text: rowItem && rowItem.values ? rowItem.values[role] : ""
    // Reached with the keyboard, it hands the focus on to its editor.
    activeFocusOnTab: true
    onActiveFocusChanged: {
        if (activeFocus && rowItem) {
            rowItem.editing = true
            if (editor)
                editor.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    function applyEdit(value) {
        edited = true
        if (rowItem.branch && rowItem.patchPopup)
            rowItem.patchPopup.openWithTextAndRole(rowItem.rowIndex, value, role)
    }
    function applyFinish(value) {
        if (!rowItem.branch && edited && rowItem.patchPopup)
            rowItem.patchPopup.openWithTextAndRole(rowItem.rowIndex, value, role)
        edited = false
    }
    onTextEdited: applyEdit(text)
    onEditingFinished: applyFinish(text)
}
