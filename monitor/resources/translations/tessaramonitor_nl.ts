<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CentralTabWidgetClass</name>
    <message>
        <source>Fixture Plan</source>
        <translation>Armaturenplan</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Command:</source>
        <translation>Opdracht:</translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>title</source>
        <translation>titel</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>Unarchive file</source>
        <translation>Archief uitpakken</translation>
    </message>
    <message>
        <source>Archieve does not exist %1</source>
        <translation>Archief bestaat niet: %1</translation>
    </message>
</context>
<context>
    <name>GlobalVar</name>
    <message>
        <source>Tessara Project (*.tpj)</source>
        <translation>Tessara-project (*.tpj)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>This will clear your complete project</source>
        <translation>Hiermee wordt het hele project gewist</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Project openen</translation>
    </message>
    <message>
        <source>The project archive %1 could not be read.
The current project was kept.</source>
        <translation>Het projectarchief %1 kon niet worden gelezen.
Het huidige project is behouden.</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Project opslaan</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>Het project kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritieke fout</translation>
    </message>
    <message>
        <source>RDM log path not defined</source>
        <translation>Geen map ingesteld voor de RDM-log</translation>
    </message>
</context>
<context>
    <name>LoopwayEngine</name>
    <message>
        <source>LoopwayEngine protocol</source>
        <translation>LoopwayEngine-protocol</translation>
    </message>
    <message>
        <source>The LoopwayEngine was not able to bind to port %1.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation>LoopwayEngine kon niet binden aan poort %1.
Controleer of een andere toepassing deze poort gebruikt,
of dat een firewall hem blokkeert.</translation>
    </message>
</context>
<context>
    <name>MainWindowImpl</name>
    <message>
        <source>TessaraMonitor (v%1)</source>
        <translation>TessaraMonitor (v%1)</translation>
    </message>
    <message>
        <source>Click here to switch to night style</source>
        <translation>Klik hier om naar de nachtstijl te wisselen</translation>
    </message>
    <message>
        <source>Click here to switch to day style</source>
        <translation>Klik hier om naar de dagstijl te wisselen</translation>
    </message>
    <message>
        <source>The %1 was not able to bind to port %2.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation>%1 kon niet binden aan poort %2.
Controleer of een andere toepassing deze poort gebruikt,
of dat een firewall hem blokkeert.</translation>
    </message>
    <message>
        <source>ArtNetEngine protocol</source>
        <translation>ArtNetEngine-protocol</translation>
    </message>
    <message>
        <source>UDPMsgEngine protocol</source>
        <translation>UDPMsgEngine-protocol</translation>
    </message>
    <message>
        <source>TessaraEngine protocol</source>
        <translation>TessaraEngine-protocol</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Netwerkinterface</translation>
    </message>
    <message>
        <source>No network interface is set up: start without -nohost to choose one.</source>
        <translation>Er is geen netwerkinterface ingesteld: start zonder -nohost om er een te kiezen.</translation>
    </message>
    <message>
        <source>The network address %1 is not on this computer: start without -nohost to choose an interface.</source>
        <translation>Het netwerkadres %1 staat niet op deze computer: start zonder -nohost om een interface te kiezen.</translation>
    </message>
</context>
<context>
    <name>NetworkDevice</name>
    <message>
        <source>Network device</source>
        <translation>Netwerkapparaat</translation>
    </message>
    <message>
        <source>Upgrade firmware to use V2 functionality</source>
        <translation>Werk de firmware bij om de V2-functies te gebruiken</translation>
    </message>
</context>
<context>
    <name>NetworkDeviceData</name>
    <message>
        <source>Node</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Mediaserver</translation>
    </message>
    <message>
        <source>Routing device</source>
        <translation>Routeringsapparaat</translation>
    </message>
    <message>
        <source>Backup device</source>
        <translation>Back-upapparaat</translation>
    </message>
    <message>
        <source>Configuration tool</source>
        <translation>Configuratieprogramma</translation>
    </message>
    <message>
        <source>Visualiser / monitor</source>
        <translation>Visualiser / monitor</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>discovered</source>
        <translation>gevonden</translation>
    </message>
    <message>
        <source>recovered</source>
        <translation>hersteld</translation>
    </message>
