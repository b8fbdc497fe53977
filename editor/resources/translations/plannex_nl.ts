<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ComboCheckBox</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>CopyView</name>
    <message>
        <source>Copying</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopiëren van:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>naar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <source>Group settings</source>
        <translation>Groepsinstellingen</translation>
    </message>
    <message>
        <source>Use global group settings</source>
        <translation>Globale groepsinstellingen gebruiken</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>Groepskeuze</translation>
    </message>
    <message>
        <source>Group parameters</source>
        <translation>Groepsparameters</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Groepsnaam:</translation>
    </message>
    <message>
        <source>Tagged Management Group VID:1</source>
        <translation>Getagde beheergroep VID:1</translation>
    </message>
    <message>
        <source>Supported since firmware v2.6.3 and up.</source>
        <translation>Ondersteund vanaf firmware v2.6.3.</translation>
    </message>
    <message>
        <source>VID:</source>
        <translation>VID:</translation>
    </message>
    <message>
        <source>Duplicate VID entry in groups.</source>
        <translation>Dubbele VID in de groepen.</translation>
    </message>
    <message>
        <source>IGMP</source>
        <translation>IGMP</translation>
    </message>
    <message>
        <source>Snooping:</source>
        <translation>Snooping:</translation>
    </message>
    <message>
        <source>Querier:</source>
        <translation>Querier:</translation>
    </message>
    <message>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
    <message>
        <source>PTPv2:</source>
        <translation>PTPv2:</translation>
    </message>
    <message>
        <source>Domain: </source>
        <translation>Domein: </translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Audio Video Bridging</source>
        <translation>Audio Video Bridging</translation>
    </message>
    <message>
        <source>AVB:</source>
        <translation>AVB:</translation>
    </message>
    <message>
        <source>Manyway parameters</source>
        <translation>Manyway-parameters</translation>
    </message>
    <message>
        <source>Enable Manyway:</source>
        <translation>Manyway inschakelen:</translation>
    </message>
    <message>
        <source>Manyway cannot be enabled together with AVB.</source>
        <translation>Manyway kan niet samen met AVB worden ingeschakeld.</translation>
    </message>
    <message>
        <source>Link Cost:</source>
        <translation>Linkkosten:</translation>
    </message>
    <message>
        <source>VID must be a number from 2 to 4095.</source>
        <translation>Het VID moet een getal van 2 tot en met 4095 zijn.</translation>
    </message>
