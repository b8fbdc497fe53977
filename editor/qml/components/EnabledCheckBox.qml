import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import Vrk.Styles 1.0

// A check box that can look disabled (fakeEnabled false) while it still
// takes clicks.
CheckBox {
    id: box
    property bool fakeEnabled: true
    readonly property bool accented: checked && fakeEnabled
    // The window accent: this box's own accent would read itself back.
    Material.accent: accented ? VrkStyles.accent : Material.secondaryTextColor
    Material.foreground: fakeEnabled ? Material.primaryTextColor : Material.secondaryTextColor
}