</context>
<context>
    <name>NetworkPeer</name>
    <message>
        <source>Reset device</source>
        <translation>Apparaat resetten</translation>
    </message>
</context>
<context>
    <name>PellionReset</name>
    <message>
        <source>Reset Pellion...</source>
        <translation>Pellion resetten...</translation>
    </message>
    <message>
        <source>Keep IP settings</source>
        <translation>IP-instellingen behouden</translation>
    </message>
    <message>
        <source>Keep profiles</source>
        <translation>Profielen behouden</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Pellion Reset protocol</source>
        <translation>Pellion-resetprotocol</translation>
    </message>
    <message>
        <source>The Pellion reset was not able to bind to port %1.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation>De Pellion-reset kon niet binden aan poort %1.
Controleer of een andere toepassing deze poort gebruikt,
of dat een firewall hem blokkeert.</translation>
    </message>
    <message>
        <source>Are you sure you like to reset ALL Pellion devices?</source>
        <translation>Weet u zeker dat u ALLE Pellion-apparaten wilt resetten?</translation>
    </message>
    <message>
        <source>Are you sure you like to reset the Pellion?</source>
        <translation>Weet u zeker dat u deze Pellion wilt resetten?</translation>
    </message>
    <message>
        <source>Reset Pellion</source>
        <translation>Pellion resetten</translation>
    </message>
    <message>
        <source>Invalid MAC address entered</source>
        <translation>Ongeldig MAC-adres ingevoerd</translation>
    </message>
</context>
<context>
    <name>PrefTabDmxView1</name>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>DMX View is dockable</source>
        <translation>DMX-beeld kan worden gedockt</translation>
    </message>
    <message>
        <source>Shows values of a channel as bar graph</source>
        <translation>Toont de waarden van een kanaal als staafdiagram</translation>
    </message>
    <message>
        <source>Show bars</source>
        <translation>Balken tonen</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Uitlijnen:</translation>
    </message>
    <message>
        <source>Number of channels to align the view</source>
        <translation>Aantal kanalen waarop de weergave wordt uitgelijnd</translation>
    </message>
    <message>
        <source>Shows channel function when patched to a device</source>
        <translation>Toont de kanaalfunctie als het kanaal aan een apparaat is gepatcht</translation>
    </message>
    <message>
        <source>Show channel function</source>
        <translation>Kanaalfunctie tonen</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Number of channel offset to start the alignement</source>
        <translation>Aantal kanalen verschuiving waarmee de uitlijning begint</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Achtergrond:</translation>
    </message>
    <message>
        <source>Background colour of complete view</source>
        <translation>Achtergrondkleur van de hele weergave</translation>
    </message>
    <message>
        <source>Flicker background:</source>
        <translation>Flikkerachtergrond:</translation>
    </message>
    <message>
        <source>Background colour for a channel that changed compared to its captured flicker value</source>
        <translation>Achtergrondkleur van een kanaal dat is veranderd ten opzichte van de vastgelegde flikkerwaarde</translation>
    </message>
    <message>
        <source>Channel text:</source>
        <translation>Kanaaltekst:</translation>
    </message>
    <message>
        <source>Colour of the channel text</source>
        <translation>Kleur van de kanaaltekst</translation>
    </message>
    <message>
        <source>Alternate colour of a patched  channel</source>
        <translation>Wisselkleur van een gepatcht kanaal</translation>
    </message>
    <message>
        <source>Colour of an unpatched channel</source>
        <translation>Kleur van een niet-gepatcht kanaal</translation>
    </message>
    <message>
        <source>Flicker over:</source>
        <translation>Flikker boven:</translation>
    </message>
    <message>
        <source>Colour for channel values that go above the captured flicker value</source>
        <translation>Kleur voor kanaalwaarden boven de vastgelegde flikkerwaarde</translation>
    </message>
    <message>
        <source>Channel bar:</source>
        <translation>Kanaalbalk:</translation>
    </message>
    <message>
        <source>Colour of the channel bar graph in normal mode</source>
        <translation>Kleur van de kanaalbalk in normale modus</translation>
    </message>
    <message>
        <source>Flicker below:</source>
        <translation>Flikker onder:</translation>
    </message>
    <message>
        <source>Colour for channel values that go below the captured flicker value</source>
        <translation>Kleur voor kanaalwaarden onder de vastgelegde flikkerwaarde</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Kleurmodus:</translation>
    </message>
    <message>
        <source>Colour of the channel value / bar in color mode</source>
        <translation>Kleur van de kanaalwaarde / -balk in kleurmodus</translation>
    </message>
    <message>
        <source>Flicker equal:</source>
        <translation>Flikker gelijk:</translation>
    </message>
    <message>
        <source>Colour for channels that altered during flicker test but are back equal to captured flicker value</source>
        <translation>Kleur voor kanalen die tijdens de flikkertest zijn veranderd maar weer gelijk zijn aan de vastgelegde flikkerwaarde</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Verversen</translation>
    </message>
    <message>
        <source>Sets the refresh frame rate of the view synced to ArtNet data</source>
        <translation>Stemt de verversing van de weergave af op de ArtNet-gegevens</translation>
    </message>
    <message>
        <source>In sync</source>
        <translation>Synchroon</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Sets the refresh frame rate of the view</source>
        <translation>Stelt de verversingsfrequentie van de weergave in</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enable OpenGL rendering on the DMX view window. Only applies on new windows or after clearing the universe list.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Schakelt OpenGL-weergave in voor het DMX-beeldvenster. Geldt alleen voor nieuwe vensters of na het leegmaken van de universelijst.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