</context>
<context>
    <name>Node</name>
    <message>
        <source>&lt;b&gt;Short name&lt;/b&gt;: at most 17 characters.&lt;br/&gt;&lt;b&gt;Long name&lt;/b&gt;: at most 63 characters.&lt;br/&gt;&lt;b&gt;Force ArtNet&lt;/b&gt;: a unique Art-Net address made from the MAC address.&lt;br/&gt;&lt;b&gt;IP address&lt;/b&gt;: 2.x.x.x or 10.x.x.x for Art-Net.&lt;br/&gt;&lt;b&gt;Netmask&lt;/b&gt;: the subnet mask.&lt;br/&gt;&lt;b&gt;RDM&lt;/b&gt;: the node acts as RDM controller.</source>
        <translation>&lt;b&gt;Korte naam&lt;/b&gt;: hoogstens 17 tekens.&lt;br/&gt;&lt;b&gt;Lange naam&lt;/b&gt;: hoogstens 63 tekens.&lt;br/&gt;&lt;b&gt;Force ArtNet&lt;/b&gt;: een uniek Art-Net-adres afgeleid van het MAC-adres.&lt;br/&gt;&lt;b&gt;IP-adres&lt;/b&gt;: 2.x.x.x of 10.x.x.x voor Art-Net.&lt;br/&gt;&lt;b&gt;Netmasker&lt;/b&gt;: het subnetmasker.&lt;br/&gt;&lt;b&gt;RDM&lt;/b&gt;: de node werkt als RDM-controller.</translation>
    </message>
    <message>
        <source>Choose your firmware version</source>
        <translation>Kies uw firmwareversie</translation>
    </message>
    <message>
        <source>Apply the settings below to all outputs of the device.</source>
        <translation>De onderstaande instellingen op alle uitgangen van het apparaat toepassen.</translation>
    </message>
    <message>
        <source>Whether the outlet is a DMX input or a DMX output.</source>
        <translation>Of de aansluiting een DMX-ingang of een DMX-uitgang is.</translation>
    </message>
    <message>
        <source>The network protocol of the outlet: ArtNet or sACN.</source>
        <translation>Het netwerkprotocol van de aansluiting: ArtNet of sACN.</translation>
    </message>
    <message>
        <source>IP merging combines packets from different sources: HTP, LTP or Custom.</source>
        <translation>IP-samenvoeging combineert pakketten van verschillende bronnen: HTP, LTP of aangepast.</translation>
    </message>
    <message>
        <source>Example 1-%1: Fills in number 1 to %1 from the first to the last channel, and this range is repeated if necessary.</source>
        <translation>Voorbeeld 1-%1: vult de nummers 1 tot %1 in van het eerste tot het laatste kanaal, en herhaalt dit bereik zo nodig.</translation>
    </message>
    <message>
        <source>The port table: direction (input, output, reroute with DMX injection HTP or LTP), protocol, universe, priority, modes, IP merge, soft patch, legend, unicast, RDM, A.D., I.W. and snapshot of each port.</source>
        <translation>De poorttabel: richting (ingang, uitgang, omleiding met DMX-injectie HTP of LTP), protocol, universe, prioriteit, modi, IP-samenvoeging, softpatch, legenda, unicast, RDM, A.D., I.W. en snapshot van elke poort.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unit ID&lt;/b&gt;: 0-999.&lt;br/&gt;&lt;b&gt;Trigger&lt;/b&gt;: the trigger mode, universe and IP address (0.0.0.0: any controller).&lt;br/&gt;&lt;b&gt;Recover channel&lt;/b&gt;: the channel that recovers the node.</source>
        <translation>&lt;b&gt;Unit-ID&lt;/b&gt;: 0-999.&lt;br/&gt;&lt;b&gt;Trigger&lt;/b&gt;: de triggermodus, het universe en het IP-adres (0.0.0.0: elke controller).&lt;br/&gt;&lt;b&gt;Herstelkanaal&lt;/b&gt;: het kanaal dat de node herstelt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frame rate&lt;/b&gt;: frames per second.&lt;br/&gt;&lt;b&gt;Break&lt;/b&gt; and &lt;b&gt;mark after break&lt;/b&gt;: in microseconds.&lt;br/&gt;&lt;b&gt;Output time&lt;/b&gt;: how long DMX is sent.</source>
        <translation>&lt;b&gt;Framerate&lt;/b&gt;: frames per seconde.&lt;br/&gt;&lt;b&gt;Break&lt;/b&gt; en &lt;b&gt;mark after break&lt;/b&gt;: in microseconden.&lt;br/&gt;&lt;b&gt;Uitvoertijd&lt;/b&gt;: hoe lang DMX wordt verzonden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Verbose level&lt;/b&gt; of the front panel.&lt;br/&gt;&lt;b&gt;Lock mode&lt;/b&gt;: no lock, auto lock after 2 minutes of inactivity, or code protected, with the locking code.</source>
        <translation>&lt;b&gt;Detailniveau&lt;/b&gt; van het frontpaneel.&lt;br/&gt;&lt;b&gt;Vergrendeling&lt;/b&gt;: geen, automatisch na 2 minuten inactiviteit of met code beveiligd, met de vergrendelcode.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Backup time&lt;/b&gt; and &lt;b&gt;auto recover&lt;/b&gt;.&lt;br/&gt;&lt;b&gt;IP source 1 and 2&lt;/b&gt; (0.0.0.0: any address in the range of the node) with universe and protocol.</source>
        <translation>&lt;b&gt;Back-uptijd&lt;/b&gt; en &lt;b&gt;automatisch herstel&lt;/b&gt;.&lt;br/&gt;&lt;b&gt;IP-bron 1 en 2&lt;/b&gt; (0.0.0.0: elk adres in het bereik van de node) met universe en protocol.</translation>
    </message>
    <message>
        <source>Merging of the DMX input with its backup.</source>
        <translation>Samenvoegen van de DMX-ingang met zijn back-up.</translation>
    </message>
    <message>
        <source>A network backup of the input.</source>
        <translation>Een netwerkback-up van de ingang.</translation>
    </message>
    <message>
        <source>The input merge mode of a reroute outlet.</source>
        <translation>De samenvoegmodus van de ingang van een omgeleide aansluiting.</translation>
    </message>
    <message>
        <source>Select fixtures, hide choices and set start, amount, channels and offset of the grouping.</source>
        <translation>Kies armaturen, verberg keuzes en stel begin, aantal, kanalen en verschuiving van de groepering in.</translation>
    </message>
    <message>
        <source>Use these buttons for quick selecting rows/channels.</source>
        <translation>Gebruik deze knoppen om snel rijen/kanalen te selecteren.</translation>
    </message>
    <message>
        <source>Can not assign same universe to different inputs.</source>
        <translation>Hetzelfde universe kan niet aan verschillende ingangen worden toegewezen.</translation>
    </message>
    <message>
        <source>Universes not in same SubNet or Universe.</source>
        <translation>Universes niet in hetzelfde SubNet of Universe.</translation>
    </message>
    <message>
        <source>Invalid universe.</source>
        <translation>Ongeldig universe.</translation>
    </message>
</context>
<context>
    <name>NodeInfoBox</name>
    <message>
        <source>Short Name:</source>
        <translation>Korte naam:</translation>
    </message>
    <message>
        <source>Long Name:</source>
        <translation>Lange naam:</translation>
    </message>
    <message>
        <source>Force ArtNet:</source>
        <translation>ArtNet afdwingen:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Node IP addresses may not be identical</source>
        <translation>De IP-adressen van de nodes mogen niet gelijk zijn</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>Invoer is geen geldig IP-adres</translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation>Netmasker:</translation>
    </message>
    <message>
        <source>Input is not a valid Netmask address</source>
        <translation>Invoer is geen geldig netmasker</translation>
    </message>
    <message>
        <source>RDM Controller:</source>
        <translation>RDM-controller:</translation>
    </message>
