import QtQuick 2.12
import "../Styled" as Styled

// A spin box that reports the value the user means (liveValueChanged) before
// it commits it.
Styled.SpinBox {
    id: spin
    property bool reset: false
    signal liveValueChanged(int newValue)

    hoverEnabled: true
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
            var number = Number.fromLocaleString(spin.locale, spin.contentItem.text)
            if (!isNaN(number))
                spin.liveValueChanged(number)
        }
        function onActiveFocusChanged() {
            if (spin.contentItem.activeFocus)
                return
            var number = NaN
            try {
                number = Number.fromLocaleString(spin.locale, spin.contentItem.text)
            } catch (e) {
                number = NaN
            }
            if (isNaN(number) || number < spin.from) {
                spin.liveValueChanged(spin.value)
                spin.contentItem.text = Qt.binding(function() { return spin.textFromValue(spin.value, spin.locale) })
            }
        }
    }
}
