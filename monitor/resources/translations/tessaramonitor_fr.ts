<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ArtNetGeneratorWidget</name>
    <message>
        <source>FPS</source>
        <translation>IPS</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Univers</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampe</translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation>Alterné</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>ArtNetLogModel</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>ArtNetLogWidget</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseItem</name>
    <message>
        <source>%1 :: universe %2</source>
        <translation>%1 :: univers %2</translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseModel</name>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Univers</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>IPS</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>
Packet count: </source>
        <translation>
Nombre de paquets : </translation>
    </message>
    <message>
        <source>Universe 0x%1 (%2)</source>
        <translation>Univers 0x%1 (%2)</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>en échec</translation>
    </message>
    <message>
        <source>recovered</source>
        <translation>rétabli</translation>
    </message>
</context>
<context>
    <name>ArtNetUniverseWidget</name>
    <message>
        <source>ArtNet Universes (%1)</source>
        <translation>Univers ArtNet (%1)</translation>
    </message>
    <message>
        <source>%1 :: universe %2</source>
        <translation>%1 :: univers %2</translation>
    </message>
    <message>
        <source>View DMX</source>
        <translation>Voir le DMX</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Reset counters</source>
        <translation>Remettre les compteurs à zéro</translation>
    </message>
</context>
<context>
    <name>AuthDialog</name>
    <message>
        <source>Please provide the password of the following device:</source>
        <translation>Veuillez indiquer le mot de passe de l&apos;appareil suivant :</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Remember password for other devices</source>
        <translation>Retenir le mot de passe pour les autres appareils</translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation>Authentification requise</translation>
    </message>
</context>
<context>
    <name>CentralTabWidgetClass</name>
    <message>
        <source>Fixture Plan</source>
        <translation>Plan des projecteurs</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Command:</source>
        <translation>Commande :</translation>
    </message>
</context>
<context>
    <name>DeviceWebLogin</name>
    <message>
        <source>Device password</source>
        <translation>Mot de passe de l&apos;appareil</translation>
    </message>
    <message>
        <source>The password could not be stored in the system&apos;s credential store.
It is kept only in this window until the program ends.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré dans le trousseau du système.
Il n&apos;est conservé que dans cette fenêtre jusqu&apos;à la fin du programme.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was sent</source>
        <translation>%1 n&apos;est pas un fichier ordinaire ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>%1 is empty; nothing was sent</source>
        <translation>%1 est vide ; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB; nothing was sent</source>
        <translation>%1 dépasse %2 Mio ; rien n&apos;a été envoyé</translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
</context>
<context>
    <name>EthStramorTest</name>
    <message>
        <source>Are all port link LEDs green?</source>
        <translation>Toutes les LED de liaison des ports sont-elles vertes ?</translation>
    </message>
    <message>
        <source>Are all port link LEDs orange?</source>
        <translation>Toutes les LED de liaison des ports sont-elles orange ?</translation>
    </message>
    <message>
        <source>Are all port Loopway LEDs blue?</source>
        <translation>Toutes les LED Loopway des ports sont-elles bleues ?</translation>
    </message>
    <message>
        <source>Are all port PoE LEDs orange?</source>
        <translation>Toutes les LED PoE des ports sont-elles orange ?</translation>
    </message>
    <message>
        <source>Are all port LEDs off?</source>
        <translation>Toutes les LED des ports sont-elles éteintes ?</translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs green?</source>
        <translation>Toutes les LED de liaison, de groupe et d&apos;état sont-elles vertes ?</translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs red? (except the power LED)</source>
        <translation>Toutes les LED de liaison, de groupe et d&apos;état sont-elles rouges ? (sauf la LED d&apos;alimentation)</translation>
    </message>
    <message>
        <source>Are all port group LEDs blue?</source>
        <translation>Toutes les LED de groupe des ports sont-elles bleues ?</translation>
    </message>
    <message>
        <source>Are all port LEDs off? (Except power and status should be green)</source>
        <translation>Toutes les LED des ports sont-elles éteintes ? (sauf l&apos;alimentation et l&apos;état, qui doivent être vertes)</translation>
    </message>
    <message>
        <source>RPSU TEST</source>
        <translation>TEST RPSU</translation>
    </message>
    <message>
        <source>connect both RPSU connections for PoE and PSU</source>
        <translation>branchez les deux connexions RPSU pour le PoE et l&apos;alimentation</translation>
    </message>
    <message>
        <source>Disconnect Mains</source>
        <translation>Débranchez le secteur</translation>
    </message>
    <message>
        <source>FAN TEST</source>
        <translation>TEST DES VENTILATEURS</translation>
    </message>
    <message>
        <source>Are both fans running?</source>
        <translation>Les deux ventilateurs tournent-ils ?</translation>
    </message>
    <message>
        <source>RESET TEST</source>
        <translation>TEST DE RÉINITIALISATION</translation>
    </message>
    <message>
        <source>Push the RESET button</source>
        <translation>Appuyez sur le bouton RESET</translation>
    </message>
    <message>
        <source>PORT TEST</source>
        <translation>TEST DES PORTS</translation>
    </message>
    <message>
        <source>Make sure all ports are connected!</source>
        <translation>Vérifiez que tous les ports sont connectés !</translation>
    </message>
    <message>
        <source>I2C test</source>
        <translation>Test I2C</translation>
    </message>
    <message>
        <source>Is the I2C LED On?</source>
        <translation>La LED I2C est-elle allumée ?</translation>
    </message>
</context>
<context>
    <name>EthStramorTestV2</name>
    <message>
        <source>Are all port link, group and status LEDs green?</source>
        <translation>Toutes les LED de liaison, de groupe et d&apos;état sont-elles vertes ?</translation>
    </message>
    <message>
        <source>Are all port link, group and status LEDs red? (except the power LED)</source>
        <translation>Toutes les LED de liaison, de groupe et d&apos;état sont-elles rouges ? (sauf la LED d&apos;alimentation)</translation>
    </message>
    <message>
        <source>Are all port group LEDs blue?</source>
        <translation>Toutes les LED de groupe des ports sont-elles bleues ?</translation>
    </message>
    <message>
        <source>Are all port LEDs off? (Except power and status should be green)</source>
        <translation>Toutes les LED des ports sont-elles éteintes ? (sauf l&apos;alimentation et l&apos;état, qui doivent être vertes)</translation>
    </message>
    <message>
        <source>Test redundant PSU connections</source>
        <translation>Testez les connexions de l&apos;alimentation redondante</translation>
    </message>
    <message>
        <source>BUTTON TEST</source>
        <translation>TEST DU BOUTON</translation>
    </message>
    <message>
        <source>Push the Mode button</source>
        <translation>Appuyez sur le bouton Mode</translation>
    </message>
    <message>
        <source>PORT TEST</source>
        <translation>TEST DES PORTS</translation>
    </message>
    <message>
        <source>Make sure all ports are connected!</source>
        <translation>Vérifiez que tous les ports sont connectés !</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>Unarchive file</source>
        <translation>Extraire l&apos;archive</translation>
    </message>
    <message>
        <source>Archieve does not exist %1</source>
        <translation>L&apos;archive n&apos;existe pas : %1</translation>
    </message>
</context>
<context>
    <name>GeneratorControlPanel</name>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>Clear ALL</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage :</translation>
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
        <translation>Ajouter un générateur</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Panneau de commande</translation>
    </message>
</context>
<context>
    <name>GeneratorData</name>
    <message>
        <source>Ramp</source>
        <translation>Rampe</translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation>Alterné</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Marche/Arrêt</translation>
    </message>
</context>
<context>
    <name>GeneratorTableModel</name>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>IPS</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>Generator %1</source>
        <translation>Générateur %1</translation>
    </message>
</context>
<context>
    <name>GlobalVar</name>
    <message>
        <source>Tessara Project (*.tpj)</source>
        <translation>Projet Tessara (*.tpj)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>This will clear your complete project</source>
        <translation>Tout le projet sera effacé</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>The project archive %1 could not be read.
The current project was kept.</source>
        <translation>Impossible de lire l&apos;archive de projet %1.
Le projet actuel a été conservé.</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>Impossible d&apos;enregistrer le projet dans %1.</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>RDM log path not defined</source>
        <translation>Aucun dossier n&apos;est défini pour le journal RDM</translation>
    </message>
    <message>
        <source>These files of the project could not be read and were left out:
%1</source>
        <translation>Ces fichiers du projet n&apos;ont pas pu être lus et ont été ignorés :
%1</translation>
    </message>
</context>
<context>
    <name>KestrixTestBase</name>
    <message>
        <source>Push the input button once.</source>
        <translation>Appuyez une fois sur le bouton d&apos;entrée.</translation>
    </message>
    <message>
        <source>Push all 12 buttons once.</source>
        <translation>Appuyez une fois sur chacun des 12 boutons.</translation>
    </message>
    <message>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <source>RDM UID</source>
        <translation>UID RDM</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Kestrix firmware upgrade</source>
        <translation>Mise à jour du firmware Kestrix</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>LED test</source>
        <translation>Test des LED</translation>
    </message>
    <message>
        <source>Are all port LEDs, %1?</source>
        <translation>Toutes les LED des ports sont-elles en %1 ?</translation>
    </message>
    <message>
        <source>Button test</source>
        <translation>Test des boutons</translation>
    </message>
</context>
<context>
    <name>KestrixUpgradeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>UID:</source>
        <translation>UID :</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Removed %1 from selected list</source>
        <translation>%1 retiré de la liste sélectionnée</translation>
    </message>
    <message>
        <source>Select firmware image</source>
        <translation>Choisir l&apos;image du micrologiciel</translation>
    </message>
    <message>
        <source>Firmware Files (*.bin)</source>
        <translation>Fichiers de micrologiciel (*.bin)</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>Invalid file size %1</source>
        <translation>Taille de fichier invalide %1</translation>
    </message>
    <message>
        <source>Invalid firmware label %1</source>
        <translation>Étiquette de micrologiciel invalide %1</translation>
    </message>
    <message>
        <source>No splitter to upgrade</source>
        <translation>Aucun répartiteur à mettre à jour</translation>
    </message>
    <message>
        <source>Incorrect modelId expected %1 vs %2</source>
        <translation>modelId incorrect : attendu %1, reçu %2</translation>
    </message>
    <message>
        <source>Equal software version %1</source>
        <translation>Même version logicielle %1</translation>
    </message>
    <message>
        <source>Incorrect file match file:%1, header:%2, firmw:%3, crc:%4</source>
        <translation>Fichier incohérent fichier :%1, en-tête :%2, microlog. :%3, crc :%4</translation>
    </message>
    <message>
        <source>Ver. %1</source>
        <translation>Ver. %1</translation>
    </message>
    <message>
        <source>Send start upgrade procedure</source>
        <translation>Envoi du début de la mise à jour</translation>
    </message>
    <message>
        <source>start data timer %1 ms</source>
        <translation>minuterie de données %1 ms</translation>
    </message>
    <message>
        <source>Send data block: %1, %2 bytes</source>
        <translation>Envoi du bloc de données : %1, %2 octets</translation>
    </message>
    <message>
        <source>Send upgrade CRC</source>
        <translation>Envoi du CRC de mise à jour</translation>
    </message>
    <message>
        <source>Send upgrade apply</source>
        <translation>Envoi de l&apos;application de la mise à jour</translation>
    </message>
    <message>
        <source>Upgrade Finished</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>%1 NOT correctly upgraded</source>
        <translation>%1 PAS correctement mis à jour</translation>
    </message>
    <message>
        <source>ERROR: Upgrade timed out</source>
        <translation>ERREUR : délai de mise à jour dépassé</translation>
    </message>
    <message>
        <source>Start Procedure Ack received timeOut %1</source>
        <translation>Acquittement du début reçu, délai %1</translation>
    </message>
    <message>
        <source>Data time out set to RDM interval to avoid async packets %1 ms</source>
        <translation>Délai des données réglé sur l&apos;intervalle RDM pour éviter les paquets asynchrones %1 ms</translation>
    </message>
    <message>
        <source>Upgrade Data Ack received %1/%2</source>
        <translation>Acquittement des données reçu %1/%2</translation>
    </message>
    <message>
        <source>CRC Ack received state: %1 of %2</source>
        <translation>Acquittement CRC reçu, état : %1 de %2</translation>
    </message>
    <message>
        <source>checksum not OK %1 of %2</source>
        <translation>somme de contrôle incorrecte %1 de %2</translation>
    </message>
    <message>
        <source>CRC Ack received state: %1</source>
        <translation>Acquittement CRC reçu, état : %1</translation>
    </message>
    <message>
        <source>checksum not OK %1</source>
        <translation>somme de contrôle incorrecte %1</translation>
    </message>
    <message>
        <source>Upgrade Apply Ack received</source>
        <translation>Acquittement de l&apos;application reçu</translation>
    </message>
    <message>
        <source>%1 did not ACK and is removed from upgrage</source>
        <translation>%1 n&apos;a pas acquitté et est retiré de la mise à jour</translation>
    </message>
