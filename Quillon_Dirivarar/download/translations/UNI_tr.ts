<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Lütfen indirme biçimini seçin</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Lütfen geçerli bir URL girin</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>İndirme klasörünü değiştirmek için tıklayın</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>İndirmeyi sürdür</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>İndirici günlükleri</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>İndirici, çevrimiçi video ve sesleri indirmek için popüler yt-dlp aracını kullanır, ardından bunları diğer medya dosyaları gibi yazıya döker.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>İndirici kılavuzu</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Çerezleri bir çerez dosyasıyla ayarlamanız önerilir; tarayıcı çalışırken tarayıcı çerezlerini okumak başarısız olabilir ve anahtarlık parolası istenebilir.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Lütfen indirmek istediğiniz videonun URL&apos;sini girin</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>URL indirme biçimini toplu seç</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Oturum bilgileri çerezlerle sağlanmadığında bazı siteler indirmeyi reddedebilir veya daha az biçim sunabilir.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp yüklü değil</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>İndirme görevi zaten başladı</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube açık tarayıcı sekmelerindeki hesap çerezlerini sık sık yeniler: çerezleri gizli bir pencereden dışa aktarın ve ardından o pencereyi kapatın.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Bu eylem yalnızca geçerli projenin kaydetme konumunu değiştirir.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Başlıca çerezlerin gönderildiğini denetlemek için HTTP etkileşimi hata ayıklama bilgisini gösterir. Çerez ve yetkilendirme değerleri gizlenir.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>yt-dlp hata ayıklama bilgisini al</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Çoğu video için tam sürüm, video ve sesi birleştirmek üzere FFmpeg gerektirir. ffmpeg paketini sisteminizin paket yöneticisiyle yükleyin.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>FFmpeg + deno indir (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>FFmpeg&apos;i yeniden indir</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Ortamı denetle</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg yüklü değil; yüklemek, birleştirilmiş video ve ses ile MP4&apos;e dönüştürme gibi gelişmiş biçimleri etkinleştirir.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Bu bağlantıyı test etmek ve sorunu belirlemek için hata ayıklama aracını kullanın.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ffmpeg, ffprobe ve deno ikili dosyaları aynı klasörde bulunmalıdır: yt-dlp&apos;ye bu klasör verilir. deno isteğe bağlıdır.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Dosya zaten var gibi görünüyor</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Kullanılabilir biçimler</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>MP4&apos;e dönüştür</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Alt klasörler</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Temel konumu değiştir</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>Şu an canlı</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Bu içerik şu an canlı yayında ve indirilemez.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Güncellemeleri otomatik denetle</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Uygulama her başlatıldığında kullanılabilir güncellemeleri denetle.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>Kaydetme klasörü kullanılamıyor</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Oynatma listesi adresleri henüz eklenemiyor: bunun yerine her videonun adresini ekleyin</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>İndirme iptal edildi</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Video bilgisi okunamadı: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>İndirilecek araç paketi yok: ffmpeg&apos;i (ffprobe ile) sistemin paket yöneticisiyle kurun, örneğin &quot;sudo apt install ffmpeg&quot;.</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>geçersiz URL</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>İşlem tamamlanamadı. (HTMLParsingError hatası -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>&quot;%1&quot; anahtarı yok%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>&quot;%1&quot;%2 değeri %3 değil</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>değer%1 bir liste değil</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>bir girdi%1 bir nesne değil</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>&quot;formats&quot; içindeki bir girdi nesne değil</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>çıktı JSON değil (%2 konumunda %1)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>çıktı bir JSON nesnesi değil</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> (&quot;%1&quot;.&quot;%2&quot; içinde)</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> (bir biçimde)</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> (%1 biçiminde)</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>bir liste</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>&quot;chapters&quot; içindeki bir girdi nesne değil</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>yt-dlp bulunamadı</translation>
    </message>
</context>
</TS>
