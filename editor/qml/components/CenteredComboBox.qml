import QtQuick 2.12
import QtQuick.Controls.Material 2.12
import Device 1.0
import "../Styled" as Styled

Styled.ComboBox {
    id: combo
    entryAlignment: Text.AlignHCenter
    font.pixelSize: UnitsHelper.scale(14)
    // The box's own paddings already leave room for the indicator: none of
    // the text's own, or narrow table cells show only "...".
    contentItem: Text {
        text: combo.displayText === undefined || combo.displayText === null ? "" : combo.displayText
        textFormat: Text.PlainText
        font: combo.font
        color: combo.Material.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
