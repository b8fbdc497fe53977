import QtQuick 2.12
import QtQuick.Controls 2.12
import Vrk.Controls 1.0
import "../components" as Components

// A drawer of swipeable tool panels from the top edge of a page. It never
// closes completely: closed, it comes back at once as far as its indicator,
// until forceClose makes one close final.
Drawer {
    id: bar
    property alias content: swipe.contentChildren
    property alias swipeView: swipe
    property alias indicator: indicator
    readonly property alias currentPanel: indicator.currentPanel
    property string popupText: ""
    property bool forceClose: false
    readonly property real indicatorRatio: height > 0 ? indicator.height / height : 0
    // How far down its parent the bar reaches: what lies below must start
    // there. Taken from where the bar is, not from height * position: a
    // drawer is placed against the window, and a menu bar above the page
    // moves it by the menu bar's height.
    readonly property real coveredHeight: visible ? Math.max(0, y + height) : 0

    edge: Qt.TopEdge
    width: parent ? parent.width : 0
    dim: false
    // Never modal: a modal drawer, even while it only peeks, would take every
    // click meant for the table below it.
    modal: false
    interactive: true
    closePolicy: Popup.NoAutoClose
    // No drag margin: it counts from the window's top edge, where the menu
    // bar lies, and takes every press there. The bar never closes while its
    // page is shown, so there is nothing to drag in from the edge; the strip
    // it shows is dragged and clicked as part of the bar.
    dragMargin: 0
    // The bar takes the pointer only over its parent. Qt places a top drawer
    // lower than its position says by as much as its parent lies below the
    // window's top (the menu bar's height, for a page): peeking, the bar's
    // transparent top then reaches above the page, over the menu bar, and
    // took the clicks on its menus. Clipped, so that no part of the content
    // takes them either.
    clip: true
    readonly property InputRegion inputRegion: InputRegion {
        rect: Qt.rect(0, Math.max(0, -bar.y), bar.width, Math.max(0, bar.height + Math.min(0, bar.y)))
    }
    Component.onCompleted: contentItem.parent.containmentMask = inputRegion
    background: Item {}
    enter: Transition { SmoothedAnimation { velocity: 5 } }

    onClosed: {
        if (forceClose) {
            forceClose = false
            return
        }
        peek()
    }
    // Shows only the indicator strip.
    function peek() {
        bar.visible = true
        bar.position = indicatorRatio
    }

    Column {
        anchors.fill: parent
        SwipeView {
            id: swipe
            objectName: "toolBarPanels"
            width: parent.width
            height: parent.height - indicator.height
            clip: true
        }
        Components.PageIndicator {
            id: indicator
            width: parent.width
            swipeView: swipe
            drawer: bar
            popupText: bar.popupText
        }
    }
}
