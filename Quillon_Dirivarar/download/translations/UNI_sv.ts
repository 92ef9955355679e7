<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Välj hämtningsformat</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Ange en giltig URL</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Klicka för att ändra hämtningsmapp</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Återuppta hämtning</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Nedladdarens loggar</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>Nedladdaren använder det populära verktyget yt-dlp för att hämta video och ljud från nätet, och transkriberar dem sedan som vilken mediefil som helst.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Guide till nedladdaren</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Vi rekommenderar att du anger cookies med en cookiefil, eftersom läsning av en webbläsares cookies kan misslyckas medan webbläsaren körs och kan fråga efter nyckelringens lösenord.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Ange URL:en till videon du vill hämta</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Välj hämtningsformat för URL:er i batch</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Utan inloggningsuppgifter via cookies kan vissa webbplatser neka hämtningen eller erbjuda färre format.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp är inte installerat</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Hämtningen har redan startat</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube byter ofta kontocookies i öppna webbläsarflikar: exportera dem från ett privat fönster och stäng sedan fönstret.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Den här åtgärden ändrar bara sparplatsen för det aktuella projektet.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Visar felsökningsinformation om HTTP-trafiken, främst för att kontrollera att cookies skickas. Värden för cookies och auktorisering döljs.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Hämta felsökningsinfo för yt-dlp</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>För de flesta videor kräver den fullständiga versionen FFmpeg för att kombinera video och ljud. Installera paketet ffmpeg med systemets pakethanterare.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>Hämta FFmpeg + deno (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>Hämta FFmpeg igen</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Kontrollera miljön</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg är inte installerat; om du installerar det blir avancerade format tillgängliga, som sammanfogad video och ljud och konvertering till MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Använd felsökningsverktyget för att testa länken och hitta problemet.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Programmen ffmpeg, ffprobe och deno måste ligga i samma mapp: yt-dlp får den mappen. deno är valfritt.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Filen verkar redan finnas</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Tillgängliga format</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Konvertera till MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Undermappar</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Ändra basplats</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>Live nu</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Det här innehållet sänds live just nu och kan inte hämtas.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Sök efter uppdateringar automatiskt</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Sök efter tillgängliga uppdateringar varje gång appen startar.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>Sparmappen kan inte användas</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Spellistadresser kan inte läggas till än: lägg i stället till adressen till varje video</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Nedladdningen avbröts</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Videoinformationen kunde inte läsas: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Det finns inget verktygspaket att ladda ned: installera ffmpeg (med ffprobe) med systemets pakethanterare, till exempel ”sudo apt install ffmpeg”.</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>ogiltig URL</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>Åtgärden kunde inte slutföras. (HTMLParsingError-fel -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>nyckeln ”%1” saknas%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>värdet för ”%1”%2 är inte %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>värdet%1 är ingen lista</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>en post%1 är inget objekt</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>en post i ”formats” är inget objekt</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>utdata är inte JSON (%1 vid position %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>utdata är inget JSON-objekt</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> i ”%1”.”%2”</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> i ett format</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> i formatet %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>en lista</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>en post i ”chapters” är inget objekt</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>yt-dlp hittades inte</translation>
    </message>
</context>
</TS>
