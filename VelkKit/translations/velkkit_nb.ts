<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Les</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>En vurdering med fem stjerner ville blitt satt stor pris på!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Er du sikker?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Språkbyttet trer i kraft etter en omstart.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Start på nytt</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Rapporter på Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>E-poststøtte</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Appens logger</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>KI-modeller</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Apper</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>KI-modell</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Alltid øverst</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Lyst/mørkt tema</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Grensesnittspråk</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Klipp</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji og symboler</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Gå til fullskjerm</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Bytt lyst/mørkt tema</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Hovedserver (USA)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Reserve (Singapore)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Reserve (Tokyo)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Stopper...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Får ikke tilgang til filer i</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Behandler...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Ledetekst</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Skrift</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Bakgrunn</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Kant</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>API-nøkkel</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Får ikke tilgang til filen</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Notat</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Vindu</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Se etter oppdateringer...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Sjekker...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Åpne mappen i filbehandleren</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Endre</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Sett opp nå</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>Mellomtjener</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>Informasjonskapsler</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Opprett</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Er du sikker på at du vil slette?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Kan ikke lese innholdet i filen</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Utklippstavle</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Kopiert til utklippstavlen</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Bokmerke</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Sett</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Kjente problemer</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Hurtigtast</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Sikkerhetskopi</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Ekstra</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Alltid øverst</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Eksperimentell</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Språk</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Oppsett</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Mal</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Testen lyktes</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Testen mislyktes</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Varsel</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Kjør</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Avkrysset</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Tegn på nytt</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Hvorfor</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Velg fil</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Ikke angitt</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Oppsett</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Aktiver</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Dupliser</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Sky</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Laster inn...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Last ned fra hovedserveren</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Last ned fra speilserveren</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Klikk</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>Maks.</translation>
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
        <translation>Rapporter på GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Slå sammen</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Hovedserver for nedlasting</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Speilserver for nedlasting</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Tråder</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Oppgrader</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Personvern</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Hurtigbuffer</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Bane</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Fortsett å sette opp hurtigbuffermappen</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Aktivert</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Hurtigmeny</translation>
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
        <translation>Prosjekt</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Prosjekter</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Kø</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Brukerveiledning</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>E-post</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Send til</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Innhold</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Vellykket</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Vert</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Lagt til</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Stiler</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Send inn</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Personverninnstillinger</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Aktiver analyse</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Aktiver krasjrapporter</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Aktiver lokal logg</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Vurder appen</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Strategi</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Ingen melding</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Klikk for å se detaljer</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parametere</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Utviklersett</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Filtillatelse</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Mappetillatelse</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Egendefinert farge</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Følg systemet</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Egendefinert stil</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Skriftfarge</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Tagg</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Eksempel</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Tolk</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Tom</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Rapporter et problem</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Dimensjoner</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Bygg inn</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Tøm</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Funksjoner</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Nøkkelord</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Overvåk</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Begge</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Skjerm</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Ikke nok plass til teksten; forkort den</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Skriftstørrelse</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Prøver igjen...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Kontekst</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Skjult</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Ikke en gyldig JSON-fil</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Tale</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Mann</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Kvinne</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Stemme</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Sandkasse</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Logger</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>I kø</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Avbryt</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Lagrer...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Satsvis eksport</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Legg til demoer</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Legg til filer</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Ordliste</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Elementer</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Deaktiver</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Et nyere system kreves</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Et nyere system kreves</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Et nyere system kreves</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Et nyere system kreves</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Et nyere system kreves</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Et nyere system kreves</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Kobler til...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>Grunn-URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>API-versjon</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Distribusjon</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Tilbakestill til standard</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Bruker</translation>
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
        <translation>Rader</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Analyserer...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Åpne i nettleser</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Umiddelbar</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Eksempler</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Rett problemer</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Valgfritt</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Enhetsfamilie</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Systemversjon</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Terskel</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Spill av</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Konverter</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Filformat</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Omvendt</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Forhåndsinnstilling</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Medier</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Tilkoblinger</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Tom</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Uten navn</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Hurtigvindu</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Sidepanel</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Svar</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Opprinnelse</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Flertråding</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>Brukeragent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Blokkstørrelse</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Venter</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Besvart</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Planlagt</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Utestengt</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Feilsøking</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Du har en ny melding</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Oppsett</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Forsinkelse</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Støttes ikke</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Generer</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Last inn</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Ny versjon</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Plassering</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Øverst</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Finn</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Staving</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Kontroller staving</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Kontroller staving mens du skriver</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Vis hovedvinduet</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Lyst fargeoppsett</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Ikon</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Lagret</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Kunne ikke skrive «%1»: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Kunne ikke åpne mappen «%1»: ingen filbehandler svarte.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Kunne ikke åpne «%1»: ingenting på dette skrivebordet åpnet det.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Historikk</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Naviger</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Vis/skjul sidepanel</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Skjul andre</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Vis alle</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Feilsøk</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Minutter</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Time</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Verktøylinje</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>Nettverket er ikke tilgjengelig</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Kortfattet</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Kopier Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown kopiert</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Lys</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Arkiver</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Sekundær</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Lenke</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Lesbarhet</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Høy</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Rot</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Funnet</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Attributt</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Siste</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Punktum</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Grønn</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Lilla</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Oransje</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Blågrønn</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>Valider</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Personvern og sikkerhet</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analyse</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Krasjrapporter</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Lokal logg</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Administrer</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Opprettet</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Aktiver hurtigbuffer</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Duplisert oppføring</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Endre størrelse</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Bilde</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Utfylling</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Roter</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Forskyvning</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Dekkevne</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Skygge</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Avstand</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Kolonne</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Segmenter</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>Filen finnes ikke</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Foreldet</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Varighet</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Stykke</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Gjennomgå</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Oppgave</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Utkast</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Filbehandler</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>Programmet har ikke angitt identifikatoren sin ennå, så denne siden kan ikke finnes.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Kjære bruker,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Hvis du liker programmet, vil du legge igjen en vurdering? Det hjelper mye.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Oppgrader</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>En ny versjon er tilgjengelig.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Arabisk</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Armensk</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Aserbajdsjansk</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Belarusisk</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bosnisk</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Bulgarsk</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Kantonesisk</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Katalansk</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Kinesisk</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Tradisjonell kinesisk</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Kroatisk</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Tsjekkisk</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Estisk</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Finsk</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Galisisk</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Gresk</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Hebraisk</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Ungarsk</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Islandsk</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Indonesisk</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Japansk</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Kasakhisk</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Koreansk</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Latvisk</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Litauisk</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Makedonsk</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Malayisk</translation>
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
        <translation>Flerspråklig</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Nepali</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Norsk</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Persisk</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Polsk</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Portugisisk</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Rumensk</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Serbisk</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Slovakisk</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Slovensk</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Svensk</translation>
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
        <translation>Tyrkisk</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Ukrainsk</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamesisk</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Amharisk</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Assamesisk</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Basjkirsk</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Færøysk</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Georgisk</translation>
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
        <translation>Hawaiisk</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Javanesisk</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Laotisk</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Luxemburgsk</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Gassisk</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Maltesisk</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Burmesisk</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Nynorsk</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Oksitansk</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Pashto</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Panjabi</translation>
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
        <translation>Singalesisk</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Sundanesisk</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tadsjikisk</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tatarisk</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tibetansk</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Turkmensk</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Usbekisk</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Walisisk</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Jiddisk</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Akkurat nå</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>For %1 minutter siden</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>For %1 timer siden</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran-apper</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>La meg se</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Si hei til skaperen</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Kjære brukere</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Hver app her er laget av det samme lille teamet, med den samme omtanken for tiden din og personvernet ditt.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Hent</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>svaret er større enn %1 MB og ble ikke lest</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>serveren sendte forespørselen videre til en annen adresse (%1), som ikke ble fulgt</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>tilkoblingen ble brutt før hele svaret kom (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>Disken er full</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>Disken eller mappen er skrivebeskyttet</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>Du har ikke tillatelse til å skrive der</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>Mappen eller filen finnes ikke</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>En mappe har dette navnet</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>Navnet er for langt</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Filen «%1» kunne ikke åpnes fordi den ikke finnes.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Kan ikke skrive filen: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>Filen «%1» kunne ikke lagres: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>Filen «%1» kunne ikke åpnes: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>Filen «%1» kunne ikke leses: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>Svaret fra oppdateringsstrømmen har ikke den forventede formen.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Programinformasjonen eller adressen til oppdateringsstrømmen mangler.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>ukjent feil</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Kan ikke angi datoen til filen: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Det finnes allerede en fil eller mappe med det navnet</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>Filen eller enheten er i bruk</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Disken kunne ikke leses eller skrives</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>Filen er for stor for disken</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>Det er ikke nok minne</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>Systemet meldte en feil (%1)</translation>
    </message>
</context>
</TS>
