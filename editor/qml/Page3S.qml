import QtQuick 2.12
import "view" as View

// Switch page 2: the VLAN groups, the switch's own or the project's.
Item {
    id: page
    objectName: "Page3S"
    property var project: null
    property var currentProfile: null
    readonly property var deviceModel: currentProfile && !currentProfile.isNode && currentProfile.deviceModel
                                       ? currentProfile.deviceModel : null
    readonly property bool useGlobal: deviceModel !== null && deviceModel.useGlobalGroups
    readonly property var ownGroups: deviceModel ? deviceModel.groupModel : null
    readonly property var globalGroups: project ? project.globalGroupModel : null
    readonly property int groupIndex: groupView.combo.currentIndex

    function groupAt(list, index) {
        return list && index >= 0 && index < list.count ? list.get(index) : null
    }

    View.GroupView {
        id: groupView
        objectName: "switchGroupView"
        anchors.fill: parent
        anchors.margins: 20
        useGlobalGroupsFeature: true
        deviceModel: page.deviceModel
        project: page.project
        currentGroupModel: page.useGlobal ? page.globalGroups : page.ownGroups
        localGroup: page.groupAt(page.ownGroups, page.groupIndex)
        globalGroup: page.groupAt(page.globalGroups, page.groupIndex)
        currentGroup: page.useGlobal ? globalGroup : localGroup
    }
}
