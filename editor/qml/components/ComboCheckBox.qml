import QtQuick 2.12
import QtQuick.Controls 2.12

// A combo box of check items bound to a table's selection: checking selects
// the row, unchecking deselects it. The source row is disabled; with
// exclusiveRole only rows whose role equals exclusiveActive are enabled.
ComboBox {
    id: combo
    property var viewSelection: null
    property int disabledIdx: -1
    property string exclusiveRole: ""
    property var exclusiveActive: true
    property string displayRole: textRole
    readonly property var chosen: {
        var names = []
        if (!viewSelection || viewSelection.revision < 0 || !model)
            return names
        viewSelection.forEach(function(row) {
            if (row !== disabledIdx && row < count)
                names.push(combo.roleText(row, combo.displayRole))
        })
        return names
    }
    readonly property bool copyEnabled: chosen.length > 0

    function roleText(row, role) {
        if (!model || row < 0)
            return ""
        var item = model.get !== undefined ? model.get(row) : model[row]
        if (item === undefined || item === null)
            return ""
        var value = role === "" ? item : item[role]
        return value === undefined || value === null ? "" : String(value)
    }
    function rowEnabled(row) {
        if (row === disabledIdx)
            return false
        if (exclusiveRole === "")
            return true
        var item = model.get !== undefined ? model.get(row) : model[row]
        return item !== undefined && item !== null && item[exclusiveRole] === exclusiveActive
    }

    displayText: chosen.length > 0 ? chosen.join(",") : qsTr("None")
    onActiveFocusChanged: if (!activeFocus) popup.close()

    delegate: CheckDelegate {
        width: combo.popup.width
        text: combo.roleText(index, combo.textRole)
        enabled: combo.rowEnabled(index)
        checked: combo.viewSelection !== null && combo.viewSelection.revision >= 0 && combo.viewSelection.contains(index)
        onToggled: {
            if (!combo.viewSelection)
                return
            if (checked)
                combo.viewSelection.select(index)
            else
                combo.viewSelection.deselect(index)
        }
    }
}
