<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>ダウンロード形式を選択してください</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>有効な URL を入力してください</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>クリックしてダウンロードフォルダを変更</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>ダウンロードを再開</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>ダウンローダーのログ</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>ダウンローダーは人気の yt-dlp ツールを組み込んでオンラインの動画や音声をダウンロードし、ほかのメディアファイルと同じように文字起こしします。</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>ダウンローダーのガイド</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>ブラウザの Cookie の読み取りはブラウザの起動中に失敗したり、キーリングのパスワードを求められたりすることがあるため、Cookie ファイルで Cookie を設定することをおすすめします。</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>ダウンロードしたい動画の URL を入力してください</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>URL のダウンロード形式を一括選択</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Cookie でログイン情報を渡さない場合、一部のサイトではダウンロードを拒否されたり、選べる形式が少なくなったりします。</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp がインストールされていません</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>ダウンロードタスクはすでに開始しています</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube は開いているブラウザタブのアカウント Cookie を頻繁に更新します。プライベートウィンドウから書き出し、そのあとでウィンドウを閉じてください。</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>この操作で変わるのは、現在のプロジェクトの保存場所だけです。</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>主に Cookie が送信されているかを確認するため、HTTP のやり取りのデバッグ情報を表示します。Cookie と認証の値は隠されます。</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>yt-dlp のデバッグ情報を取得</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>ほとんどの動画では、完全版で映像と音声を結合するのに FFmpeg が必要です。システムのパッケージマネージャで ffmpeg パッケージをインストールしてください。</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>FFmpeg と deno をダウンロード（94 MB）</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>FFmpeg を再ダウンロード</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>環境を確認</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg がインストールされていません。インストールすると、映像と音声の結合や MP4 への変換などの高度な形式が使えるようになります。</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>デバッグツールでこのリンクをテストし、問題を特定してください。</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ffmpeg、ffprobe、deno のバイナリは同じフォルダに置く必要があります。yt-dlp にはそのフォルダが渡されます。deno は任意です。</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>ファイルはすでに存在するようです</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>利用可能な形式</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>MP4 に変換</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>サブフォルダ</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>基準の場所を変更</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>ライブ配信中</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>このコンテンツは現在ライブ配信中のため、ダウンロードできません。</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>アプリの起動時に毎回アップデートを確認します。</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>保存フォルダを使用できません</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>再生リストのアドレスはまだ追加できません。代わりに各動画のアドレスを追加してください</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>ダウンロードを中止しました</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>動画の情報を読み取れませんでした: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>ダウンロードできるツールパックはありません。システムのパッケージマネージャーで ffmpeg (ffprobe を含む) をインストールしてください (例: 「sudo apt install ffmpeg」)。</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>無効な URL</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>操作を完了できませんでした。(HTMLParsingError エラー -1)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>キー「%1」がありません%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>「%1」の値%2が%3ではありません</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>値%1がリストではありません</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>項目%1がオブジェクトではありません</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>「formats」の項目がオブジェクトではありません</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>出力が JSON ではありません (位置 %2 で %1)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>出力が JSON オブジェクトではありません</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation>（「%1」.「%2」内）</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation>（ある形式）</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation>（形式 %1）</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>リスト</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>「chapters」の項目がオブジェクトではありません</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>yt-dlp が見つかりません</translation>
    </message>
</context>
</TS>
