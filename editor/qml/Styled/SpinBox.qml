import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import Vrk.Styles 1.0
import "." as Styled

// An editable spin box with the tool tips and underline of VrkTextField.
SpinBox {
    id: spin
    property bool errorEnabled: false
    property bool isWarning: false
    property string tipText: ""
    property bool errorTip: false
    property bool tipEnabled: false
    property bool flat: false
    readonly property color underlineColor: errorEnabled ? (isWarning ? Material.color(Material.Orange) : Material.color(Material.Red))
                                                         : (activeFocus ? VrkStyles.accent : Material.hintTextColor)
    editable: true
    // Set from the underline colour, which therefore reads the window accent, not this one.
    Material.accent: underlineColor

    contentItem: TextInput {
        z: 2
        text: spin.textFromValue(spin.value, spin.locale)
        font: spin.font
        color: spin.Material.foreground
        selectionColor: VrkStyles.accent
        selectedTextColor: "black"
        selectByMouse: true
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !spin.editable
        validator: spin.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }

    Component.onCompleted: {
        if (flat) {
            up.indicator.visible = false
            up.indicator.enabled = false
            up.indicator.height = 0
            down.indicator.visible = false
            down.indicator.enabled = false
            down.indicator.height = 0
        }
    }

    Styled.ToolTip {
        text: spin.tipText
        isWarning: spin.isWarning
        errorEnabled: spin.errorEnabled
        errorTip: spin.errorTip
        tipEnabled: spin.tipEnabled
    }
}