</context>
<context>
    <name>LampDeviceControlWidget</name>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Faisceau</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Lock all channels</source>
        <translation>Verrouiller tous les canaux</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Release all channels</source>
        <translation>Libérer tous les canaux</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Force locking</source>
        <translation>Forcer le verrouillage</translation>
    </message>
    <message>
        <source>Some channels are locked by another TessaraMonitor</source>
        <translation>Certains canaux sont verrouillés par un autre TessaraMonitor</translation>
    </message>
    <message>
        <source>Do you want use force locking?</source>
        <translation>Voulez-vous forcer le verrouillage ?</translation>
    </message>
</context>
<context>
    <name>LampLibraryDialog</name>
    <message>
        <source>Lamp Directory details:</source>
        <translation>Détails du dossier de la bibliothèque :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Online version:</source>
        <translation>Version en ligne :</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Latest version:</source>
        <translation>Dernière version :</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Dernière vérification :</translation>
    </message>
    <message>
        <source>Set directory</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Use another directory containing a Lamp library</source>
        <translation>Utiliser un autre dossier contenant une bibliothèque de lampes</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Check online for updated versions of the Lamp library</source>
        <translation>Rechercher en ligne une version plus récente de la bibliothèque de lampes</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Close this dialog menu</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>no directory has been set</source>
        <translation>aucun dossier n&apos;a été choisi</translation>
    </message>
    <message>
        <source>no valid Lamp Library found!</source>
        <translation>aucune bibliothèque de lampes valide trouvée !</translation>
    </message>
    <message>
        <source>Download and install the this version.</source>
        <translation>Télécharger et installer cette version.</translation>
    </message>
    <message>
        <source>Re-install</source>
        <translation>Réinstaller</translation>
    </message>
    <message>
        <source>Specify a directory first</source>
        <translation>Choisissez d&apos;abord un dossier</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>Analyse...</translation>
    </message>
    <message>
        <source>Select Lamp Library Directory</source>
        <translation>Choisir le dossier de la bibliothèque de lampes</translation>
    </message>
    <message>
        <source>Reloaded Lamp Library</source>
        <translation>Bibliothèque de lampes rechargée</translation>
    </message>
    <message>
        <source>Succesfully reloaded the Lamp library.</source>
        <translation>La bibliothèque de lampes a été rechargée.</translation>
    </message>
    <message>
        <source>Reloading Failed</source>
        <translation>Échec du rechargement</translation>
    </message>
    <message>
        <source>Failed to reload the Lamp library!</source>
        <translation>Impossible de recharger la bibliothèque de lampes !</translation>
    </message>
</context>
<context>
    <name>LoopwayEngine</name>
    <message>
        <source>LoopwayEngine protocol</source>
        <translation>Protocole LoopwayEngine</translation>
    </message>
    <message>
        <source>The LoopwayEngine was not able to bind to port %1.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation>LoopwayEngine n&apos;a pas pu ouvrir le port %1.
Vérifiez si une autre application utilise ce port,
ou s&apos;il est bloqué par un pare-feu.</translation>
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
        <translation>Cliquez ici pour passer au style nuit</translation>
    </message>
    <message>
        <source>Click here to switch to day style</source>
        <translation>Cliquez ici pour passer au style jour</translation>
    </message>
    <message>
        <source>The %1 was not able to bind to port %2.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation>%1 n&apos;a pas pu ouvrir le port %2.
Vérifiez si une autre application utilise ce port,
ou s&apos;il est bloqué par un pare-feu.</translation>
    </message>
    <message>
        <source>ArtNetEngine protocol</source>
        <translation>Protocole ArtNetEngine</translation>
    </message>
    <message>
        <source>UDPMsgEngine protocol</source>
        <translation>Protocole UDPMsgEngine</translation>
    </message>
    <message>
        <source>TessaraEngine protocol</source>
        <translation>Protocole TessaraEngine</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interface réseau</translation>
    </message>
    <message>
        <source>No network interface is set up: start without -nohost to choose one.</source>
        <translation>Aucune interface réseau n&apos;est configurée : démarrez sans -nohost pour en choisir une.</translation>
    </message>
    <message>
        <source>The network address %1 is not on this computer: start without -nohost to choose an interface.</source>
        <translation>L&apos;adresse réseau %1 n&apos;est pas sur cet ordinateur : démarrez sans -nohost pour choisir une interface.</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nouveau projet</translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation>&amp;Ouvrir un projet</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save Project As...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>About &amp;TessaraMonitor</source>
        <translation>À propos de &amp;TessaraMonitor</translation>
    </message>
    <message>
        <source>Reset Pellion</source>
        <translation>Réinitialiser le Pellion</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barres d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>File toolbar</source>
        <translation>Barre Fichier</translation>
    </message>
    <message>
        <source>Window toolbar</source>
        <translation>Barre Fenêtre</translation>
    </message>
    <message>
        <source>Project toolbar</source>
        <translation>Barre Projet</translation>
    </message>
    <message>
        <source>Project: &lt;b&gt;%1&lt;/b&gt; (%2)</source>
        <translation>Projet : &lt;b&gt;%1&lt;/b&gt; (%2)</translation>
    </message>
    <message>
        <source>ArtNet Log</source>
        <translation>Journal ArtNet</translation>
    </message>
    <message>
        <source>Network Devices</source>
        <translation>Appareils réseau</translation>
    </message>
    <message>
        <source>Network Statistics</source>
        <translation>Statistiques réseau</translation>
    </message>
    <message>
        <source>Do you want to save changes before quiting TessaraMonitor</source>
        <translation>Voulez-vous enregistrer les modifications avant de quitter TessaraMonitor ?</translation>
    </message>
    <message>
        <source>ArtNet Universes</source>
        <translation>Univers ArtNet</translation>
    </message>
    <message>
        <source>TestLab</source>
        <translation>TestLab</translation>
    </message>
    <message>
        <source>DMX Generator</source>
        <translation>Générateur DMX</translation>
    </message>
    <message>
        <source>Lamp Library Manager</source>
        <translation>Gestionnaire de la bibliothèque de lampes</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Lamp library</source>
        <translation>Bibliothèque de projecteurs</translation>
    </message>
    <message>
        <source>DMX conflict check</source>
        <translation>Vérification des conflits DMX</translation>
    </message>
    <message>
        <source>RDM DMX Conflict checker</source>
        <translation>Vérificateur de conflits DMX RDM</translation>
    </message>
    <message>
        <source>RDM Devices</source>
        <translation>Appareils RDM</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>&amp;Rdm</source>
        <translation>&amp;Rdm</translation>
    </message>
    <message>
        <source>RDM error log</source>
        <translation>Journal des erreurs RDM</translation>
    </message>
    <message>
        <source>RDM sensors</source>
        <translation>Capteurs RDM</translation>
    </message>
    <message>
        <source>Load custom PIDs</source>
        <translation>Charger des PID personnalisés</translation>
    </message>
</context>
<context>
    <name>NetworkDevice</name>
    <message>
        <source>Network device</source>
        <translation>Appareil réseau</translation>
    </message>
    <message>
        <source>Upgrade firmware to use V2 functionality</source>
        <translation>Mettez à jour le firmware pour utiliser les fonctions V2</translation>
    </message>
</context>
<context>
    <name>NetworkDeviceData</name>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Serveur média</translation>
    </message>
    <message>
        <source>Routing device</source>
        <translation>Routeur</translation>
    </message>
    <message>
        <source>Backup device</source>
        <translation>Appareil de secours</translation>
    </message>
    <message>
        <source>Configuration tool</source>
        <translation>Outil de configuration</translation>
    </message>
    <message>
        <source>Visualiser / monitor</source>
        <translation>Visualiseur / moniteur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>discovered</source>
        <translation>détecté</translation>
    </message>
    <message>
        <source>recovered</source>
        <translation>rétabli</translation>
    </message>
</context>
<context>
    <name>NetworkPeer</name>
    <message>
        <source>Reset device</source>
        <translation>Réinitialiser l&apos;appareil</translation>
    </message>
    <message>
        <source>Bandwith monitor</source>
        <translation>Moniteur de bande passante</translation>
    </message>
    <message>
        <source>List Profiles</source>
        <translation>Liste des profils</translation>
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
        <translation>Actuel :</translation>
    </message>
    <message>
        <source>Peak:</source>
        <translation>Pic :</translation>
    </message>
    <message>
        <source>Packet count:</source>
        <translation>Paquets :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Network speed</source>
        <translation>Débit du réseau</translation>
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
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Error: Got no reply from device.
Please try again</source>
        <translation>Erreur : aucune réponse de l&apos;appareil.
Veuillez réessayer</translation>
    </message>
    <message>
        <source>Select a profile</source>
        <translation>Choisir un profil</translation>
    </message>
    <message>
        <source>Profiles (*.prf)</source>
        <translation>Profils (*.prf)</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Uploading firmware.
Please wait, this may take a while.</source>
        <translation>Envoi du micrologiciel.
Veuillez patienter, cela peut prendre un moment.</translation>
    </message>
    <message>
        <source>Updating firmware.
This may take up to 3 minutes.</source>
        <translation>Mise à jour du micrologiciel.
Cela peut prendre jusqu&apos;à 3 minutes.</translation>
    </message>
</context>
<context>
    <name>PellionReset</name>
    <message>
        <source>Reset Pellion...</source>
        <translation>Réinitialiser Pellion...</translation>
    </message>
    <message>
        <source>Keep IP settings</source>
        <translation>Garder les réglages IP</translation>
    </message>
    <message>
        <source>Keep profiles</source>
        <translation>Garder les profils</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Pellion Reset protocol</source>
        <translation>Protocole de réinitialisation Pellion</translation>
    </message>
    <message>
        <source>The Pellion reset was not able to bind to port %1.
Please check any other applications having this port in use,
or it might be blocked by a firewall.</source>
        <translation>La réinitialisation Pellion n&apos;a pas pu ouvrir le port %1.
Vérifiez si une autre application utilise ce port,
ou s&apos;il est bloqué par un pare-feu.</translation>
    </message>
    <message>
        <source>Are you sure you like to reset ALL Pellion devices?</source>
        <translation>Voulez-vous vraiment réinitialiser TOUS les appareils Pellion ?</translation>
    </message>
    <message>
        <source>Are you sure you like to reset the Pellion?</source>
        <translation>Voulez-vous vraiment réinitialiser ce Pellion ?</translation>
    </message>
    <message>
        <source>Reset Pellion</source>
        <translation>Réinitialiser Pellion</translation>
    </message>
    <message>
        <source>Invalid MAC address entered</source>
        <translation>L&apos;adresse MAC saisie n&apos;est pas valide</translation>
    </message>