</context>
<context>
    <name>PrefTabEnvironment1</name>
    <message>
        <source>Active widgets</source>
        <translation>Actieve panelen</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Voorinstelling:</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Aangepast...</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>ArtNet universes</source>
        <translation>ArtNet-universes</translation>
    </message>
    <message>
        <source>Network devices</source>
        <translation>Netwerkapparaten</translation>
    </message>
    <message>
        <source>ArtNet log</source>
        <translation>ArtNet-log</translation>
    </message>
    <message>
        <source>ArtNet statistics</source>
        <translation>ArtNet-statistieken</translation>
    </message>
    <message>
        <source>DMX generator</source>
        <translation>DMX-generator</translation>
    </message>
    <message>
        <source>RDM devices</source>
        <translation>RDM-apparaten</translation>
    </message>
    <message>
        <source>Lamp patch</source>
        <translation>Armaturenpatch</translation>
    </message>
    <message>
        <source>Lamp library</source>
        <translation>Armaturenbibliotheek</translation>
    </message>
    <message>
        <source>Language / style</source>
        <translation>Taal / stijl</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Select interface language</source>
        <translation>Kies de taal van de interface</translation>
    </message>
    <message>
        <source>Load night style at startup</source>
        <translation>Nachtstijl laden bij het opstarten</translation>
    </message>
    <message>
        <source>Default style:</source>
        <translation>Standaardstijl:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Restart application in order to activate language change</source>
        <translation>Start de toepassing opnieuw om de taalwijziging toe te passen</translation>
    </message>
</context>
<context>
    <name>PrefTabEnvironment2</name>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Auto load last used project at startup</source>
        <translation>Laatste project openen bij het opstarten</translation>
    </message>
    <message>
        <source>Auto save project on exit</source>
        <translation>Project automatisch opslaan bij afsluiten</translation>
    </message>
    <message>
        <source>Don&apos;t ask to save project on exit</source>
        <translation>Niet vragen om het project op te slaan bij afsluiten</translation>
    </message>
