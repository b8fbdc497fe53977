import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Vrk.Help 1.0
import "components"

// Switch page 4: PoE, IGMP and SNMP.
Item {
    id: page
    objectName: "Page5S"
    property var project: null
    property var currentProfile: null
    readonly property var deviceModel: currentProfile && !currentProfile.isNode && currentProfile.deviceModel
                                       ? currentProfile.deviceModel : null

    CustomGroupBox {
        title: qsTr("Advanced Settings:")
        anchors.fill: parent
        anchors.margins: 20
        ColumnLayout {
            spacing: 20
            CustomGroupBox {
                title: qsTr("PoE Settings:")
                popupText: SwitchHelp.page5Poe
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    Label { text: qsTr("Management Type:") }
                    Row {
                        Repeater {
                            model: page.deviceModel ? page.deviceModel.poeManagementModel : null
                            RadioButton {
                                objectName: "poeManagement_" + model.uid
                                text: model.name
                                checked: page.deviceModel !== null && page.deviceModel.poeManagement === model.uid
                                onToggled: if (checked && page.deviceModel) page.deviceModel.set_poeManagement(model.uid)
                            }
                        }
                    }
                    Label { text: qsTr("Power Budget:") }
                    Row {
                        Repeater {
                            model: page.deviceModel ? page.deviceModel.poePowerBudgetModel : null
                            RadioButton {
                                objectName: "poePowerBudget_" + model.uid
                                text: model.name
                                checked: page.deviceModel !== null && page.deviceModel.poePowerBudget === model.uid
                                onToggled: if (checked && page.deviceModel) page.deviceModel.set_poePowerBudget(model.uid)
                            }
                        }
                    }
                }
            }
            CustomGroupBox {
                title: qsTr("IGMP Settings:")
                popupText: SwitchHelp.page5Igmp
                Layout.fillWidth: true
                CheckBox {
                    objectName: "unknownFlooding"
                    text: qsTr("IGMP unknown-flooding state")
                    checked: page.deviceModel ? page.deviceModel.unknownFloodingEnabled : false
                    onToggled: if (page.deviceModel) page.deviceModel.set_unknownFloodingEnabled(checked)
                }
            }
            CustomGroupBox {
                title: qsTr("SNMP Settings:")
                popupText: SwitchHelp.page5Snmp
                Layout.fillWidth: true
                CheckBox {
                    objectName: "snmpTick"
                    text: qsTr("Enable SNMP")
                    checked: page.deviceModel ? page.deviceModel.snmpEnabled : false
                    onToggled: if (page.deviceModel) page.deviceModel.set_snmpEnabled(checked)
                }
            }
        }
    }
}
