<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
