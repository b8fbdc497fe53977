<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>
