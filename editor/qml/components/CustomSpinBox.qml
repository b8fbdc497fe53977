import QtQuick 2.12
import "../Styled" as Styled

// A spin box that reports the value the user means (liveValueChanged) before
// it commits it.
Styled.SpinBox {
    id: spin
    property bool reset: false
    signal liveValueChanged(int newValue)

    hoverEnabled: true
    // Text that is no number leaves the value as it was.
    valueFromText: function(text, locale) {
        var number = parsed(text)
        return isNaN(number) ? value : Math.round(number)
    }

    // NaN for text that is no number (empty text included).
    function parsed(text) {
        if (text.trim() === "")
            return NaN
        try {
            return Number.fromLocaleString(locale, text)
        } catch (e) {
            return NaN
        }
    }
    onValueChanged: reset = false
    onValueModified: liveValueChanged(value)
    onToChanged: {
        up.indicator.enabled = value < to
        if (value > to)
            liveValueChanged(to)
    }

    Connections {
        target: spin.contentItem
        function onTextEdited() {
            // Text over the maximum passes the box's validator as
            // intermediate: only a value in range is meant.
            var number = spin.parsed(spin.contentItem.text)
            if (!isNaN(number) && number >= spin.from && number <= spin.to)
                spin.liveValueChanged(number)
        }
        function onActiveFocusChanged() {
            if (spin.contentItem.activeFocus)
                return
            var number = spin.parsed(spin.contentItem.text)
            if (isNaN(number) || number < spin.from || number > spin.to) {
                spin.liveValueChanged(spin.value)
                spin.contentItem.text = Qt.binding(function() { return spin.textFromValue(spin.value, spin.locale) })
            }
        }
    }
}
