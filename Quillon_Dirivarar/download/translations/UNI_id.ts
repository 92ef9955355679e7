<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPleaseSelectDownloadFormat">
        <source>Please select download format</source>
        <translation>Pilih format unduhan</translation>
    </message>
    <message id="textPleaseEnterAValidUrl">
        <source>Please enter a valid URL</source>
        <translation>Masukkan URL yang valid</translation>
    </message>
    <message id="textClickToChangeDownloadFolder">
        <source>Click to change download folder</source>
        <translation>Klik untuk mengubah folder unduhan</translation>
    </message>
    <message id="textResumeDownload">
        <source>Resume download</source>
        <translation>Lanjutkan unduhan</translation>
    </message>
    <message id="textDownloaderLogs">
        <source>Downloader logs</source>
        <translation>Log pengunduh</translation>
    </message>
    <message id="textTheDownloaderIntegratesThePopularYtDlpToolTo">
        <source>The downloader integrates the popular yt-dlp tool to download online videos and audio, then transcribes them like any other media file.</source>
        <translation>Pengunduh memakai alat yt-dlp yang populer untuk mengunduh video dan audio online, lalu mentranskripsinya seperti file media lainnya.</translation>
    </message>
    <message id="textDownloaderGuide">
        <source>Downloader guide</source>
        <translation>Panduan pengunduh</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Disarankan mengatur cookie memakai file cookie, karena membaca cookie browser bisa gagal saat browser berjalan dan mungkin meminta kata sandi keyring.</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Masukkan URL video yang ingin Anda unduh</translation>
    </message>
    <message id="textBatchSelectUrlDownloadFormat">
        <source>Batch select URL download format</source>
        <translation>Pilih massal format unduhan URL</translation>
    </message>
    <message id="textWhenLoginInformationIsNotProvidedViaCookiesS">
        <source>When login information is not provided via cookies, some sites may refuse the download or offer fewer formats.</source>
        <translation>Jika informasi login tidak diberikan lewat cookie, beberapa situs mungkin menolak unduhan atau menawarkan lebih sedikit format.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp belum terinstal</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Tugas unduhan sudah dimulai</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube sering merotasi cookie akun di tab browser yang terbuka: ekspor cookie dari jendela pribadi lalu tutup jendela itu setelahnya.</translation>
    </message>
    <message id="textThisActionOnlyChangesTheSaveLocationForTheCu">
        <source>This action only changes the save location for the current project.</source>
        <translation>Aksi ini hanya mengubah lokasi penyimpanan untuk proyek saat ini.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Menampilkan info debug interaksi HTTP, terutama untuk memeriksa apakah cookie dikirim. Nilai cookie dan otorisasi disembunyikan.</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Ambil info debug yt-dlp</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Untuk sebagian besar video, versi lengkap memerlukan FFmpeg untuk menggabungkan video dan audio. Instal paket ffmpeg dengan pengelola paket sistem Anda.</translation>
    </message>
    <message id="textDownloadFfmpegDeno94Mb">
        <source>Download FFmpeg + deno (94 MB)</source>
        <translation>Unduh FFmpeg + deno (94 MB)</translation>
    </message>
    <message id="textReDownloadFfmpeg">
        <source>Re-download FFmpeg</source>
        <translation>Unduh Ulang FFmpeg</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Periksa Lingkungan</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg belum terinstal; menginstalnya akan mengaktifkan format lanjutan seperti video dan audio tergabung serta konversi ke MP4.</translation>
    </message>
    <message id="textUseTheDebuggingToolToTestThisLinkAndIdentify">
        <source>Use the debugging tool to test this link and identify the problem.</source>
        <translation>Gunakan alat debug untuk menguji tautan ini dan menemukan masalahnya.</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Biner ffmpeg, ffprobe, dan deno harus berada di folder yang sama: folder itulah yang diberikan ke yt-dlp. deno bersifat opsional.</translation>
    </message>
    <message id="textFileSeemsToAlreadyExist">
        <source>File seems to already exist</source>
        <translation>Sepertinya file sudah ada</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Format yang Tersedia</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Konversi ke MP4</translation>
    </message>
    <message id="textSubfolders">
        <source>Subfolders</source>
        <translation>Subfolder</translation>
    </message>
    <message id="textChangeBaseLocation">
        <source>Change base location</source>
        <translation>Ubah lokasi dasar</translation>
    </message>
    <message id="textLiveNow">
        <source>Live now</source>
        <translation>Sedang siaran langsung</translation>
    </message>
    <message id="textThisContentIsCurrentlyLiveAndCannotBeDownloa">
        <source>This content is currently live and cannot be downloaded.</source>
        <translation>Konten ini sedang disiarkan langsung dan tidak dapat diunduh.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Periksa Pembaruan Otomatis</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Periksa pembaruan yang tersedia setiap kali aplikasi dijalankan.</translation>
    </message>
    <message id="textTheSaveFolderCannotBeUsed">
        <source>The save folder cannot be used</source>
        <translation>Folder penyimpanan tidak dapat dipakai</translation>
    </message>
    <message id="textPlaylistsCannotBeAddedYet">
        <source>Playlist addresses cannot be added yet: add the address of each video instead</source>
        <translation>Alamat playlist belum dapat ditambahkan: tambahkan alamat setiap video sebagai gantinya</translation>
    </message>
    <message id="textDownloadCancelled">
        <source>Download cancelled</source>
        <translation>Unduhan dibatalkan</translation>
    </message>
    <message id="textFailedToParseVideoInfo1">
        <source>Failed to parse video info: %1</source>
        <translation>Gagal membaca info video: %1</translation>
    </message>
    <message id="textThereIsNoToolPackToDownloadInstallFfmpegWith">
        <source>There is no tool pack to download: install ffmpeg (with ffprobe) with the system&apos;s package manager, for example &quot;sudo apt install ffmpeg&quot;.</source>
        <translation>Tidak ada paket alat untuk diunduh: pasang ffmpeg (dengan ffprobe) melalui pengelola paket sistem, misalnya &quot;sudo apt install ffmpeg&quot;.</translation>
    </message>
    <message id="textBadURL">
        <source>bad URL</source>
        <translation>URL tidak valid</translation>
    </message>
    <message id="textTheOperationCouldnTBeCompletedHTMLParsingErr">
        <source>The operation couldn’t be completed. (HTMLParsingError error -1.)</source>
        <translation>Operasi tidak dapat diselesaikan. (galat HTMLParsingError -1.)</translation>
    </message>
    <message id="textTheKey1IsMissing2">
        <source>the key &quot;%1&quot; is missing%2</source>
        <translation>kunci &quot;%1&quot; tidak ada%2</translation>
    </message>
    <message id="textTheValueOf12IsNot3">
        <source>the value of &quot;%1&quot;%2 is not %3</source>
        <translation>nilai &quot;%1&quot;%2 bukan %3</translation>
    </message>
    <message id="textTheValue1IsNotAList">
        <source>the value%1 is not a list</source>
        <translation>nilai%1 bukan daftar</translation>
    </message>
    <message id="textAnEntry1IsNotAnObject">
        <source>an entry%1 is not an object</source>
        <translation>sebuah entri%1 bukan objek</translation>
    </message>
    <message id="textAnEntryOfFormatsIsNotAnObject">
        <source>an entry of &quot;formats&quot; is not an object</source>
        <translation>sebuah entri &quot;formats&quot; bukan objek</translation>
    </message>
    <message id="textTheOutputIsNotJSON1AtOffset2">
        <source>the output is not JSON (%1 at offset %2)</source>
        <translation>keluaran bukan JSON (%1 di posisi %2)</translation>
    </message>
    <message id="textTheOutputIsNotAJSONObject">
        <source>the output is not a JSON object</source>
        <translation>keluaran bukan objek JSON</translation>
    </message>
    <message id="textIn12">
        <source> in &quot;%1&quot;.&quot;%2&quot;</source>
        <translation> di &quot;%1&quot;.&quot;%2&quot;</translation>
    </message>
    <message id="textOfAFormat">
        <source> of a format</source>
        <translation> dari sebuah format</translation>
    </message>
    <message id="textOfFormat1">
        <source> of format %1</source>
        <translation> dari format %1</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>daftar</translation>
    </message>
    <message id="textAnEntryOfChaptersIsNotAnObject">
        <source>an entry of &quot;chapters&quot; is not an object</source>
        <translation>sebuah entri &quot;chapters&quot; bukan objek</translation>
    </message>
    <message id="textYtDlpFileNotFound">
        <source>yt-dlp file not found</source>
        <translation>yt-dlp tidak ditemukan</translation>
    </message>
</context>
</TS>
