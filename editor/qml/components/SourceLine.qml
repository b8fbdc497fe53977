import QtQuick 2.12
import QtQuick.Controls 2.12
import Project 1.0
import "../Styled" as Styled

// One source of a custom soft patch: IP address, universe and protocol.
Row {
    id: line
    property int number: 1
    property var patchModel: null
    // The node model, which keeps the error flags.
    property var deviceModel: null
    property bool sourcesEqual: false
    readonly property string sameText: qsTr("Unable to assign same IP to Source 1 and Source 2, unless universes are different.")
    readonly property string ip: patchModel ? patchModel["sourceIp" + number] : ""
    readonly property int universe: patchModel ? patchModel["universe" + number] : 0
    readonly property string protocol: patchModel ? patchModel["protocol" + number] : "ArtNet"
    spacing: 8

    Label { text: qsTr("IP Source %1: ").arg(line.number); anchors.verticalCenter: parent.verticalCenter }
    VrkTextField {
        objectName: "sourceIp" + line.number
        width: 150
        validator: IpValidator {}
        text: line.ip
        errorEnabled: !acceptableInput || line.sourcesEqual
        errorTip: true
        tipText: line.sourcesEqual ? line.sameText : qsTr("Invalid IP address")
        onTextEdited: if (line.patchModel) line.patchModel["set_sourceIp" + line.number](text)
    }
    Label { text: qsTr("Universe: "); anchors.verticalCenter: parent.verticalCenter }
    UniverseField {
        objectName: "sourceUniverse" + line.number
        width: 80
        value: line.universe
        protocol: line.protocol
        subject: line.patchModel
        errorModel: line.deviceModel
        errorKey: "sourceUniverse" + line.number
        errorEnabled: !acceptableInput || line.sourcesEqual
        tipText: line.sourcesEqual ? line.sameText : qsTr("Invalid universe.")
        onValueWritten: if (line.patchModel) line.patchModel["set_universe" + line.number](value)
    }
    CenteredComboBox {
        objectName: "sourceProtocol" + line.number
        width: 120
        flat: true
        model: NodeHelper.patchProtocolModel
        textRole: "name"
        selectedIndex: NodeHelper.patchProtocolModel.indexOf(NodeHelper.patchProtocolModel.get(line.protocol))
        onActivated: if (line.patchModel) line.patchModel["set_protocol" + line.number](NodeHelper.patchProtocolModel.get(index).uid)
    }
}
