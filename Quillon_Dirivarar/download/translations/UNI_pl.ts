<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Wybierz format pobierania</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Wprowadź prawidłowy adres URL</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Kliknij, aby zmienić folder pobierania</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Wznów pobieranie</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Dzienniki pobierania</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>Menedżer pobierania korzysta z popularnego narzędzia yt-dlp do pobierania wideo i dźwięku z sieci, a potem transkrybuje je jak każdy inny plik multimedialny.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Przewodnik menedżera pobierania</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Zalecane jest ustawienie ciasteczek przez plik cookies, ponieważ odczyt ciasteczek przeglądarki może się nie udać, gdy przeglądarka działa, i może wymagać hasła do pęku kluczy.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Podaj adres URL wideo, które chcesz pobrać</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Zbiorczy wybór formatu pobierania dla adresów URL</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Gdy dane logowania nie są przekazywane przez ciasteczka, niektóre witryny mogą odmówić pobrania lub oferować mniej formatów.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp nie jest zainstalowany</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Zadanie pobierania już się rozpoczęło</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube często zmienia ciasteczka konta w otwartych kartach przeglądarki: wyeksportuj je z okna prywatnego, a potem zamknij to okno.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>To działanie zmienia lokalizację zapisu tylko dla bieżącego projektu.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Wyświetla informacje diagnostyczne komunikacji HTTP, głównie by sprawdzić, czy ciasteczka są wysyłane. Wartości ciasteczek i autoryzacji są ukryte.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Pobierz informacje diagnostyczne yt-dlp</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Pełna wersja wymaga dla większości filmów FFmpeg do łączenia obrazu i dźwięku. Zainstaluj pakiet ffmpeg menedżerem pakietów systemu.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>Pobierz FFmpeg + deno (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>Pobierz FFmpeg ponownie</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Sprawdź środowisko</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg nie jest zainstalowany; jego instalacja udostępni zaawansowane formaty, np. połączone wideo z dźwiękiem i konwersję do MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Użyj narzędzia diagnostycznego, aby przetestować ten link i zidentyfikować problem.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Pliki wykonywalne ffmpeg, ffprobe i deno muszą znajdować się w tym samym folderze: yt-dlp otrzymuje ten folder. deno jest opcjonalne.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Wygląda na to, że plik już istnieje</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Dostępne formaty</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Konwertuj do MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Podfoldery</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Zmień lokalizację bazową</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>Teraz na żywo</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Ta treść jest obecnie nadawana na żywo i nie można jej pobrać.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Sprawdzaj dostępne aktualizacje przy każdym uruchomieniu aplikacji.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>Nie można użyć folderu zapisu</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Nie można jeszcze dodawać adresów playlist: dodaj zamiast tego adres każdego wideo</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Pobieranie anulowane</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Nie udało się odczytać informacji o filmie: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Nie ma pakietu narzędzi do pobrania: zainstaluj ffmpeg (z ffprobe) menedżerem pakietów systemu, na przykład „sudo apt install ffmpeg”.</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>nieprawidłowy URL</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>Nie można ukończyć operacji. (błąd HTMLParsingError -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>brak klucza „%1”%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>wartość „%1”%2 nie jest typu: %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>wartość%1 nie jest listą</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>wpis%1 nie jest obiektem</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>wpis „formats” nie jest obiektem</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>wynik nie jest JSON-em (%1 na pozycji %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>wynik nie jest obiektem JSON</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> w „%1”.„%2”</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> w formacie</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> w formacie %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>lista</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>wpis „chapters” nie jest obiektem</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>nie znaleziono yt-dlp</translation>
    </message>
</context>
</TS>
