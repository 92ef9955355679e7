<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Прочитати</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Будемо вдячні за оцінку в п&apos;ять зірок!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Ви впевнені?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Зміна мови набуде чинності після перезапуску.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Повідомити в Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>Підтримка поштою</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Журнали програми</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Моделі</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>Моделі ШІ</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Програми</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>Модель ШІ</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Налаштування</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Поверх інших вікон</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Світла/темна тема</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Нарізати</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Емодзі</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Емодзі та символи</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>На весь екран</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Перемкнути світлу/темну тему</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Головний сервер (США)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Резервний (Сингапур)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Резервний (Токіо)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Зупинення...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Прибрати</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Немає доступу до файлів у</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Обробка...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Промпт</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>Ключ API</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Немає доступу до файлу</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Нотатка</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Вікно</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Масштабувати</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Перевірити оновлення...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Перевірка...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Відкрити теку у файловому менеджері</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Налаштувати зараз</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>Проксі</translation>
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
        <translation>Помилка</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Активний</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Справді видалити?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Не вдалося прочитати вміст файлу</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Вивід</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Скопійовано до буфера обміну</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Вибрано</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Закладка</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Інше</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Підказки</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Набір</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Відомі проблеми</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Сполучення клавіш</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Резервна копія</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Додатково</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Поверх інших вікон</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Експериментальне</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Мови</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Налаштування</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Тест пройдено</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Тест не пройдено</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Сповіщення</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Пріоритет</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Вручну</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Ігнорувати</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Запустити</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Позначено</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Перемалювати</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Чому</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Вибрати файл</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Не задано</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Налаштування</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Рушій</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Хмара</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Завантажити з головного сервера</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Завантажити з дзеркала</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Автоматизація</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>Від</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Натисніть</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>Макс.</translation>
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
        <translation>Великий</translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation>Повідомити на GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Об&apos;єднати</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Головний сервер завантаження</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Дзеркальний сервер завантаження</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Потоки</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Оновити версію</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Приватність</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Кеш</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Перейти до налаштування теки кешу</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Активовано</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Контекстне меню</translation>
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
        <translation>Проєкт</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Проєкти</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Черга</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Посібник користувача</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>Ел. пошта</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Надіслати до</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Вміст</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Успішно</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Додано</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Стилі</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Надіслати</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Налаштування приватності</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Увімкнути аналітику</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Увімкнути звіти про збої</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Увімкнути локальний журнал</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Оцінити програму</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Стратегія</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Немає повідомлень</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Натисніть, щоб переглянути подробиці</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Набір розробника</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Дозвіл файлу</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Дозвіл теки</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Колір тла</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Власний колір</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Як у системі</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Власний стиль</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Колір шрифту</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Тег</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Приклад</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Розібрати</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Порожньо</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Повідомити про проблему</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Розміри</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Вбудувати</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Очистити</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Функції</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Ключові слова</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Відстеження</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>Оригінал</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>Ціль</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Обидва</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Найкраща</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Низька</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Для тексту замало місця; скоротіть його</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Підключити</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Повторна спроба...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Контекст</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Попередній</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Приховано</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Короткий</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Повний</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Некоректний файл JSON</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Правило</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Мовлення</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Чоловічий</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Жіночий</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Пісочниця</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Журнали</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>У черзі</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Перервати</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Гучність</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Збереження...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Пакетний експорт</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Додати демо</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Додати файли</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Словник</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Імпортувати</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Елементи</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Потрібна новіша система</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Потрібна новіша система</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Потрібна новіша система</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Потрібна новіша система</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Потрібна новіша система</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Потрібна новіша система</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>Базовий URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>Версія API</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Розгортання</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Від&apos;єднати</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Скинути до типових</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Користувач</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>Асистент</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>Рядки</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Назва</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Аналіз...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Аналізувати</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Відкрити в браузері</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Миттєво</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Таблиця</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Приклади</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Не вдалося</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Секунди</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Повний екран</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Виправити проблеми</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Відгук</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Необов&apos;язково</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Сімейство пристроїв</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Версія ОС</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Перетворити</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Формат файлу</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Навпаки</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Пресет</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Медіа</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Підключення</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Спливне вікно</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Бічна панель</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Відповідь</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Походження</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Багатопотоковість</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Розмір фрагмента</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Очікує</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Відповідь надано</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Заплановано</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Заблоковано</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Усунення проблем</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>У вас нове повідомлення</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Затримка</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Не підтримується</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Змінна</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Створити</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Завантажити</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Нова версія</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Розташування</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Низ</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Верх</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Правопис</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Перевірити правопис</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Перевіряти правопис під час введення</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Показати головне вікно</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Світла схема</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Елемент</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Збережено</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Не вдалося записати «%1»: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Не вдалося відкрити теку «%1»: жоден файловий менеджер не відповів.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Не вдалося відкрити «%1»: ніщо на цьому робочому столі його не відкрило.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Навігація</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Перемкнути бічну панель</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Сховати інші</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Показати все</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Налагодження</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Хвилини</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Година</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Години</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Дані</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>Мережа недоступна</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Довгий</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Глобальні</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Стисло</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Копіювати Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown скопійовано</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Архів</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Додаткова</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Посилання</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Читабельність</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Демо</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Корінь</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Знайдено</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Атрибут</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Останній</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Період</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Рожевий</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Сірий</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Індиго</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Бірюзовий</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Блакитний</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>М&apos;ятний</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>Перевірити</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Приватність і безпека</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Аналітика</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Звіти про збої</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Локальний журнал</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Керувати</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Створено</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Усього</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Увімкнути кеш</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Повторний запис</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Змінити розмір</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Доповнення</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Повернути</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Зсув</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Непрозорість</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Тінь</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Інтервал</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Стовпець</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Сегмент</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Сегменти</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>Файл не існує</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Застаріле</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ультра</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Тривалість</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Фрагмент</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Новий</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Перегляд</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Завдання</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Звіт</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Чернетка</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Щотижня</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Щодня</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Файловий менеджер</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>Програма ще не задала свій ідентифікатор, тому цю сторінку неможливо знайти.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Шановний користувачу,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Якщо вам подобається програма, залишите відгук? Це дуже допомагає.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Оновити версію</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>Доступна нова версія.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Африкаанс</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Вірменська</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Азербайджанська</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Білоруська</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Бенгальська</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Боснійська</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Болгарська</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Кантонська</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Каталонська</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Китайська</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Китайська традиційна</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Хорватська</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Чеська</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Данська</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Нідерландська</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Естонська</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Фінська</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Галісійська</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Грецька</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Іврит</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Гінді</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Угорська</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Ісландська</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Індонезійська</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Італійська</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Каннада</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Казахська</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Латиська</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Литовська</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Македонська</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Малайська</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>Малаялам</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>Маорі</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>Маратхі</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>Багатомовний</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Непальська</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Норвезька</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Перська</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Румунська</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Сербська</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Словацька</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Словенська</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Суахілі</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Шведська</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Тамільська</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Тайська</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Турецька</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>В&apos;єтнамська</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Амхарська</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Асамська</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Башкирська</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Фарерська</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Грузинська</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>Гуджараті</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>Хауса</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>Гавайська</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Яванська</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Кхмерська</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Лаоська</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Лінгала</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Люксембурзька</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Малагасійська</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Мальтійська</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Бірманська</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Нюношк</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Окситанська</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Пушту</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Панджабі</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>Санскрит</translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation>Шона</translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation>Сіндхі</translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation>Сингальська</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Сомалі</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Сунданська</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Тагальська</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Таджицька</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Татарська</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Телугу</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Тибетська</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Туркменська</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Урду</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Узбецька</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Валлійська</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Їдиш</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Щойно</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 хв тому</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 год тому</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Програми Pelloran</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Погляньмо</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Привітатися з автором</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Шановні користувачі</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Кожну програму тут створює та сама невелика команда, з тією самою турботою про ваш час і приватність.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Отримати</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>відповідь більша за %1 МБ і не була прочитана</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>сервер переспрямував запит на іншу адресу (%1), за якою не пішли</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>з’єднання обірвалося до того, як надійшла вся відповідь (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>Диск заповнено</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>Диск або папка доступні лише для читання</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>У вас немає дозволу на запис туди</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>Папка або файл не існує</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Цю назву має папка</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>Назва задовга</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>Не вдалося відкрити файл «%1», бо його не існує.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Не вдається записати файл: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>Не вдалося зберегти файл «%1»: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>Не вдалося відкрити файл «%1»: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>Не вдалося прочитати файл «%1»: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>Відповідь каналу оновлень має не той вигляд, що очікувався.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Бракує відомостей про програму або адреси каналу оновлень.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Не вдається встановити дату файлу: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Файл або папка з такою назвою вже є</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>Файл або пристрій зайнятий</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Не вдалося прочитати диск або записати на нього</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>Файл завеликий для цього диска</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>Система повідомила про помилку (%1)</translation>
    </message>
</context>
</TS>
