<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ArtNetGeneratorWidget</name>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Alles uitschakelen</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Helling</translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation>Afwisselend</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
</context>
<context>
    <name>ArtNetLogModel</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
</context>
<context>
    <name>ArtNetLogWidget</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseItem</name>
    <message>
        <source>%1 :: universe %2</source>
        <translation>%1 :: universe %2</translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseModel</name>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>
Packet count: </source>
        <translation>
Aantal pakketten: </translation>
    </message>
    <message>
        <source>Universe 0x%1 (%2)</source>
        <translation>Universe 0x%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <source>recovered</source>
        <translation>hersteld</translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseWidget</name>
    <message>
        <source>ArtNet Universes (%1)</source>
        <translation>ArtNet-universes (%1)</translation>
    </message>
    <message>
        <source>%1 :: universe %2</source>
        <translation>%1 :: universe %2</translation>
    </message>
    <message>
        <source>View DMX</source>
        <translation>DMX bekijken</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Reset counters</source>
        <translation>Tellers op nul zetten</translation>
    </message>
</context>
<context>
    <name>AuthDialog</name>
    <message>
        <source>Please provide the password of the following device:</source>
        <translation>Geef het wachtwoord van het volgende apparaat:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Apparaat:</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Remember password for other devices</source>
        <translation>Wachtwoord onthouden voor andere apparaten</translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation>Aanmelding vereist</translation>
    </message>
</context>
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
    <name>DeviceWebLogin</name>
    <message>
        <source>Device password</source>
        <translation>Apparaatwachtwoord</translation>
    </message>
    <message>
        <source>The password could not be stored in the system&apos;s credential store.
It is kept only in this window until the program ends.</source>
        <translation>Het wachtwoord kon niet in de sleutelbos van het systeem worden opgeslagen.
Het blijft alleen in dit venster bewaard tot het programma stopt.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was sent</source>
        <translation>%1 is geen gewoon bestand; er is niets verzonden</translation>
    </message>
    <message>
        <source>%1 is empty; nothing was sent</source>
        <translation>%1 is leeg; er is niets verzonden</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB; nothing was sent</source>
        <translation>%1 is groter dan %2 MiB; er is niets verzonden</translation>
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
    <name>EthStramorTest</name>
    <message>
        <source>Are all port link LEDs green?</source>
        <translation>Zijn alle link-LED&apos;s van de poorten groen?</translation>
    </message>
    <message>
        <source>Are all port link LEDs orange?</source>
        <translation>Zijn alle link-LED&apos;s van de poorten oranje?</translation>
    </message>
    <message>
        <source>Are all port Loopway LEDs blue?</source>
        <translation>Zijn alle Loopway-LED&apos;s van de poorten blauw?</translation>
    </message>
    <message>
        <source>Are all port PoE LEDs orange?</source>
        <translation>Zijn alle PoE-LED&apos;s van de poorten oranje?</translation>
    </message>
    <message>
        <source>Are all port LEDs off?</source>
        <translation>Zijn alle poort-LED&apos;s uit?</translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs green?</source>
        <translation>Zijn alle link-, groep- en status-LED&apos;s groen?</translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs red? (except the power LED)</source>
        <translation>Zijn alle link-, groep- en status-LED&apos;s rood? (behalve de voedings-LED)</translation>
    </message>
    <message>
        <source>Are all port group LEDs blue?</source>
        <translation>Zijn alle groep-LED&apos;s van de poorten blauw?</translation>
    </message>
    <message>
        <source>Are all port LEDs off? (Except power and status should be green)</source>
        <translation>Zijn alle poort-LED&apos;s uit? (behalve voeding en status, die groen moeten zijn)</translation>
    </message>
    <message>
        <source>RPSU TEST</source>
        <translation>RPSU-TEST</translation>
    </message>
    <message>
        <source>connect both RPSU connections for PoE and PSU</source>
        <translation>sluit beide RPSU-aansluitingen voor PoE en voeding aan</translation>
    </message>
    <message>
        <source>Disconnect Mains</source>
        <translation>Koppel de netvoeding los</translation>
    </message>
    <message>
        <source>FAN TEST</source>
        <translation>VENTILATORTEST</translation>
    </message>
    <message>
        <source>Are both fans running?</source>
        <translation>Draaien beide ventilatoren?</translation>
    </message>
    <message>
        <source>RESET TEST</source>
        <translation>RESETTEST</translation>
    </message>
    <message>
        <source>Push the RESET button</source>
        <translation>Druk op de RESET-knop</translation>
    </message>
    <message>
        <source>PORT TEST</source>
        <translation>POORTTEST</translation>
    </message>
    <message>
        <source>Make sure all ports are connected!</source>
        <translation>Zorg dat alle poorten aangesloten zijn!</translation>
    </message>
    <message>
        <source>I2C test</source>
        <translation>I2C-test</translation>
    </message>
    <message>
        <source>Is the I2C LED On?</source>
        <translation>Brandt de I2C-LED?</translation>
    </message>
</context>
<context>
    <name>EthStramorTestV2</name>
    <message>
        <source>Are all port link, group and status LEDs green?</source>
        <translation>Zijn alle link-, groep- en status-LED&apos;s groen?</translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs red? (except the power LED)</source>
        <translation>Zijn alle link-, groep- en status-LED&apos;s rood? (behalve de voedings-LED)</translation>
    </message>
    <message>
        <source>Are all port group LEDs blue?</source>
        <translation>Zijn alle groep-LED&apos;s van de poorten blauw?</translation>
    </message>
    <message>
        <source>Are all port LEDs off? (Except power and status should be green)</source>
        <translation>Zijn alle poort-LED&apos;s uit? (behalve voeding en status, die groen moeten zijn)</translation>
    </message>
    <message>
        <source>Test redundant PSU connections</source>
        <translation>Test de aansluitingen van de redundante voeding</translation>
    </message>
    <message>
        <source>BUTTON TEST</source>
        <translation>KNOPTEST</translation>
    </message>
    <message>
        <source>Push the Mode button</source>
        <translation>Druk op de Mode-knop</translation>
    </message>
    <message>
        <source>PORT TEST</source>
        <translation>POORTTEST</translation>
    </message>
    <message>
        <source>Make sure all ports are connected!</source>
        <translation>Zorg dat alle poorten aangesloten zijn!</translation>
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
    <name>GeneratorControlPanel</name>
    <message>
        <source>Page:</source>
        <translation>Pagina:</translation>
    </message>
    <message>
        <source>Clear ALL</source>
        <translation>ALLES wissen</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Voorinstelling:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>GeneratorControlWidget</name>
    <message>
        <source>Add generator</source>
        <translation>Generator toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Bedieningspaneel</translation>
    </message>
</context>
<context>
    <name>GeneratorData</name>
    <message>
        <source>Ramp</source>
        <translation>Helling</translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation>Afwisselend</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Aan/Uit</translation>
    </message>
</context>
<context>
    <name>GeneratorTableModel</name>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Functie</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Generator %1</source>
        <translation>Generator %1</translation>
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
    <message>
        <source>These files of the project could not be read and were left out:
%1</source>
        <translation>Deze bestanden van het project konden niet worden gelezen en zijn weggelaten:
%1</translation>
    </message>
</context>
<context>
    <name>KestrixTestBase</name>
    <message>
        <source>Push the input button once.</source>
        <translation>Druk één keer op de ingangsknop.</translation>
    </message>
    <message>
        <source>Push all 12 buttons once.</source>
        <translation>Druk één keer op elk van de 12 knoppen.</translation>
    </message>
    <message>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <source>RDM UID</source>
        <translation>RDM-UID</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Kestrix firmware upgrade</source>
        <translation>Kestrix-firmware-upgrade</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>LED test</source>
        <translation>LED-test</translation>
    </message>
    <message>
        <source>Are all port LEDs, %1?</source>
        <translation>Zijn alle poort-LED&apos;s %1?</translation>
    </message>
    <message>
        <source>Button test</source>
        <translation>Knoppentest</translation>
    </message>
