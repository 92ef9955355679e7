<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Peringatan</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Baca</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Ulasan bintang lima dari Anda akan sangat kami hargai!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Anda yakin?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Pergantian bahasa berlaku setelah mulai ulang.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Mulai Ulang</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Laporkan di Discord</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>Dukungan Email</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Log Aplikasi</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Model</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>Model AI</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Aplikasi</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Berhenti</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>Model AI</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Preferensi</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Selalu di Atas</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Tema Terang/Gelap</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Bahasa Tampilan</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Pangkas</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Ulangi</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji &amp; Simbol</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Tampilan</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Masuk Layar Penuh</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Ganti Tema Terang/Gelap</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Server Utama (AS)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Cadangan (Singapura)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Cadangan (Tokyo)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Menghentikan...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Tidak dapat mengakses file di</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Setel Ulang</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>Memproses...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Terapkan</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Latar</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Garis Tepi</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>Kunci API</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Tidak dapat mengakses file</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Catatan</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Jendela</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Minimalkan</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Periksa Pembaruan...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Memeriksa...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Buka Folder di Pengelola File</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Ubah</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Atur Sekarang</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Tes</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>Proksi</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Buat</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Yakin ingin menghapus?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Tidak dapat membaca isi file</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Papan Klip</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Disalin ke papan klip</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Terpilih</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Penanda</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Lainnya</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Kit</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Masalah yang Diketahui</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Pintasan</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Cadangan</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Ekstra</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Selalu di Atas</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Eksperimental</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Bahasa</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Konfigurasi</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Tes berhasil</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Tes gagal</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Notifikasi</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Prioritas</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Aksi</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Abaikan</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Jalankan</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>Dicentang</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Gambar Ulang</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Kecepatan</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Mengapa</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Pilih File</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Belum diatur</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Penyiapan</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Aktifkan</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Mesin</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Memuat...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Unduh dari Server Utama</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Unduh dari Server Mirror</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Otomatisasi</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Sumber</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>Ke</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>Dari</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message id="sysTiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="sysSmall">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="sysMedium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="sysLarge">
        <source>Large</source>
        <translation>Besar</translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation>Laporkan di GitHub</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Gabungkan</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Server Unduhan Utama</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Server Unduhan Mirror</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>Thread</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Tingkatkan</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Privasi</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Lanjutkan mengatur folder cache</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Diaktifkan</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Menu Konteks</translation>
    </message>
    <message id="sysEnter">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="sysBackspace">
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message id="sysProject">
        <source>Project</source>
        <translation>Proyek</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Proyek</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Antrean</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Panduan Pengguna</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Kirim Ke</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>Konten</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Berhasil</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Kata Sandi</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Ditambahkan</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Gaya</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Kirim</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Pengaturan Privasi</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Aktifkan Analitik</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Aktifkan Laporan Crash</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Aktifkan Log Lokal</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Beri Nilai Aplikasi</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Strategi</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Tidak ada pesan</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Klik untuk melihat detail</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Kit Pengembang</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Izin File</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Izin Folder</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Warna Latar</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Warna Kustom</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Ikuti Sistem</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Gaya Kustom</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Warna Font</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Contoh</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Urai</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Kosong</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Laporkan Masalah</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Dimensi</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Sematkan</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Bersihkan</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Kualitas</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Fitur</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Kata Kunci</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>Pantau</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Suara</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>Asli</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Keduanya</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Layar</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>Terbaik</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Rendah</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Ruang tidak cukup untuk teks; persingkat</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Ukuran Font</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Mencoba lagi...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Konteks</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Tersembunyi</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Pendek</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Penuh</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Bukan file JSON yang valid</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Aturan</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Ucapan</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>Bahasa Inggris</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Pria</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Wanita</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Suara (Vokal)</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Sandbox</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Hasil</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Pesan</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>Dalam Antrean</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Interupsi</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Menyimpan...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Ekspor Massal</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Tambah Demo</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Tambah File</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Kamus</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Item</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Nonaktifkan</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Diperlukan sistem yang lebih baru</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Diperlukan sistem yang lebih baru</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Diperlukan sistem yang lebih baru</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Diperlukan sistem yang lebih baru</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Diperlukan sistem yang lebih baru</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Diperlukan sistem yang lebih baru</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Menghubungkan...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>URL Dasar</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>Versi API</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Deployment</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Setel Ulang ke Default</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Obrolan</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Pengguna</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>Asisten</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>Baris</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Judul</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Menganalisis...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analisis</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Buka di Browser</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Instan</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Skrip</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Segarkan</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Contoh</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Detik</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Layar Penuh</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Perbaiki Masalah</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>Opsional</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Keluarga Perangkat</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>Versi OS</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Ambang</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Konversi</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Format File</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Terbalik</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Koneksi</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Aksi</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Kosong</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Tanpa Judul</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Bilah Samping</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Respons</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Asal</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Multithreading</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Ukuran Potongan</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Tertunda</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Dibalas</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Direncanakan</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Diblokir</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Pemecahan Masalah</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Anda punya pesan baru</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Tata Letak</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Jeda</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Tidak didukung</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Buat</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Muat</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Versi Baru</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Posisi</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Bawah</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Atas</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Cari</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Ejaan</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Periksa Ejaan</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Periksa Ejaan Saat Mengetik</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Tampilkan Jendela Utama</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Skema Terang</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Ikon</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Sembunyikan</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Tersimpan</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Tidak dapat menulis &quot;%1&quot;: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>Tidak dapat membuka folder &quot;%1&quot;: tidak ada pengelola berkas yang menjawab.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>Tidak dapat membuka &quot;%1&quot;: tidak ada yang membukanya di desktop ini.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Navigasi</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Tampilkan/Sembunyikan Bilah Samping</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Sembunyikan Lainnya</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Tampilkan Semua</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Menit</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Jam</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Jam</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>Jaringan tidak tersedia</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Panjang</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Singkat</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Salin Markdown</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown disalin</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Arsip</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>Sekunder</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Tautan</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Keterbacaan</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Tinggi</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Root</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Ditemukan</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Atribut</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Terakhir</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Merah</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Biru</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Kuning</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Hijau</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Ungu</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Oranye</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Merah Muda</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Abu-abu</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Nila</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Hijau Kebiruan</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Sian</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>Validasi</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Privasi &amp; Keamanan</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analitik</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Laporan Crash</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Log Lokal</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Kelola</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Dibuat</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Aktifkan Cache</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Catatan duplikat</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Ubah Ukuran</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Ganti Nama</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Lebar</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Tinggi</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Gambar</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Bantalan</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Putar Arah</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Opasitas</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Bayangan</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Spasi</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Segmen</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Segmen</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>File tidak ada</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Usang</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Durasi</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Potongan</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>Ulasan</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Tugas</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Laporan</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Draf</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Mingguan</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Harian</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Pengelola File</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>Aplikasi belum mengatur pengenalnya, sehingga halaman ini tidak dapat ditemukan.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Pengguna yang terhormat,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Jika Anda menyukai aplikasi ini, maukah Anda memberi ulasan? Itu sangat membantu.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Tingkatkan</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>Versi baru tersedia.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Bahasa Afrikaans</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Bahasa Arab</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Bahasa Armenia</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Bahasa Azerbaijan</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Bahasa Belarus</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bahasa Bengali</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Bahasa Bosnia</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Bahasa Bulgaria</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Bahasa Kanton</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Bahasa Katalan</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Bahasa Tionghoa</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Bahasa Tionghoa Tradisional</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Bahasa Kroasia</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Bahasa Ceko</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Bahasa Denmark</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Bahasa Belanda</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>Bahasa Inggris</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Bahasa Estonia</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Bahasa Finlandia</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Bahasa Prancis</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Bahasa Galisia</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Bahasa Jerman</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Bahasa Yunani</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>Bahasa Ibrani</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Bahasa Hindi</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Bahasa Hungaria</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>Bahasa Islandia</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Bahasa Indonesia</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>Bahasa Italia</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Bahasa Jepang</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Bahasa Kannada</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Bahasa Kazakh</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Bahasa Korea</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Bahasa Latvia</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Bahasa Lituania</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Bahasa Makedonia</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Bahasa Melayu</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>Bahasa Malayalam</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>Bahasa Maori</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>Bahasa Marathi</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>Multibahasa</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Bahasa Nepal</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Bahasa Norwegia</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Bahasa Persia</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Bahasa Polandia</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Bahasa Portugis</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Bahasa Rumania</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Bahasa Rusia</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Bahasa Serbia</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Bahasa Slovakia</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Bahasa Slovenia</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>Bahasa Spanyol</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Bahasa Swahili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>Bahasa Swedia</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Bahasa Tamil</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Bahasa Thai</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Bahasa Turki</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Bahasa Ukraina</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Bahasa Vietnam</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Bahasa Amhara</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Bahasa Assam</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Bahasa Bashkir</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Bahasa Faroe</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Bahasa Georgia</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>Bahasa Gujarati</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>Bahasa Hausa</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>Bahasa Hawaii</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Bahasa Jawa</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Bahasa Khmer</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Bahasa Laos</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Bahasa Lingala</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Bahasa Luksemburg</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Bahasa Malagasi</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Bahasa Malta</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Bahasa Myanmar</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Bahasa Nynorsk</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Bahasa Oksitan</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Bahasa Pashto</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Bahasa Punjabi</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>Bahasa Sanskerta</translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation>Bahasa Shona</translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation>Bahasa Sindhi</translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation>Bahasa Sinhala</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Bahasa Somali</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Bahasa Sunda</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Bahasa Tagalog</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Bahasa Tajik</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Bahasa Tatar</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Bahasa Telugu</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Bahasa Tibet</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Bahasa Turkmen</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Bahasa Urdu</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Bahasa Uzbek</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Bahasa Wales</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Bahasa Yiddish</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Baru saja</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 menit lalu</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 jam lalu</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Aplikasi Pelloran</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Coba lihat</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Sapa pembuatnya</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Para pengguna yang terhormat</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Setiap aplikasi di sini dibuat oleh tim kecil yang sama, dengan kepedulian yang sama terhadap waktu dan privasi Anda.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Dapatkan</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>balasan lebih besar dari %1 MB dan tidak dibaca</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>server meneruskan permintaan ke alamat lain (%1), yang tidak diikuti</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>koneksi terputus sebelum seluruh balasan tiba (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>Disk penuh</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>Disk atau folder hanya-baca</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>Anda tidak punya izin menulis di sana</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>Folder atau file tidak ada</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Sudah ada folder dengan nama ini</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>Namanya terlalu panjang</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>File &quot;%1&quot; tidak dapat dibuka karena file tersebut tidak ada.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>File tidak dapat ditulis: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>File &quot;%1&quot; tidak dapat disimpan: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>File &quot;%1&quot; tidak dapat dibuka: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>File &quot;%1&quot; tidak dapat dibaca: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>Balasan umpan pembaruan tidak berbentuk seperti yang diharapkan.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Informasi program atau alamat umpan pembaruan tidak ada.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>kesalahan tidak dikenal</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Tanggal file tidak dapat diatur: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Sudah ada file atau folder dengan nama itu</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>File atau perangkat sedang digunakan</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Disk tidak dapat dibaca atau ditulis</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>File terlalu besar untuk disk</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>Memori tidak cukup</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>Sistem melaporkan kesalahan (%1)</translation>
    </message>
</context>
</TS>
