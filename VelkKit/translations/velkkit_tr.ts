<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="sysCancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="sysDefault">
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message id="sysWarnning">
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message id="sysReaded">
        <source>Read</source>
        <translation>Oku</translation>
    </message>
    <message id="sysYourFiveStarReviewWouldBeGr">
        <source>Your five-star review would be greatly appreciated!</source>
        <translation>Beş yıldızlı değerlendirmeniz bizi çok mutlu eder!</translation>
    </message>
    <message id="sysAreYouSure">
        <source>Are you sure?</source>
        <translation>Emin misiniz?</translation>
    </message>
    <message id="sysSwitchLanguageNeedRestart">
        <source>Switching the language takes effect after a restart.</source>
        <translation>Dil değişikliği yeniden başlatmadan sonra etkili olur.</translation>
    </message>
    <message id="sysRestart">
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message id="sysRestore">
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message id="sysReportOnDiscord">
        <source>Report on Discord</source>
        <translation>Discord&apos;da bildir</translation>
    </message>
    <message id="sysMailSupport">
        <source>Mail Support</source>
        <translation>E-posta desteği</translation>
    </message>
    <message id="sysAppLogs">
        <source>App Logs</source>
        <translation>Uygulama günlükleri</translation>
    </message>
    <message id="sysStart">
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message id="sysGeneral">
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message id="sysModels">
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message id="sysModel">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="sysAIModels">
        <source>AI Models</source>
        <translation>Yapay zekâ modelleri</translation>
    </message>
    <message id="sysAbout">
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message id="sysApps">
        <source>Apps</source>
        <translation>Uygulamalar</translation>
    </message>
    <message id="sysDownload">
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message id="sysStop">
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message id="sysAIModel">
        <source>AI Model</source>
        <translation>Yapay zekâ modeli</translation>
    </message>
    <message id="sysSize">
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message id="sysState">
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message id="sysPreferences">
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message id="sysStayOnTop">
        <source>Stay on Top</source>
        <translation>Her zaman üstte</translation>
    </message>
    <message id="sysLightDarkTheme">
        <source>Light/Dark Theme</source>
        <translation>Açık/koyu tema</translation>
    </message>
    <message id="sysDelete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="sysAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Arayüz dili</translation>
    </message>
    <message id="sysEdit">
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message id="sysSelectAll">
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message id="sysCut">
        <source>Cut</source>
        <translation>Kırp</translation>
    </message>
    <message id="sysCopy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="sysPaste">
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message id="sysUndo">
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message id="sysRedo">
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message id="sysEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="sysEmojiSpace">
        <source>Emoji &amp; Symbols</source>
        <translation>Emoji ve simgeler</translation>
    </message>
    <message id="sysView">
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message id="sysEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Tam ekrana geç</translation>
    </message>
    <message id="sysLightDarkThemeSwitch">
        <source>Switch Light/Dark Theme</source>
        <translation>Açık/koyu temayı değiştir</translation>
    </message>
    <message id="sysQuit">
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message id="sysServer">
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message id="sysServerMasterUSA">
        <source>Master Server (USA)</source>
        <translation>Ana sunucu (ABD)</translation>
    </message>
    <message id="sysBackupSingapore">
        <source>Backup (Singapore)</source>
        <translation>Yedek (Singapur)</translation>
    </message>
    <message id="sysBackupTokyo">
        <source>Backup (Tokyo)</source>
        <translation>Yedek (Tokyo)</translation>
    </message>
    <message id="sysStopping">
        <source>Stopping...</source>
        <translation>Durduruluyor...</translation>
    </message>
    <message id="sysRemove">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="sysCantAccessFilesIn">
        <source>Can&apos;t access files in</source>
        <translation>Şuradaki dosyalara erişilemiyor:</translation>
    </message>
    <message id="sysAdd">
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message id="sysOptions">
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message id="sysReset">
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message id="sysProcessing">
        <source>Processing...</source>
        <translation>İşleniyor...</translation>
    </message>
    <message id="sysPrompt">
        <source>Prompt</source>
        <translation>İstem</translation>
    </message>
    <message id="sysFont">
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message id="sysApply">
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message id="sysColor">
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message id="sysBackground">
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message id="sysBorder">
        <source>Border</source>
        <translation>Kenarlık</translation>
    </message>
    <message id="sysApiKey">
        <source>API Key</source>
        <translation>API anahtarı</translation>
    </message>
    <message id="sysLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="sysFiles">
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message id="sysCantAccessFile">
        <source>Can&apos;t access the file</source>
        <translation>Dosyaya erişilemiyor</translation>
    </message>
    <message id="sysSearch">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="sysMemo">
        <source>Memo</source>
        <translation>Not</translation>
    </message>
    <message id="sysSave">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="sysClose">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="sysWindow">
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message id="sysMinimize">
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message id="sysZoom">
        <source>Zoom</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message id="sysCheckForUpdates">
        <source>Check for Updates...</source>
        <translation>Güncellemeleri denetle...</translation>
    </message>
    <message id="sysChecking">
        <source>Checking...</source>
        <translation>Denetleniyor...</translation>
    </message>
    <message id="sysDone">
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message id="sysOpenFolderInFinderApp">
        <source>Open Folder in File Manager</source>
        <translation>Klasörü dosya yöneticisinde aç</translation>
    </message>
    <message id="sysFolder">
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message id="sysChange">
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message id="sysSetupNow">
        <source>Set Up Now</source>
        <translation>Şimdi ayarla</translation>
    </message>
    <message id="sysTest">
        <source>Test</source>
        <translation>Test et</translation>
    </message>
    <message id="sysProxy">
        <source>Proxy</source>
        <translation>Vekil sunucu</translation>
    </message>
    <message id="sysCookies">
        <source>Cookies</source>
        <translation>Çerezler</translation>
    </message>
    <message id="sysOK">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="sysError">
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message id="sysCreate">
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message id="sysActive">
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message id="sysAreYouSureDelete">
        <source>Are you sure you want to delete?</source>
        <translation>Silmek istediğinizden emin misiniz?</translation>
    </message>
    <message id="sysCantReadContentOfFile">
        <source>Can&apos;t read the content of the file</source>
        <translation>Dosyanın içeriği okunamıyor</translation>
    </message>
    <message id="sysFile">
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message id="sysClipboard">
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message id="sysOutput">
        <source>Output</source>
        <translation>Çıktı</translation>
    </message>
    <message id="sysCopyToClipboardDone">
        <source>Copied to the clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message id="sysAll">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="sysSelected">
        <source>Selected</source>
        <translation>Seçili</translation>
    </message>
    <message id="sysBack">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="sysBookmark">
        <source>Bookmark</source>
        <translation>Yer imi</translation>
    </message>
    <message id="sysYes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message id="sysOther">
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message id="sysTips">
        <source>Tips</source>
        <translation>İpuçları</translation>
    </message>
    <message id="sysKit">
        <source>Kit</source>
        <translation>Kit</translation>
    </message>
    <message id="sysKnownIssues">
        <source>Known Issues</source>
        <translation>Bilinen sorunlar</translation>
    </message>
    <message id="sysShortCut">
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message id="sysBackup">
        <source>Backup</source>
        <translation>Yedek</translation>
    </message>
    <message id="sysExtra">
        <source>Extra</source>
        <translation>Ek</translation>
    </message>
    <message id="sysStayTop">
        <source>Stay on Top</source>
        <translation>Her zaman üstte</translation>
    </message>
    <message id="sysExperimental">
        <source>Experimental</source>
        <translation>Deneysel</translation>
    </message>
    <message id="sysLanguages">
        <source>Languages</source>
        <translation>Diller</translation>
    </message>
    <message id="sysConfig">
        <source>Config</source>
        <translation>Yapılandırma</translation>
    </message>
    <message id="sysTemplate">
        <source>Template</source>
        <translation>Şablon</translation>
    </message>
    <message id="sysTestSuccess">
        <source>Test succeeded</source>
        <translation>Test başarılı</translation>
    </message>
    <message id="sysTestFail">
        <source>Test failed</source>
        <translation>Test başarısız</translation>
    </message>
    <message id="sysNotification">
        <source>Notification</source>
        <translation>Bildirim</translation>
    </message>
    <message id="sysNone">
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message id="sysPriority">
        <source>Priority</source>
        <translation>Öncelik</translation>
    </message>
    <message id="sysNext">
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message id="sysManual">
        <source>Manual</source>
        <translation>Elle</translation>
    </message>
    <message id="sysOpen">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="sysActions">
        <source>Actions</source>
        <translation>Eylemler</translation>
    </message>
    <message id="sysIgnore">
        <source>Ignore</source>
        <translation>Yok say</translation>
    </message>
    <message id="sysRun">
        <source>Run</source>
        <translation>Çalıştır</translation>
    </message>
    <message id="sysChecked">
        <source>Checked</source>
        <translation>İşaretli</translation>
    </message>
    <message id="sysBase">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="sysRedraw">
        <source>Redraw</source>
        <translation>Yeniden çiz</translation>
    </message>
    <message id="sysSpeed">
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message id="sysWhy">
        <source>Why</source>
        <translation>Neden</translation>
    </message>
    <message id="sysSelectFile">
        <source>Select File</source>
        <translation>Dosya seç</translation>
    </message>
    <message id="sysUnset">
        <source>Unset</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message id="sysSetup">
        <source>Setup</source>
        <translation>Kurulum</translation>
    </message>
    <message id="sysSelect">
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message id="sysPort">
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message id="sysEnable">
        <source>Enable</source>
        <translation>Etkinleştir</translation>
    </message>
    <message id="sysEngine">
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message id="sysDuplicate">
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message id="sysCloud">
        <source>Cloud</source>
        <translation>Bulut</translation>
    </message>
    <message id="sysLoading">
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message id="sysDownloadFromMaster">
        <source>Download from Master Server</source>
        <translation>Ana sunucudan indir</translation>
    </message>
    <message id="sysDownloadFromSlaver">
        <source>Download from Mirror Server</source>
        <translation>Yansı sunucudan indir</translation>
    </message>
    <message id="sysAutomation">
        <source>Automation</source>
        <translation>Otomasyon</translation>
    </message>
    <message id="sysSource">
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message id="sysTo">
        <source>To</source>
        <translation>Alıcı</translation>
    </message>
    <message id="sysFrom">
        <source>From</source>
        <translation>Gönderen</translation>
    </message>
    <message id="sysCustom">
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message id="sysClick">
        <source>Click</source>
        <translation>Tıkla</translation>
    </message>
    <message id="sysMax">
        <source>Max</source>
        <translation>En fazla</translation>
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
        <translation>Büyük</translation>
    </message>
    <message id="sysReportOnGithub">
        <source>Report on GitHub</source>
        <translation>GitHub&apos;da bildir</translation>
    </message>
    <message id="sysMerge">
        <source>Merge</source>
        <translation>Birleştir</translation>
    </message>
    <message id="sysMasterDownloadServer">
        <source>Master Download Server</source>
        <translation>Ana indirme sunucusu</translation>
    </message>
    <message id="sysSlaverDownloadServer">
        <source>Mirror Download Server</source>
        <translation>Yansı indirme sunucusu</translation>
    </message>
    <message id="sysThreads">
        <source>Threads</source>
        <translation>İş parçacıkları</translation>
    </message>
    <message id="sysUpgrade">
        <source>Upgrade</source>
        <translation>Yükselt</translation>
    </message>
    <message id="sysContinue">
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message id="sysPrivacy">
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message id="sysCache">
        <source>Cache</source>
        <translation>Önbellek</translation>
    </message>
    <message id="sysPath">
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message id="sysContinueSetupCacheFolder">
        <source>Continue to set up the cache folder</source>
        <translation>Önbellek klasörünü ayarlamaya devam et</translation>
    </message>
    <message id="sysActivated">
        <source>Activated</source>
        <translation>Etkinleştirildi</translation>
    </message>
    <message id="sysContextMenu">
        <source>Context Menu</source>
        <translation>Bağlam menüsü</translation>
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
        <translation>Proje</translation>
    </message>
    <message id="sysProjects">
        <source>Projects</source>
        <translation>Projeler</translation>
    </message>
    <message id="sysPause">
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message id="sysQueue">
        <source>Queue</source>
        <translation>Kuyruk</translation>
    </message>
    <message id="sysUseGuide">
        <source>User Guide</source>
        <translation>Kullanım kılavuzu</translation>
    </message>
    <message id="sysExport">
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message id="sysEMail">
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message id="sysMailTo">
        <source>Mail To</source>
        <translation>Alıcı e-posta</translation>
    </message>
    <message id="sysContent">
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
    <message id="sysSuccess">
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message id="sysHost">
        <source>Host</source>
        <translation>Ana bilgisayar</translation>
    </message>
    <message id="sysAccount">
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message id="sysPassword">
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message id="sysAdded">
        <source>Added</source>
        <translation>Eklendi</translation>
    </message>
    <message id="sysFormat">
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message id="sysStyles">
        <source>Styles</source>
        <translation>Stiller</translation>
    </message>
    <message id="sysSubmit">
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message id="sysConfirm">
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message id="sysPrivacySettings">
        <source>Privacy Settings</source>
        <translation>Gizlilik ayarları</translation>
    </message>
    <message id="sysEnableAnalytics">
        <source>Enable Analytics</source>
        <translation>Analizi etkinleştir</translation>
    </message>
    <message id="sysEnableCrashReport">
        <source>Enable Crash Reports</source>
        <translation>Çökme raporlarını etkinleştir</translation>
    </message>
    <message id="sysEnableLocalLog">
        <source>Enable Local Log</source>
        <translation>Yerel günlüğü etkinleştir</translation>
    </message>
    <message id="sysRateOnAppStore">
        <source>Rate the App</source>
        <translation>Uygulamayı değerlendir</translation>
    </message>
    <message id="sysStrategy">
        <source>Strategy</source>
        <translation>Strateji</translation>
    </message>
    <message id="sysNoMessage">
        <source>No message</source>
        <translation>Mesaj yok</translation>
    </message>
    <message id="sysClickToViewDetails">
        <source>Click to view details</source>
        <translation>Ayrıntıları görmek için tıklayın</translation>
    </message>
    <message id="sysParameters">
        <source>Parameters</source>
        <translation>Parametreler</translation>
    </message>
    <message id="sysDevKit">
        <source>Developer Kit</source>
        <translation>Geliştirici kiti</translation>
    </message>
    <message id="sysSettings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="sysFilePermission">
        <source>File Permission</source>
        <translation>Dosya izni</translation>
    </message>
    <message id="sysFolderPermission">
        <source>Folder Permission</source>
        <translation>Klasör izni</translation>
    </message>
    <message id="sysBackgroundColor">
        <source>Background Color</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message id="sysCustomColor">
        <source>Custom Color</source>
        <translation>Özel renk</translation>
    </message>
    <message id="sysFollowSystem">
        <source>Follow System</source>
        <translation>Sistemi izle</translation>
    </message>
    <message id="sysCustomStyle">
        <source>Custom Style</source>
        <translation>Özel stil</translation>
    </message>
    <message id="sysFontColor">
        <source>Font Color</source>
        <translation>Yazı tipi rengi</translation>
    </message>
    <message id="sysAudio">
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message id="sysTag">
        <source>Tag</source>
        <translation>Etiket</translation>
    </message>
    <message id="sysExample">
        <source>Example</source>
        <translation>Örnek</translation>
    </message>
    <message id="sysParse">
        <source>Parse</source>
        <translation>Ayrıştır</translation>
    </message>
    <message id="sysReplace">
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message id="sysBlank">
        <source>Blank</source>
        <translation>Boş</translation>
    </message>
    <message id="sysReportIssue">
        <source>Report an Issue</source>
        <translation>Sorun bildir</translation>
    </message>
    <message id="sysName">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="sysDimensions">
        <source>Dimensions</source>
        <translation>Boyutlar</translation>
    </message>
    <message id="sysEmbed">
        <source>Embed</source>
        <translation>Göm</translation>
    </message>
    <message id="sysClean">
        <source>Clean</source>
        <translation>Temizle</translation>
    </message>
    <message id="sysQuality">
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message id="sysFeatures">
        <source>Features</source>
        <translation>Özellikler</translation>
    </message>
    <message id="sysKeywords">
        <source>Keywords</source>
        <translation>Anahtar sözcükler</translation>
    </message>
    <message id="sysMonitor">
        <source>Monitor</source>
        <translation>İzle</translation>
    </message>
    <message id="sysSound">
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message id="sysSystem">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="sysOriginal">
        <source>Original</source>
        <translation>Özgün</translation>
    </message>
    <message id="sysTarget">
        <source>Target</source>
        <translation>Hedef</translation>
    </message>
    <message id="sysBoth">
        <source>Both</source>
        <translation>Her ikisi</translation>
    </message>
    <message id="sysPreview">
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message id="sysScreen">
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message id="sysBest">
        <source>Best</source>
        <translation>En iyi</translation>
    </message>
    <message id="sysLow">
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message id="sysNoTextSpaceShortIt">
        <source>Not enough room for the text; shorten it</source>
        <translation>Metin için yeterli yer yok; kısaltın</translation>
    </message>
    <message id="sysVideo">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="sysTime">
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message id="sysFontSize">
        <source>Font Size</source>
        <translation>Yazı tipi boyutu</translation>
    </message>
    <message id="sysSend">
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message id="sysConnect">
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message id="sysRetrying">
        <source>Retrying...</source>
        <translation>Yeniden deneniyor...</translation>
    </message>
    <message id="sysContext">
        <source>Context</source>
        <translation>Bağlam</translation>
    </message>
    <message id="sysPrevious">
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message id="sysNormal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="sysHidden">
        <source>Hidden</source>
        <translation>Gizli</translation>
    </message>
    <message id="sysShort">
        <source>Short</source>
        <translation>Kısa</translation>
    </message>
    <message id="sysFull">
        <source>Full</source>
        <translation>Tam</translation>
    </message>
    <message id="sysNotAValidJsonFile">
        <source>Not a valid JSON file</source>
        <translation>Geçerli bir JSON dosyası değil</translation>
    </message>
    <message id="sysRule">
        <source>Rule</source>
        <translation>Kural</translation>
    </message>
    <message id="sysSpeech">
        <source>Speech</source>
        <translation>Konuşma</translation>
    </message>
    <message id="sysEnglish">
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message id="sysMale">
        <source>Male</source>
        <translation>Erkek</translation>
    </message>
    <message id="sysFemale">
        <source>Female</source>
        <translation>Kadın</translation>
    </message>
    <message id="sysVoice">
        <source>Voice</source>
        <translation>Ses tonu</translation>
    </message>
    <message id="sysSandbox">
        <source>Sandbox</source>
        <translation>Korumalı alan</translation>
    </message>
    <message id="sysResult">
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message id="sysMessage">
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message id="sysLogs">
        <source>Logs</source>
        <translation>Günlükler</translation>
    </message>
    <message id="sysQueued">
        <source>Queued</source>
        <translation>Kuyrukta</translation>
    </message>
    <message id="sysInterrupt">
        <source>Interrupt</source>
        <translation>Yarıda kes</translation>
    </message>
    <message id="sysVolume">
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message id="sysSaving">
        <source>Saving...</source>
        <translation>Kaydediliyor...</translation>
    </message>
    <message id="sysMeta">
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message id="sysBatchExport">
        <source>Batch Export</source>
        <translation>Toplu dışa aktarma</translation>
    </message>
    <message id="sysAddDemos">
        <source>Add Demos</source>
        <translation>Demo ekle</translation>
    </message>
    <message id="sysAddFiles">
        <source>Add Files</source>
        <translation>Dosya ekle</translation>
    </message>
    <message id="sysDictionary">
        <source>Dictionary</source>
        <translation>Sözlük</translation>
    </message>
    <message id="sysImport">
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message id="sysItems">
        <source>Items</source>
        <translation>Öğeler</translation>
    </message>
    <message id="sysDisable">
        <source>Disable</source>
        <translation>Devre dışı bırak</translation>
    </message>
    <message id="sysGroup">
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message id="sysHelp">
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message id="sysMacOS13PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Daha yeni bir sistem gerekli</translation>
    </message>
    <message id="sysMacOS14PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Daha yeni bir sistem gerekli</translation>
    </message>
    <message id="sysMacOS15PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Daha yeni bir sistem gerekli</translation>
    </message>
    <message id="sysMacOS26PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Daha yeni bir sistem gerekli</translation>
    </message>
    <message id="sysMacOS27PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Daha yeni bir sistem gerekli</translation>
    </message>
    <message id="sysMacOS28PlusIsRequired">
        <source>A newer system is required</source>
        <translation>Daha yeni bir sistem gerekli</translation>
    </message>
    <message id="sysConnecting">
        <source>Connecting...</source>
        <translation>Bağlanılıyor...</translation>
    </message>
    <message id="sysBaseURL">
        <source>Base URL</source>
        <translation>Temel URL</translation>
    </message>
    <message id="sysAPIVersion">
        <source>API Version</source>
        <translation>API sürümü</translation>
    </message>
    <message id="sysDeployment">
        <source>Deployment</source>
        <translation>Dağıtım</translation>
    </message>
    <message id="sysDisconnect">
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message id="sysResetToDefault">
        <source>Reset to Default</source>
        <translation>Varsayılana sıfırla</translation>
    </message>
    <message id="sysChat">
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message id="sysUser">
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message id="sysAssistant">
        <source>Assistant</source>
        <translation>Asistan</translation>
    </message>
    <message id="sysURL">
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message id="sysRows">
        <source>Rows</source>
        <translation>Satırlar</translation>
    </message>
    <message id="sysTitle">
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message id="sysAnalyzing">
        <source>Analyzing...</source>
        <translation>Analiz ediliyor...</translation>
    </message>
    <message id="sysAnalyze">
        <source>Analyze</source>
        <translation>Analiz et</translation>
    </message>
    <message id="sysOpenInBrowser">
        <source>Open in Browser</source>
        <translation>Tarayıcıda aç</translation>
    </message>
    <message id="sysInstant">
        <source>Instant</source>
        <translation>Anında</translation>
    </message>
    <message id="sysScript">
        <source>Script</source>
        <translation>Betik</translation>
    </message>
    <message id="sysText">
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message id="sysTable">
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message id="sysRefresh">
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message id="sysExamples">
        <source>Examples</source>
        <translation>Örnekler</translation>
    </message>
    <message id="sysShare">
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message id="sysFailed">
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message id="sysSeconds">
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
    <message id="sysFullScreen">
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message id="sysSkip">
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message id="sysFixIssues">
        <source>Fix Issues</source>
        <translation>Sorunları düzelt</translation>
    </message>
    <message id="sysFeedback">
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message id="sysOptional">
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message id="sysDeviceFamily">
        <source>Device Family</source>
        <translation>Cihaz ailesi</translation>
    </message>
    <message id="sysOSVersion">
        <source>OS Version</source>
        <translation>İşletim sistemi sürümü</translation>
    </message>
    <message id="sysThreshold">
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message id="sysPlay">
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message id="sysConvert">
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message id="sysFileFormat">
        <source>File Format</source>
        <translation>Dosya biçimi</translation>
    </message>
    <message id="sysReversed">
        <source>Reversed</source>
        <translation>Ters</translation>
    </message>
    <message id="sysPreset">
        <source>Preset</source>
        <translation>Ön ayar</translation>
    </message>
    <message id="sysMedia">
        <source>Media</source>
        <translation>Medya</translation>
    </message>
    <message id="sysConnections">
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message id="sysAction">
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message id="sysEmpty">
        <source>Empty</source>
        <translation>Boş</translation>
    </message>
    <message id="sysUntitled">
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message id="sysPopup">
        <source>Popup</source>
        <translation>Açılır pencere</translation>
    </message>
    <message id="sysSidebar">
        <source>Sidebar</source>
        <translation>Kenar çubuğu</translation>
    </message>
    <message id="sysResponse">
        <source>Response</source>
        <translation>Yanıt</translation>
    </message>
    <message id="sysOrigin">
        <source>Origin</source>
        <translation>Köken</translation>
    </message>
    <message id="sysMultiThreading">
        <source>Multithreading</source>
        <translation>Çoklu iş parçacığı</translation>
    </message>
    <message id="sysUserAgent">
        <source>User Agent</source>
        <translation>User Agent</translation>
    </message>
    <message id="sysChunkSize">
        <source>Chunk Size</source>
        <translation>Parça boyutu</translation>
    </message>
    <message id="sysPending">
        <source>Pending</source>
        <translation>Beklemede</translation>
    </message>
    <message id="sysReplied">
        <source>Replied</source>
        <translation>Yanıtlandı</translation>
    </message>
    <message id="sysVersion">
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message id="sysPlanned">
        <source>Planned</source>
        <translation>Planlandı</translation>
    </message>
    <message id="sysBanned">
        <source>Banned</source>
        <translation>Yasaklandı</translation>
    </message>
    <message id="sysTroubleshooting">
        <source>Troubleshooting</source>
        <translation>Sorun giderme</translation>
    </message>
    <message id="sysUpdate">
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message id="sysYouHaveNewMessage">
        <source>You have a new message</source>
        <translation>Yeni bir mesajınız var</translation>
    </message>
    <message id="sysLayout">
        <source>Layout</source>
        <translation>Düzen</translation>
    </message>
    <message id="sysDelay">
        <source>Delay</source>
        <translation>Gecikme</translation>
    </message>
    <message id="sysUnsupported">
        <source>Unsupported</source>
        <translation>Desteklenmiyor</translation>
    </message>
    <message id="sysVariable">
        <source>Variable</source>
        <translation>Değişken</translation>
    </message>
    <message id="sysGenerate">
        <source>Generate</source>
        <translation>Üret</translation>
    </message>
    <message id="sysLoad">
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message id="sysNewVersion">
        <source>New Version</source>
        <translation>Yeni sürüm</translation>
    </message>
    <message id="sysMethod">
        <source>Method</source>
        <translation>Yöntem</translation>
    </message>
    <message id="sysPosition">
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message id="sysBottom">
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message id="sysTop">
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message id="sysFind">
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message id="sysSpelling">
        <source>Spelling</source>
        <translation>Yazım</translation>
    </message>
    <message id="sysCheckSpelling">
        <source>Check Spelling</source>
        <translation>Yazımı denetle</translation>
    </message>
    <message id="sysCheckSpellingAsYouType">
        <source>Check Spelling While Typing</source>
        <translation>Yazarken yazımı denetle</translation>
    </message>
    <message id="sysAppearance">
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message id="sysShowMainWindow">
        <source>Show Main Window</source>
        <translation>Ana pencereyi göster</translation>
    </message>
    <message id="sysLightScheme">
        <source>Light Scheme</source>
        <translation>Açık şema</translation>
    </message>
    <message id="sysTheme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="sysIcon">
        <source>Icon</source>
        <translation>Simge</translation>
    </message>
    <message id="sysHide">
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message id="sysItem">
        <source>Item</source>
        <translation>Öğe</translation>
    </message>
    <message id="sysSaved">
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message id="sysCouldNotWrite12">
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>“%1” yazılamadı: %2</translation>
    </message>
    <message id="sysCouldNotOpenTheFolder1NoFileManagerAnswered">
        <source>Could not open the folder &quot;%1&quot;: no file manager answered.</source>
        <translation>&quot;%1&quot; klasörü açılamadı: hiçbir dosya yöneticisi yanıt vermedi.</translation>
    </message>
    <message id="sysCouldNotOpen1NothingOnThisDesktopOpenedIt">
        <source>Could not open &quot;%1&quot;: nothing on this desktop opened it.</source>
        <translation>&quot;%1&quot; açılamadı: bu masaüstünde hiçbir şey onu açmadı.</translation>
    </message>
    <message id="sysHistory">
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message id="sysNavigate">
        <source>Navigate</source>
        <translation>Gezin</translation>
    </message>
    <message id="sysToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Kenar çubuğunu aç/kapat</translation>
    </message>
    <message id="sysHideOthers">
        <source>Hide Others</source>
        <translation>Diğerlerini gizle</translation>
    </message>
    <message id="sysShowAll">
        <source>Show All</source>
        <translation>Tümünü göster</translation>
    </message>
    <message id="sysDebug">
        <source>Debug</source>
        <translation>Hata ayıklama</translation>
    </message>
    <message id="sysMinutes">
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message id="sysHour">
        <source>Hour</source>
        <translation>Saat</translation>
    </message>
    <message id="sysHours">
        <source>Hours</source>
        <translation>Saat</translation>
    </message>
    <message id="sysToolbar">
        <source>Toolbar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message id="sysData">
        <source>Data</source>
        <translation>Veri</translation>
    </message>
    <message id="sysNetworkUnavailable">
        <source>The network is unavailable</source>
        <translation>Ağ kullanılamıyor</translation>
    </message>
    <message id="sysLong">
        <source>Long</source>
        <translation>Uzun</translation>
    </message>
    <message id="sysGlobal">
        <source>Global</source>
        <translation>Genel</translation>
    </message>
    <message id="sysBrief">
        <source>Brief</source>
        <translation>Kısa özet</translation>
    </message>
    <message id="sysCopyMarkdown">
        <source>Copy Markdown</source>
        <translation>Markdown&apos;u kopyala</translation>
    </message>
    <message id="sysMarkdownCopied">
        <source>Markdown copied</source>
        <translation>Markdown kopyalandı</translation>
    </message>
    <message id="sysDark">
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message id="sysLight">
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message id="sysArchive">
        <source>Archive</source>
        <translation>Arşiv</translation>
    </message>
    <message id="sysSecondary">
        <source>Secondary</source>
        <translation>İkincil</translation>
    </message>
    <message id="sysAuto">
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message id="sysLink">
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message id="sysReadability">
        <source>Readability</source>
        <translation>Okunabilirlik</translation>
    </message>
    <message id="sysDemo">
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message id="sysUnknown">
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message id="sysHigh">
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message id="sysRoot">
        <source>Root</source>
        <translation>Kök</translation>
    </message>
    <message id="sysFound">
        <source>Found</source>
        <translation>Bulundu</translation>
    </message>
    <message id="sysAttribute">
        <source>Attribute</source>
        <translation>Öznitelik</translation>
    </message>
    <message id="sysLast">
        <source>Last</source>
        <translation>Son</translation>
    </message>
    <message id="sysPeriod">
        <source>Period</source>
        <translation>Dönem</translation>
    </message>
    <message id="sysMore">
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message id="sysRed">
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message id="sysBlue">
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message id="sysYellow">
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message id="sysGreen">
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message id="sysPurple">
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message id="sysOrange">
        <source>Orange</source>
        <translation>Turuncu</translation>
    </message>
    <message id="sysPink">
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message id="sysGray">
        <source>Gray</source>
        <translation>Gri</translation>
    </message>
    <message id="sysIndigo">
        <source>Indigo</source>
        <translation>Çivit</translation>
    </message>
    <message id="sysTeal">
        <source>Teal</source>
        <translation>Camgöbeği yeşili</translation>
    </message>
    <message id="sysCyan">
        <source>Cyan</source>
        <translation>Camgöbeği</translation>
    </message>
    <message id="sysMint">
        <source>Mint</source>
        <translation>Nane</translation>
    </message>
    <message id="sysValidate">
        <source>Validate</source>
        <translation>Doğrula</translation>
    </message>
    <message id="sysPrivacySecurity">
        <source>Privacy &amp; Security</source>
        <translation>Gizlilik ve güvenlik</translation>
    </message>
    <message id="sysAnalytics">
        <source>Analytics</source>
        <translation>Analiz</translation>
    </message>
    <message id="sysCrashReport">
        <source>Crash Reports</source>
        <translation>Çökme raporları</translation>
    </message>
    <message id="sysLocalLog">
        <source>Local Log</source>
        <translation>Yerel günlük</translation>
    </message>
    <message id="sysManage">
        <source>Manage</source>
        <translation>Yönet</translation>
    </message>
    <message id="sysCreateTime">
        <source>Created</source>
        <translation>Oluşturuldu</translation>
    </message>
    <message id="sysTotal">
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message id="sysEnableCache">
        <source>Enable Cache</source>
        <translation>Önbelleği etkinleştir</translation>
    </message>
    <message id="sysDuplicateRecord">
        <source>Duplicate record</source>
        <translation>Yinelenen kayıt</translation>
    </message>
    <message id="sysResize">
        <source>Resize</source>
        <translation>Yeniden boyutlandır</translation>
    </message>
    <message id="sysRename">
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message id="sysWidth">
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message id="sysHeight">
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message id="sysType">
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message id="sysImage">
        <source>Image</source>
        <translation>Görüntü</translation>
    </message>
    <message id="sysPadding">
        <source>Padding</source>
        <translation>Dolgu</translation>
    </message>
    <message id="sysRotate">
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message id="sysOffset">
        <source>Offset</source>
        <translation>Kaydırma</translation>
    </message>
    <message id="sysOpacity">
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message id="sysShadow">
        <source>Shadow</source>
        <translation>Gölge</translation>
    </message>
    <message id="sysSpacing">
        <source>Spacing</source>
        <translation>Aralık</translation>
    </message>
    <message id="sysColumn">
        <source>Column</source>
        <translation>Sütun</translation>
    </message>
    <message id="sysSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="sysSegments">
        <source>Segments</source>
        <translation>Segmentler</translation>
    </message>
    <message id="sysFileNotExist">
        <source>The file does not exist</source>
        <translation>Dosya mevcut değil</translation>
    </message>
    <message id="sysDeprecated">
        <source>Deprecated</source>
        <translation>Kullanımdan kalktı</translation>
    </message>
    <message id="sysUltra">
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message id="sysDuration">
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message id="sysChunk">
        <source>Chunk</source>
        <translation>Parça</translation>
    </message>
    <message id="sysNew">
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message id="sysReview">
        <source>Review</source>
        <translation>İnceleme</translation>
    </message>
    <message id="sysTask">
        <source>Task</source>
        <translation>Görev</translation>
    </message>
    <message id="sysLog">
        <source>Log</source>
        <translation>Günlük</translation>
    </message>
    <message id="sysReport">
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message id="sysDraft">
        <source>Draft</source>
        <translation>Taslak</translation>
    </message>
    <message id="sysWeekly">
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message id="sysDaily">
        <source>Daily</source>
        <translation>Günlük (her gün)</translation>
    </message>
    <message id="sysFinder">
        <source>File Manager</source>
        <translation>Dosya yöneticisi</translation>
    </message>
    <message id="velkTextPleaseInitAppId">
        <source>The application has not set its identifier yet, so this page cannot be found.</source>
        <translation>Uygulama henüz tanımlayıcısını ayarlamadığı için bu sayfa bulunamıyor.</translation>
    </message>
    <message id="velkTextOK">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="velkTextLater">
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message id="velkTextDearUser">
        <source>Dear user,</source>
        <translation>Sevgili kullanıcı,</translation>
    </message>
    <message id="velkTextCanYouGiveMeReview">
        <source>If you enjoy the application, would you leave a review? It helps a lot.</source>
        <translation>Uygulamayı beğendiyseniz bir değerlendirme bırakır mısınız? Çok yardımı olur.</translation>
    </message>
    <message id="velkTextUpgrade">
        <source>Upgrade</source>
        <translation>Yükselt</translation>
    </message>
    <message id="velkTextNewVersionAvaliable">
        <source>A new version is available.</source>
        <translation>Yeni bir sürüm var.</translation>
    </message>
    <message id="sysLang_Afrikaans">
        <source>Afrikaans</source>
        <translation>Afrikaanca</translation>
    </message>
    <message id="sysLang_Arabic">
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message id="sysLang_Armenian">
        <source>Armenian</source>
        <translation>Ermenice</translation>
    </message>
    <message id="sysLang_Azerbaijani">
        <source>Azerbaijani</source>
        <translation>Azerbaycanca</translation>
    </message>
    <message id="sysLang_Belarusian">
        <source>Belarusian</source>
        <translation>Belarusça</translation>
    </message>
    <message id="sysLang_Bengali">
        <source>Bengali</source>
        <translation>Bengalce</translation>
    </message>
    <message id="sysLang_Bosnian">
        <source>Bosnian</source>
        <translation>Boşnakça</translation>
    </message>
    <message id="sysLang_Bulgarian">
        <source>Bulgarian</source>
        <translation>Bulgarca</translation>
    </message>
    <message id="sysLang_Cantonese">
        <source>Cantonese</source>
        <translation>Kantonca</translation>
    </message>
    <message id="sysLang_Catalan">
        <source>Catalan</source>
        <translation>Katalanca</translation>
    </message>
    <message id="sysLang_Chinese">
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
    <message id="sysLang_Chinese Traditional">
        <source>Chinese Traditional</source>
        <translation>Geleneksel Çince</translation>
    </message>
    <message id="sysLang_Croatian">
        <source>Croatian</source>
        <translation>Hırvatça</translation>
    </message>
    <message id="sysLang_Czech">
        <source>Czech</source>
        <translation>Çekçe</translation>
    </message>
    <message id="sysLang_Danish">
        <source>Danish</source>
        <translation>Danca</translation>
    </message>
    <message id="sysLang_Dutch">
        <source>Dutch</source>
        <translation>Felemenkçe</translation>
    </message>
    <message id="sysLang_English">
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message id="sysLang_Estonian">
        <source>Estonian</source>
        <translation>Estonca</translation>
    </message>
    <message id="sysLang_Finnish">
        <source>Finnish</source>
        <translation>Fince</translation>
    </message>
    <message id="sysLang_French">
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message id="sysLang_Galician">
        <source>Galician</source>
        <translation>Galiçyaca</translation>
    </message>
    <message id="sysLang_German">
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message id="sysLang_Greek">
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message id="sysLang_Hebrew">
        <source>Hebrew</source>
        <translation>İbranice</translation>
    </message>
    <message id="sysLang_Hindi">
        <source>Hindi</source>
        <translation>Hintçe</translation>
    </message>
    <message id="sysLang_Hungarian">
        <source>Hungarian</source>
        <translation>Macarca</translation>
    </message>
    <message id="sysLang_Icelandic">
        <source>Icelandic</source>
        <translation>İzlandaca</translation>
    </message>
    <message id="sysLang_Indonesian">
        <source>Indonesian</source>
        <translation>Endonezce</translation>
    </message>
    <message id="sysLang_Italian">
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message id="sysLang_Japanese">
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message id="sysLang_Kannada">
        <source>Kannada</source>
        <translation>Kannada dili</translation>
    </message>
    <message id="sysLang_Kazakh">
        <source>Kazakh</source>
        <translation>Kazakça</translation>
    </message>
    <message id="sysLang_Korean">
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message id="sysLang_Latvian">
        <source>Latvian</source>
        <translation>Letonca</translation>
    </message>
    <message id="sysLang_Lithuanian">
        <source>Lithuanian</source>
        <translation>Litvanca</translation>
    </message>
    <message id="sysLang_Macedonian">
        <source>Macedonian</source>
        <translation>Makedonca</translation>
    </message>
    <message id="sysLang_Malay">
        <source>Malay</source>
        <translation>Malayca</translation>
    </message>
    <message id="sysLang_Malayalam">
        <source>Malayalam</source>
        <translation>Malayalam dili</translation>
    </message>
    <message id="sysLang_Maori">
        <source>Maori</source>
        <translation>Maorice</translation>
    </message>
    <message id="sysLang_Marathi">
        <source>Marathi</source>
        <translation>Marathi dili</translation>
    </message>
    <message id="sysLang_Multi">
        <source>Multilingual</source>
        <translation>Çok dilli</translation>
    </message>
    <message id="sysLang_Nepali">
        <source>Nepali</source>
        <translation>Nepalce</translation>
    </message>
    <message id="sysLang_Norwegian">
        <source>Norwegian</source>
        <translation>Norveççe</translation>
    </message>
    <message id="sysLang_Persian">
        <source>Persian</source>
        <translation>Farsça</translation>
    </message>
    <message id="sysLang_Polish">
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message id="sysLang_Portuguese">
        <source>Portuguese</source>
        <translation>Portekizce</translation>
    </message>
    <message id="sysLang_Romanian">
        <source>Romanian</source>
        <translation>Romence</translation>
    </message>
    <message id="sysLang_Russian">
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message id="sysLang_Serbian">
        <source>Serbian</source>
        <translation>Sırpça</translation>
    </message>
    <message id="sysLang_Slovak">
        <source>Slovak</source>
        <translation>Slovakça</translation>
    </message>
    <message id="sysLang_Slovenian">
        <source>Slovenian</source>
        <translation>Slovence</translation>
    </message>
    <message id="sysLang_Spanish">
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message id="sysLang_Swahili">
        <source>Swahili</source>
        <translation>Svahili dili</translation>
    </message>
    <message id="sysLang_Swedish">
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message id="sysLang_Tamil">
        <source>Tamil</source>
        <translation>Tamilce</translation>
    </message>
    <message id="sysLang_Thai">
        <source>Thai</source>
        <translation>Tayca</translation>
    </message>
    <message id="sysLang_Turkish">
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message id="sysLang_Ukrainian">
        <source>Ukrainian</source>
        <translation>Ukraynaca</translation>
    </message>
    <message id="sysLang_Vietnamese">
        <source>Vietnamese</source>
        <translation>Vietnamca</translation>
    </message>
    <message id="sysLang_Amharic">
        <source>Amharic</source>
        <translation>Amharca</translation>
    </message>
    <message id="sysLang_Assamese">
        <source>Assamese</source>
        <translation>Assamca</translation>
    </message>
    <message id="sysLang_Bashkir">
        <source>Bashkir</source>
        <translation>Başkurtça</translation>
    </message>
    <message id="sysLang_Faroese">
        <source>Faroese</source>
        <translation>Faroece</translation>
    </message>
    <message id="sysLang_Georgian">
        <source>Georgian</source>
        <translation>Gürcüce</translation>
    </message>
    <message id="sysLang_Gujarati">
        <source>Gujarati</source>
        <translation>Güceratça</translation>
    </message>
    <message id="sysLang_Hausa">
        <source>Hausa</source>
        <translation>Hausa dili</translation>
    </message>
    <message id="sysLang_Hawaiian">
        <source>Hawaiian</source>
        <translation>Hawaii dili</translation>
    </message>
    <message id="sysLang_Javanese">
        <source>Javanese</source>
        <translation>Cava dili</translation>
    </message>
    <message id="sysLang_Khmer">
        <source>Khmer</source>
        <translation>Khmer dili</translation>
    </message>
    <message id="sysLang_Lao">
        <source>Lao</source>
        <translation>Laoca</translation>
    </message>
    <message id="sysLang_Lingala">
        <source>Lingala</source>
        <translation>Lingala dili</translation>
    </message>
    <message id="sysLang_Luxembourgish">
        <source>Luxembourgish</source>
        <translation>Lüksemburgca</translation>
    </message>
    <message id="sysLang_Malagasy">
        <source>Malagasy</source>
        <translation>Malgaşça</translation>
    </message>
    <message id="sysLang_Maltese">
        <source>Maltese</source>
        <translation>Maltaca</translation>
    </message>
    <message id="sysLang_Myanmar">
        <source>Myanmar</source>
        <translation>Birmanca</translation>
    </message>
    <message id="sysLang_Nynorsk">
        <source>Nynorsk</source>
        <translation>Nynorsk</translation>
    </message>
    <message id="sysLang_Occitan">
        <source>Occitan</source>
        <translation>Oksitanca</translation>
    </message>
    <message id="sysLang_Pashto">
        <source>Pashto</source>
        <translation>Peştuca</translation>
    </message>
    <message id="sysLang_Punjabi">
        <source>Punjabi</source>
        <translation>Pencapça</translation>
    </message>
    <message id="sysLang_Sanskrit">
        <source>Sanskrit</source>
        <translation>Sanskritçe</translation>
    </message>
    <message id="sysLang_Shona">
        <source>Shona</source>
        <translation>Shona dili</translation>
    </message>
    <message id="sysLang_Sindhi">
        <source>Sindhi</source>
        <translation>Sintçe</translation>
    </message>
    <message id="sysLang_Sinhala">
        <source>Sinhala</source>
        <translation>Sinhala dili</translation>
    </message>
    <message id="sysLang_Somali">
        <source>Somali</source>
        <translation>Somalice</translation>
    </message>
    <message id="sysLang_Sundanese">
        <source>Sundanese</source>
        <translation>Sunda dili</translation>
    </message>
    <message id="sysLang_Tagalog">
        <source>Tagalog</source>
        <translation>Tagalogca</translation>
    </message>
    <message id="sysLang_Tajik">
        <source>Tajik</source>
        <translation>Tacikçe</translation>
    </message>
    <message id="sysLang_Tatar">
        <source>Tatar</source>
        <translation>Tatarca</translation>
    </message>
    <message id="sysLang_Telugu">
        <source>Telugu</source>
        <translation>Telugu dili</translation>
    </message>
    <message id="sysLang_Tibetan">
        <source>Tibetan</source>
        <translation>Tibetçe</translation>
    </message>
    <message id="sysLang_Turkmen">
        <source>Turkmen</source>
        <translation>Türkmence</translation>
    </message>
    <message id="sysLang_Urdu">
        <source>Urdu</source>
        <translation>Urduca</translation>
    </message>
    <message id="sysLang_Uzbek">
        <source>Uzbek</source>
        <translation>Özbekçe</translation>
    </message>
    <message id="sysLang_Welsh">
        <source>Welsh</source>
        <translation>Galce</translation>
    </message>
    <message id="sysLang_Yiddish">
        <source>Yiddish</source>
        <translation>Yidiş</translation>
    </message>
    <message id="Just now">
        <source>Just now</source>
        <translation>Az önce</translation>
    </message>
    <message id="%d minutes ago">
        <source>%1 minutes ago</source>
        <translation>%1 dakika önce</translation>
    </message>
    <message id="%d hours ago">
        <source>%1 hours ago</source>
        <translation>%1 saat önce</translation>
    </message>
    <message id="paTextPelloranApps">
        <source>Pelloran Apps</source>
        <translation>Pelloran Uygulamaları</translation>
    </message>
    <message id="paTextLetMeSee">
        <source>Let me see</source>
        <translation>Bir bakayım</translation>
    </message>
    <message id="paTextConnectMeOnTwitter">
        <source>Say hello to the maker</source>
        <translation>Geliştiriciye merhaba deyin</translation>
    </message>
    <message id="paTextDearUsers">
        <source>Dear users</source>
        <translation>Sevgili kullanıcılar</translation>
    </message>
    <message id="paTextMyPrinciple">
        <source>Every app here is made by the same small team, with the same care for your time and your privacy.</source>
        <translation>Buradaki her uygulama, zamanınıza ve gizliliğinize aynı özeni gösteren aynı küçük ekip tarafından yapıldı.</translation>
    </message>
    <message id="paTextDownload">
        <source>Get</source>
        <translation>Edin</translation>
    </message>
    <message id="sysTheReplyIsLargerThan1MBAndWasNotRead">
        <source>the reply is larger than %1 MB and was not read</source>
        <translation>yanıt %1 MB’tan büyük ve okunmadı</translation>
    </message>
    <message id="sysTheServerSentTheRequestOnToAnotherAddress1Whi">
        <source>the server sent the request on to another address (%1), which was not followed</source>
        <translation>sunucu isteği başka bir adrese (%1) yönlendirdi; bu yönlendirme izlenmedi</translation>
    </message>
    <message id="sysTheConnectionWasCutOffBeforeTheWholeReplyCame">
        <source>the connection was cut off before the whole reply came (HTTP %1)</source>
        <translation>yanıtın tamamı gelmeden bağlantı kesildi (HTTP %1)</translation>
    </message>
    <message id="sysReasonDiskFull">
        <source>The disk is full</source>
        <translation>Disk dolu</translation>
    </message>
    <message id="sysReasonReadOnly">
        <source>The disk or folder is read-only</source>
        <translation>Disk veya klasör salt okunur</translation>
    </message>
    <message id="sysReasonNoPermission">
        <source>You have no permission to write there</source>
        <translation>Oraya yazma izniniz yok</translation>
    </message>
    <message id="sysReasonNotFound">
        <source>The folder or file does not exist</source>
        <translation>Klasör veya dosya yok</translation>
    </message>
    <message id="sysReasonIsFolder">
        <source>A folder has this name</source>
        <translation>Bu adı taşıyan bir klasör var</translation>
    </message>
    <message id="sysReasonNameTooLong">
        <source>The name is too long</source>
        <translation>Ad çok uzun</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpenedBecauseThereIsNoSuchFi">
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>“%1” dosyası açılamadı, çünkü böyle bir dosya yok.</translation>
    </message>
    <message id="sysCannotWriteTheFile1">
        <source>Cannot write the file: %1</source>
        <translation>Dosya yazılamıyor: %1</translation>
    </message>
    <message id="sysTheFile1CouldnTBeSaved2">
        <source>The file &quot;%1&quot; couldn&apos;t be saved: %2</source>
        <translation>“%1” dosyası kaydedilemedi: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeOpened2">
        <source>The file &quot;%1&quot; couldn&apos;t be opened: %2</source>
        <translation>“%1” dosyası açılamadı: %2</translation>
    </message>
    <message id="sysTheFile1CouldnTBeRead2">
        <source>The file &quot;%1&quot; couldn&apos;t be read: %2</source>
        <translation>“%1” dosyası okunamadı: %2</translation>
    </message>
    <message id="sysTheUpdateFeedSReplyIsNotOfTheExpectedForm">
        <source>The update feed&apos;s reply is not of the expected form.</source>
        <translation>Güncelleme akışının yanıtı beklenen biçimde değil.</translation>
    </message>
    <message id="sysTheBundleInformationOrTheUpdateFeedSAddressIs">
        <source>The bundle information or the update feed&apos;s address is missing.</source>
        <translation>Program bilgileri ya da güncelleme akışının adresi eksik.</translation>
    </message>
    <message id="sysUnknownError">
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message id="sysCannotSetTheFileSDate1">
        <source>Cannot set the file&apos;s date: %1</source>
        <translation>Dosyanın tarihi ayarlanamıyor: %1</translation>
    </message>
    <message id="sysReasonExists">
        <source>A file or folder of that name is already there</source>
        <translation>Bu adda bir dosya veya klasör zaten var</translation>
    </message>
    <message id="sysReasonBusy">
        <source>The file or device is in use</source>
        <translation>Dosya veya aygıt kullanımda</translation>
    </message>
    <message id="sysReasonIO">
        <source>The disk could not be read or written</source>
        <translation>Diske okunamadı veya yazılamadı</translation>
    </message>
    <message id="sysReasonTooLarge">
        <source>The file is too large for the disk</source>
        <translation>Dosya bu disk için çok büyük</translation>
    </message>
    <message id="sysReasonNoMemory">
        <source>There is not enough memory</source>
        <translation>Yeterli bellek yok</translation>
    </message>
    <message id="sysReasonSystem1">
        <source>The system reported an error (%1)</source>
        <translation>Sistem bir hata bildirdi (%1)</translation>
    </message>
</context>
</TS>