</context>
<context>
    <name>PrefTabGeneralProjInfo</name>
    <message>
        <source>Project name:</source>
        <translation>Projectnaam:</translation>
    </message>
    <message>
        <source>Creator:</source>
        <translation>Maker:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefoon:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notitie:</translation>
    </message>
</context>
<context>
    <name>PrefTabMail1</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Smtp server:</source>
        <translation>SMTP-server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Beveiliging:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>SSL/TLS</source>
        <translation>SSL/TLS</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>Sender email:</source>
        <translation>E-mailadres afzender:</translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation>Authenticatie vereist</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Plain</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Test Mailing</source>
        <translation>Testmail versturen</translation>
    </message>
    <message>
        <source>Failed to connect to host! Try changing the security setting.</source>
        <translation>Verbinden met de host mislukt! Probeer een andere beveiligingsinstelling.</translation>
    </message>
    <message>
        <source>Succesfully to connect to host.</source>
        <translation>Verbonden met de host.</translation>
    </message>
    <message>
        <source>Failed to login! Try changing the authentication method.</source>
        <translation>Aanmelden mislukt! Probeer een andere authenticatiemethode.</translation>
    </message>
    <message>
        <source>Succesfully authenticated.</source>
        <translation>Authenticatie geslaagd.</translation>
    </message>
    <message>
        <source>Succesfully sent the test email.</source>
        <translation>De testmail is verzonden.</translation>
    </message>
    <message>
        <source>Failed to send mail! Please check your authentication settings.</source>
        <translation>Verzenden van de mail mislukt! Controleer de authenticatie-instellingen.</translation>
    </message>
    <message>
        <source>Trying to send an test email to: </source>
        <translation>Testmail wordt verzonden naar: </translation>
    </message>
    <message>
        <source>Timeout will be in 30seconds</source>
        <translation>Time-out na 30 seconden</translation>
    </message>
    <message>
        <source>Authentication needs an encrypted connection: choose SSL/TLS or STARTTLS as security.</source>
        <translation>Authenticatie vereist een versleutelde verbinding: kies SSL/TLS of STARTTLS als beveiliging.</translation>
    </message>
</context>
<context>
    <name>PrefTabRdm1</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Enable RDM traffic when application starts</source>
        <translation>Schakelt RDM-verkeer in wanneer de toepassing start</translation>
    </message>
    <message>
        <source>Enable RDM at startup</source>
        <translation>RDM inschakelen bij opstarten</translation>
    </message>
    <message>
        <source>Responders that do not reply with correct Destination UID will be accepted.</source>
        <translation>Responders die niet met de juiste bestemmings-UID antwoorden, worden geaccepteerd.</translation>
    </message>
    <message>
        <source>Don&apos;t check for correct DUID</source>
        <translation>DUID niet controleren</translation>
    </message>
    <message>
        <source>Ask Table Of rdm Devices when node is discovered</source>
        <translation>Vraagt de tabel met RDM-apparaten (TOD) op wanneer een node wordt gevonden</translation>
    </message>
    <message>
        <source>Get TOD at node discovery</source>
        <translation>TOD ophalen bij gevonden node</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Automaticaly get default RDM info at device discovery&lt;br /&gt;(Manufacturer label, model description, software version label, dmx personalities)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Haalt bij een gevonden apparaat automatisch de standaard RDM-gegevens op&lt;br /&gt;(fabrikantlabel, modelbeschrijving, softwareversielabel, DMX-personality&apos;s)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto get default info</source>
        <translation>Standaardinfo automatisch ophalen</translation>
    </message>
    <message>
        <source>Keep alive mode</source>
        <translation>Keep-alive-modus</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Statusbericht</translation>
    </message>
    <message>
        <source>Queued message</source>
        <translation>Bericht in wachtrij</translation>
    </message>
