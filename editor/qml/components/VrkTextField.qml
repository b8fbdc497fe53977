import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import Vrk.Styles 1.0
import "../Styled" as Styled

// A text field that shows an error or warning tool tip and underline.
TextField {
    id: field
    property bool errorEnabled: false
    property bool isWarning: false
    property string tipText: ""
    property bool errorTip: false
    property bool tipEnabled: false
    // A field that draws its own line (a list entry) turns this one off.
    property bool underlined: true
    readonly property color underlineColor: errorEnabled ? (isWarning ? Material.color(Material.Orange) : Material.color(Material.Red))
                                                         : (activeFocus ? VrkStyles.accent : Material.hintTextColor)

    selectByMouse: true
    hoverEnabled: true
    // The accent is set from the underline colour, so that colour must not
    // read this field's own accent back.
    Material.accent: underlineColor

    Rectangle {
        objectName: "underline"
        visible: field.underlined
        anchors.bottom: parent.bottom
        anchors.bottomMargin: field.bottomPadding - 8
        width: parent.width
        height: field.activeFocus || field.errorEnabled ? 2 : 1
        color: field.underlineColor
    }

    Styled.ToolTip {
        text: field.tipText
        isWarning: field.isWarning
        errorEnabled: field.errorEnabled
        errorTip: field.errorTip
        tipEnabled: field.tipEnabled
    }
}
