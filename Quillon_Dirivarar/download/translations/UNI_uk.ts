<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Виберіть формат завантаження</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Введіть коректний URL</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Натисніть, щоб змінити теку завантаження</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Відновити завантаження</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Журнали завантажувача</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>Завантажувач використовує популярний інструмент yt-dlp, щоб завантажувати відео й аудіо з мережі, а потім транскрибує їх, як будь-який інший медіафайл.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Посібник завантажувача</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Радимо задавати cookie через файл cookie, бо читання cookie браузера може не вдатися, поки браузер працює, і може запитати пароль зв&apos;язки ключів.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Вкажіть URL відео, яке хочете завантажити</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Пакетний вибір формату завантаження для URL</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Якщо дані входу не передано через cookie, деякі сайти можуть відмовити в завантаженні або запропонувати менше форматів.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp не встановлено</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Завдання завантаження вже розпочато</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube часто змінює cookie облікового запису у відкритих вкладках браузера: експортуйте їх із приватного вікна й потім закрийте це вікно.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Ця дія змінює місце збереження лише для поточного проєкту.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Показує діагностичні дані HTTP-обміну, насамперед щоб перевірити, чи надсилаються cookie. Значення cookie й авторизації приховано.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Отримати діагностичні дані yt-dlp</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Для більшості відео повна версія потребує FFmpeg, щоб поєднати відео й аудіо. Встановіть пакет ffmpeg менеджером пакетів системи.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>Завантажити FFmpeg + deno (94 МБ)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>Завантажити FFmpeg знову</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Перевірити середовище</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg не встановлено; його встановлення відкриє розширені формати, як-от об&apos;єднане відео з аудіо й перетворення в MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Скористайтеся інструментом налагодження, щоб перевірити це посилання й визначити проблему.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Виконувані файли ffmpeg, ffprobe і deno мають бути в одній теці: yt-dlp отримує цю теку. deno необов&apos;язковий.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Схоже, файл уже існує</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Доступні формати</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Перетворити в MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Підтеки</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Змінити базове розташування</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>Наживо зараз</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Цей вміст зараз транслюється наживо, його неможливо завантажити.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Автоматично перевіряти оновлення</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Перевіряти доступні оновлення під час кожного запуску програми.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>Теку збереження неможливо використати</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Адреси списків відтворення поки не можна додавати: додайте натомість адресу кожного відео</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Завантаження скасовано</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Не вдалося прочитати відомості про відео: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Немає пакета інструментів для завантаження: встановіть ffmpeg (з ffprobe) менеджером пакетів системи, наприклад «sudo apt install ffmpeg».</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>неприпустима URL-адреса</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>Не вдалося завершити операцію. (помилка HTMLParsingError -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>немає ключа «%1»%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>значення «%1»%2 не є: %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>значення%1 не є списком</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>запис%1 не є об’єктом</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>запис «formats» не є об’єктом</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>вивід не є JSON (%1 на позиції %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>вивід не є об’єктом JSON</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> у «%1».«%2»</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> одного з форматів</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> формату %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>список</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>запис «chapters» не є об’єктом</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>yt-dlp не знайдено</translation>
    </message>
</context>
</TS>
