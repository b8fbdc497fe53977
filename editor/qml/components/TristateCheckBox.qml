import QtQuick 2.12
import QtQuick.Controls 2.12

// A setting that may follow a global value. While the local value is not in
// force (enabledState false) it shows the global one: checked, or partially
// checked for off. Clicks go global -> local off -> local on -> global.
Item {
    id: root
    property bool globalState: false
    property bool globalEnabled: false
    property bool localState: false
    property bool enabledState: true
    property alias box: box
    signal setOverruled(bool state)
    signal setEnabled(bool state)

    readonly property int shownState: enabledState ? (localState ? Qt.Checked : Qt.Unchecked)
                                                   : (globalState ? Qt.Checked : Qt.PartiallyChecked)
    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    CheckBox {
        id: box
        objectName: root.objectName + "Box"
        anchors.fill: parent
        tristate: true
        checkState: root.shownState
        opacity: root.enabledState ? 1 : 0.5
        // The state shown comes from the properties, never from the click.
        nextCheckState: function() { return root.shownState }
        onClicked: root.clicked()
    }

    function clicked() {
        if (globalEnabled) {
            if (enabledState && localState) {
                setOverruled(false)
            } else if (enabledState) {
                setEnabled(true)
            } else {
                setOverruled(true)
                setEnabled(false)
            }
        } else {
            setEnabled(shownState !== Qt.Checked)
        }
        box.checkState = Qt.binding(function() { return root.shownState })
    }
}
