<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>SwitchModel</name>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>10Mbps HDX</source>
        <translation>10 Mbit/s halfduplex</translation>
    </message>
    <message>
        <source>10Mbps FDX</source>
        <translation>10 Mbit/s full-duplex</translation>
    </message>
    <message>
        <source>100Mbps HDX</source>
        <translation>100 Mbit/s halfduplex</translation>
    </message>
    <message>
        <source>100Mbps FDX</source>
        <translation>100 Mbit/s full-duplex</translation>
    </message>
    <message>
        <source>1Gbps FDX</source>
        <translation>1 Gbit/s full-duplex</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiek</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>LLDP</source>
        <translation>LLDP</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Verbruik</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Gereserveerd</translation>
    </message>
    <message>
        <source>Auto (Manyway)</source>
        <translation>Auto (Manyway)</translation>
    </message>
    <message>
        <source>Path Cost (RSTP)</source>
        <translation>Padkosten (RSTP)</translation>
    </message>
</context>
</TS>
