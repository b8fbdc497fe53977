import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import QtQuick.Layouts 1.12
import QtQml.Models 2.12
import Project 1.0
import Device 1.0
import Vrk.Styles 1.0
import Vrk.Help 1.0
import "components"
import "delegates"
import "Styled" as Styled
import "view" as View

// One port's special routing over the port table: the channel soft patch,
// the reroute merge mode, the input merge offset or the backup settings.
Popup {
    id: popup
    property int selectedOutlet: -1
    property bool isReroute: false
    property bool isBackup: false
    property bool isOffset: false
    property bool isPatch: false
    property bool isMerge: false
    property var deviceModel: null
    readonly property var portModel: deviceModel && selectedOutlet > 0 && selectedOutlet <= deviceModel.portModel.count
                                     ? deviceModel.portModel.get(selectedOutlet - 1) : null
    readonly property bool mergePort: portModel !== null && portModel.isMerge
    readonly property var treeModel: portModel ? (mergePort ? portModel.softpatchInput : portModel.softpatchOutput) : null
    readonly property var patchModel: treeModel ? treeModel.softPatchModel : null
    readonly property var fixtureTypes: patchModel && fixtureCombo.currentIndex >= 0
                                        && fixtureCombo.currentIndex < patchModel.fixtureTypes.count
                                        ? patchModel.fixtureTypes.get(fixtureCombo.currentIndex) : null
    property alias tree: dmxTable
    property alias applyPopup: applyPopup
    property alias toolBar: patchBar
    // What the channel rows share, made here once for all of them: their
    // colours and the check of a channel value (0 to 512, or "-").
    readonly property var fieldColors: ({ text: Material.foreground, hint: Material.hintTextColor,
                                          hintTwice: Qt.rgba(Material.hintTextColor.r, Material.hintTextColor.g,
                                                             Material.hintTextColor.b,
                                                             1 - Math.pow(1 - Material.hintTextColor.a, 2)),
                                          hover: Material.primaryTextColor,
                                          selectedText: Material.primaryHighlightedTextColor })
    readonly property var channelValidator: channelCheck
    // The channel tree takes the port's rows once the opening is done (its
    // grouping, the tool bar, what the opener does in the same turn): rows
    // made in between would be laid out, then torn down.
    property bool treeShown: false
    function showTree() {
        treeShown = visible
    }

    // The two sources of a custom patch must be usable and tell apart.
    readonly property bool sourcesEqual: patchModel !== null && patchModel.sourceIp1 === patchModel.sourceIp2
                                         && patchModel.universe1 === patchModel.universe2
                                         && patchModel.protocol1 === patchModel.protocol2
    readonly property bool sourceIp1Valid: patchModel !== null && ipCheck.regExp.test(patchModel.sourceIp1)
    readonly property bool sourceIp2Valid: patchModel !== null && ipCheck.regExp.test(patchModel.sourceIp2)
    readonly property bool sourcesChecked: visible && isPatch && patchModel !== null && !mergePort

    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: false
    closePolicy: Popup.NoAutoClose
    padding: 10
    background: Rectangle { color: Material.background }

    IpValidator { id: ipCheck }
    RegExpValidator { id: channelCheck; regExp: /^((-)|(\d){0,2}|([0-4]\d\d)||(50\d)|(51[0-2]))$/ }

    function openWithTextAndRole(row, text, role) {
        if (!treeModel)
            return
        var modelIndex = treeModel.index(row, 0)
        var selected = dmxTable.selection.selectedIndexes
        var rowSelected = dmxTable.selection.isSelected(modelIndex)
        if (treeModel.openPopupMultipleFixtures(selected)) {
            if (selected.length > 0 && rowSelected) {
                applyPopup.text = text
                applyPopup.role = role
                applyPopup.open()
            } else {
                applyOne(modelIndex, text, role)
            }
        } else if (!rowSelected) {
            applyOne(modelIndex, text, role)
        } else {
            applyToSelection(text, role)
        }
    }
    function applyOne(modelIndex, text, role) {
        var item = treeModel.get(modelIndex.row)
        if (item && item.isParent)
            treeModel.changeBranch(modelIndex, text, role)
        else
            treeModel.set_Data(modelIndex, text, role)
    }
    function applyToSelection(text, role) {
        var selected = dmxTable.selection.selectedIndexes
        var rows = []
        for (var i = 0; i < selected.length; i++)
            rows.push(selected[i].row)
        for (var j = 0; j < rows.length; j++)
            applyOne(treeModel.index(rows[j], 0), text, role)
    }
    function regroup() {
        if (!treeModel || !fixtureTypes || !isPatch)
            return
        treeModel.sortPerFixture(fixtureTypes.name, hideBox.hidden(0), fixtureTypes.start, fixtureTypes.channels,
                                 hideBox.hidden(3), fixtureTypes.amount, hideBox.hidden(1), fixtureTypes.offset,
                                 hideBox.hidden(2))
        dmxTable.clearSelection()
    }

    onAboutToShow: {
        patchBar.visible = isPatch
        if (!isReroute && patchBar.swipeView.itemAt(0) === reroutePanel)
            patchBar.swipeView.takeItem(0)
        // The swipe view's list takes in a panel put back or taken out at
        // its next layout and then moves its current index along, which the
        // swipe view follows: that happens now, so that the pop-up opens on
        // its first panel.
        patchBar.swipeView.contentItem.forceLayout()
        patchBar.swipeView.currentIndex = 0
        regroup()
        Qt.callLater(showTree)
        if (isPatch)
            patchBar.peek()
    }
    onAboutToHide: {
        patchBar.forceClose = true
        patchBar.close()
        patchBar.visible = false
        if (patchBar.swipeView.itemAt(0) !== reroutePanel)
            patchBar.swipeView.insertItem(0, reroutePanel)
    }
    onClosed: {
        treeShown = false
        isReroute = false
        isBackup = false
        isOffset = false
        isPatch = false
        isMerge = false
        selectedOutlet = -1
        dmxTable.clearSelection()
    }

    ErrorFlagReporter {
        model: popup.sourcesChecked ? popup.deviceModel : null
        flag: NodeModel.Err_N_PatchIpUniverse
        error: !popup.sourceIp1Valid || !popup.sourceIp2Valid || popup.sourcesEqual
    }

    Column {
        spacing: 20
        visible: !popup.isPatch
        CustomGroupBox {
            objectName: "backupMergeBox"
            visible: popup.isBackup && popup.isMerge
            title: qsTr("DMX Input Backup Merging")
            popupText: NodeHelp.inputBackupMerge
            GridLayout {
                columns: 2
                Label { text: qsTr("Backup Time (ms):") }
                VrkTextField {
                    objectName: "mergeBackupTime"
                    validator: IntValidator { bottom: 0 }
                    text: popup.patchModel ? popup.patchModel.backupTime : ""
                    onTextEdited: if (popup.patchModel && acceptableInput) popup.patchModel.set_backupTime(parseInt(text))
                }
                CheckBox {
                    objectName: "mergeAutoRecover"
                    text: qsTr("Auto Recover")
                    checked: popup.patchModel ? popup.patchModel.autoRecoverEnabled : false
                    onToggled: if (popup.patchModel) popup.patchModel.set_autoRecoverEnabled(checked)
                }
            }
        }
        CustomGroupBox {
            objectName: "backupBox"
            visible: popup.isBackup && !popup.isMerge
            title: qsTr("DMX Input Network Backup")
            popupText: NodeHelp.inputBackup
            GridLayout {
                columns: 2
                Label { text: qsTr("Backup Time (ms):") }
                VrkTextField {
                    objectName: "inputBackupTime"
                    validator: IntValidator { bottom: 0 }
                    text: popup.portModel ? popup.portModel.inputNetworkBackup : ""
                    onTextEdited: if (popup.portModel && acceptableInput) popup.portModel.set_inputNetworkBackup(parseInt(text))
                }
                CheckBox {
                    objectName: "inputAutoRecover"
                    text: qsTr("Auto Recover")
                    checked: popup.portModel ? popup.portModel.inputNetworkRecover : false
                    onToggled: if (popup.portModel) popup.portModel.set_inputNetworkRecover(checked)
                }
            }
        }
        CustomGroupBox {
            objectName: "rerouteBox"
            visible: popup.isReroute && !popup.isPatch
            title: qsTr("Reroute")
            popupText: NodeHelp.reroute
            Row {
                spacing: 10
                Label { text: qsTr("Input merge mode:"); anchors.verticalCenter: parent.verticalCenter }
                InputMergeModeBox { objectName: "rerouteMergeMode"; patchModel: popup.patchModel }
            }
        }
        CustomGroupBox {
            objectName: "offsetBox"
            visible: popup.isOffset
            title: qsTr("DMX Input Merge Offset")
            Row {
                spacing: 10
                Label { text: qsTr("Merge offset channel:"); anchors.verticalCenter: parent.verticalCenter }
                Styled.SpinBox {
                    objectName: "mergeOffset"
                    from: 1
                    to: 512
                    editable: true
                    value: popup.portModel ? popup.portModel.dmxChannelOffset : 1
                    onValueModified: if (popup.portModel) popup.portModel.set_dmxChannelOffset(value)
                }
            }
        }
    }

    View.ToolBar {
        id: patchBar
        objectName: "patchToolBar"
        parent: popup.contentItem
        height: 165
        visible: false
        popupText: currentPanel && currentPanel.helpText !== undefined ? currentPanel.helpText : ""
        content: [
            Item {
                id: reroutePanel
                objectName: "reroutePanel"
                property string title: qsTr("Reroute")
                property string helpText: NodeHelp.reroute
                Row {
                    anchors.centerIn: parent
                    spacing: 10
                    Label { text: qsTr("Input merge mode:"); anchors.verticalCenter: parent.verticalCenter }
                    InputMergeModeBox { objectName: "panelMergeMode"; patchModel: popup.patchModel }
                }
            },
            Item {
                id: settingsPanel
                objectName: "settingsPanel"
                property string title: qsTr("Settings")
                property string helpText: popup.mergePort ? NodeHelp.spInputSettings : NodeHelp.spOutputSettings
                RowLayout {
                    anchors.centerIn: parent
                    spacing: 20
                    Column {
                        visible: !popup.mergePort
                        Repeater {
                            model: [1, 2]
                            SourceLine {
                                number: modelData
                                patchModel: popup.patchModel
                                deviceModel: popup.deviceModel
                                sourcesEqual: popup.sourcesEqual
                            }
                        }
                    }
                    Frame {
                        GridLayout {
                            columns: 2
                            Label { text: qsTr("Backup Time (ms): ") }
                            VrkTextField {
                                objectName: "patchBackupTime"
                                Layout.preferredWidth: 80
                                validator: IntValidator { bottom: 0 }
                                text: popup.patchModel ? popup.patchModel.backupTime : ""
                                onTextEdited: if (popup.patchModel && acceptableInput) popup.patchModel.set_backupTime(parseInt(text))
                            }
                            CheckBox {
                                objectName: "patchAutoRecover"
                                text: qsTr("Auto Recover")
                                checked: popup.patchModel ? popup.patchModel.autoRecoverEnabled : false
                                onToggled: if (popup.patchModel) popup.patchModel.set_autoRecoverEnabled(checked)
                            }
                        }
                    }
                }
            },
            Item {
                id: groupingPanel
                objectName: "groupingPanel"
                property string title: qsTr("Grouping")
                property string helpText: NodeHelp.grouping
                GridLayout {
                    anchors.centerIn: parent
                    columns: 6
                    rowSpacing: 2
                    Label { text: qsTr("Fixture selection:") }
                    Styled.ComboBox {
                        id: fixtureCombo
                        objectName: "fixtureCombo"
                        Layout.preferredWidth: 200
                        editable: true
                        model: popup.patchModel ? popup.patchModel.fixtureTypes : null
                        textRole: "name"
                        onCurrentIndexChanged: {
                            startBox.reset = true
                            amountBox.reset = true
                            channelsBox.reset = true
                            offsetBox.reset = true
                            popup.regroup()
                        }
                        onEditTextChanged: {
                            if (popup.fixtureTypes && activeFocus && editText !== popup.fixtureTypes.name) {
                                popup.fixtureTypes.set_name(editText)
                                popup.regroup()
                            }
                        }
                    }
                    GroupingSpinBox {
                        id: startBox
                        objectName: "startBox"
                        label: qsTr("Start")
                        from: 1
                        to: reset ? 512 : (popup.fixtureTypes ? popup.fixtureTypes.startMax : 512)
                        value: popup.fixtureTypes ? popup.fixtureTypes.start : 1
                        onLiveValueChanged: if (popup.fixtureTypes) { popup.fixtureTypes.set_start(newValue); popup.regroup() }
                    }
                    GroupingSpinBox {
                        id: amountBox
                        objectName: "amountBox"
                        label: qsTr("Amount")
                        from: 0
                        to: reset ? 512 : (popup.fixtureTypes ? popup.fixtureTypes.amountMax : 512)
                        value: popup.fixtureTypes ? popup.fixtureTypes.amount : 0
                        onLiveValueChanged: if (popup.fixtureTypes) { popup.fixtureTypes.set_amount(newValue); popup.regroup() }
                    }
                    Label { text: qsTr("Hide:") }
                    ComboCheckBox {
                        id: hideBox
                        objectName: "hideBox"
                        Layout.preferredWidth: 200
                        readonly property var names: [qsTr("Start"), qsTr("Offset"), qsTr("Remaining"), qsTr("Fixtures")]
                        model: names
                        viewSelection: RowSelection {
                            id: hideSelection
                            rowCount: 4
                            Component.onCompleted: select(0, 1)
                            onSelectionChanged: popup.regroup()
                        }
                        function hidden(i) { return hideSelection.contains(i) }
                    }
                    GroupingSpinBox {
                        id: channelsBox
                        objectName: "channelsBox"
                        label: qsTr("Channels")
                        enabled: amountBox.value !== 0
                        from: 1
                        to: reset ? 512 : Math.max(1, offsetBox.value)
                        value: popup.fixtureTypes ? popup.fixtureTypes.channels : 1
                        onLiveValueChanged: if (popup.fixtureTypes) { popup.fixtureTypes.set_channels(newValue); popup.regroup() }
                    }
                    GroupingSpinBox {
                        id: offsetBox
                        objectName: "totalOffsetBox"
                        label: qsTr("Total offset")
                        enabled: amountBox.value !== 0 && (popup.fixtureTypes ? popup.fixtureTypes.offsetMax !== 0 : false)
                        from: 1
                        to: reset ? 512 : (popup.fixtureTypes ? Math.max(1, popup.fixtureTypes.offsetMax) : 512)
                        value: popup.fixtureTypes ? popup.fixtureTypes.offset : 1
                        onLiveValueChanged: if (popup.fixtureTypes) { popup.fixtureTypes.set_offset(newValue); popup.regroup() }
                    }
                }
            },
            Item {
                id: selectionPanel
                objectName: "patchSelectionPanel"
                property string title: qsTr("Selection")
                property string helpText: NodeHelp.selection
                Row {
                    anchors.centerIn: parent
                    width: parent.width * 0.9
                    Styled.Button {
                        objectName: "selectFirstFixture"
                        width: parent.width / 3
                        text: qsTr("Select all from first Fixture")
                        onClicked: popup.selectFirstFixture()
                    }
                    Styled.Button {
                        objectName: "patchSelectNone"
                        width: parent.width / 3
                        text: qsTr("Select none")
                        onClicked: dmxTable.clearSelection()
                    }
                    Styled.Button {
                        objectName: "patchInvertSelection"
                        width: parent.width / 3
                        text: qsTr("Invert selection")
                        onClicked: popup.invertSelection()
                    }
                }
            }
        ]
    }

    function channelsValue() {
        return fixtureTypes ? fixtureTypes.channels : 0
    }
    function selectFirstFixture() {
        if (!treeModel)
            return
        var branches = treeModel.getBranches("fixture")
        if (branches.length === 0)
            return
        var first = branches[0]
        dmxTable.expand(treeModel.index(first, 0))
        var n = Math.min(channelsValue(), treeModel.count - first - 1)
        if (n > 0)
            dmxTable.selection.select(treeModel.selectRange(treeModel.index(first + 1, 0), treeModel.index(first + n, 0)),
                                      ItemSelectionModel.Select)
    }
    function invertSelection() {
        if (!treeModel)
            return
        var n = channelsValue()
        var branches = treeModel.getBranches("fixture")
        for (var b = 0; b < branches.length; b++) {
            var branchRow = branches[b]
            if (!treeModel.get(branchRow).isExpanded)
                continue
            for (var i = 1; i <= n && branchRow + i < treeModel.count; i++)
                dmxTable.selection.select(treeModel.index(branchRow + i, 0), ItemSelectionModel.Toggle)
        }
    }

    CustomTreeView {
        id: dmxTable
        objectName: "dmxTable"
        visible: popup.isPatch
        anchors.fill: parent
        anchors.topMargin: patchBar.coveredHeight
        model: popup.treeShown ? popup.treeModel : null
        header: Rectangle {
            property alias headerRow: headerRow
            width: dmxTable.availWidth
            height: 30
            z: 2
            color: VrkStyles.backgroundAccent
            Row {
                id: headerRow
                anchors.fill: parent
                Repeater {
                    model: [["", 0.5], [qsTr("Channel"), 4], [qsTr("Source 1"), 3], [qsTr("Source 2"), 3],
                            [qsTr("Mode"), 4], [qsTr("Trigger"), 3]]
                    Label {
                        width: dmxTable.availWidth / 18 * modelData[1]
                        height: 30
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData[0]
                        font.bold: true
                        font.pixelSize: 13
                    }
                }
            }
        }
        delegate: SoftPatchDelegate {
            width: dmxTable.availWidth
            patchPopup: popup
            tree: dmxTable
            mergeRow: popup.mergePort
        }
        Popup {
            id: applyPopup
            objectName: "applyPopup"
            property string text: ""
            property string role: ""
            parent: dmxTable
            width: dmxTable.width
            height: dmxTable.height
            modal: true
            closePolicy: Popup.CloseOnEscape
            background: Rectangle { color: Qt.rgba(0, 0, 0, 0.7) }
            function finish() {
                if (!retainBox.checked)
                    dmxTable.clearSelection()
                close()
            }
            onClosed: if (popup.treeModel) popup.treeModel.updateBranchMode()
            Column {
                anchors.centerIn: parent
                spacing: 10
                Styled.Button {
                    objectName: "applyAllFixtures"
                    text: qsTr("Apply for all fixtures")
                    onClicked: {
                        popup.treeModel.updateAllBranches(dmxTable.selection.selectedIndexes, applyPopup.text, applyPopup.role)
                        applyPopup.finish()
                    }
                }
                CheckBox {
                    id: retainBox
                    objectName: "retainSelection"
                    text: qsTr("Retain selection")
                    checked: true
                }
                Styled.Button {
                    objectName: "applySelectionOnly"
                    text: qsTr("Apply for selection only")
                    onClicked: {
                        popup.applyToSelection(applyPopup.text, applyPopup.role)
                        applyPopup.finish()
                    }
                }
            }
        }
    }
}
