<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Project</name>
    <message>
        <source>New Project</source>
        <translation>Nieuw project</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>DMX/UDP</source>
        <translation>DMX/UDP</translation>
    </message>
    <message>
        <source>Continuously</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 minuten</translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation>3 minuten</translation>
    </message>
    <message>
        <source>4 Minutes</source>
        <translation>4 minuten</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 minuten</translation>
    </message>
    <message>
        <source>6 Minutes</source>
        <translation>6 minuten</translation>
    </message>
    <message>
        <source>7 Minutes</source>
        <translation>7 minuten</translation>
    </message>
    <message>
        <source>8 Minutes</source>
        <translation>8 minuten</translation>
    </message>
    <message>
        <source>9 Minutes</source>
        <translation>9 minuten</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>2 Seconds</source>
        <translation>2 seconden</translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation>3 seconden</translation>
    </message>
    <message>
        <source>No Warnings, No Errors</source>
        <translation>Geen waarschuwingen, geen fouten</translation>
    </message>
    <message>
        <source>Show Warnings</source>
        <translation>Waarschuwingen tonen</translation>
    </message>
    <message>
        <source>Show Errors</source>
        <translation>Fouten tonen</translation>
    </message>
    <message>
        <source>Show Warnings + Errors</source>
        <translation>Waarschuwingen + fouten tonen</translation>
    </message>
    <message>
        <source>No Lock</source>
        <translation>Geen vergrendeling</translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation>Automatische vergrendeling</translation>
    </message>
    <message>
        <source>Code Protected</source>
        <translation>Beveiligd met code</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitgang</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingang</translation>
    </message>
    <message>
        <source>Reroute</source>
        <translation>Omleiden</translation>
    </message>
    <message>
        <source>ArtNet</source>
        <translation>ArtNet</translation>
    </message>
    <message>
        <source>sACN</source>
        <translation>sACN</translation>
    </message>
    <message>
        <source>RTTrPL</source>
        <translation>RTTrPL</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Gesynchroniseerd</translation>
    </message>
    <message>
        <source>HTP</source>
        <translation>HTP</translation>
    </message>
    <message>
        <source>LTP</source>
        <translation>LTP</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemengd</translation>
    </message>
    <message>
        <source>S1 Only</source>
        <translation>Alleen S1</translation>
    </message>
    <message>
        <source>S2 Only</source>
        <translation>Alleen S2</translation>
    </message>
    <message>
        <source>S1 Backup</source>
        <translation>Back-up S1</translation>
    </message>
    <message>
        <source>S2 Backup</source>
        <translation>Back-up S2</translation>
    </message>
    <message>
        <source>S2 Pick-up</source>
        <translation>Overname S2</translation>
    </message>
    <message>
        <source>X-Fade</source>
        <translation>Overvloeien</translation>
    </message>
    <message>
        <source>HTP Limit</source>
        <translation>HTP-limiet</translation>
    </message>
    <message>
        <source>LTP Limit</source>
        <translation>LTP-limiet</translation>
    </message>
    <message>
        <source>HTP Master</source>
        <translation>HTP-master</translation>
    </message>
    <message>
        <source>LTP Master</source>
        <translation>LTP-master</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>SoftPatchModel</name>
    <message>
        <source>Fixture %1</source>
        <translation>Armatuur %1</translation>
    </message>
</context>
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
<context>
    <name>TreeModel</name>
    <message>
        <source>Start offset %1</source>
        <translation>Startverschuiving %1</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Alle kanalen</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>Verschuiving %1</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Overige</translation>
    </message>
</context>
</TS>
