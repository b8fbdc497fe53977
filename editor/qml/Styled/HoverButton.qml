import QtQuick 2.12
import QtQuick.Controls 2.12

// A styled button whose hover still shows while it is disabled (for the tool
// tips that say why).
Item {
    id: root
    property alias buttonEnabled: button.enabled
    property alias buttonText: button.text
    property alias font: button.font
    readonly property bool containsMouse: hover.active ? hover.containsMouse : button.hovered
    signal buttonClicked()

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Button {
        id: button
        objectName: root.objectName + "Button"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.buttonClicked()
    }
    MouseArea {
        id: hover
        property bool active: !button.enabled
        anchors.fill: parent
        enabled: active
        visible: active
        hoverEnabled: true
    }
}
