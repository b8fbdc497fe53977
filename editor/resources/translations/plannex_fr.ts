<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ComboCheckBox</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>CopyView</name>
    <message>
        <source>Copying</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Copier depuis :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>vers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <source>Group settings</source>
        <translation>Paramètres des groupes</translation>
    </message>
    <message>
        <source>Use global group settings</source>
        <translation>Utiliser les paramètres de groupe globaux</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>Choix du groupe</translation>
    </message>
    <message>
        <source>Group parameters</source>
        <translation>Paramètres du groupe</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nom du groupe :</translation>
    </message>
    <message>
        <source>Tagged Management Group VID:1</source>
        <translation>Groupe de gestion étiqueté VID:1</translation>
    </message>
    <message>
        <source>Supported since firmware v2.6.3 and up.</source>
        <translation>Pris en charge à partir du firmware v2.6.3.</translation>
    </message>
    <message>
        <source>VID:</source>
        <translation>VID :</translation>
    </message>
    <message>
        <source>Duplicate VID entry in groups.</source>
        <translation>VID en double dans les groupes.</translation>
    </message>
    <message>
        <source>IGMP</source>
        <translation>IGMP</translation>
    </message>
    <message>
        <source>Snooping:</source>
        <translation>Snooping :</translation>
    </message>
    <message>
        <source>Querier:</source>
        <translation>Querier :</translation>
    </message>
    <message>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
    <message>
        <source>PTPv2:</source>
        <translation>PTPv2 :</translation>
    </message>
    <message>
        <source>Domain: </source>
        <translation>Domaine : </translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Audio Video Bridging</source>
        <translation>Audio Video Bridging</translation>
    </message>
    <message>
        <source>AVB:</source>
        <translation>AVB :</translation>
    </message>
    <message>
        <source>Manyway parameters</source>
        <translation>Paramètres Manyway</translation>
    </message>
    <message>
        <source>Enable Manyway:</source>
        <translation>Activer Manyway :</translation>
    </message>
    <message>
        <source>Manyway cannot be enabled together with AVB.</source>
        <translation>Manyway ne peut pas être activé avec AVB.</translation>
    </message>
    <message>
        <source>Link Cost:</source>
        <translation>Coût du lien :</translation>
    </message>
    <message>
        <source>VID must be a number from 2 to 4095.</source>
        <translation>Le VID doit être un nombre de 2 à 4095.</translation>
    </message>
