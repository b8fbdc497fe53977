import QtQuick 2.12
import QtQuick.Controls 2.12

// A flat button showing a FontAwesome icon (with an optional small overlay
// glyph) above its text.
Button {
    id: button
    property string iconCustom: ""
    property string iconOverlay: ""
    property int textPixelSize: 14
    property color color: "gray"
    property color colorOverlay: "white"
    property color foregroundColor: enabled ? color : Qt.darker(color, 1.5)

    flat: true
    font.pixelSize: textPixelSize
    contentItem: Column {
        spacing: 2
        Item {
            visible: button.iconCustom !== ""
            width: icon.implicitWidth
            height: icon.implicitHeight
            anchors.horizontalCenter: parent.horizontalCenter
            Text {
                id: icon
                text: button.iconCustom
                font.family: "FontAwesome"
                font.pixelSize: button.textPixelSize * 2
                color: button.foregroundColor
            }
            Text {
                visible: button.iconOverlay !== ""
                text: button.iconOverlay
                font.family: "FontAwesome"
                font.pixelSize: button.textPixelSize
                color: button.colorOverlay
                anchors.right: icon.right
                anchors.bottom: icon.bottom
                anchors.rightMargin: -width / 3
            }
        }
        Text {
            visible: button.text !== ""
            text: button.text
            font.pixelSize: button.textPixelSize
            color: button.enabled ? "white" : "gray"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