</context>
<context>
    <name>NodePortLine</name>
    <message>
        <source>Profile configuration contains one or more errors...</source>
        <translation>De profielconfiguratie bevat een of meer fouten...</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>Invoer is geen geldig IP-adres</translation>
    </message>
    <message>
        <source>RDM should be enabled.</source>
        <translation>RDM moet ingeschakeld zijn.</translation>
    </message>
    <message>
        <source>RDM should be enabled and DMX Framerate &lt; 35.</source>
        <translation>RDM moet ingeschakeld zijn en de DMX-framerate &lt; 35.</translation>
    </message>
    <message>
        <source>DMX Framerate should be smaller than 35</source>
        <translation>De DMX-framerate moet kleiner zijn dan 35</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Time-out</translation>
    </message>
</context>
<context>
    <name>Page1</name>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Choose the main category for the type of device you want to configure.</source>
        <translation>Kies de hoofdcategorie van het type apparaat dat u wilt configureren.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profielnaam</translation>
    </message>
    <message>
        <source>Give the profile a name for future reference.</source>
        <translation>Geef het profiel een naam om het later terug te vinden.</translation>
    </message>
    <message>
        <source>Only alphanumeric characters, spaces, dashes and underscores are accepted</source>
        <translation>Alleen letters, cijfers, spaties, streepjes en underscores zijn toegestaan</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Choose a device type.</source>
        <translation>Kies een apparaattype.</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Choose a firmware version.</source>
        <translation>Kies een firmwareversie.</translation>
    </message>
</context>
<context>
    <name>Page1N</name>
    <message>
        <source>DMX Routing: Quick settings</source>
        <translation>DMX-routering: snelle instellingen</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>Ingang/Uitgang</translation>
    </message>
    <message>
        <source>All outputs</source>
        <translation>Alle uitgangen</translation>
    </message>
    <message>
        <source>All inputs</source>
        <translation>Alle ingangen</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>All HTP merge</source>
        <translation>Alles HTP samenvoegen</translation>
    </message>
    <message>
        <source>All LTP merge</source>
        <translation>Alles LTP samenvoegen</translation>
    </message>
    <message>
        <source>All Custom merge</source>
        <translation>Alles aangepast samenvoegen</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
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
        <translation>Universumbereik</translation>
    </message>
    <message>
        <source>Example: 1-%1 is filled in 
 from the first to the last channel, 
 and this range is repeated if necessary.</source>
        <translation>Voorbeeld: 1-%1 wordt ingevuld 
 van het eerste tot het laatste kanaal, 
 en dit bereik wordt zo nodig herhaald.</translation>
    </message>
</context>
<context>
    <name>Page2N</name>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Node 1</source>
        <translation>Node 1</translation>
    </message>
    <message>
        <source>Node 2</source>
        <translation>Node 2</translation>
    </message>
</context>
<context>
    <name>Page2S</name>
    <message>
        <source>IP Settings:</source>
        <translation>IP-instellingen:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>DHCP inschakelen:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>Invoer is geen geldig IP-adres</translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation>Netmasker:</translation>
    </message>
    <message>
        <source>Input is not a valid Netmask address</source>
        <translation>Invoer is geen geldig netmasker</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>ID Settings:</source>
        <translation>ID-instellingen:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Password Settings:</source>
        <translation>Wachtwoordinstellingen:</translation>
    </message>
    <message>
        <source>Use global password settings</source>
        <translation>Globale wachtwoordinstellingen gebruiken</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>De wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation>Helderheid leds:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vol</translation>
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
        <translation>Omleiden</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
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
        <translation>Modus</translation>
    </message>
    <message>
        <source>IP Merge</source>
        <translation>IP-samenvoeging</translation>
    </message>
    <message>
        <source>Softpatch</source>
        <translation>Softpatch</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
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
        <translation>Momentopname</translation>
    </message>
</context>
<context>
    <name>Page4S</name>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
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
        <translation>PoE-prioriteit</translation>
    </message>
    <message>
        <source>SNMP should be enabled.</source>
        <translation>SNMP moet ingeschakeld zijn.</translation>
    </message>
</context>
<context>
    <name>Page5S</name>
    <message>
        <source>Advanced Settings:</source>
        <translation>Geavanceerde instellingen:</translation>
    </message>
    <message>
        <source>PoE Settings:</source>
        <translation>PoE-instellingen:</translation>
    </message>
    <message>
        <source>Management Type:</source>
        <translation>Beheertype:</translation>
    </message>
    <message>
        <source>Power Budget:</source>
        <translation>Vermogensbudget:</translation>
    </message>
    <message>
        <source>IGMP Settings:</source>
        <translation>IGMP-instellingen:</translation>
    </message>
    <message>
        <source>IGMP unknown-flooding state</source>
        <translation>IGMP-flooding van onbekende groepen</translation>
    </message>
    <message>
        <source>SNMP Settings:</source>
        <translation>SNMP-instellingen:</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>SNMP inschakelen</translation>
    </message>