</context>
<context>
    <name>Node</name>
    <message>
        <source>&lt;b&gt;Short name&lt;/b&gt;: at most 17 characters.&lt;br/&gt;&lt;b&gt;Long name&lt;/b&gt;: at most 63 characters.&lt;br/&gt;&lt;b&gt;Force ArtNet&lt;/b&gt;: a unique Art-Net address made from the MAC address.&lt;br/&gt;&lt;b&gt;IP address&lt;/b&gt;: 2.x.x.x or 10.x.x.x for Art-Net.&lt;br/&gt;&lt;b&gt;Netmask&lt;/b&gt;: the subnet mask.&lt;br/&gt;&lt;b&gt;RDM&lt;/b&gt;: the node acts as RDM controller.</source>
        <translation>&lt;b&gt;Nom court&lt;/b&gt; : 17 caractères au plus.&lt;br/&gt;&lt;b&gt;Nom long&lt;/b&gt; : 63 caractères au plus.&lt;br/&gt;&lt;b&gt;Forcer ArtNet&lt;/b&gt; : une adresse Art-Net unique tirée de l&apos;adresse MAC.&lt;br/&gt;&lt;b&gt;Adresse IP&lt;/b&gt; : 2.x.x.x ou 10.x.x.x pour Art-Net.&lt;br/&gt;&lt;b&gt;Masque réseau&lt;/b&gt; : le masque de sous-réseau.&lt;br/&gt;&lt;b&gt;RDM&lt;/b&gt; : le nœud agit comme contrôleur RDM.</translation>
    </message>
    <message>
        <source>Choose your firmware version</source>
        <translation>Choisissez votre version de firmware</translation>
    </message>
    <message>
        <source>Apply the settings below to all outputs of the device.</source>
        <translation>Appliquer les paramètres ci-dessous à toutes les sorties de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Whether the outlet is a DMX input or a DMX output.</source>
        <translation>Indique si la prise est une entrée ou une sortie DMX.</translation>
    </message>
    <message>
        <source>The network protocol of the outlet: ArtNet or sACN.</source>
        <translation>Le protocole réseau de la prise : ArtNet ou sACN.</translation>
    </message>
    <message>
        <source>IP merging combines packets from different sources: HTP, LTP or Custom.</source>
        <translation>La fusion IP combine les paquets de sources différentes : HTP, LTP ou personnalisée.</translation>
    </message>
    <message>
        <source>Example 1-%1: Fills in number 1 to %1 from the first to the last channel, and this range is repeated if necessary.</source>
        <translation>Exemple 1-%1 : remplit les numéros 1 à %1 du premier au dernier canal, et cette plage est répétée si nécessaire.</translation>
    </message>
    <message>
        <source>The port table: direction (input, output, reroute with DMX injection HTP or LTP), protocol, universe, priority, modes, IP merge, soft patch, legend, unicast, RDM, A.D., I.W. and snapshot of each port.</source>
        <translation>Le tableau des ports : direction (entrée, sortie, redirection avec injection DMX HTP ou LTP), protocole, univers, priorité, modes, fusion IP, patch logiciel, légende, unicast, RDM, A.D., I.W. et instantané de chaque port.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unit ID&lt;/b&gt;: 0-999.&lt;br/&gt;&lt;b&gt;Trigger&lt;/b&gt;: the trigger mode, universe and IP address (0.0.0.0: any controller).&lt;br/&gt;&lt;b&gt;Recover channel&lt;/b&gt;: the channel that recovers the node.</source>
        <translation>&lt;b&gt;ID d&apos;unité&lt;/b&gt; : 0-999.&lt;br/&gt;&lt;b&gt;Déclencheur&lt;/b&gt; : le mode, l&apos;univers et l&apos;adresse IP du déclencheur (0.0.0.0 : tout contrôleur).&lt;br/&gt;&lt;b&gt;Canal de reprise&lt;/b&gt; : le canal qui rétablit le nœud.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frame rate&lt;/b&gt;: frames per second.&lt;br/&gt;&lt;b&gt;Break&lt;/b&gt; and &lt;b&gt;mark after break&lt;/b&gt;: in microseconds.&lt;br/&gt;&lt;b&gt;Output time&lt;/b&gt;: how long DMX is sent.</source>
        <translation>&lt;b&gt;Fréquence&lt;/b&gt; : trames par seconde.&lt;br/&gt;&lt;b&gt;Break&lt;/b&gt; et &lt;b&gt;mark after break&lt;/b&gt; : en microsecondes.&lt;br/&gt;&lt;b&gt;Durée de sortie&lt;/b&gt; : la durée d&apos;envoi du DMX.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verbose level&lt;/b&gt; of the front panel.&lt;br/&gt;&lt;b&gt;Lock mode&lt;/b&gt;: no lock, auto lock after 2 minutes of inactivity, or code protected, with the locking code.</source>
        <translation>&lt;b&gt;Niveau de détail&lt;/b&gt; de la face avant.&lt;br/&gt;&lt;b&gt;Verrouillage&lt;/b&gt; : aucun, automatique après 2 minutes d&apos;inactivité ou protégé par code, avec le code de verrouillage.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Backup time&lt;/b&gt; and &lt;b&gt;auto recover&lt;/b&gt;.&lt;br/&gt;&lt;b&gt;IP source 1 and 2&lt;/b&gt; (0.0.0.0: any address in the range of the node) with universe and protocol.</source>
        <translation>&lt;b&gt;Délai de secours&lt;/b&gt; et &lt;b&gt;reprise automatique&lt;/b&gt;.&lt;br/&gt;&lt;b&gt;Source IP 1 et 2&lt;/b&gt; (0.0.0.0 : toute adresse de la plage du nœud) avec univers et protocole.</translation>
    </message>
    <message>
        <source>Merging of the DMX input with its backup.</source>
        <translation>Fusion de l&apos;entrée DMX avec son secours.</translation>
    </message>
    <message>
        <source>A network backup of the input.</source>
        <translation>Un secours réseau de l&apos;entrée.</translation>
    </message>
    <message>
        <source>The input merge mode of a reroute outlet.</source>
        <translation>Le mode de fusion d&apos;entrée d&apos;une prise redirigée.</translation>
    </message>
    <message>
        <source>Select fixtures, hide choices and set start, amount, channels and offset of the grouping.</source>
        <translation>Choisissez les projecteurs, masquez des choix et réglez le début, le nombre, les canaux et le décalage du regroupement.</translation>
    </message>
    <message>
        <source>Use these buttons for quick selecting rows/channels.</source>
        <translation>Utilisez ces boutons pour sélectionner rapidement des lignes/canaux.</translation>
    </message>
    <message>
        <source>Can not assign same universe to different inputs.</source>
        <translation>Impossible d&apos;attribuer le même univers à des entrées différentes.</translation>
    </message>
    <message>
        <source>Universes not in same SubNet or Universe.</source>
        <translation>Univers hors du même SubNet ou Universe.</translation>
    </message>
    <message>
        <source>Invalid universe.</source>
        <translation>Univers non valide.</translation>
    </message>
</context>
<context>
    <name>NodeInfoBox</name>
    <message>
        <source>Short Name:</source>
        <translation>Nom court :</translation>
    </message>
    <message>
        <source>Long Name:</source>
        <translation>Nom long :</translation>
    </message>
    <message>
        <source>Force ArtNet:</source>
        <translation>Forcer ArtNet :</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Node IP addresses may not be identical</source>
        <translation>Les adresses IP des nœuds ne peuvent pas être identiques</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>La saisie n&apos;est pas une adresse IP valide</translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation>Masque de sous-réseau :</translation>
    </message>
    <message>
        <source>Input is not a valid Netmask address</source>
        <translation>La saisie n&apos;est pas un masque de sous-réseau valide</translation>
    </message>
    <message>
        <source>RDM Controller:</source>
        <translation>Contrôleur RDM :</translation>
    </message>
