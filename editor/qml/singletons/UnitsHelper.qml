pragma Singleton
import QtQuick 2.12
import UnitsBackend 1.0

// The scale factor of the screens: it follows the window size, which the
// main window writes into width and height.
QtObject {
    property real width: 1024
    property real height: 768
    readonly property real gridUnit: 8
    readonly property real scaleRatio: Math.round(Math.min(height / 768, width / 1024) * 100) / 100

    function dp(n) { return Math.round(n * Units.dp) }
    function scale(n) { return dp(n) * scaleRatio }
    function gu(n) { return dp(n * gridUnit) }
}
