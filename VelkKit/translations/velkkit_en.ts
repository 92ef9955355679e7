<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Your five-star review would be greatly appreciated!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Are you sure?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Switching the language takes effect after a restart.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Report on Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>Mail Support</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>App Logs</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Models</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>AI Models</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>AI Model</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>State</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Stay on Top</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Light/Dark Theme</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Appearance Language</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji &amp; Symbols</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Enter Full Screen</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Switch Light/Dark Theme</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Master Server (USA)</translation>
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
        <translation>Stopping...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Can&apos;t access files in</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>API Key</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Can&apos;t access the file</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Check for Updates...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Checking...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Open Folder in File Manager</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Set Up Now</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Test</translation>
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
        <translation>Error</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Are you sure you want to delete?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Can&apos;t read the content of the file</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Bookmark</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Other</translation>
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
        <translation>Known Issues</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Shortcut</translation>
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
        <translation>Stay on Top</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Test succeeded</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Test failed</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Checked</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Redraw</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Why</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Unset</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Download from Master Server</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Download from Mirror Server</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Automation</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>To</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>From</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Click</translation>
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
        <translation>Report on GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Master Download Server</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Mirror Download Server</translation>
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
        <translation>Continue</translation>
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
        <translation>Path</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Continue to set up the cache folder</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Context Menu</translation>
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
        <translation>Projects</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Queue</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>User Guide</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Mail To</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Success</translation>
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
        <translation>Added</translation>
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
        <translation>Submit</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Privacy Settings</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Enable Analytics</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Enable Crash Reports</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Enable Local Log</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Rate the App</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Strategy</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>No message</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Click to view details</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Developer Kit</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>File Permission</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Folder Permission</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Background Color</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Custom Color</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Follow System</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Custom Style</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Font Color</translation>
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
        <translation>Example</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Parse</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Blank</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Report an Issue</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Embed</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Features</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Keywords</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Sound</translation>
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
        <translation>Target</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Not enough room for the text; shorten it</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Font Size</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Retrying...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Context</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Hidden</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Not a valid JSON file</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Rule</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Speech</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Sandbox</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>Queued</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Interrupt</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Saving...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Batch Export</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Add Demos</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Add Files</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>A newer system is required</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>A newer system is required</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>A newer system is required</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>A newer system is required</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>A newer system is required</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>A newer system is required</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>Base URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>API Version</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Deployment</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Reset to Default</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>User</translation>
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
        <translation>Rows</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Analyzing...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analyze</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Open in Browser</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Instant</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Examples</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Fix Issues</translation>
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
        <translation>Device Family</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>OS Version</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>File Format</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Reversed</translation>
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
        <translation>Connections</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Sidebar</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Response</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Origin</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Multithreading</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Chunk Size</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Replied</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Planned</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Banned</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Troubleshooting</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>You have a new message</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Unsupported</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>New Version</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Method</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Spelling</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Check Spelling</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Check Spelling While Typing</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Show Main Window</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Light Scheme</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Could not write &quot;%1&quot;: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Could not open the folder &quot;%1&quot;: no file manager answered.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Could not open &quot;%1&quot;: nothing on this desktop opened it.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Navigate</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Toggle Sidebar</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Hide Others</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Show All</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>The network is unavailable</translation>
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
        <translation>Brief</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Copy Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown copied</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Secondary</translation>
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
        <translation>Readability</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Root</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Found</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Attribute</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Teal</translation>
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
        <translation>Validate</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Privacy &amp; Security</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analytics</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Crash Reports</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Local Log</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Manage</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Enable Cache</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Duplicate record</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Resize</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Height</translation>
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
        <translation>Padding</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Spacing</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Column</translation>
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
        <translation>The file does not exist</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Deprecated</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Chunk</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Review</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Task</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>File Manager</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>The application has not set its identifier yet, so this page cannot be found.</translation>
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
        <translation>Dear user,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>If you enjoy the application, would you leave a review? It helps a lot.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>A new version is available.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Armenian</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Azerbaijani</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Belarusian</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bosnian</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Bulgarian</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Cantonese</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Chinese Traditional</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Croatian</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Czech</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Estonian</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Galician</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>German</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Hungarian</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Icelandic</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Indonesian</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Japanese</translation>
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
        <translation>Korean</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Latvian</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Lithuanian</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Macedonian</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Malay</translation>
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
        <translation>Multilingual</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Nepali</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Norwegian</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Persian</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Romanian</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Serbian</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Slovak</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Slovenian</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Swedish</translation>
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
        <translation>Turkish</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Ukrainian</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamese</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Amharic</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Assamese</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Bashkir</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Faroese</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Georgian</translation>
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
        <translation>Hawaiian</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Javanese</translation>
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
        <translation>Luxembourgish</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Malagasy</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Maltese</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Myanmar</translation>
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
        <translation>Sinhala</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somali</translation>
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
        <translation>Tajik</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tatar</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tibetan</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Turkmen</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Uzbek</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Welsh</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Yiddish</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Just now</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 minutes ago</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 hours ago</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran Apps</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Let me see</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Say hello to the maker</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Dear users</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Every app here is made by the same small team, with the same care for your time and your privacy.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Get</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>the reply is larger than %1 MB and was not read</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>the server sent the request on to another address (%1), which was not followed</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>the connection was cut off before the whole reply came (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>The disk is full</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>The disk or folder is read-only</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>You have no permission to write there</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>The folder or file does not exist</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>A folder has this name</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>The name is too long</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>The file “%1” couldn’t be opened because there is no such file.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>The file &quot;%1&quot; couldn&apos;t be saved: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>The file &quot;%1&quot; couldn&apos;t be opened: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>The file &quot;%1&quot; couldn&apos;t be read: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>The update feed&apos;s reply is not of the expected form.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>The bundle information or the update feed&apos;s address is missing.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>unknown error</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Cannot set the file&apos;s date: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>A file or folder of that name is already there</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>The file or device is in use</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>The disk could not be read or written</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>The file is too large for the disk</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>There is not enough memory</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>The system reported an error (%1)</translation>
    </message>
</context>
</TS>