</context>
<context>
    <name>NodePortLine</name>
    <message>
        <source>Profile configuration contains one or more errors...</source>
        <translation>La configuration du profil contient une ou plusieurs erreurs...</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>La saisie n&apos;est pas une adresse IP valide</translation>
    </message>
    <message>
        <source>RDM should be enabled.</source>
        <translation>RDM doit être activé.</translation>
    </message>
    <message>
        <source>RDM should be enabled and DMX Framerate &lt; 35.</source>
        <translation>RDM doit être activé et la fréquence DMX &lt; 35.</translation>
    </message>
    <message>
        <source>DMX Framerate should be smaller than 35</source>
        <translation>La fréquence DMX doit être inférieure à 35</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Délai</translation>
    </message>
</context>
<context>
    <name>Page1</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Choose the main category for the type of device you want to configure.</source>
        <translation>Choisissez la catégorie principale du type d&apos;appareil à configurer.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertisseur</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Give the profile a name for future reference.</source>
        <translation>Donnez un nom au profil pour le retrouver plus tard.</translation>
    </message>
    <message>
        <source>Only alphanumeric characters, spaces, dashes and underscores are accepted</source>
        <translation>Seuls les caractères alphanumériques, espaces, tirets et traits de soulignement sont acceptés</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Choose a device type.</source>
        <translation>Choisissez un type d&apos;appareil.</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Choose a firmware version.</source>
        <translation>Choisissez une version de firmware.</translation>
    </message>
</context>
<context>
    <name>Page1N</name>
    <message>
        <source>DMX Routing: Quick settings</source>
        <translation>Routage DMX : réglages rapides</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>Entrée/Sortie</translation>
    </message>
    <message>
        <source>All outputs</source>
        <translation>Toutes en sorties</translation>
    </message>
    <message>
        <source>All inputs</source>
        <translation>Toutes en entrées</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>All HTP merge</source>
        <translation>Tout en fusion HTP</translation>
    </message>
    <message>
        <source>All LTP merge</source>
        <translation>Tout en fusion LTP</translation>
    </message>
    <message>
        <source>All Custom merge</source>
        <translation>Tout en fusion personnalisée</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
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
        <source>Universe range</source>
        <translation>Plage d&apos;univers</translation>
    </message>
    <message>
        <source>Example: 1-%1 is filled in 
 from the first to the last channel, 
 and this range is repeated if necessary.</source>
        <translation>Exemple : 1-%1 est réparti 
 du premier au dernier canal, 
 et cette plage est répétée si nécessaire.</translation>
    </message>
</context>
<context>
    <name>Page2N</name>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Node 1</source>
        <translation>Nœud 1</translation>
    </message>
    <message>
        <source>Node 2</source>
        <translation>Nœud 2</translation>
    </message>
</context>
<context>
    <name>Page2S</name>
    <message>
        <source>IP Settings:</source>
        <translation>Réglages IP :</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>Activer DHCP :</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>La saisie n&apos;est pas une adresse IP valide</translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation>Masque de sous-réseau :</translation>
    </message>
    <message>
        <source>Input is not a valid Netmask address</source>
        <translation>La saisie n&apos;est pas un masque de sous-réseau valide</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Passerelle :</translation>
    </message>
    <message>
        <source>ID Settings:</source>
        <translation>Identification :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Version du micrologiciel :</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Password Settings:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Use global password settings</source>
        <translation>Utiliser le mot de passe global</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation>Luminosité des LED :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Éteint</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Plein</translation>
    </message>
</context>
<context>
    <name>Page4N</name>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Reroute</source>
        <translation>Réacheminer</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Secours</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Univ.</source>
        <translation>Univ.</translation>
    </message>
    <message>
        <source>Prio.</source>
        <translation>Prio.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>IP Merge</source>
        <translation>Fusion IP</translation>
    </message>
    <message>
        <source>Softpatch</source>
        <translation>Softpatch</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>Unicast</translation>
    </message>
    <message>
        <source>RDM</source>
        <translation>RDM</translation>
    </message>
    <message>
        <source>A.D.</source>
        <translation>A.D.</translation>
    </message>
    <message>
        <source>I.W.</source>
        <translation>I.W.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
</context>
<context>
    <name>Page4S</name>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Loopway</source>
        <translation>Loopway</translation>
    </message>
    <message>
        <source>RMON</source>
        <translation>RMON</translation>
    </message>
    <message>
        <source>PoE</source>
        <translation>PoE</translation>
    </message>
    <message>
        <source>PoE Priority</source>
        <translation>Priorité PoE</translation>
    </message>
    <message>
        <source>SNMP should be enabled.</source>
        <translation>SNMP doit être activé.</translation>
    </message>
</context>
<context>
    <name>Page5S</name>
    <message>
        <source>Advanced Settings:</source>
        <translation>Paramètres avancés :</translation>
    </message>
    <message>
        <source>PoE Settings:</source>
        <translation>Réglages PoE :</translation>
    </message>
    <message>
        <source>Management Type:</source>
        <translation>Type de gestion :</translation>
    </message>
    <message>
        <source>Power Budget:</source>
        <translation>Budget de puissance :</translation>
    </message>
    <message>
        <source>IGMP Settings:</source>
        <translation>Réglages IGMP :</translation>
    </message>
    <message>
        <source>IGMP unknown-flooding state</source>
        <translation>Diffusion IGMP des groupes inconnus</translation>
    </message>
    <message>
        <source>SNMP Settings:</source>
        <translation>Réglages SNMP :</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>Activer SNMP</translation>
    </message>