</context>
<context>
    <name>Page6N</name>
    <message>
        <source>Device settings</source>
        <translation>Apparaatinstellingen</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Enable Trigger:</source>
        <translation>Trigger inschakelen:</translation>
    </message>
    <message>
        <source>Trigger Universe:</source>
        <translation>Trigger-universum:</translation>
    </message>
    <message>
        <source>Trigger IP Address:</source>
        <translation>Trigger-IP-adres:</translation>
    </message>
    <message>
        <source>Input is not a valid IP address</source>
        <translation>Invoer is geen geldig IP-adres</translation>
    </message>
    <message>
        <source>Recover channel:</source>
        <translation>Herstelkanaal:</translation>
    </message>
    <message>
        <source>DMX Details</source>
        <translation>DMX-details</translation>
    </message>
    <message>
        <source>DMX Framerate:</source>
        <translation>DMX-framerate:</translation>
    </message>
    <message>
        <source>Break:</source>
        <translation>Break:</translation>
    </message>
    <message>
        <source>Mark After Break (MaB):</source>
        <translation>Mark After Break (MaB):</translation>
    </message>
    <message>
        <source>DMX Output Time:</source>
        <translation>DMX-uitvoertijd:</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Verbose Level:</source>
        <translation>Detailniveau:</translation>
    </message>
    <message>
        <source>Lock Mode:</source>
        <translation>Vergrendelmodus:</translation>
    </message>
    <message>
        <source>Locking Code:</source>
        <translation>Vergrendelcode:</translation>
    </message>
    <message>
        <source>Locking codes do not match</source>
        <translation>De vergrendelcodes komen niet overeen</translation>
    </message>
    <message>
        <source>Locking code should be 4 numbers</source>
        <translation>De vergrendelcode moet uit 4 cijfers bestaan</translation>
    </message>
    <message>
        <source>Confirm Code:</source>
        <translation>Code bevestigen:</translation>
    </message>
    <message>
        <source>Backlight auto off:</source>
        <translation>Achtergrondverlichting automatisch uit:</translation>
    </message>
</context>
<context>
    <name>PageAbout</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Over Qt</translation>
    </message>
    <message>
        <source>About Libarchive</source>
        <translation>Over Libarchive</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Corvane Plannex&lt;/h2&gt;&lt;p&gt;Version %1 (%2), built with Qt %3.&lt;/p&gt;&lt;p&gt;Plannex prepares the profiles of Stramor switches and Relaybox nodes offline and exports them for upload.&lt;/p&gt;&lt;p&gt;Copyright Corvane. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Corvane Plannex&lt;/h2&gt;&lt;p&gt;Versie %1 (%2), gebouwd met Qt %3.&lt;/p&gt;&lt;p&gt;Plannex maakt offline de profielen van Stramor-switches en Relaybox-nodes en exporteert ze om te uploaden.&lt;/p&gt;&lt;p&gt;Copyright Corvane. Alle rechten voorbehouden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This program uses libarchive.&lt;/p&gt;&lt;p&gt;Copyright (c) 2003-2018 Tim Kientzle and the libarchive contributors. All rights reserved.&lt;/p&gt;&lt;p&gt;Redistribution and use in source and binary forms, with or without modification, are permitted provided that the following conditions are met:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Redistributions of source code must retain the above copyright notice, this list of conditions and the following disclaimer in this position and unchanged.&lt;/li&gt;&lt;li&gt;Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the following disclaimer in the documentation and/or other materials provided with the distribution.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;THIS SOFTWARE IS PROVIDED BY THE AUTHOR(S) ``AS IS&apos;&apos; AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE AUTHOR(S) BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;p&gt;See &lt;a href=&quot;https://www.libarchive.org&quot;&gt;libarchive.org&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dit programma gebruikt libarchive.&lt;/p&gt;&lt;p&gt;De licentietekst hieronder geldt in het Engels.&lt;/p&gt;&lt;p&gt;Copyright (c) 2003-2018 Tim Kientzle and the libarchive contributors. Alle rechten voorbehouden.&lt;/p&gt;&lt;p&gt;Redistribution and use in source and binary forms, with or without modification, are permitted provided that the following conditions are met:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Redistributions of source code must retain the above copyright notice, this list of conditions and the following disclaimer in this position and unchanged.&lt;/li&gt;&lt;li&gt;Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the following disclaimer in the documentation and/or other materials provided with the distribution.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;THIS SOFTWARE IS PROVIDED BY THE AUTHOR(S) ``AS IS&apos;&apos; AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE AUTHOR(S) BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;p&gt;Zie &lt;a href=&quot;https://www.libarchive.org&quot;&gt;libarchive.org&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Global Groups</source>
        <translation>Globale groepen</translation>
    </message>
    <message>
        <source>Global password</source>
        <translation>Globaal wachtwoord</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>Password Settings:</source>
        <translation>Wachtwoordinstellingen:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>De wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>Plannex Settings:</source>
        <translation>Plannex-instellingen:</translation>
    </message>
    <message>
        <source>Show Universes as hexadecimal numbers.</source>
        <translation>Universes als hexadecimale getallen tonen.</translation>
    </message>
    <message>
        <source>Allow sending anonymous user statistics.</source>
        <translation>Verzenden van anonieme gebruiksstatistieken toestaan.</translation>
    </message>
    <message>
        <source>We will store anonymized data about usage of this application.
We will use this data to fix bugs and improve your Corvane experience.

