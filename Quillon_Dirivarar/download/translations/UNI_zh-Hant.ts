<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>請選擇下載格式</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>請輸入有效的 URL</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>按一下以變更下載資料夾</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>繼續下載</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>下載器記錄</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>下載器整合了熱門的 yt-dlp 工具，可下載線上影片與音訊，再像其他媒體檔一樣進行轉錄。</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>下載器指南</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>建議使用 Cookie 檔案設定 Cookie，因為瀏覽器執行時讀取其 Cookie 可能失敗，也可能要求輸入鑰匙圈密碼。</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>請提供要下載的影片 URL</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>批次選擇 URL 下載格式</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>若未透過 Cookie 提供登入資訊，部分網站可能拒絕下載或提供較少的格式。</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>未安裝 yt-dlp</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>下載任務已開始</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube 會頻繁輪換已開啟瀏覽器分頁中的帳號 Cookie：請從無痕視窗匯出，之後關閉該視窗。</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>此動作只會變更目前專案的儲存位置。</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>顯示 HTTP 互動的除錯資訊，主要用於確認 Cookie 是否有送出。Cookie 與授權值會被隱藏。</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>取得 yt-dlp 除錯資訊</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>大多數影片的完整版本需要 FFmpeg 來合併影像與音訊。請用系統的套件管理員安裝 ffmpeg 套件。</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>下載 FFmpeg + deno（94 MB）</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>重新下載 FFmpeg</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>檢查環境</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>未安裝 FFmpeg；安裝後可使用進階格式，例如合併影像與音訊、轉換為 MP4。</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>使用除錯工具測試此連結並找出問題。</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ffmpeg、ffprobe 與 deno 執行檔必須放在同一個資料夾：yt-dlp 會取得該資料夾。deno 為選用。</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>檔案似乎已存在</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>可用格式</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>轉換為 MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>子資料夾</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>變更基礎位置</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>正在直播</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>此內容目前正在直播，無法下載。</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>自動檢查更新</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>每次啟動 App 時檢查是否有可用更新。</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>無法使用儲存資料夾</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>尚無法加入播放清單位址：請改為加入每部影片的位址</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>下載已取消</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>無法解析影片資訊：%1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>沒有可下載的工具包：請用系統的套件管理員安裝 ffmpeg（含 ffprobe），例如「sudo apt install ffmpeg」。</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>URL 無效</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>無法完成操作。（HTMLParsingError 錯誤 -1。）</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>缺少鍵「%1」%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>「%1」的值%2不是%3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>值%1不是清單</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>項目%1不是物件</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>「formats」中的項目不是物件</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>輸出不是 JSON（位置 %2：%1）</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>輸出不是 JSON 物件</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation>（位於「%1」.「%2」）</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation>（某個格式）</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation>（格式 %1）</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>清單</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>「chapters」中的項目不是物件</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>找不到 yt-dlp</translation>
    </message>
</context>
</TS>