</context>
<context>
    <name>Page6N</name>
    <message>
        <source>Device settings</source>
        <translation>Réglages de l&apos;appareil</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Enable Trigger:</source>
        <translation>Activer le déclencheur :</translation>
    </message>
    <message>
        <source>Trigger Universe:</source>
        <translation>Univers du déclencheur :</translation>
    </message>
    <message>
        <source>Trigger IP Address:</source>
        <translation>Adresse IP du déclencheur :</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>La saisie n&apos;est pas une adresse IP valide</translation>
    </message>
    <message>
        <source>Recover channel:</source>
        <translation>Canal de rétablissement :</translation>
    </message>
    <message>
        <source>DMX Details</source>
        <translation>Détails DMX</translation>
    </message>
    <message>
        <source>DMX Framerate:</source>
        <translation>Fréquence DMX :</translation>
    </message>
    <message>
        <source>Break:</source>
        <translation>Break :</translation>
    </message>
    <message>
        <source>Mark After Break (MaB):</source>
        <translation>Mark After Break (MaB) :</translation>
    </message>
    <message>
        <source>DMX Output Time:</source>
        <translation>Durée de sortie DMX :</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Verbose Level:</source>
        <translation>Niveau de détail :</translation>
    </message>
    <message>
        <source>Lock Mode:</source>
        <translation>Mode de verrouillage :</translation>
    </message>
    <message>
        <source>Locking Code:</source>
        <translation>Code de verrouillage :</translation>
    </message>
    <message>
        <source>Locking codes do not match</source>
        <translation>Les codes de verrouillage ne correspondent pas</translation>
    </message>
    <message>
        <source>Locking code should be 4 numbers</source>
        <translation>Le code de verrouillage doit compter 4 chiffres</translation>
    </message>
    <message>
        <source>Confirm Code:</source>
        <translation>Confirmer le code :</translation>
    </message>
    <message>
        <source>Backlight auto off:</source>
        <translation>Extinction auto du rétroéclairage :</translation>
    </message>
</context>
<context>
    <name>PageAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>About Libarchive</source>
        <translation>À propos de Libarchive</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Corvane Plannex&lt;/h2&gt;&lt;p&gt;Version %1 (%2), built with Qt %3.&lt;/p&gt;&lt;p&gt;Plannex prepares the profiles of Stramor switches and Relaybox nodes offline and exports them for upload.&lt;/p&gt;&lt;p&gt;Copyright Corvane. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Corvane Plannex&lt;/h2&gt;&lt;p&gt;Version %1 (%2), compilée avec Qt %3.&lt;/p&gt;&lt;p&gt;Plannex prépare hors ligne les profils des switchs Stramor et des nœuds Relaybox et les exporte pour le chargement.&lt;/p&gt;&lt;p&gt;Copyright Corvane. Tous droits réservés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program uses libarchive.&lt;/p&gt;&lt;p&gt;Copyright (c) 2003-2018 Tim Kientzle and the libarchive contributors. All rights reserved.&lt;/p&gt;&lt;p&gt;Redistribution and use in source and binary forms, with or without modification, are permitted provided that the following conditions are met:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Redistributions of source code must retain the above copyright notice, this list of conditions and the following disclaimer in this position and unchanged.&lt;/li&gt;&lt;li&gt;Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the following disclaimer in the documentation and/or other materials provided with the distribution.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;THIS SOFTWARE IS PROVIDED BY THE AUTHOR(S) ``AS IS&apos;&apos; AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE AUTHOR(S) BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;p&gt;See &lt;a href=&quot;https://www.libarchive.org&quot;&gt;libarchive.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ce programme utilise libarchive.&lt;/p&gt;&lt;p&gt;Le texte de la licence ci-dessous fait foi en anglais.&lt;/p&gt;&lt;p&gt;Copyright (c) 2003-2018 Tim Kientzle and the libarchive contributors. Tous droits réservés.&lt;/p&gt;&lt;p&gt;Redistribution and use in source and binary forms, with or without modification, are permitted provided that the following conditions are met:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Redistributions of source code must retain the above copyright notice, this list of conditions and the following disclaimer in this position and unchanged.&lt;/li&gt;&lt;li&gt;Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the following disclaimer in the documentation and/or other materials provided with the distribution.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;THIS SOFTWARE IS PROVIDED BY THE AUTHOR(S) ``AS IS&apos;&apos; AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE AUTHOR(S) BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;p&gt;Voir &lt;a href=&quot;https://www.libarchive.org&quot;&gt;libarchive.org&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Global Groups</source>
        <translation>Groupes globaux</translation>
    </message>
    <message>
        <source>Global password</source>
        <translation>Mot de passe global</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Password Settings:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Plannex Settings:</source>
        <translation>Paramètres de Plannex :</translation>
    </message>
    <message>
        <source>Show Universes as hexadecimal numbers.</source>
        <translation>Afficher les univers en hexadécimal.</translation>
    </message>
    <message>
        <source>Allow sending anonymous user statistics.</source>
        <translation>Autoriser l&apos;envoi de statistiques d&apos;utilisation anonymes.</translation>
    </message>
    <message>
        <source>We will store anonymized data about usage of this application.
