<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>既読</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>星 5 つのレビューをいただけるととても嬉しいです！</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>よろしいですか？</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>言語の切り替えは再起動後に反映されます。</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Discord で報告</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>サポートにメール</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>アプリのログ</translation>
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
        <translation>モデル</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>AI モデル</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>AI モデル</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>ライト／ダークテーマ</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>表示言語</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>絵文字</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>絵文字と記号</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>ライト／ダークテーマを切り替え</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>メインサーバー（米国）</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>予備（シンガポール）</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>予備（東京）</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>停止中…</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>次の場所のファイルにアクセスできません：</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>処理中…</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>枠線</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>API キー</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>ファイルにアクセスできません</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>拡大／縮小</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>確認中…</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>フォルダをファイルマネージャで開く</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>今すぐ設定</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>クッキー</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>削除してもよろしいですか？</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>ファイルの内容を読み取れません</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>ブックマーク</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>キット</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>既知の問題</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>追加</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>試験的</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>テストに成功しました</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>テストに失敗しました</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>チェック済み</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>再描画</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>理由</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>ファイルを選択</translation>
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
        <translation>選択</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>エンジン</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>メインサーバーからダウンロード</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>ミラーサーバーからダウンロード</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>自動化</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>宛先</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>送信元</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>クリック</translation>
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
        <translation>Large</translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation>GitHub で報告</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>メインのダウンロードサーバー</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>ミラーのダウンロードサーバー</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>スレッド</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>キャッシュ</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>キャッシュフォルダの設定に進む</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>有効化済み</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>コンテキストメニュー</translation>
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
        <translation>プロジェクト</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>宛先</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>追加済み</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>スタイル</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>プライバシー設定</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>分析を有効にする</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>クラッシュレポートを有効にする</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>ローカルのログを有効にする</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>アプリを評価</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>方針</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>メッセージはありません</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>クリックして詳細を表示</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>開発者キット</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>ファイルの権限</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>フォルダの権限</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>カスタムカラー</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>システムに従う</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>カスタムスタイル</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>フォントの色</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>例</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>解析</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>問題を報告</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>サイズ</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>埋め込み</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>消去</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>監視</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>対象</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>テキストを表示する余地がありません。短くしてください</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>再試行中…</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>コンテキスト</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>短い</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>完全</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>有効な JSON ファイルではありません</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>ルール</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>発話</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>英語</translation>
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
        <translation>音声</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>サンドボックス</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>中断</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>保存中…</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>メタ</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>一括書き出し</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>デモを追加</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>辞書</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>より新しいシステムが必要です</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>より新しいシステムが必要です</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>より新しいシステムが必要です</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>より新しいシステムが必要です</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>より新しいシステムが必要です</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>より新しいシステムが必要です</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>接続中…</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>ベース URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>API バージョン</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>デプロイ</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>既定に戻す</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>アシスタント</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>解析中…</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>解析</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>ブラウザで開く</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>即時</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>例</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>共有</translation>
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
        <translation>全画面</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>問題を修正</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>デバイスの種類</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>システムのバージョン</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>ファイル形式</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>逆順</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>接続一覧</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>ポップアップ</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>サイドバー</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>応答</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>元</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>マルチスレッド</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>ユーザーエージェント</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>チャンクサイズ</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>返信済み</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>予定</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>禁止</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>トラブルシューティング</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>新しいメッセージがあります</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>非対応</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>新しいバージョン</translation>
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
        <translation>下</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>スペル</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>スペルチェック</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>入力中にスペルチェック</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>メインウィンドウを表示</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>ライトスキーム</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>「%1」を書き込めませんでした：%2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>フォルダ「%1」を開けませんでした：応答したファイルマネージャーがありません。</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>「%1」を開けませんでした：このデスクトップでは何も開きませんでした。</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>移動</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>サイドバーの表示切り替え</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>ほかを隠す</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>すべてを表示</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>ネットワークを利用できません</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>長い</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>グローバル</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>簡潔</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Markdown をコピー</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown をコピーしました</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>セカンダリ</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>読みやすさ</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>デモ</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>高</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>ルート</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>見つかりました</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>属性</translation>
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
        <translation>その他</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>インディゴ</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>ティール</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>ミント</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>検証</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>プライバシーとセキュリティ</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>分析</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>クラッシュレポート</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>ローカルのログ</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>キャッシュを有効にする</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>重複したレコード</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>パディング</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>セグメント</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>セグメント</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>非推奨</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>ウルトラ</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>チャンク</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>レビュー</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>下書き</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>ファイルマネージャ</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>アプリケーションの識別子がまだ設定されていないため、このページは見つかりません。</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>ユーザーの皆さまへ</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>アプリケーションを気に入っていただけたら、レビューを書いていただけませんか？とても励みになります。</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>新しいバージョンがあります。</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>アフリカーンス語</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>アルメニア語</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>アゼルバイジャン語</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>ベラルーシ語</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>ベンガル語</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>ボスニア語</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>ブルガリア語</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>広東語</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>カタルーニャ語</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>中国語（繁体字）</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>クロアチア語</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>チェコ語</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>エストニア語</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>ガリシア語</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>ハンガリー語</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>アイスランド語</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>インドネシア語</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>カンナダ語</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>カザフ語</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>ラトビア語</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>リトアニア語</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>マケドニア語</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>マレー語</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>マラヤーラム語</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>マオリ語</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>マラーティー語</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>多言語</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>ネパール語</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>ノルウェー語</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>ペルシャ語</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>ルーマニア語</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>セルビア語</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>スロバキア語</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>スロベニア語</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>スワヒリ語</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>タミル語</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>ウクライナ語</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>アムハラ語</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>アッサム語</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>バシキール語</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>フェロー語</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>ジョージア語</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>グジャラート語</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>ハウサ語</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>ハワイ語</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>ジャワ語</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>クメール語</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>ラオ語</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>リンガラ語</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>ルクセンブルク語</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>マダガスカル語</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>マルタ語</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>ミャンマー語</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>ニーノシュク</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>オック語</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>パシュトー語</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>パンジャブ語</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>サンスクリット語</translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation>ショナ語</translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation>シンド語</translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation>シンハラ語</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>ソマリ語</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>スンダ語</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>タガログ語</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>タジク語</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>タタール語</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>テルグ語</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>チベット語</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>トルクメン語</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>ウルドゥー語</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>ウズベク語</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>ウェールズ語</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>イディッシュ語</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>たった今</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 分前</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 時間前</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran Apps</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>見てみる</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>開発者にあいさつする</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>ユーザーの皆さまへ</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>ここにあるアプリはすべて同じ小さなチームが、皆さまの時間とプライバシーを大切にして作っています。</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>入手</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>応答が %1 MB を超えているため読み込みませんでした</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>サーバーが要求を別のアドレス（%1）に転送しましたが、そこへは送っていません</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>応答をすべて受け取る前に接続が切れました（HTTP %1）</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>ディスクに空きがありません</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>ディスクまたはフォルダーは読み取り専用です</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>そこに書き込む権限がありません</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>フォルダーまたはファイルが存在しません</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>この名前はフォルダーのものです</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>ファイル「%1」は存在しないため、開けませんでした。</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>ファイルを書き込めません：%1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>ファイル「%1」を保存できませんでした：%2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>ファイル「%1」を開けませんでした：%2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>ファイル「%1」を読み取れませんでした：%2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>アップデートフィードの応答が想定した形式ではありません。</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>プログラムの情報またはアップデートフィードのアドレスがありません。</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>ファイルの日付を設定できません：%1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>同じ名前のファイルまたはフォルダーがすでにあります</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>ファイルまたはデバイスは使用中です</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>ディスクを読み書きできませんでした</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>ファイルがディスクに対して大きすぎます</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>システムがエラーを報告しました（%1）</translation>
    </message>
</context>
</TS>
