import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Project 1.0
import Device 1.0
import "components"
import "Styled" as Styled

// Page 0: kind, name, model and firmware of a profile.
Item {
    id: page1
    objectName: "page1"
    property var currentProfile: null
    readonly property string typeName: nodeRadio.checked ? "Node" : "Switch"
    readonly property string modelName: modelBox.displayText
    readonly property string version: versionBox.currentText
    readonly property int imageRole: Devices.list.roleForName("image")

    function focusName() {
        nameField.selectAll()
        nameField.forceActiveFocus()
    }
    function imageOf(row) {
        if (row < 0)
            return ""
        var value = Devices.model.data(Devices.model.index(row, 0), imageRole)
        return value === undefined ? "" : value
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 20
        columns: 2
        columnSpacing: 20
        rowSpacing: 20

        CustomGroupBox {
            title: qsTr("Category")
            popupText: qsTr("Choose the main category for the type of device you want to configure.")
            Layout.fillWidth: true
            Layout.columnSpan: 2
            Row {
                spacing: 20
                RadioButton {
                    id: switchRadio
                    objectName: "switchRadio"
                    text: qsTr("Switch")
                    checked: true
                    onCheckedChanged: if (checked) page1.filter("Switch")
                }
                RadioButton {
                    id: nodeRadio
                    objectName: "nodeRadio"
                    text: qsTr("Converter")
                    onCheckedChanged: if (checked) page1.filter("Node")
                }
            }
        }
        CustomGroupBox {
            title: qsTr("Profile Name")
            popupText: qsTr("Give the profile a name for future reference.")
            Layout.fillWidth: true
            Layout.columnSpan: 2
            VrkTextField {
                id: nameField
                objectName: "profileNameField"
                width: 250
                maximumLength: 12
                validator: RegExpValidator { regExp: /^[-_ a-zA-Z0-9]+$/ }
                text: page1.currentProfile ? page1.currentProfile.name : ""
                errorEnabled: !acceptableInput
                errorTip: true
                tipText: qsTr("Only alphanumeric characters, spaces, dashes and underscores are accepted")
                onTextEdited: if (acceptableInput && page1.currentProfile) page1.currentProfile.set_name(text)
            }
        }
        CustomGroupBox {
            title: qsTr("Model")
            popupText: qsTr("Choose a device type.")
            Layout.fillWidth: true
            Styled.ComboBox {
                id: modelBox
                objectName: "modelBox"
                width: 420
                model: Devices.model
                textRole: "name"
                delegate: MenuItem {
                    width: modelBox.popup.width
                    highlighted: modelBox.highlightedIndex === index
                    contentItem: Item {
                        implicitHeight: 40
                        Text {
                            text: model.name
                            textFormat: Text.PlainText
                            color: "white"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        DeviceImage {
                            source: model.image
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
                DeviceImage {
                    source: page1.imageOf(modelBox.currentIndex)
                    anchors.right: modelBox.indicator.left
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        CustomGroupBox {
            title: qsTr("Firmware version")
            popupText: qsTr("Choose a firmware version.")
            Layout.fillWidth: true
            Styled.ComboBox {
                id: versionBox
                objectName: "versionBox"
                width: 150
                model: nodeRadio.checked ? ["4.2.x", "4.3.x"] : ["2.6.x", "2.8.0 - 2.8.x"]
            }
        }
    }

    // The catalogue is one object for the whole process: its filter may still
    // be another engine's (a second start in one process).
    Component.onCompleted: filter(typeName)

    function filter(type) {
        Devices.model.setFilterFixedString(type)
        modelBox.currentIndex = 0
    }
}
