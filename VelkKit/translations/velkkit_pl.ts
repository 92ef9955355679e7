<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Czytaj</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Będziemy wdzięczni za ocenę na pięć gwiazdek!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Zmiana języka zacznie działać po ponownym uruchomieniu.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Zgłoś na Discordzie</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>Wsparcie e-mailem</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Dzienniki aplikacji</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>Modele AI</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>Model AI</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Motyw jasny/ciemny</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Przytnij</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji i symbole</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Przełącz motyw jasny/ciemny</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Serwer główny (USA)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Zapasowy (Singapur)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Zapasowy (Tokio)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Zatrzymywanie...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Brak dostępu do plików w</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Obramowanie</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>Klucz API</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Brak dostępu do pliku</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Notatka</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Powiększ</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Sprawdź aktualizacje...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Otwórz folder w menedżerze plików</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Skonfiguruj teraz</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>Ciasteczka</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Czy na pewno usunąć?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Nie można odczytać zawartości pliku</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Zakładka</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Zestaw</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Znane problemy</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Dodatkowe</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Eksperymentalne</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Języki</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Konfiguracja</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Test powiódł się</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Test nie powiódł się</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Priorytet</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Działania</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Uruchom</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Zaznaczone</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Przerysuj</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Dlaczego</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Konfiguracja</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Silnik</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Chmura</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Pobierz z serwera głównego</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Pobierz z serwera lustrzanego</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Automatyzacja</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Kliknij</translation>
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
        <translation>Duży</translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation>Zgłoś w serwisie GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Główny serwer pobierania</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Lustrzany serwer pobierania</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Wątki</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Uaktualnij</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Pamięć podręczna</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Przejdź do konfiguracji folderu pamięci podręcznej</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Aktywowano</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Menu kontekstowe</translation>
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
        <translation>Projekt</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Kolejka</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Przewodnik użytkownika</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Wyślij do</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Treść</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Sukces</translation>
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
        <translation>Hasło</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Style</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Ustawienia prywatności</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Włącz analitykę</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Włącz raporty awarii</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Włącz lokalny dziennik</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Oceń aplikację</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Strategia</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Brak wiadomości</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Kliknij, aby zobaczyć szczegóły</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Zestaw deweloperski</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Uprawnienia pliku</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Uprawnienia folderu</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Własny kolor</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Jak w systemie</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Własny styl</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Znacznik</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Przykład</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Przetwórz</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Puste</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Osadź</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>Cel</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Oba</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Za mało miejsca na tekst; skróć go</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Ponawianie...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Kontekst</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Ukryte</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Krótki</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>To nie jest prawidłowy plik JSON</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Reguła</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Mowa</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Mężczyzna</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Kobieta</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Piaskownica</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Dzienniki</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Przerwij</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Zapisywanie...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Eksport zbiorczy</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Dodaj dema</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Słownik</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Elementy</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Wymagany nowszy system</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Wymagany nowszy system</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Wymagany nowszy system</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Wymagany nowszy system</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Wymagany nowszy system</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Wymagany nowszy system</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>Bazowy URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>Wersja API</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Wdrożenie</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>Asystent</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Analizowanie...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analizuj</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Otwórz w przeglądarce</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Natychmiast</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Skrypt</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Przykłady</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Napraw problemy</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Rodzina urządzeń</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Wersja systemu</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Format pliku</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Odwrócone</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Profil</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Puste</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Okienko</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Pasek boczny</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Odpowiedź</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Pochodzenie</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Wielowątkowość</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Rozmiar fragmentu</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Oczekujące</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Odpowiedziano</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Zaplanowane</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Zablokowane</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Masz nową wiadomość</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Nieobsługiwane</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Zmienna</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Nowa wersja</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Pisownia</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Sprawdź pisownię</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Sprawdzaj pisownię podczas pisania</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Pokaż okno główne</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Jasny schemat</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Nie można otworzyć folderu „%1”: żaden menedżer plików nie odpowiedział.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Nie można otworzyć „%1”: nic na tym pulpicie go nie otworzyło.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Nawiguj</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Przełącz pasek boczny</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Ukryj pozostałe</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>Sieć jest niedostępna</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Długi</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Globalne</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Krótko</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Kopiuj Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Skopiowano Markdown</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Archiwum</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Dodatkowy</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Łącze</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Czytelność</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Katalog główny</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Znaleziono</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Atrybut</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Ostatni</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Indygo</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>Miętowy</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>Sprawdź poprawność</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Prywatność i bezpieczeństwo</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analityka</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Raporty awarii</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Lokalny dziennik</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Zarządzaj</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Utworzono</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Włącz pamięć podręczną</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Zduplikowany rekord</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Wypełnienie</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Cień</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Odstępy</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Segmenty</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Przestarzałe</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Fragment</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Przegląd</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Szkic</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Menedżer plików</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>Aplikacja nie ustawiła jeszcze swojego identyfikatora, więc nie można znaleźć tej strony.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Drogi użytkowniku,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Jeśli lubisz tę aplikację, czy zostawisz recenzję? To bardzo pomaga.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Uaktualnij</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>Dostępna jest nowa wersja.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Ormiański</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Azerbejdżański</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Białoruski</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengalski</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bośniacki</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Bułgarski</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Kantoński</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Kataloński</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Chorwacki</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Estoński</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Galicyjski</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Islandzki</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Indonezyjski</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Kazachski</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Łotewski</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Litewski</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Macedoński</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Malajski</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>Malajalam</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>Maoryski</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>Wielojęzyczny</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Nepalski</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Perski</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Serbski</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Słowacki</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Słoweński</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Suahili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Tamilski</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Amharski</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Asamski</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Baszkirski</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Farerski</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Gruziński</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>Gudżarati</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>Hawajski</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Jawajski</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Khmerski</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Laotański</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Luksemburski</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Malgaski</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Maltański</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Birmański</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Nynorsk</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Oksytański</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Paszto</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Pendżabski</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>Sanskryt</translation>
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
        <translation>Syngaleski</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somalijski</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Sundajski</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tagalski</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tadżycki</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tatarski</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tybetański</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Turkmeński</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Uzbecki</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Walijski</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Jidysz</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Przed chwilą</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 min temu</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 godz. temu</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Aplikacje Pelloran</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Zobaczmy</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Przywitaj się z twórcą</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Drodzy użytkownicy</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Każdą aplikację tutaj tworzy ten sam mały zespół, z tą samą troską o twój czas i prywatność.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>odpowiedź jest większa niż %1 MB i nie została odczytana</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>serwer przekierował żądanie pod inny adres (%1), za którym nie podążono</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>połączenie zerwało się, zanim dotarła cała odpowiedź (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>Dysk lub folder jest tylko do odczytu</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>Nie masz uprawnień do zapisu w tym miejscu</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>Folder lub plik nie istnieje</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Folder ma tę nazwę</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>Nazwa jest za długa</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Nie można otworzyć pliku „%1”, ponieważ nie istnieje.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Nie można zapisać pliku: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>Nie można zapisać pliku „%1”: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>Nie można otworzyć pliku „%1”: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>Nie można odczytać pliku „%1”: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>Odpowiedź kanału aktualizacji nie ma oczekiwanej postaci.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Brakuje informacji o programie lub adresu kanału aktualizacji.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Nie można ustawić daty pliku: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Plik lub folder o tej nazwie już istnieje</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>Plik lub urządzenie jest w użyciu</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Nie udało się odczytać ani zapisać dysku</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>Plik jest za duży dla tego dysku</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>System zgłosił błąd (%1)</translation>
    </message>
</context>
</TS>