Thank you for enabling this!</source>
        <translation>We bewaren geanonimiseerde gegevens over het gebruik van deze toepassing.
We gebruiken ze om fouten te verhelpen en uw Corvane-ervaring te verbeteren.

Bedankt dat u dit inschakelt!</translation>
    </message>
</context>
<context>
    <name>PlatformSelector</name>
    <message>
        <source>No help</source>
        <translation>Geen hulp</translation>
    </message>
</context>
<context>
    <name>PreLoader</name>
    <message>
        <source>Created profile is of type</source>
        <translation>Type van het gemaakte profiel</translation>
    </message>
    <message>
        <source>Created profile has FW version</source>
        <translation>Firmwareversie van het gemaakte profiel</translation>
    </message>
    <message>
        <source>Ratio of used page</source>
        <translation>Aandeel van de gebruikte pagina</translation>
    </message>
    <message>
        <source>Patching outlet </source>
        <translation>Patchen van aansluiting </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Patch settings contains one or more errors...</source>
        <translation>De patchinstellingen bevatten een of meer fouten...</translation>
    </message>
    <message>
        <source>Project settings contains one or more errors...</source>
        <translation>De projectinstellingen bevatten een of meer fouten...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Selected profile contains one or more errors...</source>
        <translation>Het gekozen profiel bevat een of meer fouten...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>For support contact: </source>
        <translation>Voor ondersteuning: </translation>
    </message>
    <message>
        <source>Error saving Profile</source>
        <translation>Fout bij opslaan van profiel</translation>
    </message>
    <message>
        <source>There was an error trying to save the profile. Please check if the profile (combination: name + device type) not already exists.</source>
        <translation>Het profiel kon niet worden opgeslagen. Controleer of het profiel (combinatie naam + apparaattype) niet al bestaat.</translation>
    </message>
    <message>
        <source>There was an error trying to save the profile. Please check if the project folder is writable.</source>
        <translation>Het profiel kon niet worden opgeslagen. Controleer of de projectmap beschrijfbaar is.</translation>
    </message>
    <message>
        <source>There was an error trying to export the profile. Please check its settings.</source>
        <translation>Het profiel kon niet worden geëxporteerd. Controleer de instellingen.</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>Would you like to discard your changes?

Unsaved profiles will be lost.
Saved profiles will be restored.</source>
        <translation>Wilt u uw wijzigingen verwerpen?

Niet-opgeslagen profielen gaan verloren.
Opgeslagen profielen worden hersteld.</translation>
    </message>
</context>
<context>
    <name>ProjectDrawer</name>
    <message>
        <source>For support contact: </source>
        <translation>Voor ondersteuning: </translation>
    </message>
    <message>
        <source>Error creating Project</source>
        <translation>Fout bij maken van project</translation>
    </message>
    <message>
        <source>There was an error trying to create the Project. Please try again.
If problems persist please check if you have selected a writeable location.</source>
        <translation>Het project kon niet worden gemaakt. Probeer het opnieuw.
Als het probleem blijft, controleer dan of u een beschrijfbare locatie hebt gekozen.</translation>
    </message>
    <message>
        <source>Error opening Project</source>
        <translation>Fout bij openen van project</translation>
    </message>
    <message>
        <source>There was an error trying to open the Project. Please try again.
If problems persist please check if you have selected a valid project folder.</source>
        <translation>Het project kon niet worden geopend. Probeer het opnieuw.
Als het probleem blijft, controleer dan of u een geldige projectmap hebt gekozen.</translation>
    </message>
    <message>
        <source>Error renaming Profile</source>
        <translation>Fout bij hernoemen van profiel</translation>
    </message>
    <message>
        <source>There was an error trying to rename the profile. Only alphanumeric characters, spaces, dashes and underscores are accepted.</source>
        <translation>Het profiel kon niet worden hernoemd. Alleen letters, cijfers, spaties, streepjes en underscores zijn toegestaan.</translation>
    </message>
    <message>
        <source>There was an error trying to rename the profile. Please check if the profile (name + device type combination) not already exists.</source>
        <translation>Het profiel kon niet worden hernoemd. Controleer of het profiel (combinatie naam + apparaattype) niet al bestaat.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Project folders (*.qorproj)</source>
        <translation>Projectmappen (*.qorproj)</translation>
    </message>
    <message>
        <source>Profile files (*.qorprof)</source>
        <translation>Profielbestanden (*.qorprof)</translation>
    </message>
    <message>
        <source>Add profile to project</source>
        <translation>Profiel aan project toevoegen</translation>
    </message>
    <message>
        <source>Save in this folder</source>
        <translation>In deze map opslaan</translation>
    </message>
    <message>
        <source>Folder name already exists</source>
        <translation>De mapnaam bestaat al</translation>
    </message>
    <message>
        <source>You were trying to rename the project for which the folder name already exists.
 Please try something else.</source>
        <translation>U probeerde het project te hernoemen naar een mapnaam die al bestaat.
 Probeer een andere naam.</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>Would you like to discard your changes?
Unsaved changes will be discarded and a new Project will be created.</source>
        <translation>Wilt u uw wijzigingen verwerpen?
