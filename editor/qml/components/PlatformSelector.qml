import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import Device 1.0
import "../Styled" as Styled

// Picks a value of a NodeHelper option list: a combo box for short lists, a
// spin box for long numeric ones, a tumbler on touch platforms.
Item {
    id: selector
    property var model: null
    property var popupParent: null
    property string helpText: qsTr("No help")
    property bool forceComboBox: false
    property var defaultValue
    property string textRole: "name"
    readonly property int rowCount: model ? model.count : 0
    readonly property int min: rowCount > 0 ? Number(model.get(0)[textRole]) : -1
    readonly property int max: rowCount > 0 ? Number(model.get(rowCount - 1)[textRole]) : -1
    readonly property bool touch: Qt.platform.os === "ios" || Qt.platform.os === "android"
    readonly property bool useCombo: rowCount < 12 || forceComboBox
    signal valueUpdated(var value)

    function indexOfValue(value) {
        if (!model)
            return -1
        for (var i = 0; i < rowCount; i++) {
            var item = model.get(i)
            if (item.uid === String(value) || item[textRole] === String(value))
                return i
        }
        return -1
    }

    implicitWidth: 200
    implicitHeight: 50
    height: 50

    Loader {
        anchors.fill: parent
        sourceComponent: selector.touch ? tumblerForm : (selector.useCombo ? comboForm : spinForm)
    }

    Component {
        id: comboForm
        CenteredComboBox {
            objectName: "selectorCombo"
            model: selector.model
            textRole: selector.textRole
            selectedIndex: selector.indexOfValue(selector.defaultValue)
            onActivated: selector.valueUpdated(selector.model.get(index).uid)
        }
    }
    Component {
        id: spinForm
        Styled.SpinBox {
            objectName: "selectorSpin"
            from: selector.min
            to: selector.max
            editable: true
            value: Number(selector.defaultValue)
            onValueModified: selector.valueUpdated(value)
        }
    }
    Component {
        id: tumblerText
        Label {
            text: model[selector.textRole]
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2)
        }
    }
    Component {
        id: tumblerForm
        Item {
            Tumbler {
                id: tumbler
                anchors.fill: parent
                visibleItemCount: 3
                model: selector.model
                delegate: tumblerText
                currentIndex: Math.max(0, selector.indexOfValue(selector.defaultValue))
                onCurrentIndexChanged: if (selector.model && moving) selector.valueUpdated(selector.model.get(currentIndex)[selector.textRole])
                MouseArea {
                    anchors.fill: parent
                    onClicked: bigTumbler.open()
                }
            }
            Popup {
                id: bigTumbler
                parent: selector.popupParent ? selector.popupParent : selector
                modal: true
                anchors.centerIn: parent
                GroupBox {
                    title: selector.helpText
                    Tumbler {
                        width: 200
                        height: 250
                        visibleItemCount: 5
                        model: selector.model
                        delegate: tumblerText
                        currentIndex: tumbler.currentIndex
                        onMovingChanged: if (!moving && selector.model) {
                            tumbler.currentIndex = currentIndex
                            selector.valueUpdated(selector.model.get(currentIndex)[selector.textRole])
                        }
                    }
                }
            }
        }
    }
}
