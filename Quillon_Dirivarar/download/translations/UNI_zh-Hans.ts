<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>请选择下载格式</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>请输入有效的 URL</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>点击以更改下载文件夹</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>继续下载</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>下载器日志</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>下载器集成了流行的 yt-dlp 工具来下载在线视频和音频，然后像其他媒体文件一样转录它们。</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>下载器指南</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>建议使用 Cookie 文件设置 Cookie，因为在浏览器运行时读取浏览器 Cookie 可能失败，并可能要求输入密钥环密码。</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>请提供您要下载的视频 URL</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>批量选择 URL 下载格式</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>如果未通过 Cookie 提供登录信息，某些网站可能拒绝下载或提供较少的格式。</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>未安装 yt-dlp</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>下载任务已开始</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube 会频繁轮换打开的浏览器标签页中的账户 Cookie：请从隐私窗口中导出，之后关闭该窗口。</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>此操作只会更改当前项目的保存位置。</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>显示 HTTP 交互调试信息，主要用于检查是否发送了 Cookie。Cookie 和授权值会被隐藏。</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>获取 yt-dlp 调试信息</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>对于大多数视频，完整版需要 FFmpeg 来合并视频和音频。请使用系统的软件包管理器安装 ffmpeg 软件包。</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>下载 FFmpeg + deno（94 MB）</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>重新下载 FFmpeg</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>检查环境</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>未安装 FFmpeg；安装后可使用合并视频和音频、转换为 MP4 等高级格式。</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>使用调试工具测试此链接并找出问题。</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ffmpeg、ffprobe 和 deno 程序必须位于同一文件夹中：yt-dlp 会获得该文件夹。deno 为可选项。</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>文件似乎已存在</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>可用格式</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>转换为 MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>子文件夹</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>更改基础位置</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>正在直播</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>此内容正在直播，无法下载。</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>自动检查更新</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>每次启动应用时检查可用更新。</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>无法使用该保存文件夹</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>暂时无法添加播放列表地址：请改为逐个添加每个视频的地址</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>下载已取消</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>无法解析视频信息：%1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>没有可下载的工具包：请用系统的软件包管理器安装 ffmpeg（含 ffprobe），例如“sudo apt install ffmpeg”。</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>URL 无效</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>无法完成操作。（HTMLParsingError 错误 -1。）</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>缺少键“%1”%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>“%1”的值%2不是%3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>值%1不是列表</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>条目%1不是对象</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>“formats”中的条目不是对象</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>输出不是 JSON（位置 %2：%1）</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>输出不是 JSON 对象</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation>（位于“%1”.“%2”）</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation>（某个格式）</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation>（格式 %1）</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>列表</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>“chapters”中的条目不是对象</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>找不到 yt-dlp</translation>
    </message>
</context>
</TS>