We will use this data to fix bugs and improve your Corvane experience.

Thank you for enabling this!</source>
        <translation>Nous conserverons des données anonymisées sur l&apos;utilisation de cette application.
Nous les utiliserons pour corriger des erreurs et améliorer votre expérience Corvane.

Merci de l&apos;avoir activé !</translation>
    </message>
</context>
<context>
    <name>PlatformSelector</name>
    <message>
        <source>No help</source>
        <translation>Pas d&apos;aide</translation>
    </message>
</context>
<context>
    <name>PreLoader</name>
    <message>
        <source>Created profile is of type</source>
        <translation>Type du profil créé</translation>
    </message>
    <message>
        <source>Created profile has FW version</source>
        <translation>Version de firmware du profil créé</translation>
    </message>
    <message>
        <source>Ratio of used page</source>
        <translation>Part d&apos;utilisation des pages</translation>
    </message>
    <message>
        <source>Patching outlet </source>
        <translation>Patch de la prise </translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Patch settings contains one or more errors...</source>
        <translation>Le patch contient une ou plusieurs erreurs...</translation>
    </message>
    <message>
        <source>Project settings contains one or more errors...</source>
        <translation>Les paramètres du projet contiennent une ou plusieurs erreurs...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Selected profile contains one or more errors...</source>
        <translation>Le profil sélectionné contient une ou plusieurs erreurs...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>For support contact: </source>
        <translation>Assistance : </translation>
    </message>
    <message>
        <source>Error saving Profile</source>
        <translation>Erreur d&apos;enregistrement du profil</translation>
    </message>
    <message>
        <source>There was an error trying to save the profile. Please check if the profile (combination: name + device type) not already exists.</source>
        <translation>Le profil n&apos;a pas pu être enregistré. Vérifiez que le profil (combinaison nom + type d&apos;appareil) n&apos;existe pas déjà.</translation>
    </message>
    <message>
        <source>There was an error trying to save the profile. Please check if the project folder is writable.</source>
        <translation>Le profil n&apos;a pas pu être enregistré. Vérifiez que le dossier du projet est accessible en écriture.</translation>
    </message>
    <message>
        <source>There was an error trying to export the profile. Please check its settings.</source>
        <translation>Le profil n&apos;a pas pu être exporté. Vérifiez ses paramètres.</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
    <message>
        <source>Would you like to discard your changes?

Unsaved profiles will be lost.
Saved profiles will be restored.</source>
        <translation>Voulez-vous abandonner vos modifications ?

Les profils non enregistrés seront perdus.
Les profils enregistrés seront restaurés.</translation>
    </message>
</context>
<context>
    <name>ProjectDrawer</name>
    <message>
        <source>For support contact: </source>
        <translation>Assistance : </translation>
    </message>
    <message>
        <source>Error creating Project</source>
        <translation>Erreur de création du projet</translation>
    </message>
    <message>
        <source>There was an error trying to create the Project. Please try again.
If problems persist please check if you have selected a writeable location.</source>
        <translation>Le projet n&apos;a pas pu être créé. Veuillez réessayer.
Si le problème persiste, vérifiez que l&apos;emplacement choisi est accessible en écriture.</translation>
    </message>
    <message>
        <source>Error opening Project</source>
        <translation>Erreur d&apos;ouverture du projet</translation>
    </message>
    <message>
        <source>There was an error trying to open the Project. Please try again.
If problems persist please check if you have selected a valid project folder.</source>
        <translation>Le projet n&apos;a pas pu être ouvert. Veuillez réessayer.
Si le problème persiste, vérifiez que vous avez choisi un dossier de projet valide.</translation>
    </message>
    <message>
        <source>Error renaming Profile</source>
        <translation>Erreur de renommage du profil</translation>
    </message>
    <message>
        <source>There was an error trying to rename the profile. Only alphanumeric characters, spaces, dashes and underscores are accepted.</source>
        <translation>Le profil n&apos;a pas pu être renommé. Seuls les caractères alphanumériques, espaces, tirets et traits de soulignement sont acceptés.</translation>
    </message>
    <message>
        <source>There was an error trying to rename the profile. Please check if the profile (name + device type combination) not already exists.</source>
        <translation>Le profil n&apos;a pas pu être renommé. Vérifiez que le profil (combinaison nom + type d&apos;appareil) n&apos;existe pas déjà.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Project folders (*.qorproj)</source>
        <translation>Dossiers de projet (*.qorproj)</translation>
    </message>
    <message>
        <source>Profile files (*.qorprof)</source>
        <translation>Fichiers de profil (*.qorprof)</translation>
    </message>
    <message>
        <source>Add profile to project</source>
        <translation>Ajouter le profil au projet</translation>
    </message>
    <message>
        <source>Save in this folder</source>
        <translation>Enregistrer dans ce dossier</translation>
    </message>
    <message>
        <source>Folder name already exists</source>
        <translation>Le nom de dossier existe déjà</translation>
    </message>
    <message>
        <source>You were trying to rename the project for which the folder name already exists.
 Please try something else.</source>
        <translation>Vous avez essayé de renommer le projet avec un nom de dossier qui existe déjà.
 Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
    <message>
        <source>Would you like to discard your changes?
