import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import Vrk.Styles 1.0

// A combo box whose entries show model[textRole] and mark the current one.
// A box that shows a value of its model binds `selectedIndex`, not
// `currentIndex`: a ComboBox sets its current index to 0 whenever its model
// is set or changes count, without running the binding that set it again,
// so a box given its list after its value (a project being opened) showed
// the first entry.
ComboBox {
    id: combo
    property int entryAlignment: Text.AlignLeft
    // The entry to show; -2 leaves `currentIndex` to the box.
    property int selectedIndex: -2

    function followSelection() {
        if (selectedIndex !== -2)
            currentIndex = Qt.binding(function() { return combo.selectedIndex })
    }
    onSelectedIndexChanged: followSelection()
    onModelChanged: followSelection()
    onCountChanged: followSelection()

    // `entry` is the delegate's `model`: an array's element is its
    // `modelData`, an item model's roles are its own properties (such a
    // model has no `modelData` unless it has a single role).
    function entryText(entry) {
        if (!entry)
            return ""
        if (textRole === "")
            return entry.modelData === undefined || entry.modelData === null ? "" : String(entry.modelData)
        var value = Array.isArray(combo.model) ? (entry.modelData ? entry.modelData[textRole] : undefined)
                                               : entry[textRole]
        return value === undefined || value === null ? "" : String(value)
    }

    delegate: MenuItem {
        width: combo.popup.width
        implicitHeight: 48
        highlighted: combo.highlightedIndex === index
        contentItem: Text {
            text: combo.entryText(model)
            textFormat: Text.PlainText
            color: combo.currentIndex === index ? VrkStyles.accent : combo.Material.foreground
            font: combo.font
            elide: Text.ElideRight
            horizontalAlignment: combo.entryAlignment
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: highlighted ? VrkStyles.listHighlightColor : "transparent"
        }
    }
}
