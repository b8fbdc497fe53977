import QtQuick 2.12

// Hands a field's error state to the model whose value the field shows. The
// report waits until the bindings of a profile change have settled, so a
// field never sets or clears a flag of the profile it is leaving; a new model
// always gets the state once.
QtObject {
    id: reporter
    property var model: null
    property int flag: 0
    property bool error: false
    // A row's offset for the per-row flags of a table; -1 for none.
    property int index: -1
    // The field's own name for a flag that several fields share; "" for none.
    property string key: ""
    property bool active: true

    property var reportedModel: null
    property bool reportedError: false

    function sync() {
        if (!active || !model) {
            reportedModel = null
            return
        }
        if (model === reportedModel && error === reportedError)
            return
        if (key !== "")
            model.updateFieldErrorFlag(flag, error, key)
        else if (index >= 0)
            model.updateErrorFlag(flag, error, index)
        else
            model.updateErrorFlag(flag, error)
        reportedModel = model
        reportedError = error
    }
    onModelChanged: Qt.callLater(sync)
    onErrorChanged: Qt.callLater(sync)
    onActiveChanged: Qt.callLater(sync)
    onIndexChanged: { reportedModel = null; Qt.callLater(sync) }
    onKeyChanged: { reportedModel = null; Qt.callLater(sync) }
    Component.onCompleted: Qt.callLater(sync)
    // A shared flag must not stay set by a field that is gone (a table row
    // made again).
    Component.onDestruction: {
        if (key !== "" && reportedModel && reportedError)
            reportedModel.updateFieldErrorFlag(flag, false, key)
    }
}