Niet-opgeslagen wijzigingen worden verworpen en er wordt een nieuw project gemaakt.</translation>
    </message>
    <message>
        <source>Would you like to discard your changes?
Unsaved changes will be discarded and the chosen Project will be opened.</source>
        <translation>Wilt u uw wijzigingen verwerpen?
Niet-opgeslagen wijzigingen worden verworpen en het gekozen project wordt geopend.</translation>
    </message>
    <message>
        <source>Delete profile?</source>
        <translation>Profiel verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile?</source>
        <translation>Weet u zeker dat u het profiel wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>SelectionView</name>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Niets selecteren</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Selectie omkeren</translation>
    </message>
</context>
<context>
    <name>SoftPatchPopup</name>
    <message>
        <source>DMX Input Backup Merging</source>
        <translation>Back-upsamenvoeging DMX-ingang</translation>
    </message>
    <message>
        <source>Backup Time (ms):</source>
        <translation>Back-uptijd (ms):</translation>
    </message>
    <message>
        <source>Auto Recover</source>
        <translation>Automatisch herstellen</translation>
    </message>
    <message>
        <source>DMX Input Network Backup</source>
        <translation>Netwerkback-up DMX-ingang</translation>
    </message>
    <message>
        <source>Reroute</source>
        <translation>Omleiden</translation>
    </message>
    <message>
        <source>Input merge mode:</source>
        <translation>Samenvoegmodus ingang:</translation>
    </message>
    <message>
        <source>DMX Input Merge Offset</source>
        <translation>Samenvoegoffset DMX-ingang</translation>
    </message>
    <message>
        <source>Merge offset channel:</source>
        <translation>Samenvoegoffsetkanaal:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Backup Time (ms): </source>
        <translation>Back-uptijd (ms): </translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Groepering</translation>
    </message>
    <message>
        <source>Fixture selection:</source>
        <translation>Armatuurselectie:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Hide:</source>
        <translation>Verbergen:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Armaturen</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Total offset</source>
        <translation>Totale offset</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Select all from first Fixture</source>
        <translation>Alles van eerste armatuur selecteren</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Niets selecteren</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Selectie omkeren</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Source 1</source>
        <translation>Bron 1</translation>
    </message>
    <message>
        <source>Source 2</source>
        <translation>Bron 2</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Apply for all fixtures</source>
        <translation>Toepassen op alle armaturen</translation>
    </message>
    <message>
        <source>Retain selection</source>
        <translation>Selectie behouden</translation>
    </message>
    <message>
        <source>Apply for selection only</source>
        <translation>Alleen op selectie toepassen</translation>
    </message>
