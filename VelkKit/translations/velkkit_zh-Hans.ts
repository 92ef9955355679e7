<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>已读</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>如果能给我们五星好评，我们将不胜感激！</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>切换语言将在重新启动后生效。</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>在 Discord 上报告</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>发邮件给支持团队</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>应用日志</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>通用</translation>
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
        <translation>关于</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>下载</translation>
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
        <translation>状态</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>置顶</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>浅色/深色主题</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>界面语言</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>切分</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>表情符号</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>表情与符号</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>进入全屏</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>切换浅色/深色主题</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>主服务器（美国）</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>备用（新加坡）</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>备用（东京）</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>正在停止…</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>无法访问以下位置中的文件：</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>正在处理…</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>提示词</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>API 密钥</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>无法访问该文件</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>检查更新…</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>正在检查…</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>在文件管理器中打开文件夹</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>立即设置</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>无法读取文件内容</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>已选</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>书签</translation>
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
        <translation>工具包</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>已知问题</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>附加</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>置顶</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>实验性</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>测试成功</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>测试失败</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>已勾选</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>重绘</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>为什么</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>未设置</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>复制一份</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>云端</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>正在载入…</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>从主服务器下载</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>从镜像服务器下载</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>自动化</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>至</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>从</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>点击</translation>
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
        <translation>在 GitHub 上报告</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>主下载服务器</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>镜像下载服务器</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>线程</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>缓存</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>继续设置缓存文件夹</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>已激活</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>右键菜单</translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation>回车</translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>收件人</translation>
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
        <translation>主机</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>样式</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>隐私设置</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>启用分析</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>启用崩溃报告</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>启用本地日志</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>为应用评分</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>策略</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>没有消息</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>点击查看详情</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>开发者工具包</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>文件权限</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>文件夹权限</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>自定义颜色</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>自定义样式</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>示例</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>解析</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>报告问题</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>嵌入</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>清除</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>关键词</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>屏幕</translation>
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
        <translation>空间不足以显示文本；请缩短</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>正在重试…</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>上下文</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>隐藏</translation>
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
        <translation>不是有效的 JSON 文件</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>语音</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>男声</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>女声</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>声音</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>沙盒</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>已排队</translation>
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
        <translation>正在保存…</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>元信息</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>批量导出</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>添加示例</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>词典</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>条目</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要更新的系统版本</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要更新的系统版本</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要更新的系统版本</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要更新的系统版本</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要更新的系统版本</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>需要更新的系统版本</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>正在连接…</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>基础 URL</translation>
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
        <translation>断开连接</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>恢复默认</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>助手</translation>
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
        <translation>标题</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>正在分析…</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>即时</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>示例</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>修复问题</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>设备类型</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>系统版本</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>文件格式</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>倒序</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>连接列表</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>弹窗</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>侧边栏</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>响应</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>原文</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>多线程</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>用户代理</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>片段大小</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>已回复</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>已计划</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>已封禁</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>故障排除</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>您有一条新消息</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>不支持</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>载入</translation>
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
        <translation>顶部</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>拼写</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>检查拼写</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>输入时检查拼写</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>显示主窗口</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>浅色配色</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>项</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>无法打开文件夹“%1”：没有文件管理器响应。</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>无法打开“%1”：此桌面上没有程序打开它。</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>导航</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>切换侧边栏</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>隐藏其他</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>网络不可用</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>长</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>简要</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>复制 Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown 已复制</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>次要</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>可读性</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>演示</translation>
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
        <translation>根</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>已找到</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>最后</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>周期</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>绿色</translation>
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
        <translation>粉色</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>靛蓝</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>青绿</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>薄荷绿</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>验证</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>隐私与安全</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>分析</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>崩溃报告</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>本地日志</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>已创建</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>启用缓存</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>重复记录</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>内边距</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>旋转</translation>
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
        <translation>阴影</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>分段</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>分段</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>已弃用</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>超高</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>片段</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>评价</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>草稿</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>文件管理器</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>应用程序尚未设置其标识符，因此找不到此页面。</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>亲爱的用户：</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>如果您喜欢这个应用程序，能否留下一条评价？这对我们帮助很大。</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>有新版本可用。</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>南非荷兰语</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>亚美尼亚语</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>阿塞拜疆语</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>白俄罗斯语</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>孟加拉语</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>波斯尼亚语</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>保加利亚语</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>粤语</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>加泰罗尼亚语</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>繁体中文</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>克罗地亚语</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>爱沙尼亚语</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>加利西亚语</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>冰岛语</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>印度尼西亚语</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>卡纳达语</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>哈萨克语</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>拉脱维亚语</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>立陶宛语</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>马其顿语</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>马来语</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>马拉雅拉姆语</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>毛利语</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>马拉地语</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>多语言</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>尼泊尔语</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>挪威语</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>波斯语</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>塞尔维亚语</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>斯洛文尼亚语</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>斯瓦希里语</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>泰米尔语</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>阿姆哈拉语</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>阿萨姆语</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>巴什基尔语</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>法罗语</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>格鲁吉亚语</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>古吉拉特语</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>豪萨语</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>夏威夷语</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>爪哇语</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>高棉语</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>老挝语</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>林加拉语</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>卢森堡语</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>马达加斯加语</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>马耳他语</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>缅甸语</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>新挪威语</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>奥克语</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>普什图语</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>旁遮普语</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>梵语</translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation>绍纳语</translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation>信德语</translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation>僧伽罗语</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>索马里语</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>巽他语</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>他加禄语</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>塔吉克语</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>鞑靼语</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>泰卢固语</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>藏语</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>土库曼语</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>乌尔都语</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>乌兹别克语</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>威尔士语</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>意第绪语</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>刚刚</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran Apps</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>去看看</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>向开发者问个好</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>亲爱的用户</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>这里的每一款应用都出自同一个小团队，同样珍视您的时间和隐私。</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>获取</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>回复大于 %1 MB，未读取</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>服务器把请求转到了另一个地址（%1），未跟随</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>在收到完整回复之前连接被切断（HTTP %1）</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>磁盘或文件夹为只读</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>您没有在该位置写入的权限</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>文件夹或文件不存在</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>已有同名文件夹</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>无法打开文件“%1”，因为该文件不存在。</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>无法保存文件“%1”：%2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>无法打开文件“%1”：%2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>无法读取文件“%1”：%2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>更新源的回复不是预期的格式。</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>缺少程序信息或更新源地址。</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>无法设置文件日期：%1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>已有同名的文件或文件夹</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>文件或设备正在使用中</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>无法读写磁盘</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>文件对该磁盘来说太大</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>系统报告了一个错误（%1）</translation>
    </message>
</context>
</TS>