</context>
<context>
    <name>PrefTabRdm2</name>
    <message>
        <source>DMX/RDM timing</source>
        <translation>DMX/RDM-timing</translation>
    </message>
    <message>
        <source>Timeout in ms between each RDM packet on a DMX/RDM outlet</source>
        <translation>Wachttijd in ms tussen twee RDM-pakketten op een DMX/RDM-uitgang</translation>
    </message>
    <message>
        <source>Outlet traffic interval</source>
        <translation>Verkeersinterval per uitgang</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Keep alive</source>
        <translation>Keep-alive</translation>
    </message>
    <message>
        <source>Time interval between RDM devices to poll online status</source>
        <translation>Interval waarmee de onlinestatus van RDM-apparaten wordt opgevraagd</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
</context>
<context>
    <name>PrefTabRdm3</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Auto log devices after discovery</source>
        <translation>Gevonden apparaten automatisch loggen</translation>
    </message>
    <message>
        <source>Log RDM timestamps in UTC</source>
        <translation>RDM-tijdstempels in UTC loggen</translation>
    </message>
    <message>
        <source>Storage location</source>
        <translation>Opslaglocatie</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Email daily online status</source>
        <translation>Dagelijks de onlinestatus e-mailen</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Aan:</translation>
    </message>
    <message>
        <source>Enables logging in time snapshots based on messages</source>
        <translation>Schakelt loggen in periodieke momentopnamen op basis van berichten in</translation>
    </message>
    <message>
        <source>Snapshot logging</source>
        <translation>Loggen met momentopnamen</translation>
    </message>
    <message>
        <source>Time interval in seconds for each logging snapshot</source>
        <translation>Interval in seconden tussen twee momentopnamen</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Enable double clear status id</source>
        <translation>Dubbel wissen van status-ID&apos;s inschakelen</translation>
    </message>
    <message>
        <source>create log files per device</source>
        <translation>Maakt een logbestand per apparaat</translation>
    </message>
    <message>
        <source>log per device</source>
        <translation>Log per apparaat</translation>
    </message>
    <message>
        <source>create log file for complete project</source>
        <translation>Maakt één logbestand voor het hele project</translation>
    </message>
    <message>
        <source>log project</source>
        <translation>Projectlog</translation>
    </message>
    <message>
        <source>Read sensors every snapshot interval</source>
        <translation>Leest de sensoren bij elke momentopname</translation>
    </message>
    <message>
        <source>read sensors</source>
        <translation>Sensoren lezen</translation>
    </message>
    <message>
        <source>Select RDM log directory</source>
        <translation>Map voor de RDM-log kiezen</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preference</source>
        <translation>Voorkeur</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
</context>
<context>
    <name>PreferenceItemDmxView</name>
    <message>
        <source>DMX View</source>
        <translation>DMX-beeld</translation>
    </message>
    <message>
        <source>Layout and colours</source>
        <translation>Indeling en kleuren</translation>
    </message>
</context>
<context>
    <name>PreferenceItemEnv</name>
    <message>
        <source>Environment</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Auto Load/Save</source>
        <translation>Auto openen/opslaan</translation>
    </message>
</context>
<context>
    <name>PreferenceItemGeneral</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
</context>
<context>
    <name>PreferenceItemMail</name>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Serverinstellingen</translation>
    </message>
</context>
<context>
    <name>PreferenceItemRdm</name>
    <message>
        <source>RDM</source>
        <translation>RDM</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Loggen</translation>
    </message>
</context>
<context>
    <name>SelectIpDialog</name>
    <message>
        <source>Netmask: %1, Broadcast: %2</source>
        <translation>Netmasker: %1, broadcast: %2</translation>
    </message>
