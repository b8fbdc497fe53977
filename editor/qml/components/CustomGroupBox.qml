import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Material 2.12
import QtQuick.Window 2.12
import Device 1.0
import "../controls" as Awesome

// A group box whose title row carries an optional icon and, with popupText,
// a question-mark button that opens the help pop-up.
GroupBox {
    id: box
    property string iconCustom: ""
    property string popupText: ""
    property alias questionPopup: popup

    label: Row {
        x: box.leftPadding
        spacing: 6
        Image {
            visible: box.iconCustom !== ""
            source: box.iconCustom
            width: UnitsHelper.scale(15 / Screen.devicePixelRatio)
            height: width
            sourceSize.width: width
            sourceSize.height: height
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            text: box.title
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
        Awesome.Button {
            objectName: "helpButton"
            visible: box.popupText !== ""
            iconCustom: Awesome.Variables.fa_question_circle
            textPixelSize: 9
            padding: 0
            anchors.verticalCenter: parent.verticalCenter
            onClicked: popup.open()
        }
    }

    RootPopup {
        id: popup
        popupText: box.popupText
    }
}
