import QtQuick 2.12
import "../components"

// A channel value of the soft patch (0 to 512, or "-"): a branch row applies
// each change at once, a channel row when editing ends after an edit.
VrkTextField {
    id: field
    property string role: ""
    property var rowItem: null
    property bool edited: false
    horizontalAlignment: TextInput.AlignHCenter
    font.pixelSize: 14
    validator: RegExpValidator { regExp: /^((-)|(\d){0,2}|([0-4]\d\d)||(50\d)|(51[0-2]))$/ }
    text: rowItem && rowItem.values ? rowItem.values[role] : ""
    onActiveFocusChanged: if (activeFocus) edited = false
    onTextEdited: {
        edited = true
        if (rowItem.branch && rowItem.patchPopup)
            rowItem.patchPopup.openWithTextAndRole(rowItem.rowIndex, text, role)
    }
    onEditingFinished: {
        if (!rowItem.branch && edited && rowItem.patchPopup)
            rowItem.patchPopup.openWithTextAndRole(rowItem.rowIndex, text, role)
        edited = false
    }
}