Unsaved changes will be discarded and a new Project will be created.</source>
        <translation>Voulez-vous abandonner vos modifications ?
Les modifications non enregistrées seront perdues et un nouveau projet sera créé.</translation>
    </message>
    <message>
        <source>Would you like to discard your changes?
Unsaved changes will be discarded and the chosen Project will be opened.</source>
        <translation>Voulez-vous abandonner vos modifications ?
Les modifications non enregistrées seront perdues et le projet choisi sera ouvert.</translation>
    </message>
    <message>
        <source>Delete profile?</source>
        <translation>Supprimer le profil ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile?</source>
        <translation>Voulez-vous vraiment supprimer le profil ?</translation>
    </message>
</context>
<context>
    <name>SelectionView</name>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverser la sélection</translation>
    </message>
</context>
<context>
    <name>SoftPatchPopup</name>
    <message>
        <source>DMX Input Backup Merging</source>
        <translation>Fusion de secours de l&apos;entrée DMX</translation>
    </message>
    <message>
        <source>Backup Time (ms):</source>
        <translation>Délai de secours (ms) :</translation>
    </message>
    <message>
        <source>Auto Recover</source>
        <translation>Rétablissement automatique</translation>
    </message>
    <message>
        <source>DMX Input Network Backup</source>
        <translation>Secours réseau de l&apos;entrée DMX</translation>
    </message>
    <message>
        <source>Reroute</source>
        <translation>Réacheminer</translation>
    </message>
    <message>
        <source>Input merge mode:</source>
        <translation>Mode de fusion d&apos;entrée :</translation>
    </message>
    <message>
        <source>DMX Input Merge Offset</source>
        <translation>Décalage de fusion de l&apos;entrée DMX</translation>
    </message>
    <message>
        <source>Merge offset channel:</source>
        <translation>Canal de décalage de fusion :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Backup Time (ms): </source>
        <translation>Délai de secours (ms) : </translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>Fixture selection:</source>
        <translation>Choix du projecteur :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Hide:</source>
        <translation>Masquer :</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Projecteurs</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Total offset</source>
        <translation>Décalage total</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select all from first Fixture</source>
        <translation>Tout sélectionner du premier projecteur</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Source 1</source>
        <translation>Source 1</translation>
    </message>
    <message>
        <source>Source 2</source>
        <translation>Source 2</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Apply for all fixtures</source>
        <translation>Appliquer à tous les projecteurs</translation>
    </message>
    <message>
        <source>Retain selection</source>
        <translation>Conserver la sélection</translation>
    </message>
    <message>
        <source>Apply for selection only</source>
        <translation>Appliquer à la sélection seulement</translation>
    </message>
