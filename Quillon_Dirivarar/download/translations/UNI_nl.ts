<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Kies het downloadformaat</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Voer een geldige URL in</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Klik om de downloadmap te wijzigen</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Download hervatten</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Logboeken van downloader</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>De downloader gebruikt het populaire hulpmiddel yt-dlp om online video en audio te downloaden, en transcribeert die daarna als elk ander mediabestand.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Handleiding downloader</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Het is aan te raden cookies in te stellen met een cookiebestand, omdat het lezen van de cookies van een browser kan mislukken terwijl de browser draait en om het wachtwoord van de sleutelbos kan vragen.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Geef de URL op van de video die je wilt downloaden</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Downloadformaat van URL&apos;s in batch selecteren</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Zonder inloggegevens via cookies kunnen sommige sites de download weigeren of minder formaten aanbieden.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp niet geïnstalleerd</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Downloadtaak al gestart</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube ververst accountcookies vaak op open browsertabbladen: exporteer ze vanuit een privévenster en sluit dat venster daarna.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Deze actie wijzigt alleen de opslaglocatie van het huidige project.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Toont debuginformatie over HTTP-verkeer, vooral om te controleren of cookies worden meegestuurd. Cookie- en autorisatiewaarden worden verborgen.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Debuginfo van yt-dlp ophalen</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Voor de meeste video&apos;s heeft de volledige versie FFmpeg nodig om video en audio te combineren. Installeer het pakket ffmpeg met de pakketbeheerder van je systeem.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>FFmpeg + deno downloaden (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>FFmpeg opnieuw downloaden</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Omgeving controleren</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg is niet geïnstalleerd; met FFmpeg komen geavanceerde formaten beschikbaar, zoals samengevoegde video en audio en omzetten naar MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Gebruik het debughulpmiddel om deze link te testen en het probleem te vinden.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>De programma&apos;s ffmpeg, ffprobe en deno moeten in dezelfde map staan: die map wordt aan yt-dlp doorgegeven. deno is optioneel.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Het bestand lijkt al te bestaan</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Beschikbare formaten</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Omzetten naar MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Submappen</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Basislocatie wijzigen</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>Nu live</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Deze inhoud is nu live en kan niet worden gedownload.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Bij elke start van de app controleren op beschikbare updates.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>De opslagmap kan niet worden gebruikt</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Adressen van afspeellijsten kunnen nog niet worden toegevoegd: voeg in plaats daarvan het adres van elke video toe</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Download geannuleerd</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>De video-informatie kon niet worden gelezen: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Er is geen gereedschapspakket om te downloaden: installeer ffmpeg (met ffprobe) met het pakketbeheer van het systeem, bijvoorbeeld ‘sudo apt install ffmpeg’.</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>ongeldige URL</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>De bewerking kon niet worden voltooid. (HTMLParsingError-fout -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>de sleutel ‘%1’ ontbreekt%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>de waarde van ‘%1’%2 is geen %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>de waarde%1 is geen lijst</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>een item%1 is geen object</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>een item van ‘formats’ is geen object</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>de uitvoer is geen JSON (%1 op positie %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>de uitvoer is geen JSON-object</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> in ‘%1’.‘%2’</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> van een formaat</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> van formaat %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>een lijst</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>een item van ‘chapters’ is geen object</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>yt-dlp niet gevonden</translation>
    </message>
</context>
</TS>
