import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import Vrk.Styles 1.0

// A combo box whose entries show model[textRole] and mark the current one.
ComboBox {
    id: combo
    property int entryAlignment: Text.AlignLeft

    function entryText(model, modelData) {
        if (textRole === "")
            return modelData === undefined || modelData === null ? "" : String(modelData)
        if (Array.isArray(combo.model))
            return modelData && modelData[textRole] !== undefined ? String(modelData[textRole]) : ""
        return model && model[textRole] !== undefined && model[textRole] !== null ? String(model[textRole]) : ""
    }

    delegate: MenuItem {
        width: combo.popup.width
        implicitHeight: 48
        highlighted: combo.highlightedIndex === index
        contentItem: Text {
            text: combo.entryText(model, modelData)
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
