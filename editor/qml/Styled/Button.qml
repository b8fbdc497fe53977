import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import Vrk.Styles 1.0

Button {
    id: button
    Material.background: !enabled ? VrkStyles.buttonDisabledColor
                                  : (highlighted ? VrkStyles.highlightedButtonColor : VrkStyles.buttonColor)
}