</context>
<context>
    <name>SelectIpDialogClass</name>
    <message>
        <source>Select IP</source>
        <translation>IP-adres kiezen</translation>
    </message>
    <message>
        <source>Use 255.255.255.255 as well</source>
        <translation>Ook 255.255.255.255 gebruiken</translation>
    </message>
    <message>
        <source>Use Limited Broadcast ArtPoll</source>
        <translation>ArtPoll via limited broadcast</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>Invalid port %1</source>
        <translation>Ongeldige poort %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>The password is only sent over an encrypted connection (SSL/TLS or STARTTLS)</source>
        <translation>Het wachtwoord wordt alleen via een versleutelde verbinding verzonden (SSL/TLS of STARTTLS)</translation>
    </message>
    <message>
        <source>Invalid sender or recipient address</source>
        <translation>Ongeldig adres van afzender of ontvanger</translation>
    </message>
    <message>
        <source>Timed out after %1 ms</source>
        <translation>Time-out na %1 ms</translation>
    </message>
    <message>
        <source>Malformed reply from the server</source>
        <translation>Ongeldig antwoord van de server</translation>
    </message>
    <message>
        <source>The server accepted no recipient</source>
        <translation>De server heeft geen enkele ontvanger geaccepteerd</translation>
    </message>
    <message>
        <source>The server does not offer STARTTLS</source>
        <translation>De server biedt geen STARTTLS aan</translation>
    </message>
    <message>
        <source>Unexpected reply before the TLS handshake</source>
        <translation>Onverwacht antwoord vóór de TLS-handshake</translation>
    </message>
</context>
<context>
    <name>TsraDmxNode</name>
    <message>
        <source>DMX port config</source>
        <translation>DMX-poortconfiguratie</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About TessaraMonitor</source>
        <translation>Over TessaraMonitor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;TessaraMonitor V %1 (%3 bit)&lt;/h3&gt;Build %7 of %4 at %5&lt;br/&gt;&lt;br/&gt;Copyright (C) 2010-%2 %6. All rights reserved.&lt;br/&gt;&lt;br/&gt;The program is provided AS IS with NO WARRANTY OF ANY KIND, INCLUDING THE WARRANTY OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE.&lt;br/&gt;&lt;br/&gt;This program is built with Qt %8, available under the GNU LGPL version 3 from &lt;a href=&quot;https://www.qt.io/download-open-source&quot;&gt;qt.io&lt;/a&gt;.&lt;br/&gt;&lt;br/&gt;It uses these open-source components:&lt;br/&gt;&lt;a href=&quot;https://libzip.org/&quot;&gt;libzip&lt;/a&gt;, Copyright (C) the libzip authors, under the 3-clause BSD licence;&lt;br/&gt;&lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;QtKeychain&lt;/a&gt;, Copyright (C) the QtKeychain authors, under the modified BSD licence.</source>
        <translation>&lt;h3&gt;TessaraMonitor V %1 (%3 bit)&lt;/h3&gt;Build %7 van %4 om %5&lt;br/&gt;&lt;br/&gt;Copyright (C) 2010-%2 %6. Alle rechten voorbehouden.&lt;br/&gt;&lt;br/&gt;Dit programma wordt geleverd ZOALS HET IS, ZONDER ENIGE GARANTIE, OOK NIET VAN ONTWERP, VERKOOPBAARHEID OF GESCHIKTHEID VOOR EEN BEPAALD DOEL.&lt;br/&gt;&lt;br/&gt;Dit programma is gebouwd met Qt %8, beschikbaar onder de GNU LGPL versie 3 via &lt;a href=&quot;https://www.qt.io/download-open-source&quot;&gt;qt.io&lt;/a&gt;.&lt;br/&gt;&lt;br/&gt;Het gebruikt deze opensourcecomponenten:&lt;br/&gt;&lt;a href=&quot;https://libzip.org/&quot;&gt;libzip&lt;/a&gt;, Copyright (C) de auteurs van libzip, onder de BSD-licentie met 3 clausules;&lt;br/&gt;&lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;QtKeychain&lt;/a&gt;, Copyright (C) de auteurs van QtKeychain, onder de gewijzigde BSD-licentie.</translation>
    </message>
</context>
</TS>
