<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Project</name>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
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
        <translation>En continu</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation>3 minutes</translation>
    </message>
    <message>
        <source>4 Minutes</source>
        <translation>4 minutes</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>6 Minutes</source>
        <translation>6 minutes</translation>
    </message>
    <message>
        <source>7 Minutes</source>
        <translation>7 minutes</translation>
    </message>
    <message>
        <source>8 Minutes</source>
        <translation>8 minutes</translation>
    </message>
    <message>
        <source>9 Minutes</source>
        <translation>9 minutes</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>2 Seconds</source>
        <translation>2 secondes</translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation>3 secondes</translation>
    </message>
    <message>
        <source>No Warnings, No Errors</source>
        <translation>Ni avertissements, ni erreurs</translation>
    </message>
    <message>
        <source>Show Warnings</source>
        <translation>Afficher les avertissements</translation>
    </message>
    <message>
        <source>Show Errors</source>
        <translation>Afficher les erreurs</translation>
    </message>
    <message>
        <source>Show Warnings + Errors</source>
        <translation>Afficher avertissements + erreurs</translation>
    </message>
    <message>
        <source>No Lock</source>
        <translation>Pas de verrouillage</translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation>Verrouillage automatique</translation>
    </message>
    <message>
        <source>Code Protected</source>
        <translation>Protégé par code</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Reroute</source>
        <translation>Réacheminement</translation>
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
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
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
        <translation>Secours</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message>
        <source>S1 Only</source>
        <translation>S1 seule</translation>
    </message>
    <message>
        <source>S2 Only</source>
        <translation>S2 seule</translation>
    </message>
    <message>
        <source>S1 Backup</source>
        <translation>Secours S1</translation>
    </message>
    <message>
        <source>S2 Backup</source>
        <translation>Secours S2</translation>
    </message>
    <message>
        <source>S2 Pick-up</source>
        <translation>Reprise S2</translation>
    </message>
    <message>
        <source>X-Fade</source>
        <translation>Fondu enchaîné</translation>
    </message>
    <message>
        <source>HTP Limit</source>
        <translation>Limite HTP</translation>
    </message>
    <message>
        <source>LTP Limit</source>
        <translation>Limite LTP</translation>
    </message>
    <message>
        <source>HTP Master</source>
        <translation>Maître HTP</translation>
    </message>
    <message>
        <source>LTP Master</source>
        <translation>Maître LTP</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>SoftPatchModel</name>
    <message>
        <source>Fixture %1</source>
        <translation>Projecteur %1</translation>
    </message>
</context>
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
<context>
    <name>TreeModel</name>
    <message>
        <source>Start offset %1</source>
        <translation>Décalage de départ %1</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Tous les canaux</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>Décalage %1</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restants</translation>
    </message>
</context>
</TS>
