pragma Singleton
import QtQuick 2.12

// Help texts of the node pages, shown by the question-mark buttons.
QtObject {
    readonly property string page2: qsTr("<b>Short name</b>: at most 17 characters.<br/><b>Long name</b>: at most 63 characters.<br/><b>Force ArtNet</b>: a unique Art-Net address made from the MAC address.<br/><b>IP address</b>: 2.x.x.x or 10.x.x.x for Art-Net.<br/><b>Netmask</b>: the subnet mask.<br/><b>RDM</b>: the node acts as RDM controller.")
    readonly property string page2Fw: qsTr("Choose your firmware version")
    readonly property string page3DmxRouting: qsTr("Apply the settings below to all outputs of the device.")
    readonly property string page3InputOutput: qsTr("Whether the outlet is a DMX input or a DMX output.")
    readonly property string page3Protocol: qsTr("The network protocol of the outlet: ArtNet or sACN.")
    readonly property string page3Merging: qsTr("IP merging combines packets from different sources: HTP, LTP or Custom.")
    readonly property string page3UniverseExtra: qsTr("Example 1-%1: Fills in number 1 to %1 from the first to the last channel, and this range is repeated if necessary.")
    readonly property string page4Table: qsTr("The port table: direction (input, output, reroute with DMX injection HTP or LTP), protocol, universe, priority, modes, IP merge, soft patch, legend, unicast, RDM, A.D., I.W. and snapshot of each port.")
    readonly property string page6Device: qsTr("<b>Unit ID</b>: 0-999.<br/><b>Trigger</b>: the trigger mode, universe and IP address (0.0.0.0: any controller).<br/><b>Recover channel</b>: the channel that recovers the node.")
    readonly property string page6Dmx: qsTr("<b>Frame rate</b>: frames per second.<br/><b>Break</b> and <b>mark after break</b>: in microseconds.<br/><b>Output time</b>: how long DMX is sent.")
    readonly property string page6Misc: qsTr("<b>Verbose level</b> of the front panel.<br/><b>Lock mode</b>: no lock, auto lock after 2 minutes of inactivity, or code protected, with the locking code.")
    readonly property string spInputSettings: qsTr("<b>Backup time</b> and <b>auto recover</b>.<br/><b>IP source 1 and 2</b> (0.0.0.0: any address in the range of the node) with universe and protocol.")
    readonly property string spOutputSettings: spInputSettings
    readonly property string inputBackupMerge: qsTr("Merging of the DMX input with its backup.")
    readonly property string inputBackup: qsTr("A network backup of the input.")
    readonly property string reroute: qsTr("The input merge mode of a reroute outlet.")
    readonly property string grouping: qsTr("Select fixtures, hide choices and set start, amount, channels and offset of the grouping.")
    readonly property string selection: qsTr("Use these buttons for quick selecting rows/channels.")
    readonly property string universeDuplicate: qsTr("Can not assign same universe to different inputs.")
    readonly property string universeSubnet: qsTr("Universes not in same SubNet or Universe.")
    readonly property string universeInvalid: qsTr("Invalid universe.")
}
