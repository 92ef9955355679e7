<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Velg nedlastingsformat</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Skriv inn en gyldig URL</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Klikk for å endre nedlastingsmappe</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Gjenoppta nedlasting</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Nedlasterens logger</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>Nedlasteren bruker det populære verktøyet yt-dlp til å laste ned video og lyd fra nettet, og transkriberer dem deretter som en hvilken som helst annen mediefil.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Veiledning for nedlasteren</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Det anbefales å angi informasjonskapsler med en fil, siden lesing av informasjonskapslene til en nettleser kan mislykkes mens nettleseren kjører og kan be om passordet til nøkkelringen.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Oppgi URL-en til videoen du vil laste ned</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Velg nedlastingsformat for URL-er satsvis</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Uten påloggingsinformasjon via informasjonskapsler kan noen nettsteder avvise nedlastingen eller tilby færre formater.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp er ikke installert</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Nedlastingen har allerede startet</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube bytter ofte kontoens informasjonskapsler i åpne nettleserfaner: eksporter dem fra et privat vindu og lukk vinduet etterpå.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Denne handlingen endrer bare lagringsstedet for gjeldende prosjekt.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Viser feilsøkingsinformasjon om HTTP-trafikken, først og fremst for å sjekke at informasjonskapsler sendes. Verdiene for informasjonskapsler og autorisasjon skjules.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Hent feilsøkingsinfo for yt-dlp</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>For de fleste videoer krever fullversjonen FFmpeg for å kombinere video og lyd. Installer pakken ffmpeg med systemets pakkebehandler.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>Last ned FFmpeg + deno (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>Last ned FFmpeg på nytt</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Sjekk miljøet</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg er ikke installert; hvis du installerer det, blir avanserte formater tilgjengelige, som sammenslått video og lyd og konvertering til MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Bruk feilsøkingsverktøyet for å teste denne lenken og finne problemet.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Programmene ffmpeg, ffprobe og deno må ligge i samme mappe: yt-dlp får oppgitt den mappen. deno er valgfritt.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Filen ser ut til å finnes allerede</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Tilgjengelige formater</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Konverter til MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Undermapper</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Endre grunnplassering</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>Direkte nå</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Dette innholdet sendes direkte nå og kan ikke lastes ned.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Se etter oppdateringer automatisk</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Se etter tilgjengelige oppdateringer hver gang appen starter.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>Lagringsmappen kan ikke brukes</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Adresser til spillelister kan ikke legges til ennå: legg i stedet til adressen til hver video</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Nedlastingen ble avbrutt</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Kunne ikke lese videoinformasjonen: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Det finnes ingen verktøypakke å laste ned: installer ffmpeg (med ffprobe) med systemets pakkebehandler, for eksempel «sudo apt install ffmpeg».</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>ugyldig URL</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>Operasjonen kunne ikke fullføres. (HTMLParsingError-feil -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>nøkkelen «%1» mangler%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>verdien av «%1»%2 er ikke %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>verdien%1 er ikke en liste</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>en oppføring%1 er ikke et objekt</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>en oppføring i «formats» er ikke et objekt</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>utdataene er ikke JSON (%1 ved posisjon %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>utdataene er ikke et JSON-objekt</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> i «%1».«%2»</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> i et format</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> i formatet %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>en liste</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>en oppføring i «chapters» er ikke et objekt</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>fant ikke yt-dlp</translation>
    </message>
</context>
</TS>