</context>
<context>
    <name>KestrixUpgradeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>UID:</source>
        <translation>UID:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Removed %1 from selected list</source>
        <translation>%1 uit de selectie verwijderd</translation>
    </message>
    <message>
        <source>Select firmware image</source>
        <translation>Firmware-image kiezen</translation>
    </message>
    <message>
        <source>Firmware Files (*.bin)</source>
        <translation>Firmwarebestanden (*.bin)</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Kan bestand niet openen: %1</translation>
    </message>
    <message>
        <source>Invalid file size %1</source>
        <translation>Ongeldige bestandsgrootte %1</translation>
    </message>
    <message>
        <source>Invalid firmware label %1</source>
        <translation>Ongeldig firmwarelabel %1</translation>
    </message>
    <message>
        <source>No splitter to upgrade</source>
        <translation>Geen splitter om bij te werken</translation>
    </message>
    <message>
        <source>Incorrect modelId expected %1 vs %2</source>
        <translation>Onjuist modelId: verwacht %1, gekregen %2</translation>
    </message>
    <message>
        <source>Equal software version %1</source>
        <translation>Gelijke softwareversie %1</translation>
    </message>
    <message>
        <source>Incorrect file match file:%1, header:%2, firmw:%3, crc:%4</source>
        <translation>Bestand klopt niet bestand:%1, kop:%2, firmw:%3, crc:%4</translation>
    </message>
    <message>
        <source>Ver. %1</source>
        <translation>Ver. %1</translation>
    </message>
    <message>
        <source>Send start upgrade procedure</source>
        <translation>Start van de update verzenden</translation>
    </message>
    <message>
        <source>start data timer %1 ms</source>
        <translation>datatimer gestart %1 ms</translation>
    </message>
    <message>
        <source>Send data block: %1, %2 bytes</source>
        <translation>Datablok verzenden: %1, %2 bytes</translation>
    </message>
    <message>
        <source>Send upgrade CRC</source>
        <translation>Update-CRC verzenden</translation>
    </message>
    <message>
        <source>Send upgrade apply</source>
        <translation>Toepassen van de update verzenden</translation>
    </message>
    <message>
        <source>Upgrade Finished</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>%1 NOT correctly upgraded</source>
        <translation>%1 NIET correct bijgewerkt</translation>
    </message>
    <message>
        <source>ERROR: Upgrade timed out</source>
        <translation>FOUT: update duurde te lang</translation>
    </message>
    <message>
        <source>Start Procedure Ack received timeOut %1</source>
        <translation>Bevestiging van start ontvangen, time-out %1</translation>
    </message>
    <message>
        <source>Data time out set to RDM interval to avoid async packets %1 ms</source>
        <translation>Data-time-out op RDM-interval gezet om asynchrone pakketten te vermijden %1 ms</translation>
    </message>
    <message>
        <source>Upgrade Data Ack received %1/%2</source>
        <translation>Bevestiging van data ontvangen %1/%2</translation>
    </message>
    <message>
        <source>CRC Ack received state: %1 of %2</source>
        <translation>CRC-bevestiging ontvangen, status: %1 van %2</translation>
    </message>
    <message>
        <source>checksum not OK %1 of %2</source>
        <translation>controlesom niet OK %1 van %2</translation>
    </message>
    <message>
        <source>CRC Ack received state: %1</source>
        <translation>CRC-bevestiging ontvangen, status: %1</translation>
    </message>
    <message>
        <source>checksum not OK %1</source>
        <translation>controlesom niet OK %1</translation>
    </message>
    <message>
        <source>Upgrade Apply Ack received</source>
        <translation>Bevestiging van toepassen ontvangen</translation>
    </message>
    <message>
        <source>%1 did not ACK and is removed from upgrage</source>
        <translation>%1 bevestigde niet en is uit de update verwijderd</translation>
    </message>
</context>
<context>
    <name>LampDeviceControlWidget</name>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Bundel</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Lock all channels</source>
        <translation>Alle kanalen vergrendelen</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Vrijgeven</translation>
    </message>
    <message>
        <source>Release all channels</source>
        <translation>Alle kanalen vrijgeven</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Force locking</source>
        <translation>Vergrendeling forceren</translation>
    </message>
    <message>
        <source>Some channels are locked by another TessaraMonitor</source>
        <translation>Sommige kanalen zijn vergrendeld door een andere TessaraMonitor</translation>
    </message>
    <message>
        <source>Do you want use force locking?</source>
        <translation>Wilt u de vergrendeling forceren?</translation>
    </message>
</context>
<context>
    <name>LampLibraryDialog</name>
    <message>
        <source>Lamp Directory details:</source>
        <translation>Details van de bibliotheekmap:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Online version:</source>
        <translation>Online versie:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Nieuwste versie:</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Laatste controle:</translation>
    </message>
    <message>
        <source>Set directory</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Use another directory containing a Lamp library</source>
        <translation>Een andere map met een lampbibliotheek gebruiken</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Check online for updated versions of the Lamp library</source>
        <translation>Online controleren op nieuwe versies van de lampbibliotheek</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Close this dialog menu</source>
        <translation>Dit venster sluiten</translation>
    </message>
    <message>
        <source>no directory has been set</source>
        <translation>er is geen map ingesteld</translation>
    </message>
    <message>
        <source>no valid Lamp Library found!</source>
        <translation>geen geldige lampbibliotheek gevonden!</translation>
    </message>
    <message>
        <source>Download and install the this version.</source>
        <translation>Deze versie downloaden en installeren.</translation>
    </message>
    <message>
        <source>Re-install</source>
        <translation>Opnieuw installeren</translation>
    </message>
    <message>
        <source>Specify a directory first</source>
        <translation>Kies eerst een map</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Downloaden ...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>Inlezen...</translation>
    </message>
    <message>
        <source>Select Lamp Library Directory</source>
        <translation>Map van de lampbibliotheek kiezen</translation>
    </message>
    <message>
        <source>Reloaded Lamp Library</source>
        <translation>Lampbibliotheek opnieuw geladen</translation>
    </message>
    <message>
        <source>Succesfully reloaded the Lamp library.</source>
        <translation>De lampbibliotheek is opnieuw geladen.</translation>
    </message>
    <message>
        <source>Reloading Failed</source>
        <translation>Opnieuw laden mislukt</translation>
    </message>
    <message>
        <source>Failed to reload the Lamp library!</source>
        <translation>De lampbibliotheek kon niet opnieuw worden geladen!</translation>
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
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nieuw project</translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation>Project &amp;openen</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>Project op&amp;slaan</translation>
    </message>
    <message>
        <source>Save Project As...</source>
        <translation>Project opslaan als...</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>About &amp;TessaraMonitor</source>
        <translation>Over &amp;TessaraMonitor</translation>
    </message>
    <message>
        <source>Reset Pellion</source>
        <translation>Pellion resetten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Werkbalken</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>File toolbar</source>
        <translation>Werkbalk Bestand</translation>
    </message>
    <message>
        <source>Window toolbar</source>
        <translation>Werkbalk Venster</translation>
    </message>
    <message>
        <source>Project toolbar</source>
        <translation>Werkbalk Project</translation>
    </message>
    <message>
        <source>Project: &lt;b&gt;%1&lt;/b&gt; (%2)</source>
        <translation>Project: &lt;b&gt;%1&lt;/b&gt; (%2)</translation>
    </message>
    <message>
        <source>ArtNet Log</source>
        <translation>ArtNet-logboek</translation>
    </message>
    <message>
        <source>Network Devices</source>
        <translation>Netwerkapparaten</translation>
    </message>
    <message>
        <source>Network Statistics</source>
        <translation>Netwerkstatistieken</translation>
    </message>
    <message>
        <source>Do you want to save changes before quiting TessaraMonitor</source>
        <translation>Wilt u de wijzigingen opslaan voordat u TessaraMonitor afsluit?</translation>
    </message>
    <message>
        <source>ArtNet Universes</source>
        <translation>ArtNet-universes</translation>
    </message>
    <message>
        <source>TestLab</source>
        <translation>TestLab</translation>
    </message>
    <message>
        <source>DMX Generator</source>
        <translation>DMX-generator</translation>
    </message>
    <message>
        <source>Lamp Library Manager</source>
        <translation>Lampbibliotheekbeheer</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Lamp library</source>
        <translation>Armaturenbibliotheek</translation>
    </message>
    <message>
        <source>DMX conflict check</source>
        <translation>DMX-conflictcontrole</translation>
    </message>
    <message>
        <source>RDM DMX Conflict checker</source>
        <translation>RDM DMX-conflictcontrole</translation>
    </message>
    <message>
        <source>RDM Devices</source>
        <translation>RDM-apparaten</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>&amp;Rdm</source>
        <translation>&amp;Rdm</translation>
    </message>
    <message>
        <source>RDM error log</source>
        <translation>RDM-foutenlogboek</translation>
    </message>
    <message>
        <source>RDM sensors</source>
        <translation>RDM-sensoren</translation>
    </message>
    <message>
        <source>Load custom PIDs</source>
        <translation>Aangepaste PID&apos;s laden</translation>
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
    <message>
        <source>Bandwith monitor</source>
        <translation>Bandbreedtemonitor</translation>
    </message>
    <message>
        <source>List Profiles</source>
        <translation>Profielen tonen</translation>
    </message>
</context>
<context>
    <name>NetworkStat</name>
    <message>
        <source>ArtNet</source>
        <translation>ArtNet</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>Actueel:</translation>
    </message>
    <message>
        <source>Peak:</source>
        <translation>Piek:</translation>
    </message>
    <message>
        <source>Packet count:</source>
        <translation>Pakketten:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Network speed</source>
        <translation>Netwerksnelheid</translation>
    </message>
    <message>
        <source>10Mbps</source>
        <translation>10 Mbit/s</translation>
    </message>
    <message>
        <source>100Mbps</source>
        <translation>100 Mbit/s</translation>
    </message>
    <message>
        <source>1Gbps</source>
        <translation>1 Gbit/s</translation>
    </message>
</context>
<context>
    <name>NodeProfileList</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Error: Got no reply from device.
Please try again</source>
        <translation>Fout: geen antwoord van het apparaat.
Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Select a profile</source>
        <translation>Kies een profiel</translation>
    </message>
    <message>
        <source>Profiles (*.prf)</source>
        <translation>Profielen (*.prf)</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source>Uploading firmware.
Please wait, this may take a while.</source>
        <translation>Firmware wordt verzonden.
Even geduld, dit kan even duren.</translation>
    </message>
    <message>
        <source>Updating firmware.
This may take up to 3 minutes.</source>
        <translation>Firmware wordt bijgewerkt.
Dit kan tot 3 minuten duren.</translation>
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
    <message>
        <source>Mail password</source>
        <translation>E-mailwachtwoord</translation>
    </message>
    <message>
        <source>The mail password could not be stored in the system&apos;s credential store.
It is kept only until the program ends.</source>
        <translation>Het e-mailwachtwoord kon niet in de wachtwoordopslag van het systeem worden bewaard.
Het blijft alleen bewaard tot het programma wordt afgesloten.</translation>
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
    <name>ProfileIpMapDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Get Nodes</source>
        <translation>Nodes ophalen</translation>
    </message>
</context>
<context>
    <name>ProfileList</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
