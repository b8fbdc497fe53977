import QtQuick 2.12
import QtQuick.Controls 2.12
import Vrk.Styles 1.0

// A tool tip that shows while its parent is hovered: an error or warning
// ("Error: " / "Warning: ") or a plain tip.
ToolTip {
    id: tip
    property bool isWarning: false
    property bool errorEnabled: false
    property bool errorTip: false
    property bool tipEnabled: false
    readonly property bool errorShown: errorTip && errorEnabled

    visible: parent !== null && parent.hovered === true && (errorShown || tipEnabled)
    // Only shown: a click where it lies goes to what is under it (the field
    // above), and the pointer that leaves its field hides it.
    enabled: false
    // One line is 32 high; a tip of several lines is as high as its text.
    implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)
    contentItem: Text {
        textFormat: Text.StyledText
        text: (tip.errorShown ? "<b>" + (tip.isWarning ? qsTr("Warning: ") : qsTr("Error: ")) + "</b>" : "")
              + tip.text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/\n/g, "<br/>")
        color: "white"
        font.pixelSize: 13
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: VrkStyles.tooltipColor
        radius: 2
    }
}