</context>
<context>
    <name>SourceLine</name>
    <message>
        <source>Unable to assign same IP to Source 1 and Source 2, unless universes are different.</source>
        <translation>Impossible d&apos;attribuer la même IP à la source 1 et à la source 2, sauf si les univers diffèrent.</translation>
    </message>
    <message>
        <source>IP Source %1: </source>
        <translation>Source IP %1 : </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message>
        <source>Universe: </source>
        <translation>Univers : </translation>
    </message>
    <message>
        <source>Invalid universe.</source>
        <translation>Univers non valide.</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>&lt;b&gt;DHCP&lt;/b&gt;: when enabled the switch asks a DHCP server for its address.&lt;br/&gt;&lt;b&gt;IP address&lt;/b&gt;: the address at which the web interface of the switch is reached.&lt;br/&gt;&lt;b&gt;Netmask&lt;/b&gt;: the subnet mask of the switch.&lt;br/&gt;&lt;b&gt;Gateway&lt;/b&gt;: the router of the network; leave it blank when the network is not routed.</source>
        <translation>&lt;b&gt;DHCP&lt;/b&gt; : activé, le switch demande son adresse à un serveur DHCP.&lt;br/&gt;&lt;b&gt;Adresse IP&lt;/b&gt; : l&apos;adresse de l&apos;interface web du switch.&lt;br/&gt;&lt;b&gt;Masque réseau&lt;/b&gt; : le masque de sous-réseau du switch.&lt;br/&gt;&lt;b&gt;Passerelle&lt;/b&gt; : le routeur du réseau ; laissez vide si le réseau n&apos;est pas routé.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;: the name of the switch.&lt;br/&gt;&lt;b&gt;ID&lt;/b&gt;: a number from 0 to 999 that identifies the switch.&lt;br/&gt;&lt;b&gt;Description&lt;/b&gt;: free text about the switch.</source>
        <translation>&lt;b&gt;Nom&lt;/b&gt; : le nom du switch.&lt;br/&gt;&lt;b&gt;ID&lt;/b&gt; : un nombre de 0 à 999 qui identifie le switch.&lt;br/&gt;&lt;b&gt;Description&lt;/b&gt; : texte libre sur le switch.</translation>
    </message>
    <message>
        <source>Choose your firmware version</source>
        <translation>Choisissez votre version de firmware</translation>
    </message>
    <message>
        <source>The password of the web interface of the switch, blank by default.&lt;br/&gt;Tick &lt;b&gt;Use global password settings&lt;/b&gt; to use the password of the project instead.</source>
        <translation>Le mot de passe de l&apos;interface web du switch, vide par défaut.&lt;br/&gt;Cochez &lt;b&gt;Utiliser le mot de passe global&lt;/b&gt; pour utiliser celui du projet.</translation>
    </message>
    <message>
        <source>The global password is the same for every switch of the project that uses the global password settings.</source>
        <translation>Le mot de passe global est le même pour chaque switch du projet qui utilise les paramètres globaux.</translation>
    </message>
    <message>
        <source>Sets the brightness of the LEDs on the front of the switch, from off to full.</source>
        <translation>Règle la luminosité des LED en façade du switch, d&apos;éteint à maximum.</translation>
    </message>
    <message>
        <source>Groups are network segments (VLANs). The switch has 20 groups besides the ISL group.&lt;br/&gt;There are three kinds of group: &lt;b&gt;ISL&lt;/b&gt; for the links between switches, &lt;b&gt;Management&lt;/b&gt; for the management traffic and the user groups.</source>
        <translation>Les groupes sont des segments de réseau (VLAN). Le switch a 20 groupes en plus du groupe ISL.&lt;br/&gt;Il existe trois sortes de groupes : &lt;b&gt;ISL&lt;/b&gt; pour les liens entre switchs, &lt;b&gt;Management&lt;/b&gt; pour le trafic de gestion et les groupes utilisateur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Group name&lt;/b&gt;: the name of the group.&lt;br/&gt;&lt;b&gt;VID&lt;/b&gt;: the 802.1Q VLAN id of the group. When you change it, change it on every switch that uses the group.</source>
        <translation>&lt;b&gt;Nom du groupe&lt;/b&gt; : le nom du groupe.&lt;br/&gt;&lt;b&gt;VID&lt;/b&gt; : l&apos;identifiant VLAN 802.1Q du groupe. Si vous le changez, changez-le sur chaque switch qui utilise le groupe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Group name&lt;/b&gt;: the name of the group.&lt;br/&gt;&lt;b&gt;Tagged management&lt;/b&gt;: whether the management traffic crosses the ISL tagged (VID 1) or untagged.</source>
        <translation>&lt;b&gt;Nom du groupe&lt;/b&gt; : le nom du groupe.&lt;br/&gt;&lt;b&gt;Gestion étiquetée&lt;/b&gt; : le trafic de gestion traverse l&apos;ISL étiqueté (VID 1) ou non.</translation>
    </message>
    <message>
        <source>Manyway aggregates several links between switches; it works on ISL ports only.&lt;br/&gt;The link cost decides which links carry the traffic and how Manyway works together with Loopway redundancy.</source>
        <translation>Manyway agrège plusieurs liens entre switchs ; il ne fonctionne que sur les ports ISL.&lt;br/&gt;Le coût du lien décide quels liens portent le trafic et comment Manyway s&apos;accorde avec la redondance Loopway.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooping&lt;/b&gt;: the switch forwards multicast only to the ports that asked for it.&lt;br/&gt;&lt;b&gt;Querier&lt;/b&gt;: the switch asks for multicast memberships; when several queriers exist the one with the lowest IP address wins the election.</source>
        <translation>&lt;b&gt;Snooping&lt;/b&gt; : le switch n&apos;envoie le multicast qu&apos;aux ports qui l&apos;ont demandé.&lt;br/&gt;&lt;b&gt;Querier&lt;/b&gt; : le switch interroge les abonnements multicast ; s&apos;il y a plusieurs queriers, celui de plus petite adresse IP gagne l&apos;élection.</translation>
    </message>
    <message>
        <source>PTPv2 (precision time protocol). A switch has one PTP setup, so PTP can be enabled in one group only.&lt;br/&gt;&lt;b&gt;Domain&lt;/b&gt;: the PTP domain.&lt;br/&gt;&lt;b&gt;Mode&lt;/b&gt;: E2E (end to end) or P2P (peer to peer).</source>
        <translation>PTPv2 (precision time protocol). Un switch n&apos;a qu&apos;une configuration PTP, donc PTP ne peut être activé que dans un groupe.&lt;br/&gt;&lt;b&gt;Domaine&lt;/b&gt; : le domaine PTP.&lt;br/&gt;&lt;b&gt;Mode&lt;/b&gt; : E2E (de bout en bout) ou P2P (pair à pair).</translation>
    </message>
    <message>
        <source>AVB (audio video bridging) is supported from firmware v2.7.0. When it is enabled: PTPv2 is disabled in every group, Manyway is disabled, VID 2 is not permitted, only 100 Mbps or 1 Gbps full-duplex links are used and AVB is active in one group only.</source>
        <translation>AVB (audio video bridging) est pris en charge à partir du firmware v2.7.0. Activé : PTPv2 est désactivé dans tous les groupes, Manyway est désactivé, le VID 2 est interdit, seuls les liens full-duplex 100 Mbit/s ou 1 Gbit/s sont utilisés et AVB n&apos;est actif que dans un groupe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Legend&lt;/b&gt;: a name for the port.&lt;br/&gt;&lt;b&gt;Speed&lt;/b&gt;: Disabled, Auto (default), 10 or 100 Mbps half or full duplex, 1 Gbps full duplex.&lt;br/&gt;&lt;b&gt;Loopway&lt;/b&gt;: redundancy of the port.&lt;br/&gt;&lt;b&gt;RMON&lt;/b&gt;: statistics of the port.&lt;br/&gt;&lt;b&gt;PoE&lt;/b&gt;: power over Ethernet and its priority.</source>
        <translation>&lt;b&gt;Légende&lt;/b&gt; : un nom pour le port.&lt;br/&gt;&lt;b&gt;Vitesse&lt;/b&gt; : désactivé, auto (par défaut), 10 ou 100 Mbit/s half ou full duplex, 1 Gbit/s full duplex.&lt;br/&gt;&lt;b&gt;Loopway&lt;/b&gt; : redondance du port.&lt;br/&gt;&lt;b&gt;RMON&lt;/b&gt; : statistiques du port.&lt;br/&gt;&lt;b&gt;PoE&lt;/b&gt; : alimentation par Ethernet et sa priorité.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Management type&lt;/b&gt;: Class or LLDP.&lt;br/&gt;&lt;b&gt;Power budget&lt;/b&gt;: by Consumption or Reserved.</source>
        <translation>&lt;b&gt;Type de gestion&lt;/b&gt; : Class ou LLDP.&lt;br/&gt;&lt;b&gt;Budget de puissance&lt;/b&gt; : par consommation ou réservé.</translation>
    </message>
    <message>
        <source>Unknown flooding forwards multicast traffic that no port registered for to every port.</source>
        <translation>L&apos;inondation inconnue envoie à tous les ports le trafic multicast auquel aucun port ne s&apos;est abonné.</translation>
    </message>
    <message>
        <source>SNMP lets a monitoring system read the switch; RMON is switched per port in the port table.</source>
        <translation>SNMP permet à un système de supervision de lire le switch ; RMON se règle par port dans le tableau des ports.</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Warning: </source>
        <translation>Avertissement : </translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
