<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Project</name>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX/UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Warnings, No Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Warnings + Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reroute</source>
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
        <source>RTTrPL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S1 Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S2 Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S1 Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S2 Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S2 Pick-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTP Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LTP Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTP Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LTP Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftPatchModel</name>
    <message>
        <source>Fixture %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitchModel</name>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10Mbps HDX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10Mbps FDX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100Mbps HDX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100Mbps FDX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Gbps FDX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto (Manyway)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Cost (RSTP)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeModel</name>
    <message>
        <source>Start offset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