</context>
<context>
    <name>SourceLine</name>
    <message>
        <source>Unable to assign same IP to Source 1 and Source 2, unless universes are different.</source>
        <translation>Bron 1 en bron 2 kunnen niet hetzelfde IP-adres krijgen, tenzij de universums verschillen.</translation>
    </message>
    <message>
        <source>IP Source %1: </source>
        <translation>IP-bron %1: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Ongeldig IP-adres</translation>
    </message>
    <message>
        <source>Universe: </source>
        <translation>Universum: </translation>
    </message>
    <message>
        <source>Invalid universe.</source>
        <translation>Ongeldig universum.</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>&lt;b&gt;DHCP&lt;/b&gt;: when enabled the switch asks a DHCP server for its address.&lt;br/&gt;&lt;b&gt;IP address&lt;/b&gt;: the address at which the web interface of the switch is reached.&lt;br/&gt;&lt;b&gt;Netmask&lt;/b&gt;: the subnet mask of the switch.&lt;br/&gt;&lt;b&gt;Gateway&lt;/b&gt;: the router of the network; leave it blank when the network is not routed.</source>
        <translation>&lt;b&gt;DHCP&lt;/b&gt;: ingeschakeld vraagt de switch zijn adres aan een DHCP-server.&lt;br/&gt;&lt;b&gt;IP-adres&lt;/b&gt;: het adres van de webinterface van de switch.&lt;br/&gt;&lt;b&gt;Netmasker&lt;/b&gt;: het subnetmasker van de switch.&lt;br/&gt;&lt;b&gt;Gateway&lt;/b&gt;: de router van het netwerk; laat leeg als het netwerk niet gerouteerd is.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;: the name of the switch.&lt;br/&gt;&lt;b&gt;ID&lt;/b&gt;: a number from 0 to 999 that identifies the switch.&lt;br/&gt;&lt;b&gt;Description&lt;/b&gt;: free text about the switch.</source>
        <translation>&lt;b&gt;Naam&lt;/b&gt;: de naam van de switch.&lt;br/&gt;&lt;b&gt;ID&lt;/b&gt;: een getal van 0 tot 999 dat de switch aanduidt.&lt;br/&gt;&lt;b&gt;Beschrijving&lt;/b&gt;: vrije tekst over de switch.</translation>
    </message>
    <message>
        <source>Choose your firmware version</source>
        <translation>Kies uw firmwareversie</translation>
    </message>
    <message>
        <source>The password of the web interface of the switch, blank by default.&lt;br/&gt;Tick &lt;b&gt;Use global password settings&lt;/b&gt; to use the password of the project instead.</source>
        <translation>Het wachtwoord van de webinterface van de switch, standaard leeg.&lt;br/&gt;Vink &lt;b&gt;Globale wachtwoordinstellingen gebruiken&lt;/b&gt; aan om het wachtwoord van het project te gebruiken.</translation>
    </message>
    <message>
        <source>The global password is the same for every switch of the project that uses the global password settings.</source>
        <translation>Het globale wachtwoord is hetzelfde voor elke switch van het project die de globale wachtwoordinstellingen gebruikt.</translation>
    </message>
    <message>
        <source>Sets the brightness of the LEDs on the front of the switch, from off to full.</source>
        <translation>Stelt de helderheid van de leds op de voorkant van de switch in, van uit tot vol.</translation>
    </message>
    <message>
        <source>Groups are network segments (VLANs). The switch has 20 groups besides the ISL group.&lt;br/&gt;There are three kinds of group: &lt;b&gt;ISL&lt;/b&gt; for the links between switches, &lt;b&gt;Management&lt;/b&gt; for the management traffic and the user groups.</source>
        <translation>Groepen zijn netwerksegmenten (VLAN&apos;s). De switch heeft 20 groepen naast de ISL-groep.&lt;br/&gt;Er zijn drie soorten groepen: &lt;b&gt;ISL&lt;/b&gt; voor de verbindingen tussen switches, &lt;b&gt;Management&lt;/b&gt; voor het beheerverkeer en de gebruikersgroepen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Group name&lt;/b&gt;: the name of the group.&lt;br/&gt;&lt;b&gt;VID&lt;/b&gt;: the 802.1Q VLAN id of the group. When you change it, change it on every switch that uses the group.</source>
        <translation>&lt;b&gt;Groepsnaam&lt;/b&gt;: de naam van de groep.&lt;br/&gt;&lt;b&gt;VID&lt;/b&gt;: de 802.1Q VLAN-id van de groep. Wijzigt u die, wijzig hem dan op elke switch die de groep gebruikt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Group name&lt;/b&gt;: the name of the group.&lt;br/&gt;&lt;b&gt;Tagged management&lt;/b&gt;: whether the management traffic crosses the ISL tagged (VID 1) or untagged.</source>
        <translation>&lt;b&gt;Groepsnaam&lt;/b&gt;: de naam van de groep.&lt;br/&gt;&lt;b&gt;Getagd beheer&lt;/b&gt;: of het beheerverkeer de ISL getagd (VID 1) of ongetagd passeert.</translation>
    </message>
    <message>
        <source>Manyway aggregates several links between switches; it works on ISL ports only.&lt;br/&gt;The link cost decides which links carry the traffic and how Manyway works together with Loopway redundancy.</source>
        <translation>Manyway bundelt meerdere verbindingen tussen switches; het werkt alleen op ISL-poorten.&lt;br/&gt;De linkkosten bepalen welke verbindingen het verkeer dragen en hoe Manyway samenwerkt met Loopway-redundantie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooping&lt;/b&gt;: the switch forwards multicast only to the ports that asked for it.&lt;br/&gt;&lt;b&gt;Querier&lt;/b&gt;: the switch asks for multicast memberships; when several queriers exist the one with the lowest IP address wins the election.</source>
        <translation>&lt;b&gt;Snooping&lt;/b&gt;: de switch stuurt multicast alleen naar de poorten die erom vroegen.&lt;br/&gt;&lt;b&gt;Querier&lt;/b&gt;: de switch vraagt naar multicastlidmaatschappen; bij meerdere queriers wint die met het laagste IP-adres de verkiezing.</translation>
    </message>
    <message>
        <source>PTPv2 (precision time protocol). A switch has one PTP setup, so PTP can be enabled in one group only.&lt;br/&gt;&lt;b&gt;Domain&lt;/b&gt;: the PTP domain.&lt;br/&gt;&lt;b&gt;Mode&lt;/b&gt;: E2E (end to end) or P2P (peer to peer).</source>
        <translation>PTPv2 (precision time protocol). Een switch heeft één PTP-instelling, dus PTP kan in slechts één groep aan staan.&lt;br/&gt;&lt;b&gt;Domein&lt;/b&gt;: het PTP-domein.&lt;br/&gt;&lt;b&gt;Modus&lt;/b&gt;: E2E (end-to-end) of P2P (peer-to-peer).</translation>
    </message>
    <message>
        <source>AVB (audio video bridging) is supported from firmware v2.7.0. When it is enabled: PTPv2 is disabled in every group, Manyway is disabled, VID 2 is not permitted, only 100 Mbps or 1 Gbps full-duplex links are used and AVB is active in one group only.</source>
        <translation>AVB (audio video bridging) wordt ondersteund vanaf firmware v2.7.0. Ingeschakeld: PTPv2 staat in elke groep uit, Manyway staat uit, VID 2 is niet toegestaan, alleen full-duplex verbindingen van 100 Mbps of 1 Gbps worden gebruikt en AVB is in slechts één groep actief.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Legend&lt;/b&gt;: a name for the port.&lt;br/&gt;&lt;b&gt;Speed&lt;/b&gt;: Disabled, Auto (default), 10 or 100 Mbps half or full duplex, 1 Gbps full duplex.&lt;br/&gt;&lt;b&gt;Loopway&lt;/b&gt;: redundancy of the port.&lt;br/&gt;&lt;b&gt;RMON&lt;/b&gt;: statistics of the port.&lt;br/&gt;&lt;b&gt;PoE&lt;/b&gt;: power over Ethernet and its priority.</source>
        <translation>&lt;b&gt;Legenda&lt;/b&gt;: een naam voor de poort.&lt;br/&gt;&lt;b&gt;Snelheid&lt;/b&gt;: uit, auto (standaard), 10 of 100 Mbps half of full duplex, 1 Gbps full duplex.&lt;br/&gt;&lt;b&gt;Loopway&lt;/b&gt;: redundantie van de poort.&lt;br/&gt;&lt;b&gt;RMON&lt;/b&gt;: statistieken van de poort.&lt;br/&gt;&lt;b&gt;PoE&lt;/b&gt;: power over Ethernet en de prioriteit ervan.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Management type&lt;/b&gt;: Class or LLDP.&lt;br/&gt;&lt;b&gt;Power budget&lt;/b&gt;: by Consumption or Reserved.</source>
        <translation>&lt;b&gt;Beheertype&lt;/b&gt;: Class of LLDP.&lt;br/&gt;&lt;b&gt;Vermogensbudget&lt;/b&gt;: op verbruik of gereserveerd.</translation>
    </message>
    <message>
        <source>Unknown flooding forwards multicast traffic that no port registered for to every port.</source>
        <translation>Unknown flooding stuurt multicastverkeer waarvoor geen poort zich heeft aangemeld naar elke poort.</translation>
    </message>
    <message>
        <source>SNMP lets a monitoring system read the switch; RMON is switched per port in the port table.</source>
        <translation>Met SNMP kan een monitoringsysteem de switch uitlezen; RMON wordt per poort in de poorttabel geschakeld.</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Warning: </source>
        <translation>Waarschuwing: </translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fout: </translation>
    </message>
