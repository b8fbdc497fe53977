import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Project 1.0
import Vrk.Help 1.0
import "components"
import "Styled" as Styled

// Node page 1: firmware, names and addresses of one or two logical nodes.
Item {
    id: page
    objectName: "Page2N"
    property var currentProfile: null
    readonly property var deviceModel: currentProfile && currentProfile.isNode && currentProfile.deviceModel
                                       ? currentProfile.deviceModel : null
    readonly property var firstNode: deviceModel ? deviceModel.firstNode : null
    readonly property var secondNode: deviceModel && deviceModel.hasSecondNode() ? deviceModel.secondNode : null
    readonly property bool identicalIps: firstNode !== null && secondNode !== null
                                         && firstNode.ipAddress === secondNode.ipAddress
    readonly property var versions: ["4.2.x", "4.3.x"]

    function versionIndex() {
        if (!deviceModel)
            return 0
        var v = deviceModel.getVersion()
        for (var i = 0; i < versions.length; i++)
            if (versions[i].indexOf(v) === 0)
                return i
        return 0
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        clip: true
        ScrollBar.vertical: Styled.ScrollBar {}
        ColumnLayout {
            id: column
            x: 20
            y: 20
            width: page.width - 40
            spacing: 20
            CustomGroupBox {
                title: qsTr("Firmware version")
                popupText: NodeHelp.page2Fw
                Row {
                    spacing: 10
                    Label { text: qsTr("Version:"); anchors.verticalCenter: parent.verticalCenter }
                    Styled.ComboBox {
                        id: versionBox
                        objectName: "nodeVersion"
                        width: 150
                        model: page.versions
                        selectedIndex: page.versionIndex()
                        onActivated: if (page.deviceModel) page.deviceModel.set_version(currentText)
                        Connections {
                            target: page.deviceModel
                            ignoreUnknownSignals: true
                            function onVersionChanged() { versionBox.selectedIndex = Qt.binding(page.versionIndex); versionBox.followSelection() }
                        }
                    }
                }
            }
            RowLayout {
                spacing: 20
                NodeInfoBox {
                    objectName: "node1Box"
                    prefix: "node1"
                    title: qsTr("Node 1")
                    deviceModel: page.deviceModel
                    node: page.firstNode
                    identical: page.identicalIps
                    ipFlag: NodeModel.Err_N_FirstIp
                    netmaskFlag: NodeModel.Err_N_FirstNetMask
                    rdmFlag: NodeModel.Err_N_FirstRdmIp
                    Layout.alignment: Qt.AlignTop
                }
                NodeInfoBox {
                    objectName: "node2Box"
                    prefix: "node2"
                    title: qsTr("Node 2")
                    visible: page.secondNode !== null
                    deviceModel: page.secondNode !== null ? page.deviceModel : null
                    node: page.secondNode
                    identical: page.identicalIps
                    ipFlag: NodeModel.Err_N_SecondIp
                    netmaskFlag: NodeModel.Err_N_SecondNetMask
                    rdmFlag: NodeModel.Err_N_SecondRdmIp
                    Layout.alignment: Qt.AlignTop
                }
            }
        }
    }
}