</context>
<context>
    <name>ProfileListDialog</name>
    <message>
        <source>Choose a profile slot</source>
        <translation>Kies een profielplaats</translation>
    </message>
    <message>
        <source>Progress log</source>
        <translation>Voortgangslog</translation>
    </message>
</context>
<context>
    <name>ProfileManagerButton</name>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Text...</source>
        <translation>Tekst...</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Afbeelding...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Afbeeldingen (*.png *.xpm *.jpg)</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>ProfileMapModel</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>The Lamp Library has not yet been installed.&lt;br&gt;&lt;br&gt;Do you wish to download and install the latest version?</source>
        <translation>De lampbibliotheek is nog niet geïnstalleerd.&lt;br&gt;&lt;br&gt;Wilt u de nieuwste versie downloaden en installeren?</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>could not connect to </source>
        <translation>kon geen verbinding maken met </translation>
    </message>
    <message>
        <source> to retrieve the latest version</source>
        <translation> om de nieuwste versie op te halen</translation>
    </message>
    <message>
        <source>Select Lamp Library installation directory</source>
        <translation>Installatiemap van de lampbibliotheek kiezen</translation>
    </message>
    <message>
        <source>Parsing the Lamp library failed!</source>
        <translation>Het inlezen van de lampbibliotheek is mislukt!</translation>
    </message>
    <message>
        <source>Failed to parse the Lamp library!</source>
        <translation>De lampbibliotheek kon niet worden ingelezen!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimaal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimaal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Flicker </source>
        <translation>Flikkering </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>Load Custom PIDs</source>
        <translation>Aangepaste PID&apos;s laden</translation>
    </message>
    <message>
        <source>Custom PID (*.xml)</source>
        <translation>Aangepaste PID&apos;s (*.xml)</translation>
    </message>
</context>
<context>
    <name>RavelinDeviceSchedule</name>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Vrijgeven</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Unpatch</source>
        <translation>Patch opheffen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>RavelinDeviceScheduleModel</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Patched</source>
        <translation>Gepatcht</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
</context>
<context>
    <name>RavelinPatchTabWidget</name>
    <message>
        <source>Universe:</source>
        <translation>Universe:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanaal:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Uitlijning:</translation>
    </message>
</context>
<context>
    <name>RavelinPatchWidget</name>
    <message>
        <source>Device select</source>
        <translation>Apparaatkeuze</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabrikant:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Schedule operations</source>
        <translation>Lijstbewerkingen</translation>
    </message>
    <message>
        <source>Start ID:</source>
        <translation>Start-ID:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Aantal:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add &amp;&amp; Patch</source>
        <translation>Toevoegen &amp;&amp; patchen</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Geen voorbeeld</translation>
    </message>
    <message>
        <source>Device ID %1 already used in device schedule
</source>
        <translation>Apparaat-ID %1 wordt al gebruikt in de apparatenlijst
</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritieke fout</translation>
    </message>
    <message>
        <source>Device %1: %2
</source>
        <translation>Apparaat %1: %2
</translation>
    </message>
    <message>
        <source>Unable to patch following devices some patch channels are already in use:
</source>
        <translation>Kan de volgende apparaten niet patchen, sommige kanalen zijn al in gebruik:
</translation>
    </message>
    <message>
        <source>
Devices are added to schedule but left unpatched.</source>
        <translation>
De apparaten zijn aan de lijst toegevoegd maar niet gepatcht.</translation>
    </message>
    <message>
        <source>No lamp library is set. Choose its folder or download it with Tools &gt; Lamp Library Manager, then pick a manufacturer and a type here.</source>
        <translation>Er is geen lampbibliotheek ingesteld. Kies de map of download de bibliotheek via Extra &gt; Lampbibliotheekbeheer en kies hier daarna een fabrikant en een type.</translation>
    </message>
</context>
<context>
    <name>RbxDuv210Test</name>
    <message>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Set all input switches bidirectional %1</source>
        <translation>Zet alle ingangsschakelaars bidirectioneel %1</translation>
    </message>
    <message>
        <source>Set all output switches to zone %1</source>
        <translation>Zet alle uitgangsschakelaars op zone %1</translation>
    </message>
