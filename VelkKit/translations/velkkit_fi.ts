<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTiny">
        <source>Tiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSmall">
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMedium">
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLarge">
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
