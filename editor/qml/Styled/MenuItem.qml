import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import Vrk.Styles 1.0

// One entry of a styled combo box.
MenuItem {
    id: item
    property bool current: false
    property string entryText: ""
    implicitWidth: 200
    implicitHeight: 48
    text: entryText
    contentItem: Text {
        text: item.entryText
        textFormat: Text.PlainText
        color: item.current ? VrkStyles.accent : item.Material.foreground
        font: item.font
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: item.highlighted ? VrkStyles.listHighlightColor : "transparent"
    }
    Material.rippleColor: VrkStyles.rippleColor
}
