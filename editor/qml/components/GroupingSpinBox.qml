import QtQuick 2.12
import QtQuick.Controls 2.12

// A labelled CustomSpinBox of the soft-patch grouping panel, the label
// before the box: the panel's two rows must fit the tool bar's height.
Row {
    id: root
    property string label: ""
    property alias from: spin.from
    property alias to: spin.to
    property alias value: spin.value
    property alias reset: spin.reset
    property alias spinBox: spin
    signal liveValueChanged(int newValue)
    spacing: 6
    Label { text: root.label; anchors.verticalCenter: parent.verticalCenter }
    CustomSpinBox {
        id: spin
        objectName: root.objectName + "Spin"
        width: 130
        onLiveValueChanged: root.liveValueChanged(newValue)
    }
}
