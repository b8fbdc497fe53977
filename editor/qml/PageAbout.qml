import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtQuick.Controls.Material 2.12
import Device 1.0
import Vrk.Styles 1.0
import "Styled" as Styled

// The About screen: version and licence notices.
Item {
    id: root
    objectName: "pageAbout"
    property alias popUp: popup
    signal popupVisibleChanged(var popUp)
    readonly property string linkStyle: "<style>a:link { color: white; font-weight: bold; }</style>"

    anchors.fill: parent

    Popup {
        id: popup
        objectName: "aboutPopup"
        parent: root
        width: root.width
        height: root.height * (1 - 0.065)
        closePolicy: Popup.NoAutoClose
        padding: 10
        onVisibleChanged: root.popupVisibleChanged(popup)

        ColumnLayout {
            anchors.fill: parent
            TabBar {
                id: tabs
                objectName: "aboutTabs"
                Layout.fillWidth: true
                TabButton { objectName: "tabAbout"; text: qsTr("About") }
                TabButton { objectName: "tabAboutQt"; text: qsTr("About Qt") }
                TabButton { objectName: "tabAboutLibarchive"; text: qsTr("About Libarchive") }
            }
            StackLayout {
                currentIndex: tabs.currentIndex
                Layout.fillWidth: true
                Layout.fillHeight: true
                Repeater {
                    model: [
                        qsTr("<h2>Corvane Plannex</h2><p>Version %1 (%2), built with Qt %3.</p><p>Plannex prepares the profiles of Stramor switches and Relaybox nodes offline and exports them for upload.</p><p>Copyright Corvane. All rights reserved.</p>")
                            .arg(AppInfo.versionApp).arg(AppInfo.versionGit).arg(AppInfo.versionQt),
                        VrkStyles.aboutQtLGPL,
                        qsTr("<p>This program uses libarchive.</p><p>Copyright (c) 2003-2018 Tim Kientzle and the libarchive contributors. All rights reserved.</p><p>Redistribution and use in source and binary forms, with or without modification, are permitted provided that the following conditions are met:</p><ol><li>Redistributions of source code must retain the above copyright notice, this list of conditions and the following disclaimer in this position and unchanged.</li><li>Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the following disclaimer in the documentation and/or other materials provided with the distribution.</li></ol><p>THIS SOFTWARE IS PROVIDED BY THE AUTHOR(S) ``AS IS'' AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE AUTHOR(S) BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.</p><p>See <a href=\"https://www.libarchive.org\">libarchive.org</a>.</p>")
                    ]
                    ScrollView {
                        id: scroller
                        objectName: "aboutScroll" + index
                        clip: true
                        // A bar of our own replaces the style's, so it takes the
                        // place the style's bar would have: the right edge.
                        ScrollBar.vertical: Styled.ScrollBar {
                            objectName: "aboutScrollBar" + index
                            parent: scroller
                            x: scroller.mirrored ? 0 : scroller.width - width
                            y: scroller.topPadding
                            height: scroller.availableHeight
                        }
                        Text {
                            objectName: "aboutText" + index
                            width: root.width - 40
                            text: root.linkStyle + modelData
                            textFormat: Text.RichText
                            font.pixelSize: 12
                            wrapMode: Text.WordWrap
                            color: Material.primaryTextColor
                            onLinkActivated: Qt.openUrlExternally(link)
                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.NoButton
                                cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }
                        }
                    }
                }
            }
        }
    }
}
