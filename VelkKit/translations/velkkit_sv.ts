<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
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
        <translation>Varning</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Läs</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Ett betyg med fem stjärnor skulle uppskattas mycket!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Är du säker?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Språkbytet gäller efter en omstart.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Starta om</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Rapportera på Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>E-postsupport</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Appens loggar</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Allmänt</translation>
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
        <translation>AI-modeller</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Appar</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Hämta</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>AI-modell</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Alltid överst</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Ljust/mörkt tema</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Gränssnittsspråk</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Klipp</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji och symboler</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Gå till helskärm</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Växla ljust/mörkt tema</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Huvudserver (USA)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Reserv (Singapore)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Reserv (Tokyo)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Stoppar...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Kan inte komma åt filer i</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Bearbetar...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Tillämpa</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Kant</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>API-nyckel</translation>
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
        <translation>Kan inte komma åt filen</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Anteckning</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Fönster</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Zooma</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Sök efter uppdateringar...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Kontrollerar...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Öppna mappen i filhanteraren</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Ställ in nu</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Testa</translation>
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
        <translation>Fel</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Vill du verkligen ta bort?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Kan inte läsa filens innehåll</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Urklipp</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Kopierat till urklipp</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Markerade</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Bokmärke</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Annat</translation>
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
        <translation>Kända problem</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Kortkommando</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Säkerhetskopia</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Alltid överst</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Experimentell</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Språk</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Mall</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Testet lyckades</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Testet misslyckades</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Avisering</translation>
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
        <translation>Nästa</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Bockad</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Rita om</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Varför</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Välj fil</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Inte angiven</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Inställning</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Moln</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Hämta från huvudservern</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Hämta från spegelservern</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Anpassat</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Klicka</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>Max</translation>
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
        <translation>Rapportera på GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Sammanfoga</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Huvudserver för hämtning</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Spegelserver för hämtning</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Trådar</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Uppgradera</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Integritet</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Fortsätt att ställa in cachemappen</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Aktiverad</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Snabbmeny</translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation>Retur</translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation>Backsteg</translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Projekt</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Kö</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Användarguide</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>E-post</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Skicka till</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Innehåll</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Lyckades</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Tillagd</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Stilar</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Integritetsinställningar</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Aktivera analys</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Aktivera kraschrapporter</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Aktivera lokal logg</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Betygsätt appen</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Strategi</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Inget meddelande</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Klicka för att visa detaljer</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Utvecklarkit</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Filbehörighet</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Mappbehörighet</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Anpassad färg</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Följ systemet</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Anpassad stil</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Teckenfärg</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Tagg</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Exempel</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Tolka</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Tom</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Rapportera ett problem</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Mått</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Bädda in</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Rensa</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Nyckelord</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Bevaka</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Ljud</translation>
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
        <translation>Båda</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Skärm</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Bäst</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Inte tillräckligt med plats för texten; korta den</translation>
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
        <translation>Teckenstorlek</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Försöker igen...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Dold</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Kort</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Fullständig</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Inte en giltig JSON-fil</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Tal</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Röst</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Sandlåda</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>I kö</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Avbryt</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Sparar...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Batchexport</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Lägg till demor</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Lägg till filer</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Ordlista</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Objekt</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ett nyare system krävs</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ett nyare system krävs</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ett nyare system krävs</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ett nyare system krävs</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ett nyare system krävs</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ett nyare system krävs</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>Bas-URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>API-version</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Distribution</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Återställ standard</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Användare</translation>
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
        <translation>Titel</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Analyserar...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analysera</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Öppna i webbläsare</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Direkt</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Exempel</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Åtgärda problem</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Valfritt</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Enhetsfamilj</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Systemversion</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Tröskelvärde</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Filformat</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Omvänd</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Förinställning</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Anslutningar</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Tom</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Namnlös</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Sidofält</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Svar</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Flertrådning</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>Användaragent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Blockstorlek</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Väntande</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Besvarad</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Planerad</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Blockerad</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Felsökning</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Du har ett nytt meddelande</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Fördröjning</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Stöds inte</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Generera</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Ny version</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Metod</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Överst</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Stavning</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Kontrollera stavning</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Kontrollera stavning medan du skriver</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Visa huvudfönstret</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Ljust schema</translation>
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
        <translation>Dölj</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Objekt</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Sparad</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Kunde inte skriva &quot;%1&quot;: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Det gick inte att öppna mappen ”%1”: ingen filhanterare svarade.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Det gick inte att öppna ”%1”: inget på det här skrivbordet öppnade det.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Navigera</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Visa/dölj sidofält</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Dölj övriga</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Visa alla</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Felsök</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Timme</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>Nätverket är inte tillgängligt</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Lång</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Kortfattad</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Kopiera Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown kopierad</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Mörk</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Ljus</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Arkivera</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Sekundär</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Länk</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Läsbarhet</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Rot</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Hittad</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Senaste</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Punkt</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Röd</translation>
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
        <translation>Grön</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Orange</translation>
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
        <translation>Blågrön</translation>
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
        <translation>Validera</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Integritet och säkerhet</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analys</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Kraschrapporter</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Lokal logg</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Hantera</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Aktivera cache</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Dubblettpost</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Ändra storlek</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Utfyllnad</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Förskjutning</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Skugga</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Avstånd</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Kolumn</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Segment</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Föråldrad</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Stycke</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Granska</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Uppgift</translation>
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
        <translation>Varje vecka</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Varje dag</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Filhanterare</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>Programmet har inte angett sin identifierare än, så den här sidan kan inte hittas.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Bästa användare,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Om du gillar programmet, vill du lämna ett omdöme? Det hjälper mycket.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Uppgradera</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>En ny version finns tillgänglig.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Arabiska</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Armeniska</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Azerbajdzjanska</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Belarusiska</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bosniska</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Bulgariska</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Kantonesiska</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Katalanska</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Kinesiska</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Traditionell kinesiska</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Kroatiska</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Tjeckiska</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Estniska</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Galiciska</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Grekiska</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Hebreiska</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Ungerska</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Isländska</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Indonesiska</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Kazakiska</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Koreanska</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Lettiska</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Litauiska</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Makedonska</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Malajiska</translation>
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
        <translation>Flerspråkig</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Nepali</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Norska</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Persiska</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Rumänska</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Serbiska</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Slovakiska</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Slovenska</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Thailändska</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Ukrainska</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamesiska</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Amhariska</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Assamesiska</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Basjkiriska</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Färöiska</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Georgiska</translation>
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
        <translation>Hawaiiska</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Javanesiska</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Laotiska</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Luxemburgiska</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Malagassiska</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Maltesiska</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Burmesiska</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Nynorska</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Occitanska</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Pashto</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Punjabi</translation>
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
        <translation>Singalesiska</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somaliska</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Sundanesiska</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tadzjikiska</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tatariska</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tibetanska</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Turkmeniska</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Uzbekiska</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Walesiska</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Jiddisch</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Nyss</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>För %1 minuter sedan</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>För %1 timmar sedan</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran-appar</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Låt mig se</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Säg hej till skaparen</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Bästa användare</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Varje app här är gjord av samma lilla team, med samma omsorg om din tid och din integritet.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Hämta</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>svaret är större än %1 MB och lästes inte</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>servern skickade begäran vidare till en annan adress (%1), som inte följdes</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>anslutningen bröts innan hela svaret kom (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>Disken är full</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>Disken eller mappen är skrivskyddad</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>Du har inte behörighet att skriva där</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>Mappen eller filen finns inte</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>En mapp har det här namnet</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>Namnet är för långt</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Filen &quot;%1&quot; kunde inte öppnas eftersom den inte finns.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Kan inte skriva filen: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>Filen &quot;%1&quot; kunde inte sparas: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>Filen &quot;%1&quot; kunde inte öppnas: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>Filen &quot;%1&quot; kunde inte läsas: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>Uppdateringsflödets svar har inte den förväntade formen.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Programinformationen eller uppdateringsflödets adress saknas.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>okänt fel</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Kan inte ange filens datum: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Det finns redan en fil eller mapp med det namnet</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>Filen eller enheten används</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Det gick inte att läsa från eller skriva till disken</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>Filen är för stor för disken</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>Det finns inte tillräckligt med minne</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>Systemet rapporterade ett fel (%1)</translation>
    </message>
</context>
</TS>
