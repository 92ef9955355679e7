<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Una tua recensione a cinque stelle sarebbe molto apprezzata!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Il cambio di lingua ha effetto dopo un riavvio.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Segnala su Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>Supporto via e-mail</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Log dell&apos;app</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>Modelli IA</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>Modello IA</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Tema chiaro/scuro</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Ritaglia</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji e simboli</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Attiva schermo intero</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Cambia tema chiaro/scuro</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Server principale (USA)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Backup (Singapore)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Backup (Tokyo)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Arresto in corso...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Impossibile accedere ai file in</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>Chiave API</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Impossibile accedere al file</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Nota</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Controlla aggiornamenti...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Controllo in corso...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Apri cartella nel file manager</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Configura ora</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Eliminare davvero?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Impossibile leggere il contenuto del file</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Selezionati</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Segnalibro</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Kit</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Problemi noti</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Sperimentale</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Configurazione</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Test riuscito</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Test non riuscito</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Selezionato</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Ridisegna</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Perché</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Non impostato</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Motore</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Scarica dal server principale</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Scarica dal server mirror</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Automazione</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>A</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Clic</translation>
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
        <translation>Segnala su GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Server di download principale</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Server di download mirror</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Thread</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Continua</translation>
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
        <translation>Percorso</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Continua a configurare la cartella cache</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Attivato</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Menu contestuale</translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Invia a</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Riuscito</translation>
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
        <translation>Password</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Stili</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Impostazioni privacy</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Attiva analisi</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Attiva segnalazioni arresti anomali</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Attiva log locale</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Valuta l&apos;app</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Strategia</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Nessun messaggio</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Fai clic per vedere i dettagli</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Kit per sviluppatori</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Permesso file</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Permesso cartella</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Colore personalizzato</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Segui il sistema</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Stile personalizzato</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Colore carattere</translation>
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
        <translation>Esempio</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Analizza</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Vuoto</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Incorpora</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Funzioni</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Monitora</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>Destinazione</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Spazio insufficiente per il testo; accorcialo</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Nuovo tentativo...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Contesto</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Nascosto</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Non è un file JSON valido</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Regola</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Parlato</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Maschile</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Femminile</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Sandbox</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Interrompi</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Esportazione in blocco</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Aggiungi demo</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Dizionario</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Elementi</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Serve un sistema più recente</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Serve un sistema più recente</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Serve un sistema più recente</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Serve un sistema più recente</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Serve un sistema più recente</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Serve un sistema più recente</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>URL di base</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>Versione API</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Deployment</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Analisi...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analizza</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Istantaneo</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Esempi</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Correggi problemi</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Famiglia dispositivo</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Versione del sistema</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Formato file</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Invertito</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Barra laterale</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Risposta</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Originale</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Multithreading</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Dimensione blocco</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>In sospeso</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Risposto</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Pianificato</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Bloccato</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Risoluzione dei problemi</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Hai un nuovo messaggio</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Non supportato</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Nuova versione</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Controlla ortografia</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Controlla ortografia durante la digitazione</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Mostra finestra principale</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Schema chiaro</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Impossibile aprire la cartella «%1»: nessun gestore di file ha risposto.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Impossibile aprire «%1»: nulla su questo desktop l’ha aperto.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Naviga</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Mostra/nascondi barra laterale</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Nascondi altri</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>La rete non è disponibile</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Lungo</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Globale</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Breve</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Copia Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown copiato</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Archivia</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Secondario</translation>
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
        <translation>Leggibilità</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Radice</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Trovato</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Attributo</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Ultimo</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Punto</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Indaco</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>Menta</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>Convalida</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Privacy e sicurezza</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analisi</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Segnalazioni di arresto anomalo</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Log locale</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Attiva cache</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Record duplicato</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Margine interno</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Scostamento</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Segmenti</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Deprecato</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Spezzone</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Revisione</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Segnalazione</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Bozza</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Giornaliero</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>File manager</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>L&apos;applicazione non ha ancora impostato il proprio identificatore, quindi questa pagina non può essere trovata.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Gentile utente,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Se l&apos;applicazione ti piace, lasceresti una recensione? È di grande aiuto.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>È disponibile una nuova versione.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Armeno</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Azero</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Bielorusso</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengalese</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bosniaco</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Bulgaro</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Cantonese</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Catalano</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Croato</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Estone</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Galiziano</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Islandese</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Indonesiano</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Kazako</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Lettone</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Macedone</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Malese</translation>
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
        <translation>Nepalese</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Persiano</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Serbo</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Sloveno</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Amarico</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Assamese</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Baschiro</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Faroese</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Georgiano</translation>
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
        <translation>Hawaiano</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Giavanese</translation>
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
        <translation>Lussemburghese</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Malgascio</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Maltese</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Birmano</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Nynorsk</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Occitano</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Pashtu</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>Sanscrito</translation>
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
        <translation>Singalese</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somalo</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Sundanese</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tagico</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tataro</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tibetano</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Turkmeno</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Uzbeko</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Gallese</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Yiddish</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Proprio ora</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 minuti fa</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 ore fa</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>App di Pelloran</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Fammi vedere</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Saluta chi l&apos;ha creata</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Gentili utenti</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Ogni app qui è realizzata dallo stesso piccolo team, con la stessa cura per il tuo tempo e la tua privacy.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Ottieni</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>la risposta supera %1 MB e non è stata letta</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>il server ha inoltrato la richiesta a un altro indirizzo (%1), che non è stato seguito</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>la connessione si è interrotta prima che arrivasse tutta la risposta (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>Il disco è pieno</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>Il disco o la cartella è di sola lettura</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>Non hai il permesso di scrivere lì</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>La cartella o il file non esiste</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Una cartella ha questo nome</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>Il nome è troppo lungo</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Impossibile aprire il file &quot;%1&quot; perché non esiste.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Impossibile scrivere il file: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>Impossibile leggere il file &quot;%1&quot;: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>La risposta del feed degli aggiornamenti non ha la forma prevista.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Mancano le informazioni del programma o l&apos;indirizzo del feed degli aggiornamenti.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Impossibile impostare la data del file: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Esiste già un file o una cartella con quel nome</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>Il file o il dispositivo è in uso</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Non è stato possibile leggere o scrivere sul disco</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>Il file è troppo grande per il disco</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>La memoria non è sufficiente</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>Il sistema ha segnalato un errore (%1)</translation>
    </message>
</context>
</TS>
