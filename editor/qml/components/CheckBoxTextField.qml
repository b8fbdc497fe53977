import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12

// A check box followed by a text field that is editable only while checked.
Item {
    id: root
    property alias checked: box.checked
    property alias enabled: box.enabled
    property alias text: field.text
    property alias inputMask: field.inputMask
    property alias validator: field.validator
    property alias inputMethodHints: field.inputMethodHints
    property alias pixelSize: field.font.pixelSize
    property alias acceptableInput: field.acceptableInput
    property alias errorTip: field.errorTip
    property alias isWarning: field.isWarning
    property alias errorEnabled: field.errorEnabled
    property alias tipText: field.tipText
    property int materialTheme: Material.Dark
    signal textHasChanged()
    signal checkedHasChanged()

    implicitWidth: box.implicitWidth + field.implicitWidth
    implicitHeight: Math.max(box.implicitHeight, field.implicitHeight)
    Material.theme: materialTheme

    Row {
        anchors.fill: parent
        CheckBox {
            id: box
            onToggled: root.checkedHasChanged()
        }
        VrkTextField {
            id: field
            width: root.width - box.width
            readOnly: !box.checked
            enabled: box.checked
            inputMethodHints: Qt.ImhDigitsOnly
            onTextEdited: root.textHasChanged()
        }
    }
}
