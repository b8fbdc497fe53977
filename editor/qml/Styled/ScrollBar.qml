import QtQuick 2.12
import QtQuick.Controls 2.12
import Vrk.Styles 1.0

ScrollBar {
    id: bar
    policy: ScrollBar.AlwaysOn
    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: bar.pressed ? VrkStyles.scrollBarPressedColor
                           : (bar.hovered ? VrkStyles.scrollBarHoveredColor : VrkStyles.scrollBarColor)
    }
}