</context>
<context>
    <name>PrefTabDmxView1</name>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>DMX View is dockable</source>
        <translation>Vue DMX ancrable</translation>
    </message>
    <message>
        <source>Shows values of a channel as bar graph</source>
        <translation>Affiche les valeurs d&apos;un canal sous forme de barres</translation>
    </message>
    <message>
        <source>Show bars</source>
        <translation>Afficher les barres</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Alignement :</translation>
    </message>
    <message>
        <source>Number of channels to align the view</source>
        <translation>Nombre de canaux sur lesquels aligner la vue</translation>
    </message>
    <message>
        <source>Shows channel function when patched to a device</source>
        <translation>Affiche la fonction du canal lorsqu&apos;il est patché sur un appareil</translation>
    </message>
    <message>
        <source>Show channel function</source>
        <translation>Afficher la fonction du canal</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Number of channel offset to start the alignement</source>
        <translation>Décalage en canaux du début de l&apos;alignement</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Background colour of complete view</source>
        <translation>Couleur de fond de toute la vue</translation>
    </message>
    <message>
        <source>Flicker background:</source>
        <translation>Fond scintillement :</translation>
    </message>
    <message>
        <source>Background colour for a channel that changed compared to its captured flicker value</source>
        <translation>Couleur de fond d&apos;un canal qui a changé par rapport à sa valeur de scintillement capturée</translation>
    </message>
    <message>
        <source>Channel text:</source>
        <translation>Texte du canal :</translation>
    </message>
    <message>
        <source>Colour of the channel text</source>
        <translation>Couleur du texte des canaux</translation>
    </message>
    <message>
        <source>Alternate colour of a patched  channel</source>
        <translation>Couleur alternée d&apos;un canal patché</translation>
    </message>
    <message>
        <source>Colour of an unpatched channel</source>
        <translation>Couleur d&apos;un canal non patché</translation>
    </message>
    <message>
        <source>Flicker over:</source>
        <translation>Scintillement haut :</translation>
    </message>
    <message>
        <source>Colour for channel values that go above the captured flicker value</source>
        <translation>Couleur des valeurs de canal supérieures à la valeur de scintillement capturée</translation>
    </message>
    <message>
        <source>Channel bar:</source>
        <translation>Barre de canal :</translation>
    </message>
    <message>
        <source>Colour of the channel bar graph in normal mode</source>
        <translation>Couleur des barres de canal en mode normal</translation>
    </message>
    <message>
        <source>Flicker below:</source>
        <translation>Scintillement bas :</translation>
    </message>
    <message>
        <source>Colour for channel values that go below the captured flicker value</source>
        <translation>Couleur des valeurs de canal inférieures à la valeur de scintillement capturée</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Mode couleur :</translation>
    </message>
    <message>
        <source>Colour of the channel value / bar in color mode</source>
        <translation>Couleur de la valeur / barre du canal en mode couleur</translation>
    </message>
    <message>
        <source>Flicker equal:</source>
        <translation>Scintillement égal :</translation>
    </message>
    <message>
        <source>Colour for channels that altered during flicker test but are back equal to captured flicker value</source>
        <translation>Couleur des canaux qui ont changé pendant le test de scintillement mais sont revenus à la valeur capturée</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Rafraîchissement</translation>
    </message>
    <message>
        <source>Sets the refresh frame rate of the view synced to ArtNet data</source>
        <translation>Synchronise le rafraîchissement de la vue sur les données ArtNet</translation>
    </message>
    <message>
        <source>In sync</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>i/s</translation>
    </message>
    <message>
        <source>Sets the refresh frame rate of the view</source>
        <translation>Règle la fréquence de rafraîchissement de la vue</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enable OpenGL rendering on the DMX view window. Only applies on new windows or after clearing the universe list.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Active le rendu OpenGL dans la fenêtre de vue DMX. Ne s&apos;applique qu&apos;aux nouvelles fenêtres ou après avoir vidé la liste des univers.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Panneaux actifs</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>ArtNet universes</source>
        <translation>Univers ArtNet</translation>
    </message>
    <message>
        <source>Network devices</source>
        <translation>Appareils réseau</translation>
    </message>
    <message>
        <source>ArtNet log</source>
        <translation>Journal ArtNet</translation>
    </message>
    <message>
        <source>ArtNet statistics</source>
        <translation>Statistiques ArtNet</translation>
    </message>
    <message>
        <source>DMX generator</source>
        <translation>Générateur DMX</translation>
    </message>
    <message>
        <source>RDM devices</source>
        <translation>Appareils RDM</translation>
    </message>
    <message>
        <source>Lamp patch</source>
        <translation>Patch des projecteurs</translation>
    </message>
    <message>
        <source>Lamp library</source>
        <translation>Bibliothèque de projecteurs</translation>
    </message>
    <message>
        <source>Language / style</source>
        <translation>Langue / style</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Select interface language</source>
        <translation>Choisir la langue de l&apos;interface</translation>
    </message>
    <message>
        <source>Load night style at startup</source>
        <translation>Charger le style nuit au démarrage</translation>
    </message>
    <message>
        <source>Default style:</source>
        <translation>Style par défaut :</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Restart application in order to activate language change</source>
        <translation>Redémarrez l&apos;application pour appliquer le changement de langue</translation>
    </message>
</context>
<context>
    <name>PrefTabEnvironment2</name>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Auto load last used project at startup</source>
        <translation>Ouvrir le dernier projet au démarrage</translation>
    </message>
    <message>
        <source>Auto save project on exit</source>
        <translation>Enregistrer le projet automatiquement en quittant</translation>
    </message>
    <message>
        <source>Don&apos;t ask to save project on exit</source>
        <translation>Ne pas proposer d&apos;enregistrer le projet en quittant</translation>
    </message>
</context>
<context>
    <name>PrefTabGeneralProjInfo</name>
    <message>
        <source>Project name:</source>
        <translation>Nom du projet :</translation>
    </message>
    <message>
        <source>Creator:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque :</translation>
    </message>
</context>
<context>
    <name>PrefTabMail1</name>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Smtp server:</source>
        <translation>Serveur SMTP :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sécurité :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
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
        <translation>E-mail de l&apos;expéditeur :</translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation>Authentification requise</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode :</translation>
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
        <translation>Tester l&apos;envoi</translation>
    </message>
    <message>
        <source>Failed to connect to host! Try changing the security setting.</source>
        <translation>Échec de la connexion au serveur ! Essayez un autre réglage de sécurité.</translation>
    </message>
    <message>
        <source>Succesfully to connect to host.</source>
        <translation>Connexion au serveur réussie.</translation>
    </message>
    <message>
        <source>Failed to login! Try changing the authentication method.</source>
        <translation>Échec de l&apos;authentification ! Essayez une autre méthode d&apos;authentification.</translation>
    </message>
    <message>
        <source>Succesfully authenticated.</source>
        <translation>Authentification réussie.</translation>
    </message>
    <message>
        <source>Succesfully sent the test email.</source>
        <translation>L&apos;e-mail de test a été envoyé.</translation>
    </message>
    <message>
        <source>Failed to send mail! Please check your authentication settings.</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail ! Vérifiez vos réglages d&apos;authentification.</translation>
    </message>
    <message>
        <source>Trying to send an test email to: </source>
        <translation>Envoi d&apos;un e-mail de test à : </translation>
    </message>
    <message>
        <source>Timeout will be in 30seconds</source>
        <translation>Délai d&apos;attente : 30 secondes</translation>
    </message>
    <message>
        <source>Authentication needs an encrypted connection: choose SSL/TLS or STARTTLS as security.</source>
        <translation>L&apos;authentification exige une connexion chiffrée : choisissez SSL/TLS ou STARTTLS comme sécurité.</translation>
    </message>
    <message>
        <source>Mail password</source>
        <translation>Mot de passe de messagerie</translation>
    </message>
    <message>
        <source>The mail password could not be stored in the system&apos;s credential store.
It is kept only until the program ends.</source>
        <translation>Le mot de passe de messagerie n&apos;a pas pu être enregistré dans le trousseau du système.
Il n&apos;est conservé que jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>PrefTabRdm1</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Enable RDM traffic when application starts</source>
        <translation>Active le trafic RDM au démarrage de l&apos;application</translation>
    </message>
    <message>
        <source>Enable RDM at startup</source>
        <translation>Activer RDM au démarrage</translation>
    </message>
    <message>
        <source>Responders that do not reply with correct Destination UID will be accepted.</source>
        <translation>Les répondeurs qui ne répondent pas avec l&apos;UID de destination correct seront acceptés.</translation>
    </message>
    <message>
        <source>Don&apos;t check for correct DUID</source>
        <translation>Ne pas vérifier le DUID</translation>
    </message>
    <message>
        <source>Ask Table Of rdm Devices when node is discovered</source>
        <translation>Demande la table des appareils RDM (TOD) lorsqu&apos;un nœud est détecté</translation>
    </message>
    <message>
        <source>Get TOD at node discovery</source>
        <translation>Lire la TOD à la détection d&apos;un nœud</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Automaticaly get default RDM info at device discovery&lt;br /&gt;(Manufacturer label, model description, software version label, dmx personalities)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lit automatiquement les informations RDM de base à la détection d&apos;un appareil&lt;br /&gt;(nom du fabricant, description du modèle, version logicielle, personnalités DMX)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto get default info</source>
        <translation>Infos de base automatiques</translation>
    </message>
    <message>
        <source>Keep alive mode</source>
        <translation>Mode keep-alive</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Message d&apos;état</translation>
    </message>
    <message>
        <source>Queued message</source>
        <translation>Message en file d&apos;attente</translation>
    </message>
</context>
<context>
    <name>PrefTabRdm2</name>
    <message>
        <source>DMX/RDM timing</source>
        <translation>Temporisation DMX/RDM</translation>
    </message>
    <message>
        <source>Timeout in ms between each RDM packet on a DMX/RDM outlet</source>
        <translation>Délai en ms entre deux paquets RDM sur une sortie DMX/RDM</translation>
    </message>
    <message>
        <source>Outlet traffic interval</source>
        <translation>Intervalle de trafic par sortie</translation>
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
        <translation>Intervalle d&apos;interrogation de l&apos;état en ligne des appareils RDM</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>Auto log devices after discovery</source>
        <translation>Journaliser les appareils dès leur détection</translation>
    </message>
    <message>
        <source>Log RDM timestamps in UTC</source>
        <translation>Horodater le journal RDM en UTC</translation>
    </message>
    <message>
        <source>Storage location</source>
        <translation>Emplacement de stockage</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Email daily online status</source>
        <translation>État en ligne quotidien par e-mail</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>Enables logging in time snapshots based on messages</source>
        <translation>Active la journalisation par instantanés périodiques, à partir des messages</translation>
    </message>
    <message>
        <source>Snapshot logging</source>
        <translation>Journal par instantanés</translation>
    </message>
    <message>
        <source>Time interval in seconds for each logging snapshot</source>
        <translation>Intervalle en secondes entre deux instantanés du journal</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Enable double clear status id</source>
        <translation>Activer le double effacement des ID d&apos;état</translation>
    </message>
    <message>
        <source>create log files per device</source>
        <translation>Crée un fichier journal par appareil</translation>
    </message>
    <message>
        <source>log per device</source>
        <translation>Journal par appareil</translation>
    </message>
    <message>
        <source>create log file for complete project</source>
        <translation>Crée un fichier journal pour tout le projet</translation>
    </message>
    <message>
        <source>log project</source>
        <translation>Journal du projet</translation>
    </message>
    <message>
        <source>Read sensors every snapshot interval</source>
        <translation>Lit les capteurs à chaque instantané</translation>
    </message>
    <message>
        <source>read sensors</source>
        <translation>Lire les capteurs</translation>
    </message>
    <message>
        <source>Select RDM log directory</source>
        <translation>Choisir le dossier du journal RDM</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preference</source>
        <translation>Préférence</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>PreferenceItemDmxView</name>
    <message>
        <source>DMX View</source>
        <translation>Vue DMX</translation>
    </message>
    <message>
        <source>Layout and colours</source>
        <translation>Disposition et couleurs</translation>
    </message>