</context>
<context>
    <name>RdmContainer</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Unknown status type (%1)</source>
        <translation>Onbekend statustype (%1)</translation>
    </message>
    <message>
        <source>Unknown category (%1)</source>
        <translation>Onbekende categorie (%1)</translation>
    </message>
    <message>
        <source>Unknown type (%1)</source>
        <translation>Onbekend type (%1)</translation>
    </message>
    <message>
        <source>Unkown unit (%1)</source>
        <translation>Onbekende eenheid (%1)</translation>
    </message>
    <message>
        <source>Unknown prefix (%1)</source>
        <translation>Onbekend voorvoegsel (%1)</translation>
    </message>
    <message>
        <source>Unknown state (%1)</source>
        <translation>Onbekende toestand (%1)</translation>
    </message>
    <message>
        <source>Unknown mode (%1)</source>
        <translation>Onbekende modus (%1)</translation>
    </message>
    <message>
        <source>Unknown power state (%1)</source>
        <translation>Onbekende voedingstoestand (%1)</translation>
    </message>
    <message>
        <source>Unknown nack (%1)</source>
        <translation>Onbekende NACK (%1)</translation>
    </message>
    <message>
        <source>Unknown data tyep (%1)</source>
        <translation>Onbekend gegevenstype (%1)</translation>
    </message>
    <message>
        <source>Unknown paramter command class (%1)</source>
        <translation>Onbekende parametercommandoklasse (%1)</translation>
    </message>
    <message>
        <source>Unknown invert value (%1)</source>
        <translation>Onbekende inverteerwaarde (%1)</translation>
    </message>
    <message>
        <source>Unknown endpoint mode %1</source>
        <translation>Onbekende eindpuntmodus %1</translation>
    </message>
    <message>
        <source>Unknown version</source>
        <translation>Onbekende versie</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Onbekende modus</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Niet ondersteund</translation>
    </message>
    <message>
        <source>Unknown timing</source>
        <translation>Onbekende timing</translation>
    </message>
    <message>
        <source>Discovery unique branch</source>
        <translation>Detectie: unieke tak</translation>
    </message>
    <message>
        <source>Discovery mute</source>
        <translation>Detectie: dempen</translation>
    </message>
    <message>
        <source>Discovery un mute</source>
        <translation>Detectie: dempen opheffen</translation>
    </message>
    <message>
        <source>Proxied devices</source>
        <translation>Geproxyde apparaten</translation>
    </message>
    <message>
        <source>Proxied device count</source>
        <translation>Aantal geproxyde apparaten</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>Communicatiestatus</translation>
    </message>
    <message>
        <source>Queued message</source>
        <translation>Bericht in wachtrij</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Statusbericht</translation>
    </message>
    <message>
        <source>StatusIdDescription</source>
        <translation>Beschrijving status-ID</translation>
    </message>
    <message>
        <source>Clear status id</source>
        <translation>Status-ID wissen</translation>
    </message>
    <message>
        <source>Sub-Device status reporting threshold</source>
        <translation>Drempel statusmelding subapparaat</translation>
    </message>
    <message>
        <source>Supported parameters</source>
        <translation>Ondersteunde parameters</translation>
    </message>
    <message>
        <source>Parameter description</source>
        <translation>Parameterbeschrijving</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Product detail id list</source>
        <translation>Lijst met productdetail-ID&apos;s</translation>
    </message>
    <message>
        <source>Device model description</source>
        <translation>Beschrijving apparaatmodel</translation>
    </message>
    <message>
        <source>Manufacturer label</source>
        <translation>Fabrikantlabel</translation>
    </message>
    <message>
        <source>Device label</source>
        <translation>Apparaatlabel</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Fabrieksinstellingen</translation>
    </message>
    <message>
        <source>Language capabilities</source>
        <translation>Beschikbare talen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Software version label</source>
        <translation>Label softwareversie</translation>
    </message>
    <message>
        <source>Boot software version id</source>
        <translation>ID bootsoftwareversie</translation>
    </message>
    <message>
        <source>Boot software version label</source>
        <translation>Label bootsoftwareversie</translation>
    </message>
    <message>
        <source>Dmx personality</source>
        <translation>DMX-persoonlijkheid</translation>
    </message>
    <message>
        <source>Dmx personality description</source>
        <translation>Beschrijving DMX-persoonlijkheid</translation>
    </message>
    <message>
        <source>Dmx start address</source>
        <translation>DMX-startadres</translation>
    </message>
    <message>
        <source>Slot info</source>
        <translation>Slotinformatie</translation>
    </message>
    <message>
        <source>Slot description</source>
        <translation>Slotbeschrijving</translation>
    </message>
    <message>
        <source>Default slot value</source>
        <translation>Standaardwaarde slot</translation>
    </message>
    <message>
        <source>Dmx block address</source>
        <translation>DMX-blokadres</translation>
    </message>
    <message>
        <source>Dmx fail mode</source>
        <translation>DMX-uitvalmodus</translation>
    </message>
    <message>
        <source>Dmx start up mode</source>
        <translation>DMX-opstartmodus</translation>
    </message>
    <message>
        <source>Sensor definition</source>
        <translation>Sensordefinitie</translation>
    </message>
    <message>
        <source>Sensor value</source>
        <translation>Sensorwaarde</translation>
    </message>
    <message>
        <source>Record sensors</source>
        <translation>Sensoren vastleggen</translation>
    </message>
    <message>
        <source>Dimmer info</source>
        <translation>Dimmerinformatie</translation>
    </message>
    <message>
        <source>Minimum level</source>
        <translation>Minimumniveau</translation>
    </message>
    <message>
        <source>Maximum level</source>
        <translation>Maximumniveau</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Curve description</source>
        <translation>Curvebeschrijving</translation>
    </message>
    <message>
        <source>Output response time</source>
        <translation>Reactietijd uitgang</translation>
    </message>
    <message>
        <source>Output response time description</source>
        <translation>Beschrijving reactietijd uitgang</translation>
    </message>
    <message>
        <source>Modulation frequency</source>
        <translation>Modulatiefrequentie</translation>
    </message>
    <message>
        <source>Modulation frequency description</source>
        <translation>Beschrijving modulatiefrequentie</translation>
    </message>
    <message>
        <source>Device hours</source>
        <translation>Bedrijfsuren apparaat</translation>
    </message>
    <message>
        <source>Lamp hours</source>
        <translation>Lampuren</translation>
    </message>
    <message>
        <source>Lamp strikes</source>
        <translation>Lampontstekingen</translation>
    </message>
    <message>
        <source>Lamp state</source>
        <translation>Lamptoestand</translation>
    </message>
    <message>
        <source>Lamp on mode</source>
        <translation>Lamp-aanmodus</translation>
    </message>
    <message>
        <source>Device power cycles</source>
        <translation>Inschakelcycli apparaat</translation>
    </message>
    <message>
        <source>Device burn in</source>
        <translation>Inbranden apparaat</translation>
    </message>
    <message>
        <source>Display invert</source>
        <translation>Display omkeren</translation>
    </message>
    <message>
        <source>Display level</source>
        <translation>Displayhelderheid</translation>
    </message>
    <message>
        <source>Pan invert</source>
        <translation>Pan omkeren</translation>
    </message>
    <message>
        <source>Tilt invert</source>
        <translation>Tilt omkeren</translation>
    </message>
    <message>
        <source>Pan tilt swap</source>
        <translation>Pan/tilt verwisselen</translation>
    </message>
    <message>
        <source>Real time clock</source>
        <translation>Realtimeklok</translation>
    </message>
    <message>
        <source>Lock pin</source>
        <translation>Vergrendelings-PIN</translation>
    </message>
    <message>
        <source>Lock state</source>
        <translation>Vergrendelingstoestand</translation>
    </message>
    <message>
        <source>Lock state description</source>
        <translation>Beschrijving vergrendelingstoestand</translation>
    </message>
    <message>
        <source>List interfaces</source>
        <translation>Lijst met interfaces</translation>
    </message>
    <message>
        <source>Interface label</source>
        <translation>Interfacelabel</translation>
    </message>
    <message>
        <source>Interface hardware type 1</source>
        <translation>Hardwaretype interface 1</translation>
    </message>
    <message>
        <source>IPv4 DHCP mode</source>
        <translation>IPv4 DHCP-modus</translation>
    </message>
    <message>
        <source>IPv4 zeroconf mode</source>
        <translation>IPv4 zeroconf-modus</translation>
    </message>
    <message>
        <source>IPv4 current address</source>
        <translation>Huidig IPv4-adres</translation>
    </message>
    <message>
        <source>IPv4 static address</source>
        <translation>Statisch IPv4-adres</translation>
    </message>
    <message>
        <source>Interface renew DHCP</source>
        <translation>DHCP van interface vernieuwen</translation>
    </message>
    <message>
        <source>Interface release DHCP</source>
        <translation>DHCP van interface vrijgeven</translation>
    </message>
    <message>
        <source>Interface apply configuration</source>
        <translation>Interfaceconfiguratie toepassen</translation>
    </message>
    <message>
        <source>IPv4 default route</source>
        <translation>IPv4-standaardroute</translation>
    </message>
    <message>
        <source>DNS IPv4 name server</source>
        <translation>DNS IPv4-naamserver</translation>
    </message>
    <message>
        <source>DNS host name</source>
        <translation>DNS-hostnaam</translation>
    </message>
    <message>
        <source>DNS domain name</source>
        <translation>DNS-domeinnaam</translation>
    </message>
    <message>
        <source>Endpoint list</source>
        <translation>Lijst met eindpunten</translation>
    </message>
    <message>
        <source>Endpoint list change</source>
        <translation>Wijziging eindpuntlijst</translation>
    </message>
    <message>
        <source>Identify endpoint</source>
        <translation>Eindpunt identificeren</translation>
    </message>
    <message>
        <source>Endpoint to universe</source>
        <translation>Eindpunt naar universe</translation>
    </message>
    <message>
        <source>Endpoint mode</source>
        <translation>Eindpuntmodus</translation>
    </message>
    <message>
        <source>Endpoint label</source>
        <translation>Eindpuntlabel</translation>
    </message>
    <message>
        <source>Rdm Traffic enable</source>
        <translation>RDM-verkeer inschakelen</translation>
    </message>
    <message>
        <source>Discovery state</source>
        <translation>Detectietoestand</translation>
    </message>
    <message>
        <source>Background discovery</source>
        <translation>Detectie op de achtergrond</translation>
    </message>
    <message>
        <source>Endpoint timing</source>
        <translation>Eindpunttiming</translation>
    </message>
    <message>
        <source>Endpoint timing description</source>
        <translation>Beschrijving eindpunttiming</translation>
    </message>
    <message>
        <source>Endpoint devices</source>
        <translation>Apparaten van eindpunt</translation>
    </message>
    <message>
        <source>Endpoint device list change</source>
        <translation>Wijziging apparatenlijst eindpunt</translation>
    </message>
    <message>
        <source>Binding control fields</source>
        <translation>Bindingsbesturingsvelden</translation>
    </message>
    <message>
        <source>Background queued status policy</source>
        <translation>Beleid voor achtergrondstatus in wachtrij</translation>
    </message>
    <message>
        <source>Background queued status policy description</source>
        <translation>Beschrijving beleid voor achtergrondstatus in wachtrij</translation>
    </message>
    <message>
        <source>Identify device</source>
        <translation>Apparaat identificeren</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>Apparaat resetten</translation>
    </message>
    <message>
        <source>Power state</source>
        <translation>Voedingstoestand</translation>
    </message>
    <message>
        <source>Perform self test</source>
        <translation>Zelftest uitvoeren</translation>
    </message>
    <message>
        <source>Self test description</source>
        <translation>Beschrijving zelftest</translation>
    </message>
    <message>
        <source>Capture preset</source>
        <translation>Preset vastleggen</translation>
    </message>
    <message>
        <source>Preset playback</source>
        <translation>Preset afspelen</translation>
    </message>
    <message>
        <source>Identify mode</source>
        <translation>Identificatiemodus</translation>
    </message>
    <message>
        <source>Preset info</source>
        <translation>Presetinformatie</translation>
    </message>
    <message>
        <source>Preset status</source>
        <translation>Presetstatus</translation>
    </message>
    <message>
        <source>Preset merge mode</source>
        <translation>Presetsamenvoegmodus</translation>
    </message>
    <message>
        <source>Power on self test</source>
        <translation>Zelftest bij inschakelen</translation>
    </message>
    <message>
        <source>Start code filter description</source>
        <translation>Beschrijving startcodefilter</translation>
    </message>
    <message>
        <source>Start code filter</source>
        <translation>Startcodefilter</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>Detectie</translation>
    </message>
    <message>
        <source>Discovery response</source>
        <translation>Detectieantwoord</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>Get response</source>
        <translation>Get-antwoord</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Set response</source>
        <translation>Set-antwoord</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation>Advies</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Advisory Cleared</source>
        <translation>Advies opgeheven</translation>
    </message>
    <message>
        <source>Warning Cleared</source>
        <translation>Waarschuwing opgeheven</translation>
    </message>
    <message>
        <source>Error Cleared</source>
        <translation>Fout opgeheven</translation>
    </message>
    <message>
        <source>Undeclared</source>
        <translation>Niet opgegeven</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>Armatuur</translation>
    </message>
    <message>
        <source>Fixture: Fixed</source>
        <translation>Armatuur: vast</translation>
    </message>
    <message>
        <source>Fixture: Moving Yoke</source>
        <translation>Armatuur: bewegende beugel</translation>
    </message>
    <message>
        <source>Fixture: Moving Mirror</source>
        <translation>Armatuur: bewegende spiegel</translation>
    </message>
    <message>
        <source>Fixture: Other</source>
        <translation>Armatuur: overig</translation>
    </message>
    <message>
        <source>Fixture Accesory</source>
        <translation>Armatuuraccessoire</translation>
    </message>
    <message>
        <source>Fixture Accesory: Color</source>
        <translation>Armatuuraccessoire: kleur</translation>
    </message>
    <message>
        <source>Fixture Accesory: Yoke</source>
        <translation>Armatuuraccessoire: beugel</translation>
    </message>
    <message>
        <source>Fixture Accesory: Mirror</source>
        <translation>Armatuuraccessoire: spiegel</translation>
    </message>
    <message>
        <source>Fixture Accesory: Effect</source>
        <translation>Armatuuraccessoire: effect</translation>
    </message>
    <message>
        <source>Fixture Accesory: Beam</source>
        <translation>Armatuuraccessoire: bundel</translation>
    </message>
    <message>
        <source>Fixture Accesory: Other</source>
        <translation>Armatuuraccessoire: overig</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projector</translation>
    </message>
    <message>
        <source>Projector: Fixed</source>
        <translation>Projector: vast</translation>
    </message>
    <message>
        <source>Projector: Moving Yoke</source>
        <translation>Projector: bewegende beugel</translation>
    </message>
    <message>
        <source>Projector: Moving Mirror</source>
        <translation>Projector: bewegende spiegel</translation>
    </message>
    <message>
        <source>Projector: Other</source>
        <translation>Projector: overig</translation>
    </message>
    <message>
        <source>Atmospheric</source>
        <translation>Atmosferisch</translation>
    </message>
    <message>
        <source>Atmospheric: Effect</source>
        <translation>Atmosferisch: effect</translation>
    </message>
    <message>
        <source>Atmospheric: Pyro</source>
        <translation>Atmosferisch: pyro</translation>
    </message>
    <message>
        <source>Atmospheric: Other</source>
        <translation>Atmosferisch: overig</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>Dimmer: AC Incandescent</source>
        <translation>Dimmer: AC gloeilamp</translation>
    </message>
    <message>
        <source>Dimmer: AC Fluorescent</source>
        <translation>Dimmer: AC fluorescentie</translation>
    </message>
    <message>
        <source>Dimmer: AC Cold Cathode</source>
        <translation>Dimmer: AC koude kathode</translation>
    </message>
    <message>
        <source>Dimmer: AC Non Dim</source>
        <translation>Dimmer: AC niet-dimbaar</translation>
    </message>
    <message>
        <source>Dimmer: AC Elv</source>
        <translation>Dimmer: AC ELV</translation>
    </message>
    <message>
        <source>Dimmer: AC Other</source>
        <translation>Dimmer: AC overig</translation>
    </message>
    <message>
        <source>Dimmer: Variable DC Level</source>
        <translation>Dimmer: variabel DC-niveau</translation>
    </message>
    <message>
        <source>Dimmer: DC PWM</source>
        <translation>Dimmer: DC PWM</translation>
    </message>
    <message>
        <source>Dimmer: CS LED</source>
        <translation>Dimmer: CS LED</translation>
    </message>
    <message>
        <source>Dimmer: Other</source>
        <translation>Dimmer: overig</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Power: Controller</source>
        <translation>Vermogen: controller</translation>
    </message>
    <message>
        <source>Power: Generator</source>
        <translation>Vermogen: generator</translation>
    </message>
    <message>
        <source>Power: Other</source>
        <translation>Vermogen: overig</translation>
    </message>
    <message>
        <source>Scenic</source>
        <translation>Decor</translation>
    </message>
    <message>
        <source>Scenic: Rotators / Kabuki etc.</source>
        <translation>Decor: rotators / kabuki enz.</translation>
    </message>
    <message>
        <source>Scenic: Other</source>
        <translation>Decor: overig</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data: Splitters/ nodes</source>
        <translation>Data: splitters / nodes</translation>
    </message>
    <message>
        <source>Data: Protocol convertor</source>
        <translation>Data: protocolconverter</translation>
    </message>
    <message>
        <source>Data: Other</source>
        <translation>Data: overig</translation>
    </message>
    <message>
        <source>Audio-Visual (AV)</source>
        <translation>Audiovisueel (AV)</translation>
    </message>
    <message>
        <source>AV: Audio</source>
        <translation>AV: audio</translation>
    </message>
    <message>
        <source>AV: Video</source>
        <translation>AV: video</translation>
    </message>
    <message>
        <source>AV: Other</source>
        <translation>AV: overig</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Bewaking</translation>
    </message>
    <message>
        <source>Monitor: AC line voltage / corrent / power</source>
        <translation>Bewaking: AC-netspanning / stroom / vermogen</translation>
    </message>
    <message>
        <source>Monitor: DC line voltage / corrent / power</source>
        <translation>Bewaking: DC-spanning / stroom / vermogen</translation>
    </message>
    <message>
        <source>Monitor: Environmenal</source>
        <translation>Bewaking: omgeving</translation>
    </message>
    <message>
        <source>Monitor: Other</source>
        <translation>Bewaking: overig</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Control: Controller</source>
        <translation>Besturing: controller</translation>
    </message>
    <message>
        <source>Control: Backup device</source>
        <translation>Besturing: reserveapparaat</translation>
    </message>
    <message>
        <source>Control: Other</source>
        <translation>Besturing: overig</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test: Equipment</source>
        <translation>Test: apparatuur</translation>
    </message>
    <message>
        <source>Test: Other</source>
        <translation>Test: overig</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Weerstand</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Versnelling</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Kracht</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Positie X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Positie Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Positie Z</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Hoeksnelheid</translation>
    </message>
    <message>
        <source>Luminous intensity</source>
        <translation>Lichtsterkte</translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation>Lichtstroom</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Verlichtingssterkte</translation>
    </message>
    <message>
        <source>Chrominance red</source>
        <translation>Chrominantie rood</translation>
    </message>
    <message>
        <source>Chrominance green</source>
        <translation>Chrominantie groen</translation>
    </message>
    <message>
        <source>Chrominance blue</source>
        <translation>Chrominantie blauw</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <source>Counter (16 bit)</source>
        <translation>Teller (16 bit)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
    <message>
        <source>Degrees Centigrade</source>
        <translation>Graden Celsius</translation>
    </message>
    <message>
        <source>Volts DC</source>
        <translation>Volt DC</translation>
    </message>
    <message>
        <source>Volts AC Peak</source>
        <translation>Volt AC piek</translation>
    </message>
    <message>
        <source>Volts AC RMS</source>
        <translation>Volt AC RMS</translation>
    </message>
    <message>
        <source>Amperes DC</source>
        <translation>Ampère DC</translation>
    </message>
    <message>
        <source>Amperes AC Peak</source>
        <translation>Ampère AC piek</translation>
    </message>
    <message>
        <source>Amperes AC RMS</source>
        <translation>Ampère AC RMS</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogram</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Square Meters</source>
        <translation>Vierkante meter</translation>
    </message>
    <message>
        <source>Cubic Meters</source>
        <translation>Kubieke meter</translation>
    </message>
    <message>
        <source>Kilograms per meter cubed</source>
        <translation>Kilogram per kubieke meter</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <translation>Meter per seconde</translation>
    </message>
    <message>
        <source>Meters per second squared</source>
        <translation>Meter per seconde kwadraat</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>Joule</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>Pascal</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Graad</translation>
    </message>
    <message>
        <source>Steradian</source>
        <translation>Steradiaal</translation>
    </message>
    <message>
        <source>Candela</source>
        <translation>Candela</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>Lumen</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Ire</source>
        <translation>IRE</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Deci</source>
        <translation>Deci</translation>
    </message>
    <message>
        <source>Centi</source>
        <translation>Centi</translation>
    </message>
    <message>
        <source>Milli</source>
        <translation>Milli</translation>
    </message>
    <message>
        <source>Micro</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Pico</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Fempto</source>
        <translation>Femto</translation>
    </message>
    <message>
        <source>Atto</source>
        <translation>Atto</translation>
    </message>
    <message>
        <source>Zepto</source>
        <translation>Zepto</translation>
    </message>
    <message>
        <source>Yocto</source>
        <translation>Yocto</translation>
    </message>
    <message>
        <source>Deca</source>
        <translation>Deca</translation>
    </message>
    <message>
        <source>Hecto</source>
        <translation>Hecto</translation>
    </message>
    <message>
        <source>Kilo</source>
        <translation>Kilo</translation>
    </message>
    <message>
        <source>Mega</source>
        <translation>Mega</translation>
    </message>
    <message>
        <source>Giga</source>
        <translation>Giga</translation>
    </message>
    <message>
        <source>Terra</source>
        <translation>Tera</translation>
    </message>
    <message>
        <source>Peta</source>
        <translation>Peta</translation>
    </message>
    <message>
        <source>Exa</source>
        <translation>Exa</translation>
    </message>
    <message>
        <source>Zetta</source>
        <translation>Zetta</translation>
    </message>
    <message>
        <source>Yotta</source>
        <translation>Yotta</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Ontsteken</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Stand-by</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Niet aanwezig</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>After Cal/Home</source>
        <translation>Na kalibratie/home</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Opvallend</translation>
    </message>
    <message>
        <source>%L failed calibration</source>
        <translation>%L: kalibratie mislukt</translation>
    </message>
    <message>
        <source>%L sensor not found</source>
        <translation>%L: sensor niet gevonden</translation>
    </message>
    <message>
        <source>%L sensor always on</source>
        <translation>%L: sensor altijd aan</translation>
    </message>
    <message>
        <source>%L feedback error</source>
        <translation>%L: terugkoppelfout</translation>
    </message>
    <message>
        <source>%L index circuit error</source>
        <translation>%L: fout in indexcircuit</translation>
    </message>
    <message>
        <source>Lamp doused</source>
        <translation>Lamp gedoofd</translation>
    </message>
    <message>
        <source>Lamp failed to strike</source>
        <translation>Lamp ontsteekt niet</translation>
    </message>
    <message>
        <source>Lamp access open</source>
        <translation>Lamptoegang open</translation>
    </message>
    <message>
        <source>Lamp on without command</source>
        <translation>Lamp aan zonder commando</translation>
    </message>
    <message>
        <source>Sensor %d over temp at %d degrees C</source>
        <translation>Sensor %d te warm: %d graden C</translation>
    </message>
    <message>
        <source>Sensor %d under temp at %d degrees C</source>
        <translation>Sensor %d te koud: %d graden C</translation>
    </message>
    <message>
        <source>Sensor %d out of range</source>
        <translation>Sensor %d buiten bereik</translation>
    </message>
    <message>
        <source>Phase %d over voltage at %d V.</source>
        <translation>Fase %d overspanning: %d V.</translation>
    </message>
    <message>
        <source>Phase %d under voltage at %d V.</source>
        <translation>Fase %d onderspanning: %d V.</translation>
    </message>
    <message>
        <source>Phase %d over current at %d A.</source>
        <translation>Fase %d overstroom: %d A.</translation>
    </message>
    <message>
        <source>Phase %d under current at %d A.</source>
        <translation>Fase %d onderstroom: %d A.</translation>
    </message>
    <message>
        <source>Phase %d is at %d degrees</source>
        <translation>Fase %d staat op %d graden</translation>
    </message>
    <message>
        <source>Phase %d Error.</source>
        <translation>Fout in fase %d.</translation>
    </message>
    <message>
        <source>%d Amps</source>
        <translation>%d ampère</translation>
    </message>
    <message>
        <source>%d Volts</source>
        <translation>%d volt</translation>
    </message>
    <message>
        <source>No Dimmer</source>
        <translation>Geen dimmer</translation>
    </message>
    <message>
        <source>Tripped Breaker</source>
        <translation>Zekering uitgeschakeld</translation>
    </message>
    <message>
        <source>%d Watts</source>
        <translation>%d watt</translation>
    </message>
    <message>
        <source>Dimmer Failure</source>
        <translation>Dimmerstoring</translation>
    </message>
    <message>
        <source>Panic Mode</source>
        <translation>Paniekmodus</translation>
    </message>
    <message>
        <source>Lamp or cable failure</source>
        <translation>Lamp- of kabelstoring</translation>
    </message>
    <message>
        <source>%L ready</source>
        <translation>%L gereed</translation>
    </message>
    <message>
        <source>%L not ready</source>
        <translation>%L niet gereed</translation>
    </message>
    <message>
        <source>%L low fluid</source>
        <translation>%L: vloeistof bijna op</translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation>EEPROM-fout</translation>
    </message>
    <message>
        <source>RAM error</source>
        <translation>RAM-fout</translation>
    </message>
    <message>
        <source>FPGA programming error</source>
        <translation>FPGA-programmeerfout</translation>
    </message>
    <message>
        <source>Proxy Drop: PID %x at TN %d</source>
        <translation>Proxy verworpen: PID %x bij TN %d</translation>
    </message>
    <message>
        <source>DMX ASC %x received OK</source>
        <translation>DMX ASC %x goed ontvangen</translation>
    </message>
    <message>
        <source>DMX ASC %x now droped</source>
        <translation>DMX ASC %x nu weggevallen</translation>
    </message>
    <message>
        <source>DMX NSC never received</source>
        <translation>DMX NSC nooit ontvangen</translation>
    </message>
    <message>
        <source>DMX NSC received, now dropped</source>
        <translation>DMX NSC ontvangen, nu weggevallen</translation>
    </message>
    <message>
        <source>DMX NSC timing or packet error</source>
        <translation>DMX NSC: timing- of pakketfout</translation>
    </message>
    <message>
        <source>DMX NSC received OK</source>
        <translation>DMX NSC goed ontvangen</translation>
    </message>
    <message>
        <source>Unknown PID</source>
        <translation>Onbekende PID</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Formaatfout</translation>
    </message>
    <message>
        <source>Hardware fault</source>
        <translation>Hardwarefout</translation>
    </message>
    <message>
        <source>Proxy Reject</source>
        <translation>Proxy geweigerd</translation>
    </message>
    <message>
        <source>Write protect</source>
        <translation>Schrijfbeveiliging</translation>
    </message>
    <message>
        <source>Unsupported command class</source>
        <translation>Niet-ondersteunde commandoklasse</translation>
    </message>
    <message>
        <source>Data out of range</source>
        <translation>Gegevens buiten bereik</translation>
    </message>
    <message>
        <source>Buffer full</source>
        <translation>Buffer vol</translation>
    </message>
    <message>
        <source>Packet size unsupported</source>
        <translation>Pakketgrootte niet ondersteund</translation>
    </message>
    <message>
        <source>Sub-device is out of range or unknown</source>
        <translation>Subapparaat buiten bereik of onbekend</translation>
    </message>
    <message>
        <source>Proxy buffer full</source>
        <translation>Proxybuffer vol</translation>
    </message>
    <message>
        <source>Action not supported</source>
        <translation>Actie niet ondersteund</translation>
    </message>
    <message>
        <source>Endpoint number invalid</source>
        <translation>Ongeldig eindpuntnummer</translation>
    </message>
    <message>
        <source>Invalid endpoint mode</source>
        <translation>Ongeldige eindpuntmodus</translation>
    </message>
    <message>
        <source>Unknown UID</source>
        <translation>Onbekende UID</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Bit field</source>
        <translation>Bitveld</translation>
    </message>
    <message>
        <source>Ascii</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Unsigned byte</source>
        <translation>Byte zonder teken</translation>
    </message>
    <message>
        <source>Signed byte</source>
        <translation>Byte met teken</translation>
    </message>
    <message>
        <source>Unsigned word</source>
        <translation>Woord zonder teken</translation>
    </message>
    <message>
        <source>Signed word</source>
        <translation>Woord met teken</translation>
    </message>
    <message>
        <source>Unsigned DWord</source>
        <translation>Dubbelwoord zonder teken</translation>
    </message>
    <message>
        <source>Signed DWord</source>
        <translation>Dubbelwoord met teken</translation>
    </message>
    <message>
        <source>Get and Set</source>
        <translation>Get en Set</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Full power off (no response)</source>
        <translation>Volledig uit (geen antwoord)</translation>
    </message>
    <message>
        <source>Shutdown (reset for normal)</source>
        <translation>Uitgeschakeld (reset voor normaal)</translation>
    </message>
    <message>
        <source>Normal operating mode</source>
        <translation>Normale werking</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitgang</translation>
    </message>
