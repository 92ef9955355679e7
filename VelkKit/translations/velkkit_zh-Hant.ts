<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>若能給我們五星評價，我們將非常感激！</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>確定嗎？</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>切換語言會在重新啟動後生效。</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>在 Discord 回報</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>郵件支援</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>App 記錄</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>AI 模型</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>AI 模型</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>保持在最上層</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>淺色／深色主題</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>介面語言</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>切分</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>拷貝</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>表情符號</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>表情符號與符號</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>進入全螢幕</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>切換淺色／深色主題</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>主要伺服器（美國）</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>備用（新加坡）</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>備用（東京）</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>無法存取下列位置的檔案：</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>加入</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>處理中...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>提示詞</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>邊框</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>API 金鑰</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>無法存取檔案</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>備忘錄</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>縮到最小</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>檢查更新...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>正在檢查...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>在檔案管理員中開啟資料夾</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>立即設定</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>代理伺服器</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>使用中</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>無法讀取檔案內容</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>剪貼簿</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>已拷貝到剪貼簿</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>書籤</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>工具組</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>已知問題</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>快速鍵</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>額外</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>保持在最上層</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>實驗性</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>語言</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>範本</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>測試成功</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>測試失敗</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>無</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>優先順序</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>已勾選</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>重繪</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>原因</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>未設定</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>雲端</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>從主要伺服器下載</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>從鏡像伺服器下載</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>自動化</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>收件者</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>寄件者</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>按一下</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>最大</translation>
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
        <translation>大型</translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation>在 GitHub 回報</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>主要下載伺服器</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>鏡像下載伺服器</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>執行緒</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>隱私權</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>快取</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>繼續設定快取資料夾</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>已啟用</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>右鍵選單</translation>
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
        <translation>專案</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>專案</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>佇列</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>使用指南</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>收件信箱</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>已加入</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>樣式</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>送出</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>隱私權設定</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>啟用分析</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>啟用當機報告</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>啟用本機記錄</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>為 App 評分</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>策略</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>沒有訊息</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>按一下查看詳細資訊</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>開發者工具組</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>檔案權限</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>資料夾權限</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>自訂顏色</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>跟隨系統</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>自訂樣式</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>字型顏色</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>標籤</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>範例</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>剖析</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>回報問題</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>內嵌</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>清除</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>關鍵字</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>監看</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>兩者</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>空間不足以顯示文字；請縮短</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>正在重試...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>上下文</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>隱藏</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>完整</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>不是有效的 JSON 檔</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>規則</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>語音</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>人聲</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>沙盒</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>記錄</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>已排入佇列</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>中斷</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>正在儲存...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>批次匯出</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>加入示範</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>加入檔案</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>字典</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要較新的系統</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要較新的系統</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要較新的系統</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要較新的系統</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要較新的系統</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要較新的系統</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>基礎 URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>API 版本</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>部署</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>重設為預設值</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>助理</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>列</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>正在分析...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>在瀏覽器中開啟</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>即時</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>指令碼</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>範例</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>修正問題</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>選用</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>裝置系列</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>作業系統版本</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>門檻</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>檔案格式</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>反向</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>連線清單</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>空白</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>彈出視窗</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>側邊欄</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>回應</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>原始</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>多執行緒</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>片段大小</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>待處理</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>已回覆</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>已規劃</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>已封鎖</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>疑難排解</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>您有一則新訊息</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>版面</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>延遲</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>不支援</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>變數</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>產生</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>新版本</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>頂端</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>拼字</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>檢查拼字</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>輸入時檢查拼字</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>顯示主視窗</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>淺色配色</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>圖示</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>無法寫入「%1」：%2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>無法開啟資料夾「%1」：沒有檔案管理員回應。</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>無法開啟「%1」：此桌面上沒有程式開啟它。</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>記錄</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>導覽</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>切換側邊欄</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>隱藏其他</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>全部顯示</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>除錯</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>小時</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>工具列</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>網路無法使用</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>長</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>全域</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>簡要</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>拷貝 Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>已拷貝 Markdown</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>封存</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>次要</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>可讀性</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>示範</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>高</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>根目錄</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>已找到</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>屬性</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>粉紅色</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>靛色</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>藍綠色</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>薄荷色</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>驗證</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>隱私權與安全性</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>分析</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>當機報告</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>本機記錄</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>已建立</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>啟用快取</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>重複的記錄</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>調整大小</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>填補</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>間距</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>欄</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>區段</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>區段</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>已棄用</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>超高</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>長度</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>片段</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>評論</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>任務</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>記錄</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>草稿</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>每日</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>檔案管理員</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>App 尚未設定其識別碼，因此找不到此頁面。</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>親愛的使用者：</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>如果您喜歡這個 App，願意留下評論嗎？這對我們很有幫助。</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>有新版本可用。</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>南非荷蘭文</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>阿拉伯文</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>亞美尼亞文</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>亞塞拜然文</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>白俄羅斯文</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>孟加拉文</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>波士尼亞文</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>保加利亞文</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>粵語</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>加泰隆尼亞文</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>繁體中文</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>克羅埃西亞文</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>捷克文</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>丹麥文</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>荷蘭文</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>愛沙尼亞文</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>芬蘭文</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>加利西亞文</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>希臘文</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>希伯來文</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>印地文</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>匈牙利文</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>冰島文</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>印尼文</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>義大利文</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>康納達文</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>哈薩克文</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>拉脫維亞文</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>立陶宛文</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>馬其頓文</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>馬來文</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>馬拉雅拉姆文</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>毛利文</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>馬拉地文</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>多語言</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>尼泊爾文</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>挪威文</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>波斯文</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>葡萄牙文</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>羅馬尼亞文</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>塞爾維亞文</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>斯洛伐克文</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>斯洛維尼亞文</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>史瓦希里文</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>瑞典文</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>坦米爾文</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>泰文</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>土耳其文</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>烏克蘭文</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>越南文</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>阿姆哈拉文</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>阿薩姆文</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>巴什基爾文</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>法羅文</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>喬治亞文</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>古吉拉特文</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>豪薩文</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>夏威夷文</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>爪哇文</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>高棉文</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>寮文</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>林加拉文</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>盧森堡文</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>馬達加斯加文</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>馬爾他文</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>緬甸文</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>新挪威文</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>奧克文</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>普什圖文</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>旁遮普文</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>梵文</translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation>修納文</translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation>信德文</translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation>僧伽羅文</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>索馬利文</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>巽他文</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>他加祿文</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>塔吉克文</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>韃靼文</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>泰盧固文</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>藏文</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>土庫曼文</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>烏都文</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>烏茲別克文</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>威爾斯文</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>意第緒文</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>剛剛</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 分鐘前</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 小時前</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran App</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>看看吧</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>向開發者打聲招呼</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>親愛的使用者們</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>這裡的每個 App 都出自同一個小團隊，以同樣的用心珍惜您的時間與隱私。</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>回覆大於 %1 MB，未讀取</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>伺服器把請求轉到了另一個位址（%1），未跟隨</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>在收到完整回覆之前連線被切斷（HTTP %1）</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>磁碟或資料夾為唯讀</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>您沒有在該位置寫入的權限</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>資料夾或檔案不存在</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>已有同名資料夾</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>名稱過長</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>無法開啟檔案「%1」，因為該檔案不存在。</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>無法寫入檔案：%1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>無法儲存檔案「%1」：%2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>無法開啟檔案「%1」：%2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>無法讀取檔案「%1」：%2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>更新來源的回應不是預期的格式。</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>缺少程式資訊或更新來源位址。</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>未知錯誤</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>無法設定檔案日期：%1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>已有同名的檔案或資料夾</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>檔案或裝置正在使用中</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>無法讀寫磁碟</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>檔案對該磁碟來說太大</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>系統回報了一個錯誤（%1）</translation>
    </message>
</context>
</TS>