</context>
<context>
    <name>PreferenceItemEnv</name>
    <message>
        <source>Environment</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Auto Load/Save</source>
        <translation>Ouverture/enreg. auto</translation>
    </message>
</context>
<context>
    <name>PreferenceItemGeneral</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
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
        <translation>Réglages du serveur</translation>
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
        <translation>Général</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Journalisation</translation>
    </message>
</context>
<context>
    <name>ProfileIpMapDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Get Nodes</source>
        <translation>Obtenir les nœuds</translation>
    </message>
</context>
<context>
    <name>ProfileList</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>ProfileListDialog</name>
    <message>
        <source>Choose a profile slot</source>
        <translation>Choisir un emplacement de profil</translation>
    </message>
    <message>
        <source>Progress log</source>
        <translation>Journal de progression</translation>
    </message>
</context>
<context>
    <name>ProfileManagerButton</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Text...</source>
        <translation>Texte...</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Images (*.png *.xpm *.jpg)</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Profil</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>The Lamp Library has not yet been installed.&lt;br&gt;&lt;br&gt;Do you wish to download and install the latest version?</source>
        <translation>La bibliothèque de lampes n&apos;est pas encore installée.&lt;br&gt;&lt;br&gt;Voulez-vous télécharger et installer la dernière version ?</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>could not connect to </source>
        <translation>impossible de se connecter à </translation>
    </message>
    <message>
        <source> to retrieve the latest version</source>
        <translation> pour obtenir la dernière version</translation>
    </message>
    <message>
        <source>Select Lamp Library installation directory</source>
        <translation>Choisir le dossier d&apos;installation de la bibliothèque de lampes</translation>
    </message>
    <message>
        <source>Parsing the Lamp library failed!</source>
        <translation>L&apos;analyse de la bibliothèque de lampes a échoué !</translation>
    </message>
    <message>
        <source>Failed to parse the Lamp library!</source>
        <translation>Impossible d&apos;analyser la bibliothèque de lampes !</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Flicker </source>
        <translation>Scintillement </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>Load Custom PIDs</source>
        <translation>Charger des PID personnalisés</translation>
    </message>
    <message>
        <source>Custom PID (*.xml)</source>
        <translation>PID personnalisés (*.xml)</translation>
    </message>
</context>
<context>
    <name>RavelinDeviceSchedule</name>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Unpatch</source>
        <translation>Dépatcher</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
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
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Patched</source>
        <translation>Patché</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
</context>
<context>
    <name>RavelinPatchTabWidget</name>
    <message>
        <source>Universe:</source>
        <translation>Univers :</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Alignement :</translation>
    </message>
</context>
<context>
    <name>RavelinPatchWidget</name>
    <message>
        <source>Device select</source>
        <translation>Choix de l&apos;appareil</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Schedule operations</source>
        <translation>Opérations de la liste</translation>
    </message>
    <message>
        <source>Start ID:</source>
        <translation>ID de départ :</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add &amp;&amp; Patch</source>
        <translation>Ajouter &amp;&amp; patcher</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Pas d&apos;aperçu</translation>
    </message>
    <message>
        <source>Device ID %1 already used in device schedule
</source>
        <translation>L&apos;ID d&apos;appareil %1 est déjà utilisé dans la liste des appareils
</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Device %1: %2
</source>
        <translation>Appareil %1 : %2
</translation>
    </message>
    <message>
        <source>Unable to patch following devices some patch channels are already in use:
</source>
        <translation>Impossible de patcher les appareils suivants, certains canaux sont déjà utilisés :
</translation>
    </message>
    <message>
        <source>
Devices are added to schedule but left unpatched.</source>
        <translation>
Les appareils sont ajoutés à la liste mais restent non patchés.</translation>
    </message>
    <message>
        <source>No lamp library is set. Choose its folder or download it with Tools &gt; Lamp Library Manager, then pick a manufacturer and a type here.</source>
        <translation>Aucune bibliothèque de lampes n&apos;est définie. Choisissez son dossier ou téléchargez-la avec Outils &gt; Gestionnaire de la bibliothèque de lampes, puis choisissez ici un fabricant et un type.</translation>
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
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Set all input switches bidirectional %1</source>
        <translation>Mettez tous les commutateurs d&apos;entrée en bidirectionnel %1</translation>
    </message>
    <message>
        <source>Set all output switches to zone %1</source>
        <translation>Mettez tous les commutateurs de sortie sur la zone %1</translation>
    </message>
