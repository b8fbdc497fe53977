import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import QtQuick.XmlListModel 2.12
import Vrk.Styles 1.0
import "../delegates"

// Lists the updates the updater found and asks whether to install them.
Dialog {
    id: dialog
    property var maintenanceTool: null
    property string xml: ""

    width: 500
    height: 300
    modal: true
    title: qsTr("Update Details")
    closePolicy: Popup.NoAutoClose
    standardButtons: Dialog.Yes | Dialog.No
    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    Column {
        anchors.fill: parent
        spacing: 10
        Label {
            width: parent.width
            text: qsTr("The following update was found. Do you want to update?\n\nUnsaved changes will be lost.")
            color: Material.secondaryTextColor
            wrapMode: Text.WordWrap
        }
        CustomTableView {
            id: table
            objectName: "updateTable"
            width: parent.width
            height: 160
            useVerticalScrollbar: false
            model: XmlListModel {
                id: updates
                objectName: "updateModel"
                xml: dialog.xml
                query: "/updates/update"
                XmlRole { name: "name"; query: "@name/string()" }
                XmlRole { name: "version"; query: "@version/string()" }
                XmlRole { name: "size"; query: "@size/string()" }
            }
            header: Rectangle {
                property alias headerRow: headerRow
                width: table.width
                height: 30
                color: VrkStyles.backgroundAccent
                border.color: "gray"
                z: 2
                Row {
                    id: headerRow
                    anchors.fill: parent
                    anchors.leftMargin: 5
                    Label { width: 220; text: qsTr("Name"); font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                    HeaderSpacer {}
                    Label { width: 100; text: qsTr("Version"); font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                    HeaderSpacer {}
                    Label { width: 100; text: qsTr("Size"); font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            delegate: Rectangle {
                objectName: "updateRow" + index
                width: table.width
                height: 40
                color: index % 2 ? VrkStyles.alternateRow : "transparent"
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 5
                    Label { width: 221; text: model.name; textFormat: Text.PlainText; elide: Text.ElideRight; anchors.verticalCenter: parent.verticalCenter }
                    Label { width: 101; text: model.version; textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        objectName: "sizeLabel"
                        width: 100
                        text: dialog.maintenanceTool ? dialog.maintenanceTool.formattedDataSize(model.size) : model.size
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
}
