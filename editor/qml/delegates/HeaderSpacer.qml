import QtQuick 2.12

// The thin line between two header columns.
Item {
    width: 1
    height: parent ? parent.height : 0
    Rectangle {
        anchors.centerIn: parent
        width: 1
        height: parent.height / 2
        color: "gray"
    }
}
