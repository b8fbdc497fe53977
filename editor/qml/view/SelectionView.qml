import QtQuick 2.12
import QtQuick.Layouts 1.12
import "../Styled" as Styled

// Select all, none or the other rows of a table.
GridLayout {
    id: root
    property var view: null
    property string title: qsTr("Selection")
    columns: 3

    Styled.Button {
        objectName: "selectAll"
        text: qsTr("Select all")
        Layout.preferredWidth: 150
        onClicked: if (root.view) root.view.selection.selectAll()
    }
    Styled.Button {
        objectName: "selectNone"
        text: qsTr("Select none")
        Layout.preferredWidth: 150
        onClicked: if (root.view) root.view.selection.clear()
    }
    Styled.Button {
        objectName: "invertSelection"
        text: qsTr("Invert selection")
        Layout.preferredWidth: 150
        onClicked: {
            if (!root.view)
                return
            var selected = []
            root.view.selection.forEach(function(row) { selected.push(row) })
            root.view.selection.selectAll()
            for (var i = 0; i < selected.length; i++)
                root.view.selection.deselect(selected[i])
        }
    }
}
