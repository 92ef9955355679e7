<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Luettu</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Viiden tähden arvostelusi ilahduttaisi meitä kovasti!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Oletko varma?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Kielen vaihto tulee voimaan uudelleenkäynnistyksen jälkeen.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Käynnistä uudelleen</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Ilmoita Discordissa</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>Sähköposti tukeen</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Sovelluksen lokit</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Mallit</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>Tekoälymallit</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Sovellukset</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>Tekoälymalli</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Tila</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Asetukset</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Aina päällimmäisenä</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Vaalea/tumma teema</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Käyttöliittymän kieli</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Leikkaa osiin</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emojit ja symbolit</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Vaihda vaalea/tumma teema</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Palvelin</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Pääpalvelin (USA)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Varapalvelin (Singapore)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Varapalvelin (Tokio)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Pysäytetään…</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Tiedostoihin ei päästä käsiksi kohteessa</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Valinnat</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Käsitellään…</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Kehote</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Fontti</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Tausta</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Reunus</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>API-avain</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Tiedostot</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Tiedostoon ei päästä käsiksi</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Haku</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Muistio</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Ikkuna</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Zoomaa</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Tarkista päivitykset…</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Tarkistetaan…</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Avaa kansio tiedostonhallinnassa</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Vaihda</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Määritä nyt</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Testaa</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>Välityspalvelin</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>Evästeet</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Luo</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Aktiivinen</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Haluatko varmasti poistaa?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Tiedoston sisältöä ei voi lukea</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Leikepöytä</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Tuloste</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Kopioitu leikepöydälle</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Valitut</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Kirjanmerkki</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Muu</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Vihjeet</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Paketti</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Tunnetut ongelmat</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Pikanäppäin</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Varmuuskopio</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Lisät</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Aina päällimmäisenä</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Kokeellinen</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Kielet</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Asetukset</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Pohja</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Testi onnistui</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Testi epäonnistui</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Ilmoitus</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Prioriteetti</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Käsin</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Toiminnot</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Ohita</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Suorita</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Valittu</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Piirrä uudelleen</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Miksi</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Valitse tiedosto</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Ei asetettu</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Asetukset</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Ota käyttöön</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Moottori</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Monista</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Pilvi</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Ladataan…</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Lataa pääpalvelimelta</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Lataa peilipalvelimelta</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Automaatio</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>Vastaanottaja</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>Lähettäjä</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Napsauta</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>Enint.</translation>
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
        <translation>Ilmoita GitHubissa</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Yhdistä</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Päälatauspalvelin</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Peililatauspalvelin</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Säikeet</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Päivitä</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Tietosuoja</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Välimuisti</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Polku</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Jatka välimuistikansion määritykseen</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Aktivoitu</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Pikavalikko</translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation>Askelpalautin</translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation>Projekti</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Projektit</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Jono</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Käyttöopas</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Vastaanottaja</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Sisältö</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Onnistui</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Isäntä</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Tili</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Lisätty</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Muoto</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Tyylit</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Lähetä</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Tietosuoja-asetukset</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Ota analytiikka käyttöön</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Ota kaatumisraportit käyttöön</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Ota paikallinen loki käyttöön</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Arvioi sovellus</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Strategia</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Ei viestiä</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Napsauta nähdäksesi tiedot</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parametrit</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Kehittäjäpaketti</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Tiedoston oikeudet</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Kansion oikeudet</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Taustaväri</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Oma väri</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Järjestelmän mukaan</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Oma tyyli</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Fontin väri</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Ääni</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Tunniste</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Esimerkki</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Jäsennä</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Korvaa</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Tyhjä</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Ilmoita ongelmasta</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Mitat</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Upota</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Tyhjennä</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Laatu</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Avainsanat</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Valvo</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Ääni</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>Alkuperäinen</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>Kohde</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Molemmat</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Näyttö</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Paras</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Matala</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Tekstille ei ole tarpeeksi tilaa; lyhennä sitä</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Fonttikoko</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Yritetään uudelleen…</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Konteksti</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Piilotettu</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Lyhyt</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Täysi</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Ei kelvollinen JSON-tiedosto</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Sääntö</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Puhe</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Englanti</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Mies</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Nainen</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Ääni</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Hiekkalaatikko</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Tulos</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Lokit</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>Jonossa</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Keskeytä</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Äänenvoimakkuus</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Tallennetaan…</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Erävienti</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Lisää esittelyt</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Lisää tiedostoja</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Sanakirja</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Kohteet</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Poista käytöstä</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Uudempi järjestelmä vaaditaan</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Uudempi järjestelmä vaaditaan</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Uudempi järjestelmä vaaditaan</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Uudempi järjestelmä vaaditaan</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Uudempi järjestelmä vaaditaan</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Uudempi järjestelmä vaaditaan</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Yhdistetään…</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>Perus-URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>API-versio</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Käyttöönotto</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Palauta oletus</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Keskustelu</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Käyttäjä</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>Avustaja</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>Rivit</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Otsikko</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Analysoidaan…</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analysoi</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Avaa selaimessa</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Välitön</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Skripti</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Taulukko</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Esimerkit</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Jaa</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Sekuntia</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Ohita</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Korjaa ongelmat</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Palaute</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Valinnainen</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Laiteperhe</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Käyttöjärjestelmän versio</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Kynnys</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Muunna</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Tiedostomuoto</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Käänteinen</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Esiasetus</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Yhteydet</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Tyhjä</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Nimetön</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Ponnahdus</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Sivupalkki</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Vastaus</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Alkuperä</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Monisäikeisyys</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User-Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Palan koko</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Odottaa</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Vastattu</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Suunniteltu</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Estetty</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Vianmääritys</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Sinulla on uusi viesti</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Asettelu</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Viive</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Ei tuettu</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Muuttuja</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Luo</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Lataa</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Uusi versio</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Menetelmä</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Sijainti</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Ala</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Ylä</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Etsi</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Oikeinkirjoitus</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Tarkista oikeinkirjoitus</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Tarkista oikeinkirjoitus kirjoitettaessa</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Ulkoasu</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Näytä pääikkuna</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Vaalea väriteema</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Kuvake</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Kohde</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Tallennettu</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Kohdetta ”%1” ei voitu kirjoittaa: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Kansiota ”%1” ei voitu avata: mikään tiedostonhallinta ei vastannut.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Kohdetta ”%1” ei voitu avata: mikään tällä työpöydällä ei avannut sitä.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Siirry</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Sivupalkki päälle/pois</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Piilota muut</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Näytä kaikki</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Vianetsintä</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Minuuttia</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Tunti</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Tuntia</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Työkalupalkki</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Tiedot</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>Verkko ei ole käytettävissä</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Pitkä</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Yleinen</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Lyhyesti</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Kopioi Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown kopioitu</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Tumma</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Arkistoi</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Toissijainen</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Linkki</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Luettavuus</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Esittely</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Juuri</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Löydetty</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Määrite</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Viimeinen</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Jakso</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Lisää</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Keltainen</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Violetti</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Oranssi</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Vaaleanpunainen</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Harmaa</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Sinivihreä</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Syaani</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>Minttu</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>Vahvista</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Tietosuoja ja turvallisuus</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analytiikka</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Kaatumisraportit</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Paikallinen loki</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Hallitse</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Luotu</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Yhteensä</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Ota välimuisti käyttöön</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Kaksoiskappale</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Muuta kokoa</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Leveys</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Korkeus</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Kuva</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Täyte</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Kierrä</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Siirtymä</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Peittävyys</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Varjo</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Välistys</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Sarake</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Segmentti</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Segmentit</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>Tiedostoa ei ole</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Vanhentunut</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Kesto</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Pala</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Arvostele</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Tehtävä</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Loki</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Raportti</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Luonnos</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Viikoittain</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Päivittäin</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Tiedostonhallinta</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>Sovellus ei ole vielä asettanut tunnistettaan, joten tätä sivua ei löydy.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Hyvä käyttäjä,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Jos pidät sovelluksesta, jättäisitkö arvostelun? Se auttaa paljon.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Päivitä</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>Uusi versio on saatavilla.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Arabia</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Armenia</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Azeri</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Valkovenäjä</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bosnia</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Bulgaria</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Kantoninkiina</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Katalaani</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Kiina</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Perinteinen kiina</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Kroatia</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Tšekki</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Tanska</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Hollanti</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Englanti</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Viro</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Ranska</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Galicia</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Saksa</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Kreikka</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Heprea</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Unkari</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Islanti</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Indonesia</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Italia</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Japani</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Kazakki</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Latvia</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Liettua</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Makedonia</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Malaiji</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>Malajalam</translation>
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
        <translation>Monikielinen</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Nepali</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Norja</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Persia</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Puola</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Portugali</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Romania</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Venäjä</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Serbia</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Slovakki</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Sloveeni</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Espanja</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Ruotsi</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Tamili</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Turkki</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Ukraina</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Vietnam</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Amhara</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Assami</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Baškiiri</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Fääri</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Georgia</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>Gudžarati</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>Havaiji</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Jaava</translation>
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
        <translation>Luxemburg</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Malagassi</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Malta</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Burma</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Nynorsk</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Oksitaani</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Paštu</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Pandžabi</translation>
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
        <translation>Sinhala</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Sunda</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tadžikki</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tataari</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tiibet</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Turkmeeni</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Uzbekki</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Kymri</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Jiddiš</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Juuri nyt</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 minuuttia sitten</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 tuntia sitten</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran Apps</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Katsotaan</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Tervehdi tekijää</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Hyvät käyttäjät</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Jokainen täällä oleva sovellus on saman pienen tiimin tekemä, yhtä huolellisesti aikaasi ja yksityisyyttäsi kunnioittaen.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Hanki</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>vastaus on suurempi kuin %1 Mt, eikä sitä luettu</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>palvelin ohjasi pyynnön toiseen osoitteeseen (%1), jota ei seurattu</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>yhteys katkesi ennen kuin koko vastaus saapui (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>Levy on täynnä</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>Levy tai kansio on vain luku -tilassa</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>Sinulla ei ole oikeutta kirjoittaa sinne</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>Kansiota tai tiedostoa ei ole</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Tällä nimellä on kansio</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>Nimi on liian pitkä</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Tiedostoa ”%1” ei voitu avata, koska sitä ei ole.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Tiedostoa ei voi kirjoittaa: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>Tiedostoa ”%1” ei voitu tallentaa: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>Tiedostoa ”%1” ei voitu avata: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>Tiedostoa ”%1” ei voitu lukea: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>Päivityssyötteen vastaus ei ole odotetussa muodossa.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Ohjelman tiedot tai päivityssyötteen osoite puuttuvat.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>tuntematon virhe</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Tiedoston päivämäärää ei voi asettaa: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Samanniminen tiedosto tai kansio on jo olemassa</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>Tiedosto tai laite on käytössä</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Levyä ei voitu lukea tai kirjoittaa</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>Tiedosto on liian suuri levylle</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>Muistia ei ole tarpeeksi</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>Järjestelmä ilmoitti virheestä (%1)</translation>
    </message>
</context>
</TS>
