<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Valitse latausmuoto</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Anna kelvollinen URL</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Napsauta vaihtaaksesi latauskansiota</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Jatka latausta</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Lataajan lokit</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>Lataaja käyttää suosittua yt-dlp-työkalua verkkovideoiden ja -äänen lataamiseen ja litteroi ne sitten kuten minkä tahansa muun mediatiedoston.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Lataajan opas</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Evästeet kannattaa asettaa evästetiedostolla, koska selaimen evästeiden lukeminen voi epäonnistua selaimen ollessa käynnissä ja pyytää avainnipun salasanaa.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Anna ladattavan videon URL</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Valitse URL-osoitteiden latausmuoto erässä</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Jos kirjautumistietoja ei anneta evästeillä, jotkin sivustot voivat estää latauksen tai tarjota vähemmän muotoja.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp:tä ei ole asennettu</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Lataustehtävä on jo aloitettu</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube vaihtaa avoimien selainvälilehtien tilievästeitä usein: vie ne yksityisestä ikkunasta ja sulje ikkuna sen jälkeen.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Tämä toiminto muuttaa vain nykyisen projektin tallennuspaikkaa.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Näyttää HTTP-liikenteen vianetsintätiedot, lähinnä evästeiden lähettämisen tarkistamiseksi. Evästeiden ja valtuutuksen arvot piilotetaan.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Hae yt-dlp:n vianetsintätiedot</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Useimmille videoille täysi versio tarvitsee FFmpegin videon ja äänen yhdistämiseen. Asenna ffmpeg-paketti järjestelmäsi paketinhallinnalla.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>Lataa FFmpeg + deno (94 Mt)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>Lataa FFmpeg uudelleen</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Tarkista ympäristö</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpegiä ei ole asennettu; asentamalla saat käyttöön kehittyneet muodot, kuten yhdistetyn videon ja äänen sekä MP4-muunnoksen.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Testaa tämä linkki vianetsintätyökalulla ja selvitä ongelma.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Ohjelmien ffmpeg, ffprobe ja deno on oltava samassa kansiossa: yt-dlp saa tämän kansion. deno on valinnainen.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Tiedosto näyttää olevan jo olemassa</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Saatavilla olevat muodot</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Muunna MP4:ksi</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Alikansiot</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Vaihda perussijaintia</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>Live nyt</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Tämä sisältö on parhaillaan livenä, eikä sitä voi ladata.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Tarkista päivitykset automaattisesti</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Tarkista saatavilla olevat päivitykset aina sovelluksen käynnistyessä.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>Tallennuskansiota ei voi käyttää</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Soittolistojen osoitteita ei voi vielä lisätä: lisää sen sijaan kunkin videon osoite</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Lataus peruttu</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Videon tietoja ei voitu lukea: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Ladattavaa työkalupakettia ei ole: asenna ffmpeg (ja ffprobe) järjestelmän paketinhallinnalla, esimerkiksi ”sudo apt install ffmpeg”.</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>virheellinen URL</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>Toimintoa ei voitu suorittaa loppuun. (HTMLParsingError-virhe -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>avain ”%1” puuttuu%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>kohteen ”%1”%2 arvo ei ole %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>arvo%1 ei ole luettelo</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>merkintä%1 ei ole objekti</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>kohdan ”formats” merkintä ei ole objekti</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>tuloste ei ole JSONia (%1 kohdassa %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>tuloste ei ole JSON-objekti</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> kohdassa ”%1”.”%2”</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> eräässä muodossa</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> muodossa %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>luettelo</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>kohdan ”chapters” merkintä ei ole objekti</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>yt-dlp:tä ei löytynyt</translation>
    </message>
</context>
</TS>