</context>
<context>
    <name>RdmContainer</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Unknown status type (%1)</source>
        <translation>Type d&apos;état inconnu (%1)</translation>
    </message>
    <message>
        <source>Unknown category (%1)</source>
        <translation>Catégorie inconnue (%1)</translation>
    </message>
    <message>
        <source>Unknown type (%1)</source>
        <translation>Type inconnu (%1)</translation>
    </message>
    <message>
        <source>Unkown unit (%1)</source>
        <translation>Unité inconnue (%1)</translation>
    </message>
    <message>
        <source>Unknown prefix (%1)</source>
        <translation>Préfixe inconnu (%1)</translation>
    </message>
    <message>
        <source>Unknown state (%1)</source>
        <translation>État inconnu (%1)</translation>
    </message>
    <message>
        <source>Unknown mode (%1)</source>
        <translation>Mode inconnu (%1)</translation>
    </message>
    <message>
        <source>Unknown power state (%1)</source>
        <translation>État d&apos;alimentation inconnu (%1)</translation>
    </message>
    <message>
        <source>Unknown nack (%1)</source>
        <translation>NACK inconnu (%1)</translation>
    </message>
    <message>
        <source>Unknown data tyep (%1)</source>
        <translation>Type de données inconnu (%1)</translation>
    </message>
    <message>
        <source>Unknown paramter command class (%1)</source>
        <translation>Classe de commande de paramètre inconnue (%1)</translation>
    </message>
    <message>
        <source>Unknown invert value (%1)</source>
        <translation>Valeur d&apos;inversion inconnue (%1)</translation>
    </message>
    <message>
        <source>Unknown endpoint mode %1</source>
        <translation>Mode de point terminal inconnu %1</translation>
    </message>
    <message>
        <source>Unknown version</source>
        <translation>Version inconnue</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Mode inconnu</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Unknown timing</source>
        <translation>Timing inconnu</translation>
    </message>
    <message>
        <source>Discovery unique branch</source>
        <translation>Découverte : branche unique</translation>
    </message>
    <message>
        <source>Discovery mute</source>
        <translation>Découverte : mise en sourdine</translation>
    </message>
    <message>
        <source>Discovery un mute</source>
        <translation>Découverte : fin de sourdine</translation>
    </message>
    <message>
        <source>Proxied devices</source>
        <translation>Appareils relayés</translation>
    </message>
    <message>
        <source>Proxied device count</source>
        <translation>Nombre d&apos;appareils relayés</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>État de la communication</translation>
    </message>
    <message>
        <source>Queued message</source>
        <translation>Message en file d&apos;attente</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Message d&apos;état</translation>
    </message>
    <message>
        <source>StatusIdDescription</source>
        <translation>Description de l&apos;ID d&apos;état</translation>
    </message>
    <message>
        <source>Clear status id</source>
        <translation>Effacer l&apos;ID d&apos;état</translation>
    </message>
    <message>
        <source>Sub-Device status reporting threshold</source>
        <translation>Seuil de rapport d&apos;état des sous-appareils</translation>
    </message>
    <message>
        <source>Supported parameters</source>
        <translation>Paramètres pris en charge</translation>
    </message>
    <message>
        <source>Parameter description</source>
        <translation>Description du paramètre</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Product detail id list</source>
        <translation>Liste des ID de détail produit</translation>
    </message>
    <message>
        <source>Device model description</source>
        <translation>Description du modèle d&apos;appareil</translation>
    </message>
    <message>
        <source>Manufacturer label</source>
        <translation>Libellé du fabricant</translation>
    </message>
    <message>
        <source>Device label</source>
        <translation>Libellé de l&apos;appareil</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Language capabilities</source>
        <translation>Langues disponibles</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Software version label</source>
        <translation>Libellé de version logicielle</translation>
    </message>
    <message>
        <source>Boot software version id</source>
        <translation>ID de version du logiciel d&apos;amorçage</translation>
    </message>
    <message>
        <source>Boot software version label</source>
        <translation>Libellé de version du logiciel d&apos;amorçage</translation>
    </message>
    <message>
        <source>Dmx personality</source>
        <translation>Personnalité DMX</translation>
    </message>
    <message>
        <source>Dmx personality description</source>
        <translation>Description de la personnalité DMX</translation>
    </message>
    <message>
        <source>Dmx start address</source>
        <translation>Adresse de départ DMX</translation>
    </message>
    <message>
        <source>Slot info</source>
        <translation>Informations de slot</translation>
    </message>
    <message>
        <source>Slot description</source>
        <translation>Description du slot</translation>
    </message>
    <message>
        <source>Default slot value</source>
        <translation>Valeur par défaut du slot</translation>
    </message>
    <message>
        <source>Dmx block address</source>
        <translation>Adresse de bloc DMX</translation>
    </message>
    <message>
        <source>Dmx fail mode</source>
        <translation>Mode de perte DMX</translation>
    </message>
    <message>
        <source>Dmx start up mode</source>
        <translation>Mode de démarrage DMX</translation>
    </message>
    <message>
        <source>Sensor definition</source>
        <translation>Définition du capteur</translation>
    </message>
    <message>
        <source>Sensor value</source>
        <translation>Valeur du capteur</translation>
    </message>
    <message>
        <source>Record sensors</source>
        <translation>Enregistrer les capteurs</translation>
    </message>
    <message>
        <source>Dimmer info</source>
        <translation>Informations du gradateur</translation>
    </message>
    <message>
        <source>Minimum level</source>
        <translation>Niveau minimal</translation>
    </message>
    <message>
        <source>Maximum level</source>
        <translation>Niveau maximal</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Curve description</source>
        <translation>Description de la courbe</translation>
    </message>
    <message>
        <source>Output response time</source>
        <translation>Temps de réponse de sortie</translation>
    </message>
    <message>
        <source>Output response time description</source>
        <translation>Description du temps de réponse de sortie</translation>
    </message>
    <message>
        <source>Modulation frequency</source>
        <translation>Fréquence de modulation</translation>
    </message>
    <message>
        <source>Modulation frequency description</source>
        <translation>Description de la fréquence de modulation</translation>
    </message>
    <message>
        <source>Device hours</source>
        <translation>Heures de fonctionnement</translation>
    </message>
    <message>
        <source>Lamp hours</source>
        <translation>Heures de lampe</translation>
    </message>
    <message>
        <source>Lamp strikes</source>
        <translation>Allumages de lampe</translation>
    </message>
    <message>
        <source>Lamp state</source>
        <translation>État de la lampe</translation>
    </message>
    <message>
        <source>Lamp on mode</source>
        <translation>Mode d&apos;allumage de la lampe</translation>
    </message>
    <message>
        <source>Device power cycles</source>
        <translation>Cycles d&apos;alimentation</translation>
    </message>
    <message>
        <source>Device burn in</source>
        <translation>Rodage de l&apos;appareil</translation>
    </message>
    <message>
        <source>Display invert</source>
        <translation>Inversion de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Display level</source>
        <translation>Luminosité de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Pan invert</source>
        <translation>Inversion pan</translation>
    </message>
    <message>
        <source>Tilt invert</source>
        <translation>Inversion tilt</translation>
    </message>
    <message>
        <source>Pan tilt swap</source>
        <translation>Permutation pan/tilt</translation>
    </message>
    <message>
        <source>Real time clock</source>
        <translation>Horloge temps réel</translation>
    </message>
    <message>
        <source>Lock pin</source>
        <translation>Code PIN de verrouillage</translation>
    </message>
    <message>
        <source>Lock state</source>
        <translation>État de verrouillage</translation>
    </message>
    <message>
        <source>Lock state description</source>
        <translation>Description de l&apos;état de verrouillage</translation>
    </message>
    <message>
        <source>List interfaces</source>
        <translation>Liste des interfaces</translation>
    </message>
    <message>
        <source>Interface label</source>
        <translation>Libellé de l&apos;interface</translation>
    </message>
    <message>
        <source>Interface hardware type 1</source>
        <translation>Type matériel d&apos;interface 1</translation>
    </message>
    <message>
        <source>IPv4 DHCP mode</source>
        <translation>Mode DHCP IPv4</translation>
    </message>
    <message>
        <source>IPv4 zeroconf mode</source>
        <translation>Mode zeroconf IPv4</translation>
    </message>
    <message>
        <source>IPv4 current address</source>
        <translation>Adresse IPv4 actuelle</translation>
    </message>
    <message>
        <source>IPv4 static address</source>
        <translation>Adresse IPv4 statique</translation>
    </message>
    <message>
        <source>Interface renew DHCP</source>
        <translation>Renouveler le bail DHCP de l&apos;interface</translation>
    </message>
    <message>
        <source>Interface release DHCP</source>
        <translation>Libérer le bail DHCP de l&apos;interface</translation>
    </message>
    <message>
        <source>Interface apply configuration</source>
        <translation>Appliquer la configuration de l&apos;interface</translation>
    </message>
    <message>
        <source>IPv4 default route</source>
        <translation>Route IPv4 par défaut</translation>
    </message>
    <message>
        <source>DNS IPv4 name server</source>
        <translation>Serveur de noms DNS IPv4</translation>
    </message>
    <message>
        <source>DNS host name</source>
        <translation>Nom d&apos;hôte DNS</translation>
    </message>
    <message>
        <source>DNS domain name</source>
        <translation>Nom de domaine DNS</translation>
    </message>
    <message>
        <source>Endpoint list</source>
        <translation>Liste des points terminaux</translation>
    </message>
    <message>
        <source>Endpoint list change</source>
        <translation>Modification de la liste des points terminaux</translation>
    </message>
    <message>
        <source>Identify endpoint</source>
        <translation>Identifier le point terminal</translation>
    </message>
    <message>
        <source>Endpoint to universe</source>
        <translation>Point terminal vers univers</translation>
    </message>
    <message>
        <source>Endpoint mode</source>
        <translation>Mode du point terminal</translation>
    </message>
    <message>
        <source>Endpoint label</source>
        <translation>Libellé du point terminal</translation>
    </message>
    <message>
        <source>Rdm Traffic enable</source>
        <translation>Activer le trafic RDM</translation>
    </message>
    <message>
        <source>Discovery state</source>
        <translation>État de la découverte</translation>
    </message>
    <message>
        <source>Background discovery</source>
        <translation>Découverte en arrière-plan</translation>
    </message>
    <message>
        <source>Endpoint timing</source>
        <translation>Timing du point terminal</translation>
    </message>
    <message>
        <source>Endpoint timing description</source>
        <translation>Description du timing du point terminal</translation>
    </message>
    <message>
        <source>Endpoint devices</source>
        <translation>Appareils du point terminal</translation>
    </message>
    <message>
        <source>Endpoint device list change</source>
        <translation>Modification de la liste des appareils du point terminal</translation>
    </message>
    <message>
        <source>Binding control fields</source>
        <translation>Champs de contrôle de liaison</translation>
    </message>
    <message>
        <source>Background queued status policy</source>
        <translation>Politique d&apos;état en file d&apos;attente en arrière-plan</translation>
    </message>
    <message>
        <source>Background queued status policy description</source>
        <translation>Description de la politique d&apos;état en file d&apos;attente en arrière-plan</translation>
    </message>
    <message>
        <source>Identify device</source>
        <translation>Identifier l&apos;appareil</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>Réinitialiser l&apos;appareil</translation>
    </message>
    <message>
        <source>Power state</source>
        <translation>État d&apos;alimentation</translation>
    </message>
    <message>
        <source>Perform self test</source>
        <translation>Lancer l&apos;autotest</translation>
    </message>
    <message>
        <source>Self test description</source>
        <translation>Description de l&apos;autotest</translation>
    </message>
    <message>
        <source>Capture preset</source>
        <translation>Enregistrer un preset</translation>
    </message>
    <message>
        <source>Preset playback</source>
        <translation>Lecture de preset</translation>
    </message>
    <message>
        <source>Identify mode</source>
        <translation>Mode d&apos;identification</translation>
    </message>
    <message>
        <source>Preset info</source>
        <translation>Informations sur les presets</translation>
    </message>
    <message>
        <source>Preset status</source>
        <translation>État du preset</translation>
    </message>
    <message>
        <source>Preset merge mode</source>
        <translation>Mode de fusion des presets</translation>
    </message>
    <message>
        <source>Power on self test</source>
        <translation>Autotest à la mise sous tension</translation>
    </message>
    <message>
        <source>Start code filter description</source>
        <translation>Description du filtre de code de départ</translation>
    </message>
    <message>
        <source>Start code filter</source>
        <translation>Filtre de code de départ</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>Découverte</translation>
    </message>
    <message>
        <source>Discovery response</source>
        <translation>Réponse de découverte</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>Get response</source>
        <translation>Réponse Get</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Set response</source>
        <translation>Réponse Set</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Advisory Cleared</source>
        <translation>Avis effacé</translation>
    </message>
    <message>
        <source>Warning Cleared</source>
        <translation>Avertissement effacé</translation>
    </message>
    <message>
        <source>Error Cleared</source>
        <translation>Erreur effacée</translation>
    </message>
    <message>
        <source>Undeclared</source>
        <translation>Non déclaré</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Fixture: Fixed</source>
        <translation>Projecteur : fixe</translation>
    </message>
    <message>
        <source>Fixture: Moving Yoke</source>
        <translation>Projecteur : lyre motorisée</translation>
    </message>
    <message>
        <source>Fixture: Moving Mirror</source>
        <translation>Projecteur : miroir motorisé</translation>
    </message>
    <message>
        <source>Fixture: Other</source>
        <translation>Projecteur : autre</translation>
    </message>
    <message>
        <source>Fixture Accesory</source>
        <translation>Accessoire de projecteur</translation>
    </message>
    <message>
        <source>Fixture Accesory: Color</source>
        <translation>Accessoire de projecteur : couleur</translation>
    </message>
    <message>
        <source>Fixture Accesory: Yoke</source>
        <translation>Accessoire de projecteur : lyre</translation>
    </message>
    <message>
        <source>Fixture Accesory: Mirror</source>
        <translation>Accessoire de projecteur : miroir</translation>
    </message>
    <message>
        <source>Fixture Accesory: Effect</source>
        <translation>Accessoire de projecteur : effet</translation>
    </message>
    <message>
        <source>Fixture Accesory: Beam</source>
        <translation>Accessoire de projecteur : faisceau</translation>
    </message>
    <message>
        <source>Fixture Accesory: Other</source>
        <translation>Accessoire de projecteur : autre</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projecteur d&apos;images</translation>
    </message>
    <message>
        <source>Projector: Fixed</source>
        <translation>Projecteur d&apos;images : fixe</translation>
    </message>
    <message>
        <source>Projector: Moving Yoke</source>
        <translation>Projecteur d&apos;images : lyre motorisée</translation>
    </message>
    <message>
        <source>Projector: Moving Mirror</source>
        <translation>Projecteur d&apos;images : miroir motorisé</translation>
    </message>
    <message>
        <source>Projector: Other</source>
        <translation>Projecteur d&apos;images : autre</translation>
    </message>
    <message>
        <source>Atmospheric</source>
        <translation>Effets atmosphériques</translation>
    </message>
    <message>
        <source>Atmospheric: Effect</source>
        <translation>Effets atmosphériques : effet</translation>
    </message>
    <message>
        <source>Atmospheric: Pyro</source>
        <translation>Effets atmosphériques : pyrotechnie</translation>
    </message>
    <message>
        <source>Atmospheric: Other</source>
        <translation>Effets atmosphériques : autre</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Gradateur</translation>
    </message>
    <message>
        <source>Dimmer: AC Incandescent</source>
        <translation>Gradateur : CA incandescence</translation>
    </message>
    <message>
        <source>Dimmer: AC Fluorescent</source>
        <translation>Gradateur : CA fluorescent</translation>
    </message>
    <message>
        <source>Dimmer: AC Cold Cathode</source>
        <translation>Gradateur : CA cathode froide</translation>
    </message>
    <message>
        <source>Dimmer: AC Non Dim</source>
        <translation>Gradateur : CA non gradué</translation>
    </message>
    <message>
        <source>Dimmer: AC Elv</source>
        <translation>Gradateur : CA ELV</translation>
    </message>
    <message>
        <source>Dimmer: AC Other</source>
        <translation>Gradateur : CA autre</translation>
    </message>
    <message>
        <source>Dimmer: Variable DC Level</source>
        <translation>Gradateur : niveau CC variable</translation>
    </message>
    <message>
        <source>Dimmer: DC PWM</source>
        <translation>Gradateur : CC PWM</translation>
    </message>
    <message>
        <source>Dimmer: CS LED</source>
        <translation>Gradateur : LED à courant constant</translation>
    </message>
    <message>
        <source>Dimmer: Other</source>
        <translation>Gradateur : autre</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Power: Controller</source>
        <translation>Puissance : contrôleur</translation>
    </message>
    <message>
        <source>Power: Generator</source>
        <translation>Puissance : générateur</translation>
    </message>
    <message>
        <source>Power: Other</source>
        <translation>Puissance : autre</translation>
    </message>
    <message>
        <source>Scenic</source>
        <translation>Machinerie</translation>
    </message>
    <message>
        <source>Scenic: Rotators / Kabuki etc.</source>
        <translation>Machinerie : rotateurs / kabuki etc.</translation>
    </message>
    <message>
        <source>Scenic: Other</source>
        <translation>Machinerie : autre</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data: Splitters/ nodes</source>
        <translation>Données : splitters / nœuds</translation>
    </message>
    <message>
        <source>Data: Protocol convertor</source>
        <translation>Données : convertisseur de protocole</translation>
    </message>
    <message>
        <source>Data: Other</source>
        <translation>Données : autre</translation>
    </message>
    <message>
        <source>Audio-Visual (AV)</source>
        <translation>Audiovisuel (AV)</translation>
    </message>
    <message>
        <source>AV: Audio</source>
        <translation>AV : audio</translation>
    </message>
    <message>
        <source>AV: Video</source>
        <translation>AV : vidéo</translation>
    </message>
    <message>
        <source>AV: Other</source>
        <translation>AV : autre</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Monitor: AC line voltage / corrent / power</source>
        <translation>Surveillance : tension / courant / puissance secteur CA</translation>
    </message>
    <message>
        <source>Monitor: DC line voltage / corrent / power</source>
        <translation>Surveillance : tension / courant / puissance CC</translation>
    </message>
    <message>
        <source>Monitor: Environmenal</source>
        <translation>Surveillance : environnement</translation>
    </message>
    <message>
        <source>Monitor: Other</source>
        <translation>Surveillance : autre</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Control: Controller</source>
        <translation>Commande : contrôleur</translation>
    </message>
    <message>
        <source>Control: Backup device</source>
        <translation>Commande : appareil de secours</translation>
    </message>
    <message>
        <source>Control: Other</source>
        <translation>Commande : autre</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test: Equipment</source>
        <translation>Test : équipement</translation>
    </message>
    <message>
        <source>Test: Other</source>
        <translation>Test : autre</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Courant</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Résistance</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Position Z</source>
        <translation>Position Z</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Vitesse angulaire</translation>
    </message>
    <message>
        <source>Luminous intensity</source>
        <translation>Intensité lumineuse</translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation>Flux lumineux</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Éclairement</translation>
    </message>
    <message>
        <source>Chrominance red</source>
        <translation>Chrominance rouge</translation>
    </message>
    <message>
        <source>Chrominance green</source>
        <translation>Chrominance verte</translation>
    </message>
    <message>
        <source>Chrominance blue</source>
        <translation>Chrominance bleue</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Counter (16 bit)</source>
        <translation>Compteur (16 bits)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Degrees Centigrade</source>
        <translation>Degrés Celsius</translation>
    </message>
    <message>
        <source>Volts DC</source>
        <translation>Volts CC</translation>
    </message>
    <message>
        <source>Volts AC Peak</source>
        <translation>Volts CA crête</translation>
    </message>
    <message>
        <source>Volts AC RMS</source>
        <translation>Volts CA efficaces</translation>
    </message>
    <message>
        <source>Amperes DC</source>
        <translation>Ampères CC</translation>
    </message>
    <message>
        <source>Amperes AC Peak</source>
        <translation>Ampères CA crête</translation>
    </message>
    <message>
        <source>Amperes AC RMS</source>
        <translation>Ampères CA efficaces</translation>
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
        <translation>Kilogramme</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Square Meters</source>
        <translation>Mètres carrés</translation>
    </message>
    <message>
        <source>Cubic Meters</source>
        <translation>Mètres cubes</translation>
    </message>
    <message>
        <source>Kilograms per meter cubed</source>
        <translation>Kilogrammes par mètre cube</translation>
    </message>
    <message>
        <source>Meters per second</source>
        <translation>Mètres par seconde</translation>
    </message>
    <message>
        <source>Meters per second squared</source>
        <translation>Mètres par seconde carrée</translation>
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
        <translation>Degré</translation>
    </message>
    <message>
        <source>Steradian</source>
        <translation>Stéradian</translation>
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
        <translation>Octet</translation>
    </message>
    <message>
        <source>Deci</source>
        <translation>Déci</translation>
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
        <translation>Déca</translation>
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
        <translation>Méga</translation>
    </message>
    <message>
        <source>Giga</source>
        <translation>Giga</translation>
    </message>
    <message>
        <source>Terra</source>
        <translation>Téra</translation>
    </message>
    <message>
        <source>Peta</source>
        <translation>Péta</translation>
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
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Amorçage</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Absente</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>After Cal/Home</source>
        <translation>Après calibrage/retour origine</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Discret</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>%L failed calibration</source>
        <translation>%L : échec du calibrage</translation>
    </message>
    <message>
        <source>%L sensor not found</source>
        <translation>%L : capteur introuvable</translation>
    </message>
    <message>
        <source>%L sensor always on</source>
        <translation>%L : capteur toujours actif</translation>
    </message>
    <message>
        <source>%L feedback error</source>
        <translation>%L : erreur de retour</translation>
    </message>
    <message>
        <source>%L index circuit error</source>
        <translation>%L : erreur du circuit d&apos;index</translation>
    </message>
    <message>
        <source>Lamp doused</source>
        <translation>Lampe éteinte</translation>
    </message>
    <message>
        <source>Lamp failed to strike</source>
        <translation>Échec d&apos;allumage de la lampe</translation>
    </message>
    <message>
        <source>Lamp access open</source>
        <translation>Accès à la lampe ouvert</translation>
    </message>
    <message>
        <source>Lamp on without command</source>
        <translation>Lampe allumée sans commande</translation>
    </message>
    <message>
        <source>Sensor %d over temp at %d degrees C</source>
        <translation>Capteur %d en surchauffe à %d degrés C</translation>
    </message>
    <message>
        <source>Sensor %d under temp at %d degrees C</source>
        <translation>Capteur %d sous la température à %d degrés C</translation>
    </message>
    <message>
        <source>Sensor %d out of range</source>
        <translation>Capteur %d hors plage</translation>
    </message>
    <message>
        <source>Phase %d over voltage at %d V.</source>
        <translation>Phase %d en surtension à %d V.</translation>
    </message>
    <message>
        <source>Phase %d under voltage at %d V.</source>
        <translation>Phase %d en sous-tension à %d V.</translation>
    </message>
    <message>
        <source>Phase %d over current at %d A.</source>
        <translation>Phase %d en surintensité à %d A.</translation>
    </message>
    <message>
        <source>Phase %d under current at %d A.</source>
        <translation>Phase %d en sous-intensité à %d A.</translation>
    </message>
    <message>
        <source>Phase %d is at %d degrees</source>
        <translation>Phase %d à %d degrés</translation>
    </message>
    <message>
        <source>Phase %d Error.</source>
        <translation>Erreur de phase %d.</translation>
    </message>
    <message>
        <source>%d Amps</source>
        <translation>%d ampères</translation>
    </message>
    <message>
        <source>%d Volts</source>
        <translation>%d volts</translation>
    </message>
    <message>
        <source>No Dimmer</source>
        <translation>Aucun gradateur</translation>
    </message>
    <message>
        <source>Tripped Breaker</source>
        <translation>Disjoncteur déclenché</translation>
    </message>
    <message>
        <source>%d Watts</source>
        <translation>%d watts</translation>
    </message>
    <message>
        <source>Dimmer Failure</source>
        <translation>Panne du gradateur</translation>
    </message>
    <message>
        <source>Panic Mode</source>
        <translation>Mode panique</translation>
    </message>
    <message>
        <source>Lamp or cable failure</source>
        <translation>Panne de lampe ou de câble</translation>
    </message>
    <message>
        <source>%L ready</source>
        <translation>%L prêt</translation>
    </message>
    <message>
        <source>%L not ready</source>
        <translation>%L non prêt</translation>
    </message>
    <message>
        <source>%L low fluid</source>
        <translation>%L : niveau de liquide bas</translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation>Erreur EEPROM</translation>
    </message>
    <message>
        <source>RAM error</source>
        <translation>Erreur RAM</translation>
    </message>
    <message>
        <source>FPGA programming error</source>
        <translation>Erreur de programmation FPGA</translation>
    </message>
    <message>
        <source>Proxy Drop: PID %x at TN %d</source>
        <translation>Proxy abandonné : PID %x au TN %d</translation>
    </message>
    <message>
        <source>DMX ASC %x received OK</source>
        <translation>DMX ASC %x reçu correctement</translation>
    </message>
    <message>
        <source>DMX ASC %x now droped</source>
        <translation>DMX ASC %x désormais perdu</translation>
    </message>
    <message>
        <source>DMX NSC never received</source>
        <translation>DMX NSC jamais reçu</translation>
    </message>
    <message>
        <source>DMX NSC received, now dropped</source>
        <translation>DMX NSC reçu, désormais perdu</translation>
    </message>
    <message>
        <source>DMX NSC timing or packet error</source>
        <translation>DMX NSC : erreur de timing ou de paquet</translation>
    </message>
    <message>
        <source>DMX NSC received OK</source>
        <translation>DMX NSC reçu correctement</translation>
    </message>
    <message>
        <source>Unknown PID</source>
        <translation>PID inconnu</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Erreur de format</translation>
    </message>
    <message>
        <source>Hardware fault</source>
        <translation>Défaut matériel</translation>
    </message>
    <message>
        <source>Proxy Reject</source>
        <translation>Rejet par le proxy</translation>
    </message>
    <message>
        <source>Write protect</source>
        <translation>Protection en écriture</translation>
    </message>
    <message>
        <source>Unsupported command class</source>
        <translation>Classe de commande non prise en charge</translation>
    </message>
    <message>
        <source>Data out of range</source>
        <translation>Données hors plage</translation>
    </message>
    <message>
        <source>Buffer full</source>
        <translation>Tampon plein</translation>
    </message>
    <message>
        <source>Packet size unsupported</source>
        <translation>Taille de paquet non prise en charge</translation>
    </message>
    <message>
        <source>Sub-device is out of range or unknown</source>
        <translation>Sous-appareil hors plage ou inconnu</translation>
    </message>
    <message>
        <source>Proxy buffer full</source>
        <translation>Tampon du proxy plein</translation>
    </message>
    <message>
        <source>Action not supported</source>
        <translation>Action non prise en charge</translation>
    </message>
    <message>
        <source>Endpoint number invalid</source>
        <translation>Numéro de point terminal non valide</translation>
    </message>
    <message>
        <source>Invalid endpoint mode</source>
        <translation>Mode de point terminal non valide</translation>
    </message>
    <message>
        <source>Unknown UID</source>
        <translation>UID inconnu</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Bit field</source>
        <translation>Champ de bits</translation>
    </message>
    <message>
        <source>Ascii</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Unsigned byte</source>
        <translation>Octet non signé</translation>
    </message>
    <message>
        <source>Signed byte</source>
        <translation>Octet signé</translation>
    </message>
    <message>
        <source>Unsigned word</source>
        <translation>Mot non signé</translation>
    </message>
    <message>
        <source>Signed word</source>
        <translation>Mot signé</translation>
    </message>
    <message>
        <source>Unsigned DWord</source>
        <translation>Double mot non signé</translation>
    </message>
    <message>
        <source>Signed DWord</source>
        <translation>Double mot signé</translation>
    </message>
    <message>
        <source>Get and Set</source>
        <translation>Get et Set</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Full power off (no response)</source>
        <translation>Hors tension complète (aucune réponse)</translation>
    </message>
    <message>
        <source>Shutdown (reset for normal)</source>
        <translation>Arrêt (réinitialisation pour reprendre)</translation>
    </message>
    <message>
        <source>Normal operating mode</source>
        <translation>Fonctionnement normal</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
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
        <translation>%1Somme de contrôle incorrecte 0x%2, attendue 0x%3</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Invalid packet data length %1, expected %2 (max)</source>
        <translation>Longueur de données de paquet invalide %1, attendue %2 (max)</translation>
    </message>
    <message>
        <source>%1Received Parameter description of unknown PID: %2</source>
        <translation>%1Description de paramètre reçue pour un PID inconnu : %2</translation>
    </message>
    <message>
        <source>%1Unexpected DUID, not equal to this controller UID</source>
        <translation>%1DUID inattendu, différent de l&apos;UID de ce contrôleur</translation>
    </message>
    <message>
        <source>%1Unexpected transaction no %2, expected %3</source>
        <translation>%1Numéro de transaction inattendu %2, attendu %3</translation>
    </message>
    <message>
        <source>Unexpected large number of ACK_TIMER count: %1</source>
        <translation>Nombre anormalement élevé d&apos;ACK_TIMER : %1</translation>
    </message>
    <message>
        <source>%1Nack with reason: %2</source>
        <translation>%1NACK avec le motif : %2</translation>
    </message>
    <message>
        <source>sub-devices are not currently linearly addressed as a contiguous block</source>
        <translation>les sous-appareils ne sont pas actuellement adressés linéairement en un bloc contigu</translation>
    </message>
    <message>
        <source>%1Unknown custom PID</source>
        <translation>%1PID personnalisé inconnu</translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidget</name>
    <message>
        <source>GroupBox</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Écrire</translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidgetCustomPid</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Unsupported custom PID</source>
        <translation>PID personnalisé non pris en charge</translation>
    </message>
    <message>
        <source>&lt;b&gt;Incorrect PDL=%1 &lt;/b&gt;</source>
        <translation>&lt;b&gt;PDL incorrecte=%1 &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>RdmCtrlWidgetDmxModeInfo</name>
    <message>
        <source>GroupBox</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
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
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>RdmDeviceControlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Tous ensemble</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Sub device</source>
        <translation>Sous-appareil</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Firmware v.:</source>
        <translation>Version du micrologiciel :</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Gradateur</translation>
    </message>
    <message>
        <source>Power/Lamp</source>
        <translation>Alimentation/Lampe</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Afficheur</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Point terminal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>Up time</source>
        <translation>Temps de montée</translation>
    </message>
    <message>
        <source>Down time</source>
        <translation>Temps de descente</translation>
    </message>
    <message>
        <source>Wait time</source>
        <translation>Temps d&apos;attente</translation>
    </message>
    <message>
        <source>RDM device %1</source>
        <translation>Appareil RDM %1</translation>
    </message>
    <message>
        <source>RDM device %1 (%2)</source>
        <translation>Appareil RDM %1 (%2)</translation>
    </message>
    <message>
        <source>%1: sent, waiting for the device</source>
        <translation>%1 : envoyé, en attente de l&apos;appareil</translation>
    </message>
    <message>
        <source>%1: set, the device acknowledged it</source>
        <translation>%1 : réglé, l&apos;appareil l&apos;a confirmé</translation>
    </message>
    <message>
        <source>%1: refused by the device (%2)</source>
        <translation>%1 : refusé par l&apos;appareil (%2)</translation>
    </message>
    <message>
        <source>%1: no answer from the device</source>
        <translation>%1 : pas de réponse de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>RdmDeviceData</name>
    <message>
        <source>&lt;h2&gt;RDM online status report from %1&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Rapport d&apos;état en ligne RDM de %1&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Total number of RDM devices: %1&lt;/h3&gt;
