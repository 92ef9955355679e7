<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Lu</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Votre avis cinq étoiles nous ferait très plaisir !</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Le changement de langue prendra effet après un redémarrage.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Signaler sur Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>Écrire au support</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Journaux de l’app</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>Modèles d’IA</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>Modèle d’IA</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>État</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Thème clair/sombre</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Découper</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji et symboles</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Basculer le thème clair/sombre</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Serveur principal (États-Unis)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Secours (Singapour)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Secours (Tokyo)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Arrêt…</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Impossible d’accéder aux fichiers dans</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Traitement…</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Invite</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>Clé API</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Impossible d’accéder au fichier</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Vérification…</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Ouvrir le dossier dans le gestionnaire de fichiers</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Configurer maintenant</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Impossible de lire le contenu du fichier</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Sélection</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Signet</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Kit</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Problèmes connus</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Expérimental</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Configuration</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Gabarit</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Test réussi</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Échec du test</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Coché</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Redessiner</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Non défini</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Télécharger depuis le serveur principal</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Télécharger depuis le miroir</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>À</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>De</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Cliquer</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message id="sysTiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="sysSmall">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="sysMedium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="sysLarge">
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation>Signaler sur GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Serveur de téléchargement principal</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Serveur de téléchargement miroir</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Continuer vers la configuration du dossier de cache</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Activé</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>File d’attente</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Guide d’utilisation</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Destinataire</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Réglages de confidentialité</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Activer l’analyse</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Activer les rapports de plantage</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Activer le journal local</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Noter l’application</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Aucun message</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Cliquez pour voir les détails</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Kit de développement</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Autorisation du fichier</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Autorisation du dossier</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Comme le système</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Style personnalisé</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Couleur de police</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Balise</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Analyser</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Vide</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Intégrer</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Effacer</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Surveiller</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Pas assez de place pour le texte ; raccourcissez-le</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Nouvelle tentative…</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Court</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Fichier JSON non valide</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Bac à sable</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>En file</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Interrompre</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Enregistrement…</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Export par lot</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Ajouter les démos</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Un système plus récent est requis</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Un système plus récent est requis</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Un système plus récent est requis</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Un système plus récent est requis</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Un système plus récent est requis</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Un système plus récent est requis</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Connexion…</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>URL de base</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>Version de l’API</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Déploiement</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Analyse…</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Immédiat</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Corriger les problèmes</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Famille d’appareil</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Version du système</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Format de fichier</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Inversé</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Fenêtre surgissante</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Réponse</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Multithread</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User-Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Taille des segments</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Répondu</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Banni</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Vous avez un nouveau message</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Vérifier l’orthographe pendant la saisie</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Palette claire</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Impossible d’ouvrir le dossier « %1 » : aucun gestionnaire de fichiers n’a répondu.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Impossible d’ouvrir « %1 » : rien sur ce bureau ne l’a ouvert.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Naviguer</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Afficher / masquer la barre latérale</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Masquer les autres</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>Le réseau n’est pas disponible</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Bref</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Copier en Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown copié</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Archiver</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Secondaire</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Lisibilité</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Racine</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Trouvé</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Bleu sarcelle</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>Menthe</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>Valider</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Confidentialité et sécurité</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analyse</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Rapports de plantage</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Journal local</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Activer le cache</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Enregistrement en double</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Marge intérieure</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Segments</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>Le fichier n’existe pas</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Obsolète</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Segment</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Donner un avis</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Gestionnaire de fichiers</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>L’application n’a pas encore défini son identifiant, cette page est donc introuvable.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Chère utilisatrice, cher utilisateur,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Si l’application vous plaît, pourriez-vous laisser un avis ? Cela aide beaucoup.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>Une nouvelle version est disponible.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Arménien</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Azéri</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Biélorusse</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bosnien</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Bulgare</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Cantonais</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Croate</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Estonien</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Galicien</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Islandais</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Kazakh</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Letton</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Lituanien</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Macédonien</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Malais</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>Maori</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Népalais</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Serbe</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Tamoul</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Amharique</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Assamais</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Bachkir</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Féroïen</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Géorgien</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>Haoussa</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>Hawaïen</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Javanais</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Luxembourgeois</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Malgache</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Maltais</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Birman</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Nynorsk</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Occitan</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Pachto</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Pendjabi</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>Sanskrit</translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation>Shona</translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation>Cingalais</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Soundanais</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tadjik</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tatar</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Télougou</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tibétain</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Turkmène</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Ourdou</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Ouzbek</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Gallois</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Yiddish</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>À l’instant</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>il y a %1 minutes</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>il y a %1 heures</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran Apps</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Voyons voir</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Dites bonjour au créateur</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Chers utilisateurs</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Chaque app ici est faite par la même petite équipe, avec le même soin pour votre temps et votre vie privée.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Obtenir</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>la réponse dépasse %1 Mo et n’a pas été lue</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>le serveur a renvoyé la requête vers une autre adresse (%1), qui n’a pas été suivie</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>la connexion a été coupée avant que toute la réponse arrive (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>Le disque est plein</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>Le disque ou le dossier est en lecture seule</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>Vous n’avez pas le droit d’écrire à cet endroit</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>Le dossier ou le fichier n’existe pas</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Un dossier porte ce nom</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>Le nom est trop long</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Le fichier « %1 » n’a pas pu être ouvert, car il n’existe pas.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Impossible d’écrire le fichier : %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>Le fichier « %1 » n’a pas pu être enregistré : %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>Le fichier « %1 » n’a pas pu être ouvert : %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>Le fichier « %1 » n’a pas pu être lu : %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>La réponse du flux de mises à jour n’a pas la forme attendue.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Les informations du programme ou l’adresse du flux de mises à jour manquent.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Impossible de définir la date du fichier : %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Un fichier ou un dossier de ce nom existe déjà</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>Le fichier ou le périphérique est en cours d’utilisation</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Le disque n’a pas pu être lu ou écrit</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>Le fichier est trop volumineux pour le disque</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>La mémoire est insuffisante</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>Le système a signalé une erreur (%1)</translation>
    </message>
</context>
</TS>
