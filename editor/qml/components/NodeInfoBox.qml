import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Vrk.Help 1.0
import Vrk.Validators 1.0
import "."

// Names and addresses of one logical node; its fields report their flags to
// the node model.
CustomGroupBox {
    id: box
    property var deviceModel: null
    property var node: null
    property bool identical: false
    property int ipFlag: 0
    property int netmaskFlag: 0
    property int rdmFlag: 0
    property string prefix: "node"
    readonly property bool forceArtNet: node ? node.forceArtNet : false
    popupText: NodeHelp.page2

    GridLayout {
        columns: 2
        Label { text: qsTr("Short Name:"); font.bold: true }
        VrkTextField {
            objectName: box.prefix + "ShortName"
            maximumLength: 17
            // The node record keeps 17 bytes of the short name, 63 of the long one.
            validator: Utf8LengthValidator { id: shortLimit; maximumBytes: 17 }
            text: box.node ? shortLimit.cut(box.node.shortName) : ""
            onTextEdited: if (box.node) box.node.set_shortName(text)
        }
        Label { text: qsTr("Long Name:"); font.bold: true }
        VrkTextField {
            objectName: box.prefix + "LongName"
            Layout.preferredWidth: 250
            maximumLength: 63
            validator: Utf8LengthValidator { id: longLimit; maximumBytes: 63 }
            text: box.node ? longLimit.cut(box.node.longName) : ""
            onTextEdited: if (box.node) box.node.set_longName(text)
        }
        Label { text: qsTr("Force ArtNet:"); font.bold: true }
        CheckBox {
            objectName: box.prefix + "ForceArtNet"
            checked: box.forceArtNet
            onToggled: if (box.node) box.node.set_forceArtNet(checked)
        }
        Label { text: qsTr("IP Address:"); font.bold: true }
        VrkTextField {
            id: ipField
            objectName: box.prefix + "Ip"
            Layout.preferredWidth: 250
            validator: IpValidator { forceArtNet: box.forceArtNet }
            text: box.node ? box.node.ipAddress : ""
            errorEnabled: !acceptableInput || box.identical
            errorTip: true
            tipText: box.identical && acceptableInput ? qsTr("Node IP addresses may not be identical")
                                                      : qsTr("Input is not a valid IP address")
            onTextEdited: if (box.node && acceptableInput) box.node.set_ipAddress(text)
            onEditingFinished: if (box.node && acceptableInput) box.node.update_broadcastIp()
        }
        Label { text: qsTr("Netmask:"); font.bold: true }
        VrkTextField {
            id: maskField
            objectName: box.prefix + "Netmask"
            Layout.preferredWidth: 250
            enabled: !box.forceArtNet
            validator: SubNetValidator {}
            text: box.forceArtNet ? "255.0.0.0" : (box.node ? box.node.netmask : "")
            errorEnabled: !acceptableInput
            errorTip: true
            tipText: qsTr("Input is not a valid Netmask address")
            onTextChanged: if (box.forceArtNet && box.node && acceptableInput) box.node.set_netmask(text)
            onTextEdited: if (box.node && acceptableInput) box.node.set_netmask(text)
            onEditingFinished: if (box.node && acceptableInput) box.node.update_broadcastIp()
        }
        Label { text: qsTr("RDM Controller:"); font.bold: true }
        VrkTextField {
            id: rdmField
            objectName: box.prefix + "Rdm"
            Layout.preferredWidth: 250
            validator: IpValidator { forceArtNet: box.forceArtNet }
            text: box.node ? box.node.rdmController : ""
            errorEnabled: !acceptableInput && text !== ""
            errorTip: true
            tipText: qsTr("Input is not a valid IP address")
            onTextEdited: if (box.node && acceptableInput) box.node.set_rdmController(text)
            onActiveFocusChanged: {
                if (!activeFocus && text === "" && box.node) {
                    box.node.set_rdmController("0.0.0.0")
                    text = Qt.binding(function() { return box.node ? box.node.rdmController : "" })
                }
            }
        }
    }

    ErrorFlagReporter {
        model: box.deviceModel
        flag: box.ipFlag
        error: !ipField.acceptableInput || box.identical
    }
    ErrorFlagReporter {
        model: box.deviceModel
        flag: box.netmaskFlag
        error: !maskField.acceptableInput
    }
    ErrorFlagReporter {
        model: box.deviceModel
        flag: box.rdmFlag
        error: !rdmField.acceptableInput && rdmField.text !== ""
    }
}
