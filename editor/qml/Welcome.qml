import QtQuick 2.12
import QtQuick.Controls 2.12
import "controls" as Awesome

// Page -1: the way into the project drawer.
Item {
    id: welcome
    objectName: "welcome"
    property var drawer: null

    Column {
        anchors.centerIn: parent
        height: 600
        opacity: 0.9
        spacing: 30
        Label {
            objectName: "welcomeTitle"
            text: qsTr("Welcome to the Corvane Plannex")
            color: "white"
            font.pixelSize: 30
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Label {
            text: qsTr("Please use the buttons below to start/continue a project")
            color: "white"
            font.pixelSize: 16
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Row {
            spacing: 100
            anchors.horizontalCenter: parent.horizontalCenter
            Awesome.Button {
                objectName: "welcomeNewProject"
                text: qsTr("New Project")
                iconCustom: Awesome.Variables.fa_folder_open
                iconOverlay: Awesome.Variables.fa_plus
                textPixelSize: 20
                onClicked: {
                    welcome.drawer.open()
                    welcome.drawer.newProjectButton.clicked()
                }
            }
            Awesome.Button {
                objectName: "welcomeOpenProject"
                text: qsTr("Open Project")
                iconCustom: Awesome.Variables.fa_folder_open
                textPixelSize: 20
                onClicked: {
                    welcome.drawer.open()
                    welcome.drawer.openProjectButton.clicked()
                }
            }
        }
    }
}
