import QtQuick 2.12
import Project 1.0
import Vrk.Styles 1.0

// A universe entry: hexadecimal or decimal by the user setting, the
// validator by protocol. The model clamps what is written; the field shows
// the model's value again after each write, keeping a leading zero the user
// typed while editing.
VrkTextField {
    id: field
    property int value: 0
    property string protocol: "ArtNet"
    // The resting form of the port universe drops the added zero.
    property bool restWithoutZero: false
    // What the value belongs to (a port, a model): another one shows its own
    // value, whatever was being typed for the last.
    property var subject: null
    // Text that is no universe shows "Invalid universe." and sets the
    // model's Err_N_UniverseInvalid under `errorKey`, so that Save waits
    // for a value.
    property var errorModel: null
    property string errorKey: ""
    property bool errorReportActive: true
    signal valueWritten(int value)

    readonly property bool hexMode: VrkStyles.isHexMode
    readonly property var currentValidator: hexMode ? VrkStyles.hexValidator
                                                    : (protocol === "sACN" ? VrkStyles.sACNValidator : VrkStyles.artNetValidator)
    property bool editedSinceFocus: false

    function display(withoutZero) {
        return hexMode ? VrkStyles.toHex(value, withoutZero) : String(value)
    }
    function rest() {
        text = Qt.binding(function() { return field.display(field.restWithoutZero) })
    }
    function parsed() {
        return hexMode ? parseInt(text, 16) : parseInt(text, 10)
    }
    function acceptedChange() {
        return VrkStyles.validTextChange(text) && !(protocol === "sACN" && text === "0x0") && !isNaN(parsed())
    }

    horizontalAlignment: TextInput.AlignHCenter
    validator: currentValidator
    errorEnabled: !acceptableInput
    errorTip: true
    Component.onCompleted: rest()
    onCurrentValidatorChanged: rest()
    onSubjectChanged: rest()
    // A hidden field reports no error: it shows the model's value again.
    onVisibleChanged: if (!visible) rest()

    ErrorFlagReporter {
        model: field.errorModel
        flag: NodeModel.Err_N_UniverseInvalid
        key: field.errorKey
        active: field.errorReportActive && field.errorKey !== ""
        error: field.visible && field.enabled && !field.acceptableInput
    }

    onTextEdited: {
        if (acceptableInput && acceptedChange()) {
            var v = parsed()
            var typedZero = hexMode && ((text.indexOf("0x0") !== -1 && v !== 0) || (v === 0 && text.indexOf("0x00") !== -1))
            editedSinceFocus = true
            valueWritten(v)
            text = Qt.binding(function() { return field.display(!typedZero) })
        } else if (hexMode && !acceptableInput) {
            text = Qt.binding(function() { return field.display(true) })
        }
    }
    onEditingFinished: {
        if (editedSinceFocus && acceptableInput && acceptedChange())
            valueWritten(parsed())
        editedSinceFocus = false
        rest()
    }
    onActiveFocusChanged: {
        if (!activeFocus && VrkStyles.updateValidText(text))
            rest()
    }
}
