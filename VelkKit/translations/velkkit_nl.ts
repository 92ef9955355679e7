<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Een beoordeling met vijf sterren zouden we zeer waarderen!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Weet je het zeker?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Het wisselen van taal werkt na een herstart.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Melden op Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>Ondersteuning per e-mail</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Logboeken van app</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Modellen</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>AI-modellen</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>AI-model</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Licht/donker thema</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Taal van de interface</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Versnijden</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji en symbolen</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Volledig scherm openen</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Licht/donker thema wisselen</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Hoofdserver (VS)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Reserve (Singapore)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Reserve (Tokio)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Wordt gestopt...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Kan geen bestanden openen in</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Verwerken...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>API-sleutel</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Kan het bestand niet openen</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Notitie</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Controleren...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Map openen in bestandsbeheerder</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Nu instellen</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Testen</translation>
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
        <translation>Fout</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Weet je zeker dat je wilt verwijderen?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Kan de inhoud van het bestand niet lezen</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Naar klembord gekopieerd</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Bladwijzer</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Kit</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Bekende problemen</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Experimenteel</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Talen</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Configuratie</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Sjabloon</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Test geslaagd</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Test mislukt</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Aangevinkt</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Opnieuw tekenen</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Waarom</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Instellen</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Downloaden van hoofdserver</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Downloaden van mirrorserver</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>Naar</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Klik</translation>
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
        <translation>Melden op GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Hoofddownloadserver</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Mirrordownloadserver</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Doorgaan met instellen van de cachemap</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Geactiveerd</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Contextmenu</translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Mailen naar</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Inhoud</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Geslaagd</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Stijlen</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Privacyinstellingen</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Analyse inschakelen</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Crashrapporten inschakelen</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Lokaal logboek inschakelen</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>App beoordelen</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Geen bericht</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Klik voor details</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Ontwikkelkit</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Bestandsrechten</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Maprechten</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Aangepaste kleur</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Systeem volgen</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Aangepaste stijl</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Letterkleur</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Ontleden</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Leeg</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Een probleem melden</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Afmetingen</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Insluiten</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Wissen</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Functies</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Bewaken</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>Doel</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Voorvertoning</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Niet genoeg ruimte voor de tekst; maak hem korter</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Opnieuw proberen...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Context</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Volledig</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Geen geldig JSON-bestand</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Spraak</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Stem</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Sandbox</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Logboeken</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Onderbreken</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Opslaan...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Batch-export</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Demo&apos;s toevoegen</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Woordenboek</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Een nieuwer systeem is vereist</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Een nieuwer systeem is vereist</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Een nieuwer systeem is vereist</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Een nieuwer systeem is vereist</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Een nieuwer systeem is vereist</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Een nieuwer systeem is vereist</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>Basis-URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>API-versie</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Deployment</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Analyseren...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analyseren</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Openen in browser</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Direct</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Voorbeelden</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Problemen oplossen</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Apparaatfamilie</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Systeemversie</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Omzetten</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Bestandsformaat</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Omgekeerd</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Voorinstelling</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Pop-up</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Zijbalk</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Antwoord</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Oorsprong</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Multithreading</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User-agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Blokgrootte</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>In behandeling</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Beantwoord</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Gepland</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Geblokkeerd</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Probleemoplossing</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Je hebt een nieuw bericht</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Vertraging</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Niet ondersteund</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Variabele</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Nieuwe versie</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Spelling</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Spelling controleren</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Spelling controleren tijdens typen</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Hoofdvenster tonen</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Licht schema</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Kan de map &quot;%1&quot; niet openen: geen bestandsbeheerder gaf antwoord.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Kan &quot;%1&quot; niet openen: niets op dit bureaublad heeft het geopend.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Navigeren</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Zijbalk tonen/verbergen</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Andere verbergen</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Alles tonen</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>Het netwerk is niet beschikbaar</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Globaal</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Beknopt</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Markdown kopiëren</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown gekopieerd</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Archiveren</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Secundair</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Leesbaarheid</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Hoofdmap</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Gevonden</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Kenmerk</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Laatste</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Punt</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Oranje</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Roze</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Blauwgroen</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Cyaan</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>Valideren</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Privacy en beveiliging</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analyse</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Crashrapporten</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Lokaal logboek</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Beheren</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Cache inschakelen</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Dubbel record</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Grootte wijzigen</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Opvulling</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Verschuiving</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Schaduw</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Afstand</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Segmenten</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Verouderd</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Fragment</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Beoordelen</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Taak</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Concept</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Bestandsbeheerder</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>De toepassing heeft haar identificatie nog niet ingesteld, dus deze pagina kan niet worden gevonden.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Beste gebruiker,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Vind je de toepassing fijn, wil je dan een beoordeling achterlaten? Dat helpt enorm.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>Er is een nieuwe versie beschikbaar.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Armeens</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Azerbeidzjaans</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Wit-Russisch</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengaals</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bosnisch</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Bulgaars</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Kantonees</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Catalaans</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Traditioneel Chinees</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Estisch</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Galicisch</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Hebreeuws</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Hongaars</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>IJslands</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Kazachs</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Lets</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Litouws</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Macedonisch</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Maleis</translation>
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
        <translation>Meertalig</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Nepalees</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Perzisch</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Roemeens</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Servisch</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Slowaaks</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Sloveens</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamees</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Amhaars</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Assamees</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Basjkiers</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Faeröers</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Georgisch</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>Hawaïaans</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Javaans</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Laotiaans</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Luxemburgs</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Malagassisch</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Maltees</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Birmaans</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Nynorsk</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Occitaans</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Pasjtoe</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>Sanskriet</translation>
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
        <translation>Singalees</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somalisch</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Soendanees</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tadzjieks</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tataars</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tibetaans</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Turkmeens</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Oezbeeks</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Welsh</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Jiddisch</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Zojuist</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 minuten geleden</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 uur geleden</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran-apps</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Laat zien</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Zeg hallo tegen de maker</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Beste gebruikers</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Elke app hier is gemaakt door hetzelfde kleine team, met dezelfde zorg voor je tijd en je privacy.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Downloaden</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>het antwoord is groter dan %1 MB en is niet gelezen</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>de server stuurde het verzoek door naar een ander adres (%1), dat niet is gevolgd</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>de verbinding werd verbroken voordat het hele antwoord binnen was (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>De schijf is vol</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>De schijf of map is alleen-lezen</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>U hebt geen toestemming om daar te schrijven</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>De map of het bestand bestaat niet</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Een map heeft deze naam</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>De naam is te lang</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden geopend, omdat het niet bestaat.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Kan het bestand niet schrijven: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden bewaard: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden geopend: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden gelezen: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>Het antwoord van de updatefeed heeft niet de verwachte vorm.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>De programmagegevens of het adres van de updatefeed ontbreken.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Kan de datum van het bestand niet instellen: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Er is al een bestand of map met die naam</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>Het bestand of apparaat is in gebruik</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>De schijf kon niet worden gelezen of beschreven</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>Het bestand is te groot voor de schijf</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>Er is niet genoeg geheugen</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>Het systeem meldde een fout (%1)</translation>
    </message>
</context>
</TS>
