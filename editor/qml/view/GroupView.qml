import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Device 1.0
import Vrk.Styles 1.0
import Vrk.Help 1.0
import Vrk.Validators 1.0
import "../components"
import "../Styled" as Styled

// The VLAN group editor of a switch (or of the project's global groups when
// there is no device model). Writes go to localGroup only.
Item {
    id: view
    property var deviceModel: null
    property var project: null
    property var currentGroupModel: null
    property var localGroup: null
    property var globalGroup: null
    property var currentGroup: null
    property bool useGlobalGroupsFeature: false
    readonly property bool useGlobalGroups: deviceModel !== null && deviceModel.useGlobalGroups === true && useGlobalGroupsFeature
    property bool supportsAvb: true
    property bool greatherOrEq263: false
    readonly property bool hasAvbGroup: useGlobalGroupsFeature && deviceModel !== null && !useGlobalGroups
                                        ? deviceModel.hasAvbGroup : (project ? project.hasAvbGroup : true)
    property alias combo: groupCombo
    property alias dial: dial
    readonly property bool isIsl: currentGroup !== null && currentGroup.isISL === true
    readonly property bool isManagement: currentGroup !== null && currentGroup.isManagement === true
    readonly property bool editable: !useGlobalGroups

    function updateVersionFlags() {
        if (useGlobalGroups) {
            supportsAvb = true
            greatherOrEq263 = false
        } else if (deviceModel) {
            supportsAvb = deviceModel.versionGreaterOrEqual(deviceModel.getVersion(), "2.7.0")
            greatherOrEq263 = deviceModel.versionGreaterOrEqual(deviceModel.getVersion(), "2.6.3")
        } else {
            supportsAvb = true
            greatherOrEq263 = false
        }
    }
    onDeviceModelChanged: updateVersionFlags()
    onUseGlobalGroupsChanged: updateVersionFlags()
    Component.onCompleted: updateVersionFlags()
    Connections {
        target: view.deviceModel
        ignoreUnknownSignals: true
        function onVersionChanged() { view.updateVersionFlags() }
    }

    CustomGroupBox {
        objectName: "groupSettings"
        title: view.useGlobalGroupsFeature ? "" : qsTr("Group settings")
        popupText: SwitchHelp.page3Groups
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            RowLayout {
                visible: view.useGlobalGroupsFeature
                Label { text: qsTr("Group settings"); font.bold: true }
                CheckBox {
                    objectName: "useGlobalGroups"
                    text: qsTr("Use global group settings")
                    checked: view.useGlobalGroups
                    onToggled: if (view.deviceModel) view.deviceModel.set_useGlobalGroups(checked)
                }
            }
            RowLayout {
                spacing: 20
                CustomGroupBox {
                    title: qsTr("Group selection")
                    Layout.preferredWidth: UnitsHelper.scale(500)
                    Row {
                        spacing: 20
                        CanvasDial {
                            id: dial
                            objectName: "groupDial"
                            width: 128
                            height: 128
                            nbOfSteps: 21
                            dialColor: "#4C4C4C"
                            highlightcolor: VrkStyles.colors[index] !== undefined ? VrkStyles.colors[index] : "red"
                            onIndexChanged: if (groupCombo.currentIndex !== index && groupCombo.count > index) groupCombo.currentIndex = index
                        }
                        CenteredComboBox {
                            id: groupCombo
                            objectName: "groupCombo"
                            width: Math.max(200, implicitWidth)
                            model: view.currentGroupModel
                            textRole: "name"
                            anchors.verticalCenter: parent.verticalCenter
                            onCurrentIndexChanged: if (currentIndex >= 0 && dial.index !== currentIndex) dial.index = currentIndex
                        }
                    }
                }
            }
            CustomGroupBox {
                objectName: "groupParameters"
                title: qsTr("Group parameters")
                popupText: view.isIsl ? SwitchHelp.page3GroupParamISL : SwitchHelp.page3GroupParam
                Layout.fillWidth: true
                RowLayout {
                spacing: 20
                GridLayout {
                    columns: 2
                    Layout.alignment: Qt.AlignTop
                    Label { text: qsTr("Group Name:") }
                    VrkTextField {
                        objectName: "groupName"
                        horizontalAlignment: Text.AlignHCenter
                        maximumLength: 12
                        enabled: !view.isIsl && !view.isManagement && view.editable
                        text: view.currentGroup ? view.currentGroup.name : ""
                        onTextEdited: if (view.localGroup) view.localGroup.set_name(text)
                    }
                    Label { visible: view.isIsl; text: qsTr("Tagged Management Group VID:1") }
                    CheckBox {
                        visible: view.isIsl
                        hoverEnabled: true
                        enabled: view.editable
                        checked: view.currentGroup ? view.currentGroup.taggedManagement : true
                        onToggled: if (view.localGroup) view.localGroup.set_taggedManagement(checked)
                        Styled.ToolTip {
                            tipEnabled: !view.greatherOrEq263
                            text: qsTr("Supported since firmware v2.6.3 and up.")
                        }
                    }
                    Label { visible: !view.isIsl; text: qsTr("VID:") }
                    VrkTextField {
                        objectName: "groupVid"
                        visible: !view.isIsl
                        horizontalAlignment: Text.AlignHCenter
                        validator: IntRangeValidator { bottom: 2; top: 4095 }
                        enabled: view.editable && !view.isManagement
                        // An emptied field writes 0 (out of range, so the
                        // model flags it) and stays empty.
                        text: view.currentGroup && view.currentGroup.vid !== 0 ? String(view.currentGroup.vid) : ""
                        readonly property bool duplicate: view.currentGroup !== null && view.currentGroup.vidError === true
                        errorEnabled: duplicate || (enabled && !acceptableInput)
                        errorTip: true
                        tipText: duplicate ? qsTr("Duplicate VID entry in groups.") : qsTr("VID must be a number from 2 to 4095.")
                        // Every edit is written, in range or not: the model
                        // flags an id out of range, which keeps Save disabled
                        // while the field shows the error.
                        onTextEdited: if (view.localGroup) view.localGroup.set_vid(text === "" ? 0 : parseInt(text))
                    }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignTop
                    visible: !view.isIsl
                    CustomGroupBox {
                        title: qsTr("IGMP")
                        popupText: SwitchHelp.page3Igmp
                        GridLayout {
                            columns: 2
                            Label { text: qsTr("Snooping:") }
                            TristateCheckBox {
                                objectName: "snooping"
                                globalState: view.globalGroup ? view.globalGroup.snoopingEnabled : false
                                globalEnabled: view.useGlobalGroups
                                localState: view.localGroup ? view.localGroup.snoopingEnabled : false
                                enabledState: view.useGlobalGroups ? (view.localGroup ? view.localGroup.snoopingOverruled : false) : true
                                onSetOverruled: if (view.localGroup) view.localGroup.set_snoopingOverruled(state)
                                onSetEnabled: if (view.localGroup) view.localGroup.set_snoopingEnabled(state)
                            }
                            Label { text: qsTr("Querier:") }
                            TristateCheckBox {
                                objectName: "querier"
                                globalState: view.globalGroup ? view.globalGroup.querierEnabled : false
                                globalEnabled: view.useGlobalGroups
                                localState: view.localGroup ? view.localGroup.querierEnabled : false
                                enabledState: view.useGlobalGroups ? (view.localGroup ? view.localGroup.querierOverruled : false) : true
                                onSetOverruled: if (view.localGroup) view.localGroup.set_querierOverruled(state)
                                onSetEnabled: if (view.localGroup) view.localGroup.set_querierEnabled(state)
                            }
                        }
                    }
                    CustomGroupBox {
                        title: qsTr("PTP")
                        iconCustom: "qrc:///graphics/icons/timer_170.svg"
                        popupText: SwitchHelp.page3Ptp
                        enabled: view.editable
                        GridLayout {
                            columns: 2
                            Label { text: qsTr("PTPv2:") }
                            CheckBox {
                                id: ptpBox
                                objectName: "ptpEnabled"
                                checked: view.currentGroup ? view.currentGroup.ptpEnabled : false
                                onToggled: if (view.localGroup) view.localGroup.set_ptpEnabled(checked)
                            }
                            Label { text: qsTr("Domain: ") }
                            VrkTextField {
                                horizontalAlignment: Text.AlignHCenter
                                objectName: "ptpDomain"
                                validator: IntRangeValidator { bottom: 0; top: 127 }
                                enabled: ptpBox.checked
                                text: view.currentGroup ? String(view.currentGroup.domain) : ""
                                onTextEdited: if (view.localGroup) view.localGroup.set_domain(text)
                            }
                            Label { text: qsTr("Mode:") }
                            Row {
                                RadioButton {
                                    text: "E2E"
                                    enabled: ptpBox.checked
                                    checked: view.currentGroup !== null && view.currentGroup.mode === text
                                    onToggled: if (view.localGroup) view.localGroup.set_mode(text)
                                }
                                RadioButton {
                                    text: "P2P"
                                    enabled: ptpBox.checked
                                    checked: view.currentGroup !== null && view.currentGroup.mode === text
                                    onToggled: if (view.localGroup) view.localGroup.set_mode(text)
                                }
                            }
                        }
                    }
                    CustomGroupBox {
                        id: avbBox
                        objectName: "avbBox"
                        visible: view.supportsAvb
                        title: qsTr("Audio Video Bridging")
                        iconCustom: "qrc:///graphics/icons/avb.svg"
                        popupText: SwitchHelp.page3Avb
                        enabled: view.editable
                        Row {
                            Label { text: qsTr("AVB:"); anchors.verticalCenter: parent.verticalCenter }
                            CheckBox {
                                objectName: "avbEnabled"
                                checked: view.currentGroup ? view.currentGroup.avbEnabled : false
                                onToggled: {
                                    if (view.localGroup)
                                        view.localGroup.set_avbEnabled(checked)
                                    if (checked)
                                        avbBox.questionPopup.open()
                                }
                            }
                        }
                    }
                    Item {
                        visible: !view.supportsAvb
                        implicitWidth: avbBox.implicitWidth
                        implicitHeight: avbBox.implicitHeight
                    }
                }
                CustomGroupBox {
                    Layout.alignment: Qt.AlignTop
                    visible: view.isIsl
                    title: qsTr("Manyway parameters")
                    popupText: SwitchHelp.page3Manyway
                    enabled: view.editable
                    GridLayout {
                        columns: 2
                        Label { text: qsTr("Enable Manyway:") }
                        CheckBox {
                            id: manywayBox
                            objectName: "manywayEnabled"
                            hoverEnabled: true
                            readonly property bool blocked: view.supportsAvb && view.hasAvbGroup
                            enabled: !blocked
                            checked: view.currentGroup ? view.currentGroup.manywayEnabled : false
                            onToggled: if (view.localGroup) view.localGroup.set_manywayEnabled(checked)
                            // Disabled, the box is not hovered: the area below tells.
                            Styled.ToolTip {
                                visible: manywayBox.blocked && hoverArea.containsMouse
                                text: qsTr("Manyway cannot be enabled together with AVB.")
                            }
                            MouseArea {
                                id: hoverArea
                                anchors.fill: parent
                                hoverEnabled: true
                                acceptedButtons: Qt.NoButton
                            }
                        }
                        Label { text: qsTr("Link Cost:") }
                        CenteredComboBox {
                            width: UnitsHelper.scale(200)
                            readonly property var costs: view.deviceModel ? view.deviceModel.linkCostModel
                                                                          : (view.project ? view.project.linkCostModel : null)
                            model: costs
                            textRole: "name"
                            selectedIndex: costs && view.currentGroup ? costs.indexOf(costs.get(String(view.currentGroup.linkCost))) : -1
                            onActivated: if (view.localGroup && costs) view.localGroup.set_linkCost(costs.get(index).uid)
                        }
                    }
                }
                }
            }
        }
    }
}
