pragma Singleton
import QtQuick 2.12

// Help texts of the switch pages, shown by the question-mark buttons.
QtObject {
    readonly property string page2Ip: qsTr("<b>DHCP</b>: when enabled the switch asks a DHCP server for its address.<br/><b>IP address</b>: the address at which the web interface of the switch is reached.<br/><b>Netmask</b>: the subnet mask of the switch.<br/><b>Gateway</b>: the router of the network; leave it blank when the network is not routed.")
    readonly property string page2Id: qsTr("<b>Name</b>: the name of the switch.<br/><b>ID</b>: a number from 0 to 999 that identifies the switch.<br/><b>Description</b>: free text about the switch.")
    readonly property string page2Fw: qsTr("Choose your firmware version")
    readonly property string page2Password: qsTr("The password of the web interface of the switch, blank by default.<br/>Tick <b>Use global password settings</b> to use the password of the project instead.")
    readonly property string page2PassGlobal: qsTr("The global password is the same for every switch of the project that uses the global password settings.")
    readonly property string page2Led: qsTr("Sets the brightness of the LEDs on the front of the switch, from off to full.")
    readonly property string page3Groups: qsTr("Groups are network segments (VLANs). The switch has 20 groups besides the ISL group.<br/>There are three kinds of group: <b>ISL</b> for the links between switches, <b>Management</b> for the management traffic and the user groups.")
    readonly property string page3GroupParam: qsTr("<b>Group name</b>: the name of the group.<br/><b>VID</b>: the 802.1Q VLAN id of the group. When you change it, change it on every switch that uses the group.")
    readonly property string page3GroupParamISL: qsTr("<b>Group name</b>: the name of the group.<br/><b>Tagged management</b>: whether the management traffic crosses the ISL tagged (VID 1) or untagged.")
    readonly property string page3Manyway: qsTr("Manyway aggregates several links between switches; it works on ISL ports only.<br/>The link cost decides which links carry the traffic and how Manyway works together with Loopway redundancy.")
    readonly property string page3Igmp: qsTr("<b>Snooping</b>: the switch forwards multicast only to the ports that asked for it.<br/><b>Querier</b>: the switch asks for multicast memberships; when several queriers exist the one with the lowest IP address wins the election.")
    readonly property string page3Ptp: qsTr("PTPv2 (precision time protocol). A switch has one PTP setup, so PTP can be enabled in one group only.<br/><b>Domain</b>: the PTP domain.<br/><b>Mode</b>: E2E (end to end) or P2P (peer to peer).")
    readonly property string page3Avb: qsTr("AVB (audio video bridging) is supported from firmware v2.7.0. When it is enabled: PTPv2 is disabled in every group, Manyway is disabled, VID 2 is not permitted, only 100 Mbps or 1 Gbps full-duplex links are used and AVB is active in one group only.")
    readonly property string page4: qsTr("<b>Legend</b>: a name for the port.<br/><b>Speed</b>: Disabled, Auto (default), 10 or 100 Mbps half or full duplex, 1 Gbps full duplex.<br/><b>Loopway</b>: redundancy of the port.<br/><b>RMON</b>: statistics of the port.<br/><b>PoE</b>: power over Ethernet and its priority.")
    readonly property string page5Poe: qsTr("<b>Management type</b>: Class or LLDP.<br/><b>Power budget</b>: by Consumption or Reserved.")
    readonly property string page5Igmp: qsTr("Unknown flooding forwards multicast traffic that no port registered for to every port.")
    readonly property string page5Snmp: qsTr("SNMP lets a monitoring system read the switch; RMON is switched per port in the port table.")
}
