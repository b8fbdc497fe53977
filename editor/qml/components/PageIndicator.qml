import QtQuick 2.12
import QtQuick.Controls 2.12
import "../controls" as Awesome

// The bottom strip of the tool bar drawer: page dots, the panel's title,
// the open/close arrow, left/right carets and the help button.
Item {
    id: root
    property var swipeView: null
    property var drawer: null
    property string popupText: ""
    readonly property bool fullyOpen: drawer !== null && drawer.position >= 1
    // The panel shown. Not the swipe view's currentItem: taking out the
    // current panel at index 0 leaves the index as it was, and currentItem
    // then goes on naming the panel taken out. The panel list changes after
    // the item is taken or put back, so it is read from there.
    readonly property var currentPanel: swipeView && swipeView.currentIndex >= 0
                                        && swipeView.currentIndex < swipeView.contentChildren.length
                                        ? swipeView.contentChildren[swipeView.currentIndex] : null
    implicitHeight: 56

    PageIndicator {
        id: dots
        count: root.swipeView ? root.swipeView.count : 0
        currentIndex: root.swipeView ? root.swipeView.currentIndex : 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
    }
    Label {
        objectName: "panelTitle"
        text: root.currentPanel && root.currentPanel.title !== undefined ? root.currentPanel.title : ""
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 14
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: dots.bottom
    }
    Awesome.Button {
        objectName: "toggleButton"
        iconCustom: root.fullyOpen ? "\uf0d8" : "\uf0d7"
        textPixelSize: 10
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        onClicked: {
            if (!root.drawer)
                return
            if (root.fullyOpen)
                root.drawer.close()
            else
                root.drawer.open()
        }
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Awesome.Button {
            objectName: "previousPanel"
            iconCustom: Awesome.Variables.fa_caret_left
            textPixelSize: 10
            onClicked: if (root.swipeView) root.swipeView.decrementCurrentIndex()
        }
        Awesome.Button {
            objectName: "nextPanel"
            iconCustom: Awesome.Variables.fa_caret_right
            textPixelSize: 10
            onClicked: if (root.swipeView) root.swipeView.incrementCurrentIndex()
        }
        Awesome.Button {
            objectName: "toolBarHelp"
            visible: root.popupText !== ""
            iconCustom: Awesome.Variables.fa_question_circle
            textPixelSize: 10
            onClicked: help.open()
        }
    }
    RootPopup {
        id: help
        popupText: root.popupText
    }
}
