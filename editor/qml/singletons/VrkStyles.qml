pragma Singleton
import QtQuick 2.12
import Device 1.0
import Vrk.Validators 1.0

// Colours, validators and user settings that every screen shares.
QtObject {
    id: styles

    property IntRangeValidator artNetValidator: IntRangeValidator { bottom: 0; top: 32767 }
    property IntRangeValidator sACNValidator: IntRangeValidator { bottom: 1; top: 63999 }
    property RegExpValidator hexValidator: RegExpValidator { regExp: /(0x)[0-9a-fA-F]*/ }

    readonly property var colors: ["#999999", "#325197", "#e80000", "#32cd32", "#00e8e8", "#cc00cc",
        "#ff8200", "#e8e800", "#ff0099", "#20b2aa", "#fa8072", "#0033ff", "#008000", "#BB5555",
        "#8b0000", "#4B0082", "#999900", "#7ce800", "#660066", "#2F4F4F", "#0066cc"]

    property bool isTest: false
    property bool isTestNode: true
    property bool isHexMode: false
    // Opt-in: nothing is gathered or sent until the user allows it.
    property bool gatherStats: false

    readonly property color alternateRow: "#343640"
    readonly property color selectionHighlight: Qt.lighter(Qt.rgba(50 / 255, 62 / 255, 89 / 255, 1), 1.5)
    readonly property color buttonColor: Qt.rgba(75 / 255, 76 / 255, 85 / 255, 1)
    readonly property color highlightedButtonColor: Qt.lighter(buttonColor, 1.5)
    readonly property color buttonDisabledColor: Qt.darker(buttonColor, 1.25)
    readonly property color listHighlightColor: buttonDisabledColor
    readonly property color rippleColor: Qt.lighter(buttonDisabledColor, 1.25)
    readonly property color accent: "#c2d216"
    readonly property color backgroundAccent: Qt.rgba(69 / 255, 70 / 255, 79 / 255, 1)
    readonly property color scrollBarColor: Qt.rgba(71 / 255, 72 / 255, 80 / 255, 1)
    readonly property color scrollBarPressedColor: Qt.lighter(scrollBarColor, 1.25)
    readonly property color scrollBarHoveredColor: Qt.lighter(scrollBarColor, 1.5)
    readonly property color tooltipColor: scrollBarPressedColor

    readonly property string aboutQtLGPL: qsTr("<p><b>About Qt</b></p>"
        + "<p>This program uses Qt version %1 under the terms of the GNU Lesser General Public License version 3.</p>"
        + "<p>Qt is a C++ toolkit for cross-platform application development. Qt is available under commercial "
        + "and open source licences; see <a href=\"https://www.qt.io/licensing/\">qt.io/licensing</a> for an "
        + "overview of Qt licensing.</p>"
        + "<p>The following Qt modules are available under the GNU General Public License only and are not "
        + "used by this program: Qt Charts, Qt Data Visualization, Qt Virtual Keyboard, Qt Quick 3D, "
        + "Qt Lottie Animation, Qt Network Authorization, Qt Quick WebGL and Qt Wayland Compositor.</p>")
        .arg(AppInfo.versionQt) + "<br />" + Licences.lgpl3

    function setTest() { isTest = true }
    function setTestSwitch() { isTestNode = false }

    function toHex(x, noLeadingZero) {
        var digits = Number(x).toString(16).toUpperCase()
        if (digits.length === 1 && !noLeadingZero)
            digits = "0" + digits
        return "0x" + digits
    }

    function validTextChange(text) {
        if (isHexMode)
            return text !== "" && text !== "0" && text !== "0x"
        return text !== ""
    }

    function updateValidText(text) {
        return text === "" || text === "0" || text === "0x" || text === "0x0"
    }

}