</context>
<context>
    <name>UpdateDetailsDialog</name>
    <message>
        <source>Update Details</source>
        <translation>Details van de update</translation>
    </message>
    <message>
        <source>The following update was found. Do you want to update?

Unsaved changes will be lost.</source>
        <translation>De volgende update is gevonden. Wilt u bijwerken?

Niet-opgeslagen wijzigingen gaan verloren.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
</context>
<context>
    <name>UuidSource</name>
    <message>
        <source>A random identifier of this installation.</source>
        <translation>Een willekeurige aanduiding van deze installatie.</translation>
    </message>
</context>
<context>
    <name>VrkStyles</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;About Qt&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This program uses Qt version %1 under the terms of the GNU Lesser General Public License version 3.&lt;/p&gt;&lt;p&gt;Qt is a C++ toolkit for cross-platform application development. Qt is available under commercial and open source licences; see &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;The following Qt modules are available under the GNU General Public License only and are not used by this program: Qt Charts, Qt Data Visualization, Qt Virtual Keyboard, Qt Quick 3D, Qt Lottie Animation, Qt Network Authorization, Qt Quick WebGL and Qt Wayland Compositor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Over Qt&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Dit programma gebruikt Qt versie %1 onder de voorwaarden van de GNU Lesser General Public License versie 3.&lt;/p&gt;&lt;p&gt;Qt is een C++-toolkit voor het ontwikkelen van toepassingen voor meerdere platforms. Qt is beschikbaar onder commerciële en opensourcelicenties; zie &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; voor een overzicht van de licenties van Qt.&lt;/p&gt;&lt;p&gt;De volgende Qt-modules zijn alleen beschikbaar onder de GNU General Public License en worden door dit programma niet gebruikt: Qt Charts, Qt Data Visualization, Qt Virtual Keyboard, Qt Quick 3D, Qt Lottie Animation, Qt Network Authorization, Qt Quick WebGL en Qt Wayland Compositor.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to the Corvane Plannex</source>
        <translation>Welkom bij Corvane Plannex</translation>
    </message>
    <message>
        <source>Please use the buttons below to start/continue a project</source>
        <translation>Gebruik de knoppen hieronder om een project te beginnen of voort te zetten</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Project openen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Check for updates</source>
        <translation>&amp;Zoeken naar updates</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Verzenden</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>No updates available currently.
</source>
        <translation>Er zijn momenteel geen updates beschikbaar.
</translation>
    </message>
    <message>
        <source>Could not check for updates.

Please check your internet connection and verify your installation.
Please run the CorvaneUpdater tool manually.</source>
        <translation>Kon niet naar updates zoeken.

Controleer uw internetverbinding en uw installatie.
Start het programma CorvaneUpdater handmatig.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>Would you like to discard your changes and close the application?</source>
        <translation>Wilt u uw wijzigingen verwerpen en de toepassing sluiten?</translation>
    </message>
    <message>
        <source>Gathering statistics allowed</source>
        <translation>Verzamelen van statistieken toegestaan</translation>
    </message>
    <message>
        <source>Debug.</source>
        <translation>Debuggen.</translation>
    </message>
    <message>
        <source>Plannex: Loading...</source>
        <translation>Plannex: laden...</translation>
    </message>
</context>
</TS>
