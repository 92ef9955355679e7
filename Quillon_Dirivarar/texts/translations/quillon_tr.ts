<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Konuşmacı ayrıştırma için WAV dosyası yazılamadı:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Klavye odağının şu anki konumunda mümkün değil</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>Proje listesi ana pencerede kalır: bir projeyi ayrı bir pencereye taşımak için sekmesini seçin</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Proje grupları tercihlerde kapalı</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Bu sekme şu anda gösteriliyor</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Ürün web sayfası ayarlanmamış</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>“%1” silinsin mi?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Model indirme tamamlandı</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Kısa bir demoyu denemek için dokunun, süre</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Çok dilli</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Çeviri</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Sistem hatası: sistemin uygulama verisi klasörü alınamıyor.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Test tamamlandı, toplam süre:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Toplam dönüştürme süresi</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Medya dosyasına erişilemiyor.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Medyadan WAV çıkarma başarısız oldu.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Oluşturulma</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Lütfen satır seçin.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Lütfen önce bir işleme modu (model) seçin.</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Düzenleyicisinin açılabilmesi için projenin önce işlenmesi (yazıya dökülmesi) gerekir.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Bazı sözlük girdileri atlandı: %1. Eşleştirmeleri çok uzun sürdü veya değiştirme başarısız oldu, bu yüzden o satırlar olduğu gibi kaldı; diğer girdiler uygulandı.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>“%1”, %2 satırda</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>“%1”, 1 satırda</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Bu desen derlenemiyor (%1), bu yüzden girdi hiçbir şeyi değiştirmiyor.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Sözlük uygulanıyor…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Şablon işleniyor…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Ses dosyası çıkarılmadı.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Model başlatılıyor</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Ön işleme</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Ses kanalı</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Kopyalandı</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Altyazı</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Konuşmacı</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Altyazı yazı tipi boyutu</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Medya yükleniyor...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Durduruluyor...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Çevrilecek satır yok.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Çevrilmedi: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Çevrilmeyen satırlar: %1. Önceki metinlerini korurlar. İlk neden: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Çevrilmeyen satırlar: %1. Önceki çevirilerini korurlar. İlk neden: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Çevrilmeyen satırlar: %1. Çevrilmemiş olarak kalırlar. İlk neden: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Çevrilmeyen satırlar: %1. Çevirisi olanlar çevirilerini korur (%2); diğerleri çevrilmemiş olarak kalır. İlk neden: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Toplu başlat</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Yerel</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>İndirilenler</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Eklenti</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Ekran kaydı izni gerekli</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Whisper altyapısı başlatılmadı.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Altyazı zaman biçimi hatası.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Hızlıca oynatmak veya duraklatmak için Boşluk kısayolunu kullanın.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Lütfen önce Tercihler&apos;de Google Translate API anahtarını ayarlayın.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Lütfen dil seçin.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Düzenleyici altyazısı</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Altyazı stili</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Yazıya dök</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>Uygulama</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>Birleştirme bitti</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Birleştir</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Otomatik kaydırma</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Kayıt için mikrofon izni gerekiyor. Lütfen sistem ayarlarında izin verin.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Birleştiriliyor...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Dolgu</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Dışa aktarmayı iptal et</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>Dışa aktarma durduruldu.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Ses dosyaları birleştirilemedi.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Tabloda seçili satır yok.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Satırlar</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Projeler</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Seçili satırların medyasını dışa aktar</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Seçili satırların aralığını yeni bir medya klibine kes.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Aralık</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>İşaret</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Proje</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Medya dosyasını dosya yöneticisinde göster</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Lütfen önce Tercihler&apos;de Microsoft Translator abonelik anahtarını ve uç noktasını ayarlayın.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>Altyazı ses klibi mevcut değil:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Seçili ses kliplerini indir</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Çok dilli</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Akış projesinin çıkarılmış ses dosyası yok.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Düzenleyici</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Projeye erişilemiyor.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Anlık görüntü</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Geçerli projenin altyazılarının anlık görüntüsünü al</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Anlık görüntü adı</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Anlık görüntüler</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>Satırın başlangıç ve bitiş süresi arasındaki fark 1 ms&apos;den az.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Seçili satırlar</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>JavaScript işlemcisi</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Değişen satırlar</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>İnce ayar</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Tüm altyazılar</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Dosyaya kaydet</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Ardışık tekrarları birleştir</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Ardışık satırlardaki aynı altyazıları tek satırda birleştir.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Birleştirildi</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Birleştirilecek satır yok.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Normal pencere ile ana pencere sekmesi arasında geçiş yap</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>Sekmeli</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Lütfen önce çeviri motoru tercihlerini ayarlayın.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Yeniden yazıya dök</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Geri yaz</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Geçerli transkripsiyon sonucunu kaynak anlık görüntüye geri yaz.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>Kaynak anlık görüntü:</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Toplu dışa aktarma</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>Parçalar</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Hiçbir parça işaretli değil. Önce saklanacak parçaları işaretleyin.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>İzler</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Dengeli</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Tekrarı azalt</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Lütfen önce Deepgram API anahtarını girin.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>Uzak Deepgram API</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Konuşmacı ayrıştırma</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Çevriliyor</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Doğruluk</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Satır kaydırma</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Tam ekran (veya çift dokunma)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>E-posta gönderiliyor...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Altyazı stil biçimi</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Toplu zaman değiştirme</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Video maskesi oluşturuluyor...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>Proje oluşturulduktan sonra dosya büyüdü: proje dosyanın yalnızca bir kısmını içeriyor. Tamamını kapsayan bir proje için dosyayı yeniden ekleyin.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Proje mevcut değil.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Pyannote sonucuyla değiştirme tamamlandı</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Konuşmacıları temizle</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Dosya erişim izni alınamıyor.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Dosya erişim izniyle ilgili bir sorunla karşılaşmışsınız gibi görünüyor. Lütfen medya dosyasını yeniden ekleyin veya dosya erişimi penceresinde düzeltin.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Eşleşen anahtar sözcük</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Talimatlar</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Karma dil</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Sistem istemi</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM çalışıyor</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>Ana bilgisayar geçersiz.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Diyalog iyileştirme</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Film / Anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Sözlük grubu</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Lütfen önce dil modelini yükleyin.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Canlı transkripsiyonda, kaydı durdurmadan transkriptin yeni bir bölümüne başlamak için bu boş anlık görüntüyü kullanabilirsiniz.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Bir cümle bitmeden kısmen çevrilmesine izin ver. Çeviri daha erken görünür ancak cümle ilerledikçe değişebilir.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Seçili satırları SRT biçiminde panoya aktar.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Cümle sonu noktalamasına göre birleştir</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Cümle sonu noktalama işaretlerine göre otomatik birleştir: cümleyi bitirmeyen satırlar sonraki satırlarla birleştirilir.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>URL&apos;yi kopyala</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Toplu akış seçimi</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>İndirme biçimini toplu otomatik seçmek için önek anahtar sözcüğünü girin (örneğin “mp4” veya “720p”).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Bu anlık görüntüyü sil</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Tüm satırlar</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Noktalamaya göre yeniden biçimlendir</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Kısmi</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Kaydetme yeri</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Akış projesini küçük pencerede hızlıca aç</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Ses sunucusuna (PulseAudio veya PipeWire) ulaşılamıyor, bu nedenle mikrofon kaydedilemiyor. Ses sunucusunu kullanıcınız için başlatıp tekrar deneyin.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>Masaüstünün ekran yakalama hizmeti ekranı paylaşmayı reddetti veya hiçbir masaüstü portalı yanıt vermiyor. Masaüstü sorduğunda paylaşıma izin verin ya da xdg-desktop-portal paketini masaüstünüzün portalıyla birlikte yükleyin.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Model dosyasına erişilemiyor.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Modeller getiriliyor...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Aynı anda iki model test edilemez. Lütfen önceki testin bitmesini bekleyin.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Aynı anda iki model indirilemez. Lütfen geçerli indirmenin bitmesini bekleyin.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Metin modu içeriği</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Yeni anlık görüntü</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Özel yazı tipi</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Projede henüz transkripsiyon verisi yok. Lütfen önce yazıya dökün.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Lütfen bir ses giriş aygıtı seçin.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>CJK dil seçenekleri</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Proje notları: bu projeyle ilgili bilgileri buraya geçici olarak not edin. Notlar otomatik kaydedilir.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Özgün metniniz veya çeviriniz Çince, Japonca ya da Korece karakterler içeriyorsa, satırların bunlar için doğru kaydırılıp aralanması için bunu açın.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Satırları kaydır</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Metin tabanlı projelerden (SRT veya FCPXML) çıkarılamayan ses dosyaları.</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Toplantı</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>Yeniden yazıya dökme, özgün sesi otomatik olarak seçili aralığa kırpar ve yalnızca o kısmı yazıya döker; yeni satırlar seçili satırların yerini alır.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Bölümler</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Tekrarlanan bir cümlenin tek bir örneğini seçip çevresindeki aralığı yeniden yazıya dökebilirsiniz; model genellikle eksik konuşmayı geri kazanır.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Canlı transkripsiyon sırasında ses birden çok dil içeriyorsa, çok dilli bir model seçin ve dili otomatik algılamaya ayarlayın.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Kısa çizgi otomatik düzeltme</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Kısa çizgiyle başlayan transkripsiyon satırlarını her konuşmacı için ayrı bir satıra otomatik böler.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Altyazılar toplu hizalanıyor, lütfen bekleyin...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Segmenti oynat</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Sözcük yazım düzeltme</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Video veya GIF dışa aktar</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Etkinleştir / Devre dışı bırak</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Proje notu</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Lütfen önce yapay zekâya vermek istediğiniz temel bilgileri girin.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Konuşmacı ayrıştırma sürüyor...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Kitler</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Lütfen önce LLM hizmetine bağlanmak için bir API uç noktası oluşturun.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Yapılandırılmış metin dosyaları</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Özgün</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Sözlüğü etkinleştir</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Özgün + Çeviri</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Zaman kodu</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Ollama istemcisi başlatılamadı.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Model ön ayarı</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>En son</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Geçerli proje çok sayıda satır içeriyor. Kaydın her yeni bölümü için yeni bir anlık görüntü oluşturmak düzenleyiciyi hızlı tutar.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Algıla</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Proje gruplama kenar çubuğunu göster (çok sayıda projeyle çalışırken önerilir).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Tüm projeler</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Yazı tipi ölçeği</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Satır aralığı</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Kayan önizleme penceresi</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Akış</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Yalnızca ses</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Canlı transkripsiyon</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Özel şablon</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Model mevcut değil.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>macOS 26 ve sonrasında, indirme gerektirmeyen yerleşik cihaz üzeri konuşma modellerini kullanabilirsiniz.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Anladım, bu mesajı bir daha gösterme</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Konuşma sentezi</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Bulut dosyası indirilmedi.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Obsidian&apos;a aktar...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Obsidian&apos;a aktar (en son)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Sesli MP4 olarak dışa aktar...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Düz siyah görüntülü ve altyazıları ayrı iz olarak içeren, yalnızca sesli bir MP4 video dosyası olarak dışa aktar.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Sesli MP4 olarak dışa aktar (en son)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Daha fazla satır sonu</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>Durum çubuğundaki hızlı kayıt menüsünde yalnızca işaretli canlı projeleri göstermeyi seçebilirsiniz.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Sözlük ayarları</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Model yönetimi</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Flash Attention&apos;ı etkinleştirmek, desteklenen donanımda transkripsiyon hızını önemli ölçüde artırabilir.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Bir proje açıldığında varsayılan düzenleyiciyi büyük metin moduna ayarla.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Küçük resimleri temizle</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Özgün video çözünürlüğü</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Şöyle çalışır: ses örnekleri önce bir ses etkinliği algılayıcısıyla konuşma açısından denetlenir ve yalnızca konuşma içeren kısımlar modele gönderilir. Bu, sessiz kısımlardaki halüsinasyonları azaltır.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Özgün sözcük düzeyinde zaman damgası JSON dosyasını kaydet.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Sözcük zaman damgalarını JSON olarak dışa aktar</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Kuyruk</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Tamamlandı</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Sen bir İngilizce-Almanca çevirmensin. Verilen metni İngilizce ile Almanca arasında çevir: İngilizceyi Almancaya, Almancayı İngilizceye. Yalnızca çeviriyle yanıt ver, not veya tırnak işareti ekleme.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Sen bir İngilizce-Korece çevirmensin. Verilen metni İngilizce ile Korece arasında çevir: İngilizceyi Koreceye, Koreceyi İngilizceye. Yalnızca çeviriyle yanıt ver, not veya tırnak işareti ekleme.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Sen bir İngilizce-Japonca çevirmensin. Verilen metni İngilizce ile Japonca arasında çevir: İngilizceyi Japoncaya, Japoncayı İngilizceye. Yalnızca çeviriyle yanıt ver, not veya tırnak işareti ekleme.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Çok dilli çeviri</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Sonraki istemde yapay zekânın göreceği bağlam: bir sonraki isteminizle birlikte yapay zekâya gönderilir.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Dosya sorunu düzeltme</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>Aşağıda listelenen dosyalar artık okunamıyor veya yazılamıyor. Lütfen her birini yeniden kendi dosyasına veya klasörüne yönlendirin.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Dosya okuma izinleri genellikle sistem değişikliklerinden etkilenir: bir dosya veya klasör taşınmış, yeniden adlandırılmış ya da silinmiş veya izinleri değişmiştir.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Lütfen önce tüm dosya izinlerini düzeltin.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>İzlenen klasöre dosya eklendi</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>WAV otomatik dışa aktarma klasörü</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Klasör bağlantısını kaldır</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Yazı tipi boyutunu ayarlamak için lütfen kısayol tuşlarını kullanın.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Sol metin yazı tipi</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Sağ metin yazı tipi</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Transkripsiyon metni yazı tipi</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Çeviri metni yazı tipi</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Klasör yazma izni denetimi başarılı</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>Klasörün yazma izni yok</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>Bu klasörde projeyle aynı ada sahip bir dosya zaten var</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Düzenlemek için yukarıdaki proje adına tıklayabilirsiniz</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Tam ekrana geç</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Tam ekrandan çık</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Açık / koyu tema geçişi</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Çıkmak, çalışan uygulama görevlerini yarıda keser.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Dosya hâlâ yazılıyor: önce kaydını durdurun. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Kapatmak süren kaydı durdurur.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Kayda hemen başlar.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>Kayıt ses içeremeyecek kadar kısaydı; hiçbir dosya saklanmadı.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Çıkmak devam eden kaydı durdurur.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Medya başlangıç durumuna sıfırlansın mı?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Boşluk)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Medya ekle</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Seçilen projelerin hiçbiri beklemede ya da sırada değil. Toplu başlatma bekleyen projeleri sıraya alır ve sıradakileri sıradan çıkarır.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>Canlı transkripsiyonda kayıt için ekran kaydı izni gerekir. İzni yeni verdiyseniz lütfen Quillon&apos;u yeniden başlatın.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Tüm projelerde altyazı içeriğinde ara</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Sürüm değişikliklerini, kullanım kılavuzunu ve yardımı göster</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Medya eklemenin birkaç yolu var: dosyaları veya klasörleri listeye sürükleyip bırakın, yapıştırın ya da burada seçin.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>URL ekle</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>YouTube, Instagram, TikTok ve diğerlerinden video URL&apos;si ekle</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Ana pencere ilk kez kapatılıyor: Quillon durum çubuğunda çalışmaya devam eder. Bunu Tercihler&apos;de değiştirebilirsiniz.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>URL projesinin medyası henüz indirilmedi.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Şu anda bir Whisper modeli ön derleniyor, lütfen bitmesini bekleyin.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Önce Slack çalışma alanınıza bir Incoming Webhook eklemeniz, ardından URL&apos;sini aşağıya yapıştırmanız gerekir.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Proje adı</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Transkripsiyon tamamlandı</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>Incoming Webhook URL&apos;si</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Medyayı hızla parçalara kesin, ardından hızla dışa aktarın veya yazıya dökün.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Gömülü önizleme</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Altyazı düzenleyici</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>İşleme sonucunun altyazı satırlarını, zamanlarını ve konuşmacılarını düzenleyin.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Altyazıları medyayla önizlemek için gömülü video oynatıcı.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Canlı transkripsiyon</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Mikrofondan veya uygulamalardan ses kaydedin ve gerçek zamanlı olarak yazıya dökün.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Medya eklendiğinde otomatik yazıya dökmeyi etkinleştir / devre dışı bırak</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Klasördeki medya değişikliklerini izle, ardından yeni dosyaları otomatik yazıya dök</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>E-posta testi</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>E-posta ayarları başarılı!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Proje için yeni pyannote sonuç dosyası algılandı</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>Projenin transkripsiyon görevi henüz başlamadı:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Pyannote sonuç içeriği alınamıyor:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Proje pyannote konuşmacılarını değiştirmeye henüz hazır değil; transkripsiyon bittiğinde uygulanırlar.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Proje bir pyannote sonucu içeriyor, konuşmacılar otomatik olarak değiştirilir.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Konuşmacı ayrıştırma için Python pyannote aracının kullanımını destekler.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Slack bildirimi yapılandırıldığında Quillon, her proje bittiğinde kanalınıza bir mesaj gönderir.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Lütfen önce bir LLM bağlantısı ekleyin.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Sonraki işlenecek projenin adı. Sırayı projenin önceliğiyle değiştirebilirsiniz.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Lütfen önce konuşmacı ayrıştırma ayarları sayfasında pyannote WAV dışa aktarma dizinini ayarlayın.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Geri bildiriminizin gönderilebilmesi için lütfen önce gizlilik ayarlarında Hata raporlamaya izin ver seçeneğini etkinleştirin.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Gönderiliyor...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Geri bildiriminizi kendi dilinizde yazabilirsiniz. İsterseniz size yanıt verebilmemiz için bir e-posta adresi bırakın.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>İlgili ekranı yakalamak için Print Screen&apos;e basın, ardından görüntüyü bir görsel barındırma hizmetine yükleyip bağlantısını buraya yapıştırın.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Öneri veya sorun açıklaması</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Geri bildiriminiz için teşekkürler!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Lütfen aynı geri bildirimi tekrar göndermeyin.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Sorun</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Yakın zamanda bir çökme olmuş gibi görünüyor. Sorun tekrar olursa, lütfen o sırada ne yaptığınızı anlatın.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Akış penceresi bulunamadı</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Bu masaüstünde genel kısayollar kullanılamıyor.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Başka bir uygulama %1 kısayolunu zaten kullanıyor; başka bir kısayol seçin.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Bu tuş genel kısayol olarak kullanılamaz.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>Diğer genel kısayol %1 kısayolunu zaten kullanıyor.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Destekler</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Şu anda açık pencere sekmelerinin sayısı</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Kenar çubuğunu aç/kapat</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Lütfen önce projenin dil ayarlarında çeviri özelliğini etkinleştirin.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Yalnızca işaretliler</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Birden çok transkripsiyon motoru</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>whisper.cpp, Parakeet, sistem konuşma tanıyıcısı ve Deepgram desteklenir.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Hızlıca başlamak için en küçük Whisper modelini indirin.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>İlk model indirme ekranını atla ve doğrudan ana pencereye geç.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Demoyu dene</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL&apos;ler kopyalandı</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>Kayıt görevi durduruldu ve otomatik kaydedildi.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Proje bitişi</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>Bu projenin motoru whisper.cpp bir model gerektirir ve henüz hiç model indirilmedi. Tercihler › Modeller bölümünden bir model indirin.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Transkripsiyon projelerinin silinmesini onaylayın</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Modele erişilemiyor</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Arşivlendi</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Bu demo için en az Base veya daha büyük bir model gerekir. Lütfen model tercihlerinden bir model indirin.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Bu demoda daha iyi sonuçlar için Medium veya daha büyük bir model önerilir. Geçerli model:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Kullanmaya devam et</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Projenin geçerli durumu başlatılamaz.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Birleştirme raporu</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Kaynak altyazılar yüklenemiyor. Kaynak anlık görüntüyü sildiniz mi?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Medya sesi sessizliğe dayalı parçalara bölünemedi.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Lütfen önce yapay zekâ modeli ayarlarındaki QuickCut ile medyayı kesin.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Proje tamamlandı</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Bitiş zamanı</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Transkripsiyon başladı</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Dosyanın eklenme zamanı</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Seçili grubu silmek istediğinizden emin misiniz? Tüm projeleri grupsuz hâle gelir.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Model listesi görüntülenemiyorsa, ağınızın model deposuna ulaşıp ulaşamadığını denetleyin veya indirme sunucusunu değiştirin.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>Her yerel CoreML modelinin ilk kullanımı, bu cihaz için derlenmesi nedeniyle daha uzun sürebilir; sonraki çalıştırmalar hızlı başlar.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Ses kodlayıcı</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Metin kod çözücü</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>İstem ön doldurma açıkken görev dili ve görev türü belirteçleri kod çözücünün istemine zorla eklenir.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>İstem ön doldurma</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Önbellek ön doldurma açıkken kod çözücü, istem belirteçlerini hesaplamak yerine önceden hesaplanmış anahtar-değer önbelleklerinden oluşan bir tabloyu kullanmaya çalışır; bu, kod çözmeyi hızlandırır.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Önbellek ön doldurma</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Transkripsiyonu eşzamanlı yürütecek çalışan sayısı.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Çalışanlar</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Kod çözme döngüsünün başlangıç rastgeleliğini belirler. Yüksek değerler daha çeşitli çıktı verir; 0 her zaman en olası belirteci seçer.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Bir kod çözme kalite denetimlerini geçemediğinde kod çözücünün kaç kez daha yüksek bir sıcaklığa geri döneceğini belirler.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>En fazla geri dönüş</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Çıktının fazla tekrarlı olup olmadığı denetlenirken kullanılacak belirteç sayısı (sıkıştırma denetimi).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Denetim belirteçleri</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Döngü başına üretilecek en fazla belirteç sayısı.
Kontrolden çıkan tekrarları durdurmak için düşürülebilir.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>En fazla belirteç</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Yalnızca İngilizce desteklenir</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Parakeet modunda tablo görünümü kullanılamaz</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>İngilizce, 10 saniye gecikme</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Token Duration Transducer kod çözmeli Parakeet TDT 0.6B modeli: İngilizce ve 25 Avrupa dili için hızlı ve doğru transkripsiyon.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>Bu altyazının başlangıcı, bir öncekinin bitişinden 3 saniyeden fazla sonra.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Avrupa dilleri (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>WhisperKit motoru modelleri</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>FluidAudio motoru modelleri</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>İnce ayarlı</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Sondaki virgülü kaldır</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Sondaki noktayı kaldır</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Transkripsiyon modeli seçicisinde yalnızca indirilen modeller görünür.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Yanıt JSON nesnesine ayrıştırılamıyor</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Transkripsiyon başarısız oldu</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Canlı transkripsiyonda daha fazla satır sonu modunu açmak veya kapatmak için tıklayın:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Dışa aktarılan notu özelleştirmek için şablon ayarlarında “Obsidian” adlı bir şablon oluşturabilirsiniz.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Satırların altyazılarını temizle</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Temizle</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Satırları sil</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Şu an düzenleme modu</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Şu an görüntüleme modu</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Seçili altyazı satırlarının içeriği burada bölünebilir, birleştirilebilir, değiştirilebilir ve yeniden zamanlanabilir. İpuçlarını görmek için denetimlerin üzerine gelin.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Hızlı yedekleme başarılı</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Panoda içerik yok</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>Pano içeriği geçerli bir SRT biçimi değil</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>SRT içeriğini yapıştırmak geçerli altyazıların yerini alır. Geçerli altyazıların anlık görüntüsü saklanır. Devam edilsin mi?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>İpuçlarını görmek için üzerine gelin</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>Panodaki içerik pyannote biçiminde. Konuşmacılarını geçerli altyazılara atamak istiyor musunuz?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Satır karakteri</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Önce geçerli altyazı verilerini yedeklemeniz önerilir.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Satır sonlarını kaldır</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Lütfen yeniden yazıya dökmek için kesintisiz bir satır aralığı seçin.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Yeniden yazıya dökmeden önce lütfen geçerli görevin tamamlanmasını bekleyin.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Birden çok konuşmacı belirteci içeren satır bulunamadı (ör. “- Merhaba - Selam”).</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Bir veya daha fazla ardışık altyazıyı seçtikten sonra metinlerini ve zamanlarını burada düzenleyebilirsiniz.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Hangi panellerin gösterileceğini seçmek için aşağıdaki sekme paneline sağ tıklayın.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Geçerli bir zaman kodu biçimi algılanamadı</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>İçeriği yapıştır</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Silinen altyazı satırları</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Satır şu an düzenleme modunda, düzenlemeyi bitirmek için dokunun.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Tüm düzenleme işaretlerini temizle</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Satırı işaretle. Daha sonra işaret filtresine tıklayarak yalnızca işaretli satırları gösterebilirsiniz.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Düzenlenebilir yap</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Performans nedeniyle satırlar varsayılan olarak salt okunurdur; metinlerini değiştirmek için seçili satırları düzenlenebilir yapın.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Seçili satırları çevir</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Altyazıyı temizle</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Çeviriyi temizle</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Konuşmacıyı kaldır</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Bu satır yinelenen bir satır</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Seçili satırları tek satırda birleştir</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Böl</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>İçeriği yeni satırlara göre böl; her satır için bir satır oluşturur, süre metin uzunluğuna göre paylaştırılır.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Bu bölünmüş bir satır. İşareti temizlemek için tek tıklayın.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Bu birleştirilmiş bir satır. İşareti temizlemek için tek tıklayın.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>Bu satırdaki bazı sözcükler sözlük tarafından değiştirildi. İşareti temizlemek için tek tıklayın.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>İşaretleri temizle</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Seçili satırların tüm bölme, yineleme, uyarı ve diğer işaretlerini temizle.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Elle düzeltilmesi gereken satır olarak işaretlendi</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Toplu işlemeyle değiştirildi olarak işaretlendi</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>İnce ayar özelliği, seçili satırları tek pencerede bölebilir, birleştirebilir, değiştirebilir ve yeniden zamanlayabilir.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Betik tarafından eklendi</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Seçili satırın altına yeni bir satır ekle</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Metin değişikliğini geri al</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Metni varsayılan metin alanında düzenlerken, seçili satırdaki değişiklikleri geri almak için bunu kullanın.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Altyazı satırını geri yaz</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Lütfen webhook URL&apos;sini girin</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Betik kurulumu</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Bu satır tekrarlanan cümlelerin başlangıcını işaretler</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Tekrarlanan cümleler</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Metni paylaş</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Videoyu altyazıları kalıcı olarak yakma veya ayrı iz olarak gömme seçeneğiyle ya da GIF olarak dışa aktar.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Bölüm ekle / kaldır</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Üstünü çiz</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Zaman damgası</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Yalnızca bu parçayla ilgili altyazı içeriğini filtreleyip göstermek için tıklayın.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Altyazı küçük resmi oluştur</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Yazarken ara</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Arama alanına yazarken arama sonucunu göster</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Konuşmacıyı göster</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Çeviri denetimini göster</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Çeviri tercihi</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Sol / sağ önizleme düzeni</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Üst / alt önizleme düzeni</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Düzenleme modu</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Artık tüm altyazılar düzenlenebilir; performans için çok uzun projelerde düzenleme modunu kapatın.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Geçerli: düzenleme modu. Düzenlemek için bir satırın metnine dokunmanız yeterli.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Son seçilen satıra hızla git</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Görüntüleme modu: altyazılar doğrudan düzenlenemez. Düzenleme moduna geçmek için dokunun.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Bulundu</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Önizlemede işaretlileri göster</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Medya önizleme kaydırıcısında işaret bayrağını göster</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Bul ve değiştir ayarları</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Anahtar sözcükleri sıfırla</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Arama anahtar sözcüklerini ve değiştirme metnini sıfırla</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Yinelenenleri bul</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Whisper yapay zekâ modeli bazen aynı cümleyi birçok kez yazar; yinelenen cümleleri bulun.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Özel dışa aktarma şablonları</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Bilinen sorun: tablo arayüzü bazen eski bir seçimi tutar; burada temizleyin.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Yinelenen cümleler</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Geçerli düzenleyicinin altyazılarının hızlıca anlık görüntüsünü al</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Hızlı yedekleme</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Konuşmacı ayrıştırma</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Dalga formunu kaydırıcının altında göster</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>“#” karakteriyle başlayan anahtar sözcük çeviri metninde aranır.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Sık değiştirilen veya aranan sözcükler arama ayarlarına kaydedilip menüden seçilebilir.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Anahtar sözcük VEYA koşulunu destekler: sözcükleri “|” ile ayırın.</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Düzenlenen altyazı metnine satır sonu ekle</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>SRT olarak dışa aktar</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Final Cut Pro&apos;ya aktar (30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Arama alanına odaklan</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Medya önizlemesini tam ekrana geçir</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Seçili satırları birleştir</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Seçili satırları birleştir (tek G tuşu da çalışır)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Seçili satırı böl (tek P tuşu da çalışır)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Seçili birden çok satıra ince ayar yap (tek T tuşu da çalışır)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Bölme veya ince ayar penceresinde hızlı gönder (kaydet)</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Seçili altyazı değişikliklerini geri al veya yinele</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Şu an seçili satırları sil</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Seçili satırı düzenlenebilir yap</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Satırları seçip deneyin</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Düzenleyicinin tüm satırlarını seç</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Tüm satırların zaman aralığını toplu güncelle (kaydır veya uzat)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Video oynatıcıda hızlı atlama: 5 veya 30 saniye (⇧ ile) geri ya da ileri</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Konuşmayı göster</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Tekrarlanan satır sayma ipuçlarını kaldır</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Sonraki tekrarlanan cümlelere git</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Eşleşen satırlara sözlükle değiştirme uygula</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Tüm satırlara sözlükle değiştirme uygula</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Oynatma hızını değiştir</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Hızlı boş yedek</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Anlık görüntü olarak içe aktarmak için buraya bir SRT dosyası sürükleyip bırakabilirsiniz.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>Panodaki SRT&apos;yi anlık görüntü yap</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>SRT biçimindeki sonuçları iyileştirmek için GPT kullanabilir, ardından kopyalayıp buraya yeni bir anlık görüntü olarak aktarabilirsiniz.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Seçili satırları kısa bir açılır pencerede göstermek için tıklayın</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Yalnızca ilk 5 satırı göster</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>Panodaki SRT satırların yerini alsın</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>Büyük dil modellerindeki metin boyutu sınırları nedeniyle satırları parça parça gönderebilir, ardından eşleşen satırları değiştirmek için dönen her SRT parçasını buraya yapıştırabilirsiniz.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Önizleyicide oynatılan altyazıyla seçimi eşitle</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Varsayılan anlık görüntü kullanılıyor</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>FCPXML&apos;i otomatik aç</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>FCPXML dosyasını dışa aktardıktan sonra doğrudan Final Cut Pro&apos;da aç.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Önizleyici altyazı yazı tipi boyutu</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Metin görünümü ile tablo görünümü arasında geçiş yap</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Dalga formu düzenleyici</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Dalga formu verileri yüklenemedi</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Dalga formu oluşturuluyor...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Sahne sınırları için anahtar kareler analiz ediliyor...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Küçük resim oluşturuluyor</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Dalga formunda göster</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Altyazı satırında göster</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Kompakt araç çubuğu</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Şu an açık sekmeyi varsayılan panel yap; gelecekteki tüm projeler onunla açılır.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Geçerliyi varsayılan yap</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>SRT altyazısını içe aktar</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Zaman kodlarını ve işaretleri gizleyerek yalnızca altyazı metnini göster</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Satırlar seçiliyken ilgili sayı tuşuna basarak ayarı hızla uygulayabilirsiniz.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Bu alanda Enter yalnızca o konuşmacının satırlarını gösterir (tüm satırları yeniden görmek için arama kutusunu boşaltın); Değiştir, tüm satırlarda soldaki konuşmacıya sağdaki adı verir. Hızlı düğmelerin adları bu çubuğun ilk düğmesiyle ayarlanır.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Hızlı seçim için sık kullanılan konuşmacı adlarını “;” ile ayırarak ayarlayın.</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Filtreleme</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Yeniden oluştur</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Küçük resimler klasörünü aç</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Küçük resim düzenleme araç çubuğunu göster</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Konuşmacı değişimi</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Tüm altyazı satırları için küçük resim oluştur</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Bu özelliği kullanmadan önce, konuşmacı değişimlerinin bilinmesi için lütfen konuşmacı analizini (ayrıştırma) çalıştırın.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>HTML örneğini dışa aktar</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Küçük resimleri oluşturduktan sonra, dışa aktarma şablonlarında her satırın küçük resim yolu üzerinden bunlara başvurabilirsiniz.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Çıkarılan küçük resim genişliği</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Küçük resim görünüm boyutu</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Küçük resim konumu</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL ücretsiz türü için API anahtarı girilmelidir.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL özel türü için API anahtarı girilmelidir.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL yerel türü için ana bilgisayar adresi girilmelidir.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>Bekleme kuyruğunda; çalışan proje bitince otomatik başlar.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Çalıştırma kuyruğundan çık</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Yapay zekâ dönüştürme işlemini başlat</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Medya sesini ön işle (medya büyükse biraz zaman alır)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Dönüştürme sonucunu önizle veya altyazıları düzenle</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Kayıt</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>İpuçları</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>CoreML modülü kullanıldı</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Büyük medya dosyasında modelin yüklenmesi ve işlenmesi biraz zaman alır, lütfen bekleyin.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Dosya yöneticisinde göster</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Ses dosyası</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Çıkarılan ses dosyasını kaydet</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Not otomatik kaydedildi</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Toplam işleme süresi</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>%1 kaldı</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Ses parçalarının durumu</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Geçerli ses parçasının transkripsiyon ilerlemesi</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>Yüksek öncelik önce işlenir</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Ses yükleniyor</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>Sonuç bekleniyor</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Yalnızca proje dosyasını çoğalt, transkripsiyon sonuçlarını değil</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>E-posta başarısız oldu</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Pyannote kabuğu</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Seçili projelerin Python pyannote komut satırlarını kopyala</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>Pyannote WAV</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Proje WAV dosyasını pyannote WAV klasörüne elle dışa aktar</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Gürültü giderme</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>Alt.</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Sütunda zamanın gösterilip gösterilmeyeceğini değiştirmek için bu simgeye tıklayın.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>İçe aktarılan video altyazı dosyaları içeriyor; bunlar bir altyazı görevi olarak çıkarıldı. Açmak için tıklayın.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Ders</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Röportaj</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName, kaydedilen uygulamanın pencere başlığını otomatik olarak alan bir değişkendir.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>VAD algılaması yapılıyor</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>Dosya 20 dakikadan uzun. Uzun sessiz kısımlardaki halüsinasyonları azaltmak için VAD moduna geçin.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Projenin transkripsiyonu başladıktan sonra bu seçenek değiştirilemez.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Bu simgeyi basılı tutup seçili satırları grup kenar çubuğuna sürükleyin.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Grup ekle</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Grubu sil</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Grup adını düzenle</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Proje grubu yok</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Proje grubu ekle</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Tüm projeleri göster</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Listede bir proje seçtikten sonra sürükleme simgesini basılı tutup bir grubun üzerine bırakarak oraya taşıyın.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Kenar çubuğu özelliğini Tercihler penceresinin Eklentiler bölümünde tamamen devre dışı bırakabilirsiniz.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Yeniden adlandırmak için grup adına çift tıklayın</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Grupsuz</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Yeni grup</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Grup ön ayarını göster</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Kayan</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Yeni canlı transkripsiyon projeleri için varsayılan adlandırma biçimini ayarlayın.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Otomatik ad</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>İçe aktarılan altyazıları çevirmek için projedeki geçerli dil çeviri ayarlarını kullan.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Dosyalar panoya kopyalanamadı</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>Dosya panoya başarıyla kopyalandı.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Getiriliyor</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>VAD (Ses Etkinliği Algılama) modunu etkinleştir</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Modelin ilk derlemesi bitti, süre:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Ses kesilemedi.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Geçici birleştirme dosyası oluşturulamadı:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Proje sesini kes</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Medya bilgisi</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Gömülü altyazılar çıkarılıyor...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Küçük resim oluşturulamadı.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>SRT dosyası oluşturulamadı.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>Henüz tamamlanmamış bir dışa aktarma görevi var. Lütfen bitmesini bekleyin.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Dışa aktarılıyor...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Bilinmeyen codec:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Ses izi</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Bölümler eklenemedi.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Uzun süre uyarısı</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>Bir CoreML modeli ilk kez kullanılırken bu cihaz için derlenmesi uzun sürer (birkaç dakika). Sonraki çalıştırmalar hızlı başlar.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>Tamam, bekleyeceğim</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>İptal (CoreML kapatılabilir)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>Şu anda çalışan bir indirme görevi var, lütfen bitmesini bekleyin.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>İndirilen CoreML modeli henüz derlenmedi. İlk kullanımda derlenir.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>CoreML modülünün derlenmesi genellikle modelin ilk kullanımında yapılır.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>CoreML durumunu düzeltmek, modelin durumunu “derlendi” olarak zorlar.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>CoreML durum düzeltme</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Derlendi durumuna ayarla</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Düzeltme başarısız, lütfen indirilen modeli kaldırıp yeniden indirin.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Baştaki sessizliği bastır</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Öne geçen transkripsiyonu bastırmak, konuşma başlamadan metnin görünmesini önler.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>İnce ayarlı</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Noktalamayı bastır</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Çıktıda noktalama (ve diğer konuşma dışı belirteçlerin) üretimini bastır.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram İngilizce transkripsiyonda başarılıdır ve konuşmacı ayrıştırmayı destekler; diğer diller Whisper katmanıyla desteklenir.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Deepgram API transkripsiyonu sesi Deepgram hizmetine yükler; kendi API anahtarınız gerekir.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>İş parçacıkları</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Yazıya dökerken bilgisayarı hâlâ akıcı kullanmak istiyorsanız daha az iş parçacığı kullanın.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>İndirilen dosya boyutu hatalı, lütfen tekrar deneyin veya indirme sunucusunu değiştirin.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Ek</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Tercihler&apos;de model indirme sunucusunu değiştirmeyi deneyin.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Whisper.cpp ek seçenekleri</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>WhisperKit ek seçenekleri</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>En yüksek transkripsiyon doğruluğu için Large kullanın.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Motor nasıl seçilir</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Transkripsiyon motoru</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Hedef dil yapılandırması yok.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Çevirinin ana iş parçacığında çalışmasına izin verilmez.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Hiç satır seçilmedi. Tüm satırlar çevrilsin mi?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Apple çeviri hatası</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Apple&apos;ın çeviri motoru burada hızlı çeviri motoru olarak desteklenmiyor; lütfen başka bir motor seçin.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>Ana bilgisayar boş olamaz</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Lütfen yapay zekâ hizmeti yapılandırmanızı (ana bilgisayar, API anahtarı ve model) denetleyin.</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Mesaj yok</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>choices yanıtı yok</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Mesaj şablonu sonucu boş.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>İçerik, en fazla kullanıcı girdisi boyutunu aşıyor.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Hâlâ tamamlanmamış toplu LLM işlemleri var, lütfen bitmelerini bekleyin.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Dönen SRT satırlarının sayısı gönderilen altyazı satırlarıyla eşleşmiyor:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>Dönen içerik geçerli bir SRT belgesi olarak ayrıştırılamadı.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>Bu durumda sonuçtan tamamen yeni bir altyazı oluşturmak için SRT-C modunu kullanmanız önerilir.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Satırları çevir</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Sen bir İngilizce-Korece çeviri uzmanısın. Kullanıcının gönderdiği her satırı anlamını ve tonunu koruyarak Koreceye çevir. Yalnızca çevrilmiş satırlarla yanıt ver; gönderilen her satır için bir satır.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Satır başına bir yapay zekâ. Lütfen ihtiyacınız olan hedef dili belirtmek için istemi düzenleyin.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Özet (metin modu)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Aşağıdaki metni ana noktaları, adları ve sayıları koruyarak açık ve öz biçimde özetle. Metnin dilinde yanıt ver.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Uzun makalenin içeriğini özetle</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Özet (tablo görünümü)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Verilen metnin ana konularını, temel noktalarını ve sonuçlarını içeren bir özetini verebilir misin? Metnin dilinde yanıt ver.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>İçeriği özetle; sonuç proje notuna kaydedilir.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Kolay okuma</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Aşağıdaki metnin okunabilirliğini artırmak için uygun yerlere satır sonları ekle. Hiçbir sözcüğü değiştirme, ekleme veya silme.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Büyük metin bloğunun okunabilirliğini artır.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Sen bir İngilizce dil uzmanısın. Aşağıdaki satırdaki yazım ve dil bilgisi hatalarını anlamını değiştirmeden düzelt. Yalnızca düzeltilmiş satırla yanıt ver.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Yapay zekânın yalnızca düzeltilmiş satırı döndürmesi, yazım düzeltmeleri dışında bir değişiklik yapılmasını önler.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Cümle yeniden biçimlendirme (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Sen bir altyazı düzenleme asistanısın. Aşağıdaki SRT altyazılarını incele ve her altyazı tam cümleler veya doğal ifadeler içerecek şekilde yeniden biçimlendir, zaman kodlarını buna göre ayarla. Yalnızca geçerli SRT ile yanıt ver.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Tüm altyazı içeriğini SRT biçiminde gönderin ve cümleleri yapay zekâ yeniden biçimlendirsin; sonuçtan yeni bir anlık görüntü oluşturulur.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Birden çok satırı tek seferde çevir (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Standart SRT biçiminde altyazı içeriği vereceğim. Her altyazının metnini Koreceye çevir; numaraları ve zaman kodlarını değiştirme, altyazı sayısını aynı tut. Yalnızca geçerli SRT ile yanıt ver.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Seçili altyazı satırlarını SRT biçiminde gönderin; yapay zekâ bunları bağlamıyla çevirir, çeviriler satır satır geri yazılır.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Konuşmacı ayrıştırma (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Aşağıdaki SRT biçimli altyazı metnini oku ve konuşmacıları bağlamdan belirle. Her altyazının metnine konuşmacının adı ve ardından iki nokta ile başla; numaraları ve zaman kodlarını değiştirme. Yalnızca geçerli SRT ile yanıt ver.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>İçeriği SRT biçiminde gönderin; yapay zekâ konuşmanın bağlamından konuşmacıları otomatik atasın.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Çevirmen (metin modu)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Metni çevir ve sağ panele yerleştir.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Sen bir İngilizce-Japonca çeviri uzmanısın. Aşağıdaki metni paragraflarını koruyarak Japoncaya çevir. Yalnızca çeviriyle yanıt ver.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Kullanıcı girdisi örneği</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Bu, bir video transkriptinden dışa aktarılmış altyazı benzeri bir metin bölümüdür. Lütfen aşağıda kullanıcının istediği şekilde işle.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Bu rolü çalıştırmadan önce işlenecek metni, örneğin anahtar sözcükleri, adları veya ek talimatları elle girebilirsiniz.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Yapay zekâ yapılandırması başlatılamadı</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Cihaz uygun değil</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence etkin değil</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Model hazır değil</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Bilinmeyen neden</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Ekranı ve uygulamaların sesini kaydetmek için ekran kaydı izni gerekir. İzin vermek için sistem ayarları açılsın mı?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>Tamam, ayarlara git</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Ekranın kullanılabilir içeriği alınamıyor. Lütfen ekran kaydı iznini denetleyin.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Ses yazıcısı eklenemiyor</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>AVAssetWriter&apos;a yazma başlatılamadı</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>Düzenleme modunda kayıt desteklenmez; düzenleme modu kapatıldı.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram kalan</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Deepgram projesi alınamıyor, lütfen API anahtarınızı denetleyin.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Deepgram akış transkripsiyonu için önce Deepgram API anahtarı ayarlanmalıdır.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Video yazıcısı eklenemiyor</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Kaydedilecek uygulamanın ana video penceresini seçin</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Uygulamanın birden çok penceresi varsa lütfen birini seçin:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Uygulamaların kullanılabilir pencerelerini yenile</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Ekranı kaydederken lütfen ekran seçin.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Lütfen önce ayar düğmesiyle OpenAI Realtime API&apos;yi etkinleştirin.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>Gerçek zamanlı hizmetin son testi başarısız oldu: %1
Şimdi açılan test penceresinde adresini ve anahtarını denetleyin ve orada bir kez bağlanın; ardından yeniden başlatın.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Akış durduruluyor, lütfen bekleyin</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>İşlem</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Aygıt</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Tüm uygulamalar</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>Uygulama çalışmıyor, başlatmak için tıklayın</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Program başlatılamadı: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Mikrofon giriş aygıtı bulunamadı.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Mikrofon birimi ayarlanamıyor</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Dönüştürücü başlatılamıyor</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Test için lütfen düzenleyicide bir satır seçin.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Lütfen bir bildirim türü seçin.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Lütfen önce test edilecek anahtar sözcükleri girin.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Eşleşen anahtar sözcük yok</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Lütfen alıcı e-posta adresini girin</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Model başlatılamadı</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Belge</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>OpenAI Realtime API testi</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Bağlantı başarılı, artık sohbet edebilirsiniz</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Etkin sunucu</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Geçerli sistem istemi varsayılan istemle değiştirilsin mi?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>Geçerli OpenAI Realtime API bir önizleme sürümüdür ve her an değişebilir; gönderilen ve alınan sese göre ücretlendirilir.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Metin gönder</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Konuşma sesi demosu A gönder</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Konuşma sesi demosu B gönder</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Sessizlik algılama</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Lütfen önce izlenecek bir klasör seçin.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Örnek biçim</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Pyannote sonucunu aşağıdaki metin kutusuna yapıştırın, ardından konuşmacıları atamak için uygulayın.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>pyannote.py dosyasını yerleştirdikten sonra Hugging Face erişim belirtecinizi ayarlamak için düzenleyin.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Her proje için otomatik WAV dışa aktarmayı etkinleştirdiğinizde, betik sonuçları klasöre yazar yazmaz otomatik alınır.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Aşağıdaki komutu klasörde elle çalıştırın</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Proje listesinin bağlam menüsü, seçili projeler için WAV dosyalarını dışa aktarmayı ve bu komutu kopyalamayı da destekler.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Konuşmacılar</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>pyannote.py betiğini klasöre indir</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote özel bir ses biçimi (16 kHz mono WAV) gerektirir; Quillon bunu aşağıdaki klasöre aktarır.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Otomatik WAV dışa aktarma klasörü</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Pyannote entegrasyon kılavuzu</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio, Python ile yazılmış bir konuşmacı ayrıştırma araç takımıdır; kimin ne zaman konuştuğunu algılar.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>İlk kullanım birkaç dakika süren birkaç adım gerektirir.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>WAV dışa aktarma stratejisi</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Her proje</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>İhtiyacınıza göre seçin: yalnızca bazı projeler konuşmacı gerektiriyorsa elle seçeneğini seçin ve bunları proje listesinin bağlam menüsünden dışa aktarın.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Pyannote sonuçlarını komut satırı çıktısından kopyalayıp konuşmacıları atamak için düzenleyiciye yapıştırabilirsiniz.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Yalnızca daha sessiz kısımlar sessizlik sayıldığından düşük eşikler tam sessizliğe daha yakındır; gürültülü kayıtlar için eşiği yükseltin.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Algılamanın sessizliği sessizlik sayması için ne kadar sürmesi gerektiği.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Tanıma tamamlandı. Konuşmacılara gerçek adlarını vermek için lütfen toplu yeniden adlandırmayı kullanın.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Gürültüyü gider</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Dalga formunda sürükleme</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Altyazının en uygun başlangıç ve bitiş konumlarını dalga formundaki konuşmaya otomatik hizala.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Her altyazının başlangıç ve bitiş zamanı dalga formundan otomatik tahmin edilsin mi? Lütfen önce yedek alın; tüm satırların zamanları değişir.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Dalga formuna göre hizala</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Altyazı alanının parçası değil</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Otomatik toplu hizalama tamamlandı</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Öncekine uzat</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Sonrakine uzat</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Sahne kesimi algılama</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>0,1 saniye ileri</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>0,1 saniye geri</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Daha yüksek eşik, yalnızca görüntüdeki belirgin değişikliklerin sahne kesimi olarak algılanması demektir.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Otomatik hizala</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Algılanabilir arka plan gürültüsü taban çizgisi yok, işlem atlandı.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Arka plan ses enerjisini kaldır</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Bir video sürekli arka plan müziği içerdiğinde, müziğin enerjisi dalga formunda konuşmayı gizler; konuşmayı daha net görmek için onu kaldırın.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Dalga formu verilerini yeniden yükle</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Özgün ses enerjisi verilerini geri yükle</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Seçmek için dalga formundaki bir altyazı bloğuna tıklayın; başlangıç ve bitiş zamanlarını değiştirmek için kenarlarını sürükleyin.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Altyazı blokları arasında geçiş için kısayol tuşlarını kullanın: ⌥← ve ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Dalga formunun yakınlaştırma düzeyini değiştirmek için kısayol tuşlarını kullanın: − ve =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Ses sürekli arka plan gürültüsü içeriyorsa, konuşmayı daha net görmek için arka plan ses enerjisini kaldırabilirsiniz.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Yavaş</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Fare tekerleğiyle yatay kaydırma hızını ayarla</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Yatay kaydırma</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Test sonucu</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Dışa aktarma şablonu ayarları</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>multiple etiketi bir sayı bağımsız değişkeniyle çağrılmalıdır.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Milisaniye cinsinden medya süresi</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Saniye cinsinden medya süresi</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>32 rastgele karakter üret</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Değişkenler</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>İşlevler</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>Altyazı nesnesi “st” altyazılar üzerinde dönen bir döngünün içine yerleştirilmelidir.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Çevrilmiş metin</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Milisaniye cinsinden aralık başlangıcı</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Saniye cinsinden aralık başlangıcı</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Milisaniye cinsinden aralık bitişi, ya da saniye (t1s) ve ondalıklı saniye (t1ss) cinsinden</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Milisaniye cinsinden aralık süresi; tds saniye (&gt;=0), tds1 saniye (&gt;=1), tdss ondalıklı saniye cinsinden</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>0&apos;dan veya 1&apos;den (idx1) başlayan dizin numarası</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Bağlam menüsü adı</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Dosyaya test dışa aktarımı</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Şablonu kaydet</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Kaydedildi</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>Geçerli sekme şablonun test sonucunu gösterir</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>msFormat bağımsız değişkeni “%02d:%02d:%02d,%03d” gibi bir dize olmalıdır.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Milisaniyeyi özel dizeye biçimlendir: saat, dakika, saniye ve milisaniye (msFormat2 için kare).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a &quot;&quot; içine alınmalıdır; verilen grup uzunluklarında büyük / küçük harf ve rakam üretmek anlamına gelir.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Panoya test dışa aktarımı</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Bu bir demodur; betiğin her zaman seçili satırlarda çalıştığı anlamına gelmez.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Video kare hızı</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Örneği yüklemek geçerli şablon metninin yerini alır. Devam edilsin mi?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>Tamam, örneği yükle</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Web adreslerindeki metni kaçışlamak için URL güvenli kodlanmış dize kullan</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Bazı şablonların değerleri çift tırnak içindedir (CSV, JSON, XML); tırnakların ve özel karakterlerin geçerli kalması için metni kaçışlayın.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Örnekler</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Toplu satır işlemcisi</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Örneği yüklemek geçerli betik metninin yerini alır. Devam edilsin mi?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>Toplu işlemcinin geçerli altyazıların yanı sıra en az bir anlık görüntüye ihtiyacı var; lütfen önce bir anlık görüntü alın.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Altyazı satırları bu JavaScript ile işlensin mi?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Geri çağırma işlevleri</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Her altyazı satırı tümüyle, tek tek bu işleve gönderilir</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Tüm satırların işlenmesi bitince bu işlev bir kez çağrılır</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Altyazı zaman aralığı başlangıcı / bitişi</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Satırın transkripsiyon içeriği dizesi</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Notu altyazı düzenleyicinin not sütununa geri yaz</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Altyazı sözcükleri dize dizisi</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Altyazı cümleleri dize dizisi</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>true olarak ayarlanırsa satırda düzeltme gerekiyor işareti gösterilir</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>true olarak ayarlanırsa satırda değişti işareti gösterilir</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Varsayılan olarak lodash.js kitaplığı dahildir; ayrıntılar lodash.com adresinde</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>Betik işleme bir eklenti özelliğidir; Tercihler &gt; Eklenti bölümünden açın.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>Bir betik çalıştırmak altyazıları değiştirir. Önce bir anlık görüntü alın (Anlık görüntü düğmesi): bir çalıştırmanın geri dönebilmek için buna ihtiyacı vardır.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Eklenen satırlar</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Betik düzenleyici ipuçlarını göster / gizle</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>FCPXML şablonuna dışa aktarma için kare hızının bilinmesi gerekir; kullanmadan önce şablonun fps değerini denetleyin.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Seçili altyazılar</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Uzunluğa göre kaydırma</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Satır no. ekle</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Önce kırp</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Anahtar sözcüklü satırı işaretle</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Cümleleri düzeltmek için dizeyi değiştir veya değiştirme verilmemişse kaldır</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Gerçek verileri işle</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Düzenleyicideki geçerli satır altyazılarını gerçekten işle; önce bir anlık görüntü alınır.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Doğal dile göre böl</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Tüm işlemcilerin çağırabileceği ortak kitaplık işlevleri</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Sonek</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Menü adı</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Test sonucunu kaydet</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>JavaScript işlemcisi sonucu</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Altyazıyı büyük harfle başlat</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>Başka LLM hizmetine HTTP bağlantısı</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Ses efekti satırlarını sil</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Satırı sil</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Özel dizeyi değiştir</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Satır sonunu 
 ile değiştir; tek satırlı biçimler için satır sonu kaçışlama</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>1000&apos;e böl</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: aşağı tam sayıya yuvarla, 0: yukarı yuvarla, &gt;0: o kadar ondalık basamağa yuvarla</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Ondalıklı saniye cinsinden aralık başlangıcı</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>Etiket {% keyword %} ile sarılır</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Son segmentin SRT bitiş zamanını süre olarak kullan</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Kareleri verilen kare hızıyla zaman aralığına dönüştür</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>processFinish işlevinden önce tüm satırlarla çağrılır</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Noktalamadan sonra satırı birleştir</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 çevrilmiş içeriktir; textWithTranslate, satır sonuyla birleştirilmiş özgün metin ve çeviridir.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Yalnızca çeviri</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Özgün + çeviri</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Varsayılan dosya adı</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Özel varsayılan dışa aktarma dosya adı</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Boş bırakılırsa varsayılan olarak proje adı kullanılır, örneğin</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Menü adı boşsa dışa aktarma menülerine eklenmez.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>PDF ve DOCX biçiminde dosya dışa aktarma yalnızca yerleşik şablonlarla desteklenir.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Lütfen önce küçük resimleri oluşturun, ardından küçük resim sayfasını oluşturun.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Çeviri olarak</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Hızlı ekle</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Düzenli ifade</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Büyük/küçük harfe duyarlı</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Şununla değiştir</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Karşılaştırabilmek veya geri yükleyebilmek için sözlüğü uygulamadan önce lütfen transkripsiyon sonuçlarını anlık görüntü özelliğiyle yedekleyin.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>Varsayılan grubun adı değiştirilemez</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Geçerli grubun adını ayarla</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>TSV dosyasından sözlüğü geçerli sözlük grubuna aktar (CSV dosyaları da kabul edilir).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Geçerli filtrelenmiş sözlüğü TSV dosyasına aktar. Yalnızca bazı girdileri dışa aktarmak isterseniz bunları seçip bağlam menüsünü kullanın.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Satır ekle</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Sözlükte ara</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Anahtar sözcüğü sözlükle değiştir</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Yalnızca tam sözcük</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Her başarılı değiştirmeden sonra satırda bir yer imi gösterilir; neyin değiştirildiğini görmek için tıklayın.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>İngilizce değiştirmelerde, daha uzun sözcüklerin parçalarının değiştirilmemesi için tam sözcük seçeneğini seçmelisiniz.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Sözlük gruplarının özel adları olabilir: önce gruba geçin, ardından grup menüsünden yeniden adlandır&apos;ı seçin.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Çağırma yöntemi</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Projenin otomasyon modunda otomatik çeviriyi etkinleştirin; çeviri sözlüğü çevrilen her satıra uygulanır.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Projenin otomasyon modunda sözlük özelliğini etkinleştirin; sözlük yazıya dökülen her satıra uygulanır.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Transkripsiyondan sonra sözlük özelliğini altyazı düzenleyicinin bağlam menüsünden veya ⌘Y kısayoluyla kullanın.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Transkripsiyon metni düzeltme</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Transkripsiyon belirli sözcükleri sık sık yanlış tanıyorsa, bunları doğru yazımlarıyla sözlüğe ekleyin.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Bir dizide sık geçen karakter, yetenek veya yer adları sözlük için iyi girdilerdir.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Çeviri sözlüğü olarak kullan</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Sık kullanılan çevirileri sözlüğe çeviri olarak ekleyebilirsiniz; eşleşen satırlar bir çeviri motoru çağrılmadan çeviriyi alır.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Düzenleyicide satırları seçip Hızlı ekle&apos;yi seçerek çevirileri sözlüğe hızla ekleyebilirsiniz.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Seçileni dışa aktar</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Seçili satırları şuraya taşı</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Gerekli değiştirme düzenli ifadelerinin nasıl yazılacağını ChatGPT&apos;ye sorabilirsiniz.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Varsayılan sözlüğü seçili satırlara uygulamak için ⌘Y, tüm satırlara uygulamak için ⌘⇧Y kullanın.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Sözlük düzenleyicisindeki sağ tıklama menüsü seçili girdiler için çoğaltma, dışa aktarma ve taşıma komutları sunar.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>İçe ve dışa aktarma</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>İçe ve dışa aktarma işlevlerini sözlüklerinizi yedeklemek veya paylaşmak için kullanabilirsiniz.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Sözlük girdilerini dışa aktarılan TSV dosyasıyla bir elektronik tabloda düzenleyip yeniden içe aktarabilirsiniz.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Elektronik tabloda düzenlerken yalnızca anahtar sözcük ve değiştirme sütunlarını doldurmanız yeterlidir; diğer sütunlar boş kalabilir.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Seçili satırları sözlüğe hızla ekle</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Çeviriyi göster</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>İşaretli altyazılarda ara</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Anahtar sözcükler</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Anahtar sözcük geçmişini temizle</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Anahtar sözcük arama geçmişi</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Düzenleyicide aç</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Ses klibini indir</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Birden çok satır seçerseniz ses klipleri tek bir dosyada birleştirilir.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Arama ayarları</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Sık kullanılan arama ve değiştirme anahtar sözcüklerini her satıra bir tane olacak şekilde ayarlayın.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Bulma biçimi: xxxx|yyyy; değiştirme biçimi: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Anahtar sözcük VEYA koşulu kuralı: sözcükleri “|” ile ayırın.</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Yalnızca geçerli seçili grup</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Medya kesme</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Dışa aktarmadan önce her klibin kesme aralığına ince ayar yapabilirsiniz.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Aralık biçimi hatalı, lütfen başlangıç ve bitiş zamanlarını denetleyin.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Medya başlatılıyor...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Ses dalga formu oluşturuluyor</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Medya sesi çıkarılıyor</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Henüz bir çıktı klasörü ayarlamadınız. Lütfen önce bir klasör seçin.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Çıktı klasörünü aç</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>QuickCut elle seçeneklerini göster</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Lütfen önce QuickCut çıktı klasörünü ayarlayın.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>Son kesme noktası medyanın sonundaki sanal bir noktadır; değiştirilemez.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>İşlenecek medya dosyasını aç</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Kaynak medyayı dosya yöneticisinde göster</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Geçerli konuma bölme kesme noktası ekle</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Segment kenarları arasında geçiş yap</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Bu ortamın klasörünü çıktı klasöründe aç</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Projenin işlenmiş parçaları var; kesme noktaları değiştirilemez.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Parça ayarlarını projeye kaydet; proje yeniden yazıya dökülürse yalnızca işaretli parçalar kullanılır.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Parça stratejisini kaydet</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>İşaretsiz parça dışa aktarılırken veya yazıya dökülürken yok sayılır.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Tümünü işaretle</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Tümünün işaretini kaldır</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Parçayı şimdi dışa aktar</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Parça sesini şimdi dışa aktar</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Parçayı şimdi yazıya dökmeye gönder</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Geçerli karede kes</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Seçili parçayı bırak</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Geçerli kareyi seç veya seçimi kaldır</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Seçili kesme noktasını geçerli konuma taşı</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Dalga yakınlaştırmasını hızla değiştir 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Dalga yakınlaştırma düzeyini değiştir</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Dalga formunu yakınlaştırma düzeyinde yeniden çiz</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>0,1 saniye taşı</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>5 saniye taşı</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Seçili kesme noktasını 0,1 veya 5 saniye taşı</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Önceki veya sonraki segmente atla</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Kesme noktası değişikliğini geri al</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Kesme noktası değişikliğini yinele</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Seçili kesme noktasını sil</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Parça değiştir</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>İşaretli olup olmamasını değiştir</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Medya oynatıcıyı oynat veya durdur</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Yeni medya dosyası aç</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Sessizlik algılama paneliyle otomatik kes</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Tüm kesme noktalarını sil</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Bu klavye yardımını göster</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Kesme noktası bayrağından sürüklenebilir</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Video codec&apos;i</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Ses codec&apos;i</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Örnekleme hızı</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Tüm kesme noktalarını temizle</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Dalga formunu geçerli yakınlaştırma düzeyiyle yeniden çiz</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Çizgili stil</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Dalga</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>QuickCut kılavuzu</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Önce çıktı klasörünü ayarlayın.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Bölünen tüm medya dosyaları çıktı klasörüne kaydedilir.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Ses ve arka plan sesi segmentleri sessizlik algılamayla bulunur; kesme noktalarını gerektiği gibi ayarlayın.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Karşılama sayfası seçeneğinin işareti kaldırılırsa bir dahaki sefere doğrudan medya dosyası seçici açılır.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Lütfen çıktı klasörü olarak yeni bir klasör oluşturun.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>QuickCut özelliğinin daha güçlü olmasını istiyorsanız lütfen fikirlerinizi bize e-postayla gönderin.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Uzun bir ses kaydettiğinizde QuickCut onu sessizliklerde parçalara keser.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>İhtiyacınız olmayan segment parçalarının işareti kaldırılıp atlanabilir.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Videonun önemli kısımlarını hızla kesmek için de kullanılabilir.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Karşılama sayfasını göster</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Doğrudan medya dosyası seçiciyi aç</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Parçaları çıkar</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Yalnızca işaretli kesilmiş parçaları çıkar</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Parçaları çıkar ve birleştir</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>İşaretli parçaları çıkar, ardından tek dosyada birleştir</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>İşaretlileri yazıya dökmeye gönder</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>İşaretli parçaları medya parça dosyalarına kes ve yeni proje olarak ekle</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Whisper için parça stratejisi</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Tüm medyayı parça stratejisiyle tek proje olarak Whisper&apos;a gönder</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Ortamın klasörü çıktı klasöründe oluşturulamadı</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Segmentleri VAD ile otomatik kes</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Geçerli durumda video kesme noktaları düzenlenemez.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Video dışa aktarma</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Dış kutu</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Kısa klip testi</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Tam süre</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>Altyazılar videonun üstünde, çeviri altında gösterilebilir ya da tersi.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Üst / Alt</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Üst / alt düzeni kullanırken lütfen hem özgün metni hem çeviriyi gösteren bir düzen seçin.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Geçerli ASS biçimli metin değiştirilsin mi?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>SRT stil biçimi hatası</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Bu stil satırında burada düzenlemek için çok az alan var; olduğu gibi bırakılır. Metin kutusunda düzeltin (MarginV&apos;ye kadar olan alanlar gerekir).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>CJK satırı en fazla karakter</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>CJK dilleriyle (Çince, Japonca, Korece) ASS altyazıları kullanılırken satırlar boşluklardan kaydırılmaz; uzun satırların bölünmesi için satır başına en fazla karakter sayısını ayarlayın.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>CJK karakterli SRT altyazıları videoya yakarken bu karakterleri içeren bir yazı tipi seçin, aksi hâlde kutu olarak görünürler.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Dosyayı göm</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Kalıcı</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Gömülü altyazı dosyaları için altyazı izlerini destekleyen bir medya oynatıcısı (örneğin VLC veya IINA) kullanmanız ve izi açmanız gerekir.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Proje için bir bölüm listesi varsa bölüm bilgilerini çıktı videosuna göm.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Altyazısız</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Gelişmiş mod</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Yazı tipi stili</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Altı çizili</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Kenarlık stili</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Dış çizgi + gölge</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Opak kutu</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Dış çizgi</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Birincil renk</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Dikey kenar boşluğu</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Altyazı yakmada ASS biçimi kullanılırken son yazı tipleri, renkler ve konumlar ASS stillerinden gelir; bunları stil düğmesiyle düzenleyin.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>Bu, oynatıcının altyazı izi menüsünde gösterilen dil adıdır.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>SRT altyazılarında stil denetimi oynatıcıya kalır; yazı tipleri ve renkler üzerinde tam denetim için ASS kullanın.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Videonun ses düzeyini artırarak veya azaltarak ayarlayın; 1.0 özgün ses düzeyini korur.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>Yazı tipi ölçeği, video önizleyicisinin altyazı yazı tipini video boyutuna göre ölçekleyen bir parametresidir.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>İndirme kuyruğundan kaldır</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Dosya indirmeyi duraklat</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Oynatma listesi kimliği alınamıyor</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Otomatik seçim öneki</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Oynatma listesindeki her video için bu önek anahtar sözcüğüne karşılık gelen biçimi otomatik seç (örneğin “mp4” veya “720p”).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Seçileni indir</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Meta veriler</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Getir</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Sesi çıkar</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Başlığı kopyala</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Meta verileri kopyala</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Genişlet / Daralt</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>Video açıklaması en fazla birkaç satır olarak gösterilir; tamamını okumak için genişletin.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>URL&apos;yi aç</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Hızlı çeviri ayarları</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Oynatma listesi görüntüleyici</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Farklı proje grupları kendi birinci düzey indirme klasörlerini ayarlayabilir.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Anlık görüntü oluştur</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Tekrarı birleştir</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Betik</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>Başlangıçta e-posta</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Proje yazıya dökülmeye başladığında da e-posta gönder</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Klasör izleyici</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Klasördeki yeni dosyaları izle, ardından otomatik olarak bir proje oluştur ve yazıya dök.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Diğer cihazlardan, örneğin telefondaki sesli notlardan dosya eklemek için eşitlenen bir klasörü izleyin.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Transkripsiyon sonuçlarını hazır olduklarında e-postayla göndermek için otomasyonla birleştirin.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Dosya eklendiğinde bir bildirim gösterilir.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Aynı cümlenin birçok kez tekrarlandığını (model halüsinasyonu) otomatik algıla ve o aralığı yeniden yazıya dök.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Otomatik yeniden yazıya dökme görevi kesilirse düzenleyiciden yeniden çalıştırabilirsiniz.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Bir Obsidian dizinini izleyebilir ve transkriptleri önceden tanımlanmış bir şablonla not olarak oraya geri aktarabilirsiniz.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Yeni izleme klasörü ekle</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Ön ayar çıktısı</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Dosyanın konumu</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>Dışa aktarılan dosyalar medya dosyasıyla aynı konumda, aynı adla oluşturulur.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Transkripsiyon tamamlandıktan sonra uygulama burada açılan adımları sırayla otomatik çalıştırır.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Hedef e-posta adreslerini girin; birden çok adresi “,” ile ayırın.</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>İlgili istemi gerektiği gibi değiştirebilirsiniz, ancak sonuçların kullanılabilmesi için çıktı biçimini koruyun.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Çıkarılan sesi kopyala</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Transkripsiyon için kullanılan ses dosyasını dışa aktarma klasörüne kopyala.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Otomasyon hakkında</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Hâlâ süren TTS görevleri var, lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Önerilen</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Seçili satırlardan konuşma dosyaları üret. Şu an en iyi İngilizce sesler çalışır; konuşma projenin sesinin yerini alabilir.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Konuşma üretme modeli (Kokoro) henüz indirilmedi. Lütfen önce model tercihlerinden indirin.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Seçili altyazıları tek bir kesintisiz konuşma dosyasında birleştir.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Ses segmentlerini özgün altyazı zamanlamasına uydur, her birini sessizlikle doldur.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Önce konuşmayı dolgu stratejisiyle üretin, ardından medya dosyasının sesini onunla değiştirin.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Basit</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Kırpılıyor...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Medya dosyasındaki ses değiştirilemedi</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Medya dosyası kırpılamadı</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Kırpılmış medya dosyasındaki ses değiştirilemedi</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Anlık görüntü adı boş olamaz</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>Şu an kullanılan</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Anlık görüntü adlarını düzenle</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Düzenleme bitti</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>SRT&apos;yi anlık görüntü olarak içe aktar</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Anlık görüntünün kaynağı</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Boş anlık görüntü oluştur</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Boş bir anlık görüntü oluştur ve canlı projenin transkripsiyonunu onun içinde yeniden başlat.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Milisaniye uzat</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Yeniden biçimlendirme bitti</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Genellikle bir segmentin metnini satır başına bir cümle olacak şekilde yeniden biçimlendirmek anlamına gelir.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Bölüm eklemek veya kaldırmak için altyazı düzenleyicide bölümün başladığı satırda sağ tıklama menüsünü kullanın.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Demo bölümler ekle</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Rastgele bir bölüm listesi eklemeyi denemek için aşağıdaki düğmeye tıklayın.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Otomatik kaydetme modu</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Tek bir satır seçiliyken değişiklikler siz yazdıkça otomatik kaydedilir.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Çevirili segment</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Ters segment</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Aşağıda metin modu için şu anda kullanılan işleme şablonu var.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Onaylamak geçerli metnin üzerine transkripsiyonu yazar. Devam edilsin mi?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Özel metin modu şablonu</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Varsayılan metin modu</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Ses kanalını değiştir</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Altyazı gecikmesi</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Gecikme yok</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Konuşmacı adını gizle</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>ASS altyazı biçimi, özgün metni ve çeviriyi kendi stilleriyle göstermeyi kolayca denetlemeyi sağlar.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Yalnızca sesli projelere düz siyah video arka planı ekle; böylece altyazılar üzerinde önizlenebilir.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Bu seçenek önizleyicinin kullandığı altyazı biçimini denetler: SRT oynatıcının varsayılanlarını izler, ASS burada ayarlanan stilleri kullanır.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Özel düzen</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Özgün metin çevirinin üstünde</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Çeviri özgün metnin üstünde</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>Çoğu durumda çevirinin özgün metnin üstünde olduğu düzen önerilir, çünkü izleyiciler önce çeviriyi okur.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>Satır aralığı yalnızca video önizleyicisindeki görüntüyü etkiler, dışa aktarılan dosyaları etkilemez.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Video önizlemesini ayrı bir kayan pencerede göster</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>En büyük pencere boyutu (çift tıklama)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Kayan pencereden çık</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Mini önizleme</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Tam ekranda önizlemek isterseniz videoya çift tıklamanız yeterli.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Ana bilgisayar</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Yerel ana bilgisayar türü: ana bilgisayara JSON POST ile gönderir, örneğin:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Dönüş</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Ücretsiz DeepL API anahtarı</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>DeepL web sitesinden ücretsiz bir DeepL API anahtarı alabilirsiniz; ayda 500.000 karaktere kadar çeviri yapar.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>API eşzamanlılığı</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Bekleme</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Daha fazla iş parçacığı hızı artırır, ancak ücretsiz API aynı anda gelen çok fazla isteği reddedebilir.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>DeepL&apos;i test et</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>Yanıt sonucu boş</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Test tamamlandı</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Kaynak satırı gizlemek yalnızca düzenleyicideki sütunu gizler; metin korunur.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Hedef dil</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Ücretsiz</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Daha fazla iş parçacığı çeviriyi hızlandırır, ancak hizmetin istek sınırına takılabilir.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Google Translate&apos;i test et</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Microsoft Translator&apos;ı test et</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Uç nokta</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Abonelik anahtarı</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Abonelik bölgesi</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Çevrilmemiş veya çevrilmiş satırları filtrele</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Video önizlemesinde altyazı sırasını değiştir: önce çeviri veya önce özgün metin</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Ücretli</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Ücretli DeepL API anahtarı</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>Çeviri kılavuzunu çevrimiçi yardımda bulabilirsiniz:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Son proje yok</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>Son projede yazıya dökülmüş satır yok</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Kuruluş</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Şablon işleme sonucu boş</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Kod parçacıkları</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Tam altyazılar</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Sen bir İngilizce-Korece çevirmensin. Kullanıcının satırını Koreceye çevir. Yalnızca çeviriyle yanıt ver.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Sen bir İngilizce-Korece çeviri uzmanısın. Aşağıdaki satırların her birini Koreceye çevir ve her satır için tam olarak bir çevrilmiş satırla, aynı sırayla yanıt ver:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>Çevrilmesi gereken içerik:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>ChatGPT resmî ana bilgisayarı; varsayılan OpenAI hizmetini kullanırken gerekmez.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>LLM hizmetiniz anahtar gerektirmiyorsa boş bırakılabilir.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Boş bırakılabilir; altyazı düzenleyicinin motor seçicisinde gösterilir.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>0.8 gibi yüksek değerler çıktıyı daha rastgele, 0.2 gibi düşük değerler daha odaklı ve belirleyici yapar.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Toplu sorgu gönderimleri arasındaki bekleme süresi, saniye</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>LLM hizmeti yanıt içeriğini bu sütuna kaydet</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Talimat işleme</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Lütfen hizmet sağlayıcınızın belgelerine göre doğru model dizesini girin.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Çeviri API&apos;si kullanılırken önce çeviri sözlüğünü denetle; eşleşen satırlar sözlükteki çeviriyi alır.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Lütfen macOS sisteminizi 15.0 veya sonrasına yükseltin.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>Çeviri desteklenmiyor</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>Çeviri destekleniyor ancak yüklü değil</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>Çeviri yüklü</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Çeviriyi yükle</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Kaynak dil</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Hedef dil</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Test metni</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Apple Translate&apos;i test et</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Her transkripsiyon satırı yazıldıktan hemen sonra çevir.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Çeviri alanı</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Cihazda çalışan ve anahtar gerektirmeyen yerleşik Apple çok dilli çevirisini kullanmanız önerilir.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Kaynağı / çeviriyi değiştir</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>ChatGPT API&apos;siyle uyumlu bazı yapay zekâ hizmet sağlayıcılarında ana bilgisayarın /v1 yolu yoktur; kaldırmak için bunu açın.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Örnekler yaygın hizmetler için temel bağlantı parametrelerini sağlar; ardından kendi anahtarınızı girin.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Bir kez daha izin ver</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Seçtiğiniz GPT çeviri motoru ayarlarına göre talimatlar bu proje penceresi için yalnızca bir kez gönderilir.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Talimatları yalnızca bir kez gönder</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Bir proje penceresi her açıldığında talimatlar yalnızca ilk istekle gönderilir; bu, belirteç tasarrufu sağlar.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>Çoğu durumda bu seçeneği etkinleştirmeniz gerekmez. İstekler arasında konuşma bağlamını koruyan hizmetler içindir.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Çeviri için büyük dil modelleri (LLM) kullanılırken talimatlar modele rolünü ve hedef dili söyler; şablon olarak işlenir.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Özgün alan</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Yanıttan düşünmeyle ilgili içeriği, örneğin &lt;think&gt; etiketleri içindeki bölümleri kaldırmak için bunu da açın.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Yerel bir Ollama modeli kullanıyorsanız adı model ailesiyle başlamalıdır, örneğin “llama3.3”.</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Tüm tablo satırlarını çevir</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Seçili tablo satırlarını çevir</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Kaynak dil</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Çift yönlü çeviri desteğiyle daha hızlı performans.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Çeviri ayarları</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Çeviri motoru</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Çeviriyi devre dışı bırak</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Hızlı çeviri ayarları projenin çeviri ayarlarından bağımsızdır.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>LLM sohbeti</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Giriş kutusu boyutu</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>En fazla gönderilecek belirteç</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Rolü dışa aktar</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Geçerli rolün ayrıntılarını düzenle</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>GitHub&apos;daki LLM yapılandırma kılavuzu:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>LLM bağlantıları</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>Yapay zekâ rolleri, altyazı düzenleyicinin eylemlerinden seçili satırlarla veya tüm projeyle çağrılır.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>örn. Seçili satırların içeriğini özetle</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Sohbet testi</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Sonucu açılır pencerede göster</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Metin modundaki tüm içeriği metin modu şablonuyla bilgi olarak yapay zekâya gönder.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Metin modu özeti</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Yapay zekâ sonucunu metin modundaki çeviri metin kutusuna kaydet.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Çoğu zaman şablon içeriğini değiştirmeniz gerekmez; talimatlar genellikle yeterlidir.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Eylem listesinin kullandığı yapay zekâ yapılandırmasını ayarlayın; roller bu bağlantı ve modelle çalışır.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Bu projeyi ortak düzenleyicide aç</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>Çok dilli çeviri şablonları gibi içe aktarılan şablonlar, talimatlarda kendi dillerinize göre uyarlanabilir.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Açılan projede atanmış konuşmacı yoksa şablonu denemek için örnek konuşmacılar yazabilirsiniz.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Şablonda ince ayar yaptıysanız, değiştirilmemesi için lütfen bu kilide tıklayın.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Dosyadan içe aktar</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Metin modu içeriğini yeniden biçimlendir</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Tablo görünümü içeriğini özetle</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Tablo satırlarını çevir</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Metin görünümü içeriğini çevir</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Kaynak transkripsiyon metnini düzenlemek satırları otomatik değiştirir; önce bir anlık görüntü alın.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Örnek konuşmacılar yaz</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Talimatlarda yapay zekânın SRT döndürmesini belirtirseniz, sonuç satırlara geri yazılabilir.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>SRT ile SRT1 arasındaki fark, sonucun özgün metnin (SRT) mi yoksa çevirinin (SRT1) mi yerini aldığıdır.</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Proje notuna ekle</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Etkinleştirildiğinde eylem denetçinin eylem listesinde görünür.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>SRT dosyasındaki her segment “Konuşmacı:” gibi bir biçimle başlıyorsa konuşmacılar buradan alınır.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>Dönen SRT&apos;ye dayanarak yeni bir anlık görüntü olarak tamamen yeni bir altyazı oluşturulur.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Tüm satırlar tek tek</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Tüm satırlar SRT olarak</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Seçili satırlar tek tek</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Seçili satırlar SRT olarak</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Cümle yeniden biçimlendirme</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Birden çok satırı tek seferde çevir</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Bağlama duyarlı konuşmacı ayrıştırma</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>Bu şablonun temel parametreleri kilitli. Değiştirmek isterseniz önce rolü çoğaltın.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Sonucu proje notuna kaydet</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Kullanıcı girdisi</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>ChatGPT protokolüyle uyumlu yapay zekâ hizmetlerini, Ollama&apos;yı ve cihaz üzeri modeli destekler.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Sonuç açılır pencerede gösterilir</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Geçerli yapılandırmayla test et</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>LLM modunda istek başına belirteç sınırı yoktur ve içerik bütün olarak gönderilir; uzun projeler modelin bağlamını aşabilir.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Prototip</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Ses yakalama sistem izinlerini ayarla</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Birden çok anahtar sözcük “;” ile ayrılır.</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Disk alanı ve CPU&apos;dan tasarruf için kaydedilen ekran boyutunu küçült.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Performans nedeniyle önizleme düşük kare hızında gösterilir.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>Yüksek kalite daha fazla disk alanı gerektirir</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Realtime API&apos;ye bağlanılıyor</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Continuity aracılığıyla ses yakalamak için iPhone&apos;unuzu kayıt aygıtı olarak kullanabilirsiniz.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Genişliği kilitle</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Dar bir pencerede kullanılırken özellikler panelinin geçerli genişliğini kilitle.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Konferans uygulamalarının sesi gibi sistem sesini yakalamak için ekran kaydı izni gerekir.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>macOS, mikrofon girişine erişim için izin ister; gizlilik ayarlarında izin verin.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Varsayılan mikrofon</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Yalnızca uygulama sesi, uygulamaların sesini ekran olmadan yakalamak için farklı bir sistem izni kullanır.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Uygulamanın ve yerel mikrofonun sesini birlikte yazıya dök.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Ekran kaydedilirken imleç ve tıklama eylemleri gizlenir.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>İmleci gizle</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Canlı transkripsiyon motoru</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Ekranı kaydet</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>İzlenecek anahtar sözcükler</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>Video OpenGL olmadan gösterilemez.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Video kalitesi</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>İzlenecek metin kaynağı</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>İzlemeyi test et</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Transkripsiyon</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Bu özelliği test etmeden önce lütfen projenin tam canlı transkripsiyon düzenleyicisine girin.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Anahtar sözcükleri ayarladıktan sonra geçerli düzenleyicide bir satır seçip eşleşip eşleşmediğini test edin.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Mikrofon girişi hakkında</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Yalnızca ses modu hakkında</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>Bu projede kayıt için ilk belirtilen uygulama kullanılamıyor:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Pencere gölgelerini gizle</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Her zaman üstte</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Seçili sesleri (2+) tek dosyada birleştir</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Dosyayı sil</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Akış projesi penceresini diğer pencerelerin üstünde tut</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Ses dosyası süresi alınırken hata oluştu</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Küçük pencereye geç</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Yalnızca ses kaydet, transkripsiyon kapalı</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Akış seçenekleri kenar çubuğunu göster / gizle</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Kayan pencere</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Saydamlık yüzdesi</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Yalnızca çeviriyi göster</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Özel arka plan</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Çeviri metni rengi</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Birleştirilecek dosyaların tümü video ya da tümü ses olmalıdır.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>En son yazıya dökülen metin en üstte gösterilir</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Çeviri yazı tipi boyutu</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Yumuşak bej</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Altın gece (koyu)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Gölge ışıltısı (koyu)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Daktilo</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Su altı (koyu)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Daktilo (koyu)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Koyu zarafet</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Gece sadeliği</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Açık netlik</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Yumuşak nötr</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Pastel uyum</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Ilımlı zarafet</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Yumuşak sadelik</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>İnce sadelik</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>Geçerli durum dosyası açılamıyor</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Projeye dönüştür</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Metni görüntüle</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Dışa aktarılan metin biçimini özelleştirmek istiyorsanız lütfen projenin metin modu şablonunu düzenleyin.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Altyazıları görüntüle</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Otomatik üste kaydır</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Varsayılan olarak görünüm otomatik kayar ve en son satırı ortalar; en son satırı en üstte tutmak için bunu açın.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Geçerli pencere odaktayken otomatik kaydırmayı duraklatmak veya sürdürmek için Boşluk tuşuna basabilirsiniz.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Otomatik kaydırma şu an kapalı, yeniden açmak için tıklayın</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Geçici olarak menü çubuğuna yerleşir ve en son satırı orada gösterir.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>CoreML modülü ipuçları</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>İlk derleme</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>İndirildiyse indirilen model dosyalarını kaldır</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>CoreML modülü</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Whisper&apos;ın yerleşik İngilizceye çevirisini etkinleştir</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>İstem, modele verebileceğiniz ek bir parametredir: transkripsiyonun izlemesi gereken sözcükler, adlar ve üslup.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Düzelt</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Bir derleme sorunuyla karşılaşırsanız CoreML durumunu sıfırlamak için Düzelt&apos;e tıklayın.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Işın boyutu</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Bir Whisper modelini kendiniz eğittiyseniz veya ince ayar yaptıysanız dosyasını buraya ekleyin.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Filtrele / yeniden yükle</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>Diyalog senaryolarında, her konuşmacının satırı kısa çizgiyle başlasın diye şöyle bir istem ayarlamayı deneyin:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Çıktının Geleneksel Çince olduğunu görürseniz, Basitleştirilmiş Çince olarak şöyle bir istem ayarlayabilirsiniz:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Modelin doğru yazması için istemde Zerthimon, Vlaakith ve Mordenkainen gibi NPC adlarını belirtin:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Whisper model parametreleri: en fazla bağlam</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Whisper model parametreleri: ışın boyutu</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Whisper model parametreleri: entropi eşiği</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Whisper model parametreleri: sıcaklık</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Adlar, yerler ve terimler gibi yaygın transkripsiyon hataları sözlükle düzeltilir.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>İngilizceye yazıya dök</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Bu özellik, Whisper modelinin yazıya dökerken konuşmayı İngilizceye çevirme yeteneğinden yararlanır.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Belirli diller veya alanlar için Hugging Face&apos;ten topluluk tarafından ince ayar yapılmış Whisper modelleri.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>Çoğu proje için standart model önerilir.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Algılanan dili göster</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>whisper.cpp motoru otomatik dil algılamayla kullanılırken her satırın algılanan dilini göster.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropi</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Dil ayarları</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Çeviriyi etkinleştir</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Apple modelleri</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Whisper.cpp motoru modelleri</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Önceden işlenmiş (gürültüsü giderilmiş veya iz seçilmiş) ses dosyalarını oynat.</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Transkripsiyondan önce ses 16 kHz mono WAV&apos;a dönüştürülür; ön işleme ayrıca gürültüyü giderebilir ya da izleri seçip birleştirebilir.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Ön işleme hakkında</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>İzleri birleştir</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>İkincil dili etkinleştir</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Yalnızca hem İngilizce hem de seçilen dili içeren konuşmayı destekler.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Daha güvenilir sonuçlar ve daha iyi performans için konuşulan dili açıkça seçmeniz önerilir.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Lütfen dikkat: yalnızca İngilizce modellerle otomatik dil algılamayı etkinleştirmeyin.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Büyük modeller canlı transkripsiyon için çok kaynak tüketebilir; altyazılar gecikirse Small veya Base model seçin.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>Canlı transkripsiyon için otomatik algılama yerine dili açıkça seçmeniz önerilir.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Algılanıyor</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Şimdi algıla</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>Bu seçenekle otomatik mod arasındaki fark: bu seçenek dili yazıya dökmeden önce bir kez algılar, otomatik mod her parça için algılar.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Çok dilli</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Ses birden çok dil içerdiğinde bu seçeneği çok dilli bir modelle kullanmanız önerilir.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Ses içeriği birden çok dil içerdiğinde her satır konuşulduğu dilde yazıya dökülür.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Akış modeli seçimi</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Akış dili seçimi</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Dili otomatik algıla</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Dil değişiminde satır sonu</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>whisper.cpp veya Apple canlı transkripsiyonu otomatik dille kullanılırken dil değiştiğinde yeni satıra geç.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Kodu çözülmedi</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Bir sayı girin.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Işın boyutu, açgözlü kod çözme için -1 ya da en az 1&apos;dir.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Bağlam 0 veya daha fazla belirteçtir.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>GPU hızlandırma</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Apple silicon cihazlarda GPU hızlandırmayı etkinleştirmeniz önerilir; çok daha hızlıdır.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Çıktının Basitleştirilmiş Çince olduğunu görürseniz, Geleneksel Çince olarak şöyle bir istem ayarlayabilirsiniz:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>VAD&apos;ı etkinleştirmek, uzun sessizlikler veya arka plan gürültüsü içeren çoğu kayıtta model halüsinasyonlarını azaltır.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>Bu eski bir özelliktir. v1.1&apos;den itibaren whisper.cpp sesi ses etkinliği algılamayla kendisi böler.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Whisper yapay zekâ parametre şablonu: varsayılan parametreler çoğu projeye uyar; diğer şablonlar kod çözmeyi amaçlarına göre ayarlar.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Satır sonu</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Yeni segment</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Kaydırma yok</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>BBC altyazı biçimi: bir satır 37 karakterle sınırlı.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Satır altyazısının en fazla karakter uzunluğunu ayarlayın; daha uzun satırlar kaydırma moduna göre kaydırılır.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>karakter</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>Satır kaydırma özelliği CJK karakterleriyle çalışmaz</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Yeni ön ayar olarak kaydet</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Geçerli panel ayarlarını bir ön ayar olarak kaydedin; böylece diğer projelere hızla uygulanabilirler.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Ön ayar adı</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Ön ayarı projeye uygula</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Yeniden kullanmak için geçerli proje model ayarlarını ön ayara kaydet.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Ön ayarın üzerine yaz</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Geçerli ön ayarın üzerine bu projenin en son model ayarlarını yaz.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Sistem türündeki ön ayarlar silinemez</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Model ayarlarına alıştıktan sonra ön ayar özelliğini kullanmanızı öneririz.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Yalnızca tek bir dil ve sabit parametreler kullanıyorsanız bunları varsayılan ön ayarda bir kez ayarlayın; yeni projeler onu izler.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Ön ayar bağlantısını kaldır</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Dili değiştirmek yeniden başlatma gerektirir. Quillon şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Arayüz dili</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Durum çubuğu simgesi</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Açık mod</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>Varsayılan koyu moddur</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Ses çal</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Toplu transkripsiyon bittiğinde ses çal</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Düzenleyicinin video önizleme altyazı stilini ayarla</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>Durum çubuğu simgesi kayıt durumunu gösterebilir ve canlı transkripsiyona hızlı erişim sağlar.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Ana araç çubuğu etiketlerini gizle</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Yalnızca eylem simgelerini göster, ana araç çubuğunun etiketlerini gizle.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Açık kal</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Ana pencere kapatıldığında Quillon arka planda çalışmaya devam etsin</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Oturum açılışında başlat</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Açık kal seçeneği kullanılırken durum çubuğu simgesi gösterilmelidir, aksi hâlde uygulamaya ulaşılamaz.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Ekran koruyucuyu engelle</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Yazıya dökerken ekran koruyucuyu veya uyku modunu engelle.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>SMTP sunucusunu ve bağlantı noktasını bulmak için lütfen e-posta sağlayıcınızın web sitesini ziyaret edin.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Bazı e-posta sunucuları hesap olarak e-posta adresini de kullanabilir</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Gönderen adı</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>Gönderen e-postası</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>Gönderen posta kutusunun e-posta adresi; alıcı ayarlanmamışsa e-postalar bu adrese de gönderilir.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>SMTP ayarları</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Lütfen burada ana e-posta parolanızı kullanmayın; uygulamaya özel bir parola veya ayrı bir posta kutusu oluşturun.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Başarıyla gönderildi:</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Gmail SMTP sunucu ayarları örneği</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Uygulamaya özel parola kullanın</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Önizleyici altyazı biçimi</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>Özgün metin için ASS stil anahtarı “Style: ORI”, çeviri için “Style: TRA” olarak kullanılır.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Kullanım veya çökme verisi gönderimini durdurmak için bu seçenekleri kapatabilirsiniz.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. Analiz özelliği, uygulamayı geliştirmek için hangi özelliklerin kullanıldığı gibi anonim kullanım olaylarını kaydeder.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>Analiz Mixpanel SDK&apos;sını, çökme raporları Sentry SDK&apos;sını kullanır; bu sistemde ikisi de yalnızca yerel günlükte tutulur.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Gizlilik ayarlarındaki değişikliğin etkili olması için yeniden başlatma gerekir.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Yeni çalışma modu</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>v6.5 ve sonrasında yeni iş parçacığı modu çıkarım hızını artırabilir; sorunla karşılaşırsanız kapatın.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>Yazı tipi boyutu SRT yazı tipi boyutunu eşitlemek için kullanılır ve önizleyiciyi ve altyazısı yakılmış videoyu etkiler.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Metin modu</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Transkripsiyon için kullan</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Çeviri için kullan</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Proje grubu</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Genel ayarlar</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Davranış</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>En çok kullanılanlar</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Tüm diller</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>Asya</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>Avrupa</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>Orta Doğu</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Dil seçicilerde transkripsiyon ve çeviri için hangi dillerin seçilebileceğini belirtin.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>URL&apos;yi test et</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Altyazı satırlarını toplu işlemek için kendi JavaScript&apos;inizi yazın.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Her canlı transkripsiyon başlatışınızda kayıt için otomatik olarak yeni bir anlık görüntü oluştur; böylece her oturum kendi satırlarını korur.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Çok sayıda veri satırı göstermek gecikmeye neden olabilir; her oturum için yeni bir anlık görüntü düzenleyiciyi hızlı tutar.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Genel kısayollar</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Canlı transkripsiyon penceresi şu an açık değilse kısayol önce varsayılan akış projesinin penceresini açar.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Varsayılan akış projesi</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Küçük pencereyi aç</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Pencere modu geçişi</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Kaydı başlat veya durdur</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Otomatik yeni anlık görüntü</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Canlı transkripsiyon motoru seçicisinde OpenAI Realtime seçeneğini etkinleştir.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Motor seçiciyi gizle</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>İndirici</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Çeviri seçici önizlemesi</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Yaygın çeviri motorlarının yanı sıra büyük dil modellerini ve cihaz üzeri çeviriyi destekler.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Yalnızca tek bir çeviri motoru kullanıyorsanız, çeviri bileşenindeki motor seçiciyi gizlemek için bunu etkinleştirebilirsiniz.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Altyazı düzenleyicideki çeviri bileşeninin önizlemesi</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Eklentileri açmadan önce temel özelliklere alışmak en iyisidir; her biri uygulamaya kendi seçeneklerini ekler.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Quillon arka plandayken bile canlı transkripsiyon penceresini genel bir kısayolla hızla açın.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Transkripsiyon motoru seçicisinde Deepgram motoru seçeneğini etkinleştir.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Transkripsiyon modelleri</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon birçok popüler transkripsiyon motorunu destekler: whisper.cpp, Parakeet, sistem konuşma tanıyıcısı ve Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Ekran ve sistem sesi kaydı</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Yalnızca sistem sesi kaydı</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>Canlı transkripsiyon, ekranı ve uygulamaların sesini yakalamak için macOS 13 veya sonrasını ve ekran kaydı iznini gerektirir.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>macOS 14.2 veya sonrasında, uygulamaların sesini ekran olmadan yakalamak için yalnızca sistem sesi kaydı iznini etkinleştirebilirsiniz.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>Uygulama modunda mikrofondan gelen sesi uygulamanın sesiyle birlikte kaydedip yazıya dökebilirsiniz.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Durum çubuğu</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Yeniden başlatma gerekli</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Video bilgisini al</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Dışa aktarma sırasını değiştirmek için sürükleyin; birleştirilen dosyalar bu sırayı izler.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>Şablonun burada listelenmesi için bir menü adı olmalıdır.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Tek dosyada birleştirme altyazı zamanlarını otomatik değiştirir; böylece her proje bir öncekinin bitişini izler.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Dışa aktarma biçimi</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Toplu kurulum</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Seçili projeleri toplu değiştir</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Başlangıç zamanı</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Bitiş zamanı</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Satırların zaman aralığını milisaniye cinsinden toplu artırın veya azaltın: pozitif değerler sonraya, negatif değerler öne kaydırır.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Doğru kaydırma miktarını önce video önizleyicisinin altyazı gecikmesiyle bulabilirsiniz.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>Proje dizisi stratejisi yalnızca bir şablonla kullanılır; lütfen bir şablon seçin.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>Şablon düzenleyici önce bir proje gerektirir; bir proje açın ve şablonu orada düzenleyin.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Bir proje, bir dosya</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Projelerin altyazılarını tek dosyada birleştir</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Şablon proje dizisi kullanır</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Şablonun proje dizisi stratejisi: şablon tüm projeleri tek seferde “projects” içinde alır.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Çeviriyi özgün metinle birleştir</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Çevrilmiş metni özgün metinle birleştir; ikisini tek satırda gösteren dışa aktarmalar için önerilir.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Özgün metni böl</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Hem özgün hem çevrilmiş metin içeren satırları böl, ikinci satırı çeviri alanına taşı.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>En üste taşı</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Girdi</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Yaygın cümle sonu noktalama işaretlerine göre satırları bölüp birleştir; böylece her satır tam cümleler içerir.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Karaktere göre kaydır</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Bir altyazı içindeki satır sonlarını belirtilen satır başına en fazla karakter sayısına göre ayarlar.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>En fazla karakter</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Çeviri alanını kaydır</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>En alta taşı</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Biçimli metni yapıştır</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Diğer uygulamalardan kopyalanan 3 sütunlu biçimli metni (zaman, konuşmacı, metin) satır olarak yapıştır.</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Konuşmacı anahtar sözcüklerine göre yeniden biçimlendir</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Her satırın başındaki “Sxxx:” ile başlayan konuşmacı etiketlerini konuşmacı sütununa çıkar.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Müzik altyazılarını sil</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Tüm alanları tara; bir alan satırının tamamı müzik işaretleriyle (“♪” veya “[Music]” gibi) eşleşiyorsa satırı sil.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Toplu proje parametre yapılandırması tamamlandı</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Toplu çeviri</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Ardışık konuşmacılara göre birleştir</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Aynı konuşmacının ardışık segmentlerini birbiriyle birleştir.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Satır sonlarıyla ayrılmış</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Çok dilli, 77,7 MB. En düşük doğruluklu en hızlı model; hızlı testler için uygun.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>15 MB&apos;lık CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; biraz zaman alır.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Çok dilli, 148 MB. Hızlı, net konuşmada makul doğrulukta.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>38 MB&apos;lık CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; biraz zaman alır.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Çok dilli, 488 MB. Hız ve doğruluk arasında iyi bir denge.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>168 MB&apos;lık CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; birkaç dakika sürebilir.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Çok dilli, 1,53 GB. Yüksek doğruluk, daha yavaş ve daha fazla bellek gerektirir.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>569 MB&apos;lık CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; birkaç dakika sürebilir.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Çok dilli, 3,09 GB. İlk büyük model: yüksek doğruluk, yavaş.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>1,18 GB&apos;lık CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; uzun sürebilir.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Çok dilli, 3,09 GB. Diller genelinde daha iyi doğruluğa sahip geliştirilmiş büyük model.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>1,18 GB&apos;lık CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; uzun sürebilir.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Çok dilli, 3,10 GB. En doğru model; aynı zamanda en yavaş ve en çok kaynak isteyen.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; uzun sürebilir.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Çok dilli, 1,62 GB. Large v3&apos;ün doğruluğuna yakın, birkaç kat hızlı.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>1,18 GB&apos;lık CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; uzun sürebilir.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (İngilizce)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Yalnızca İngilizce, 77,7 MB. En hızlı İngilizce model.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>15 MB&apos;lık CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; biraz zaman alır.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (İngilizce)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Yalnızca İngilizce, 148 MB. Hızlı ve İngilizcede çok dilli Base&apos;den daha doğru.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>38 MB&apos;lık CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; biraz zaman alır.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (İngilizce)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Yalnızca İngilizce, 488 MB. İngilizce için hız ve doğruluk arasında iyi bir denge.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>163 MB&apos;lık CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; birkaç dakika sürebilir.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (İngilizce)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Yalnızca İngilizce, 1,53 GB. İngilizce için yüksek doğruluk, daha yavaş.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>567 MB&apos;lık CoreML kodlayıcıyı ilk kullanımdan önce bir kez derleyin; birkaç dakika sürebilir.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Bu veriler en son Quillon&apos;un daha yeni bir sürümü tarafından kullanıldı; bu sürüm onları doğru okuyamayabilir. Hiçbir şey değiştirilmedi. Daha yeni sürümü yeniden başlatın veya verileri başka bir yere taşıyın: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Veritabanı dosyası hasarlı ve olduğu gibi bırakıldı: %1

Bir yedekten geri yükleyin veya başka bir yere taşıyın, ardından Quillon&apos;u yeniden başlatın.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon başlatılamadı.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon başlatılamadı: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>Değişiklik kaydedilmedi: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>Quillon verilerinin bulunduğu disk dolu</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>Quillon&apos;un veri klasörüne yazılamıyor</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>Quillon verilerinin bulunduğu disk okuyamadı veya yazamadı</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>Quillon&apos;un verileri yazılamadı</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>Quillon çalışırken Quillon veritabanı &quot;%1&quot; başka bir dosyayla değiştirildi</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillon çalışırken Quillon veritabanı &quot;%1&quot; taşındı veya kaldırıldı</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>Quillon çalışırken Quillon veri klasörü &quot;%1&quot; başka bir klasörle değiştirildi</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillon çalışırken Quillon veri klasörü &quot;%1&quot; taşındı veya kaldırıldı</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillon çalışırken Quillon veritabanı &quot;%1&quot;, &quot;%2&quot; konumuna taşındı</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillon çalışırken Quillon veri klasörü &quot;%1&quot;, &quot;%2&quot; konumuna taşındı</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, bu yüzden şu anda orada olana hiçbir şey yazılmadı. Quillon&apos;un elindekiler &quot;%2&quot; içinde saklandı. Devam etmek için Quillon&apos;dan çıkıp yeniden başlatın</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, bu yüzden şu anda orada olana hiçbir şey yazılmadı. Devam etmek için Quillon&apos;dan çıkıp yeniden başlatın</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon değişiklikleri kaydetmeyi bıraktı: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Quillon&apos;un veri klasörüne yazılamıyor, bu yüzden hiçbir değişiklik saklanmayacak: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Başka bir Quillon bu verileri kullanıyor ve yanıt vermiyor, bu yüzden bu başlatılmadı: %1

Diğerini kapatın veya başlamasını bekleyin, sonra yeniden deneyin.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Veritabanı dosyası boştu, bu yüzden önceki projeler bulunamadı; Quillon ilk açılıştaki gibi başlatıldı: %1

Dosyanın bir yedeği varsa Quillon&apos;u kapatıp yedeği geri koyun.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>“%1” medya dosyası projesi oluşturulduktan sonra değişti: artık %2 sürüyor, önceden %3 sürüyordu. %2 sonrasında biten satırlar işaretlendi.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>“%1” medya dosyası projenin oluşturulduğu dosya değil: artık %2, önceden %3 idi ve süresi okunamıyor.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Bu satır, artık %1 süren medyanın sonundan sonra bitiyor.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>Program kapandığında bu dosyanın okunması yarıda kaldı. Baştan okumak için “Dosyayı Yeniden Oku” düğmesine basın.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Program kapandığında bu proje çalıştırma kuyruğunda bekliyordu. Çalıştırmak için başlatın.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Dosyayı Yeniden Oku</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Anahtar zinciri anahtarı saklamadı: Quillon kapanana kadar kullanılır ve bir sonraki başlatmada yeniden sorulur.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Anahtar zinciri parolayı saklamadı: Quillon kapanana kadar kullanılır ve bir sonraki başlatmada yeniden sorulur.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>Gerçek zamanlı hizmet mikrofonu değil, uygulamaların ve ekranın sesini duyar: kaynak olarak bir uygulama ya da ekranı seçin veya mikrofon için başka bir motor seçin.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>Kayıt durdu: gerçek zamanlı hizmet bağlantıyı üst üste iki kez kesti. Hizmet yanıt verdiğinde yeniden başlatın.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>Veritabanı dosyası açılamıyor ve olduğu gibi bırakıldı: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>Bekliyor</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Ses çıkarma başarısız oldu</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>İşleniyor</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Yok&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>Oynatıcı bir ayarı uygulayamadı: %1 (kod %2, seçenek “%3”).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>Video oynatılırken ekran uyanık tutulamıyor (kod %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>Zaman aralığı, her parçaya en az 1 ms verecek kadar uzun değil. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Yeni pencereye taşı</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Diğer sekmeleri kapat</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Tüm sekmeleri kapat</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Ana pencereye taşı</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>Bu projenin düzenleyicisi burada açılır.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Güncelleme var</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>İndirme sayfasını aç</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Güncelsiniz.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>E-postayla paylaş</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Kullanım analizine izin ver</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Hata raporlamaya izin ver</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Yerel günlük tut</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>Bitiş zamanı başlangıç zamanından önce.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Aralığı “00:00:01,500 - 00:00:03,000” biçiminde yazın.</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Web adresleri henüz eklenemiyor: webden medya indirme hâlâ geliştiriliyor. Dosyayı kendiniz indirin, ardından buraya ekleyin.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Güncelleme denetimi bir güncelleme akışı adresi gerektirir ve hiçbiri ayarlanmamış.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Geri bildiriminiz bu bilgisayarda, aşağıdaki dosyada tutulur. Hiçbir yere gönderilmez ve kimse yanıt vermez; birinin okumasını istiyorsanız dosyayı kendi raporunuza ekleyin.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Geri bildirimi kaydet</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Kaydediliyor...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Bu bilgisayara kaydedildi</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>Konuşmacı ayrıştırma sonucu hiçbir satıra konuşmacı atamadı; konuşmacı listesi değişmedi.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Güncelleme akışı adresi</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>Güncelleme akışı bir https:// adresi gerektirir.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Güncelleme denetimi başarısız oldu</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Yalnızca https ve e-posta adresleri açılır.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>SMTP bağlantı noktası 1 ile 65535 arasında olmalıdır</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>Anahtar zinciri parolayı saklamadı.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Güncellemeleri otomatik denetle</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Uygulama her başlatıldığında kullanılabilir güncellemeleri denetle.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>yt-dlp hata ayıklama bilgisini al</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Ortamı denetle</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Çoğu video için tam sürüm, video ve sesi birleştirmek üzere FFmpeg gerektirir. ffmpeg paketini sisteminizin paket yöneticisiyle yükleyin.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Yükleme komutunu kopyala</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>ffmpeg, ffprobe ve deno ikili dosyaları aynı klasörde bulunmalıdır: yt-dlp&apos;ye bu klasör verilir. deno isteğe bağlıdır.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Çerezleri bir çerez dosyasıyla ayarlamanız önerilir; tarayıcı çalışırken tarayıcı çerezlerini okumak başarısız olabilir ve anahtarlık parolası istenebilir.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube açık tarayıcı sekmelerindeki hesap çerezlerini sık sık yeniler: çerezleri gizli bir pencereden dışa aktarın ve ardından o pencereyi kapatın.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp yüklü değil</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Paket yöneticinizle yükleyin veya Özel modda kendi yt-dlp&apos;nizin yolunu ayarlayın (örneğin: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>yt-dlp çalıştırılamıyor: dosya çalıştırılabilir değil</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp zamanında yanıt vermedi</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Yalnızca http ve https adresleri indirilebilir</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Lütfen indirmek istediğiniz videonun URL&apos;sini girin</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>İndirme görevi zaten başladı</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg yüklü değil; yüklemek, birleştirilmiş video ve ses ile MP4&apos;e dönüştürme gibi gelişmiş biçimleri etkinleştirir.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Başlıca çerezlerin gönderildiğini denetlemek için HTTP etkileşimi hata ayıklama bilgisini gösterir. Çerez ve yetkilendirme değerleri gizlenir.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>MP4&apos;e dönüştür</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Kullanılabilir biçimler</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Bu sistemde kullanılamıyor.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>Cihaz üzeri çeviri bu bilgisayarda kullanılamıyor. Bu proje için başka bir çeviri motoru seçin.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>Kayıt başladığında masaüstü izin ister</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>Diğer uygulamaların canlı transkripsiyonu ekranı ve seslerini kaydeder. X11&apos;de ekran sormadan kaydedilebilir; Wayland&apos;de masaüstü her kayıt başladığında onayınızı ister.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>Canlı transkripsiyon, diğer uygulamaların sesini ekran olmadan tek başına da kaydedebilir. Algıla, ses sunucusunun sesi aktardığını denetler.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Varsayılan uygulamayla aç</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Dosyanın yalnızca ilk %1 kısmı gösteriliyor.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Zamanlama satırı okunamadığı için bir altyazı atlandı (satır %1). Diğer altyazılar içe aktarıldı.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Satırlar altyazı ayarlarını (konum, boyut, hizalama) saklamadığı için bunlar dışarıda bırakıldı: %1 (satırlar %2). Altyazıların metni ve zamanları içe aktarıldı.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Zamanlama satırları okunamadığı için atlanan altyazılar: %1 (satırlar %2). Diğer altyazılar içe aktarıldı.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Sistem tanıyıcısı (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Sistem tanıyıcısı modelleri</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Sistem tanıyıcısının %1 için bir modeli yüklü değil. Eklemek için %2 Debian paketini yükleyin.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>Sistem tanıyıcısının %1 için modeli yok; yalnızca modeli yüklü diller kullanılabilir.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Ağ gerekmez: sistem tanıyıcısı (pocketsphinx) ve İngilizce modeli yüklü.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Sistem tanıyıcısını kullan</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Elinizdeki bir whisper.cpp model dosyasını (.bin) eklemek için: Tercihler › Modeller › WhisperCPP › Yerel › Ekle (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Kesme noktaları</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>bitmiş dosya okunamıyor (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>bitmiş dosya %2 yerine %1 sürüyor</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>Dışa aktarma, yapıldığı medyanın (“%1”) üzerine kaydedilemez. Başka bir ad seçin.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Bu masaüstünde metin için paylaşım menüsü yok: satırları kopyalayın (Ctrl+C) ve gitmeleri gereken yere yapıştırın.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>%1 ile canlı transkripsiyon bu bilgisayarda kullanılamıyor.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Canlı model yüklenemedi: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>%2 içindeki %1 model dosyası eksik veya bozuk.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>Kayıt başlatılamadı: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>Kayıt durdu: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Hiçbir ses sunucusu yanıt vermedi: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>Ses sunucusu yanıt vermeyi bıraktı.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>%1 giriş aygıtı bağlı değil.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>%1 giriş aygıtı artık kullanılamıyor.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Kayıt dosyası yazılamadı: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>Disk dolu, bu yüzden kayıt durdu. O ana kadar kaydedilenler %1 içinde saklanıyor</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Program son kapandığında bir kayıt yarıda kesildi. Kaydedilenler kurtarıldı ve saklandı: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>Gerçek zamanlı hizmet zamanında hazır olmadı, bu nedenle kayıt durduruldu.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>Gerçek zamanlı hizmet bağlantıyı kapattı.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Satırlar düzenleyicinin dışında değiştirildi; bu yüzden geri alma geçmişi buradan yeniden başlıyor.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Her altyazı, başlangıç ve bitiş zamanı aynı olan satıra gider:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Her altyazı, tabloda yukarıdan sayılan kendi numarasındaki satıra gider:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Satır %1 (%2): “%3” → “%4” olur</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Altyazı %1 (%2) hiçbir satırın zamanlarına sahip değil ve atlanıyor.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Altyazı %1 (%2) için kendi numarasında bir satır yok ve atlanıyor.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… ve %1 tane daha</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Henüz geri alınacak bir şey yok.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Sistem istemi gerçek zamanlı hizmete iletilemedi, bu nedenle kayıt durduruldu: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 ses çalmıyor: tüm programlar kaydediliyor.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>%1 programı çalışmıyor.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>%1 programı kapandı.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>Anahtar sözcük uyarısı e-postası gönderilemedi: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Bu, kullanılabilir bir e-posta adresi değil: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>Kaydedilen pencere kapatıldı.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>Kaydedilen pencerenin boyutu değişti.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>Ekran paylaşımı sona erdi: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>Paylaşılan ekran görüntü göndermiyor.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Ekran paylaşımı geri çevrildi.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>Ekran paylaşımı reddedildi: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Bu masaüstünde hiçbir ekran paylaşımı hizmeti yanıt vermiyor.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>Ekran paylaşımı hizmeti zamanında yanıt vermedi.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>Ekran paylaşımı hizmeti hiçbir ekrana izin vermedi.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Yeniden seç</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Son paylaşılan: tüm ekran</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Son paylaşılan: bir pencere</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>Masaüstü başlangıçta neyin paylaşılacağını sorar.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>Kaydedilen ekran artık bağlı değil.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>Kaydedilecek pencerenin boyutu yok.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>Kaydedilecek pencere ekranın dışında.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Ekran kaydedilemiyor: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Ses izleri karıştırılamadı, bu nedenle kayıt onları ayrı tutuyor: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Lütfen gerçek zamanlı hizmetin anahtarını girin.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>Gerçek zamanlı hizmet zamanında hazır olmadı.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Bu çeviri motoru burada çalışamaz. Bu proje için başka bir çeviri motoru seçin.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>Ses sunucusu diğer uygulamaların sesini aktarıyor: canlı transkripsiyon onu kaydedebilir.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>%1 olarak okundu: dosya kodlamasını belirtmiyor.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Hiçbir karakter kümesi bu dosyanın her baytını okuyamıyor, bu yüzden metni bilinmiyor.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Bazı karakterlerin %1 içinde yeri yok, bu yüzden dosya UTF-8 olarak kaydedildi.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>&quot;%1&quot; dosya uzantısı için altyazı biçimi yok</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>%1. satırdaki altyazı numarası bir tamsayı değil</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>%1. satırdaki zaman satırı okunamıyor</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Dosyanın sonundaki zaman satırı okunamıyor</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>%1. satırdaki altyazı başlamadan önce bitiyor</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Dosyanın sonundaki altyazı başlamadan önce bitiyor</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>%1. satırda zamanı veya metni olmayan altyazı</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Dosyanın sonunda zamanı veya metni olmayan altyazı</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>%1. sıradaki altyazının metni yok</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Bu biçimde bir altyazı dosyası değil</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Bu .sub dosyası metin değil altyazı resimleri (VobSub) içeriyor; yalnızca metin altyazılar okunabilir</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>Altyazı dosyası bir altyazının ortasında bitiyor</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>Metin seçilen metin kodlamasında geçerli değil</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Bu altyazı biçiminin metin biçimi yok</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Bu altyazı biçimi yalnızca okunabilir</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>SRT şablonu</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Konuşmacılı metin</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Özgün boyut</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>%1 ile canlı yazıya dökmenin henüz bir modeli yok. Canlı seçeneklerin “%3” bölümündeki “%2” altından birini seçin.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>%1 ile canlı yazıya dökmenin henüz bir dili yok. Canlı seçeneklerin “%3” bölümündeki “%2” altından birini seçin.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>Anahtarlık yanıt vermiyor: kayıtlı anahtarlar (çeviri, yazıya dökme, e-posta ve LLM hizmetlerinin) şu anda okunamıyor veya kaydedilemiyor. Parolasını isterse girin; aksi takdirde anahtarlığı yeniden başlatın veya yeniden oturum açın. Birkaç saniye içinde yeniden sorulacak.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>Gerçek zamanlı hizmet anahtarı reddetti (%1). Gerçek zamanlı ayarlardaki anahtarı denetleyin.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>Gerçek zamanlı hizmet bağlantıyı kapattı: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>Gerçek zamanlı hizmet bağlantıyı reddetti (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>Gerçek zamanlı hizmet bağlantıyı açılmadan kapattı. Gerçek zamanlı ayarlardaki anahtarı ve adresi denetleyin.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>Gerçek zamanlı hizmete bağlantı başarısız oldu: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>Gerçek zamanlı hizmet metin olmayan bir ileti gönderdi.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>Gerçek zamanlı hizmetle bağlantı koptu.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>Gerçek zamanlı hizmet okunamayan bir ileti gönderdi: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>Gerçek zamanlı hizmetle bağlantı sona erdi.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>Olay yazılamadı: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>Gerçek zamanlı hizmetle bağlantı açık değil.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Yüksekliği 200 piksel veya daha az olan pencereler listelenmez (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>%1 uygulamasının hiçbir penceresi kaydedilemez: yüksekliği 200 piksel veya daha az olan pencereler atlanır. Birini büyütün ya da bunun yerine bir ekranı kaydedin.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>%1 programı kaydedilecek bir pencere göstermiyor. Bir pencere açın ya da bunun yerine bir ekranı kaydedin.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>“%1” için otomatik dışa aktarma çalışmadı: otomasyon ayarlarından bir dışa aktarma klasörü seçin.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>“%1” için otomatik dışa aktarma çalışmadı: dışa aktarma klasörü %2 erişilemiyor.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>“%1” için otomatik dışa aktarma çalışmadı: otomasyon ayarlarından neyin dışa aktarılacağını seçin.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Standart</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>derleme</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Verimliliğinizi artırmayı umuyoruz.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Dolgu sözcüklerini kırp</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Satırları cümlelerde birleştir</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Konuşmacı adlarını büyük harf yap</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Çevrilmemiş satırlar</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Tüm satırları çevir</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Önceki sahne</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Sonraki sahne</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Çeviriyi göster</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Dalga biçimi ayarları</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Önizleme tablonun solunda</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Önizleme tablonun sağında</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Sembolik bağlantı</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Konum:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Dosya türü:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Üst klasör</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Yeni klasör oluştur</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Liste görünümü</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Ayrıntı görünümü</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Seç</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Klasör:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Son konumlar</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Gizli dosyaları göster</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>At</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Her parça aralığının karelerini tam olarak içerir: yalnızca bir kesimden sonraki anahtar kareye kadar olan kareler ve sonundan önceki birkaç kare kodlanır, gerisi olduğu gibi kopyalanır (böyle kopyalanamayan ortam bütünüyle kodlanır).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>Görüntü %1 olarak kodlandı: kaynağın görüntüsü için kodlayıcı kurulu değil.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Dosya şimdi %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>Dosya şimdi %1 uzunluğunda, %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Proje oluşturulduktan sonra dosya değişti: proje dosyanın önceki içeriğini tutuyor. Dosyanın şimdiki hâli için bir proje istiyorsanız dosyayı yeniden ekleyin.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Proje oluşturulduktan sonra dosya kısaldı: proje dosyanın önceki içeriğini tutuyor. Dosyanın şimdiki hâli için bir proje istiyorsanız dosyayı yeniden ekleyin.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon kapanıyor, bu yüzden hiçbir şey açılmadı. Kapandıktan sonra yeniden başlatın.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>Anahtar zinciri anahtarı saklamadı, bu yüzden anahtar kayıtlı değil.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Bu, “%1” projesinin oluşturulduğu dosyadır.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Bu dosyalar zaten var:
%1
Değiştirmek istiyor musunuz?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (bu dosyayı okumuyor)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>%1 olarak okundu, düzenlendi</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Yeniden Oku</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>%1 dosyasının satırları dosya okunduktan sonra değiştirildi. %2 olarak yeniden okumak satırları baştan oluşturur; değiştirilen satırlar &quot;%3&quot; sürümü olarak kalır.</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1, %2 olarak okunamıyor: baytlarından bazıları bu kodlamada metin değil.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Seçildiği gibi %1 olarak okundu.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>%1 olarak okundu: dosya kodlamasını belirtmiyor. Projenin menüsündeki &quot;Kodlamayla Yeniden Aç&quot; onu başka bir kodlamayla okur.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Kodlamayla Yeniden Aç…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Hiçbir şey değiştirilmedi: gösterilen hiçbir satır “%1” içermiyor.</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>Dosya boş: altyazı içermiyor.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Dosyadan altyazı okunamadı: zamanlanmış altyazı içermiyor.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Eklenmedi, çünkü proje yalnızca ses ve video dosyalarından ve SRT ile FCPXML altyazı dosyalarından oluşturulur:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>“%1” klasörüne yazılamıyor (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Klip oluşturulamadı.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>Oynatıcı altyazıları gösteremiyor: altyazı dosyası yazılamadı. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>Son çalıştırma program kapandığında yarıda kesildi. Yeniden çalıştırmak için başlatın.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>Son çalıştırma, program kapandığında yarıda kesildi; kaydettiği satırlar korundu. Kaldığı yerden devam etmek için başlatın.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>Anlık görüntü oluşturulamadı: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Değişikliğiniz kaydedilmedi: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Bu dosya proje olarak eklendi ve bunu bekliyor: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Bu dosyalar proje olarak eklendi ve bunu bekliyor: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>Dosya, &quot;%2&quot; projesinin medyasının üzerine kaydedilemez (&quot;%1&quot;). Başka bir ad seçin.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>Adresteki sunucu bağlantıyı reddetti.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>Adresin sunucu adı bilinmiyor: adresi ve ağı denetleyin.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>Sunucu zamanında yanıt vermedi.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>Adresteki sayfa yok (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>Sunucu bu sayfanın okunmasına izin vermiyor.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>İndirici bu adreste medya bulamıyor.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>İndirici bu adresteki medyayı alamadı; verdiği yanıt indirme günlüğünde.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>İndirici, adını verdiği dosya olmadan sona erdi: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Dizi ve metin erişimi (first, last, count, dizine göre)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>“+” denetim karakteri önceki boşlukları korur.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>“-” denetim karakteri sonraki boşlukları kırpar.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>where ifadesi, ifadenin yanlış olduğu öğeleri dışarıda bırakır.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>for bloğu, döngü içinde kullanılabilen birkaç değişken tanımlar.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>döngünün ilk turunda doğru</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>döngünün son turunda doğru</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>döngünün geçerli turu (1’den sayılır)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>döngünün geçerli turu (0’dan sayılır)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>döngünün toplam tur sayısı</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if veya ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>şablon çıktısına girmeyen yorumlar için</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Küçük resimler önce altyazı düzenleyicisinde oluşturulmalıdır</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Şablon %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>SRT biçimi</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n proje</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>%n düzenleyici açılsın mı?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n satır</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n parça</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n öğe</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n model</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Son satıra kaydır</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Azalt</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Artır</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Oynatma denetimlerini göster veya gizle</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>%1 adresinden indirme reddedildi: yalnızca https adreslerine izin verilir.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Model dosyası yazılamıyor: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>İndirilen dosya bir model olamayacak kadar küçük (%1 bayt).</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Model dosyası okunamıyor: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>İndirilen dosya bozuk: sağlama toplamı yayımlananla eşleşmiyor. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>İndirilen dosya kullanılabilir bir model değil: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Model dosyası yerine taşınamıyor: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Model indirmesi yarıda kesildi.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>Model sunucusu %2 için %1 yanıtını verdi.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>Model sunucusu indirmeyi başka bir adrese (%1) yönlendirdi; buna izin verilmez.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Model indirmesi eksik: %2 bayttan %1 bayt geldi.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>Modelin dosya adı “%1” kullanılamaz.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>%1 için bilinen bir sağlama toplamı yok, bu yüzden güvenle indirilemez.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>model dosyası bulunamadı</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>model dosyası değil (bir klasör ya da özel dosya)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>model dosyası boş (0 bayt)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>model dosyası okunamıyor (izin reddedildi)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>GGUF model dosyası değil</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>İstek %1 saniye boyunca veri almadı ve sonlandırıldı.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>“%1” rolü %n isteğin %2 tanesine yanıt alamadı: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>hizmet boş bir metinle yanıt verdi</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>hizmetin yanıtı %2 karakterlik bir metin için %1 karakter uzunluğunda</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>Not %1 karakter uzunluğunda olurdu; bu, bir notun alabileceği %2 karakterden fazla. Not olduğu gibi bırakıldı.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>Testin yanıtı bir çeviri değil: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Bu videonun tamamı yeniden kodlanmalı (%1): %2 sürmesi bekleniyor.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>%1 video</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>açık resim grupları (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>döndürülmüş görüntü</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>geçmeli görüntü</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>alışılmadık bir görüntü biçimi</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>alışılmadık bir profil</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>%1 kapsayıcısı</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>başka bir dosya türünde çıktı</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>görüntü ilk akış değil</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>yaklaşık %n dk</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>yaklaşık %n sn</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Çevrim içi model kataloğu alınamadı: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Çevrim içi model kataloğu okunamadı.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Deepgram hizmeti HTTP %1 yanıtını verdi.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Yanıt yazılmadı: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>&quot;%1&quot; dökümü durdu: %2. Önceden yazılan satırlar korunur ve yeniden başlatılabilir.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Projeler siliniyor…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Projeler sıfırlanıyor…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>Quillon&apos;un bu sürümünün okuyabileceği bir veritabanı değil</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Projeler taşınıyor…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Projeler kuyruğa alınıyor…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Projeler ekleniyor…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>“%1” klasörü salt okunur: içine hiçbir şey yazılamaz.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon’un “%1” klasörüne yazma izni yok.</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>“%1” bir klasör değil, dosyadır.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>“%1” klasörü oluşturulamadı.</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>QuickCut’ın yazabileceği bir klasör seçin.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>&quot;%1&quot; ön ayarı bu sürümün tanımadığı bir motoru belirtiyor; dışarıda bırakıldı.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>&quot;%1&quot; ön ayarı bu sürümün tanımadığı bir ayar içeriyor; dışarıda bırakıldı.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>&quot;%1&quot; projesi bu sürümün tanımadığı bir motoru belirtiyor; dışarıda bırakıldı.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>&quot;%1&quot; projesi bu sürümün tanımadığı bir değer içeriyor; dışarıda bırakıldı.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>Bekliyor, henüz eklenmedi (%1): %2. Değişiklikler yeniden kaydedilebildiği anda eklenecekler.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>&quot;%1&quot; projesinin bir satırı bu sürümün bilmediği bir değer içeriyor; düzenleyicisinin dışında bırakıldı.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Parça %1, %2 – %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>Birleştirilmiş video “%1” oluşturulamadı.</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>Birleştirilmiş ses “%1” oluşturulamadı.</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Bu parçalar, anahtar karelerde kesilemedikleri için kaynağın kopyasından daha düşük kalitede yeniden kodlandı:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Bu videonun tamamı yeniden kodlanmalı (%1): %2 kaldı.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Bu videonun tamamı yeniden kodlanmalı (%1): %2 kaldı. İlk tahminden yavaş ilerliyor (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Bu videonun tamamı yeniden kodlanmalı (%1): %2 kaldı. İlk tahminden hızlı ilerliyor (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>ör.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>veya</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>konuşmacı adı</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Konuk</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Bu ilk konuşmacı.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – çeviri (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segmentler (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Transkript (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown &amp; küçük resim</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML &amp; küçük resim</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>Konuşmacı filtresi</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Proje listesi (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Proje listesi (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Beni oku</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>yapabilir
 yapabilir--&gt; yapamaz</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>YZ</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Önce bir şablon seçin: dışa aktarma biçimi “Şablon” ama seçili şablon yok.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>“%1” şablonu tek bir projenin satırlarını yazar ve “projects” üzerinde dolaşmaz; bu yüzden “%2” stratejisi hiçbir projeyi yazmaz. “projects” üzerinde dolaşan bir şablon (ör. “Project Array Markdown”) ya da başka bir strateji seçin.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n dosya yazıldı.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n projenin dökümü yok ve atlandı: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>Silinmiş %n satır SRT&apos;ye alınmadı.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n izlenen klasör</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n proje grubu</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>“%1” ön ayarı silindi. Onu kullananlar bundan sonra varsayılan ayarları alır: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Bu satır, üstündeki satır bitmeden başlıyor.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n satır 0:00&apos;dan önceye kayar ve orada kesilir.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n satırın süresi kalmaz.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n satır, üstündeki satır bitmeden başlar.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Satırlar yine de kaydırılsın mı? Bu satırlar tabloda işaretlenecek.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Bu ortamda ses yok, bu yüzden dalga biçimi yok.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>“%1” projesinde bu satırı oynatacak bir ortam yok.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>hizmetin dökümü %2 saniyelik konuşma için %1 karakter uzunluğunda</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n canlı sonuç yazılmadı: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n proje “%1” ayarlarını aldı.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n proje “%1” içeren indirme biçimini aldı.</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n projenin “%1” içeren bir biçimi yok ve olduğu gibi bırakıldı: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n proje “%1” altyazı dillerini aldı.</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n proje indirilecek.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n proje zaten indirilmişti ve atlandı: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>%n proje indirici tarafından reddedildi: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n proje çalıştırma kuyruğundan çıktı.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Anahtar sözcük ayarlanmadı, bu yüzden hiçbir proje değişmedi.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>Bu ortamın sesi henüz çözülmedi, bu yüzden dalga biçimi yok: ses, ortam yazıya döküldüğünde çözülür.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Satır %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>“%1” bir metin alır, %2 değil.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>“%1” milisaniye cinsinden 0 veya daha büyük bir süre alır, %2 değil.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>“%1” bir sayı alır, %2 değil.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>“%1” true veya false alır, %2 değil.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>“%1” bir metin listesi alır, %2 değil.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>Satır başlamadan (%2) önce biterdi (%1).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>“%1” %2 karakter uzunluğunda olurdu; burada bir satır en fazla %3 karakter tutabilir.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>bir nesne</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>bir liste</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n satır olduğu gibi bırakıldı: betik ona tutamayacağı değerler verdi.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>processAllRows cümleleri yazılmadı; %n satırı olduğu gibi kalıyor.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… %n günlük satırı daha atlandı.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>Hizmetin yanıtı bekleniyor… %1 sn</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Satırları zaten %1: çevrilecek başka bir dil seçin.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… ve %n tane daha.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Çevrilen projeler: %2 projeden %1.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Çevrilmeyenler ve nedeni:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>%n proje çevriliyor…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Birleştirilmiş “%1” dosyası “%2” klasörüne yazıldı.</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n parça “%1” klasörüne yazıldı.</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>Klasörde ayrıca QuickCut’ın bu medya için tuttuğu dosyalar var: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>%1 rengi</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>İzlenmiyor</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Bu klasörü izlemek için açın</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Hiçbir şey yapıştırılmadı: metin %1 karakter içeriyor ve kod düzenleyici tek seferde en fazla %2 karakter alıyor.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Dalga formu</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Satır %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Satır %1 başlangıcını taşı</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Satır %1 sonunu taşı</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Renkler kapalı: 1 MiB&apos;den büyük metinler sözdizimi renkleri olmadan gösterilir.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 &quot;%2&quot;: bu sürümün tanımadığı bir değer içeriyor, bu yüzden dışarıda bırakıldı.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>&quot;%2&quot; projesinin %1 öğesi: bu sürümün tanımadığı bir değer içeriyor, bu yüzden dışarıda bırakıldı.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Sözlük girdisi</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Döküm çalıştırması</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Ses parçası</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Medya biçimi</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Sohbet iletisi</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Dışa aktarma şablonu</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Sohbet kanalı</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Bir dil modeline bağlantı</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Kayıtlı arama</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Geri alma adımı</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Bölüm</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Metin seti</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>İzlenen klasör</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Dosya bulunamadı: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>Önbellek klasörü yok: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Klasör değil: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>Oturum klasörü önbellek klasörünün dışında: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Geçersiz zaman aralığı: bitiş zamanı başlangıçtan sonra olmalı</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Geçersiz zaman aralığı: başlangıç ve bitiş zamanı aynı</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[iptal edildi]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Dosyada ses kanalı yok</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Bilinmeyen hata (dönüş kodu yok)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Bilinmeyen ffmpeg hatası</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Ses parçası bulunamadı</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Ses arabelleği oluşturulamıyor</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Parça dizini aralık dışında</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>okuma iptal edildi</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>dosya %1 sn içinde yanıt vermedi</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>FFmpeg kitaplıkları yüklenemedi: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>ortam açılamıyor: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>ses çözülemiyor</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>ses dönüştürülemiyor</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>ses için kod çözücü yok</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>kod çözücü açılamıyor</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>ortam okunamıyor</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>parçalardan birinde görüntü yok</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>dosya oluşturulamıyor</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>görüntü tanımlanamıyor</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>parametre kümelerinin süzgeci oluşturulamıyor</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>ses tanımlanamıyor</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>bölümler kopyalanamıyor</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>dosya yazılamıyor</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>görüntünün parametre kümeleri aktarılamıyor</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>%1 okunamıyor</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>bir parçanın anahtar karesi bulunamadı</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>parçaların birimleri farklı</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>kaynakta konum değiştirilemiyor</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>ses okunamıyor</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>birleştirilecek bir şey yok</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>ses dosyası oluşturulamıyor</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>bir akışın tanımı kopyalanamıyor</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>ses dosyası yazılamıyor</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>ses dosyası başlatılamıyor</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>kaynak okunamıyor</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>ses yazılamıyor</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>ses dosyası tamamlanamıyor</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 yüklü değil</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>kodlayıcı oluşturulamıyor</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>kenar parçasının dosyası oluşturulamıyor</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>kodlayıcı kenar parçasının ayarlarını reddetti</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>kenar parçasının akışı oluşturulamıyor</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>kenar parçasının akışı tanımlanamıyor</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>kenar parçasının dosyası yazılamıyor</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>kenar parçasının dosyası başlatılamıyor</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>kenar parçasının kodlayıcısı bir kareyi reddetti</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>kenar parçasının kodlayıcısı sonunda başarısız oldu</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>kenar parçasının kodlayıcısı başarısız oldu</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>kenar parçası yazılamıyor</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>kenar parçasının dosyası tamamlanamıyor</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>kaynağın görüntüsü için kod çözücü yok</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>kod çözücü oluşturulamıyor</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>anahtar kareye gidilemiyor</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>kaynak çözülemiyor</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>anahtar kare bulunamadı</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>kodlanan parçada görüntü yok</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>akış kimliği %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>profil %1, düzey %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>kodlayıcının parçası farklı: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>kenar parçası kodlanmadı</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg başarısız oldu</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>sahne algılama eşiği 0 ile 1 arasında bir sayı değil: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>akış yok</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg başlatılmadı</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>bir dosya adı satır sonu içeriyor</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>Konuşmanın örnekleme hızı yok.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>Konuşma yeniden örneklenemedi.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Okunacak bir şey yok: seçili satırlarda metin yok.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>Konuşma üretimi espeak-ng ile konuşur ve espeak-ng burada ses verisi bulamadı. espeak-ng-data paketini yükleyin (örneğin: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>eksik: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>yazılamaz: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>16 bit PCM WAV değil: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Dalga formunun düzey dosyası okunamıyor: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Dalga formunun sesi okunamıyor: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>Dalga formunun sesi okunabilir bir WAV dosyası değil: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>Dalga formunun sesi kesik: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Dalga formunun sesi çözümlenemedi.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>dosya kesik ya da hasarlı</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>Dalga formunun görüntüsü çizilemedi.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>Dalga formu iptal edildi.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg başlatılamadı: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg dalga formu için sesi çözemedi (kod %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Dosya adı okunamıyor (geçerli UTF-8 değil): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Şu dosyanın klasörünü açma izni yok: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Normal bir dosya değil: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Dosyaya erişilemiyor: %1 (okuma izni yok)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Dosya boş: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Medya dosyası değil ya da dosya hasarlı: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Dosyada ses parçası bulunamadı: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>Medya erken bitiyor, %2 sn&apos;nin yalnızca %1 sn&apos;si okunabildi; dosya hasarlı veya eksik: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Dosya zamanında yanıt vermedi: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Okuma izni yok: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Çıktı klasörü bulunamadı: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Çıktı dosyası oluşturulamadı: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Parça %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Kesme noktası %1, %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Rol adı</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Sohbet seçenekleri</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Şablonu kilitle</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Şablonun kilidini aç</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Gönderilecek ileti</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Oynatma listesi adresi</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Bilinmiyor (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Yüklü hiçbir programda &quot;%1&quot; girdisi yok.</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>dosyada iz yok</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>iz için bellek yok</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>dosyada medya yok</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>AAC kodlayıcı yok</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>PCM kodlayıcı yok</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>ana döngü yok</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>zamanında yanıt yok</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>bağlantı reddedildi</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>ses sunucusu erişimi reddetti</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>ses aygıtı yok</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>Posta sunucusu kullanıcı adını veya parolayı reddetti</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Posta sunucusuyla güvenli bağlantı (TLS) kurulamadı</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>Posta sunucusu iletiyi reddetti ya da sunucuyla bağlantı koptu</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>özel geçici klasör yok</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>dosya zaten var: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>kopya yerine konamadı: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>%1 video kodlayıcısı yok</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>görüntü için bellek yok</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>%1 ses kodlayıcısı yok</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>kare ölçeklenemiyor</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>karıştırılmış dosyada %1 ses izi var</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>karıştırılmış dosyada görüntü yok</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>karıştırılmış dosya %2 sn yerine %1 sn sürüyor</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>16 bit veya kayan noktalı bir WAV dosyası değil</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Bilinmeyen içerik türü: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Bilinmeyen öğe türü: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Numaralandırma için geçersiz değer.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>İşlev adı eksik.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>anahtar bulunamadı</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>değer bulunamadı</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>tür uyuşmuyor</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>veri bozuk</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%2 konumunda %1: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>ileti</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>değer</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>İleti %1 bayttan büyük.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>İleti %1 düzeyden daha derin iç içe.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>İleti geçerli JSON değil.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Sayı 64 bit içinde bir tam sayı değil.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Geçersiz base64 kodlu ses verisi.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>%1 bekleniyordu, ancak %2 bulundu.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; anahtarına bağlı değer yok.</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>&quot;%1&quot; anahtarı için değer bekleniyordu, ancak null bulundu.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>bir tam sayı</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>bir sayı</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>bir dize</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>bir dizi</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>bir mantıksal değer</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>yanıt JSON değil (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>yanıt bir liste değil (%1, kod -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>yanıtta çeviri yok</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>yanıt okunamıyor</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>karakter kotası doldu (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>yanıtta &quot;translations&quot; yok (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>yanıttaki bir çeviri okunamıyor</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>yerel sunucunun yanıtı JSON değil (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>yerel sunucunun yanıtında &quot;code&quot; yok</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>yerel sunucu %1 koduyla yanıt verdi</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>yerel sunucunun yanıtında çeviri yok</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>yanıt boş (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>sayfada çeviri yok (HTTP %1; bir onay sayfası veya değişmiş bir düzen)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>model hiçbir şey yanıtlamadı</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>istek reddedildi (HTTP 403; anahtarı ve adresi denetleyin)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>hizmet isteği reddetti</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>hizmet isteği reddetti (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>kod %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>uç nokta bir http veya https adresi değil (%1, kod -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>anahtar yalnızca https üzerinden veya bu bilgisayara gönderilir</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>belirteç yalnızca https üzerinden veya bu bilgisayara gönderilir</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>adres oluşturulamıyor</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>adres bir http veya https adresi değil</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>seçilen ana makine türü için adres ayarlanmamış</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>hizmet adresi kullanılamıyor</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>şablon işlenemiyor: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>yanıt yok</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>sunucu boş bir yanıt gönderdi (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>sunucunun yanıtı JSON değil (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>sayfanın adresi oluşturulamıyor</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>yanıtta &quot;translatedText&quot; yok (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>&quot;%1&quot; sunucu adresi kullanılamıyor</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Whisper bağlamı başlatılamadı: %1, yol: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Whisper dökümü için yetersiz bellek</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Whisper dökümü başarısız oldu</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>bir %1 modeli değil (hatalı imza)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>başlık kesik</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>bir tensörün başlığı kesik</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>bir tensörün başlığı aralık dışında</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>bir tensörün öğe türü bilinmiyor</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>bir tensörün biçimi olanaksız</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>tensör verisi kesik</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>sözcük dağarcığı kesik</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>sözcük dağarcığı aralık dışında</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>dosya açılamıyor</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>hiper parametreler aralık dışında</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>mel süzgeçleri kesik</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>mel süzgeçleri aralık dışında</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>model dosyası çok küçük (%1 bayt), bozuk olabilir</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params hiçbir şey döndürmedi (model bozuk ya da uyumsuz olabilir)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Parakeet modeli yüklenemedi: %1, yol: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>mel süzgeçleri kesik ya da aralık dışında</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>pencere kesik ya da aralık dışında</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>süreler kesik</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>kullanılabilir bir Parakeet modeli değil (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>%1 içinde hesaplama arka ucu yok</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>Parakeet kitaplığı modeli reddetti</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>Ses, tek bir Parakeet çalışması için çok uzun</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Parakeet tanıma başarısız oldu</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>model yüklenemedi: bu derlemede whisper.cpp motoru yok</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>model yüklenemedi: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>QuickCut ön denetimi başarısız: çıktı dosyası yok: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>QuickCut parça dosyası yok: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>%1 okunamıyor</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>16 bit PCM WAV dosyası değil: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>Ses bölümünün dışa aktarımı başarısız oldu (durum=4, ileti=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>AVAssetExportSession oluşturulamadı.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>%1 yazılamıyor</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>Ses bölümünün dışa aktarımı bitti ama çıktı dosyası yok: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>%1 kaldırılamadı</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Word belgesi oluşturulamadı: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>arşiv geri okunamıyor</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Medya dosyasına erişilemiyor.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>PDF belgesi oluşturulamadı.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON %1 düzeyden daha derin iç içe</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 bir tam sayı olmalı</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1, 0 veya daha büyük bir tam sayı olmalı</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 sonlu bir sayı değil</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>arama deseni boş</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>arama deseni %1 karakterden uzun</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>%1 konumunda geçersiz arama deseni: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>arama deseninin eşleşmesi çok uzun sürüyor</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>Hizmet hiç veri içermeyen bir yanıt gönderdi.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>Hizmet HTTP %1 durumuyla yanıt verdi.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>Hizmet HTTP %1 durumuyla yanıt verdi: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Akışla gelen yanıtın bir bölümü UTF-8 metin değil ve atıldı.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Yanıt okunamadı: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Yanıt okunamadı: “%2” konumunda %1.</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>İstek yazılamadı: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Yanıt hatası (durum %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Kod çözme hatası (durum %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>İstek hatası: “%1” içinde sunucu adresi yok</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>İstek hatası: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>%1 için klasör oluşturulamıyor</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>%1 kaldırılamıyor</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>güncelleme akışı adresi yok</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>akış hiçbir sürüm belirtmiyor</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>e-posta iptal edildi</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>bellek yetersiz</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>e-posta istemcisi başlatılamadı</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>%1 eki okunamıyor</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>Gerçek zamanlı hizmetin adresi geçerli bir adres değil.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>Gerçek zamanlı hizmetin adresi wss:// kullanmalıdır (ws:// yalnızca bu bilgisayara), böylece anahtar asla şifrelenmeden gönderilmez.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>%1 proje klasörü oluşturulamadı.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>http ya da https olmayan bir adrese yönlendirme reddedildi</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>çalıştırma iptal edildi</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>çalıştırma durduruldu</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>betik durduruldu: %1 saniyeden uzun çalıştı</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>betik durduruldu: belleği tükendi (%1 MB&apos;den fazla)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>betik durduruldu: çalıştırma iptal edildi</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>panoya yazma reddedildi: bir çalıştırmada %1 yazmadan fazla</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>dosyaya kaydetme reddedildi: bir çalıştırmada %1 kaydetme penceresinden fazla</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>yanıt UTF-8 metin değil</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>bir başlık adı bir belirteç olmalı ve değer satırı bölmemeli; kaydedilmedi</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>istek için ağ yok</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>bir istek, onu yapan iş parçacığında bekleyemez</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>satır %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 bir satır dizisi alır</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st bir satır ya da null alır</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>%1 okunamadı: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>“*” genişliği desteklenmiyor</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>“*” hassasiyeti desteklenmiyor</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>%1 üzerindeki bir genişlik desteklenmiyor</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>%1 üzerindeki bir hassasiyet desteklenmiyor</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>biçim bir dönüşümün ortasında bitiyor</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>“%1” dönüşümü desteklenmiyor</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>bir biçim en fazla %1 dönüşüm içerebilir</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: en fazla %2 karakter</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>geçersiz biçim “%1”: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>tırnaksız bir alandaki çift tırnak iki kez yazılmalıdır.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>tırnak içindeki bir alanın kapanış çift tırnağı eksik.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>tırnak içindeki bir alandan sonra bir ayırıcı ya da satır sonu gelmelidir.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>model kullanılamıyor</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon video oynatıyor</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>Deepgram proje kimliği değil: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>%1 konuşma modeli yüklenemiyor</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>tanıma dilbilgisi okunamıyor</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>konuşma kod çözücüsü başlatılamıyor</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>konuşma kod çözücüsü sesi okuyamıyor</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>tanıyıcı 16 kHz mono ses gerektirir: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>Deepgram transkripsiyon hatalarının çoğu birbirine uymayan bir dil ve modelden kaynaklanır. Lütfen %1 adresini ziyaret edin</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Model testi iptal edildi.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>kullanıcı tarafından iptal edildi</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>reddedildi (kod %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>%1 sn içinde yanıt yok</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>yanıt tek bir JSON nesnesi değil</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>yanıt bir JSON nesnesi değil</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>yanıtta ileti yok</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>yanıtın iletisinin içeriği yok</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Her satırdan dolgu sözcüklerini (&quot;um&quot;, &quot;uh&quot;, ...) kırpar. Yalnızca dolgu
sözcüklerinden oluşan bir satır sessizce boşaltılmaz, düzeltilecek olarak
işaretlenir.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Satırları cümlelerde birleştirir: her satırın metni &quot;.&quot;, &quot;?&quot; ve &quot;!&quot;
işaretlerinden sonra bölünür ve her cümle, zamanını geldiği satırlardan alan
ayrı bir satır olur.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Konuşmacı adı olan her satırda bu adı büyük harfe çevirir.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>Her işlemciden önce çalıştırılan ortak kitaplık. Yardımcı işlevleri yalnızca
çalışma ortamının köprülerini (console.log, qnLib, _http) ve lodash&apos;ı kullanır.
Paylaşılan her şey var ya da function ile bildirilir, böylece işlemciler onu
görür.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Tüm bağımsız değişkenleri günlüğe tek satır olarak yazar, nesneleri toString()
üzerinden.</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Bir metni panoya koyar.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Bir metni önerilen dosya adıyla kaydetmeyi önerir.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Bir transkriptte anlam taşımayan sözcükler; yalnızca tam sözcük olarak ve
büyük/küçük harf ayrımı yapılmadan eşleştirilir.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>Dolgu sözcükleri (ve ardından gelen virgül) çıkarılmış, boşlukları düzeltilmiş
metin.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>İlk harfi büyük harfe çevrilmiş metin.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Satırın numarasını metninin önüne koyar: &quot;1. Merhaba&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Yalnızca bir sesi betimleyen satırları siler: &quot;[müzik]&quot;, &quot;(alkış)&quot;, &quot;♪ ... ♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Uzun satırları kaydırır: maxLength karakterden uzun bir satır, bu uzunluktan
önceki son boşlukta bölünür ve kalanı ikinci bir satıra geçer.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Satırları cümlelerde birleştirir: satırların metinleri aşağıdaki bitiş
işaretlerinde bölünür ve her cümle, zamanını geldiği satırlardan alan ayrı bir
satır olur.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Sözcükleri veya işaretleri her yerde değiştirir: her çift, neyin aranacağını ve
yerine neyin konacağını belirtir.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Bir satırın başındaki dolgu sözcüğünü kaldırır (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Her satırı büyük harfle başlatır.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Satırların metinlerini, her satıra bir tane olmak üzere panoya kopyalar.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Her satırı, yaygın chat-completions biçimini konuşan başka bir dil modeli
hizmetiyle çevirir. Önce adresi, modeli ve anahtarı kendi hizmetinizinkilerle
değiştirin: aşağıdaki değerler yer tutucudur ve hiçbir hizmete ulaşmaz.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Soru soran satırları, tabloda göze çarpmaları için işaretler.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Satırları zamanlarıyla birlikte bir metin dosyası olarak kaydeder; nereye
kaydedileceğini bir kaydetme paneli sorar.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Birkaç cümle içeren satırları cümle başına bir satıra böler; satırın süresi
cümlelerin uzunluklarına göre paylaştırılır.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Premiere Pro için bir sekans (Final Cut Pro 7 değişim XML&apos;i): tek video kanalında satır başına
bir metin klibi, projenin kare hızında (yoksa 25). Süreler kare sayılarıdır; 23.98, 29.97 ve
59.94, ntsc TRUE ile timebase 24, 30 ve 60&apos;tır.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Media Composer&apos;ın SubCap efekti için bir altyazı dosyası (Avid DS biçimi), saniyede 25 kare.
Zaman kodları 00:00:00:00&apos;dan sayılır; 10:00:00:00&apos;da başlayan bir sekans için start değerini
900000 (25 fps&apos;teki kare sayısı), 01:00:00:00 için 90000 yapın.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Media Composer&apos;ın Markers penceresi için işaretçiler (Import Markers): V1 kanalında satır başına
bir işaretçi, sekansın başından sayılan ilk karesinde, satır boyunca, konuşmacı işaretçinin
kullanıcısı ve metin açıklaması olarak. Kareler projenin kare hızındadır (yoksa 25; 23.98,
29.97 ve 59.94, zaman kodunun saniyesinde 24, 30 ve 60 sayar).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Tek CSV&apos;de birden çok proje: “projects”, birlikte dışa aktarılan her projeyi tutar (tek proje
dışa aktarıldığında bir tane); satır başına bir dosya satırı, önce projenin adı.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Tek Markdown metninde birden çok proje: “projects”, birlikte dışa aktarılan her projeyi tutar
(tek proje dışa aktarıldığında bir tane), her biri kendi satırlarıyla.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Çeviriyle Advanced SubStation Alpha: her olay satırın metnini ve altında, daha küçük Translation
stilinde, çevirisini gösterir. Betiğin boyutu videonunkidir (proje boyutu yoksa 1920 × 1080).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: betiğin boyutu videonunkidir (proje boyutu yoksa 1920 × 1080),
konuşmacı Name alanına yazılır, satır sonları \N olur ve satırın italik, kalın ve yazı tipi
renkleri ASS geçersiz kılmalarına dönüşür.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>Flame ve Smoke için altyazı XML&apos;i: satır başına bir başlık, projenin kare hızında (yoksa 25;
23.98, 29.97 ve 59.94 zaman kodunun saniyesinde 24, 30 ve 60 kare sayar, non-drop-frame),
zaman kodları 00:00:00:00&apos;dan. Bir satırdaki satır sonu &amp;#13; olarak yazılır.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Her satırı curl ile bir web hizmetine, curl&apos;ün URL kodladığı bir form olarak gönderen bir kabuk
betiği. Her metin tek tırnak içindedir, içindeki her kesme işareti &apos;\&apos;&apos; olarak yazılır; böylece
kabuk metni olduğu gibi okur. URL&apos;yi hizmetin adresiyle değiştirin.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (web oynatıcıların okuduğu zamanlı metin biçimi). Süreler
saat:dakika:saniye.milisaniye biçiminde medya süreleridir; satırın italik, kalın, altı çizili
ve üstü çizili kısımları span&apos;dir (ttml filtresi). xml:lang değerini dile ayarlayın.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>DaVinci Resolve için zaman çizelgesi işaretçileri (Import &gt; Timeline Markers from EDL): satır
başına, satır kadar uzun, konuşmacısı ve metniyle adlandırılmış bir işaretçi. Zaman kodları
projenin kare hızındadır (yoksa 25; 23.98, 29.97 ve 59.94 saniyede 24, 30 ve 60 kare sayar,
non-drop-frame) ve yeni bir zaman çizelgesinin başı olan 01:00:00:00&apos;da başlar;
00:00:00:00&apos;da başlayan bir zaman çizelgesi için startHours değerini 0 yapın.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Konuşmacı filtresi: bir konuşmacının satırları olmadan SRT. O konuşmacının adını != işaretinden
sonraki tırnakların içine yazın; daha fazla konuşmacı için her adla &quot;and st.speaker != ...&quot;
ekleyin. Kalan satırlar 1&apos;den numaralanır.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Saniyede 23.98 kare ile Final Cut Pro (24000/1001). Her süre tam sayıda karedir ve kare × 1001/24000s
olarak yazılır. Başlıkların metni satırın metnidir (örnek menüsünün çeviri biçimleri bunu
çeviriyle ya da metin ve çeviriyle değiştirir).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Saniyede 24 kare ile Final Cut Pro. Her süre tam sayıda karedir ve kare × 1/24s
olarak yazılır. Başlıkların metni satırın metnidir (örnek menüsünün çeviri biçimleri bunu
çeviriyle ya da metin ve çeviriyle değiştirir).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Saniyede 25 kare ile Final Cut Pro. Her süre tam sayıda karedir ve kare × 1/25s
olarak yazılır. Başlıkların metni satırın metnidir (örnek menüsünün çeviri biçimleri bunu
çeviriyle ya da metin ve çeviriyle değiştirir).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Saniyede 29.97 kare ile Final Cut Pro (30000/1001), non-drop-frame zaman kodu. Her süre tam sayıda karedir ve kare × 1001/30000s
olarak yazılır. Başlıkların metni satırın metnidir (örnek menüsünün çeviri biçimleri bunu
çeviriyle ya da metin ve çeviriyle değiştirir).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Saniyede 30 kare ile Final Cut Pro. Her süre tam sayıda karedir ve kare × 1/30s
olarak yazılır. Başlıkların metni satırın metnidir (örnek menüsünün çeviri biçimleri bunu
çeviriyle ya da metin ve çeviriyle değiştirir).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Saniyede 50 kare ile Final Cut Pro. Her süre tam sayıda karedir ve kare × 1/50s
olarak yazılır. Başlıkların metni satırın metnidir (örnek menüsünün çeviri biçimleri bunu
çeviriyle ya da metin ve çeviriyle değiştirir).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Saniyede 59.94 kare ile Final Cut Pro (60000/1001), non-drop-frame zaman kodu. Her süre tam sayıda karedir ve kare × 1001/60000s
olarak yazılır. Başlıkların metni satırın metnidir (örnek menüsünün çeviri biçimleri bunu
çeviriyle ya da metin ve çeviriyle değiştirir).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Saniyede 60 kare ile Final Cut Pro. Her süre tam sayıda karedir ve kare × 1/60s
olarak yazılır. Başlıkların metni satırın metnidir (örnek menüsünün çeviri biçimleri bunu
çeviriyle ya da metin ve çeviriyle değiştirir).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Süreler, projenin kare hızında SMPTE zaman kodlarıdır
(saat:dakika:saniye:kare), yoksa 25; 23.98, 29.97 ve 59.94, 1000/1001 çarpanıyla 24, 30 ve 60
olarak yazılır. Satırın italik, kalın, altı çizili ve üstü çizili kısımları span&apos;dir (ttml
filtresi). xml:lang değerini altyazıların diline ayarlayın.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: proje ve satır başına bir nesne, süreler milisaniye ve metin olarak. Metinler JSON
dizeleri için esc ile kaçışlanır; JSON onun kaçışlı kesme işaretine gerek duymadığından,
ardından gelen replace kesme işaretini olduğu gibi geri yazar.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Şarkı sözleri: her satırın başında bir satır, [dakika:saniye.salise], dakikalar saati geçince
saymaya devam eder.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Satırları bir tabloda olan Markdown; bir metindeki dikey çizgi kaçışlanır ve satır sonu
&lt;br&gt; olur.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: tek işlemde bir tablo ve satır başına bir INSERT. Metinler standart SQL dize
değişmezleri olarak tırnaklanır, her kesme işareti ikilenir (SQLite, PostgreSQL).
NO_BACKSLASH_ESCAPES olmayan MySQL için her |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; öncesine |replace:&quot;\&quot;,&quot;\\&quot;
ekleyin; böylece ters eğik çizgi ters eğik çizgi olarak kalır.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Paragraflar halinde bir transkript: konuşmacı değiştiğinde, başında konuşmacı ve zaman olan yeni
bir paragraf; bir konuşmacının satırları tek paragrafta sürer.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Süreler saat:dakika:saniye.milisaniye biçiminde medya süreleridir.
Satırın çevirisi varsa ikinci bir satırdır; satırın italik, kalın, altı çizili ve üstü
çizili kısımları span&apos;dir (ttml filtresi). xml:lang değerini dile ayarlayın.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Satırlar en yeniden başlayarak: canlı bir transkript yukarıdan okunur.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Her satır zamanıyla, ardından bir sonraki satırda çevirisi.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>Yanıt yoldayken metin değiştirildi; değişikliğiniz korunuyor.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Kaydedilmedi: %1. Metin burada kalır ve mümkün olur olmaz kaydedilir.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Yerleşik “%1” öğesini geri yükle</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Yerleşik metni geri yüklemek düzenleyicideki metnin yerini alır.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Hiçbir şey yapıştırılmadı: satır %1 karakter olurdu ve bu kutu en fazla %2 karakterlik satırları alır. Metin hâlâ panoda.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Hiçbir şey yapıştırılmadı: panodaki %1 karakter %2 karakterlik bir satır oluştururdu ve bu kutu en çok %3 karakterlik satır alır. Metin hâlâ panoda.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Hiçbir şey yapıştırılmadı: seçili %1 karakter %2 karakterlik bir satır oluştururdu ve bu kutu en çok %3 karakterlik satır alır. Bulundukları yerde hâlâ seçili.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Hiçbir şey bırakılmadı: satır %1 karakter olurdu ve bu kutu en fazla %2 karakterlik satırları alır.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Kayıt dosyası kayıt sırasında %1 olarak yeniden adlandırıldı; kayıt onun içinde sürdü ve yeni adıyla listeleniyor.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Kayıt dosyası kayıt sırasında çöp kutusuna taşındı; çöp kutusundan çıkarıldı ve kaydedilen her şey %1 içinde.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Kayıt dosyası kayıt sırasında kaldırıldı; kaydedilen her şey %1 içine geri kondu.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Kayıt dosyası kayıt sırasında kaldırıldı ve kaydedilenler geri konamadı: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Kayıt dosyası kayıt sırasında program dışında boşaltıldı ya da kısaltıldı ve artık hiçbir kısmı oynatılamıyor; hiçbir dosya saklanmadı.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Kayıt dosyası %1 kayıt sırasında program dışında boşaltıldı ya da kısaltıldı: ondan önce yazılanlar kayboldu, kalanın oynatılabilen kısmı saklandı.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>%1 dosyası program dışında boşaltıldı ya da kısaltıldı: %3 boyutunun %2 kadarı kaldı, bu yüzden oynatılmıyor, dönüştürülmüyor ya da birleştirilmiyor.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>%1 içine çıkarılmakta olan ses program dışında boşaltıldı ya da kısaltıldı, bu yüzden saklanmadı.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Sırası gelmeden durduruldu.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Çevrilirken durduruldu.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Toplu çeviri durduruldu</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Tüm projeler çevrildi</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Hiçbir proje çevrilmedi</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Bazı projeler çevrilmedi</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Çevrilenler:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 boş olurdu: bir satır boş bir metinle değil, işaretiyle silinir.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow %1 döndürdü; bu bir satır, satır listesi ya da boş değil.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>processRow’un döndürdüğü listenin %1. öğesi bir satır değil, %2: liste dışarıda bırakıldı.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(satırın toplam %1 karakteri vardı)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>İlk %1 satırın tümü başarısız oldu, bu yüzden başka satır gönderilmedi.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Hizmet yanıt vermeden durduruldu.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>Hizmet, gösterilecek bir şey içermeyen %n yanıt gönderdi.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Toplu İndirme</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>Projelerin silinmesi</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>Projelerin sıfırlanması</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Projelerin bir gruba taşınması</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Yeniden Başlat</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1, program kapandığında yarıda kaldı: %3 projeden %2 tanesi tamamlandı.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Tamamlanmayan: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>“%1” grubuna taşındı.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Bu satırın sesi çalınamadı: ses dosyası okunamadı.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Bu satırın sesi çalınamadı: bu bilgisayarda çalışan bir ses çıkışı yok.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Bir zaman kaydırması bu satırı 0:00 öncesine taşıdı ve satır orada kesildi.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Seçili diğer projelerin ayarları “%1” projesinin ayarlarıyla değiştirilsin mi?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Medyanın verileri bozuk ya da okunamayan bir biçimde</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Medya beklenenden erken bitiyor</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>Yüklü FFmpeg bu biçimi veya kodeki işleyemiyor</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>Medyada böyle bir parça yok</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>Sunucu medyayı reddetti veya gönderemedi</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg bir hatayla durdu; özgün ileti programın günlüğünde</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Gösterilen diller</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Kayıt için ses sunucusu yok</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>Bekliyor, henüz hazırlanmadı (%1): %2. Yer açıldığı anda hazırlanacaklar.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Bu klasör zaten izleniyor: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Bu klasör, zaten izlenen bir klasörün içinde: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Bu klasör, zaten izlenen bir klasörü içeriyor: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>İzlenen %1 klasörü yok: geri gelir gelmez yeniden izlenecek.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>İzlenen %1 klasörü geri geldi ve yeniden izleniyor.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>%1 medyası, sesi çıkarıldıktan sonra değişti: sesi yeniden çıkarılıyor.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>%1 dosyasından çıkarılan ses eksik ya da bozuk: medyadan yeniden çıkarılıyor.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Zaten bir proje, yeniden eklenmedi: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>İzlenen bir klasörde yeniden adlandırıldı, projesi onu izliyor: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Başlatılmadı, çalışmayı beklemiyor (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Yazdıklarınız henüz kaydedilmedi</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Kaydedilmedi: %1. Siz atmadıkça bekler ve mümkün olur olmaz kaydedilir.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Kaydedilmedi: %1. Şimdi çıkmak onu atar; beklerse mümkün olur olmaz kaydedilir.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Beklesin</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>At ve Çık</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon bu dosyaları okuyamadı ve her birini dokunmadan yanında yeni bir adla sakladı:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (kenara taşınamadı ve olduğu gibi bırakıldı)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon standart ayarlarıyla başlıyor; projeleriniz korunuyor.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Quillon&apos;un ayar dosyası bulunamadı, bu yüzden Quillon standart ayarlarıyla başlıyor; projeleriniz korunuyor: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Bu ayarlar en son Quillon&apos;un daha yeni bir sürümü tarafından kullanıldı (derleme %1; bu derleme %2); bu sürüm onun verilerini doğru okuyamayabilir. Hiçbir şey değiştirilmedi. Daha yeni sürümü yeniden başlatın ya da ayar dosyasını kenara taşıyın: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Quillon&apos;un ayarları %1 konumuna kaydedilemiyor, bu yüzden şimdi yapılan değişiklikler yalnızca Quillon kapanana kadar geçerli.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Bazı satırları seslendirmek kendi sürelerinden uzun sürüyor; bu yüzden sonraki konuşma kendi satırlarından %1 sn&apos;ye kadar geç başlıyor.</translation>
    </message>
</context>
</TS>
