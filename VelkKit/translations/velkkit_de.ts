<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Über eine Fünf-Sterne-Bewertung würden wir uns sehr freuen!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Der Sprachwechsel wird nach einem Neustart wirksam.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Auf Discord melden</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>E-Mail an den Support</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>App-Protokolle</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>KI-Modelle</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>KI-Modell</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Helles/dunkles Design</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Schnitt</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji &amp; Symbole</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Helles/dunkles Design wechseln</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Hauptserver (USA)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Ersatzserver (Singapur)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Ersatzserver (Tokio)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Wird gestoppt …</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Kein Zugriff auf Dateien in</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Wird verarbeitet …</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Kein Zugriff auf die Datei</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Ordner im Dateimanager öffnen</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Jetzt einrichten</translation>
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
        <translation>Fehler</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Möchten Sie das wirklich löschen?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Der Inhalt der Datei kann nicht gelesen werden</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Kit</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Bekannte Probleme</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Extras</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Experimentell</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Test erfolgreich</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Test fehlgeschlagen</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Ausgewählt</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Neu zeichnen</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Warum</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Vom Hauptserver herunterladen</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Vom Spiegelserver herunterladen</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Automatisierung</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>An</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Klicken</translation>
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
        <translation>Auf GitHub melden</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Haupt-Downloadserver</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Spiegel-Downloadserver</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Weiter zur Einrichtung des Cache-Ordners</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Aktiviert</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>E-Mail an</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Datenschutzeinstellungen</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Analyse aktivieren</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Absturzberichte aktivieren</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Lokales Protokoll aktivieren</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>App bewerten</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Keine Nachricht</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Klicken für Details</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Entwickler-Kit</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Dateiberechtigung</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Ordnerberechtigung</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Wie System</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Eigener Stil</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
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
        <translation>Beispiel</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Auswerten</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Einbetten</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Leeren</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Überwachen</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Ton</translation>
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
        <translation>Ziel</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Nicht genug Platz für den Text; bitte kürzen</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Neuer Versuch …</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Vollständig</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Keine gültige JSON-Datei</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Sandbox</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Unterbrechen</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Wird gespeichert …</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Stapelexport</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Demos hinzufügen</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ein neueres System ist erforderlich</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ein neueres System ist erforderlich</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ein neueres System ist erforderlich</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ein neueres System ist erforderlich</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ein neueres System ist erforderlich</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Ein neueres System ist erforderlich</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt …</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>Basis-URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>API-Version</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Bereitstellung</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Benutzer</translation>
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
        <translation>Zeilen</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Wird analysiert …</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Sofort</translation>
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
        <translation>Tabelle</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Probleme beheben</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Gerätefamilie</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Systemversion</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Dateiformat</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Umgekehrt</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Vorgabe</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Antwort</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Multithreading</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User-Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Abschnittsgröße</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Beantwortet</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Gesperrt</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Sie haben eine neue Nachricht</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Neue Version</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Rechtschreibung beim Tippen prüfen</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Hauptfenster zeigen</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Helles Schema</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Der Ordner „%1“ konnte nicht geöffnet werden: Kein Dateimanager hat geantwortet.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Nichts auf diesem Desktop hat es geöffnet.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Navigieren</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Seitenleiste ein/aus</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Andere ausblenden</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Alle zeigen</translation>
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
        <translation>Stunde</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>Das Netzwerk ist nicht verfügbar</translation>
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
        <translation>Knapp</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Markdown kopieren</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown kopiert</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Archivieren</translation>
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
        <translation>Link</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Lesbarkeit</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Stamm</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Grün</translation>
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
        <translation>Grau</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Blaugrün</translation>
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
        <translation>Prüfen</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Datenschutz &amp; Sicherheit</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analyse</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Absturzberichte</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Lokales Protokoll</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Cache aktivieren</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Doppelter Eintrag</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Höhe</translation>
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
        <translation>Innenabstand</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Segmente</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Veraltet</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Abschnitt</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Dateimanager</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>Die Anwendung hat ihre Kennung noch nicht festgelegt, daher kann diese Seite nicht gefunden werden.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Liebe Nutzerin, lieber Nutzer,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Gefällt Ihnen die Anwendung, würden Sie eine Bewertung schreiben? Das hilft sehr.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>Eine neue Version ist verfügbar.</translation>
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
        <translation>Armenisch</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Aserbaidschanisch</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Belarussisch</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengalisch</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bosnisch</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Kantonesisch</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Galicisch</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Kasachisch</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Lettisch</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Mazedonisch</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Malaiisch</translation>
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
        <translation>Mehrsprachig</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Nepali</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Suaheli</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Amharisch</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Assamesisch</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Baschkirisch</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Färöisch</translation>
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
        <translation>Hawaiisch</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Javanisch</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Laotisch</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Luxemburgisch</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Malagasy</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Maltesisch</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Birmanisch</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Nynorsk</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Okzitanisch</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Paschtu</translation>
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
        <translation>Singhalesisch</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Sundanesisch</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tadschikisch</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tatarisch</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tibetisch</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Turkmenisch</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Usbekisch</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Walisisch</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Jiddisch</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>vor %1 Minuten</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>vor %1 Stunden</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran Apps</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Mal sehen</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Sag Hallo zum Entwickler</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Liebe Nutzerinnen und Nutzer</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Jede App hier stammt vom selben kleinen Team, mit derselben Sorgfalt für Ihre Zeit und Ihre Privatsphäre.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Laden</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>die Antwort ist größer als %1 MB und wurde nicht gelesen</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>der Server hat die Anfrage an eine andere Adresse (%1) weitergeleitet, der nicht gefolgt wurde</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>die Verbindung brach ab, bevor die ganze Antwort ankam (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>Der Datenträger oder Ordner ist schreibgeschützt</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>Sie haben dort keine Schreibberechtigung</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>Der Ordner oder die Datei existiert nicht</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Ein Ordner trägt diesen Namen</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>Der Name ist zu lang</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden, da sie nicht existiert.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>Die Datei „%1“ konnte nicht gesichert werden: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>Die Antwort des Update-Feeds hat nicht die erwartete Form.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Die Programminformationen oder die Adresse des Update-Feeds fehlen.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Das Datum der Datei kann nicht gesetzt werden: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Eine Datei oder ein Ordner dieses Namens ist schon vorhanden</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>Die Datei oder das Gerät wird gerade verwendet</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Der Datenträger konnte nicht gelesen oder beschrieben werden</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>Die Datei ist für den Datenträger zu groß</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>Es ist nicht genug Arbeitsspeicher frei</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>Das System hat einen Fehler gemeldet (%1)</translation>
    </message>
</context>
</TS>
