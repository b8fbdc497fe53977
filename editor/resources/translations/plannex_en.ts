<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ComboCheckBox</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyView</name>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <source>Group settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use global group settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagged Management Group VID:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported since firmware v2.6.3 and up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate VID entry in groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Querier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTPv2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Video Bridging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVB:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manyway parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Manyway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manyway cannot be enabled together with AVB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VID must be a number from 2 to 4095.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Node</name>
    <message>
        <source>&lt;b&gt;Short name&lt;/b&gt;: at most 17 characters.&lt;br/&gt;&lt;b&gt;Long name&lt;/b&gt;: at most 63 characters.&lt;br/&gt;&lt;b&gt;Force ArtNet&lt;/b&gt;: a unique Art-Net address made from the MAC address.&lt;br/&gt;&lt;b&gt;IP address&lt;/b&gt;: 2.x.x.x or 10.x.x.x for Art-Net.&lt;br/&gt;&lt;b&gt;Netmask&lt;/b&gt;: the subnet mask.&lt;br/&gt;&lt;b&gt;RDM&lt;/b&gt;: the node acts as RDM controller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the settings below to all outputs of the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the outlet is a DMX input or a DMX output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network protocol of the outlet: ArtNet or sACN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP merging combines packets from different sources: HTP, LTP or Custom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example 1-%1: Fills in number 1 to %1 from the first to the last channel, and this range is repeated if necessary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port table: direction (input, output, reroute with DMX injection HTP or LTP), protocol, universe, priority, modes, IP merge, soft patch, legend, unicast, RDM, A.D., I.W. and snapshot of each port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Unit ID&lt;/b&gt;: 0-999.&lt;br/&gt;&lt;b&gt;Trigger&lt;/b&gt;: the trigger mode, universe and IP address (0.0.0.0: any controller).&lt;br/&gt;&lt;b&gt;Recover channel&lt;/b&gt;: the channel that recovers the node.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Frame rate&lt;/b&gt;: frames per second.&lt;br/&gt;&lt;b&gt;Break&lt;/b&gt; and &lt;b&gt;mark after break&lt;/b&gt;: in microseconds.&lt;br/&gt;&lt;b&gt;Output time&lt;/b&gt;: how long DMX is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Verbose level&lt;/b&gt; of the front panel.&lt;br/&gt;&lt;b&gt;Lock mode&lt;/b&gt;: no lock, auto lock after 2 minutes of inactivity, or code protected, with the locking code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Backup time&lt;/b&gt; and &lt;b&gt;auto recover&lt;/b&gt;.&lt;br/&gt;&lt;b&gt;IP source 1 and 2&lt;/b&gt; (0.0.0.0: any address in the range of the node) with universe and protocol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging of the DMX input with its backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A network backup of the input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input merge mode of a reroute outlet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select fixtures, hide choices and set start, amount, channels and offset of the grouping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use these buttons for quick selecting rows/channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not assign same universe to different inputs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universes not in same SubNet or Universe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid universe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodeInfoBox</name>
    <message>
        <source>Short Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force ArtNet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node IP addresses may not be identical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is not a valid Netmask address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM Controller:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodePortLine</name>
    <message>
        <source>Profile configuration contains one or more errors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM should be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM should be enabled and DMX Framerate &lt; 35.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Framerate should be smaller than 35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page1</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the main category for the type of device you want to configure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the profile a name for future reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only alphanumeric characters, spaces, dashes and underscores are accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a device type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a firmware version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page1N</name>
    <message>
        <source>DMX Routing: Quick settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All HTP merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All LTP merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Custom merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArtNet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sACN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universe range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: 1-%1 is filled in 
 from the first to the last channel, 
 and this range is repeated if necessary.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page2N</name>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page2S</name>
    <message>
        <source>IP Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is not a valid Netmask address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use global password settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page4N</name>
    <message>
        <source>Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reroute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Univ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softpatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A.D.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I.W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page4S</name>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loopway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PoE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PoE Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP should be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page5S</name>
    <message>
        <source>Advanced Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PoE Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Budget:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMP Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGMP unknown-flooding state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page6N</name>
    <message>
        <source>Device settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Trigger:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Universe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Framerate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark After Break (MaB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Output Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbose Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locking Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locking codes do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locking code should be 4 numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight auto off:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Libarchive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Corvane Plannex&lt;/h2&gt;&lt;p&gt;Version %1 (%2), built with Qt %3.&lt;/p&gt;&lt;p&gt;Plannex prepares the profiles of Stramor switches and Relaybox nodes offline and exports them for upload.&lt;/p&gt;&lt;p&gt;Copyright Corvane. All rights reserved.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;This program uses libarchive.&lt;/p&gt;&lt;p&gt;Copyright (c) 2003-2018 Tim Kientzle and the libarchive contributors. All rights reserved.&lt;/p&gt;&lt;p&gt;Redistribution and use in source and binary forms, with or without modification, are permitted provided that the following conditions are met:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Redistributions of source code must retain the above copyright notice, this list of conditions and the following disclaimer in this position and unchanged.&lt;/li&gt;&lt;li&gt;Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the following disclaimer in the documentation and/or other materials provided with the distribution.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;THIS SOFTWARE IS PROVIDED BY THE AUTHOR(S) ``AS IS&apos;&apos; AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE AUTHOR(S) BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;p&gt;See &lt;a href=&quot;https://www.libarchive.org&quot;&gt;libarchive.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Global Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plannex Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Universes as hexadecimal numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow sending anonymous user statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We will store anonymized data about usage of this application.
We will use this data to fix bugs and improve your Corvane experience.

Thank you for enabling this!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformSelector</name>
    <message>
        <source>No help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreLoader</name>
    <message>
        <source>Created profile is of type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created profile has FW version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of used page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patching outlet </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch settings contains one or more errors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project settings contains one or more errors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected profile contains one or more errors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For support contact: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error trying to save the profile. Please check if the profile (combination: name + device type) not already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error trying to save the profile. Please check if the project folder is writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error trying to export the profile. Please check its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to discard your changes?

Unsaved profiles will be lost.
Saved profiles will be restored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectDrawer</name>
    <message>
        <source>For support contact: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error trying to create the Project. Please try again.
If problems persist please check if you have selected a writeable location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error trying to open the Project. Please try again.
If problems persist please check if you have selected a valid project folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error renaming Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error trying to rename the profile. Only alphanumeric characters, spaces, dashes and underscores are accepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error trying to rename the profile. Please check if the profile (name + device type combination) not already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project folders (*.qorproj)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile files (*.qorprof)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add profile to project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save in this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You were trying to rename the project for which the folder name already exists.
 Please try something else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to discard your changes?
Unsaved changes will be discarded and a new Project will be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to discard your changes?
Unsaved changes will be discarded and the chosen Project will be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete profile?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectionView</name>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftPatchPopup</name>
    <message>
        <source>DMX Input Backup Merging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Time (ms):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Input Network Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reroute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input merge mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Input Merge Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge offset channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Time (ms): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture selection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all from first Fixture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply for all fixtures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retain selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply for selection only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceLine</name>
    <message>
        <source>Unable to assign same IP to Source 1 and Source 2, unless universes are different.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Source %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universe: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid universe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>&lt;b&gt;DHCP&lt;/b&gt;: when enabled the switch asks a DHCP server for its address.&lt;br/&gt;&lt;b&gt;IP address&lt;/b&gt;: the address at which the web interface of the switch is reached.&lt;br/&gt;&lt;b&gt;Netmask&lt;/b&gt;: the subnet mask of the switch.&lt;br/&gt;&lt;b&gt;Gateway&lt;/b&gt;: the router of the network; leave it blank when the network is not routed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;: the name of the switch.&lt;br/&gt;&lt;b&gt;ID&lt;/b&gt;: a number from 0 to 999 that identifies the switch.&lt;br/&gt;&lt;b&gt;Description&lt;/b&gt;: free text about the switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password of the web interface of the switch, blank by default.&lt;br/&gt;Tick &lt;b&gt;Use global password settings&lt;/b&gt; to use the password of the project instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The global password is the same for every switch of the project that uses the global password settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the brightness of the LEDs on the front of the switch, from off to full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups are network segments (VLANs). The switch has 20 groups besides the ISL group.&lt;br/&gt;There are three kinds of group: &lt;b&gt;ISL&lt;/b&gt; for the links between switches, &lt;b&gt;Management&lt;/b&gt; for the management traffic and the user groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Group name&lt;/b&gt;: the name of the group.&lt;br/&gt;&lt;b&gt;VID&lt;/b&gt;: the 802.1Q VLAN id of the group. When you change it, change it on every switch that uses the group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Group name&lt;/b&gt;: the name of the group.&lt;br/&gt;&lt;b&gt;Tagged management&lt;/b&gt;: whether the management traffic crosses the ISL tagged (VID 1) or untagged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manyway aggregates several links between switches; it works on ISL ports only.&lt;br/&gt;The link cost decides which links carry the traffic and how Manyway works together with Loopway redundancy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooping&lt;/b&gt;: the switch forwards multicast only to the ports that asked for it.&lt;br/&gt;&lt;b&gt;Querier&lt;/b&gt;: the switch asks for multicast memberships; when several queriers exist the one with the lowest IP address wins the election.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTPv2 (precision time protocol). A switch has one PTP setup, so PTP can be enabled in one group only.&lt;br/&gt;&lt;b&gt;Domain&lt;/b&gt;: the PTP domain.&lt;br/&gt;&lt;b&gt;Mode&lt;/b&gt;: E2E (end to end) or P2P (peer to peer).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVB (audio video bridging) is supported from firmware v2.7.0. When it is enabled: PTPv2 is disabled in every group, Manyway is disabled, VID 2 is not permitted, only 100 Mbps or 1 Gbps full-duplex links are used and AVB is active in one group only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Legend&lt;/b&gt;: a name for the port.&lt;br/&gt;&lt;b&gt;Speed&lt;/b&gt;: Disabled, Auto (default), 10 or 100 Mbps half or full duplex, 1 Gbps full duplex.&lt;br/&gt;&lt;b&gt;Loopway&lt;/b&gt;: redundancy of the port.&lt;br/&gt;&lt;b&gt;RMON&lt;/b&gt;: statistics of the port.&lt;br/&gt;&lt;b&gt;PoE&lt;/b&gt;: power over Ethernet and its priority.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Management type&lt;/b&gt;: Class or LLDP.&lt;br/&gt;&lt;b&gt;Power budget&lt;/b&gt;: by Consumption or Reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown flooding forwards multicast traffic that no port registered for to every port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP lets a monitoring system read the switch; RMON is switched per port in the port table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Warning: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDetailsDialog</name>
    <message>
        <source>Update Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following update was found. Do you want to update?

Unsaved changes will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UuidSource</name>
    <message>
        <source>A random identifier of this installation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VrkStyles</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Qt&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This program uses Qt version %1 under the terms of the GNU Lesser General Public License version 3.&lt;/p&gt;&lt;p&gt;Qt is a C++ toolkit for cross-platform application development. Qt is available under commercial and open source licences; see &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;The following Qt modules are available under the GNU General Public License only and are not used by this program: Qt Charts, Qt Data Visualization, Qt Virtual Keyboard, Qt Quick 3D, Qt Lottie Animation, Qt Network Authorization, Qt Quick WebGL and Qt Wayland Compositor.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to the Corvane Plannex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use the buttons below to start/continue a project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No updates available currently.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check for updates.

Please check your internet connection and verify your installation.
Please run the CorvaneUpdater tool manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to discard your changes and close the application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gathering statistics allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plannex: Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