</source>
        <translation>&lt;h3&gt;Nombre total d&apos;appareils RDM : %1&lt;/h3&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font color=&quot;green&quot;&gt;&lt;b&gt;Devices online: %1&lt;/b&gt;&lt;/font&gt;&lt;/p&gt;
</source>
        <translation>&lt;p&gt;&lt;font color=&quot;green&quot;&gt;&lt;b&gt;Appareils en ligne : %1&lt;/b&gt;&lt;/font&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font color=&quot;red&quot;&gt;Devices offline: %1&lt;/font&gt;&lt;br&gt;
</source>
        <translation>&lt;p&gt;&lt;font color=&quot;red&quot;&gt;Appareils hors ligne : %1&lt;/font&gt;&lt;br&gt;
</translation>
    </message>
    <message>
        <source>&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;gray&quot;&gt;Devices discovered (not                    complete yet): %1&lt;/font&gt;&lt;/p&gt;
</source>
        <translation>&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;gray&quot;&gt;Appareils découverts (pas encore complets) : %1&lt;/font&gt;&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>RDM online status report from %1</source>
        <translation>Rapport d&apos;état en ligne RDM de %1</translation>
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
        <translation>UID RDM</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Univers</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>PWR State</source>
        <translation>État alim.</translation>
    </message>
    <message>
        <source>Lamp state</source>
        <translation>État lampe</translation>
    </message>
    <message>
        <source>Lamp hours</source>
        <translation>Heures lampe</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>NS</source>
        <translation>ND</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>No %1</source>
        <translation>N° %1</translation>
    </message>
    <message>
        <source> (Unknown)</source>
        <translation> (Inconnu)</translation>
    </message>
    <message>
        <source> (Online)</source>
        <translation> (En ligne)</translation>
    </message>
    <message>
        <source> (Offline)</source>
        <translation> (Hors ligne)</translation>
    </message>
    <message>
        <source> (Error)</source>
        <translation> (Erreur)</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;br /&gt;Manufacturer: %1</source>
        <translation>&lt;br /&gt;&lt;br /&gt;Fabricant : %1</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Modèle : %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version : %1 (%2)</translation>
    </message>
    <message>
        <source>Sensors: %1</source>
        <translation>Capteurs : %1</translation>
    </message>
    <message>
        <source>Subdevices: %1</source>
        <translation>Sous-appareils : %1</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>&lt;br /&gt;DMX fail mode: </source>
        <translation>&lt;br /&gt;Mode de perte DMX : </translation>
    </message>
    <message>
        <source>&lt;br /&gt;DMX start mode: </source>
        <translation>&lt;br /&gt;Mode de démarrage DMX : </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Dimmer curve: %1</source>
        <translation>&lt;br /&gt;Courbe de gradation : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Identify state: %1</source>
        <translation>&lt;br /&gt;Identification : %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Dev hours: %1</source>
        <translation>&lt;br /&gt;Heures appareil : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp hours: %1</source>
        <translation>&lt;br /&gt;Heures lampe : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp strikes: %1</source>
        <translation>&lt;br /&gt;Allumages lampe : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp state: %1</source>
        <translation>&lt;br /&gt;État lampe : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lamp On mode: %1</source>
        <translation>&lt;br /&gt;Mode d&apos;allumage lampe : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Power cycles: %1</source>
        <translation>&lt;br /&gt;Cycles d&apos;alimentation : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Power state: %1</source>
        <translation>&lt;br /&gt;État d&apos;alimentation : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Display invert: %1</source>
        <translation>&lt;br /&gt;Inversion affichage : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Display level: %1</source>
        <translation>&lt;br /&gt;Luminosité affichage : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Pan invert: %1</source>
        <translation>&lt;br /&gt;Inversion pan : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Tilt invert: %1</source>
        <translation>&lt;br /&gt;Inversion tilt : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Factory default: %1</source>
        <translation>&lt;br /&gt;Réglages d&apos;usine : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Lock state: %1</source>
        <translation>&lt;br /&gt;Verrouillage : %1</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Endpoints: %1</source>
        <translation>&lt;br /&gt;Points de terminaison : %1</translation>
    </message>
    <message>
        <source>Set factory defaults</source>
        <translation>Rétablir les réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Are you sure to set selected device(s) to factory default settings?</source>
        <translation>Voulez-vous vraiment rétablir les réglages d&apos;usine du ou des appareils sélectionnés ?</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>Réinitialiser l&apos;appareil</translation>
    </message>
    <message>
        <source>Are you sure to reset the selected device(s)?</source>
        <translation>Voulez-vous vraiment réinitialiser le ou les appareils sélectionnés ?</translation>
    </message>
    <message>
        <source>Power state</source>
        <translation>État d&apos;alimentation</translation>
    </message>
    <message>
        <source>Are you sure to change the power state of the selected device(s)?</source>
        <translation>Voulez-vous vraiment changer l&apos;état d&apos;alimentation du ou des appareils sélectionnés ?</translation>
    </message>
