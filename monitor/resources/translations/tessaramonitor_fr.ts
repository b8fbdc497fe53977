<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
    <name>DockTitleBar</name>
    <message>
        <source>title</source>
        <translation>titre</translation>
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
    <name>TsraDmxNode</name>
    <message>
        <source>DMX port config</source>
        <translation>Configuration des ports DMX</translation>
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
