import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12

// A check box that can look disabled (fakeEnabled false) while it still
// takes clicks.
CheckBox {
    id: box
    property bool fakeEnabled: true
    readonly property bool accented: checked && fakeEnabled
    Material.accent: accented ? Material.accentColor : Material.secondaryTextColor
    Material.foreground: fakeEnabled ? Material.primaryTextColor : Material.secondaryTextColor
}
