import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import "qrc:/view" as View

Item {
    id: window
    width: 800
    height: 600

    Item {
        id: page
        anchors.fill: parent
        View.ToolBar {
            id: bar
            height: 140
            popupText: "help"
            content: [
                Item { property string title: "First" },
                Item { property string title: "Second" }
            ]
        }
    }

    TestCase {
        name: "ToolBar"
        when: windowShown

        function test_neverClosesCompletely() {
            bar.open()
            tryCompare(bar, "position", 1)
            bar.close()
            tryVerify(function() { return bar.visible && bar.position > 0 && bar.position < 1 }, 5000)
            // Peeking leaves the page below it usable.
            compare(bar.modal, false)
        }

        function test_forceCloseIsFinal() {
            bar.open()
            tryCompare(bar, "position", 1)
            compare(bar.modal, false)
            bar.forceClose = true
            bar.close()
            tryCompare(bar, "visible", false)
        }

        function test_panelsAndTitle() {
            bar.open()
            compare(bar.swipeView.count, 2)
            var title = findChild(bar.indicator, "panelTitle")
            compare(title.text, "First")
            findChild(bar.indicator, "nextPanel").clicked()
            compare(title.text, "Second")
        }
    }
}