</context>
<context>
    <name>RdmDeviceTreeWidget</name>
    <message>
        <source>Enable / disable RDM</source>
        <translation>Activer / désactiver RDM</translation>
    </message>
    <message>
        <source>RDM Devices</source>
        <translation>Appareils RDM</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Identify OFF</source>
        <translation>Identification OFF</translation>
    </message>
    <message>
        <source>Set all RDM devices identify off</source>
        <translation>Désactiver l&apos;identification de tous les appareils RDM</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refreshes RDM device info and do incremental discovery</source>
        <translation>Actualise les informations des appareils RDM et lance une découverte incrémentale</translation>
    </message>
    <message>
        <source>Discovering...</source>
        <translation>Découverte...</translation>
    </message>
    <message>
        <source>Force discovery</source>
        <translation>Forcer la découverte</translation>
    </message>
    <message>
        <source>Clear RDM device data and forces nodes for full discovery</source>
        <translation>Efface les données des appareils RDM et force une découverte complète par les nœuds</translation>
    </message>
    <message>
        <source>RDM Devices (%1/%2)</source>
        <translation>Appareils RDM (%1/%2)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Identify Mode</source>
        <translation>Mode d&apos;identification</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Silencieux</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Set mark</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>Clear mark</source>
        <translation>Retirer la marque</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Personnalité</translation>
    </message>
    <message>
        <source>Dimmer curve</source>
        <translation>Courbe de gradation</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Display invert</source>
        <translation>Inversion affichage</translation>
    </message>
    <message>
        <source>Display level</source>
        <translation>Luminosité affichage</translation>
    </message>
    <message>
        <source>Pan invert</source>
        <translation>Inversion pan</translation>
    </message>
    <message>
        <source>Tilt invert</source>
        <translation>Inversion tilt</translation>
    </message>
    <message>
        <source>Pan/tilt swap</source>
        <translation>Échange pan/tilt</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>Réinitialiser l&apos;appareil</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>À chaud</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>À froid</translation>
    </message>
    <message>
        <source>Power state</source>
        <translation>État d&apos;alimentation</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Set DMX fail mode</source>
        <translation>Définir le mode de perte DMX</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Resend last frame</source>
        <translation>Renvoyer la dernière trame</translation>
    </message>
    <message>
        <source>Send snapshot</source>
        <translation>Envoyer l&apos;instantané</translation>
    </message>
    <message>
        <source>Set DMX startup mode</source>
        <translation>Définir le mode de démarrage DMX</translation>
    </message>
    <message>
        <source>Capture snapshot</source>
        <translation>Capturer un instantané</translation>
    </message>
    <message>
        <source>Mail status</source>
        <translation>Envoyer l&apos;état par e-mail</translation>
    </message>
    <message>
        <source>Lock state</source>
        <translation>État de verrouillage</translation>
    </message>
    <message>
        <source>Set lock pin</source>
        <translation>Définir le code PIN de verrouillage</translation>
    </message>
    <message>
        <source>Upgrade firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>RDM requests sent in the last queue tick / node ports with a queue</source>
        <translation>Requêtes RDM envoyées au dernier cycle de la file / ports de nœud avec une file</translation>
    </message>
    <message>
        <source>RDM requests waiting to be sent</source>
        <translation>Requêtes RDM en attente d&apos;envoi</translation>
    </message>
</context>
<context>
    <name>RdmDmxConflictCheck</name>
    <message>
        <source>RDM - DMX Conflict checker</source>
        <translation>RDM - Vérificateur de conflits DMX</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>Début de la vérification</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Checking %1</source>
        <translation>Vérification de %1</translation>
    </message>
    <message>
        <source>%1, sub device %2 exceeds the border of 512                          channels</source>
        <translation>%1, sous-appareil %2 dépasse la limite de 512                          canaux</translation>
    </message>
    <message>
        <source>%1 conflicts with %2 : Univ %3 - Ch %4</source>
        <translation>%1 en conflit avec %2 : Univ %3 - Can %4</translation>
    </message>
    <message>
        <source>Found %1 conflicting UIDs</source>
        <translation>%1 UID en conflit trouvés</translation>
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
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Univers</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;br /&gt;Manufacturer: %1</source>
        <translation>&lt;br /&gt;&lt;br /&gt;Fabricant : %1</translation>
    </message>
    <message>
        <source>Model: %1</source>
        <translation>Modèle : %1</translation>
    </message>
    <message>
        <source>Universe: %1</source>
        <translation>Univers : %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port : %1</translation>
    </message>
</context>
<context>
    <name>RdmEndpointTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>RdmErrorLog</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>RdmLockPinDialog</name>
    <message>
        <source>Enter PIN...</source>
        <translation>Saisir le code PIN...</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN :</translation>
    </message>
