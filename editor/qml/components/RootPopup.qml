import QtQuick 2.12
import QtQuick.Controls 2.12

// A modal help pop-up that spans the window: before it shows it moves to
// the topmost item.
Popup {
    id: popup
    property string popupText: ""
    modal: true
    focus: true
    padding: 20

    function topmost(item) {
        var top = item
        while (top && top.parent)
            top = top.parent
        return top
    }

    onAboutToShow: {
        var top = topmost(parent)
        if (top && top !== parent)
            parent = top
        width = parent ? parent.width : width
        y = parent ? Math.max(0, (parent.height - height) / 2) : 0
    }

    contentItem: Text {
        text: popup.popupText
        textFormat: Text.RichText
        color: "white"
        font.pixelSize: 12
        wrapMode: Text.WordWrap
    }
}
