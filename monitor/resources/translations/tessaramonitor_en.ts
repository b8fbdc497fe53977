<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ArtNetGeneratorWidget</name>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtNetLogModel</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtNetLogWidget</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseItem</name>
    <message>
        <source>%1 :: universe %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseModel</name>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Packet count: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universe 0x%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recovered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseWidget</name>
    <message>
        <source>ArtNet Universes (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 :: universe %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View DMX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset counters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthDialog</name>
    <message>
        <source>Please provide the password of the following device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember password for other devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CentralTabWidgetClass</name>
    <message>
        <source>Fixture Plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Command:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceWebLogin</name>
    <message>
        <source>Device password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be stored in the system&apos;s credential store.
It is kept only in this window until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty; nothing was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB; nothing was sent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EthStramorTest</name>
    <message>
        <source>Are all port link LEDs green?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port link LEDs orange?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port Loopway LEDs blue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port PoE LEDs orange?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port LEDs off?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs green?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs red? (except the power LED)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port group LEDs blue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port LEDs off? (Except power and status should be green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPSU TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect both RPSU connections for PoE and PSU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Mains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are both fans running?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push the RESET button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure all ports are connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I2C test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the I2C LED On?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EthStramorTestV2</name>
    <message>
        <source>Are all port link, group and status LEDs green?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs red? (except the power LED)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port group LEDs blue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port LEDs off? (Except power and status should be green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test redundant PSU connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTON TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push the Mode button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORT TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure all ports are connected!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>Unarchive file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archieve does not exist %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneratorControlPanel</name>
    <message>
        <source>Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneratorControlWidget</name>
    <message>
        <source>Add generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneratorData</name>
    <message>
        <source>Ramp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneratorTableModel</name>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generator %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalVar</name>
    <message>
        <source>Tessara Project (*.tpj)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will clear your complete project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project archive %1 could not be read.
The current project was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM log path not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files of the project could not be read and were left out:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrixTestBase</name>
    <message>
        <source>Push the input button once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push all 12 buttons once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM UID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrix firmware upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are all port LEDs, %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KestrixUpgradeWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1 from selected list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select firmware image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Files (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid firmware label %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No splitter to upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect modelId expected %1 vs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal software version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect file match file:%1, header:%2, firmw:%3, crc:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send start upgrade procedure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start data timer %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send data block: %1, %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send upgrade CRC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send upgrade apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 NOT correctly upgraded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Upgrade timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Procedure Ack received timeOut %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data time out set to RDM interval to avoid async packets %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Data Ack received %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC Ack received state: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum not OK %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC Ack received state: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum not OK %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Apply Ack received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not ACK and is removed from upgrage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LampDeviceControlWidget</name>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock all channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release all channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force locking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some channels are locked by another TessaraMonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want use force locking?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LampLibraryDialog</name>
    <message>
        <source>Lamp Directory details:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use another directory containing a Lamp library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check online for updated versions of the Lamp library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this dialog menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no directory has been set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no valid Lamp Library found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download and install the this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify a directory first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Lamp Library Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloaded Lamp Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succesfully reloaded the Lamp library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloading Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to reload the Lamp library!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoopwayEngine</name>
    <message>
        <source>LoopwayEngine protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LoopwayEngine was not able to bind to port %1.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowImpl</name>
    <message>
        <source>TessaraMonitor (v%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to switch to night style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to switch to day style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 was not able to bind to port %2.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArtNetEngine protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDPMsgEngine protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TessaraEngine protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network interface is set up: start without -nohost to choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network address %1 is not on this computer: start without -nohost to choose an interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;TessaraMonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Pellion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project: &lt;b&gt;%1&lt;/b&gt; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArtNet Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes before quiting TessaraMonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArtNet Universes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TestLab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp Library Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX conflict check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM DMX Conflict checker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rdm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM error log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load custom PIDs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkDevice</name>
    <message>
        <source>Network device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade firmware to use V2 functionality</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkDeviceData</name>
    <message>
        <source>Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualiser / monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>discovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recovered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkPeer</name>
    <message>
        <source>Reset device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwith monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Profiles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkStat</name>
    <message>
        <source>ArtNet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Gbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodeProfileList</name>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Got no reply from device.
Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles (*.prf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading firmware.
Please wait, this may take a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating firmware.
This may take up to 3 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PellionReset</name>
    <message>
        <source>Reset Pellion...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep IP settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellion Reset protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pellion reset was not able to bind to port %1.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you like to reset ALL Pellion devices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you like to reset the Pellion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Pellion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid MAC address entered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefTabDmxView1</name>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX View is dockable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows values of a channel as bar graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of channels to align the view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows channel function when patched to a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show channel function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of channel offset to start the alignement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour of complete view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flicker background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour for a channel that changed compared to its captured flicker value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of the channel text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate colour of a patched  channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of an unpatched channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flicker over:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour for channel values that go above the captured flicker value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel bar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of the channel bar graph in normal mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flicker below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour for channel values that go below the captured flicker value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of the channel value / bar in color mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flicker equal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour for channels that altered during flicker test but are back equal to captured flicker value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the refresh frame rate of the view synced to ArtNet data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the refresh frame rate of the view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enable OpenGL rendering on the DMX view window. Only applies on new windows or after clearing the universe list.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefTabEnvironment1</name>
    <message>
        <source>Active widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArtNet universes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArtNet log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArtNet statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language / style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select interface language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load night style at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart application in order to activate language change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefTabEnvironment2</name>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto load last used project at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto save project on exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask to save project on exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefTabGeneralProjInfo</name>
    <message>
        <source>Project name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefTabMail1</name>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smtp server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL/TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Mailing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to host! Try changing the security setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succesfully to connect to host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to login! Try changing the authentication method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succesfully authenticated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succesfully sent the test email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send mail! Please check your authentication settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to send an test email to: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout will be in 30seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication needs an encrypted connection: choose SSL/TLS or STARTTLS as security.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail password could not be stored in the system&apos;s credential store.
It is kept only until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefTabRdm1</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable RDM traffic when application starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable RDM at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responders that do not reply with correct Destination UID will be accepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t check for correct DUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Table Of rdm Devices when node is discovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get TOD at node discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Automaticaly get default RDM info at device discovery&lt;br /&gt;(Manufacturer label, model description, software version label, dmx personalities)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto get default info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep alive mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefTabRdm2</name>
    <message>
        <source>DMX/RDM timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout in ms between each RDM packet on a DMX/RDM outlet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outlet traffic interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep alive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time interval between RDM devices to poll online status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefTabRdm3</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto log devices after discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log RDM timestamps in UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email daily online status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enables logging in time snapshots based on messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time interval in seconds for each logging snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable double clear status id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>create log files per device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log per device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>create log file for complete project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read sensors every snapshot interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select RDM log directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferenceItemDmxView</name>
    <message>
        <source>DMX View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout and colours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferenceItemEnv</name>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Load/Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferenceItemGeneral</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferenceItemMail</name>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferenceItemRdm</name>
    <message>
        <source>RDM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileIpMapDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Nodes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileList</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileListDialog</name>
    <message>
        <source>Choose a profile slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileManagerButton</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileMapModel</name>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>The Lamp Library has not yet been installed.&lt;br&gt;&lt;br&gt;Do you wish to download and install the latest version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not connect to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to retrieve the latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Lamp Library installation directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing the Lamp library failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to parse the Lamp library!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flicker </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Custom PIDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom PID (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RavelinDeviceSchedule</name>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RavelinDeviceScheduleModel</name>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RavelinPatchTabWidget</name>
    <message>
        <source>Universe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RavelinPatchWidget</name>
    <message>
        <source>Device select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;&amp; Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID %1 already used in device schedule
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to patch following devices some patch channels are already in use:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Devices are added to schedule but left unpatched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lamp library is set. Choose its folder or download it with Tools &gt; Lamp Library Manager, then pick a manufacturer and a type here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RbxDuv210Test</name>
    <message>
        <source>IP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all input switches bidirectional %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all output switches to zone %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmContainer</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown status type (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown category (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown type (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unkown unit (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown prefix (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown state (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown mode (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown power state (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown nack (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown data tyep (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown paramter command class (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown invert value (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown endpoint mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovery unique branch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovery mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovery un mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxied devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxied device count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusIdDescription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear status id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-Device status reporting threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product detail id list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device model description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software version label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot software version id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot software version label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx personality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx personality description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx start address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default slot value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx block address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx fail mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmx start up mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output response time description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation frequency description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp strikes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp on mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device power cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device burn in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan tilt swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real time clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock state description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List interfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface hardware type 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 DHCP mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 zeroconf mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 current address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 static address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface renew DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface release DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface apply configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 default route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS IPv4 name server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS host name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS domain name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint list change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint to universe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rdm Traffic enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovery state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint timing description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint device list change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binding control fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background queued status policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background queued status policy description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform self test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self test description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset merge mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power on self test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start code filter description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start code filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovery response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advisory Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undeclared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture: Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture: Moving Yoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture: Moving Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture Accesory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture Accesory: Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture Accesory: Yoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture Accesory: Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture Accesory: Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture Accesory: Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture Accesory: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector: Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector: Moving Yoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector: Moving Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmospheric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmospheric: Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmospheric: Pyro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmospheric: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer: AC Incandescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer: AC Fluorescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer: AC Cold Cathode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer: AC Non Dim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer: AC Elv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer: AC Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer: Variable DC Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer: DC PWM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer: CS LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power: Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power: Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenic: Rotators / Kabuki etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenic: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data: Splitters/ nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data: Protocol convertor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio-Visual (AV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AV: Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AV: Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AV: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor: AC line voltage / corrent / power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor: DC line voltage / corrent / power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor: Environmenal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control: Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control: Backup device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test: Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test: Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminous intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrominance red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrominance green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrominance blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter (16 bit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees Centigrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volts DC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volts AC Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volts AC RMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amperes DC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amperes AC Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amperes AC RMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cubic Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms per meter cubed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters per second squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steradian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Candela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fempto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zepto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yocto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hecto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mega</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zetta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yotta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Cal/Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L failed calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L sensor not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L sensor always on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L feedback error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L index circuit error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp doused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp failed to strike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp access open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp on without command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor %d over temp at %d degrees C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor %d under temp at %d degrees C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor %d out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase %d over voltage at %d V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase %d under voltage at %d V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase %d over current at %d A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase %d under current at %d A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase %d is at %d degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase %d Error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d Amps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d Volts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Dimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tripped Breaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d Watts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panic Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp or cable failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L low fluid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPGA programming error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Drop: PID %x at TN %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX ASC %x received OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX ASC %x now droped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX NSC never received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX NSC received, now dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX NSC timing or packet error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX NSC received OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Reject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write protect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported command class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet size unsupported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-device is out of range or unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy buffer full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint number invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid endpoint mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown UID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsigned byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsigned word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsigned DWord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed DWord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get and Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full power off (no response)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown (reset for normal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal operating mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmControl</name>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Incorrect checkum 0x%2, expected 0x%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid packet data length %1, expected %2 (max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Received Parameter description of unknown PID: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unexpected DUID, not equal to this controller UID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unexpected transaction no %2, expected %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected large number of ACK_TIMER count: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Nack with reason: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sub-devices are not currently linearly addressed as a contiguous block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown custom PID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidget</name>
    <message>
        <source>GroupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidgetCustomPid</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported custom PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Incorrect PDL=%1 &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidgetDmxModeInfo</name>
    <message>
        <source>GroupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmDevice</name>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmDeviceControlWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware v.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power/Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM device %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM device %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: sent, waiting for the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: set, the device acknowledged it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: refused by the device (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no answer from the device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmDeviceData</name>
    <message>
        <source>&lt;h2&gt;RDM online status report from %1&lt;/h2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Total number of RDM devices: %1&lt;/h3&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font color=&quot;green&quot;&gt;&lt;b&gt;Devices online: %1&lt;/b&gt;&lt;/font&gt;&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font color=&quot;red&quot;&gt;Devices offline: %1&lt;/font&gt;&lt;br&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;gray&quot;&gt;Devices discovered (not                    complete yet): %1&lt;/font&gt;&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM online status report from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmDeviceTreeModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM UID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWR State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Unknown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Online)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;br /&gt;Manufacturer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdevices: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;DMX fail mode: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;DMX start mode: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Dimmer curve: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Identify state: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Dev hours: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp hours: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp strikes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp state: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp On mode: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Power cycles: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Power state: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Display invert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Display level: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Pan invert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Tilt invert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Factory default: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lock state: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Endpoints: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set factory defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to set selected device(s) to factory default settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reset the selected device(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to change the power state of the selected device(s)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmDeviceTreeWidget</name>
    <message>
        <source>Enable / disable RDM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set all RDM devices identify off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshes RDM device info and do incremental discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovering...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear RDM device data and forces nodes for full discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM Devices (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan/tilt swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set DMX fail mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend last frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set DMX startup mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set lock pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM requests sent in the last queue tick / node ports with a queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM requests waiting to be sent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmDmxConflictCheck</name>
    <message>
        <source>RDM - DMX Conflict checker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, sub device %2 exceeds the border of 512                          channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 conflicts with %2 : Univ %3 - Ch %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 conflicting UIDs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmEndpointTreeModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;br /&gt;Manufacturer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmEndpointTreeWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmErrorLog</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmLockPinDialog</name>
    <message>
        <source>Enter PIN...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmPatchWidget</name>
    <message>
        <source>Lock output level for visual commisioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded patched devices from overrule level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets all selected devices the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual DMX address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto increment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX start address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to assign fixture IDs to the RDM device table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture ID increment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto identify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM device: 00:00:00:00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) skipped: the footprint runs past channel 512.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>RDM device : All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDM device : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has no DMX footprint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address ran past channel 512: set the start address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>From this address the footprint of %n channel(s) runs past channel 512.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RdmRereadStatus</name>
    <message>
        <source>The project&apos;s RDM devices are read again: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the project&apos;s RDM devices again: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmSensorTable</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh polling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmSensorTableModel</name>
    <message>
        <source>Poll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Act. level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmSetLockPinDialog</name>
    <message>
        <source>Old:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmStatusMsgWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save RDM status messages to XML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print RDM status messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save RDM status messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdmValueLineEdit</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCI or Utf8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal / 0x for HEX / 0b for BINARY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectIpDialog</name>
    <message>
        <source>Netmask: %1, Broadcast: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectIpDialogClass</name>
    <message>
        <source>Select IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use 255.255.255.255 as well</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Limited Broadcast ArtPoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>Invalid port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is only sent over an encrypted connection (SSL/TLS or STARTTLS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid sender or recipient address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out after %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malformed reply from the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server accepted no recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not offer STARTTLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected reply before the TLS handshake</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StramorLoadMonitor</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stramor Load Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phy temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phy 2 temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan (rpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan speed fan 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan speed fan 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan speed fan 3 (PoE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan speed fan 4 (PoE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StramorPort</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Rx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dropped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StramorProfileList</name>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Got no reply from device.
Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading firmware.
Please wait, this may take a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating firmware.
This may take up to 3 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StramorSetupDialog</name>
    <message>
        <source>DUT IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sec IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOS IP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StramorTestBase</name>
    <message>
        <source>Disconnect program cable!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for serial console to come up and press enter in the serial console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TessaraDeviceModel</name>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TessaraDeviceWidget</name>
    <message>
        <source>Network Devices (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestLab</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eth-Railbx4 MKII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stramor 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stramor 14A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stramor 16B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stramor 16C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaybox8/Truss MkII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRV0100055</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stramor 26D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrix 2.10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrix 1.6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto increment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TsraDmxNode</name>
    <message>
        <source>DMX port config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UniverseDmxView</name>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About TessaraMonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;TessaraMonitor V %1 (%3 bit)&lt;/h3&gt;Build %7 of %4 at %5&lt;br/&gt;&lt;br/&gt;Copyright (C) 2010-%2 %6. All rights reserved.&lt;br/&gt;&lt;br/&gt;The program is provided AS IS with NO WARRANTY OF ANY KIND, INCLUDING THE WARRANTY OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE.&lt;br/&gt;&lt;br/&gt;This program is built with Qt %8, available under the GNU LGPL version 3 from &lt;a href=&quot;https://www.qt.io/download-open-source&quot;&gt;qt.io&lt;/a&gt;.&lt;br/&gt;&lt;br/&gt;It uses these open-source components:&lt;br/&gt;&lt;a href=&quot;https://libzip.org/&quot;&gt;libzip&lt;/a&gt;, Copyright (C) the libzip authors, under the 3-clause BSD licence;&lt;br/&gt;&lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;QtKeychain&lt;/a&gt;, Copyright (C) the QtKeychain authors, under the modified BSD licence.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