</context>
<context>
    <name>RdmControl</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1Incorrect checkum 0x%2, expected 0x%3</source>
        <translation>%1Onjuiste checksum 0x%2, verwacht 0x%3</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Invalid packet data length %1, expected %2 (max)</source>
        <translation>Ongeldige lengte van pakketgegevens %1, verwacht %2 (max)</translation>
    </message>
    <message>
        <source>%1Received Parameter description of unknown PID: %2</source>
        <translation>%1Parameterbeschrijving ontvangen van onbekende PID: %2</translation>
    </message>
    <message>
        <source>%1Unexpected DUID, not equal to this controller UID</source>
        <translation>%1Onverwachte DUID, niet gelijk aan de UID van deze controller</translation>
    </message>
    <message>
        <source>%1Unexpected transaction no %2, expected %3</source>
        <translation>%1Onverwacht transactienummer %2, verwacht %3</translation>
    </message>
    <message>
        <source>Unexpected large number of ACK_TIMER count: %1</source>
        <translation>Onverwacht groot aantal ACK_TIMER-antwoorden: %1</translation>
    </message>
    <message>
        <source>%1Nack with reason: %2</source>
        <translation>%1NACK met reden: %2</translation>
    </message>
    <message>
        <source>sub-devices are not currently linearly addressed as a contiguous block</source>
        <translation>subapparaten zijn momenteel niet lineair geadresseerd als aaneengesloten blok</translation>
    </message>
    <message>
        <source>%1Unknown custom PID</source>
        <translation>%1Onbekende eigen PID</translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidget</name>
    <message>
        <source>GroupBox</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Schrijven</translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidgetCustomPid</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Unsupported custom PID</source>
        <translation>Niet-ondersteunde eigen PID</translation>
    </message>
    <message>
        <source>&lt;b&gt;Incorrect PDL=%1 &lt;/b&gt;</source>
        <translation>&lt;b&gt;Onjuiste PDL=%1 &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidgetDmxModeInfo</name>
    <message>
        <source>GroupBox</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Vertraging</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Vasthouden</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>RdmDevice</name>
    <message>
        <source>Undefined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
