import QtQuick 2.12

// The selected rows of a table. `revision` changes with every change, so
// bindings that call contains() follow the selection.
QtObject {
    id: selection
    property int rowCount: 0
    property var rows: ({})
    property int count: 0
    property int revision: 0
    signal selectionChanged()

    function changed() {
        var n = 0
        for (var key in rows)
            if (rows[key])
                n++
        count = n
        revision++
        selectionChanged()
    }
    function select(first, last) {
        if (last === undefined)
            last = first
        var lo = Math.max(0, Math.min(first, last))
        var hi = Math.min(rowCount - 1, Math.max(first, last))
        for (var i = lo; i <= hi; i++)
            rows[i] = true
        changed()
    }
    function deselect(first, last) {
        if (last === undefined)
            last = first
        var lo = Math.min(first, last)
        var hi = Math.max(first, last)
        for (var i = lo; i <= hi; i++)
            delete rows[i]
        changed()
    }
    function selectAll() {
        rows = ({})
        select(0, rowCount - 1)
    }
    function clear() {
        rows = ({})
        changed()
    }
    function contains(row) {
        return revision >= 0 && rows[row] === true
    }
    function forEach(callback) {
        var list = []
        for (var key in rows)
            if (rows[key])
                list.push(Number(key))
        list.sort(function(a, b) { return a - b })
        for (var i = 0; i < list.length; i++)
            callback(list[i])
    }
}
