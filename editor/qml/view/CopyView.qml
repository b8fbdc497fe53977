import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../Styled" as Styled
import "../components"

// Copies one row's settings to the chosen rows of a table.
GridLayout {
    id: root
    property var view: null
    property string exclusiveRole: ""
    property string title: qsTr("Copying")
    property alias copyToBox: copyTo
    property alias copyFromBox: copyFrom
    signal selectionUpdated(var selection)
    signal copyAction(int from)

    // Two rows in the tool bar's panel (its height less the indicator's):
    // the copy line with its button, and below it the selection's Clear.
    columns: 5
    rowSpacing: 2
    readonly property real rowHeight: 40

    Label { text: qsTr("Copy from:") }
    Styled.ComboBox {
        id: copyFrom
        objectName: "copyFrom"
        model: root.view ? root.view.model : null
        textRole: "legend"
        Layout.preferredWidth: 200
        Layout.preferredHeight: root.rowHeight
    }
    Label { text: qsTr("to") }
    ComboCheckBox {
        id: copyTo
        objectName: "copyTo"
        model: root.view ? root.view.model : null
        textRole: "legend"
        viewSelection: root.view ? root.view.selection : null
        disabledIdx: copyFrom.currentIndex
        exclusiveRole: root.exclusiveRole
        exclusiveActive: root.exclusiveRole !== "" && copyFrom.currentIndex >= 0
                         ? copyTo.roleText(copyFrom.currentIndex, root.exclusiveRole) === "true" : true
        Layout.preferredWidth: 300
        Layout.preferredHeight: root.rowHeight
    }
    Styled.Button {
        objectName: "copyButton"
        text: qsTr("Copy")
        enabled: copyTo.copyEnabled
        Layout.preferredHeight: root.rowHeight
        onClicked: root.copyAction(copyFrom.currentIndex)
    }
    Label { text: qsTr("Selection") }
    Styled.Button {
        objectName: "clearSelection"
        text: qsTr("Clear")
        Layout.preferredHeight: root.rowHeight
        onClicked: if (root.view) root.view.selection.clear()
    }
    onSelectionUpdated: {
        if (!view)
            return
        view.selection.clear()
        for (var i = 0; i < selection.length; i++)
            view.selection.select(selection[i])
    }
}
