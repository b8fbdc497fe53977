<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>SwitchModel</name>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>10Mbps HDX</source>
        <translation>10 Mbit/s semi-duplex</translation>
    </message>
    <message>
        <source>10Mbps FDX</source>
        <translation>10 Mbit/s duplex intégral</translation>
    </message>
    <message>
        <source>100Mbps HDX</source>
        <translation>100 Mbit/s semi-duplex</translation>
    </message>
    <message>
        <source>100Mbps FDX</source>
        <translation>100 Mbit/s duplex intégral</translation>
    </message>
    <message>
        <source>1Gbps FDX</source>
        <translation>1 Gbit/s duplex intégral</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>LLDP</source>
        <translation>LLDP</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservée</translation>
    </message>
    <message>
        <source>Auto (Manyway)</source>
        <translation>Auto (Manyway)</translation>
    </message>
    <message>
        <source>Path Cost (RSTP)</source>
        <translation>Coût de chemin (RSTP)</translation>
    </message>
</context>
</TS>