</context>
<context>
    <name>RdmDeviceControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Allemaal samen</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Sub device</source>
        <translation>Subapparaat</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabrikant:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Firmware v.:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>Power/Lamp</source>
        <translation>Voeding/Lamp</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Eindpunt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Vertraging</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Vasthouden</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Onwaar</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Waar</translation>
    </message>
    <message>
        <source>Up time</source>
        <translation>Optijd</translation>
    </message>
    <message>
        <source>Down time</source>
        <translation>Aftijd</translation>
    </message>
    <message>
        <source>Wait time</source>
        <translation>Wachttijd</translation>
    </message>
    <message>
        <source>RDM device %1</source>
        <translation>RDM-apparaat %1</translation>
    </message>
    <message>
        <source>RDM device %1 (%2)</source>
        <translation>RDM-apparaat %1 (%2)</translation>
    </message>
    <message>
        <source>%1: sent, waiting for the device</source>
        <translation>%1: verzonden, wacht op het apparaat</translation>
    </message>
    <message>
        <source>%1: set, the device acknowledged it</source>
        <translation>%1: ingesteld, het apparaat heeft het bevestigd</translation>
    </message>
    <message>
        <source>%1: refused by the device (%2)</source>
        <translation>%1: geweigerd door het apparaat (%2)</translation>
    </message>
    <message>
        <source>%1: no answer from the device</source>
        <translation>%1: geen antwoord van het apparaat</translation>
    </message>
</context>
<context>
    <name>RdmDeviceData</name>
    <message>
        <source>&lt;h2&gt;RDM online status report from %1&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;RDM-onlinestatusrapport van %1&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Total number of RDM devices: %1&lt;/h3&gt;
</source>
        <translation>&lt;h3&gt;Totaal aantal RDM-apparaten: %1&lt;/h3&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font color=&quot;green&quot;&gt;&lt;b&gt;Devices online: %1&lt;/b&gt;&lt;/font&gt;&lt;/p&gt;
</source>
        <translation>&lt;p&gt;&lt;font color=&quot;green&quot;&gt;&lt;b&gt;Apparaten online: %1&lt;/b&gt;&lt;/font&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font color=&quot;red&quot;&gt;Devices offline: %1&lt;/font&gt;&lt;br&gt;
</source>
        <translation>&lt;p&gt;&lt;font color=&quot;red&quot;&gt;Apparaten offline: %1&lt;/font&gt;&lt;br&gt;
