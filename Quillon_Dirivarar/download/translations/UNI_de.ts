<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Bitte wählen Sie das Download-Format</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Bitte geben Sie eine gültige URL ein</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Klicken, um den Download-Ordner zu ändern</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Download fortsetzen</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Protokolle des Download-Programms</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>Das Download-Programm bindet das verbreitete Werkzeug yt-dlp ein, um Online-Videos und -Audio herunterzuladen, und transkribiert sie dann wie jede andere Mediendatei.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Anleitung zum Download-Programm</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Es wird empfohlen, Cookies über eine Cookie-Datei festzulegen, da das Lesen der Browser-Cookies bei laufendem Browser fehlschlagen und nach dem Schlüsselbund-Passwort fragen kann.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Bitte geben Sie die URL des Videos an, das Sie herunterladen möchten</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Download-Format der URLs im Stapel wählen</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Ohne Anmeldedaten über Cookies verweigern manche Seiten den Download oder bieten weniger Formate an.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp nicht installiert</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Download bereits gestartet</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube erneuert Konto-Cookies in offenen Browser-Tabs häufig: Exportieren Sie sie aus einem privaten Fenster und schließen Sie dieses danach.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Diese Aktion ändert nur den Speicherort des aktuellen Projekts.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Zeigt Debug-Infos zum HTTP-Austausch, vor allem um zu prüfen, ob Cookies gesendet werden. Cookie- und Autorisierungswerte werden verborgen.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Debug-Infos von yt-dlp abrufen</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Für die meisten Videos braucht die Vollversion FFmpeg, um Video und Audio zu kombinieren. Installieren Sie das Paket ffmpeg mit der Paketverwaltung Ihres Systems.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>FFmpeg + deno herunterladen (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>FFmpeg erneut herunterladen</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Umgebung prüfen</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg ist nicht installiert; mit FFmpeg werden erweiterte Formate möglich, etwa zusammengeführtes Video und Audio und die Umwandlung in MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Testen Sie diesen Link mit dem Debug-Werkzeug, um das Problem zu finden.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Die Programme ffmpeg, ffprobe und deno müssen im selben Ordner liegen: yt-dlp erhält diesen Ordner. deno ist optional.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Die Datei scheint bereits zu existieren</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Verfügbare Formate</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>In MP4 umwandeln</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Unterordner</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Basisort ändern</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>Jetzt live</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Dieser Inhalt läuft gerade live und kann nicht heruntergeladen werden.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Bei jedem Start der App nach verfügbaren Updates suchen.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>Der Speicherordner kann nicht verwendet werden</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Playlist-Adressen können noch nicht hinzugefügt werden: Fügen Sie stattdessen die Adresse jedes Videos hinzu</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Download abgebrochen</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Die Videoangaben konnten nicht gelesen werden: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Es gibt kein Werkzeugpaket zum Herunterladen: Installieren Sie ffmpeg (mit ffprobe) über die Paketverwaltung des Systems, zum Beispiel „sudo apt install ffmpeg“.</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>ungültige URL</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden. (HTMLParsingError-Fehler -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>der Schlüssel „%1“ fehlt%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>der Wert von „%1“%2 ist nicht %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>der Wert%1 ist keine Liste</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>ein Eintrag%1 ist kein Objekt</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>ein Eintrag von „formats“ ist kein Objekt</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>die Ausgabe ist kein JSON (%1 bei Position %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>die Ausgabe ist kein JSON-Objekt</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> in „%1“.„%2“</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> eines Formats</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> des Formats %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>ein Eintrag von „chapters“ ist kein Objekt</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>yt-dlp wurde nicht gefunden</translation>
    </message>
</context>
</TS>
