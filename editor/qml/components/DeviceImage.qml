import QtQuick 2.12

// A device picture: 200 wide for long pictures (aspect ratio above 5.3),
// else 100.
Image {
    readonly property real ratio: implicitHeight > 0 ? implicitWidth / implicitHeight : 1
    property real shortWidth: 100
    property real longWidth: 200
    width: ratio > 5.3 ? longWidth : shortWidth
    height: 30
    fillMode: Image.PreserveAspectFit
    visible: source != ""
}