</translation>
    </message>
    <message>
        <source>&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;gray&quot;&gt;Devices discovered (not                    complete yet): %1&lt;/font&gt;&lt;/p&gt;
</source>
        <translation>&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;gray&quot;&gt;Ontdekte apparaten (nog niet compleet): %1&lt;/font&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>RDM online status report from %1</source>
        <translation>RDM-onlinestatusrapport van %1</translation>
    </message>
</context>
<context>
    <name>RdmDeviceTreeModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>RDM UID</source>
        <translation>RDM-UID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Korte naam</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universum</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>PWR State</source>
        <translation>Voedingsstatus</translation>
    </message>
    <message>
        <source>Lamp state</source>
        <translation>Lampstatus</translation>
    </message>
    <message>
        <source>Lamp hours</source>
        <translation>Lampuren</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>NS</source>
        <translation>NI</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NVT</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>niet gedefinieerd</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>No %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message>
        <source> (Unknown)</source>
        <translation> (Onbekend)</translation>
    </message>
    <message>
        <source> (Online)</source>
        <translation> (Online)</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (Offline)</translation>
    </message>
    <message>
        <source> (Error)</source>
        <translation> (Fout)</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;br /&gt;Manufacturer: %1</source>
        <translation>&lt;br /&gt;&lt;br /&gt;Fabrikant: %1</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versie: %1 (%2)</translation>
    </message>
    <message>
        <source>Sensors: %1</source>
        <translation>Sensoren: %1</translation>
    </message>
    <message>
        <source>Subdevices: %1</source>
        <translation>Subapparaten: %1</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>&lt;br /&gt;DMX fail mode: </source>
        <translation>&lt;br /&gt;DMX-uitvalmodus: </translation>
    </message>
    <message>
        <source>&lt;br /&gt;DMX start mode: </source>
        <translation>&lt;br /&gt;DMX-startmodus: </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Dimmer curve: %1</source>
        <translation>&lt;br /&gt;Dimcurve: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Identify state: %1</source>
        <translation>&lt;br /&gt;Identificatiestatus: %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Dev hours: %1</source>
        <translation>&lt;br /&gt;Apparaaturen: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp hours: %1</source>
        <translation>&lt;br /&gt;Lampuren: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp strikes: %1</source>
        <translation>&lt;br /&gt;Lampontstekingen: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp state: %1</source>
        <translation>&lt;br /&gt;Lampstatus: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp On mode: %1</source>
        <translation>&lt;br /&gt;Lamp-aanmodus: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Power cycles: %1</source>
        <translation>&lt;br /&gt;Inschakelcycli: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Power state: %1</source>
        <translation>&lt;br /&gt;Voedingsstatus: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Display invert: %1</source>
        <translation>&lt;br /&gt;Display omkeren: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Display level: %1</source>
        <translation>&lt;br /&gt;Displayniveau: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Pan invert: %1</source>
        <translation>&lt;br /&gt;Pan omkeren: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Tilt invert: %1</source>
        <translation>&lt;br /&gt;Tilt omkeren: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Factory default: %1</source>
        <translation>&lt;br /&gt;Fabrieksinstellingen: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lock state: %1</source>
        <translation>&lt;br /&gt;Vergrendelstatus: %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Endpoints: %1</source>
        <translation>&lt;br /&gt;Eindpunten: %1</translation>
    </message>
    <message>
        <source>Set factory defaults</source>
        <translation>Fabrieksinstellingen herstellen</translation>
    </message>
    <message>
        <source>Are you sure to set selected device(s) to factory default settings?</source>
        <translation>Weet u zeker dat u de geselecteerde apparaten naar de fabrieksinstellingen wilt terugzetten?</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>Apparaat resetten</translation>
    </message>
    <message>
        <source>Are you sure to reset the selected device(s)?</source>
        <translation>Weet u zeker dat u de geselecteerde apparaten wilt resetten?</translation>
    </message>
    <message>
        <source>Power state</source>
        <translation>Voedingsstatus</translation>
    </message>
    <message>
        <source>Are you sure to change the power state of the selected device(s)?</source>
        <translation>Weet u zeker dat u de voedingsstatus van de geselecteerde apparaten wilt wijzigen?</translation>
    </message>
</context>
<context>
    <name>RdmDeviceTreeWidget</name>
    <message>
        <source>Enable / disable RDM</source>
        <translation>RDM in-/uitschakelen</translation>
    </message>
    <message>
        <source>RDM Devices</source>
        <translation>RDM-apparaten</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Identify OFF</source>
        <translation>Identificatie UIT</translation>
    </message>
    <message>
        <source>Set all RDM devices identify off</source>
        <translation>Identificatie van alle RDM-apparaten uitzetten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refreshes RDM device info and do incremental discovery</source>
        <translation>Vernieuwt de RDM-apparaatgegevens en voert een incrementele detectie uit</translation>
    </message>
    <message>
        <source>Discovering...</source>
        <translation>Detecteren...</translation>
    </message>
    <message>
        <source>Force discovery</source>
        <translation>Detectie forceren</translation>
    </message>
    <message>
        <source>Clear RDM device data and forces nodes for full discovery</source>
        <translation>Wist de RDM-apparaatgegevens en dwingt de nodes tot een volledige detectie</translation>
    </message>
    <message>
        <source>RDM Devices (%1/%2)</source>
        <translation>RDM-apparaten (%1/%2)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificeren</translation>
    </message>
    <message>
        <source>Identify Mode</source>
        <translation>Identificatiemodus</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Luid</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Set mark</source>
        <translation>Markeren</translation>
    </message>
    <message>
        <source>Clear mark</source>
        <translation>Markering wissen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Persoonlijkheid</translation>
    </message>
    <message>
        <source>Dimmer curve</source>
        <translation>Dimcurve</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>Display invert</source>
        <translation>Display omkeren</translation>
    </message>
    <message>
        <source>Display level</source>
        <translation>Displayniveau</translation>
    </message>
    <message>
        <source>Pan invert</source>
        <translation>Pan omkeren</translation>
    </message>
    <message>
        <source>Tilt invert</source>
        <translation>Tilt omkeren</translation>
    </message>
    <message>
        <source>Pan/tilt swap</source>
        <translation>Pan/tilt wisselen</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Fabrieksinstellingen</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>Apparaat resetten</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Koud</translation>
    </message>
    <message>
        <source>Power state</source>
        <translation>Voedingsstatus</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Stand-by</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Set DMX fail mode</source>
        <translation>DMX-uitvalmodus instellen</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Niets doen</translation>
    </message>
    <message>
        <source>Resend last frame</source>
        <translation>Laatste frame opnieuw zenden</translation>
    </message>
    <message>
        <source>Send snapshot</source>
        <translation>Momentopname zenden</translation>
    </message>
    <message>
        <source>Set DMX startup mode</source>
        <translation>DMX-startmodus instellen</translation>
    </message>
    <message>
        <source>Capture snapshot</source>
        <translation>Momentopname vastleggen</translation>
    </message>
    <message>
        <source>Mail status</source>
        <translation>Status mailen</translation>
    </message>
    <message>
        <source>Lock state</source>
        <translation>Vergrendelingstoestand</translation>
    </message>
    <message>
        <source>Set lock pin</source>
        <translation>Vergrendel-pincode instellen</translation>
    </message>
    <message>
        <source>Upgrade firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>RDM requests sent in the last queue tick / node ports with a queue</source>
        <translation>RDM-verzoeken verzonden in de laatste wachtrijronde / nodepoorten met een wachtrij</translation>
    </message>
    <message>
        <source>RDM requests waiting to be sent</source>
        <translation>RDM-verzoeken die wachten op verzending</translation>
    </message>
</context>
<context>
    <name>RdmDmxConflictCheck</name>
    <message>
        <source>RDM - DMX Conflict checker</source>
        <translation>RDM - DMX-conflictcontrole</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Oplossen</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>Controle gestart</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Checking %1</source>
        <translation>%1 wordt gecontroleerd</translation>
    </message>
    <message>
        <source>%1, sub device %2 exceeds the border of 512                          channels</source>
        <translation>%1, subapparaat %2 overschrijdt de grens van 512                          kanalen</translation>
    </message>
    <message>
        <source>%1 conflicts with %2 : Univ %3 - Ch %4</source>
        <translation>%1 conflicteert met %2 : Univ %3 - Kan %4</translation>
    </message>
    <message>
        <source>Found %1 conflicting UIDs</source>
        <translation>%1 conflicterende UID&apos;s gevonden</translation>
    </message>
</context>
<context>
    <name>RdmEndpointTreeModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificeren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Niet ondersteund</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NVT</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;br /&gt;Manufacturer: %1</source>
        <translation>&lt;br /&gt;&lt;br /&gt;Fabrikant: %1</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Universe: %1</source>
        <translation>Universe: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Poort: %1</translation>
    </message>
</context>
<context>
    <name>RdmEndpointTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>RdmErrorLog</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>RdmLockPinDialog</name>
    <message>
        <source>Enter PIN...</source>
        <translation>PIN invoeren...</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
