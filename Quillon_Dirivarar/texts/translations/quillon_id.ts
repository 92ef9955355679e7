<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Preferensi</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Tidak dapat menulis WAV pemisahan pembicara untuk:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Tidak dapat dilakukan di posisi fokus keyboard saat ini</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>Daftar proyek tetap di jendela utama: pilih tab proyek untuk memindahkannya ke jendela tersendiri</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Grup proyek dimatikan di preferensi</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Tab ini sedang ditampilkan</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Halaman web produk belum diatur</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>Hapus “%1”?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Unduhan model selesai</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Berhenti</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Ketuk untuk mencoba demo singkat, waktu</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Multibahasa</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Terjemahan</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Kesalahan sistem, tidak dapat mengambil folder data aplikasi sistem.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Tes selesai, total waktu:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Total waktu konversi</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Hasil</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Tidak dapat mengakses file media.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Gagal mengekstrak media ke WAV.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Dibuat pada</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Durasi</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Pilih baris.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Pilih mode pemrosesan (model) terlebih dahulu.</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Proyek harus diproses (ditranskripsi) dulu sebelum editornya dapat dibuka.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Beberapa entri kamus dilewati: %1. Pencocokannya terlalu lama atau penggantiannya gagal, jadi baris tersebut dibiarkan apa adanya; entri lain sudah diterapkan.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>&quot;%1&quot; pada %2 baris</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>&quot;%1&quot; pada 1 baris</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Pola ini tidak dapat dikompilasi (%1), jadi entri ini tidak mengganti apa pun.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Menerapkan kamus…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Merender template…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>File audio belum diekstrak.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Menginisialisasi model</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Praproses</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Belum diatur</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Kanal audio</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Berhasil disalin</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segmen</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Subtitel</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Pembicara</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Ukuran font subtitel</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Memuat media...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Menghentikan...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Tidak ada baris untuk diterjemahkan.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Tidak diterjemahkan: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Baris tidak diterjemahkan: %1. Baris tersebut mempertahankan teks sebelumnya. Alasan pertama: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Baris tidak diterjemahkan: %1. Baris tersebut mempertahankan terjemahan sebelumnya. Alasan pertama: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Baris tidak diterjemahkan: %1. Baris tersebut tetap belum diterjemahkan. Alasan pertama: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Baris tidak diterjemahkan: %1. Baris yang sudah memiliki terjemahan mempertahankannya (%2); sisanya tetap belum diterjemahkan. Alasan pertama: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Mulai massal</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Terunduh</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Terjemahkan</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Izin Perekaman Layar Diperlukan</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Mulai Rekam</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Framework Whisper belum diinisialisasi.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Kesalahan format waktu subtitel.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Gunakan pintasan Spasi untuk memutar atau menjeda dengan cepat.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Atur kunci API Google Translate di Preferensi terlebih dahulu.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Pilih bahasa.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Subtitel Editor</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Gaya Subtitel</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Transkripsikan</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>Aplikasi</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Mik</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>Penggabungan selesai</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Gabungkan</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Gulir Otomatis</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Perekaman memerlukan izin mikrofon. Izinkan di pengaturan sistem.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Menggabungkan...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Bantalan</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Batalkan Ekspor</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>Ekspor dihentikan.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Gagal menggabungkan file audio.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Tidak ada baris yang dipilih di tabel.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Baris</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Proyek</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Ekspor Media Baris Terpilih</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Potong rentang baris terpilih menjadi klip media baru.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Rentang</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Tanda</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Proyek</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Tampilkan file media di pengelola file</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Atur kunci langganan dan endpoint Microsoft Translator di Preferensi terlebih dahulu.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>Klip audio subtitel tidak ada:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Unduh Klip Audio Terpilih</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Multibahasa</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Proyek stream tidak memiliki file audio hasil ekstraksi.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Proyek tidak dapat diakses.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Buat snapshot subtitel proyek saat ini</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Nama Snapshot</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Snapshot</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>Selisih waktu mulai dan selesai baris kurang dari 1 md.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Baris Terpilih</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>Pemroses JavaScript</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Baris yang diubah</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Setel Halus</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Semua Subtitel</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Simpan ke File</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Gabungkan Pengulangan Beruntun</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Gabungkan subtitel yang sama di baris berurutan menjadi satu baris.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Digabung</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Tidak ada baris yang perlu digabung.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Beralih antara jendela biasa atau tab jendela utama</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>Bertab</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Atur preferensi mesin terjemahan terlebih dahulu.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Transkripsi Ulang</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Tulis Balik</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Tulis balik hasil transkripsi saat ini ke snapshot sumber.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Sumber</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>Snapshot sumber adalah</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Ekspor Massal</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>Potongan</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Tidak ada potongan yang dicentang. Centang dulu potongan yang ingin disimpan.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Trek</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Resolusi</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Cepat</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Seimbang</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Kurangi Pengulangan</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Masukkan kunci API Deepgram terlebih dahulu.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>API Deepgram Jarak Jauh</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Pemisahan Pembicara</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Menerjemahkan</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Akurasi</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Bungkus Baris</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Layar penuh (atau ketuk dua kali)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>Mengirim email...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Format Gaya Subtitel</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Ubah Waktu Massal</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Membuat masker video...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>File bertambah besar setelah proyek ini dibuat darinya: proyek hanya berisi sebagiannya. Tambahkan file lagi untuk membuat proyek dari keseluruhannya.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Proyek tidak ada.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Penggantian hasil pyannote selesai</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Bersihkan Pembicara</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Tidak dapat memperoleh izin akses file.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Sepertinya Anda mengalami masalah izin akses file. Tambahkan file media lagi atau perbaiki di jendela akses file.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Kata kunci yang cocok</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Instruksi</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Bahasa Campuran</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Prompt Sistem</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM berjalan</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>Host tidak valid.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Penguatan Dialog</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Film / Anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Grup Kamus</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Instal model bahasa terlebih dahulu.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Dalam transkripsi langsung, Anda dapat memakai snapshot kosong ini untuk memulai bagian baru transkrip tanpa menghentikan rekaman.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Izinkan terjemahan sebagian dari kalimat sebelum selesai. Terjemahan muncul lebih cepat tetapi bisa berubah seiring kalimat berlanjut.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Ekspor baris terpilih dalam format SRT ke papan klip.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Gabungkan Berdasarkan Tanda Baca Akhir</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Gabungkan otomatis berdasarkan tanda baca akhir: baris yang belum mengakhiri kalimat digabung dengan baris berikutnya.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>Salin URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Pilih Stream Massal</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Masukkan kata kunci awalan untuk memilih format unduhan otomatis secara massal (misalnya &quot;mp4&quot; atau &quot;720p&quot;).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Hapus snapshot ini</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Semua Baris</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Format Ulang Berdasarkan Tanda Baca</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Sebagian</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Simpan ke</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Buka cepat proyek stream di jendela kecil</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Server suara (PulseAudio atau PipeWire) tidak dapat dihubungi, sehingga mikrofon tidak dapat direkam. Jalankan server suara untuk pengguna Anda, lalu coba lagi.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>Layanan tangkapan layar desktop menolak membagikan layar, atau tidak ada portal desktop yang merespons. Izinkan berbagi layar saat desktop meminta, atau pasang xdg-desktop-portal beserta portal untuk desktop Anda.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>File model tidak dapat diakses.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Mengambil model...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Tidak dapat menguji dua model sekaligus. Tunggu hingga tes sebelumnya selesai.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Tidak dapat mengunduh dua model sekaligus. Tunggu hingga unduhan saat ini selesai.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Konten Mode Teks</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Snapshot Baru</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Font Kustom</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Proyek belum memiliki data transkripsi. Transkripsikan terlebih dahulu.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Pilih perangkat input suara.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Opsi Bahasa CJK</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Catatan proyek: catat sementara informasi tentang proyek ini di sini. Catatan disimpan otomatis.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Jika teks asli atau terjemahan berisi karakter Tionghoa, Jepang, atau Korea, aktifkan ini agar baris dibungkus dan diberi jarak dengan benar.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Bungkus Baris</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>File audio yang tidak dapat diekstrak dari proyek berbasis teks (SRT atau FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Pintasan</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Rapat</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>Transkripsi ulang otomatis memangkas audio asli ke rentang terpilih dan hanya mentranskripsi bagian itu; baris baru menggantikan baris terpilih.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Bab</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Cukup pilih satu kemunculan kalimat yang berulang lalu transkripsi ulang rentang di sekitarnya; biasanya model memulihkan ucapan yang hilang.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Jika audio berisi beberapa bahasa saat transkripsi langsung, pilih model multibahasa dan atur bahasa ke deteksi otomatis.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Perbaikan Otomatis Tanda Hubung</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Otomatis memecah baris transkripsi yang diawali tanda hubung menjadi satu baris untuk setiap pembicara.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Subtitel sedang diselaraskan secara massal, harap tunggu...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Putar Segmen</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Koreksi Ejaan Kata</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Ekspor Video atau GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Aktifkan / Nonaktifkan</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Catatan Proyek</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Masukkan dulu informasi penting yang ingin Anda berikan kepada AI.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Pemisahan pembicara sedang berlangsung...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Kit</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Buat endpoint API untuk terhubung ke layanan LLM terlebih dahulu.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>File Teks Terstruktur</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Asli</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Aktifkan Kamus</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Asli + Terjemahan</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Kode Waktu</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Gagal menginisialisasi klien Ollama.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Preset Model</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Terbaru</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Proyek saat ini berisi banyak baris. Membuat snapshot baru untuk setiap bagian rekaman yang baru menjaga editor tetap cepat.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Deteksi</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Tampilkan bilah samping grup proyek (disarankan jika Anda bekerja dengan banyak proyek).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Semua Proyek</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Skala Font</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Spasi Baris</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Jendela Pratinjau Mengambang</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>Langsung</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Hanya Audio</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Transkripsi Langsung</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Template Kustom</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Model tidak ada.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>Di macOS 26 dan yang lebih baru, Anda dapat memakai model ucapan bawaan di perangkat yang tidak perlu diunduh.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Mengerti, jangan tampilkan pesan ini lagi</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Sintesis Suara</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>File cloud belum diunduh.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Ekspor ke Obsidian...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Ekspor ke Obsidian (Terbaru)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Ekspor ke MP4 Audio...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Ekspor sebagai file video MP4 khusus audio dengan gambar hitam polos dan subtitel sebagai trek softsub.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Ekspor ke MP4 Audio (Terbaru)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Lebih Banyak Jeda</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>Di menu rekam cepat pada bilah status, Anda dapat memilih untuk hanya menampilkan proyek langsung yang ditandai.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Pengaturan Kamus</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Manajemen Model</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Mengaktifkan Flash Attention dapat meningkatkan kecepatan transkripsi secara signifikan pada perangkat keras yang didukung.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Atur editor default ke mode teks besar saat Anda membuka proyek.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Bersihkan Thumbnail</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Resolusi Video Asli</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Cara kerjanya: sampel audio diperiksa dulu oleh detektor aktivitas suara, dan hanya bagian yang berisi ucapan yang dikirim ke model. Ini mengurangi halusinasi di bagian yang senyap.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Simpan file JSON asli stempel waktu per kata.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Ekspor JSON Stempel Waktu Kata</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Antrean</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Selesai</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Kamu adalah penerjemah Inggris-Jerman. Terjemahkan teks yang diberikan antara bahasa Inggris dan Jerman: Inggris ke Jerman, Jerman ke Inggris. Balas hanya dengan terjemahannya, tanpa catatan atau tanda kutip.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Kamu adalah penerjemah Inggris-Korea. Terjemahkan teks yang diberikan antara bahasa Inggris dan Korea: Inggris ke Korea, Korea ke Inggris. Balas hanya dengan terjemahannya, tanpa catatan atau tanda kutip.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Kamu adalah penerjemah Inggris-Jepang. Terjemahkan teks yang diberikan antara bahasa Inggris dan Jepang: Inggris ke Jepang, Jepang ke Inggris. Balas hanya dengan terjemahannya, tanpa catatan atau tanda kutip.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Terjemahan Multibahasa</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Konteks yang terlihat oleh AI pada prompt berikutnya: dikirim ke AI bersama prompt Anda berikutnya.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Perbaikan Masalah File</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>File di bawah ini tidak dapat dibaca atau ditulis lagi. Arahkan lagi masing-masing ke file atau foldernya.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Izin baca file biasanya terpengaruh oleh perubahan sistem: file atau folder dipindahkan, diganti nama, atau dihapus, atau izinnya berubah.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Perbaiki semua izin file terlebih dahulu.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>File ditambahkan ke folder pantauan</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Folder ekspor otomatis WAV</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Hapus tautan folder</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Gunakan tombol pintasan untuk mengatur ukuran font.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Font Teks Kiri</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Font Teks Kanan</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Font Teks Transkripsi</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Font Teks Terjemahan</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Pemeriksaan izin tulis folder berhasil</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>Folder tidak memiliki izin tulis</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>File dengan nama yang sama dengan proyek sudah ada di folder ini</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Anda dapat mengklik nama proyek di atas untuk mengeditnya</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Tampilan</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Masuk Layar Penuh</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Keluar Layar Penuh</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Ganti Tema Terang / Gelap</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Keluar akan menghentikan tugas aplikasi yang sedang berjalan.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Berkas masih sedang ditulis: hentikan perekamannya terlebih dahulu. Tidak ada yang diubah.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Menutup akan menghentikan perekaman yang sedang berjalan.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Langsung mulai merekam.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>Rekaman terlalu pendek untuk berisi suara; tidak ada berkas yang disimpan.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Keluar akan menghentikan perekaman yang sedang berjalan.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Setel ulang media ke keadaan awal?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Ulangi</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Spasi)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Tambah Media</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Tidak ada proyek terpilih yang sedang menunggu atau mengantre. Mulai massal memasukkan proyek yang menunggu ke antrean dan mengeluarkan yang sudah mengantre.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>Merekam dalam transkripsi langsung memerlukan izin Perekaman Layar. Jika baru saja mengizinkannya, mulai ulang Quillon.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Cari konten subtitel di semua proyek</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Tampilkan catatan perubahan versi, panduan penggunaan, dan bantuan</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Ada beberapa cara menambahkan media: seret dan lepas file atau folder ke daftar, tempelkan, atau pilih di sini.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>Tambah URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Tambahkan URL video dari YouTube, Instagram, TikTok, dan lainnya</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Ini pertama kalinya jendela utama ditutup: Quillon tetap berjalan di bilah status. Anda dapat mengubahnya di Preferensi.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>Media proyek URL belum diunduh.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Model Whisper sedang dikompilasi terlebih dahulu, tunggu hingga selesai.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Anda perlu menambahkan Incoming Webhook ke workspace Slack Anda terlebih dahulu, lalu tempel URL-nya di bawah.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Nama Proyek</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Transkripsi Selesai</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>URL Incoming Webhook</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Potong media dengan cepat menjadi potongan, lalu segera ekspor atau transkripsikan.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Pratinjau Tersemat</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Editor Subtitel</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Edit baris subtitel, waktu, dan pembicara hasil pemrosesan.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Pemutar video tersemat untuk mempratinjau subtitel bersama media.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Transkripsi Langsung</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Rekam audio dari mik atau aplikasi dan transkripsikan secara real time.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Aktifkan / nonaktifkan transkripsi otomatis saat media ditambahkan</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Pantau perubahan media di folder, lalu transkripsikan file baru secara otomatis</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>Tes Email</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>Pengaturan email berhasil!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Terdeteksi file hasil pyannote baru untuk proyek</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>Tugas transkripsi proyek belum dimulai:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Tidak dapat mengambil isi hasil pyannote:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Proyek belum siap mengganti pembicara pyannote; pembicara diterapkan setelah transkripsi selesai.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Proyek berisi hasil pyannote, pembicara diganti otomatis.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Mendukung penggunaan alat pyannote Python untuk pemisahan pembicara.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Jika notifikasi Slack dikonfigurasi, Quillon mengirim pesan ke kanal Anda setiap kali proyek selesai.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Tambahkan koneksi LLM terlebih dahulu.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Nama proyek berikutnya yang diproses. Anda dapat mengubah urutan dengan prioritas proyek.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Atur direktori ekspor WAV pyannote di halaman pengaturan pemisahan pembicara terlebih dahulu.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Aktifkan dulu opsi Izinkan pelaporan kesalahan di pengaturan privasi agar masukan Anda dapat dikirim.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Mengirim...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Kirim Masukan</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Anda dapat memberi masukan dalam bahasa Anda sendiri. Jika mau, tinggalkan alamat email agar kami dapat membalas.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Tekan Print Screen untuk menangkap layar terkait, lalu unggah gambar ke layanan hosting gambar dan tempel tautannya di sini.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Saran atau deskripsi masalah</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Terima kasih atas masukan Anda!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Jangan kirim masukan yang sama berulang kali.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Masalah</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Sepertinya baru saja terjadi crash. Jika masalah terulang, jelaskan apa yang sedang Anda lakukan saat itu terjadi.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Jendela stream tidak ditemukan</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Pintasan global tidak tersedia di desktop ini.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Aplikasi lain sudah memakai %1; pilih pintasan lain.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Tombol ini tidak dapat dipakai sebagai pintasan global.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>Pintasan global lainnya sudah memakai %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Mendukung</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Jumlah tab jendela yang sedang terbuka</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Tampilkan/Sembunyikan Bilah Samping</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Aktifkan fitur terjemahan di pengaturan bahasa proyek terlebih dahulu.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Hanya yang Ditandai</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Beberapa Mesin Transkripsi</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Mendukung whisper.cpp, Parakeet, pengenal suara sistem, dan Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Unduh model Whisper terkecil untuk memulai dengan cepat.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Lewati layar unduhan model awal dan langsung ke jendela utama.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Coba Demo</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL disalin</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>Tugas perekaman telah dihentikan dan disimpan otomatis.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Proyek Selesai</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>Mesin proyek ini, whisper.cpp, memerlukan model, dan belum ada yang diunduh. Unduh model di Preferensi › Model.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Konfirmasi penghapusan proyek transkripsi</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Tidak dapat mengakses model</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Diarsipkan</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Demo ini: minimal gunakan model Base atau lebih besar. Unduh model di preferensi model.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Demo ini: disarankan memakai Medium atau model lebih besar untuk hasil lebih baik. Model saat ini:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Tetap Gunakan</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Status proyek saat ini tidak dapat dimulai.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Laporan Penggabungan</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Subtitel sumber tidak dapat dimuat. Apakah Anda menghapus snapshot sumber?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Gagal membagi audio media menjadi potongan berdasarkan jeda senyap.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Gunakan QuickCut di pengaturan model AI untuk memotong media terlebih dahulu.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Proyek selesai</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Selesai pada</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Transkripsi dimulai</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Waktu file ditambahkan</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Yakin ingin menghapus grup terpilih? Semua proyeknya menjadi tanpa grup.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Mengunduh...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Jika daftar model tidak dapat ditampilkan, periksa apakah jaringan Anda dapat menjangkau hub model, atau ganti server unduhan.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>Penggunaan pertama setiap model CoreML lokal bisa memakan waktu tambahan untuk mengompilasinya bagi perangkat ini; selanjutnya mulai dengan cepat.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Encoder Audio</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Decoder Teks</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Saat isi awal prompt aktif, token bahasa tugas dan jenis tugas dipaksakan ke dalam prompt decoder.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Isi Awal Prompt</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Saat isi awal cache aktif, decoder mencoba memakai tabel pencarian cache key-value yang sudah dihitung untuk token prompt alih-alih menghitungnya, sehingga decoding lebih cepat.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Isi Awal Cache</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Berapa banyak worker yang menjalankan transkripsi secara bersamaan.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Worker</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Mengatur keacakan awal loop decoding. Nilai lebih tinggi memberi hasil lebih beragam; 0 selalu memilih token yang paling mungkin.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Mengatur berapa kali decoder beralih ke temperatur lebih tinggi saat decoding gagal dalam pemeriksaan kualitas.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Fallback Maks</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Jumlah token untuk memeriksa apakah output terlalu berulang (pemeriksaan kompresi).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Token Pemeriksaan</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Jumlah token maksimum yang dihasilkan per loop.
Dapat diturunkan untuk menghentikan pengulangan tak terkendali.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Token Maks</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Hanya bahasa Inggris yang didukung</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Tampilan tabel tidak tersedia di mode Parakeet</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Bahasa Inggris, jeda 10 detik</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Model Parakeet TDT 0.6B dengan decoding Token Duration Transducer: transkripsi cepat dan akurat untuk bahasa Inggris dan 25 bahasa Eropa.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>Waktu mulai subtitel ini lebih dari 3 detik setelah akhir subtitel sebelumnya.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Bahasa Eropa (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Model Mesin WhisperKit</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Model Mesin FluidAudio</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Disetel</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Hapus Koma di Akhir</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Hapus Titik di Akhir</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Hanya model yang sudah diunduh yang muncul di pemilih model transkripsi.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Tidak dapat mengurai respons menjadi objek JSON</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Transkripsi gagal</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Klik untuk mengaktifkan atau menonaktifkan mode lebih banyak jeda baris untuk transkripsi langsung:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Anda dapat membuat template bernama &quot;Obsidian&quot; di pengaturan template untuk menyesuaikan catatan yang diekspor.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Bersihkan subtitel baris</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Bersihkan</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Hapus baris</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Sekarang mode edit</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Sekarang mode lihat</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Konten baris subtitel terpilih dapat dipecah, digabung, diubah, dan diatur ulang waktunya di sini. Arahkan kursor ke kontrol untuk melihat tips.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Cadangan cepat berhasil</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Tidak ada konten di papan klip</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>Konten papan klip bukan format SRT yang valid</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Menempel konten SRT akan mengganti konten subtitel saat ini. Snapshot subtitel saat ini disimpan. Lanjutkan?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Arahkan kursor untuk melihat tips</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>Konten di papan klip berformat pyannote. Tetapkan pembicaranya ke subtitel saat ini?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Karakter Baris</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Disarankan mencadangkan data subtitel saat ini terlebih dahulu.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Hapus Jeda Baris</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Pilih rentang baris yang berurutan untuk ditranskripsi ulang.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Tunggu hingga tugas saat ini selesai sebelum transkripsi ulang.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Tidak ditemukan baris yang berisi beberapa penanda pembicara (mis. &quot;- Hai - Halo&quot;).</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Setelah memilih satu atau beberapa subtitel berurutan, Anda dapat mengedit teks dan waktunya di sini.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Klik kanan pada panel tab di bawah untuk memilih panel yang ditampilkan.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Gagal mendeteksi format kode waktu yang valid</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Tempel Konten</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Baris subtitel yang dihapus</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Baris sedang dalam mode edit, ketuk untuk selesai mengedit.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Bersihkan Semua Tanda Edit</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Tandai baris. Nanti Anda dapat mengklik filter tanda untuk hanya menampilkan baris yang ditandai.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Jadikan Dapat Diedit</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Demi performa, baris secara default hanya-baca; jadikan baris terpilih dapat diedit untuk mengubah teksnya.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Terjemahkan baris terpilih</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Bersihkan Subtitel</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Bersihkan Terjemahan</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Hapus Pembicara</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Baris ini adalah baris duplikat</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Gabungkan baris terpilih menjadi satu baris</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Pecah</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Pecah konten per baris baru; membuat satu baris untuk setiap baris teks, dengan waktu dibagi sesuai panjang teks.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Ini baris hasil pemecahan. Klik sekali untuk menghapus tanda.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Ini baris hasil penggabungan. Klik sekali untuk menghapus tanda.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>Beberapa kata di baris ini telah diganti oleh kamus. Klik sekali untuk menghapus tanda.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Bersihkan Tanda</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Bersihkan semua tanda pecah, duplikat, peringatan, dan tanda lain pada baris terpilih.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Ditandai sebagai baris yang perlu diperbaiki manual</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Ditandai telah diubah oleh pemrosesan massal</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>Fitur setel halus dapat memecah, menggabung, mengubah, dan mengatur ulang waktu baris terpilih dalam satu jendela.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Ditambahkan oleh skrip</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Tambahkan baris baru di bawah baris terpilih</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Urungkan Perubahan Teks</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Saat mengedit teks dengan kolom teks default, gunakan ini untuk mengurungkan perubahan baris terpilih.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Tulis balik baris subtitel</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Masukkan URL webhook</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Penyiapan Skrip</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Baris ini menandai awal kalimat berulang</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Kalimat berulang</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Bagikan Teks</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Ekspor video dengan opsi hardsub atau menyematkan subtitel sebagai trek softsub, atau sebagai GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Sisipkan / Hapus Bab</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Hapus Isi</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Stempel Waktu</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Klik untuk memfilter dan hanya menampilkan konten subtitel yang terkait dengan potongan ini.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Buat Thumbnail Subtitel</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Cari</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Cari Saat Mengetik</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Tampilkan hasil pencarian saat Anda mengetik di kolom pencarian</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Tampilkan Pembicara</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Tampilkan Kontrol Terjemahan</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Preferensi Terjemahan</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Tata Letak Pratinjau Kiri / Kanan</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Tata Letak Pratinjau Atas / Bawah</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Mode Edit</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Semua subtitel kini dapat diedit; demi performa, matikan mode edit pada proyek yang sangat panjang.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Saat ini: mode edit. Cukup ketuk teks baris untuk mengeditnya.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Cepat ke baris terakhir yang dipilih</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Mode lihat: subtitel tidak dapat diedit langsung. Ketuk untuk beralih ke mode edit.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Ditemukan</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Tampilkan Tanda di Pratinjau</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Tampilkan bendera tanda di slider pratinjau media</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Konfigurasi Cari &amp; Ganti</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Setel Ulang Kata Kunci</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Setel ulang teks kata kunci pencarian dan teks pengganti</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Cari Duplikat</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Model Whisper AI terkadang menulis kalimat yang sama berkali-kali; temukan kalimat yang terduplikasi.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Template Ekspor Kustom</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Masalah yang diketahui: UI tabel terkadang menyimpan pilihan usang; bersihkan di sini.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Kalimat terduplikasi</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Buat cepat snapshot subtitel editor saat ini</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Cadangan Cepat</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Pemisahan Pembicara</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Tampilkan Bentuk Gelombang di Bawah Slider</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Kata kunci yang diawali karakter &quot;#&quot; akan dicari di teks terjemahan.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Kata yang sering diganti atau dicari dapat disimpan di konfigurasi pencarian dan dipilih dari menu.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Kata kunci mendukung kondisi ATAU: pisahkan kata dengan &quot;|&quot;.</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Sisipkan jeda baris di teks subtitel yang diedit</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>Ekspor SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Ekspor ke Final Cut Pro (30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Fokus ke kolom kata kunci pencarian</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Ubah pratinjau media ke layar penuh</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Gabungkan baris terpilih</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Gabungkan baris terpilih (juga mendukung tombol tunggal G)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Pecah baris terpilih (juga mendukung tombol tunggal P)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Setel halus beberapa baris terpilih (juga mendukung tombol tunggal T)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Kirim (simpan) cepat di jendela pecah atau setel halus</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Urungkan atau ulangi perubahan subtitel terpilih</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Hapus baris yang sedang dipilih</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Jadikan baris terpilih dapat diedit</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Pilih baris lalu coba</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Pilih semua baris editor</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Perbarui massal rentang waktu semua baris (geser atau regangkan)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Lompat cepat pemutar video: 5 atau 30 detik (dengan ⇧) mundur atau maju</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Tampilkan Ucapan</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Hapus tips hitungan baris berulang</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Ke kalimat berulang berikutnya</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Gunakan kamus untuk mengganti baris yang cocok</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Gunakan kamus untuk mengganti semua baris</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Ubah kecepatan pemutar</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Cadangan kosong cepat</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Anda dapat menyeret dan melepas file SRT ke sini untuk mengimpornya sebagai snapshot.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT Papan Klip sebagai Snapshot</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Anda dapat memakai GPT untuk mengoptimalkan hasil format SRT, lalu menyalin dan mengimpornya di sini sebagai snapshot baru.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Klik untuk menampilkan baris terpilih dalam popup singkat</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Hanya tampilkan 5 baris pertama</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>SRT Papan Klip Ganti Baris</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>Karena batas ukuran teks pada model bahasa besar, Anda dapat mengirim baris secara bertahap, lalu menempel setiap bagian SRT yang dikembalikan di sini untuk mengganti baris yang sesuai.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Sinkronkan pilihan dengan subtitel yang diputar di pratinjau</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Memakai snapshot default</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>Buka FCPXML Otomatis</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Setelah mengekspor file FCPXML, langsung buka di Final Cut Pro.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Ukuran font subtitel pratinjau</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Beralih tampilan teks atau tampilan tabel</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Editor Bentuk Gelombang</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Gagal memuat data bentuk gelombang</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Membuat bentuk gelombang...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Menganalisis keyframe untuk batas adegan...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Membuat thumbnail</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Tampilkan di Bentuk Gelombang</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Tampilkan di Baris Subtitel</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Toolbar Ringkas</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Jadikan tab yang sedang terbuka sebagai panel default; semua proyek berikutnya terbuka dengannya.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Jadikan Default</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>Impor Subtitel SRT</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Tampilkan hanya teks subtitel, sembunyikan kode waktu dan tanda</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Anda dapat menerapkan pengaturan dengan cepat dengan menekan tombol angka yang sesuai saat baris dipilih.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Enter di kolom ini hanya menampilkan baris pembicara tersebut (kosongkan kotak pencarian untuk melihat semua baris lagi); Ganti mengubah pembicara di kiri menjadi nama di kanan pada semua baris. Nama tombol cepat diatur dengan tombol pertama di bilah ini.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Atur nama pembicara yang sering dipakai untuk pilihan cepat, dipisahkan dengan &quot;;&quot;.</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Pemfilteran</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Buat Ulang</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Buka Folder Thumbnail</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Tampilkan Toolbar Edit Thumbnail</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Giliran Pembicara</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Buat thumbnail untuk semua baris subtitel</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Sebelum memakai fitur ini, jalankan analisis pembicara (pemisahan pembicara) agar giliran pembicara diketahui.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>Ekspor Contoh HTML</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Setelah membuat thumbnail, Anda dapat merujuknya di template ekspor melalui path thumbnail setiap baris.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Lebar Thumbnail Ekstraksi</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Ukuran Tampilan Thumbnail</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Posisi Thumbnail</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>Tipe DeepL gratis wajib memasukkan kunci API.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>Tipe DeepL kustom wajib memasukkan kunci API.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>Tipe DeepL lokal wajib memasukkan alamat host.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Setel Ulang</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>Menunggu di antrean, akan mulai otomatis saat proyek yang berjalan selesai.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Keluar dari antrean</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Mulai proses konversi AI</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Praproses audio media (jika media besar, butuh waktu)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Pratinjau hasil konversi atau edit subtitel</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Rekam</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Memakai modul CoreML</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>File media besar perlu waktu untuk memuat model dan memproses, harap tunggu.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Tampilkan di Pengelola File</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>File Audio</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Simpan file audio hasil ekstraksi</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Catatan tersimpan otomatis</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Total waktu proses</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>sisa %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Status potongan suara</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Progres transkripsi potongan suara saat ini</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>Prioritas tinggi diproses lebih dulu</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Mengunggah audio</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>Menunggu hasil</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Duplikat file proyek saja, tanpa hasil transkripsinya</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>Email gagal</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Shell Pyannote</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Salin baris perintah Python pyannote untuk proyek terpilih</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>WAV Pyannote</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Ekspor manual file WAV proyek ke folder WAV pyannote</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Ringkasan</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Mengurangi derau</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>Sub</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Klik ikon ini untuk mengatur apakah waktu ditampilkan di kolom.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>Video yang diimpor berisi file subtitel, yang telah diekstrak sebagai tugas subtitel. Klik untuk membukanya.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Catatan</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Kuliah</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Wawancara</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName adalah variabel yang otomatis mengambil judul jendela aplikasi yang direkam.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>Melakukan deteksi VAD</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>File lebih dari 20 menit. Beralih ke mode VAD untuk mengurangi halusinasi di bagian senyap yang panjang.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Opsi ini tidak dapat diubah setelah transkripsi proyek dimulai.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Tahan ikon ini dan seret baris terpilih ke bilah samping grup.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Tambah Grup</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Hapus Grup</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Edit Nama Grup</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Tidak ada grup proyek</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Tambah Grup Proyek</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Tampilkan Semua Proyek</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Setelah memilih proyek di daftar, tahan ikon seret dan lepaskan di grup untuk memindahkannya ke sana.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Anda dapat menonaktifkan fitur bilah samping sepenuhnya di Plugin pada jendela Preferensi.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Klik dua kali nama grup untuk mengganti nama</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Tanpa Grup</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Grup Baru</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Tampilkan Preset Grup</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Mengambang</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Atur format penamaan default untuk proyek transkripsi langsung baru.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Nama Otomatis</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Gunakan pengaturan terjemahan bahasa saat ini di proyek untuk menerjemahkan subtitel yang diimpor.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Gagal menyalin file ke papan klip</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>File berhasil disalin ke papan klip.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Mengambil</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Menginisialisasi</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>Aktifkan Mode VAD (Deteksi Aktivitas Suara)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Kompilasi pertama model selesai, waktu:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Gagal memotong audio.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Gagal membuat file gabungan sementara:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Potong audio proyek</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Info Media</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Mengekstrak subtitel tersemat...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Gagal membuat thumbnail.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>Gagal membuat file SRT.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>Ada tugas ekspor yang belum selesai. Tunggu hingga selesai.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Mengekspor...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Codec tidak dikenal:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Trek Audio</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Gagal menyisipkan bab.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Peringatan Waktu Lama</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>Saat pertama kali memakai model CoreML, kompilasinya untuk perangkat ini memakan waktu lama (beberapa menit). Selanjutnya mulai dengan cepat.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK, saya akan menunggu</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Batal (CoreML dapat dimatikan)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>Sedang ada tugas unduhan berjalan, tunggu hingga selesai.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>Model CoreML yang diunduh belum dikompilasi. Model dikompilasi saat pertama kali dipakai.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>Kompilasi modul CoreML biasanya dilakukan saat model pertama kali dipakai.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>Perbaikan status CoreML akan memaksa status model menjadi terkompilasi.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>Perbaikan Status CoreML</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Atur ke Status Terkompilasi</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Perbaikan gagal, hapus model yang diunduh lalu unduh lagi.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Redam Senyap di Awal</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Meredam transkripsi yang mendahului mencegah teks muncul sebelum ucapan dimulai.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Disetel Halus</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Redam Tanda Baca</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Redam pembuatan tanda baca (dan token non-ucapan lainnya) dalam output.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram unggul dalam transkripsi bahasa Inggris dan mendukung pemisahan pembicara; bahasa lain didukung oleh tingkat Whisper-nya.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Fitur transkripsi API Deepgram mengunggah audio ke layanan Deepgram; Anda memerlukan kunci API sendiri.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Thread</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Gunakan lebih sedikit thread jika Anda tetap ingin memakai komputer dengan lancar selama transkripsi.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>Ukuran file yang diunduh salah, coba lagi atau ganti server unduhan.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Ekstra</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Coba ganti server unduhan model di Preferensi.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Opsi Ekstra Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Opsi Ekstra WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Untuk akurasi transkripsi maksimal, gunakan Large.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Cara Memilih Mesin</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Mesin Transkripsi</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Tidak ada konfigurasi bahasa target.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Terjemahan tidak boleh berjalan di thread utama.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Tidak ada baris yang dipilih. Terjemahkan semua baris?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Kesalahan Terjemahan Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Mesin terjemahan Apple tidak didukung sebagai mesin terjemahan cepat di sini; pilih mesin lain.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>Host tidak boleh kosong</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Periksa konfigurasi layanan AI Anda (host, kunci API, dan model).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Pesan kosong</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Tidak ada respons choices</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Hasil template pesan kosong.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>Konten melebihi ukuran input pengguna maksimum.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Masih ada aksi massal LLM yang belum selesai, tunggu hingga selesai.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Jumlah baris SRT yang dikembalikan tidak cocok dengan baris subtitel yang dikirim:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>Konten yang dikembalikan tidak dapat diurai sebagai dokumen SRT yang valid.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>Dalam kasus ini disarankan memakai mode SRT-C untuk membuat subtitel yang sepenuhnya baru dari hasilnya.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Terjemahkan Baris</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Kamu adalah pakar terjemahan Inggris-Korea. Terjemahkan setiap baris yang dikirim pengguna ke bahasa Korea, pertahankan makna dan nadanya. Balas hanya dengan baris terjemahan, satu baris untuk setiap baris yang dikirim.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Satu AI per baris. Edit prompt untuk menentukan bahasa target yang Anda perlukan.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Ringkasan (Mode Teks)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Ringkas teks berikut dengan jelas dan padat, pertahankan poin penting, nama, dan angka. Balas dalam bahasa teks tersebut.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Ringkas konten artikel panjang</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Ringkasan (Tampilan Tabel)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Bisakah kamu memberikan ringkasan teks yang diberikan, termasuk topik utama, poin penting, dan kesimpulannya? Balas dalam bahasa teks tersebut.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Ringkas konten, hasilnya disimpan ke catatan proyek.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Mudah Dibaca</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Sisipkan jeda baris di tempat yang tepat untuk meningkatkan keterbacaan teks berikut. Jangan mengubah, menambah, atau menghapus kata apa pun.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Tingkatkan keterbacaan blok teks yang besar.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Kamu adalah pakar bahasa Inggris. Perbaiki semua kesalahan ejaan dan tata bahasa pada baris berikut tanpa mengubah maknanya. Balas hanya dengan baris yang sudah diperbaiki.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Meminta AI hanya mengembalikan baris yang diperbaiki mencegah perubahan apa pun di luar perbaikan ejaan.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Format Ulang Kalimat (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Kamu adalah asisten penyuntingan subtitel. Tinjau subtitel SRT berikut dan format ulang agar setiap subtitel berisi kalimat lengkap atau frasa yang wajar, sambil menyesuaikan kode waktunya. Balas hanya dengan SRT yang valid.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Kirim seluruh konten subtitel dalam format SRT dan biarkan AI memformat ulang kalimatnya; snapshot baru dibuat dari hasilnya.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Terjemahkan Beberapa Baris Sekaligus (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Saya akan memberikan konten subtitel dalam format SRT standar. Terjemahkan teks setiap subtitel ke bahasa Korea, tanpa mengubah nomor dan kode waktu, dengan jumlah subtitel yang sama. Balas hanya dengan SRT yang valid.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Kirim baris subtitel terpilih dalam format SRT agar AI menerjemahkannya beserta konteksnya; terjemahan ditulis balik per baris.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Pemisahan Pembicara (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Baca teks subtitel berformat SRT berikut dan kenali pembicaranya dari konteks. Awali teks setiap subtitel dengan nama pembicaranya diikuti titik dua, tanpa mengubah nomor dan kode waktu. Balas hanya dengan SRT yang valid.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Kirim konten dalam format SRT dan biarkan AI menetapkan pembicara secara otomatis dari konteks percakapan.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Penerjemah (Mode Teks)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Terjemahkan teks dan isikan ke panel kanan.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Kamu adalah pakar terjemahan Inggris-Jepang. Terjemahkan teks berikut ke bahasa Jepang dengan mempertahankan paragrafnya. Balas hanya dengan terjemahannya.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Contoh Input Pengguna</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Ini adalah potongan teks mirip subtitel yang diekspor dari transkrip video. Proses sesuai permintaan pengguna di bawah.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Anda dapat memasukkan teks secara manual untuk diproses, seperti kata kunci, nama, atau instruksi tambahan, sebelum menjalankan peran ini.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Gagal menginisialisasi konfigurasi AI</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Perangkat tidak memenuhi syarat</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence tidak aktif</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Model belum siap</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Alasan tidak diketahui</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Perlu izin Perekaman Layar untuk merekam layar dan audio aplikasi. Buka pengaturan sistem untuk mengizinkannya?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK, Ke Pengaturan</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Tidak dapat mengambil konten layar yang tersedia. Periksa izin Perekaman Layar.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Tidak dapat menambahkan penulis audio</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>Tidak dapat mulai menulis ke AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>Perekaman tidak didukung di mode edit; mode edit telah dimatikan.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Sisa Deepgram</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Tidak dapat mengambil proyek Deepgram, periksa kunci API Anda.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Transkripsi stream Deepgram memerlukan kunci API Deepgram diatur terlebih dahulu.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Tidak dapat menambahkan penulis video</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Pilih jendela video utama aplikasi yang akan direkam</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Pilih jendela aplikasi jika aplikasi memiliki beberapa jendela:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Segarkan jendela aplikasi yang tersedia</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Pilih layar saat merekam layar.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Aktifkan OpenAI Realtime API dengan tombol pengaturan terlebih dahulu.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>Uji terakhir layanan waktu nyata gagal: %1
Periksa alamat dan kuncinya di jendela uji yang terbuka sekarang, lalu sambungkan sekali di sana; kemudian mulai lagi.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Stream sedang berhenti, harap tunggu</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Proses</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Tampilan</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Perangkat</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Semua Aplikasi</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>Aplikasi tidak berjalan, klik untuk meluncurkannya</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Program tidak dapat dijalankan: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Tidak ditemukan perangkat input mikrofon.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Tidak dapat mengatur unit mik</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Tidak dapat menginisialisasi konverter</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Pilih satu baris di editor untuk dites.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Pilih jenis notifikasi.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Masukkan kata kunci untuk dites terlebih dahulu.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Tidak ada kata kunci yang cocok</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Masukkan alamat email penerima</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Inisialisasi model gagal</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Dokumen</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>Tes OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Berhasil terhubung, Anda dapat mengobrol sekarang</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Server Aktif</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Ganti prompt sistem saat ini dengan prompt default?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>OpenAI Realtime API saat ini adalah versi pratinjau dan dapat berubah kapan saja; ditagih berdasarkan audio yang dikirim dan diterima.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Kirim Teks</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Kirim demo audio ucapan A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Kirim demo audio ucapan B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Deteksi Senyap</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Pilih folder yang akan dipantau terlebih dahulu.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Contoh format</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Tempel hasil pyannote ke kotak teks di bawah, lalu terapkan untuk menetapkan pembicara.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Setelah menaruh pyannote.py, edit file itu untuk mengatur token akses Hugging Face Anda.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Jika ekspor otomatis WAV diaktifkan untuk setiap proyek, hasilnya diambil otomatis begitu skrip menuliskannya ke folder.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Jalankan manual perintah di bawah ini di folder tersebut</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Menu konteks daftar proyek juga mendukung ekspor file WAV dan menyalin perintah ini untuk proyek terpilih.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Pembicara</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Unduh skrip pyannote.py ke folder</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote memerlukan format audio khusus (WAV 16 kHz mono); Quillon mengekspornya ke folder di bawah.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Folder Ekspor Otomatis WAV</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Panduan Integrasi Pyannote</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio adalah toolkit pemisahan pembicara yang ditulis dengan Python; alat ini mendeteksi siapa berbicara kapan.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>Penggunaan pertama memerlukan beberapa langkah yang memakan beberapa menit.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Strategi Ekspor WAV</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Setiap Proyek</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Pilih sesuai kebutuhan: jika hanya beberapa proyek yang perlu pembicara, pilih manual dan ekspor dari menu konteks daftar proyek.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Anda dapat menyalin hasil pyannote dari output baris perintah dan menempelkannya ke editor untuk menetapkan pembicara.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Ambang yang lebih rendah lebih mendekati senyap total, karena hanya bagian yang lebih pelan yang dianggap senyap; naikkan untuk rekaman yang bising.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Berapa lama senyap harus berlangsung agar deteksi menganggapnya senyap.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Pengenalan selesai. Gunakan ganti nama pembicara massal untuk memberi mereka nama asli.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Kurangi Derau</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Bentuk Gelombang Dapat Diseret</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Selaraskan otomatis posisi mulai dan akhir terbaik subtitel dengan ucapan di bentuk gelombang.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Perkirakan otomatis waktu mulai dan akhir setiap subtitel dari bentuk gelombang? Buat cadangan dulu; waktu semua baris akan berubah.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Selaraskan dengan Bentuk Gelombang</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Bukan bagian dari area subtitel</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Penyelarasan massal otomatis selesai</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Perpanjang ke Sebelumnya</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Perpanjang ke Berikutnya</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Deteksi Pergantian Adegan</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>Maju 0,1 Detik</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>Mundur 0,1 Detik</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Ambang yang lebih tinggi berarti hanya perubahan gambar yang signifikan yang dideteksi sebagai pergantian adegan.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Selaraskan Otomatis</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Tidak ada garis dasar derau latar yang terdeteksi, pemrosesan dilewati.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Hapus Energi Audio Latar</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Jika video berisi musik latar terus-menerus, energinya menutupi ucapan di bentuk gelombang; hapus agar ucapan terlihat lebih jelas.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Muat Ulang Data Bentuk Gelombang</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Pulihkan data energi audio asli</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Klik blok subtitel pada bentuk gelombang untuk memilihnya; seret tepinya untuk mengubah waktu mulai dan akhirnya.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Gunakan tombol pintasan untuk berpindah antar blok subtitel: ⌥← dan ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Gunakan tombol pintasan untuk mengubah tingkat zoom bentuk gelombang: − dan =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Jika audio berisi derau latar terus-menerus, Anda dapat menghapus energi audio latar agar ucapan terlihat lebih jelas.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Lambat</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Atur kecepatan gulir horizontal dengan roda mouse</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Gulir Horizontal</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Hasil Tes</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Konfigurasi Template Ekspor</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>Tag multiple harus dipanggil dengan argumen angka.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Durasi media dalam milidetik</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Durasi media dalam detik</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>Buat 32 karakter acak</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Variabel</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Fungsi</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>Objek subtitel &quot;st&quot; harus berada di dalam loop atas subtitel.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Teks terjemahan</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Awal rentang dalam milidetik</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Awal rentang dalam detik</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Akhir rentang dalam milidetik, atau dalam detik (t1s) dan detik dengan desimal (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Durasi rentang dalam milidetik; tds dalam detik (&gt;=0), tds1 dalam detik (&gt;=1), tdss dalam detik dengan desimal</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Nomor indeks mulai dari 0, atau dari 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Nama Menu Konteks</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Tes Ekspor ke File</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Simpan Template</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Berhasil disimpan</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>Tab saat ini akan menampilkan hasil tes template</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>Argumen msFormat harus berupa string seperti &quot;%02d:%02d:%02d,%03d&quot;.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Format milidetik menjadi string kustom: jam, menit, detik, dan milidetik (frame untuk msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a harus diapit &quot;&quot;, artinya membuat huruf besar / huruf kecil dan angka dengan panjang grup yang diberikan.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Tes Ekspor ke Papan Klip</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Subtitel</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Ini demo; bukan berarti skrip selalu berjalan pada baris terpilih.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Frame rate video</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Memuat contoh akan mengganti teks template saat ini. Lanjutkan?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK, Muat Contoh</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Gunakan string dengan encode aman-URL, untuk meng-escape teks di alamat web</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Beberapa nilai template diapit tanda kutip ganda (CSV, JSON, XML); escape teks agar tanda kutip dan karakter khusus tetap valid.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Contoh</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Pemroses Baris Massal</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Memuat contoh akan mengganti teks skrip saat ini. Lanjutkan?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>Pemroses massal memerlukan minimal satu snapshot selain subtitel saat ini; buat snapshot terlebih dahulu.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Proses baris subtitel dengan JavaScript ini?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Fungsi Callback</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Setiap baris subtitel dikirim utuh ke fungsi ini, satu per satu</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Setelah semua baris selesai diproses, fungsi ini dipanggil sekali</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Properti</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Awal / akhir rentang waktu subtitel</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>String konten transkripsi baris</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Tulis balik memo ke kolom memo editor subtitel</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Array string kata subtitel</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Array string kalimat subtitel</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Jika diatur true, baris akan menampilkan tanda perlu diperbaiki</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Jika diatur true, baris akan menampilkan tanda diubah</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Secara default menyertakan pustaka lodash.js; selengkapnya di lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>Pemrosesan skrip adalah fitur plugin; aktifkan di Preferensi &gt; Plugin.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>Menjalankan skrip akan mengubah subtitel. Buat snapshot terlebih dahulu (tombol Snapshot): proses memerlukannya sebagai titik kembali.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Baris yang ditambahkan</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Tampilkan / sembunyikan tips editor skrip</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>Ekspor ke template FCPXML perlu mengetahui frame rate; periksa fps template sebelum digunakan.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Subtitel terpilih</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Bungkus Panjang</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Tambah No. Baris</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Pangkas Dulu</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Salin ke Papan Klip</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Tandai Baris Kata Kunci</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Ganti string untuk memperbaiki kalimat, atau hapus jika tidak ada pengganti</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Proses Data Nyata</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Proses sungguhan subtitel baris saat ini di editor; snapshot dibuat terlebih dahulu.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Pecah Berdasarkan Bahasa Alami</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Fungsi pustaka umum yang dapat dipanggil semua pemroses</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Sufiks</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Nama Menu</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Simpan Hasil Tes</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Hasil Pemroses JavaScript</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Kapitalisasi Subtitel</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>Koneksi HTTP ke Layanan LLM Lain</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Hapus Baris Efek Suara</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Hapus baris</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Ganti String Khusus</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Ganti jeda baris menjadi 
, escape jeda baris untuk format satu baris</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Bagi 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: bulatkan ke bawah ke bilangan bulat, 0: bulatkan ke atas, &gt;0: bulatkan ke sebanyak itu desimal</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Awal rentang dalam detik dengan desimal</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>Tag diapit dengan {% keyword %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Gunakan waktu akhir SRT segmen terakhir sebagai durasi</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Ubah frame menjadi rentang waktu dengan frame rate yang diberikan</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Dipanggil sebelum fungsi processFinish, dengan semua baris</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Gabungkan Baris Setelah Tanda Baca</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 adalah konten terjemahan; textWithTranslate adalah teks asli dan terjemahan yang digabung dengan jeda baris.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Hanya Terjemahan</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Asli + Terjemahan</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Nama File Default</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Nama file ekspor default kustom</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Jika dikosongkan, nama proyek dipakai secara default, misalnya</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Jika nama menu kosong, template tidak akan dimasukkan ke menu ekspor.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>Ekspor file format PDF dan DOCX hanya didukung melalui template bawaan.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Buat thumbnail terlebih dahulu, lalu buat halaman thumbnail.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Sebagai Terjemahan</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Tambah Cepat</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Ekspresi Reguler</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Peka Huruf Besar/Kecil</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Ganti Dengan</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Gunakan fitur snapshot untuk mencadangkan hasil transkripsi sebelum menerapkan kamus, agar Anda dapat membandingkan atau memulihkannya.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>Nama grup default tidak dapat diubah</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Atur nama grup saat ini</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Impor kamus dari file TSV ke grup kamus saat ini (file CSV juga diterima).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Ekspor kamus hasil filter saat ini ke file TSV. Jika hanya ingin mengekspor sebagian entri, pilih entri tersebut dan gunakan menu konteks.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Tambah Baris</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Cari Kamus</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Ganti kata kunci menggunakan kamus</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Hanya Kata Utuh</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Setelah setiap penggantian berhasil, penanda buku ditampilkan di baris; klik untuk melihat apa yang diganti.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>Untuk penggantian bahasa Inggris sebaiknya pilih opsi kata utuh, agar bagian dari kata yang lebih panjang tidak ikut diganti.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Grup kamus dapat diberi nama kustom: pindah dulu ke grup tersebut, lalu pilih ganti nama di menu grup.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Metode Pemanggilan</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Aktifkan terjemahan otomatis di mode otomatisasi proyek, dan kamus terjemahan diterapkan ke setiap baris yang diterjemahkan.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Aktifkan fitur kamus di mode otomatisasi proyek, dan kamus diterapkan ke setiap baris yang ditranskripsi.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Setelah transkripsi, gunakan fitur kamus di menu konteks editor subtitel atau dengan pintasan ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Koreksi Teks Transkripsi</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Jika transkripsi sering salah mengenali kata tertentu, tambahkan kata itu beserta ejaan yang benar ke kamus.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Nama karakter, jurus, atau tempat yang sering muncul dalam serial adalah entri kamus yang bagus.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Gunakan sebagai Kamus Terjemahan</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Terjemahan yang sering dipakai dapat ditambahkan ke kamus sebagai terjemahan; baris yang cocok mendapat terjemahan tanpa memanggil mesin terjemahan.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Anda dapat menambahkan terjemahan ke kamus dengan cepat dengan memilih baris di editor lalu memilih Tambah Cepat.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Ekspor Terpilih</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Pindahkan baris terpilih ke</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Anda dapat bertanya ke ChatGPT cara menulis ekspresi reguler penggantian yang diperlukan.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Gunakan ⌘Y untuk menerapkan kamus default ke baris terpilih, atau ⌘⇧Y ke semua baris.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Menu klik kanan di editor kamus menyediakan perintah duplikat, ekspor, dan pindah untuk entri terpilih.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Impor &amp; Ekspor</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Anda dapat memakai fungsi impor dan ekspor untuk mencadangkan kamus, atau untuk membagikannya.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Anda dapat mengedit entri kamus di spreadsheet menggunakan file TSV yang diekspor, lalu mengimpornya lagi.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Saat mengedit di spreadsheet, Anda cukup mengisi kolom kata kunci dan pengganti; kolom lain boleh kosong.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Tambahkan cepat baris yang sedang dipilih ke kamus</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Aksi</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Tampilkan Terjemahan</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Cari di subtitel yang ditandai</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Kata Kunci</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Bersihkan Riwayat Kata Kunci</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Riwayat Pencarian Kata Kunci</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Buka di Editor</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Unduh Klip Audio</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Jika Anda memilih beberapa baris, klip audio digabung menjadi satu file.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Konfigurasi Pencarian</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Konfigurasikan kata kunci cari dan ganti yang sering dipakai, satu per baris.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Format cari: xxxx|yyyy; format ganti: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Aturan kondisi ATAU kata kunci: pisahkan kata dengan &quot;|&quot;.</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Hanya Grup yang Dipilih</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Potong Media</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Panjang</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Anda dapat menyetel halus rentang potong setiap klip sebelum mengekspornya.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Format rentang salah, periksa waktu mulai dan akhir.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Menginisialisasi media...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Membuat bentuk gelombang audio</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Mengekstrak audio media</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Anda belum mengatur folder output. Pilih satu terlebih dahulu.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Buka Folder Output</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Tampilkan opsi manual QuickCut</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Silakan atur folder output QuickCut terlebih dahulu.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>Titik potong terakhir adalah titik virtual di akhir media; tidak dapat diubah.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Buka file media untuk diproses</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Tampilkan media sumber di pengelola file</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Sisipkan titik potong di posisi saat ini</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Beralih antar tepi segmen</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Buka folder media ini di folder output</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Proyek sudah memiliki potongan yang diproses; titik potongnya tidak dapat diubah.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Simpan konfigurasi potongan ke proyek; jika proyek ditranskripsi lagi, hanya potongan yang dicentang yang dipakai.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Simpan Strategi Potongan</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Potongan yang tidak dicentang akan diabaikan saat ekspor atau transkripsi.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Centang Semua</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Hapus Centang Semua</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Ekspor Potongan Sekarang</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Ekspor Audio Potongan Sekarang</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Kirim Potongan ke Transkripsi Sekarang</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Potong di frame saat ini</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Lepaskan potongan terpilih</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Pilih atau batal pilih frame saat ini</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Pindahkan titik potong terpilih ke posisi saat ini</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Ganti cepat tingkat zoom gelombang 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Ganti tingkat zoom gelombang</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Gambar ulang bentuk gelombang pada tingkat zoom</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>Geser 0,1 detik</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>Geser 5 detik</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Geser titik potong terpilih 0,1 atau 5 detik</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Lompat ke segmen sebelumnya atau berikutnya</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Urungkan perubahan titik potong</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Ulangi perubahan titik potong</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Hapus titik potong terpilih</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Ganti potongan</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Ganti status centang</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Putar atau hentikan pemutar media</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Buka file media baru</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Potong otomatis dengan panel deteksi senyap</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Hapus semua titik potong</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Tampilkan bantuan keyboard ini</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Titik potong dapat diseret lewat benderanya</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Codec Video</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Codec Audio</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Sample Rate</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Bersihkan Semua Titik Potong</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Gunakan tingkat zoom saat ini untuk menggambar ulang bentuk gelombang</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Gaya Bergaris</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Gelombang</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>Panduan QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Atur folder output terlebih dahulu.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Semua file media hasil pemisahan akan disimpan ke folder output.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Segmen suara dan suara latar ditemukan lewat deteksi senyap; sesuaikan titik potong sesuai kebutuhan.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Jika opsi halaman sambutan tidak dicentang, pemilih file media langsung terbuka di lain waktu.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Buat folder baru sebagai folder output.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Jika Anda ingin fitur QuickCut lebih canggih, kirimkan ide Anda lewat email kepada kami.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Saat Anda merekam audio yang panjang, QuickCut memotongnya menjadi potongan di bagian senyap.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Potongan segmen yang tidak diperlukan dapat dihapus centangnya dan dilewati.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Juga dapat dipakai untuk memotong bagian penting video dengan cepat.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Tampilkan Halaman Sambutan</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Langsung buka pemilih file media</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Output Potongan</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Hanya output potongan yang dicentang</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Output Potongan &amp; Gabungkan</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Output potongan yang dicentang, lalu gabungkan menjadi satu file</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Kirim yang Dicentang ke Transkripsi</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Potong potongan yang dicentang menjadi file media dan tambahkan sebagai proyek baru</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Strategi Potongan ke Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Kirim media lengkap ke Whisper sebagai satu proyek dengan strategi potongan</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Folder media tidak dapat dibuat di folder output</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Potong segmen otomatis dengan VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Titik potong video tidak dapat diedit dalam keadaan saat ini.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Ekspor Video</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Kotak Luar</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Tebal</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Miring</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Tes Klip Pendek</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Durasi Penuh</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>Subtitel dapat ditampilkan di bagian atas video dan terjemahan di bagian bawah, atau sebaliknya.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Atas / Bawah</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Saat memakai tata letak atas / bawah, pilih tata letak yang menampilkan teks asli dan terjemahan.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Ganti teks format ASS saat ini?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Kesalahan format gaya SRT</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Baris gaya ini memiliki terlalu sedikit kolom untuk diedit di sini; dibiarkan apa adanya. Perbaiki di kotak teks (kolom hingga MarginV diperlukan).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Karakter Maks Baris CJK</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Saat memakai subtitel ASS dengan bahasa CJK (Tionghoa, Jepang, Korea), baris tidak dibungkus di spasi; atur karakter maksimum per baris agar baris panjang terpecah.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Saat membuat hardsub SRT dengan karakter CJK, pilih font yang memuat karakter tersebut, jika tidak akan tampil sebagai kotak.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Sematkan File</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Hardsub</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Untuk file subtitel tersemat, Anda perlu pemutar media yang mendukung trek subtitel (misalnya VLC atau IINA) dan menyalakan treknya.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Sematkan informasi bab ke video output, jika proyek memiliki daftar bab.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Tanpa Subtitel</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Mode Lanjutan</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Gaya Font</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Garis Bawah</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Gaya Garis Tepi</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Outline + Bayangan</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Kotak Buram</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Outline</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Warna Utama</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Margin Vertikal</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Saat memakai format ASS untuk hardsub, font, warna, dan posisi akhir berasal dari gaya ASS; edit dengan tombol gaya.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>Ini adalah nama bahasa yang ditampilkan di menu trek subtitel pemutar.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>Gaya subtitel SRT bergantung pada pemutar; gunakan ASS untuk kendali penuh atas font dan warna.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Atur volume video, naikkan atau turunkan; 1.0 mempertahankan volume asli.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>Skala font adalah parameter pratinjau video yang menskalakan font subtitel relatif terhadap ukuran video.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Hapus dari Antrean Unduhan</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Jeda unduhan file</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Tidak dapat mengambil ID playlist</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Awalan Pilih Otomatis</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Pilih otomatis format yang sesuai dengan kata kunci awalan ini untuk setiap video di playlist (misalnya &quot;mp4&quot; atau &quot;720p&quot;).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Unduh Terpilih</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Metadata</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Ambil</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Ekstrak Audio</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Salin Judul</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Salin Metadata</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Bentangkan / Ciutkan</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>Deskripsi video ditampilkan maksimal beberapa baris; bentangkan untuk membaca seluruhnya.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>Buka URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Pengaturan Terjemahan Cepat</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Penampil Playlist</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Grup proyek yang berbeda dapat mengatur folder unduhan tingkat pertamanya masing-masing.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Buat Snapshot</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Gabungkan Pengulangan</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Skrip</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>Email saat Mulai</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Juga kirim email saat proyek mulai ditranskripsi</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Pemantau Folder</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Pantau file baru di folder, lalu otomatis buat proyek dan transkripsikan.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Pantau folder yang disinkronkan untuk menambahkan file dari perangkat lain, seperti memo suara dari ponsel.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Padukan dengan otomatisasi untuk mengirim hasil transkripsi lewat email saat selesai.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Saat file ditambahkan, notifikasi akan ditampilkan.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Deteksi otomatis jika kalimat yang sama berulang berkali-kali (halusinasi model) dan transkripsi ulang rentang tersebut.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Jika tugas transkripsi ulang otomatis terputus, Anda dapat menjalankannya lagi dari editor.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Anda dapat memantau direktori Obsidian dan memakai template yang sudah ditentukan untuk mengekspor transkrip kembali ke sana sebagai catatan.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Tambah folder pantauan baru</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Output Preset</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Lokasi File</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>File ekspor akan dibuat di lokasi yang sama dengan file media, dengan nama yang sama.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Setelah transkripsi selesai, aplikasi otomatis menjalankan langkah yang diaktifkan di sini secara berurutan.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Masukkan alamat email tujuan; pisahkan beberapa alamat dengan &quot;,&quot;.</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Anda dapat mengubah prompt terkait sesuai kebutuhan, tetapi pertahankan format output-nya agar hasilnya dapat dipakai.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Salin Audio Hasil Ekstraksi</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Salin file audio yang dipakai untuk transkripsi ke folder ekspor.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Tentang Otomatisasi</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Masih ada tugas TTS yang berjalan, coba lagi nanti.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Disarankan</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Buat file ucapan dari baris terpilih. Saat ini suara bahasa Inggris bekerja paling baik; ucapan dapat menggantikan audio proyek.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Model pembuat ucapan (Kokoro) belum diunduh. Unduh dulu di preferensi model.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Gabungkan subtitel terpilih menjadi satu file ucapan yang berkesinambungan.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Cocokkan segmen audio dengan waktu subtitel asli, dengan mengisi masing-masing dengan senyap.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Buat ucapan dulu dengan strategi bantalan, lalu gunakan untuk mengganti audio file media.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Sederhana</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Memangkas...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Gagal mengganti audio di file media</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Gagal memangkas file media</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Gagal mengganti audio di file media yang dipangkas</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Nama snapshot tidak boleh kosong</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>Sedang dipakai</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Edit Nama Snapshot</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Selesai Edit</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>Impor SRT sebagai Snapshot</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Snapshot dibuat dari</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Buat Snapshot Kosong</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Buat snapshot kosong dan mulai ulang transkripsi proyek langsung di dalamnya.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Perpanjang milidetik</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Format ulang selesai</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Biasanya berarti memformat ulang teks suatu segmen menjadi satu kalimat per baris.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Akhir</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Gunakan menu klik kanan di editor subtitel pada baris tempat bab dimulai untuk menyisipkan atau menghapus bab.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Tambah Bab Demo</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Klik tombol di bawah untuk mencoba menambahkan daftar bab acak.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Mode Simpan Otomatis</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Saat satu baris dipilih, perubahan disimpan otomatis saat Anda mengetik.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Segmen dengan Terjemahan</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Transkrip</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Segmen Terbalik</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Di bawah ini adalah template render yang saat ini dipakai untuk mode teks.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Mengonfirmasi akan menimpa teks saat ini dengan transkripsi. Lanjutkan?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Template Mode Teks Kustom</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Mode Teks Default</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Ubah kanal audio</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Jeda Subtitel</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Tanpa Jeda</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Sembunyikan Nama Pembicara</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>Format subtitel ASS memudahkan menampilkan teks asli dan terjemahan dengan gaya masing-masing.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Tambahkan latar video hitam polos ke proyek khusus audio, agar subtitel dapat dipratinjau di atasnya.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Opsi ini mengatur format subtitel yang dipakai pratinjau: SRT mengikuti default pemutar, ASS memakai gaya yang diatur di sini.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Tata Letak Kustom</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Asli di Atas Terjemahan</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Terjemahan di Atas Asli</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>Pada umumnya tata letak terjemahan di atas asli lebih disarankan, karena penonton membaca terjemahan lebih dulu.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>Spasi baris hanya memengaruhi tampilan di pratinjau video, bukan file yang diekspor.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Tampilkan pratinjau video di jendela mengambang terpisah</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Ukuran jendela maksimum (klik dua kali)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Keluar dari jendela mengambang</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Pratinjau Mini</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Jika ingin pratinjau layar penuh, cukup klik dua kali videonya.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Jenis host lokal: kirim dengan JSON POST ke host, misalnya:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Kembalian</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Kunci API DeepL Gratis</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Anda bisa mendapatkan kunci API DeepL gratis di situs DeepL; kunci ini menerjemahkan hingga 500.000 karakter per bulan.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Konkurensi API</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Jeda</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Lebih banyak thread akan meningkatkan kecepatan, tetapi API gratis dapat menolak terlalu banyak permintaan sekaligus.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>Tes DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>Hasil respons kosong</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Tes selesai</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Menyembunyikan baris sumber hanya menyembunyikan kolom di editor; teksnya tetap disimpan.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Terjemahkan Ke</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Lebih banyak thread mempercepat penerjemahan, tetapi bisa terkena batas laju layanan.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Tes Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Tes Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Endpoint</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Kunci Langganan</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Wilayah Langganan</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Filter baris yang belum atau sudah diterjemahkan</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Ubah urutan subtitel pratinjau video: terjemahan dulu atau asli dulu</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Berbayar</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Kunci API DeepL Berbayar</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>Panduan terjemahan dapat ditemukan di bantuan online:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Tidak ada proyek terbaru</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>Proyek terbaru tidak memiliki baris transkripsi</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Organisasi</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Hasil render template kosong</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Cuplikan</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Subtitel Lengkap</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Kamu adalah penerjemah Inggris-Korea. Terjemahkan baris pengguna ke bahasa Korea. Balas hanya dengan terjemahannya.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Kamu adalah pakar terjemahan Inggris-Korea. Terjemahkan setiap baris berikut ke bahasa Korea dan balas dengan tepat satu baris terjemahan untuk setiap baris, dalam urutan yang sama:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>Konten yang perlu diterjemahkan:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Host resmi ChatGPT, tidak diperlukan jika Anda memakai layanan OpenAI default.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Boleh kosong jika layanan LLM Anda tidak memerlukan kunci.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Boleh kosong; akan tampil di pemilih mesin editor subtitel.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Nilai lebih tinggi seperti 0.8 membuat output lebih acak, sedangkan nilai lebih rendah seperti 0.2 membuatnya lebih fokus dan deterministik.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Waktu jeda antar pengiriman kueri massal, dalam detik</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Simpan konten respons layanan LLM ke kolom ini</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Render Instruksi</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Isi string model yang benar sesuai dokumentasi penyedia layanan Anda.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Saat memakai API terjemahan, periksa kamus terjemahan lebih dulu; baris yang cocok memakai terjemahan dari kamus.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Tingkatkan sistem macOS Anda ke 15.0 atau yang lebih baru.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>Terjemahan tidak didukung</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>Terjemahan didukung tetapi belum diinstal</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>Terjemahan sudah diinstal</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Instal Terjemahan</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Bahasa Sumber</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Bahasa Target</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Teks Uji</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Tes Apple Translate</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Terjemahkan segera setelah setiap baris transkripsi ditulis.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Kolom Terjemahan</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Disarankan memakai terjemahan multibahasa bawaan Apple, yang berjalan di perangkat dan tidak memerlukan kunci.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Tukar Sumber / Terjemahan</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>Pada beberapa penyedia AI yang kompatibel dengan API ChatGPT, host tidak memiliki path /v1; aktifkan ini untuk menghapusnya.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Contoh menyediakan parameter koneksi dasar untuk layanan umum; isi kunci Anda sendiri setelahnya.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Izinkan Sekali Lagi</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Berdasarkan pengaturan mesin terjemahan GPT yang dipilih, instruksi hanya dikirim sekali untuk jendela proyek ini.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Kirim Instruksi Hanya Sekali</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Setiap kali jendela proyek dibuka, instruksi hanya dikirim bersama permintaan pertama, sehingga menghemat token.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>Dalam kebanyakan kasus Anda tidak perlu mengaktifkan opsi ini. Opsi ini untuk layanan yang menyimpan konteks percakapan antar permintaan.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Saat memakai model bahasa besar (LLM) untuk terjemahan, instruksi memberi tahu model perannya dan bahasa target; instruksi dirender sebagai template.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Kolom Asli</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Untuk menghapus konten terkait proses berpikir, seperti bagian yang diapit tag &lt;think&gt;, dari balasan, aktifkan juga ini.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Jika Anda memakai model Ollama lokal, namanya harus diawali keluarga model, misalnya &quot;llama3.3&quot;.</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Terjemahkan semua baris tabel</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Terjemahkan baris tabel terpilih</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Terjemahkan Dari</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Performa lebih cepat dengan dukungan terjemahan dua arah.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Pengaturan Terjemahan</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Mesin Terjemahan</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Nonaktifkan Terjemahan</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Pengaturan terjemahan cepat terpisah dari pengaturan terjemahan proyek.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>Obrolan LLM</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Ukuran Kotak Input</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Token Kirim Maks</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Ekspor Peran</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Edit detail peran saat ini</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>Panduan konfigurasi LLM di GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>Koneksi LLM</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>Peran AI dipanggil dari aksi editor subtitel dengan baris terpilih atau seluruh proyek.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>mis.: Ringkas konten baris terpilih</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Tes Obrolan</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Tampilkan hasil di jendela popup</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Kirim semua konten mode teks sebagai informasi beserta template mode teks ke AI.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Ringkasan Mode Teks</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Simpan hasil AI ke kotak teks terjemahan di mode teks.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Biasanya Anda tidak perlu mengubah isi template; instruksi biasanya sudah cukup.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Atur konfigurasi AI yang dipakai daftar aksi; peran berjalan dengan koneksi dan model ini.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Buka proyek ini di editor biasa</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>Template yang diimpor, seperti untuk terjemahan multibahasa, dapat disesuaikan dengan bahasa Anda di bagian instruksi.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Jika proyek yang dibuka belum memiliki pembicara, Anda dapat menulis contoh pembicara untuk mencoba template.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Jika Anda sudah menyetel template, klik gembok ini agar template tidak diganti.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Impor dari File</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Format Ulang Konten Mode Teks</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Ringkas Konten Tampilan Tabel</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Terjemahkan Baris Tabel</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Terjemahkan Konten Tampilan Teks</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Mengedit teks transkripsi sumber akan otomatis mengubah baris; buat snapshot terlebih dahulu.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Tulis Contoh Pembicara</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Jika Anda menetapkan dalam instruksi agar AI mengembalikan SRT, hasilnya dapat ditulis balik ke baris.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>Perbedaan SRT dan SRT1 terletak pada apakah hasil mengganti teks asli (SRT) atau terjemahan (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Tambahkan ke Catatan Proyek</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Setelah diaktifkan, aksi akan muncul di daftar aksi inspektor.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Jika setiap segmen dalam file SRT diawali format seperti &quot;Pembicara:&quot;, pembicara diambil dari situ.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>Subtitel yang sepenuhnya baru akan dibuat berdasarkan SRT yang dikembalikan, sebagai snapshot baru.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Semua Baris Satu per Satu</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Semua Baris sebagai SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Baris Terpilih Satu per Satu</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Baris Terpilih sebagai SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Format Ulang Kalimat</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Terjemahkan Beberapa Baris Sekaligus</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Pemisahan Pembicara Berbasis Konteks</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Terkunci</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>Parameter utama template ini terkunci. Jika ingin mengubahnya, duplikat perannya terlebih dahulu.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Simpan hasil ke catatan proyek</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Input Pengguna</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Mendukung layanan AI yang kompatibel dengan protokol ChatGPT, Ollama, dan model di perangkat.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Hasil akan ditampilkan di jendela popup</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Tes dengan konfigurasi saat ini</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>Di mode LLM tidak ada batas token per permintaan, dan konten dikirim utuh; proyek panjang bisa melebihi konteks model.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Prototipe</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Atur izin sistem untuk merekam audio</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Beberapa kata kunci dipisahkan dengan &quot;;&quot;.</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Kecilkan ukuran layar rekaman untuk menghemat ruang disk dan CPU.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Demi performa, pratinjau ditampilkan dengan frame rate rendah.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>Kualitas tinggi memerlukan ruang disk lebih besar</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Menghubungkan Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Anda dapat memakai iPhone sebagai perangkat rekam untuk menangkap audio lewat Continuity.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Kunci Lebar</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Kunci lebar panel properti saat ini jika dipakai di jendela sempit.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Untuk menangkap audio sistem, seperti audio dari aplikasi rapat, diperlukan izin Perekaman Layar.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>Untuk mengakses input mikrofon, macOS memerlukan izin; izinkan di pengaturan privasi.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Mik Default</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Mode khusus audio aplikasi memakai izin sistem yang berbeda untuk menangkap audio aplikasi, tanpa layar.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Transkripsikan audio dari aplikasi dan mikrofon lokal bersamaan.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Saat merekam layar, kursor dan aksi klik disembunyikan.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Sembunyikan Kursor</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Mesin Transkripsi Langsung</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Rekam Layar</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Kata Kunci Pantauan</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>Video tidak dapat ditampilkan tanpa OpenGL.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Kualitas Video</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Sumber Teks yang Dipantau</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Tes Pemantauan</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Transkripsi</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Sebelum menguji fitur ini, masuk ke editor transkripsi langsung penuh proyek.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Setelah mengatur kata kunci, pilih satu baris di editor saat ini dan uji apakah cocok.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Tentang Input Mikrofon</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Tentang Mode Khusus Audio</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>Aplikasi yang semula ditentukan untuk direkam di proyek ini tidak tersedia:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Sembunyikan Bayangan Jendela</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Selalu di Atas</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Gabungkan audio terpilih (2+) menjadi satu file</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Hapus file</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Jadikan jendela proyek stream selalu di atas jendela lain</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Merekam</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Kesalahan saat mengambil durasi file audio</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Beralih ke Jendela Kecil</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Rekam audio saja, transkripsi mati</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Tampilkan / sembunyikan bilah samping opsi stream</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Jendela Mengambang</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Persentase Transparansi</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Tampilkan Hanya Terjemahan</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Latar Kustom</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Warna Teks Terjemahan</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>File yang digabung harus semuanya video atau semuanya audio.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>Teks transkripsi terbaru ditampilkan paling atas</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Ukuran Font Terjemahan</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Krem Lembut</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Malam Keemasan (Gelap)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Cahaya Bayangan (Gelap)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Mesin Tik</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Bawah Air (Gelap)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Mesin Tik (Gelap)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Elegan Gelap</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Malam Sederhana</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Terang Jernih</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Netral Lembut</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Harmoni Pastel</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Elegan Lembut</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Sederhana Lembut</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Sederhana Halus</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>File status saat ini tidak dapat dibuka</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Ubah menjadi Proyek</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Lihat Teks</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Jika ingin menyesuaikan format teks ekspor, edit template mode teks proyek.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Lihat Subtitel</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Gulir Otomatis ke Atas</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Secara default tampilan bergulir otomatis dan memusatkan baris terbaru; aktifkan ini agar baris terbaru tetap di atas.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Saat jendela ini sedang fokus, Anda dapat menekan tombol Spasi untuk menjeda atau melanjutkan gulir otomatis.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Gulir otomatis sedang nonaktif, klik untuk mengaktifkannya lagi</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Menempel sementara di bilah menu dan menampilkan baris terbaru di sana.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Tips Modul CoreML</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Kompilasi Pertama</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Hapus file model yang diunduh, jika sudah diunduh</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Bahasa Inggris</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>Modul CoreML</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Aktifkan terjemahan bawaan Whisper ke bahasa Inggris</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>Prompt adalah parameter tambahan yang dapat Anda berikan ke model: kata, nama, dan gaya yang harus diikuti transkripsi.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Perbaiki</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Jika Anda mengalami masalah kompilasi, klik Perbaiki untuk menyetel ulang status CoreML.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Ukuran Beam</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Jika Anda melatih atau menyetel sendiri model Whisper, tambahkan filenya di sini.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Filter / Muat Ulang</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>Dalam skenario dialog, coba atur prompt seperti ini agar ucapan setiap pembicara diawali tanda hubung:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Jika Anda mendapati output dalam bahasa Tionghoa Tradisional, Anda dapat mengatur prompt dalam bahasa Tionghoa Sederhana seperti ini:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Sebutkan nama NPC seperti Zerthimon, Vlaakith, dan Mordenkainen dalam prompt agar model mengejanya dengan benar:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Parameter model Whisper: konteks maks</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Parameter model Whisper: ukuran beam</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Parameter model Whisper: ambang entropi</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Parameter model Whisper: temperatur</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Kesalahan transkripsi umum, seperti nama, tempat, dan istilah, diperbaiki dengan kamus.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Transkripsikan ke Bahasa Inggris</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Fitur ini memanfaatkan kemampuan bawaan model Whisper untuk menerjemahkan ucapan ke bahasa Inggris sambil mentranskripsi.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Model Whisper hasil penyetelan komunitas dari Hugging Face, untuk bahasa atau bidang tertentu.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>Untuk sebagian besar proyek, model standar disarankan.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Tampilkan Bahasa Terdeteksi</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Saat memakai mesin whisper.cpp dengan deteksi bahasa otomatis, tampilkan bahasa yang terdeteksi untuk setiap baris.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropi</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Pengaturan Bahasa</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Aktifkan Terjemahan</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Model Apple</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Model Mesin Whisper.cpp</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Putar file audio yang sudah dipraproses (dikurangi deraunya atau dipilih treknya).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Sebelum transkripsi, audio dikonversi ke WAV 16 kHz mono; praproses juga dapat mengurangi derau atau memilih dan menggabungkan trek.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Tentang Praproses</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Gabungkan Trek</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Aktifkan Bahasa Kedua</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Hanya mendukung ucapan yang berisi bahasa Inggris dan bahasa yang dipilih.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Untuk hasil yang lebih andal dan performa lebih baik, disarankan memilih bahasa ucapan secara eksplisit.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Perhatian: jangan aktifkan deteksi bahasa otomatis dengan model khusus bahasa Inggris.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Model besar bisa boros sumber daya untuk transkripsi langsung; pilih model Small atau Base jika subtitel tertinggal.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>Untuk transkripsi langsung, disarankan memilih bahasa secara eksplisit alih-alih deteksi otomatis.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Mendeteksi</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Deteksi Sekarang</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>Perbedaan opsi ini dengan mode otomatis: opsi ini mendeteksi bahasa sekali sebelum transkripsi, mode otomatis mendeteksinya untuk setiap potongan.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Multibahasa</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Jika audio berisi beberapa bahasa, disarankan memakai opsi ini dengan model multibahasa.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Jika konten audio berisi beberapa bahasa, setiap baris ditranskripsi dalam bahasa yang diucapkan.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Memilih Model Streaming</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Memilih Bahasa Streaming</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Deteksi Bahasa Otomatis</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Jeda Baris saat Bahasa Berganti</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Saat memakai transkripsi langsung whisper.cpp atau Apple dengan bahasa otomatis, mulai baris baru saat bahasa berganti.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Belum didekode</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Masukkan angka.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Ukuran beam -1 untuk decoding greedy, atau minimal 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Konteks adalah 0 token atau lebih.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>Akselerasi GPU</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Untuk perangkat Apple silicon, disarankan mengaktifkan akselerasi GPU; jauh lebih cepat.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Jika Anda mendapati output dalam bahasa Tionghoa Sederhana, Anda dapat mengatur prompt dalam bahasa Tionghoa Tradisional seperti ini:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>Mengaktifkan VAD mengurangi halusinasi model di sebagian besar rekaman dengan jeda senyap panjang atau derau latar.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>Ini fitur lama. Mulai v1.1, whisper.cpp memecah audio sendiri dengan deteksi aktivitas suara.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Template parameter Whisper AI: parameter default cocok untuk sebagian besar proyek; template lain menyetel decoding sesuai tujuannya.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Jeda</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Segmen Baru</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Tanpa Bungkus</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>Format subtitel BBC: satu baris dibatasi 37 karakter.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Atur panjang karakter maksimum subtitel baris; baris yang lebih panjang dibungkus sesuai mode bungkus.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>karakter</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>Fitur bungkus baris tidak bekerja dengan karakter CJK</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Simpan ke Preset Baru</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Simpan pengaturan panel saat ini sebagai preset, agar dapat diterapkan ke proyek lain dengan cepat.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Nama Preset</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Terapkan Preset ke Proyek</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Simpan pengaturan model proyek saat ini ke preset untuk dipakai ulang.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Timpa Preset</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Timpa preset saat ini dengan pengaturan model terbaru dari proyek ini.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Preset tipe sistem tidak dapat dihapus</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Kami sarankan memakai fitur preset setelah Anda terbiasa dengan pengaturan model.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Jika Anda hanya memakai satu bahasa dan parameter tetap, atur sekali di preset default dan proyek baru akan mengikutinya.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Lepas Tautan Preset</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Mulai Ulang</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Mengganti bahasa memerlukan mulai ulang. Mulai ulang Quillon sekarang?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Bahasa Tampilan</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Ikon Bilah Status</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Mode Terang</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>Default-nya mode gelap</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Putar Suara</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Putar suara saat transkripsi massal selesai</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Konfigurasikan gaya subtitel pratinjau video editor</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>Ikon bilah status dapat menampilkan status rekaman dan memberi akses cepat ke transkripsi langsung.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Sembunyikan Label Toolbar Utama</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Hanya tampilkan ikon aksi, sembunyikan label toolbar utama.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Tetap Aktif</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Biarkan Quillon tetap berjalan di latar belakang saat jendela utama ditutup</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Jalankan saat Login</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Saat memakai opsi tetap aktif, ikon bilah status harus ditampilkan, jika tidak aplikasi tidak dapat dijangkau.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Cegah Screensaver</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Cegah screensaver atau mode tidur selama transkripsi.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Kunjungi situs penyedia email Anda untuk menemukan server dan port SMTP-nya.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Beberapa server email juga memakai alamat email sebagai akun</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Nama Pengirim</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>Email Pengirim</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>Alamat email kotak surat pengirim; email juga dikirim ke alamat ini jika penerima tidak diatur.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>Pengaturan SMTP</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Jangan gunakan kata sandi utama email Anda di sini; buat kata sandi khusus aplikasi atau kotak surat terpisah.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Berhasil dikirim ke</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Contoh pengaturan server SMTP Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Gunakan kata sandi khusus aplikasi</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Format subtitel pratinjau</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>Kunci gaya ASS untuk teks asli memakai &quot;Style: ORI&quot;, untuk terjemahan &quot;Style: TRA&quot;.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Anda dapat menonaktifkan opsi ini untuk berhenti mengirim data penggunaan atau crash.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. Fitur analitik mencatat peristiwa penggunaan anonim, seperti fitur yang dipakai, untuk meningkatkan aplikasi.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>Analitik memakai Mixpanel SDK dan laporan crash memakai Sentry SDK; di sistem ini keduanya hanya disimpan di log lokal.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Perubahan pengaturan privasi perlu mulai ulang agar berlaku.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Mode Jalan Baru</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Mulai v6.5, mode thread baru dapat meningkatkan kecepatan inferensi; matikan jika Anda menemui masalah.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>Ukuran font dipakai untuk menyinkronkan ukuran font SRT dan memengaruhi pratinjau serta video hardsub.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Mode Teks</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Gunakan untuk Transkripsi</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Gunakan untuk Terjemahan</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Grup Proyek</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Pengaturan Umum</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Perilaku</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Paling Sering Dipakai</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Semua Bahasa</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>Eropa</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>Timur Tengah</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Tentukan bahasa mana yang dapat dipilih untuk transkripsi dan terjemahan di pemilih bahasa.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>Tes URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Tulis JavaScript Anda sendiri untuk memproses baris subtitel secara massal.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Buat snapshot baru otomatis setiap kali Anda memulai transkripsi langsung, agar setiap sesi memiliki barisnya sendiri.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Menampilkan banyak baris data dapat menyebabkan lag, dan snapshot baru untuk setiap sesi menjaga editor tetap cepat.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Pintasan Global</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Jika jendela transkripsi langsung belum terbuka, pintasan akan membuka jendela proyek stream default terlebih dahulu.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Proyek Stream Default</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Buka Jendela Kecil</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Ganti Mode Jendela</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Mulai atau Hentikan Rekaman</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Snapshot Baru Otomatis</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Aktifkan opsi OpenAI Realtime di pemilih mesin transkripsi langsung.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Sembunyikan Pemilih Mesin</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Pengunduh</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Pratinjau Pemilih Terjemahan</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Mendukung mesin terjemahan yang banyak dipakai serta model bahasa besar dan terjemahan di perangkat.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Jika Anda hanya memakai satu mesin terjemahan, aktifkan ini untuk menyembunyikan pemilih mesin di widget terjemahan.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Pratinjau widget terjemahan di editor subtitel</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Sebaiknya kuasai dulu fitur dasar sebelum mengaktifkan plugin; setiap plugin menambahkan opsinya sendiri ke aplikasi.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Buka jendela transkripsi langsung dengan cepat lewat pintasan global, bahkan saat Quillon berjalan di latar belakang.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Aktifkan opsi mesin Deepgram di pemilih mesin transkripsi.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Model Transkripsi</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon mendukung beberapa mesin transkripsi populer: whisper.cpp, Parakeet, pengenal suara sistem, dan Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Perekaman Layar &amp; Audio Sistem</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Hanya Perekaman Audio Sistem</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>Transkripsi langsung memerlukan macOS 13 atau lebih baru dan izin Perekaman Layar untuk menangkap layar dan audio aplikasi.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>Di macOS 14.2 atau lebih baru Anda dapat mengaktifkan izin perekaman audio sistem saja, untuk menangkap audio aplikasi tanpa layar.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>Di mode aplikasi Anda dapat merekam dan mentranskripsi audio dari mikrofon bersama audio aplikasi.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Bilah Status</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Perlu mulai ulang</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Ambil Info Video</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Pelajari Lebih Lanjut</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Seret untuk mengubah urutan ekspor, file gabungan mengikuti urutan ini.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>Template harus memiliki nama menu agar tercantum di sini.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Menggabungkan jadi satu akan otomatis mengubah waktu subtitel, sehingga setiap proyek menyambung setelah akhir proyek sebelumnya.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Format Ekspor</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Penyiapan Massal</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Ubah massal proyek terpilih</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Waktu Mulai</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Waktu Selesai</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Tambah atau kurangi massal rentang waktu baris, dalam milidetik: nilai positif menggeser ke belakang, nilai negatif ke depan.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Anda dapat memakai jeda subtitel pratinjau video untuk menemukan offset yang tepat terlebih dahulu.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>Strategi array proyek hanya dipakai dengan template; pilih template.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>Editor template memerlukan proyek terlebih dahulu; buka proyek dan edit template di sana.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Satu Proyek Satu File</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Gabungkan subtitel proyek menjadi satu file</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Template Memakai Array Proyek</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Strategi array proyek template: template menerima semua proyek sekaligus, dalam &quot;projects&quot;.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Gabungkan Terjemahan ke Asli</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Gabungkan teks terjemahan dengan teks asli, disarankan untuk ekspor yang menampilkan keduanya dalam satu baris.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Pisahkan Asli</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Pisahkan baris yang berisi teks asli dan terjemahan, pindahkan baris kedua ke kolom terjemahan.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Deskripsi</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Pindah ke Atas</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Berdasarkan tanda baca akhir kalimat yang umum, pecah dan gabungkan baris agar setiap baris berisi kalimat utuh.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Bungkus per Karakter</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Menyesuaikan jeda baris dalam subtitel berdasarkan karakter maksimum per baris yang ditentukan.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Karakter Maks</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Bungkus Kolom Terjemahan</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Pindah ke Bawah</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Tempel Teks Berformat</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Tempel teks berformat 3 kolom yang disalin dari aplikasi lain (waktu, pembicara, teks) sebagai baris.</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Format Ulang Berdasarkan Kata Kunci Pembicara</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Ekstrak tag pembicara yang diawali &quot;Sxxx:&quot; dari awal setiap baris ke kolom pembicara.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Hapus Subtitel Musik</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Pindai semua kolom, dan jika seluruh baris kolom cocok dengan tanda musik (seperti &quot;♪&quot; atau &quot;[Music]&quot;), hapus isi baris tersebut.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Konfigurasi parameter proyek massal selesai</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Terjemahan Massal</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Gabungkan Berdasarkan Pembicara Berurutan</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Gabungkan segmen berurutan dari pembicara yang sama satu sama lain.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Dipisahkan jeda baris</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Multibahasa, 77,7 MB. Model tercepat dengan akurasi terendah; cocok untuk tes cepat.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompilasi encoder CoreML 15 MB sekali sebelum pemakaian pertama; butuh sebentar.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Multibahasa, 148 MB. Cepat, dengan akurasi cukup untuk ucapan yang jelas.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompilasi encoder CoreML 38 MB sekali sebelum pemakaian pertama; butuh sebentar.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Multibahasa, 488 MB. Keseimbangan yang baik antara kecepatan dan akurasi.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Kompilasi encoder CoreML 168 MB sekali sebelum pemakaian pertama; bisa butuh beberapa menit.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Multibahasa, 1,53 GB. Akurasi tinggi, lebih lambat, dan butuh lebih banyak memori.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Kompilasi encoder CoreML 569 MB sekali sebelum pemakaian pertama; bisa butuh beberapa menit.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Multibahasa, 3,09 GB. Model besar pertama: akurasi tinggi, lambat.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompilasi encoder CoreML 1,18 GB sekali sebelum pemakaian pertama; bisa butuh waktu lama.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Multibahasa, 3,09 GB. Model besar yang disempurnakan, dengan akurasi lebih baik di berbagai bahasa.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompilasi encoder CoreML 1,18 GB sekali sebelum pemakaian pertama; bisa butuh waktu lama.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Multibahasa, 3,10 GB. Model paling akurat, sekaligus paling lambat dan paling berat.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompilasi encoder CoreML sekali sebelum pemakaian pertama; bisa butuh waktu lama.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Multibahasa, 1,62 GB. Akurasi hampir setara Large v3 dengan kecepatan beberapa kali lipat.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompilasi encoder CoreML 1,18 GB sekali sebelum pemakaian pertama; bisa butuh waktu lama.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (Inggris)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Hanya bahasa Inggris, 77,7 MB. Model bahasa Inggris tercepat.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompilasi encoder CoreML 15 MB sekali sebelum pemakaian pertama; butuh sebentar.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (Inggris)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Hanya bahasa Inggris, 148 MB. Cepat, dan lebih akurat untuk bahasa Inggris daripada Base multibahasa.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompilasi encoder CoreML 38 MB sekali sebelum pemakaian pertama; butuh sebentar.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (Inggris)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Hanya bahasa Inggris, 488 MB. Keseimbangan yang baik antara kecepatan dan akurasi untuk bahasa Inggris.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Kompilasi encoder CoreML 163 MB sekali sebelum pemakaian pertama; bisa butuh beberapa menit.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (Inggris)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Hanya bahasa Inggris, 1,53 GB. Akurasi tinggi untuk bahasa Inggris, lebih lambat.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Kompilasi encoder CoreML 567 MB sekali sebelum pemakaian pertama; bisa butuh beberapa menit.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Data ini terakhir dipakai oleh versi Quillon yang lebih baru, yang mungkin tidak dapat dibaca dengan benar oleh versi ini. Tidak ada yang diubah. Jalankan lagi versi yang lebih baru, atau pindahkan data ke tempat lain: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Berkas basis data rusak dan dibiarkan seperti adanya: %1

Pulihkan dari cadangan atau pindahkan ke tempat lain, lalu jalankan Quillon lagi.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon tidak dapat dijalankan.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon tidak dapat dijalankan: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>Perubahan tidak disimpan: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>disk yang menyimpan data Quillon penuh</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>folder data Quillon tidak dapat ditulisi</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>disk yang menyimpan data Quillon gagal membaca atau menulis</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>data Quillon tidak dapat ditulis</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>database Quillon &quot;%1&quot; diganti dengan file lain saat Quillon berjalan</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>database Quillon &quot;%1&quot; dipindahkan atau dihapus saat Quillon berjalan</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>folder data Quillon &quot;%1&quot; diganti dengan folder lain saat Quillon berjalan</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>folder data Quillon &quot;%1&quot; dipindahkan atau dihapus saat Quillon berjalan</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>database Quillon &quot;%1&quot; dipindahkan ke &quot;%2&quot; saat Quillon berjalan</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>folder data Quillon &quot;%1&quot; dipindahkan ke &quot;%2&quot; saat Quillon berjalan</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, jadi tidak ada yang ditulis ke apa yang ada di sana sekarang. Apa yang dimiliki Quillon disimpan di &quot;%2&quot;. Keluar dari Quillon dan jalankan lagi untuk melanjutkan</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, jadi tidak ada yang ditulis ke apa yang ada di sana sekarang. Keluar dari Quillon dan jalankan lagi untuk melanjutkan</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon berhenti menyimpan perubahan: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Folder data Quillon tidak dapat ditulisi, jadi tidak ada perubahan yang akan disimpan: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Quillon lain sedang memakai data ini dan tidak menjawab, jadi yang ini tidak dijalankan: %1

Tutup yang lain atau tunggu hingga selesai dijalankan, lalu coba lagi.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Berkas basis data kosong, jadi proyek-proyek sebelumnya tidak ditemukan; Quillon dijalankan seperti pada awal pertama: %1

Jika Anda punya cadangan berkas itu, tutup Quillon dan kembalikan cadangannya.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>Berkas media “%1” telah berubah sejak proyeknya dibuat: kini berdurasi %2, sebelumnya %3. Baris yang berakhir setelah %2 telah ditandai.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>Berkas media “%1” bukan berkas yang dipakai untuk membuat proyeknya: kini %2, sebelumnya %3, dan durasinya tidak dapat dibaca.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Baris ini berakhir setelah media selesai; media kini berdurasi %1.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>Pembacaan berkas ini terputus saat program berakhir. Tekan “Baca Ulang Berkas” untuk membacanya dari awal.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Proyek ini sedang menunggu di antrean saat program berakhir. Mulai untuk menjalankannya.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Baca Ulang Berkas</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Gantungan kunci tidak menyimpan kunci: kunci dipakai hingga Quillon ditutup dan akan diminta lagi saat mulai berikutnya.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Gantungan kunci tidak menyimpan kata sandi: kata sandi dipakai hingga Quillon ditutup dan akan diminta lagi saat mulai berikutnya.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>Layanan waktu nyata mendengar suara aplikasi dan layar, bukan mikrofon: pilih aplikasi atau layar sebagai sumber, atau mesin lain untuk mikrofon.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>Perekaman berhenti: layanan waktu nyata memutus sambungan dua kali berturut-turut. Mulai lagi setelah layanan menjawab.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>File basis data tidak dapat dibuka dan dibiarkan apa adanya: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>Menunggu</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>Berjalan</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Ekstraksi audio gagal</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>Memproses</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Tidak Ada&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>Pemutar tidak dapat menerapkan pengaturan: %1 (kode %2, opsi &quot;%3&quot;).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>Layar tidak dapat dibuat tetap menyala saat video diputar (kode %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>Rentang waktu terlalu pendek untuk memberi setiap bagian minimal 1 md. Tidak ada yang diubah.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Pindahkan ke Jendela Baru</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Tutup tab lain</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Tutup semua tab</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Pindahkan ke Jendela Utama</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>Editor proyek ini terbuka di sini.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Pembaruan tersedia</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Buka Halaman Unduhan</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Anda sudah memakai versi terbaru.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Periksa Pembaruan</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Bagikan lewat Email</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Izinkan analitik penggunaan</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Izinkan pelaporan kesalahan</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Simpan log lokal</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>Waktu selesai berada sebelum waktu mulai.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Ketik rentang dalam bentuk &quot;00:00:01,500 - 00:00:03,000&quot;.</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Alamat web belum dapat ditambahkan: pengunduhan media dari web masih dikembangkan. Unduh file sendiri, lalu tambahkan di sini.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Pemeriksaan pembaruan memerlukan alamat feed pembaruan, dan belum ada yang diatur.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Masukan Anda disimpan di komputer ini, dalam file di bawah. Tidak ada yang dikirim ke mana pun dan tidak ada yang akan membalas; lampirkan file ini ke laporan Anda sendiri jika ingin seseorang membacanya.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Simpan Masukan</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Menyimpan...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Tersimpan di komputer ini</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>Hasil pemisahan pembicara tidak menetapkan pembicara ke baris mana pun; daftar pembicara tidak berubah.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Alamat feed pembaruan</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>Feed pembaruan memerlukan alamat https://.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Pemeriksaan pembaruan gagal</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Hanya alamat https dan email yang dibuka.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>Port SMTP harus antara 1 dan 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>Keychain tidak menyimpan kata sandi.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Periksa Pembaruan Otomatis</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Periksa pembaruan yang tersedia setiap kali aplikasi dijalankan.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Ambil info debug yt-dlp</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Periksa Lingkungan</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Untuk sebagian besar video, versi lengkap memerlukan FFmpeg untuk menggabungkan video dan audio. Instal paket ffmpeg dengan pengelola paket sistem Anda.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Salin perintah instalasi</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Biner ffmpeg, ffprobe, dan deno harus berada di folder yang sama: folder itulah yang diberikan ke yt-dlp. deno bersifat opsional.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Disarankan mengatur cookie memakai file cookie, karena membaca cookie browser bisa gagal saat browser berjalan dan mungkin meminta kata sandi keyring.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube sering merotasi cookie akun di tab browser yang terbuka: ekspor cookie dari jendela pribadi lalu tutup jendela itu setelahnya.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp belum terinstal</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Instal dengan pengelola paket Anda atau atur path yt-dlp Anda sendiri di mode Kustom (misalnya: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>yt-dlp tidak dapat dijalankan: file tidak dapat dieksekusi</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp tidak menjawab tepat waktu</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Hanya alamat http dan https yang dapat diunduh</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Masukkan URL video yang ingin Anda unduh</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Tugas unduhan sudah dimulai</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg belum terinstal; menginstalnya akan mengaktifkan format lanjutan seperti video dan audio tergabung serta konversi ke MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Menampilkan info debug interaksi HTTP, terutama untuk memeriksa apakah cookie dikirim. Nilai cookie dan otorisasi disembunyikan.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Konversi ke MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Format yang Tersedia</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Tidak tersedia di sistem ini.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>Terjemahan di perangkat tidak tersedia di komputer ini. Pilih mesin terjemahan lain untuk proyek ini.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>Desktop akan bertanya saat perekaman dimulai</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>Transkripsi langsung aplikasi lain merekam layar dan suaranya. Di X11 layar dapat direkam tanpa bertanya; di Wayland desktop meminta persetujuan Anda setiap kali perekaman dimulai.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>Transkripsi langsung juga dapat merekam suara aplikasi lain saja, tanpa layar. Deteksi memeriksa apakah server suara menyerahkannya.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Buka dengan Aplikasi Default</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Hanya %1 pertama dari file yang ditampilkan.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Satu subtitel dilewati karena baris waktunya tidak dapat dibaca (baris %1). Subtitel lainnya telah diimpor.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Pengaturan subtitel (posisi, ukuran, perataan) dihilangkan karena baris tidak menyimpannya: %1 (baris %2). Teks dan waktu subtitel telah diimpor.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Subtitel dilewati karena baris waktunya tidak dapat dibaca: %1 (baris %2). Subtitel lainnya telah diimpor.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Pengenal sistem (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Model pengenal sistem</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Tidak ada model pengenal sistem yang terinstal untuk %1. Instal paket Debian %2 untuk menambahkannya.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>Pengenal sistem tidak memiliki model untuk %1; hanya bahasa yang modelnya terinstal yang dapat dipakai.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Tidak perlu jaringan: pengenal sistem (pocketsphinx) dan model bahasa Inggrisnya sudah terinstal.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Gunakan pengenal sistem</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Untuk menambahkan file model whisper.cpp (.bin) yang sudah Anda miliki: Preferensi › Model › WhisperCPP › Lokal › Tambah (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Coba Lagi</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Titik potong</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>file hasil tidak dapat dibaca (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>file hasil berdurasi %1, bukan %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>Ekspor tidak dapat disimpan menimpa media sumbernya (&quot;%1&quot;). Pilih nama lain.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Desktop ini tidak memiliki menu berbagi untuk teks: salin barisnya (Ctrl+C) dan tempel di tempat yang diinginkan.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>Transkripsi langsung dengan %1 tidak tersedia di komputer ini.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Model langsung tidak dapat dimuat: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>Berkas model %1 di %2 hilang atau rusak.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>Perekaman tidak dapat dimulai: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>Perekaman berhenti: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Tidak ada server suara yang merespons: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>Server suara berhenti merespons.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>Perangkat input %1 tidak tersambung.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>Perangkat input %1 tidak lagi tersedia.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Berkas rekaman tidak dapat ditulis: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>Disk penuh, jadi perekaman berhenti. Apa yang direkam sampai saat itu disimpan di %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Sebuah rekaman terputus saat program terakhir kali berakhir. Apa yang direkamnya telah dipulihkan dan disimpan: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>Layanan waktu nyata tidak siap tepat waktu, sehingga perekaman dihentikan.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>Layanan waktu nyata menutup koneksi.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Baris diubah di luar editor, jadi riwayat urungnya dimulai lagi dari sini.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Setiap subtitel masuk ke baris dengan waktu mulai dan selesainya:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Setiap subtitel masuk ke baris bernomor sama, dihitung dari atas tabel:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Baris %1 (%2): &quot;%3&quot; menjadi &quot;%4&quot;</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Subtitel %1 (%2) tidak memiliki waktu baris mana pun dan dilewati.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Subtitel %1 (%2) tidak memiliki baris bernomor sama dan dilewati.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… dan %1 lainnya</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Belum ada yang bisa diurungkan.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Prompt sistem tidak dapat diberikan ke layanan waktu nyata, sehingga perekaman dihentikan: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 tidak sedang memutar suara: semua program direkam.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>Program %1 tidak berjalan.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>Program %1 telah ditutup.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>Email peringatan kata kunci tidak dapat dikirim: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Ini bukan alamat email yang dapat digunakan: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>Jendela yang direkam telah ditutup.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>Jendela yang direkam berubah ukuran.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>Berbagi layar berakhir: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>Layar yang dibagikan tidak mengirim gambar.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Berbagi layar ditolak.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>Berbagi layar tidak diizinkan: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Tidak ada layanan berbagi layar yang merespons di desktop ini.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>Layanan berbagi layar tidak merespons tepat waktu.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>Layanan berbagi layar tidak memberikan layar apa pun.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Pilih Lagi</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Terakhir dibagikan: seluruh layar</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Terakhir dibagikan: sebuah jendela</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>Desktop akan menanyakan apa yang dibagikan saat dimulai.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>Layar yang direkam tidak lagi terhubung.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>Jendela yang akan direkam tidak memiliki ukuran.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>Jendela yang akan direkam berada di luar layar.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Layar tidak dapat direkam: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Trek audio tidak dapat dicampur, sehingga rekaman menyimpannya secara terpisah: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Masukkan kunci layanan waktu nyata.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>Layanan waktu nyata tidak siap tepat waktu.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Mesin terjemahan ini tidak dapat berjalan di sini. Pilih mesin terjemahan lain untuk proyek ini.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>Server suara menyerahkan suara aplikasi lain: transkripsi langsung dapat merekamnya.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Dibaca sebagai %1: file tidak menyebutkan enkodenya.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Tidak ada set karakter yang membaca setiap byte file ini, jadi teksnya tidak diketahui.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Beberapa karakter tidak ada di %1, jadi file disimpan sebagai UTF-8.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Tidak ada format subtitle untuk ekstensi file &quot;%1&quot;</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>Nomor subtitle di baris %1 bukan bilangan bulat</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Baris waktu tidak terbaca di baris %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Baris waktu tidak terbaca di akhir file</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>Subtitle berakhir sebelum dimulai di baris %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Subtitle berakhir sebelum dimulai di akhir file</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Subtitle tanpa waktu atau teks di baris %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Subtitle tanpa waktu atau teks di akhir file</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Subtitle tanpa teks di posisi %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Bukan file subtitle dengan format ini</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>File .sub ini berisi gambar subtitle (VobSub), bukan teks; hanya subtitle teks yang dapat dibaca</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>File subtitle berakhir di tengah subtitle</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>Teks tidak valid dalam encoding teks yang dipilih</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Format subtitle ini tidak memiliki bentuk teks</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Format subtitle ini hanya dapat dibaca</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>Templat SRT</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Teks dengan pembicara</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Ukuran asli</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Transkripsi langsung dengan %1 belum memiliki model. Pilih satu di “%2” pada bagian “%3” di opsi langsung.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Transkripsi langsung dengan %1 belum memiliki bahasa. Pilih satu di “%2” pada bagian “%3” di opsi langsung.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>Keyring tidak menjawab: kunci yang disimpan (layanan terjemahan, transkripsi, email, dan LLM) tidak dapat dibaca atau disimpan sekarang. Jika keyring meminta kata sandinya, masukkan; jika tidak, mulai ulang keyring atau masuk kembali. Keyring akan ditanya lagi dalam beberapa detik.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>Layanan waktu nyata menolak kunci (%1). Periksa kunci di pengaturan waktu nyata.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>Layanan waktu nyata menutup koneksi: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>Layanan waktu nyata menolak koneksi (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>Layanan waktu nyata menutup koneksi sebelum terbuka. Periksa kunci dan alamat di pengaturan waktu nyata.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>Koneksi ke layanan waktu nyata gagal: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>Layanan waktu nyata mengirim pesan yang bukan teks.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>Koneksi ke layanan waktu nyata terputus.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>Layanan waktu nyata mengirim pesan yang tidak dapat dibaca: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>Koneksi ke layanan waktu nyata telah berakhir.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>Peristiwa tidak dapat ditulis: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>Koneksi ke layanan waktu nyata tidak terbuka.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Jendela setinggi 200 piksel atau kurang tidak dicantumkan (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Tidak ada jendela %1 yang dapat direkam: jendela setinggi 200 piksel atau kurang dilewati. Perbesar salah satunya, atau rekam layar saja.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>Program %1 tidak menampilkan jendela untuk direkam. Buka satu, atau rekam layar saja.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>Ekspor otomatis “%1” tidak berjalan: pilih folder ekspor di pengaturan otomatisasinya.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>Ekspor otomatis “%1” tidak berjalan: folder ekspornya %2 tidak dapat dijangkau.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>Ekspor otomatis “%1” tidak berjalan: pilih apa yang akan diekspor di pengaturan otomatisasinya.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Standar</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>build</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Semoga meningkatkan produktivitas Anda.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Pangkas kata pengisi</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Gabungkan baris menjadi kalimat</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Nama pembicara huruf kapital</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Kolom</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Baris belum diterjemahkan</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Terjemahkan semua baris</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Adegan sebelumnya</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Adegan berikutnya</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Tampilkan terjemahan</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Pengaturan bentuk gelombang</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Pratinjau di kiri tabel</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Pratinjau di kanan tabel</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Kandar</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Tautan simbolis</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Cari di:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Nama berkas:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Berkas jenis:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Maju</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Folder induk</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Buat folder baru</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Folder baru</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Tampilan daftar</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Tampilan rinci</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Tanggal diubah</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Semua berkas (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Pilih</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Direktori:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Tempat terbaru</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Simpan sebagai</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Tampilkan berkas tersembunyi</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Buang</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Setiap potongan berisi tepat bingkai dari rentangnya: hanya bingkai dari titik potong hingga keyframe berikutnya dan beberapa sebelum akhirnya yang dienkode, sisanya disalin apa adanya (media yang tidak dapat disalin seperti ini dienkode utuh).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>Gambar dienkode sebagai %1: tidak ada encoder untuk gambar sumber yang terpasang.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Ukuran file sekarang %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>File sekarang berdurasi %1, %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>File berubah setelah proyek ini dibuat darinya: proyek berisi isi file sebelumnya. Tambahkan file lagi untuk membuat proyek dari file seperti sekarang.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>File menjadi lebih pendek setelah proyek ini dibuat darinya: proyek berisi isi file sebelumnya. Tambahkan file lagi untuk membuat proyek dari file seperti sekarang.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon sedang keluar, jadi tidak ada yang dibuka. Jalankan lagi setelah selesai ditutup.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>Keychain tidak menyimpan kunci, jadi kunci tidak tersimpan.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Ini adalah file asal proyek &quot;%1&quot; dibuat.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; sudah ada. Apakah Anda ingin menggantinya?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>File berikut sudah ada:
%1
Apakah Anda ingin menggantinya?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (tidak membaca file ini)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Dibaca sebagai %1, diedit</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Baca Ulang</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>Baris dari %1 diubah setelah file dibaca. Membacanya lagi sebagai %2 membuat barisnya dari awal; baris yang diubah tetap ada sebagai versi “%3”.</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1 tidak dapat dibaca sebagai %2: sebagian byte-nya bukan teks dalam pengodean itu.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Dibaca sebagai %1, sesuai pilihan.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Dibaca sebagai %1: file tidak menyebutkan enkodenya. “Buka Ulang dengan Pengodean” di menu proyek membacanya dengan pengodean lain.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Buka Ulang dengan Pengodean…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Tidak ada yang diganti: tidak ada baris yang ditampilkan berisi “%1”.</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>File kosong: tidak berisi subtitel.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Tidak ada subtitel yang dapat dibaca dari file: file tidak berisi subtitel berwaktu.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Tidak ditambahkan, karena proyek hanya dibuat dari file audio dan video serta file subtitel SRT dan FCPXML:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>folder “%1” tidak dapat ditulisi (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Klip tidak dapat dibuat.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>Pemutar tidak dapat menampilkan subtitel: file-nya tidak dapat ditulis. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>Proses terakhir terputus saat program berakhir. Mulai lagi untuk menjalankannya kembali.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>Proses terakhir terputus saat program berakhir; baris yang sudah disimpannya tetap ada. Mulai lagi untuk melanjutkan dari titik berhentinya.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>Snapshot tidak dibuat: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Perubahan Anda tidak disimpan: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>File ini ditambahkan sebagai proyek dan menunggunya: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>File ini ditambahkan sebagai proyek dan menunggu hal itu: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>File tidak dapat disimpan menimpa media proyek &quot;%2&quot; (&quot;%1&quot;). Pilih nama lain.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>Server di alamat tersebut menolak sambungan.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>Nama server alamat tersebut tidak dikenal: periksa alamat dan jaringan.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>Server tidak menjawab tepat waktu.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>Halaman alamat tersebut tidak ada (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>Server tidak mengizinkan halaman ini dibaca.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>Pengunduh tidak menemukan media di alamat ini.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>Pengunduh tidak dapat mengambil media di alamat ini; jawabannya ada di log unduhan.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>Pengunduh selesai tanpa berkas yang disebutnya: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Akses larik dan string (first, last, count, menurut indeks)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>Karakter kendali &apos;+&apos; mempertahankan spasi di depannya.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>Karakter kendali &apos;-&apos; memangkas spasi di belakangnya.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>Ekspresi where menyaring elemen yang membuat ekspresi bernilai salah.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>Blok for menyediakan beberapa variabel di dalam perulangan.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>benar pada putaran pertama perulangan</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>benar pada putaran terakhir perulangan</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>putaran perulangan saat ini (dihitung dari 1)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>putaran perulangan saat ini (dihitung dari 0)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>jumlah seluruh putaran perulangan</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if atau ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>untuk komentar yang tidak ikut dalam keluaran templat</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Gambar mini harus dibuat dulu di editor subtitle</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Templat %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Sedang</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>Format SRT</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n proyek</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>Buka %n editor?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n baris</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n potongan</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n item</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n model</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Gulir ke baris terakhir</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Kurangi</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Tambah</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Tampilkan atau sembunyikan kontrol pemutaran</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Unduhan dari %1 ditolak: hanya alamat https yang diizinkan.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Tidak dapat menulis berkas model: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>Berkas yang diunduh terlalu kecil (%1 byte) untuk menjadi model.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Tidak dapat membaca berkas model: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>Berkas yang diunduh rusak: checksum-nya tidak cocok dengan yang diterbitkan. Tidak ada yang diganti.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>Berkas yang diunduh bukan model yang dapat dipakai: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Tidak dapat memindahkan berkas model ke tempatnya: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Unduhan model terputus.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>Server model menjawab %1 untuk %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>Server model meneruskan unduhan ke alamat lain (%1), yang tidak diizinkan.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Unduhan model tidak lengkap: %1 dari %2 byte yang tiba.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>Nama berkas model “%1” tidak diizinkan.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Tidak ada checksum yang diketahui untuk %1, jadi tidak dapat diunduh dengan aman.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>berkas model tidak ditemukan</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>bukan berkas model (folder atau berkas khusus)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>berkas model kosong (0 byte)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>berkas model tidak dapat dibaca (izin ditolak)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>bukan berkas model GGUF</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>Permintaan tidak menerima data selama %1 detik dan dihentikan.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>Peran “%1” tidak mendapat jawaban untuk %2 dari %n permintaan: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>layanan menjawab dengan teks kosong</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>jawaban layanan sepanjang %1 karakter, untuk teks %2 karakter</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>Catatan akan menjadi %1 karakter, lebih dari %2 yang dapat dimuat sebuah catatan; catatan dibiarkan seperti semula.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>Jawaban tes bukan terjemahan: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Video ini harus dienkode ulang seluruhnya (%1): perkiraan %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>video %1</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>grup gambar terbuka (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>gambar yang diputar</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>gambar interlaced</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>format gambar yang tidak umum</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>profil yang tidak umum</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>kontainer %1</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>keluaran dalam jenis berkas lain</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>gambar bukan aliran pertama</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>sekitar %n menit</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>sekitar %n detik</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Katalog model daring tidak dapat diambil: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Katalog model daring tidak dapat dibaca.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Layanan Deepgram menjawab HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Tidak ada jawaban yang ditulis: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>Transkripsi &quot;%1&quot; berhenti: %2. Baris yang sudah ditulis tetap disimpan, dan transkripsi dapat dimulai lagi.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Menghapus proyek…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Mengatur ulang proyek…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>ini bukan basis data yang dapat dibaca oleh versi Quillon ini</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Memindahkan proyek…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Memasukkan proyek ke antrean…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Menambahkan proyek…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>Folder “%1” hanya-baca: tidak ada yang dapat ditulis di dalamnya.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon tidak berhak menulis di folder “%1”.</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>“%1” adalah file, bukan folder.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>Folder “%1” tidak dapat dibuat.</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Pilih folder yang dapat ditulisi QuickCut.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Preset &quot;%1&quot; menyebut mesin yang tidak dikenal versi ini; preset itu dilewati.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>Preset &quot;%1&quot; berisi pengaturan yang tidak dikenal versi ini; preset itu dilewati.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Proyek &quot;%1&quot; menyebut mesin yang tidak dikenal versi ini; proyek itu dilewati.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>Proyek &quot;%1&quot; berisi nilai yang tidak dikenal versi ini; proyek itu dilewati.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>Menunggu, belum ditambahkan (%1): %2. File ini ditambahkan begitu perubahan dapat disimpan lagi.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>Sebuah baris proyek &quot;%1&quot; berisi nilai yang tidak dikenal versi ini; baris itu dikecualikan dari editornya.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Potongan %1, %2 sampai %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>Video gabungan “%1” tidak dapat dibuat.</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>Audio gabungan “%1” tidak dapat dibuat.</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Potongan ini dienkode ulang, dengan kualitas lebih rendah daripada salinan sumber, karena pemotongannya pada bingkai kunci gagal:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Video ini harus dienkode utuh (%1): tersisa %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Video ini harus dienkode utuh (%1): tersisa %2. Prosesnya lebih lambat dari perkiraan awal (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Video ini harus dienkode utuh (%1): tersisa %2. Prosesnya lebih cepat dari perkiraan awal (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>cth.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>atau</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>nama pembicara</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Tamu</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Ini pembicara pertama.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – terjemahan (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segmen (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Transkrip (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown &amp; gambar mini</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML &amp; gambar mini</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>Filter pembicara</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Daftar proyek (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Daftar proyek (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Baca saya</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>bisa
 bisa--&gt; tidak bisa</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Pilih template dulu: format ekspor adalah “Template” dan belum ada template yang dipilih.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>Template “%1” menulis baris satu proyek dan tidak menelusuri “projects”, sehingga strategi “%2” tidak akan menulis proyek apa pun. Pilih template yang menelusuri “projects” (seperti “Project Array Markdown”) atau strategi lain.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n file ditulis.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n proyek tidak punya transkrip dan dilewati: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n baris terhapus tidak dimasukkan ke SRT.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n folder yang dipantau</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n grup proyek</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>Preset “%1” sudah dihapus. Yang memakainya kini memakai pengaturan bawaan: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Baris ini mulai sebelum baris di atasnya selesai.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n baris akan bergeser sebelum 0:00 dan terpotong di sana.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n baris akan tidak punya durasi.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n baris akan mulai sebelum baris di atasnya selesai.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Tetap geser barisnya? Baris-baris itu akan ditandai di tabel.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Media ini tidak punya suara, jadi tidak ada bentuk gelombang.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>Proyek “%1” tidak punya media untuk memutar baris ini.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>transkrip layanan panjangnya %1 karakter, untuk %2 detik ucapan</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n hasil langsung tidak ditulis: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n proyek mengambil pengaturan “%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n proyek mengambil format unduhan yang memuat “%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n proyek tidak punya format yang memuat “%1” dan dibiarkan apa adanya: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n proyek mengambil bahasa subtitel “%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n proyek akan diunduh.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n proyek sudah diunduh dan dilewati: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>%n proyek ditolak oleh pengunduh: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n proyek keluar dari antrean proses.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Tidak ada kata kunci yang diatur, jadi tidak ada proyek yang diubah.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>Suara media ini belum didekode, jadi tidak ada bentuk gelombang: suara didekode saat media ditranskripsi.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Baris %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>&quot;%1&quot; menerima teks, bukan %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>&quot;%1&quot; menerima waktu dalam milidetik, 0 atau lebih, bukan %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>&quot;%1&quot; menerima angka, bukan %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>&quot;%1&quot; menerima true atau false, bukan %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>&quot;%1&quot; menerima daftar teks, bukan %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>Baris akan berakhir (%1) sebelum dimulai (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>&quot;%1&quot; akan sepanjang %2 karakter; satu baris di sini paling banyak memuat %3.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>sebuah objek</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>sebuah daftar</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n baris dibiarkan seperti semula: skrip memberinya nilai yang tidak dapat dimuatnya.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>Kalimat dari processAllRows tidak ditulis; %n barisnya tetap seperti semula.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… %n baris log lainnya dihilangkan.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>Menunggu jawaban layanan… %1 dtk</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Barisnya sudah dalam %1: pilih bahasa lain sebagai tujuan terjemahan.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… dan %n lainnya.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Proyek diterjemahkan: %1 dari %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Tidak diterjemahkan, dan alasannya:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>Menerjemahkan %n proyek…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Berkas gabungan “%1” telah ditulis ke folder “%2”.</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n potongan telah ditulis ke folder “%1”.</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>Di folder itu juga ada berkas yang disimpan QuickCut untuk media ini: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Warna %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Tidak dipantau</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Aktifkan untuk memantau folder ini</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Tidak ada yang ditempel: teks memiliki %1 karakter, dan editor kode menerima paling banyak %2 sekaligus.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Bentuk gelombang</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Baris %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Pindahkan awal baris %1</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Pindahkan akhir baris %1</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Warna nonaktif: teks di atas 1 MiB ditampilkan tanpa warna sintaksis.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 &quot;%2&quot;: berisi nilai yang tidak dikenal versi ini, sehingga dilewati.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 dari proyek &quot;%2&quot;: berisi nilai yang tidak dikenal versi ini, sehingga dilewati.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Entri kamus</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Proses transkripsi</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Potongan audio</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Format media</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Pesan obrolan</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Peran</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Templat ekspor</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Kanal obrolan</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Koneksi ke model bahasa</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Pencarian tersimpan</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Langkah urungkan</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Bab</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Kit teks</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Folder yang dipantau</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Berkas tidak ditemukan: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>Folder cache tidak ada: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Bukan folder: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>Folder sesi berada di luar folder cache: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Rentang waktu tidak valid: waktu akhir harus setelah waktu mulai</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Rentang waktu tidak valid: waktu mulai sama dengan waktu akhir</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[dibatalkan]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Berkas tidak memiliki kanal audio</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Galat tidak dikenal (tanpa kode kembali)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Galat ffmpeg tidak dikenal</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Tidak ada trek audio</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Tidak dapat membuat buffer audio</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Indeks trek di luar jangkauan</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>pembacaan dibatalkan</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>berkas tidak menjawab dalam %1 dtk</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>pustaka FFmpeg tidak dapat dimuat: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>bukan berkas biasa</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>media tidak dapat dibuka: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>audio tidak dapat didekode</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>audio tidak dapat dikonversi</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>tidak ada dekoder untuk audio</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>dekoder tidak dapat dibuka</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>media tidak dapat dibaca</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>salah satu bagian tidak memiliki gambar</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>berkas tidak dapat dibuat</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>gambar tidak dapat dijelaskan</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>filter set parameter tidak dapat dibuat</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>suara tidak dapat dijelaskan</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>bab tidak dapat disalin</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>berkas tidak dapat ditulis</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>set parameter gambar tidak dapat diteruskan</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>%1 tidak dapat dibaca</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>bingkai kunci suatu bagian tidak ditemukan</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>satuan bagian-bagiannya berbeda</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>tidak dapat berpindah posisi di sumber</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>suara tidak dapat dibaca</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>tidak ada yang digabungkan</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>berkas suara tidak dapat dibuat</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>deskripsi aliran tidak dapat disalin</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>berkas suara tidak dapat ditulis</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>berkas suara tidak dapat dimulai</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>sumber tidak dapat dibaca</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>suara tidak dapat ditulis</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>berkas suara tidak dapat diselesaikan</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 tidak terpasang</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>enkoder tidak dapat dibuat</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>berkas bagian tepi tidak dapat dibuat</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>enkoder menolak pengaturan bagian tepi</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>aliran bagian tepi tidak dapat dibuat</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>aliran bagian tepi tidak dapat dijelaskan</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>berkas bagian tepi tidak dapat ditulis</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>berkas bagian tepi tidak dapat dimulai</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>enkoder bagian tepi menolak sebuah bingkai</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>enkoder bagian tepi gagal di ujungnya</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>enkoder bagian tepi gagal</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>bagian tepi tidak dapat ditulis</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>berkas bagian tepi tidak dapat diselesaikan</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>tidak ada dekoder untuk gambar sumber</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>dekoder tidak dapat dibuat</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>tidak dapat berpindah ke bingkai kunci</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>sumber tidak dapat didekode</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>bingkai kunci tidak ditemukan</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>bagian yang dienkode tidak memiliki gambar</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>ID aliran %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>profil %1, level %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>bagian enkoder berbeda: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>bagian tepinya tidak dienkode</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg gagal</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>ambang deteksi adegan bukan angka dari 0 sampai 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>tidak ada aliran</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg tidak dijalankan</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>folder %1 tidak dapat dibuat</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>nama berkas berisi pemisah baris</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>Ucapan tidak memiliki laju sampel.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>Ucapan tidak dapat disampel ulang.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Tidak ada yang diucapkan: baris yang dipilih tidak berisi teks.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>Pembuatan ucapan berbicara melalui espeak-ng, yang tidak menemukan data suara di sini. Pasang paket espeak-ng-data (misalnya: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>tidak ada: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>tidak dapat ditulisi: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>bukan WAV PCM 16 bit: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Berkas level bentuk gelombang tidak dapat dibaca: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Audio bentuk gelombang tidak dapat dibaca: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>Audio bentuk gelombang bukan berkas WAV yang dapat dibaca: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>Audio bentuk gelombang terpotong: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Audio bentuk gelombang tidak dapat dianalisis.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>berkas terpotong atau rusak</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>Gambar bentuk gelombang tidak dapat digambar.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>Bentuk gelombang dibatalkan.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg tidak dapat dijalankan: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg tidak dapat mendekode audio untuk bentuk gelombang (kode %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Nama berkas tidak dapat dibaca (bukan UTF-8 yang valid): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Tidak ada izin membuka folder dari: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Bukan berkas biasa: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Tidak dapat mengakses berkas: %1 (tidak ada izin membacanya)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Berkas kosong: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Bukan berkas media, atau berkas rusak: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Tidak ada trek audio yang terdeteksi dalam berkas: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>Media berakhir terlalu awal, hanya %1 dtk dari %2 dtk yang dapat dibaca; berkas rusak atau tidak lengkap: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Berkas tidak menjawab tepat waktu: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Tidak ada izin membaca: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Folder keluaran tidak ditemukan: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Berkas keluaran tidak dapat dibuat: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Potongan %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Titik potong %1 pada %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Nama peran</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Opsi obrolan</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Kunci templat</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Buka kunci templat</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Pesan untuk dikirim</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Alamat daftar putar</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Tidak dikenal (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Tidak ada program terpasang yang memiliki entri &quot;%1&quot;.</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>berkas tidak berisi trek</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>tidak ada memori untuk trek</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>berkas tidak berisi media</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>tidak ada encoder AAC</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>tidak ada encoder PCM</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>tidak ada loop utama</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>tidak ada jawaban tepat waktu</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>sambungan ditolak</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>server suara menolak akses</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>perangkat suara tidak ada</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>Server email menolak nama pengguna atau kata sandi</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Sambungan aman (TLS) dengan server email tidak dapat dibuat</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>Server email menolak pesan, atau sambungan ke server terputus</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>tidak ada folder sementara pribadi</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>berkas sudah ada: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>salinan tidak dapat ditempatkan: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>tidak ada encoder video %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>tidak ada memori untuk gambar</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>tidak ada encoder audio %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>bingkai tidak dapat diskalakan</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>berkas campuran berisi %1 trek suara</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>berkas campuran tidak memiliki gambar</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>berkas campuran berdurasi %1 dtk, bukan %2 dtk</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>bukan berkas WAV 16-bit atau float</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Jenis konten tidak dikenal: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Jenis item tidak dikenal: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Nilai enum tidak valid.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Nama fungsi tidak ada.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>kunci tidak ditemukan</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>nilai tidak ditemukan</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>jenis tidak cocok</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>data rusak</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 di %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>pesan</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>tidak dapat menulis %1: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>nilai</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>Pesan lebih besar dari %1 byte.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>Pesan bersarang lebih dari %1 tingkat.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>Pesan bukan JSON yang valid.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Angka bukan bilangan bulat dalam 64 bit.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Data audio berenkode base64 tidak valid.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>Diharapkan %1, tetapi ditemukan %2.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Tidak ada nilai untuk kunci &quot;%1&quot;.</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Diharapkan nilai untuk kunci &quot;%1&quot;, tetapi ditemukan null.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>bilangan bulat</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>angka</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>string</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>larik</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>boolean</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>balasan bukan JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>balasan bukan daftar (%1, kode -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>balasan tidak berisi terjemahan</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>balasan tidak dapat dibaca</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>kuota karakter sudah habis (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>balasan tidak memiliki &quot;translations&quot; (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>sebuah terjemahan dalam balasan tidak dapat dibaca</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>balasan server lokal bukan JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>balasan server lokal tidak memiliki &quot;code&quot;</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>server lokal menjawab kode %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>balasan server lokal tidak berisi terjemahan</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>balasan kosong (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>halaman tidak berisi terjemahan (HTTP %1; halaman persetujuan atau tata letak yang berubah)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>model tidak menjawab apa pun</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>permintaan ditolak (HTTP 403; periksa kunci dan alamatnya)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>layanan menolak permintaan</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>layanan menolak permintaan (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>kode %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>endpoint bukan alamat http atau https (%1, kode -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>kunci hanya dikirim melalui https atau ke komputer ini</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>token hanya dikirim melalui https atau ke komputer ini</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>alamat tidak dapat dibentuk</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>alamat bukan alamat http atau https</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>tidak ada alamat untuk jenis host yang dipilih</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>alamat layanan tidak dapat digunakan</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>templat tidak dapat dirender: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>tidak ada balasan</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>server mengirim balasan kosong (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>balasan server bukan JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>alamat halaman tidak dapat dibentuk</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>balasan tidak memiliki &quot;translatedText&quot; (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>alamat server &quot;%1&quot; tidak dapat digunakan</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Tidak dapat menginisialisasi konteks Whisper: %1, jalur: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Memori tidak cukup untuk transkripsi Whisper</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Transkripsi Whisper gagal</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>bukan model %1 (tanda pengenal salah)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>header terpotong</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>header sebuah tensor terpotong</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>header sebuah tensor di luar rentang</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>sebuah tensor memiliki jenis elemen yang tidak dikenal</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>sebuah tensor memiliki bentuk yang mustahil</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>data tensor terpotong</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>kosakata terpotong</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>kosakata di luar rentang</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>berkas tidak dapat dibuka</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>hiperparameter di luar rentang</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>filter mel terpotong</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>filter mel di luar rentang</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>berkas model terlalu kecil (%1 byte), mungkin rusak</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params tidak mengembalikan apa pun (model mungkin rusak atau tidak cocok)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Tidak dapat memuat model Parakeet: %1, jalur: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>filter mel terpotong atau di luar rentang</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>jendela terpotong atau di luar rentang</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>durasi terpotong</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>bukan model Parakeet yang dapat dipakai (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>tidak ada backend komputasi di %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>pustaka Parakeet menolak model</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>Audio terlalu panjang untuk satu kali proses Parakeet</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Pengenalan Parakeet gagal</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>tidak dapat memuat model: build ini tidak memiliki mesin whisper.cpp</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>tidak dapat memuat model: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>Pemeriksaan awal QuickCut gagal: berkas keluaran tidak ada: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>Berkas potongan QuickCut tidak ada: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>tidak dapat membaca %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>bukan berkas WAV PCM 16-bit: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>Ekspor segmen audio gagal (status=4, pesan=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>Gagal membuat AVAssetExportSession.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>tidak dapat membuat folder %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>tidak dapat menulis %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>Ekspor segmen audio selesai tetapi berkas keluaran tidak ada: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>Tidak dapat menghapus %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Tidak dapat membuat dokumen Word: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>arsip tidak dapat dibaca kembali</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Berkas media tidak dapat diakses.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>Tidak dapat membuat dokumen PDF.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>Tidak dapat membaca %1: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON bersarang lebih dari %1 tingkat</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 harus bilangan bulat</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 harus bilangan bulat 0 atau lebih</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 bukan bilangan terhingga</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>pola pencarian kosong</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>pola pencarian lebih dari %1 karakter</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>pola pencarian tidak valid di posisi %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>pola pencarian terlalu lama dicocokkan</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>Layanan mengirim balasan tanpa data apa pun.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>Layanan menjawab dengan status HTTP %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>Layanan menjawab dengan status HTTP %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Sebagian balasan yang dialirkan bukan teks UTF-8 dan dibuang.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Balasan tidak dapat dibaca: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Balasan tidak dapat dibaca: %1 di &quot;%2&quot;.</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>Permintaan tidak dapat ditulis: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Kesalahan respons (status %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Kesalahan dekode (status %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Kesalahan permintaan: tidak ada alamat server di &quot;%1&quot;</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Kesalahan permintaan: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>folder untuk %1 tidak dapat dibuat</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>%1 tidak dapat dihapus</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>tidak ada alamat umpan pembaruan</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>umpan tidak menyebut rilis apa pun</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>email dibatalkan</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>memori tidak cukup</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>klien email tidak dapat dimulai</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>lampiran %1 tidak dapat dibaca</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>Alamat layanan waktu nyata bukan alamat yang valid.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>Alamat layanan waktu nyata harus memakai wss:// (ws:// hanya ke komputer ini), agar kunci tidak pernah dikirim tanpa enkripsi.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>Folder proyek %1 tidak dapat dibuat.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>pengalihan ke alamat yang bukan http atau https ditolak</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>eksekusi dibatalkan</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>eksekusi dihentikan</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>skrip dihentikan: berjalan lebih dari %1 detik</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>skrip dihentikan: kehabisan memori (lebih dari %1 MB)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>skrip dihentikan: proses dibatalkan</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>penulisan ke papan klip ditolak: lebih dari %1 penulisan dalam satu proses</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>penyimpanan ke berkas ditolak: lebih dari %1 dialog simpan dalam satu proses</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>jawaban bukan teks UTF-8</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>nama header harus berupa token dan nilainya tidak boleh memutus baris; tidak disimpan</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>tidak ada jaringan untuk permintaan</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>permintaan tidak dapat menunggu di utas yang membuatnya</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>baris %1, kolom %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>baris %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 menerima larik baris</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st menerima baris atau null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>Tidak dapat membaca %1: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>lebar &quot;*&quot; tidak didukung</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>presisi &quot;*&quot; tidak didukung</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>lebar di atas %1 tidak didukung</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>presisi di atas %1 tidak didukung</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>format berakhir di tengah konversi</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>konversi &quot;%1&quot; tidak didukung</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>format memuat paling banyak %1 konversi</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: paling banyak %2 karakter</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>format &quot;%1&quot; tidak valid: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>tanda kutip ganda di dalam kolom tanpa tanda kutip harus ditulis dua kali.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>kolom bertanda kutip tidak memiliki tanda kutip ganda penutup.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>kolom bertanda kutip harus diikuti pemisah atau ganti baris.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Baris %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>model tidak tersedia</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon sedang memutar video</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>bukan ID proyek Deepgram: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>model ucapan %1 tidak dapat dimuat</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>tata bahasa pengenalan tidak dapat dibaca</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>dekoder ucapan tidak dapat dimulai</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>dekoder ucapan tidak dapat membaca suara</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>pengenal memerlukan audio mono 16 kHz: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>Sebagian besar kesalahan transkripsi Deepgram berasal dari bahasa dan model yang tidak cocok. Silakan kunjungi %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Pengujian model dibatalkan.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>dibatalkan oleh pengguna</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>ditolak (kode %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>tidak ada jawaban dalam %1 dtk</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>balasan bukan satu objek JSON</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>balasan bukan objek JSON</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>balasan tidak memiliki pesan</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>pesan balasan tidak memiliki isi</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Memangkas kata pengisi (&quot;um&quot;, &quot;uh&quot;, ...) dari setiap baris. Baris yang hanya
berisi kata pengisi ditandai untuk diperbaiki, bukan dikosongkan diam-diam.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Menggabungkan baris menjadi kalimat: teks setiap baris dipotong setelah &quot;.&quot;,
&quot;?&quot;, dan &quot;!&quot;, lalu setiap kalimat menjadi baris tersendiri, dengan waktu dari
baris asalnya.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Mengubah nama pembicara menjadi huruf kapital di setiap baris yang memilikinya.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>Pustaka umum, dievaluasi sebelum setiap pemroses. Fungsi pembantunya hanya
memakai jembatan runtime (console.log, qnLib, _http) dan lodash. Semua yang
dibagikan dideklarasikan dengan var atau function, agar terlihat oleh pemroses.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Mencatat semua argumen dalam satu baris log, objek melalui toString() miliknya.</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Menaruh teks di papan klip.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Menawarkan untuk menyimpan teks dengan nama file yang diusulkan.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Kata yang tidak bermakna dalam transkrip, dicocokkan hanya sebagai kata utuh
tanpa membedakan huruf besar dan kecil.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>Teks tanpa kata pengisi (dan koma sesudahnya), dengan spasi dirapikan.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>Teks dengan huruf pertama dijadikan kapital.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Menaruh nomor baris di depan teksnya: &quot;1. Halo&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Menghapus baris yang hanya menggambarkan suara: &quot;[musik]&quot;, &quot;(tepuk tangan)&quot;, &quot;♪
... ♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Membungkus baris panjang: baris yang lebih panjang dari maxLength karakter
dipotong pada spasi terakhir sebelum panjang itu, dan sisanya pindah ke baris
teks kedua.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Menggabungkan baris menjadi kalimat: teks baris dipotong pada tanda akhir di
bawah, lalu setiap kalimat menjadi baris tersendiri, dengan waktu dari baris
asalnya.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Mengganti kata atau tanda di mana saja: setiap pasangan berisi apa yang dicari
dan apa penggantinya.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Menghapus kata pengisi di awal baris (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Mengawali setiap baris dengan huruf kapital.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Menyalin teks baris ke papan klip, satu per baris teks.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Menerjemahkan setiap baris melalui layanan model bahasa lain yang mendukung
format chat-completions yang umum. Ganti dulu alamat, model, dan kunci dengan
milik layanan Anda: nilai di bawah hanya contoh dan tidak terhubung ke layanan
mana pun.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Menandai baris yang berisi pertanyaan agar menonjol di tabel.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Menyimpan baris beserta waktunya sebagai file teks; panel simpan menanyakan
lokasinya.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Memecah baris yang berisi beberapa kalimat menjadi satu baris per kalimat; waktu
baris dibagi menurut panjang kalimat.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Sebuah sequence untuk Premiere Pro (XML pertukaran Final Cut Pro 7): satu klip teks per baris
di satu trek video, pada frame rate proyek (25 bila proyek tidak memilikinya). Waktu berupa
jumlah frame; 23.98, 29.97, dan 59.94 adalah timebase 24, 30, dan 60 dengan ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Berkas subtitel untuk efek SubCap Media Composer (bentuk Avid DS), pada 25 frame per detik.
Kode waktu dihitung dari 00:00:00:00; untuk sequence yang dimulai pada 10:00:00:00, atur start
ke 900000 (jumlah framenya pada 25 fps), untuk 01:00:00:00 ke 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Marker untuk jendela Markers Media Composer (Import Markers): satu marker per baris di trek V1,
pada frame pertamanya dihitung dari awal sequence, sepanjang baris, dengan pembicara sebagai
pengguna marker dan teks sebagai komentarnya. Frame mengikuti frame rate proyek (25 bila
proyek tidak memilikinya; 23.98, 29.97, dan 59.94 menghitung 24, 30, dan 60 per detik kode waktu).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Beberapa proyek dalam satu CSV: &quot;projects&quot; memuat setiap proyek yang diekspor bersama (satu bila
hanya satu proyek yang diekspor); satu baris berkas per baris, nama proyek lebih dulu.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Beberapa proyek dalam satu teks Markdown: &quot;projects&quot; memuat setiap proyek yang diekspor bersama
(satu bila hanya satu proyek yang diekspor), masing-masing dengan barisnya sendiri.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha dengan terjemahan: setiap event menampilkan teks baris dan, di
bawahnya dengan gaya Translation yang lebih kecil, terjemahannya. Ukuran skrip adalah ukuran
video (1920 × 1080 bila proyek tidak memilikinya).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: ukuran skrip adalah ukuran video (1920 × 1080 bila proyek tidak
memilikinya), pembicara masuk ke bidang Name, jeda baris menjadi \N, dan miring, tebal, serta
warna font baris menjadi override ASS.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>XML subtitel untuk Flame dan Smoke: satu judul per baris, pada frame rate proyek (25 bila
proyek tidak memilikinya; 23.98, 29.97, dan 59.94 menghitung 24, 30, dan 60 frame per detik
kode waktu, non-drop-frame), kode waktu dari 00:00:00:00. Jeda baris dalam baris ditulis
sebagai &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Skrip shell yang mengirim setiap baris ke layanan web dengan curl, sebagai formulir yang
di-encode URL oleh curl. Setiap teks berada dalam tanda kutip tunggal, setiap apostrof di
dalamnya ditulis sebagai &apos;\&apos;&apos; agar shell membaca teks apa adanya. Ganti URL dengan alamat layanan.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (bentuk teks berwaktu yang dibaca pemutar web). Waktu
berupa waktu media dalam jam:menit:detik.milidetik; miring, tebal, garis bawah, dan coretan
baris berupa span (filter ttml). Atur xml:lang ke bahasanya.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Marker timeline untuk DaVinci Resolve (Import &gt; Timeline Markers from EDL): satu marker per
baris, sepanjang baris, dinamai dengan pembicara dan teksnya. Kode waktu mengikuti frame rate
proyek (25 bila proyek tidak memilikinya; 23.98, 29.97, dan 59.94 menghitung 24, 30, dan 60
frame per detik, non-drop-frame) dan dimulai pada 01:00:00:00, awal timeline baru; untuk
timeline yang dimulai pada 00:00:00:00, atur startHours ke 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Filter pembicara: SRT tanpa baris dari satu pembicara. Tulis nama pembicara itu di dalam tanda
kutip setelah !=; untuk pembicara lain tambahkan &quot;and st.speaker != ...&quot; dengan setiap nama.
Baris yang tersisa diberi nomor mulai dari 1.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro pada 23.98 frame per detik (24000/1001). Setiap waktu adalah bilangan bulat frame,
ditulis sebagai frame × 1001/24000s. Teks judul adalah teks baris (bentuk terjemahan di menu
contoh menggantinya dengan terjemahan, atau dengan teks dan terjemahan).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro pada 24 frame per detik. Setiap waktu adalah bilangan bulat frame,
ditulis sebagai frame × 1/24s. Teks judul adalah teks baris (bentuk terjemahan di menu
contoh menggantinya dengan terjemahan, atau dengan teks dan terjemahan).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro pada 25 frame per detik. Setiap waktu adalah bilangan bulat frame,
ditulis sebagai frame × 1/25s. Teks judul adalah teks baris (bentuk terjemahan di menu
contoh menggantinya dengan terjemahan, atau dengan teks dan terjemahan).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro pada 29.97 frame per detik (30000/1001), kode waktu non-drop-frame. Setiap waktu adalah bilangan bulat frame,
ditulis sebagai frame × 1001/30000s. Teks judul adalah teks baris (bentuk terjemahan di menu
contoh menggantinya dengan terjemahan, atau dengan teks dan terjemahan).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro pada 30 frame per detik. Setiap waktu adalah bilangan bulat frame,
ditulis sebagai frame × 1/30s. Teks judul adalah teks baris (bentuk terjemahan di menu
contoh menggantinya dengan terjemahan, atau dengan teks dan terjemahan).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro pada 50 frame per detik. Setiap waktu adalah bilangan bulat frame,
ditulis sebagai frame × 1/50s. Teks judul adalah teks baris (bentuk terjemahan di menu
contoh menggantinya dengan terjemahan, atau dengan teks dan terjemahan).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro pada 59.94 frame per detik (60000/1001), kode waktu non-drop-frame. Setiap waktu adalah bilangan bulat frame,
ditulis sebagai frame × 1001/60000s. Teks judul adalah teks baris (bentuk terjemahan di menu
contoh menggantinya dengan terjemahan, atau dengan teks dan terjemahan).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro pada 60 frame per detik. Setiap waktu adalah bilangan bulat frame,
ditulis sebagai frame × 1/60s. Teks judul adalah teks baris (bentuk terjemahan di menu
contoh menggantinya dengan terjemahan, atau dengan teks dan terjemahan).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Waktu berupa kode waktu SMPTE (jam:menit:detik:frame) pada frame rate
proyek, 25 bila proyek tidak memilikinya; 23.98, 29.97, dan 59.94 ditulis sebagai 24, 30, dan
60 dengan pengali 1000/1001. Miring, tebal, garis bawah, dan coretan baris berupa span (filter
ttml). Atur xml:lang ke bahasa subtitel.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: proyek dan satu objek per baris, waktu dalam milidetik dan sebagai teks. Teks di-escape
untuk string JSON dengan esc, yang apostrof ter-escape-nya tidak diperlukan JSON, sehingga
replace sesudahnya menulis kembali apostrof apa adanya.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Lirik: satu baris berkas per baris pada awalnya, [menit:detik.perseratus], menit terus
dihitung melewati satu jam.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown dengan baris dalam tabel; garis vertikal dalam teks di-escape dan jeda baris
menjadi &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: satu tabel dan satu INSERT per baris, dalam satu transaksi. Teks dikutip sebagai literal
string SQL standar, setiap apostrof digandakan (SQLite, PostgreSQL). Untuk MySQL tanpa
NO_BACKSLASH_ESCAPES, tambahkan |replace:&quot;\&quot;,&quot;\\&quot; sebelum setiap |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; agar
garis miring terbalik tetap garis miring terbalik.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Transkrip dalam paragraf: paragraf baru, diawali pembicara dan waktu, di tempat pembicara
berganti; baris dari satu pembicara bersambung dalam satu paragraf.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Waktu berupa waktu media dalam jam:menit:detik.milidetik.
Terjemahan, bila baris memilikinya, menjadi baris kedua; miring, tebal, garis bawah, dan
coretan baris berupa span (filter ttml). Atur xml:lang ke bahasanya.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Baris terbaru lebih dulu: transkrip langsung dibaca dari atas.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Setiap baris dengan waktunya, lalu terjemahannya di baris berikutnya.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>Teks diubah saat jawaban sedang dalam perjalanan, jadi teks tetap menyimpan perubahan Anda.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Tidak disimpan: %1. Teksnya tetap di sini dan disimpan segera setelah memungkinkan.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Pulihkan bawaan “%1”</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Memulihkan teks bawaan akan mengganti teks di editor.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Tidak ada yang ditempel: barisnya akan berisi %1 karakter, dan kotak ini menerima baris hingga %2. Teksnya masih ada di papan klip.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Tidak ada yang ditempel: %1 karakter dari papan klip akan membuat baris %2 karakter, dan kotak ini menerima baris hingga %3. Teksnya masih di papan klip.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Tidak ada yang ditempel: %1 karakter yang dipilih akan membuat baris %2 karakter, dan kotak ini menerima baris hingga %3. Karakter itu masih terpilih di tempatnya.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Tidak ada yang dijatuhkan: barisnya akan berisi %1 karakter, dan kotak ini menerima baris hingga %2.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Berkas rekaman diganti namanya menjadi %1 saat merekam; rekaman berlanjut ke dalamnya dan tercantum dengan nama barunya.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Berkas rekaman dipindahkan ke tempat sampah saat merekam; berkas itu dikeluarkan dari tempat sampah, dan semua yang direkam ada di %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Berkas rekaman dihapus saat merekam; semua yang direkam dikembalikan ke %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Berkas rekaman dihapus saat merekam, dan yang direkam tidak dapat dikembalikan: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Berkas rekaman dikosongkan atau dipotong di luar program saat merekam, dan tidak ada lagi bagiannya yang dapat diputar; tidak ada berkas yang disimpan.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Berkas rekaman %1 dikosongkan atau dipotong di luar program saat merekam: yang ditulis sebelumnya hilang, dan bagian sisanya yang dapat diputar disimpan.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>Berkas %1 dikosongkan atau dipotong di luar program: tersisa %2 dari %3, jadi berkas tidak diputar, dikonversi, atau digabungkan.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>Audio yang sedang diekstrak ke %1 dikosongkan atau dipotong di luar program, jadi tidak disimpan.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Dihentikan sebelum gilirannya.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Dihentikan saat sedang diterjemahkan.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Terjemahan batch dihentikan</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Semua proyek telah diterjemahkan</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Tidak ada proyek yang diterjemahkan</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Beberapa proyek tidak diterjemahkan</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Diterjemahkan:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 akan kosong: baris dihapus dengan tandanya, bukan dengan teks kosong.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow mengembalikan %1, yang bukan baris, daftar baris, atau kosong.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>Item %1 dari daftar yang dikembalikan processRow adalah %2, bukan baris: daftar itu dilewati.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(baris ini berisi total %1 karakter)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>%1 baris pertama semuanya gagal, jadi tidak ada baris lain yang dikirim.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Dihentikan sebelum layanan menjawab.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>Layanan mengirim %n jawaban tanpa isi yang dapat ditampilkan.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Unduh Massal</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>Penghapusan proyek</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>Pengaturan ulang proyek</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Pemindahan proyek ke grup</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Mulai Lagi</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 terputus saat program berakhir: %2 dari %3 proyek selesai.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Belum selesai: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Dipindahkan ke grup “%1”.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Suara baris ini tidak dapat diputar: berkas audionya tidak dapat dibaca.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Suara baris ini tidak dapat diputar: tidak ada keluaran suara yang berfungsi di komputer ini.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Baris ini terpindah sebelum 0:00 oleh pergeseran waktu dan terpotong di sana.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Ganti pengaturan proyek terpilih lainnya dengan pengaturan “%1”?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Data media rusak atau dalam bentuk yang tidak dapat dibaca</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Media berakhir lebih awal dari yang diharapkan</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>FFmpeg yang terpasang tidak dapat menangani format atau codec ini</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>Media tidak memiliki trek tersebut</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>Server menolak media atau tidak dapat mengirimnya</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg berhenti karena kesalahan; log program memuat pesan aslinya</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Bahasa yang ditampilkan</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Tidak ada server suara untuk merekam</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>Menunggu, belum disiapkan (%1): %2. File ini disiapkan begitu ada ruang lagi.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Folder ini sudah dipantau: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Folder ini berada di dalam folder yang sudah dipantau: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Folder ini berisi folder yang sudah dipantau: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>Folder yang dipantau %1 hilang: folder itu dipantau lagi begitu kembali.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>Folder yang dipantau %1 sudah kembali dan dipantau lagi.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>Media %1 berubah sejak audionya diekstrak: audionya diekstrak lagi.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>Audio yang diekstrak dari %1 hilang atau rusak: audio itu diekstrak lagi dari media.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Sudah menjadi proyek, tidak ditambahkan lagi: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Diganti namanya di folder yang dipantau, proyeknya mengikutinya: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Tidak dimulai, tidak menunggu dijalankan (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Yang Anda ketik belum disimpan</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Tidak disimpan: %1. Teks menunggu dan disimpan begitu bisa, kecuali Anda membuangnya.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Tidak disimpan: %1. Keluar sekarang akan membuangnya; jika dibiarkan menunggu, teks disimpan begitu bisa.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Biarkan Menunggu</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Buang dan Keluar</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon tidak dapat membaca berkas-berkas ini dan menyimpan masing-masing, tanpa diubah, dengan nama baru di sebelahnya:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (tidak dapat dipindahkan dan dibiarkan apa adanya)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon dimulai dengan pengaturan standarnya; proyek Anda tetap disimpan.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Berkas pengaturan Quillon tidak ditemukan, jadi Quillon dimulai dengan pengaturan standarnya; proyek Anda tetap disimpan: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Pengaturan ini terakhir dipakai oleh versi Quillon yang lebih baru (build %1; ini build %2), yang datanya mungkin tidak terbaca dengan benar oleh versi ini. Tidak ada yang diubah. Jalankan lagi versi yang lebih baru, atau pindahkan berkas pengaturan: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Pengaturan Quillon tidak dapat disimpan ke %1, jadi perubahan yang dibuat sekarang hanya berlaku sampai Quillon ditutup.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Beberapa baris butuh waktu bicara lebih lama daripada waktunya, jadi ucapan sesudahnya dimulai hingga %1 dtk lebih lambat dari barisnya.</translation>
    </message>
</context>
</TS>