</context>
<context>
    <name>UpdateDetailsDialog</name>
    <message>
        <source>Update Details</source>
        <translation>Détails de la mise à jour</translation>
    </message>
    <message>
        <source>The following update was found. Do you want to update?

Unsaved changes will be lost.</source>
        <translation>La mise à jour suivante a été trouvée. Voulez-vous mettre à jour ?

Les modifications non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>UuidSource</name>
    <message>
        <source>A random identifier of this installation.</source>
        <translation>Un identifiant aléatoire de cette installation.</translation>
    </message>
</context>
<context>
    <name>VrkStyles</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Qt&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This program uses Qt version %1 under the terms of the GNU Lesser General Public License version 3.&lt;/p&gt;&lt;p&gt;Qt is a C++ toolkit for cross-platform application development. Qt is available under commercial and open source licences; see &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;The following Qt modules are available under the GNU General Public License only and are not used by this program: Qt Charts, Qt Data Visualization, Qt Virtual Keyboard, Qt Quick 3D, Qt Lottie Animation, Qt Network Authorization, Qt Quick WebGL and Qt Wayland Compositor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;À propos de Qt&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ce programme utilise Qt version %1 selon les termes de la GNU Lesser General Public License version 3.&lt;/p&gt;&lt;p&gt;Qt est une bibliothèque C++ de développement d&apos;applications multiplateformes. Qt est disponible sous licences commerciale et libres ; voir &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; pour un aperçu des licences de Qt.&lt;/p&gt;&lt;p&gt;Les modules Qt suivants ne sont disponibles que sous la GNU General Public License et ne sont pas utilisés par ce programme : Qt Charts, Qt Data Visualization, Qt Virtual Keyboard, Qt Quick 3D, Qt Lottie Animation, Qt Network Authorization, Qt Quick WebGL et Qt Wayland Compositor.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to the Corvane Plannex</source>
        <translation>Bienvenue dans Corvane Plannex</translation>
    </message>
    <message>
        <source>Please use the buttons below to start/continue a project</source>
        <translation>Utilisez les boutons ci-dessous pour commencer ou poursuivre un projet</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Check for updates</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>No updates available currently.
</source>
        <translation>Aucune mise à jour disponible pour le moment.
</translation>
    </message>
    <message>
        <source>Could not check for updates.

Please check your internet connection and verify your installation.
Please run the CorvaneUpdater tool manually.</source>
        <translation>Impossible de rechercher des mises à jour.

Vérifiez votre connexion internet et votre installation.
Lancez l&apos;outil CorvaneUpdater manuellement.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
    <message>
        <source>Would you like to discard your changes and close the application?</source>
        <translation>Voulez-vous abandonner vos modifications et fermer l&apos;application ?</translation>
    </message>
    <message>
        <source>Gathering statistics allowed</source>
        <translation>Collecte de statistiques autorisée</translation>
    </message>
    <message>
        <source>Debug.</source>
        <translation>Débogage.</translation>
    </message>
    <message>
        <source>Plannex: Loading...</source>
        <translation>Plannex : chargement...</translation>
    </message>
</context>
</TS>