</context>
<context>
    <name>RdmPatchWidget</name>
    <message>
        <source>Lock output level for visual commisioning</source>
        <translation>Uitgangsniveau vastzetten voor visuele inbedrijfstelling</translation>
    </message>
    <message>
        <source>Ex.</source>
        <translation>Uitg.</translation>
    </message>
    <message>
        <source>Excluded patched devices from overrule level</source>
        <translation>Gepatchte apparaten uitsluiten van het opgelegde niveau</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Sets all selected devices the same</source>
        <translation>Stelt alle geselecteerde apparaten gelijk in</translation>
    </message>
    <message>
        <source>Actual DMX address:</source>
        <translation>Huidig DMX-adres:</translation>
    </message>
    <message>
        <source>Auto increment</source>
        <translation>Automatisch ophogen</translation>
    </message>
    <message>
        <source>DMX start address</source>
        <translation>DMX-startadres</translation>
    </message>
    <message>
        <source>Fixture ID</source>
        <translation>Armatuur-ID</translation>
    </message>
    <message>
        <source>Check to assign fixture IDs to the RDM device table</source>
        <translation>Aanvinken om armatuur-ID&apos;s toe te wijzen in de RDM-apparatentabel</translation>
    </message>
    <message>
        <source>Fixture ID increment</source>
        <translation>Armatuur-ID ophogen</translation>
    </message>
    <message>
        <source>Auto identify</source>
        <translation>Automatisch identificeren</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>RDM device: 00:00:00:00:00:00</source>
        <translation>RDM-apparaat: 00:00:00:00:00:00</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) skipped: the footprint runs past channel 512.</source>
        <translation>
            <numerusform>%n apparaat overgeslagen: de footprint loopt voorbij kanaal 512.</numerusform>
            <numerusform>%n apparaten overgeslagen: de footprint loopt voorbij kanaal 512.</numerusform>
        </translation>
    </message>
    <message>
        <source>RDM device : All</source>
        <translation>RDM-apparaat : alle</translation>
    </message>
    <message>
        <source>RDM device : %1</source>
        <translation>RDM-apparaat : %1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NB</translation>
    </message>
    <message>
        <source>The device has no DMX footprint.</source>
        <translation>Het apparaat heeft geen DMX-footprint.</translation>
    </message>
    <message>
        <source>The address ran past channel 512: set the start address.</source>
        <translation>Het adres liep voorbij kanaal 512: stel het startadres in.</translation>
    </message>
    <message numerus="yes">
        <source>From this address the footprint of %n channel(s) runs past channel 512.</source>
        <translation>
            <numerusform>Vanaf dit adres loopt de footprint van %n kanaal voorbij kanaal 512.</numerusform>
            <numerusform>Vanaf dit adres loopt de footprint van %n kanalen voorbij kanaal 512.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RdmRereadStatus</name>
    <message>
        <source>The project&apos;s RDM devices are read again: %1 of %2</source>
        <translation>De RDM-apparaten van het project zijn opnieuw gelezen: %1 van %2</translation>
    </message>
    <message>
        <source>Reading the project&apos;s RDM devices again: %1 of %2</source>
        <translation>De RDM-apparaten van het project worden opnieuw gelezen: %1 van %2</translation>
    </message>
</context>
<context>
    <name>RdmSensorTable</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>Alles vernieuwen</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Refresh selected</source>
        <translation>Selectie vernieuwen</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Polling</translation>
    </message>
    <message>
        <source>Refresh polling</source>
        <translation>Gepollde sensoren vernieuwen</translation>
    </message>
    <message>
        <source>Poll</source>
        <translation>Pollen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>RdmSensorTableModel</name>
    <message>
        <source>Poll</source>
        <translation>Pollen</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Min. range</source>
        <translation>Min. bereik</translation>
    </message>
    <message>
        <source>Min. level</source>
        <translation>Min. niveau</translation>
    </message>
    <message>
        <source>Act. level</source>
        <translation>Act. niveau</translation>
    </message>
    <message>
        <source>Max. level</source>
        <translation>Max. niveau</translation>
    </message>
    <message>
        <source>Max. range</source>
        <translation>Max. bereik</translation>
    </message>
    <message>
        <source>Min. alarm</source>
        <translation>Min. alarm</translation>
    </message>
    <message>
        <source>Max. alarm</source>
        <translation>Max. alarm</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>NS</source>
        <translation>NI</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NVT</translation>
    </message>
</context>
<context>
    <name>RdmSetLockPinDialog</name>
    <message>
        <source>Old:</source>
        <translation>Oud:</translation>
    </message>
    <message>
        <source>New:</source>
        <translation>Nieuw:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Bevestigen:</translation>
    </message>
</context>
<context>
    <name>RdmStatusMsgWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation>Advies</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save RDM status messages to XML file</source>
        <translation>RDM-statusberichten opslaan in XML-bestand</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Print RDM status messages</source>
        <translation>RDM-statusberichten afdrukken</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Tijd</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Save RDM status messages</source>
        <translation>RDM-statusberichten opslaan</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-bestanden (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Het bestand %1 kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>RdmValueLineEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 of 1</translation>
    </message>
    <message>
        <source>ASCI or Utf8 text</source>
        <translation>ASCII- of UTF-8-tekst</translation>
    </message>
    <message>
        <source>Decimal / 0x for HEX / 0b for BINARY</source>
        <translation>Decimaal / 0x voor HEX / 0b voor BINAIR</translation>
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
    <name>StramorLoadMonitor</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Stramor Load Monitor</source>
        <translation>Stramor-belastingmonitor</translation>
    </message>
    <message>
        <source>Temp (C)</source>
        <translation>Temp. (C)</translation>
    </message>
    <message>
        <source>Board temperature</source>
        <translation>Temperatuur van de print</translation>
    </message>
    <message>
        <source>Phy temperature</source>
        <translation>Temperatuur van de PHY</translation>
    </message>
    <message>
        <source>Phy 2 temperature</source>
        <translation>Temperatuur van PHY 2</translation>
    </message>
    <message>
        <source>Fan (rpm)</source>
        <translation>Ventilator (tpm)</translation>
    </message>
    <message>
        <source>Fan speed fan 1</source>
        <translation>Toerental ventilator 1</translation>
    </message>
    <message>
        <source>Fan speed fan 2</source>
        <translation>Toerental ventilator 2</translation>
    </message>
    <message>
        <source>Fan speed fan 3 (PoE)</source>
        <translation>Toerental ventilator 3 (PoE)</translation>
    </message>
    <message>
        <source>Fan speed fan 4 (PoE)</source>
        <translation>Toerental ventilator 4 (PoE)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 op %2</translation>
    </message>
</context>
<context>
    <name>StramorPort</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>0 dropped</source>
        <translation>0 verworpen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>%1 Rx</source>
        <translation>%1 Rx</translation>
    </message>
    <message>
        <source>%1 Tx</source>
        <translation>%1 Tx</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>Kb</source>
        <translation>Kb</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>Mb</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>Gb</translation>
    </message>
    <message>
        <source>Tb</source>
        <translation>Tb</translation>
    </message>
    <message>
        <source>%1 dropped</source>
        <translation>%1 verworpen</translation>
    </message>
</context>
<context>
    <name>StramorProfileList</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Error: Got no reply from device.
Please try again</source>
        <translation>Fout: geen antwoord van het apparaat.
Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Select a profile</source>
        <translation>Kies een profiel</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source>Uploading firmware.
Please wait, this may take a while.</source>
        <translation>Firmware wordt verzonden.
Even geduld, dit kan even duren.</translation>
    </message>
    <message>
        <source>Updating firmware.
This may take up to 3 minutes.</source>
        <translation>Firmware wordt bijgewerkt.
Dit kan tot 3 minuten duren.</translation>
    </message>
</context>
<context>
    <name>StramorSetupDialog</name>
    <message>
        <source>DUT IP:</source>
        <translation>IP van het testobject:</translation>
    </message>
    <message>
        <source>Sec IP:</source>
        <translation>Tweede IP:</translation>
    </message>
    <message>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <source>TOS IP %1</source>
        <translation>TOS-IP %1</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
</context>
<context>
    <name>StramorTestBase</name>
    <message>
        <source>Disconnect program cable!</source>
        <translation>Koppel de programmeerkabel los!</translation>
    </message>
    <message>
        <source>Wait for serial console to come up and press enter in the serial console</source>
        <translation>Wacht tot de seriële console verschijnt en druk op Enter in de seriële console</translation>
    </message>
    <message>
        <source>LED test</source>
        <translation>LED-test</translation>
    </message>
</context>
<context>
    <name>TessaraDeviceModel</name>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>TessaraDeviceWidget</name>
    <message>
        <source>Network Devices (%1)</source>
        <translation>Netwerkapparaten (%1)</translation>
    </message>
</context>
<context>
    <name>TestLab</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Eth-Railbx4 MKII</source>
        <translation>Eth-Railbx4 MKII</translation>
    </message>
    <message>
        <source>Stramor 12</source>
        <translation>Stramor 12</translation>
    </message>
    <message>
        <source>Stramor 14A</source>
        <translation>Stramor 14A</translation>
    </message>
    <message>
        <source>Stramor 16B</source>
        <translation>Stramor 16B</translation>
    </message>
    <message>
        <source>Stramor 16C</source>
        <translation>Stramor 16C</translation>
    </message>
    <message>
        <source>Relaybox8/Truss MkII</source>
        <translation>Relaybox8/Truss MkII</translation>
    </message>
    <message>
        <source>CRV0100055</source>
        <translation>CRV0100055</translation>
    </message>
    <message>
        <source>Stramor 26D</source>
        <translation>Stramor 26D</translation>
    </message>
    <message>
        <source>Kestrix 2.10</source>
        <translation>Kestrix 2.10</translation>
    </message>
    <message>
        <source>Kestrix 1.6</source>
        <translation>Kestrix 1.6</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Auto increment</source>
        <translation>Automatisch verhogen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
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
    <name>UniverseDmxView</name>
    <message>
        <source>Decimal</source>
        <translation>Decimaal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimaal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Flikkering</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Verschuiving:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Uitlijning:</translation>
    </message>
    <message>
        <source>Bars:</source>
        <translation>Balken:</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Kleuren:</translation>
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
