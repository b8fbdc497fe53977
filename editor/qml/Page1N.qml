import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Vrk.Styles 1.0
import Vrk.Help 1.0
import "components"

// Node quick set-up: applied to every port when the user leaves the page
// with Next, once per profile.
Item {
    id: page
    objectName: "Page1N"
    property var currentProfile: null
    property int pageIdx: -1
    readonly property var deviceModel: currentProfile && currentProfile.isNode && currentProfile.deviceModel
                                       ? currentProfile.deviceModel : null
    readonly property int portCount: deviceModel ? deviceModel.portModel.count : 0
    readonly property bool allInputs: inputsRadio.checked

    // Each new profile starts from the default choices.
    onCurrentProfileChanged: {
        outputsRadio.checked = true
        mergeDisabled.checked = true
        artNetRadio.checked = true
        rangeField.text = Qt.binding(function() { return "1-" + page.portCount })
    }
    onPageIdxChanged: {
        if (pageIdx === 2 && deviceModel && !deviceModel.isConfigured)
            applyQuickSettings()
    }

    function applyQuickSettings() {
        deviceModel.updateAllPorts("direction", allInputs ? "Input" : "Output")
        if (!allInputs && !mergeDisabled.checked)
            deviceModel.updateAllPorts("ipMerge", mergeHtp.checked ? "HTP" : (mergeLtp.checked ? "LTP" : "Custom"))
        deviceModel.updateAllPorts("protocol", sacnRadio.checked ? "sACN" : "ArtNet")
        deviceModel.updateAllPorts("universe", rangeField.text, VrkStyles.isHexMode)
        deviceModel.set_isConfigured(true)
    }

    CustomGroupBox {
        title: qsTr("DMX Routing: Quick settings")
        popupText: NodeHelp.page3DmxRouting
        anchors.fill: parent
        anchors.margins: 20
        GridLayout {
            columns: 2
            columnSpacing: 20
            rowSpacing: 20
            CustomGroupBox {
                title: qsTr("Input/Output")
                popupText: NodeHelp.page3InputOutput
                Layout.fillWidth: true
                Column {
                    RadioButton { id: outputsRadio; objectName: "allOutputs"; text: qsTr("All outputs"); checked: true }
                    RadioButton { id: inputsRadio; objectName: "allInputs"; text: qsTr("All inputs") }
                }
            }
            CustomGroupBox {
                title: qsTr("Merging")
                popupText: NodeHelp.page3Merging
                enabled: !page.allInputs
                Layout.fillWidth: true
                Column {
                    RadioButton { id: mergeDisabled; objectName: "mergeDisabled"; text: qsTr("Disabled"); checked: true }
                    RadioButton { id: mergeHtp; objectName: "mergeHtp"; text: qsTr("All HTP merge") }
                    RadioButton { id: mergeLtp; objectName: "mergeLtp"; text: qsTr("All LTP merge") }
                    RadioButton { id: mergeCustom; objectName: "mergeCustom"; text: qsTr("All Custom merge") }
                }
            }
            CustomGroupBox {
                title: qsTr("Protocol")
                popupText: NodeHelp.page3Protocol
                Layout.fillWidth: true
                Column {
                    RadioButton { id: artNetRadio; objectName: "quickArtNet"; text: qsTr("ArtNet"); checked: true }
                    RadioButton { id: sacnRadio; objectName: "quickSacn"; text: qsTr("sACN") }
                }
            }
            CustomGroupBox {
                title: qsTr("Universe range")
                popupText: qsTr("Example: 1-%1 is filled in \n from the first to the last channel, \n and this range is repeated if necessary.").arg(page.portCount)
                Layout.fillWidth: true
                Column {
                    spacing: 10
                    VrkTextField {
                        id: rangeField
                        objectName: "universeRange"
                        width: 200
                        horizontalAlignment: TextInput.AlignHCenter
                        text: "1-" + page.portCount
                    }
                    Label {
                        width: 300
                        wrapMode: Text.WordWrap
                        text: NodeHelp.page3UniverseExtra.arg(page.portCount)
                        color: "white"
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