</context>
<context>
    <name>RdmPatchWidget</name>
    <message>
        <source>Lock output level for visual commisioning</source>
        <translation>Verrouiller le niveau de sortie pour la mise en service visuelle</translation>
    </message>
    <message>
        <source>Ex.</source>
        <translation>Ex.</translation>
    </message>
    <message>
        <source>Excluded patched devices from overrule level</source>
        <translation>Exclure les appareils patchés du niveau imposé</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Sets all selected devices the same</source>
        <translation>Règle tous les appareils sélectionnés de la même façon</translation>
    </message>
    <message>
        <source>Actual DMX address:</source>
        <translation>Adresse DMX actuelle :</translation>
    </message>
    <message>
        <source>Auto increment</source>
        <translation>Incrément automatique</translation>
    </message>
    <message>
        <source>DMX start address</source>
        <translation>Adresse DMX de départ</translation>
    </message>
    <message>
        <source>Fixture ID</source>
        <translation>ID d&apos;appareil</translation>
    </message>
    <message>
        <source>Check to assign fixture IDs to the RDM device table</source>
        <translation>Cocher pour attribuer des ID d&apos;appareil dans la table des appareils RDM</translation>
    </message>
    <message>
        <source>Fixture ID increment</source>
        <translation>Incrément de l&apos;ID d&apos;appareil</translation>
    </message>
    <message>
        <source>Auto identify</source>
        <translation>Identification automatique</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patcher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>RDM device: 00:00:00:00:00:00</source>
        <translation>Appareil RDM : 00:00:00:00:00:00</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) skipped: the footprint runs past channel 512.</source>
        <translation>
            <numerusform>%n appareil ignoré : l&apos;empreinte dépasse le canal 512.</numerusform>
            <numerusform>%n appareils ignorés : l&apos;empreinte dépasse le canal 512.</numerusform>
        </translation>
    </message>
    <message>
        <source>RDM device : All</source>
        <translation>Appareil RDM : tous</translation>
    </message>
    <message>
        <source>RDM device : %1</source>
        <translation>Appareil RDM : %1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>The device has no DMX footprint.</source>
        <translation>L&apos;appareil n&apos;a pas d&apos;empreinte DMX.</translation>
    </message>
    <message>
        <source>The address ran past channel 512: set the start address.</source>
        <translation>L&apos;adresse a dépassé le canal 512 : réglez l&apos;adresse de départ.</translation>
    </message>
    <message numerus="yes">
        <source>From this address the footprint of %n channel(s) runs past channel 512.</source>
        <translation>
            <numerusform>Depuis cette adresse, l&apos;empreinte de %n canal dépasse le canal 512.</numerusform>
            <numerusform>Depuis cette adresse, l&apos;empreinte de %n canaux dépasse le canal 512.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RdmRereadStatus</name>
    <message>
        <source>The project&apos;s RDM devices are read again: %1 of %2</source>
        <translation>Les appareils RDM du projet sont relus : %1 sur %2</translation>
    </message>
    <message>
        <source>Reading the project&apos;s RDM devices again: %1 of %2</source>
        <translation>Relecture des appareils RDM du projet : %1 sur %2</translation>
    </message>
</context>
<context>
    <name>RdmSensorTable</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>Tout actualiser</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Refresh selected</source>
        <translation>Actualiser la sélection</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Interrogés</translation>
    </message>
    <message>
        <source>Refresh polling</source>
        <translation>Actualiser les capteurs interrogés</translation>
    </message>
    <message>
        <source>Poll</source>
        <translation>Interroger</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>RdmSensorTableModel</name>
    <message>
        <source>Poll</source>
        <translation>Interroger</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Min. range</source>
        <translation>Plage min.</translation>
    </message>
    <message>
        <source>Min. level</source>
        <translation>Niveau min.</translation>
    </message>
    <message>
        <source>Act. level</source>
        <translation>Niveau act.</translation>
    </message>
    <message>
        <source>Max. level</source>
        <translation>Niveau max.</translation>
    </message>
    <message>
        <source>Max. range</source>
        <translation>Plage max.</translation>
    </message>
    <message>
        <source>Min. alarm</source>
        <translation>Alarme min.</translation>
    </message>
    <message>
        <source>Max. alarm</source>
        <translation>Alarme max.</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>NS</source>
        <translation>ND</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>SO</translation>
    </message>
</context>
<context>
    <name>RdmSetLockPinDialog</name>
    <message>
        <source>Old:</source>
        <translation>Ancien :</translation>
    </message>
    <message>
        <source>New:</source>
        <translation>Nouveau :</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirmer :</translation>
    </message>
</context>
<context>
    <name>RdmStatusMsgWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save RDM status messages to XML file</source>
        <translation>Enregistrer les messages d’état RDM dans un fichier XML</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print RDM status messages</source>
        <translation>Imprimer les messages d’état RDM</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Date / Heure</translation>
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
        <translation>Message</translation>
    </message>
    <message>
        <source>Save RDM status messages</source>
        <translation>Enregistrer les messages d’état RDM</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>RdmValueLineEdit</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 ou 1</translation>
    </message>
    <message>
        <source>ASCI or Utf8 text</source>
        <translation>Texte ASCII ou UTF-8</translation>
    </message>
    <message>
        <source>Decimal / 0x for HEX / 0b for BINARY</source>
        <translation>Décimal / 0x pour HEXA / 0b pour BINAIRE</translation>
    </message>
</context>
<context>
    <name>SelectIpDialog</name>
    <message>
        <source>Netmask: %1, Broadcast: %2</source>
        <translation>Masque de sous-réseau : %1, diffusion : %2</translation>
    </message>
</context>
<context>
    <name>SelectIpDialogClass</name>
    <message>
        <source>Select IP</source>
        <translation>Choisir l&apos;adresse IP</translation>
    </message>
    <message>
        <source>Use 255.255.255.255 as well</source>
        <translation>Utiliser aussi 255.255.255.255</translation>
    </message>
    <message>
        <source>Use Limited Broadcast ArtPoll</source>
        <translation>ArtPoll en diffusion limitée</translation>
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
        <translation>Port %1 non valide</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>The password is only sent over an encrypted connection (SSL/TLS or STARTTLS)</source>
        <translation>Le mot de passe n&apos;est envoyé que sur une connexion chiffrée (SSL/TLS ou STARTTLS)</translation>
    </message>
    <message>
        <source>Invalid sender or recipient address</source>
        <translation>Adresse d&apos;expéditeur ou de destinataire non valide</translation>
    </message>
    <message>
        <source>Timed out after %1 ms</source>
        <translation>Délai dépassé après %1 ms</translation>
    </message>
    <message>
        <source>Malformed reply from the server</source>
        <translation>Réponse du serveur mal formée</translation>
    </message>
    <message>
        <source>The server accepted no recipient</source>
        <translation>Le serveur n&apos;a accepté aucun destinataire</translation>
    </message>
    <message>
        <source>The server does not offer STARTTLS</source>
        <translation>Le serveur ne propose pas STARTTLS</translation>
    </message>
    <message>
        <source>Unexpected reply before the TLS handshake</source>
        <translation>Réponse inattendue avant la négociation TLS</translation>
    </message>
</context>
<context>
    <name>StramorLoadMonitor</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Stramor Load Monitor</source>
        <translation>Moniteur de charge Stramor</translation>
    </message>
    <message>
        <source>Temp (C)</source>
        <translation>Temp. (C)</translation>
    </message>
    <message>
        <source>Board temperature</source>
        <translation>Température de la carte</translation>
    </message>
    <message>
        <source>Phy temperature</source>
        <translation>Température du PHY</translation>
    </message>
    <message>
        <source>Phy 2 temperature</source>
        <translation>Température du PHY 2</translation>
    </message>
    <message>
        <source>Fan (rpm)</source>
        <translation>Ventil. (tr/min)</translation>
    </message>
    <message>
        <source>Fan speed fan 1</source>
        <translation>Vitesse du ventilateur 1</translation>
    </message>
    <message>
        <source>Fan speed fan 2</source>
        <translation>Vitesse du ventilateur 2</translation>
    </message>
    <message>
        <source>Fan speed fan 3 (PoE)</source>
        <translation>Vitesse du ventilateur 3 (PoE)</translation>
    </message>
    <message>
        <source>Fan speed fan 4 (PoE)</source>
        <translation>Vitesse du ventilateur 4 (PoE)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>StramorPort</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>Groupe</translation>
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
        <translation>0 perdus</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Texte</translation>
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
        <translation>%1 perdus</translation>
    </message>
</context>
<context>
    <name>StramorProfileList</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Error: Got no reply from device.
Please try again</source>
        <translation>Erreur : aucune réponse de l&apos;appareil.
Veuillez réessayer</translation>
    </message>
    <message>
        <source>Select a profile</source>
        <translation>Choisir un profil</translation>
    </message>
    <message>
        <source>Could not open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Uploading firmware.
Please wait, this may take a while.</source>
        <translation>Envoi du micrologiciel.
Veuillez patienter, cela peut prendre un moment.</translation>
    </message>
    <message>
        <source>Updating firmware.
This may take up to 3 minutes.</source>
        <translation>Mise à jour du micrologiciel.
Cela peut prendre jusqu&apos;à 3 minutes.</translation>
    </message>
</context>
<context>
    <name>StramorSetupDialog</name>
    <message>
        <source>DUT IP:</source>
        <translation>IP de l&apos;appareil testé :</translation>
    </message>
    <message>
        <source>Sec IP:</source>
        <translation>IP secondaire :</translation>
    </message>
    <message>
        <source>IP %1</source>
        <translation>IP %1</translation>
    </message>
    <message>
        <source>TOS IP %1</source>
        <translation>IP TOS %1</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>StramorTestBase</name>
    <message>
        <source>Disconnect program cable!</source>
        <translation>Débranchez le câble de programmation !</translation>
    </message>
    <message>
        <source>Wait for serial console to come up and press enter in the serial console</source>
        <translation>Attendez que la console série apparaisse et appuyez sur Entrée dans la console série</translation>
    </message>
    <message>
        <source>LED test</source>
        <translation>Test des LED</translation>
    </message>
</context>
<context>
    <name>TessaraDeviceModel</name>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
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
        <translation>Appareils réseau (%1)</translation>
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
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Auto increment</source>
        <translation>Incrément automatique</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TsraDmxNode</name>
    <message>
        <source>DMX port config</source>
        <translation>Configuration des ports DMX</translation>
    </message>
</context>
<context>
    <name>UniverseDmxView</name>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Scintillement</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Alignement :</translation>
    </message>
    <message>
        <source>Bars:</source>
        <translation>Barres :</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Couleurs :</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About TessaraMonitor</source>
        <translation>À propos de TessaraMonitor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;TessaraMonitor V %1 (%3 bit)&lt;/h3&gt;Build %7 of %4 at %5&lt;br/&gt;&lt;br/&gt;Copyright (C) 2010-%2 %6. All rights reserved.&lt;br/&gt;&lt;br/&gt;The program is provided AS IS with NO WARRANTY OF ANY KIND, INCLUDING THE WARRANTY OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE.&lt;br/&gt;&lt;br/&gt;This program is built with Qt %8, available under the GNU LGPL version 3 from &lt;a href=&quot;https://www.qt.io/download-open-source&quot;&gt;qt.io&lt;/a&gt;.&lt;br/&gt;&lt;br/&gt;It uses these open-source components:&lt;br/&gt;&lt;a href=&quot;https://libzip.org/&quot;&gt;libzip&lt;/a&gt;, Copyright (C) the libzip authors, under the 3-clause BSD licence;&lt;br/&gt;&lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;QtKeychain&lt;/a&gt;, Copyright (C) the QtKeychain authors, under the modified BSD licence.</source>
        <translation>&lt;h3&gt;TessaraMonitor V %1 (%3 bits)&lt;/h3&gt;Compilation %7 du %4 à %5&lt;br/&gt;&lt;br/&gt;Copyright (C) 2010-%2 %6. Tous droits réservés.&lt;br/&gt;&lt;br/&gt;Ce programme est fourni TEL QUEL, SANS GARANTIE D&apos;AUCUNE SORTE, Y COMPRIS LES GARANTIES DE CONCEPTION, DE QUALITÉ MARCHANDE ET D&apos;ADÉQUATION À UN USAGE PARTICULIER.&lt;br/&gt;&lt;br/&gt;Ce programme est construit avec Qt %8, disponible sous licence GNU LGPL version 3 sur &lt;a href=&quot;https://www.qt.io/download-open-source&quot;&gt;qt.io&lt;/a&gt;.&lt;br/&gt;&lt;br/&gt;Il utilise les composants libres suivants :&lt;br/&gt;&lt;a href=&quot;https://libzip.org/&quot;&gt;libzip&lt;/a&gt;, Copyright (C) les auteurs de libzip, sous licence BSD à 3 clauses ;&lt;br/&gt;&lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;QtKeychain&lt;/a&gt;, Copyright (C) les auteurs de QtKeychain, sous licence BSD modifiée.</translation>
    </message>
</context>
</TS>
