<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>DockTitleBar</name>
    <message>
        <source>title</source>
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
    <name>TsraDmxNode</name>
    <message>
        <source>DMX port config</source>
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
