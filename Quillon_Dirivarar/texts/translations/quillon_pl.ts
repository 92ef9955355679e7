<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Nie udało się zapisać pliku WAV do rozpoznawania mówców dla:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Niemożliwe tam, gdzie jest teraz fokus klawiatury</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>Lista projektów pozostaje w oknie głównym: wybierz kartę projektu, aby przenieść go do osobnego okna</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Grupy projektów są wyłączone w preferencjach</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Ta karta jest teraz wyświetlana</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Nie ustawiono strony internetowej produktu</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>Usunąć „%1”?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Pobieranie modelu zakończone</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Kliknij, aby przetestować krótkie demo; czas</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Wielojęzyczny</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Błąd systemu: nie można uzyskać systemowego folderu danych aplikacji.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Test zakończony, łączny czas:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Łączny czas konwersji</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Brak dostępu do pliku multimedialnego.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Nie udało się wyodrębnić dźwięku do WAV.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Utworzono</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Zaznacz wiersze.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Najpierw wybierz tryb przetwarzania (model).</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Projekt musi zostać przetworzony (transkrybowany), zanim będzie można otworzyć jego edytor.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Pominięto niektóre wpisy słownika: %1. Ich dopasowanie trwało zbyt długo lub zamiana się nie powiodła, więc te wiersze pozostały bez zmian; pozostałe wpisy zostały zastosowane.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>„%1” w %2 wierszach</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>„%1” w 1 wierszu</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Tego wzorca nie da się skompilować (%1), więc wpis niczego nie zamienia.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Stosowanie słownika…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Renderowanie szablonu…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Nie wyodrębniono pliku dźwiękowego.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Inicjowanie modelu</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Przetwarzanie wstępne</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Kanał dźwięku</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Skopiowano</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Napisy</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Mówca</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Rozmiar czcionki napisów</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Wczytywanie multimediów...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Zatrzymywanie...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Brak wierszy do przetłumaczenia.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Nie przetłumaczono: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Nieprzetłumaczone wiersze: %1. Zachowują wcześniejszy tekst. Pierwsza przyczyna: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Nieprzetłumaczone wiersze: %1. Zachowują wcześniejsze tłumaczenie. Pierwsza przyczyna: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Nieprzetłumaczone wiersze: %1. Pozostają nieprzetłumaczone. Pierwsza przyczyna: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Nieprzetłumaczone wiersze: %1. Te, które miały tłumaczenie, zachowują je (%2); pozostałe pozostają nieprzetłumaczone. Pierwsza przyczyna: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Start zbiorczy</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Lokalne</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Pobrane</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Tłumacz</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Wtyczka</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Wymagane uprawnienie do nagrywania ekranu</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Nie zainicjowano środowiska Whisper.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Błąd formatu czasu napisów.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Użyj skrótu Spacja, aby szybko odtworzyć lub wstrzymać.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Najpierw ustaw klucz API Google Translate w preferencjach.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Wybierz język.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Napisy w edytorze</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Styl napisów</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Transkrybuj</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>Aplikacja</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>Scalanie zakończone</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Autoprzewijanie</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Nagrywanie wymaga dostępu do mikrofonu. Zezwól na niego w ustawieniach systemu.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Scalanie...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Wypełnienie</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Anuluj eksport</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>Eksport został zatrzymany.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Nie udało się scalić plików dźwiękowych.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Nie zaznaczono wiersza w tabeli.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Eksportuj multimedia zaznaczonych wierszy</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Wytnij zakres zaznaczonych wierszy do nowego klipu.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Znacznik</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Pokaż plik multimedialny w menedżerze plików</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Najpierw ustaw klucz subskrypcji i punkt końcowy Microsoft Translator w preferencjach.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>Klip dźwiękowy napisu nie istnieje:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Pobierz zaznaczone klipy dźwiękowe</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Wielojęzyczne</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Projekt strumieniowy nie ma wyodrębnionego pliku dźwiękowego.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Edytor</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Projekt jest niedostępny.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Migawka</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Utwórz migawkę napisów bieżącego projektu</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Nazwa migawki</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Migawki</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>Odstęp między początkiem a końcem wiersza jest krótszy niż 1 ms.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Zaznaczone wiersze</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>Procesor JavaScript</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Zmienione wiersze</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Dostrajanie</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Wszystkie napisy</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Scal kolejne powtórzenia</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Scal identyczne napisy z kolejnych wierszy w jeden wiersz.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Scalone</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Brak wierszy do scalenia.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Przełącz między zwykłym oknem a kartą okna głównego</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>W kartach</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Najpierw skonfiguruj preferencje silnika tłumaczenia.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Transkrybuj ponownie</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Zapis zwrotny</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Zapisz bieżący wynik transkrypcji z powrotem w migawce źródłowej.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>Migawka źródłowa:</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Eksport zbiorczy</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>Fragmenty</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Nie zaznaczono żadnego fragmentu. Najpierw zaznacz fragmenty do zachowania.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Ścieżki</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Szybki</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Zrównoważony</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Ograniczaj powtórzenia</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Najpierw wprowadź klucz API Deepgram.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>Zdalne API Deepgram</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Rozpoznawanie mówców</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Dokładność</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Zawijanie wierszy</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Pełny ekran (lub dwukrotne kliknięcie)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>Wysyłanie wiadomości...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Format stylu napisów</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Zbiorcza zmiana czasu</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Tworzenie maski wideo...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>Plik urósł po utworzeniu z niego projektu: projekt obejmuje tylko jego część. Dodaj plik ponownie, aby utworzyć projekt z całości.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Projekt nie istnieje.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Zastąpiono wynikiem pyannote</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Wyczyść mówców</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Nie można uzyskać uprawnień dostępu do pliku.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Wygląda na to, że wystąpił problem z uprawnieniami dostępu do pliku. Dodaj plik multimedialny ponownie lub napraw to w oknie dostępu do plików.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Dopasowane słowo kluczowe</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Instrukcje</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Język mieszany</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Prompt systemowy</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM działa</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>Nieprawidłowy host.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Wzmocnienie dialogów</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Film / anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Grupa słowników</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Najpierw zainstaluj model językowy.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Podczas transkrypcji na żywo możesz użyć tej pustej migawki, aby rozpocząć nową część transkrypcji bez zatrzymywania nagrywania.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Zezwalaj na częściowe tłumaczenie zdania, zanim się skończy. Tłumaczenie pojawia się szybciej, ale może się zmieniać w miarę trwania zdania.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Eksportuj zaznaczone wiersze do schowka w formacie SRT.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Scal według interpunkcji końcowej</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Scalaj automatycznie według końcowych znaków interpunkcyjnych: wiersze, które nie kończą zdania, są łączone z następnymi.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>Kopiuj URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Zbiorczy wybór strumienia</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Wprowadź prefiks, według którego format pobierania będzie wybierany zbiorczo (na przykład „mp4” lub „720p”).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Usuń tę migawkę</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Wszystkie wiersze</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Przeformatuj według interpunkcji</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Częściowe</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Zapisz w</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Szybko otwórz projekt strumieniowy w małym oknie</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Nie można połączyć się z serwerem dźwięku (PulseAudio lub PipeWire), więc nie da się nagrywać z mikrofonu. Uruchom go dla swojego użytkownika i spróbuj ponownie.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>Usługa przechwytywania ekranu środowiska pulpitu odmówiła udostępnienia ekranu albo nie odpowiada żaden portal pulpitu. Zezwól na udostępnianie, gdy środowisko pulpitu o to zapyta, albo zainstaluj xdg-desktop-portal z portalem swojego środowiska pulpitu.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Brak dostępu do pliku modelu.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Pobieranie listy modeli...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Nie można testować dwóch modeli jednocześnie. Poczekaj, aż poprzedni test się zakończy.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Nie można pobierać dwóch modeli jednocześnie. Poczekaj na zakończenie bieżącego pobierania.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Treść trybu tekstowego</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Nowa migawka</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Własna czcionka</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Projekt nie ma jeszcze danych transkrypcji. Najpierw wykonaj transkrypcję.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Wybierz urządzenie wejścia głosu.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Opcje języków CJK</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Notatki projektu: zapisz tu tymczasowo informacje o tym projekcie. Notatki zapisują się automatycznie.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Jeśli tekst oryginalny lub przetłumaczony zawiera znaki chińskie, japońskie lub koreańskie, włącz tę opcję, aby wiersze były dla nich poprawnie łamane i rozmieszczane.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Zawijaj wiersze</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Pliki dźwiękowe, których nie można wyodrębnić z projektów tekstowych (SRT lub FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>Ponowna transkrypcja automatycznie przytnie oryginalny dźwięk do zaznaczonego zakresu i transkrybuje tylko tę część; nowe wiersze zastąpią zaznaczone.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Rozdziały</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Wystarczy zaznaczyć jedno wystąpienie powtarzanego zdania i ponownie transkrybować zakres wokół niego; model zwykle odzyskuje brakującą mowę.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Jeśli podczas transkrypcji na żywo dźwięk zawiera kilka języków, wybierz model wielojęzyczny i ustaw język na automatyczne wykrywanie.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Automatyczna poprawka myślników</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Automatycznie dzieli wiersze transkrypcji zaczynające się od myślnika na osobny wiersz dla każdego mówcy.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Trwa zbiorcze wyrównywanie napisów, proszę czekać...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Odtwórz segment</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Korekta pisowni wyrazów</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Eksportuj wideo lub GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Włącz / wyłącz</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Notatka projektu</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Najpierw wprowadź kluczowe informacje, które chcesz przekazać AI.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Trwa rozpoznawanie mówców...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Zestawy</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Najpierw utwórz punkt końcowy API do połączenia z usługą LLM.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Ustrukturyzowane pliki tekstowe</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Włącz słownik</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Oryginał + tłumaczenie</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Kod czasowy</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Nie udało się zainicjować klienta Ollama.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Profil modelu</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Najnowszy</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Bieżący projekt zawiera wiele wierszy. Tworzenie nowej migawki dla każdej nowej części nagrania utrzymuje szybkość edytora.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Wykryj</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Wyświetlaj pasek boczny grup projektów (zalecane przy pracy z wieloma projektami).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Wszystkie projekty</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Skala czcionki</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Interlinia</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Pływające okno podglądu</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Strumień</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Tylko dźwięk</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Transkrypcja na żywo</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Własny szablon</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Model nie istnieje.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>W systemie macOS 26 i nowszym można używać wbudowanych modeli mowy działających na urządzeniu, które nie wymagają pobierania.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Rozumiem, nie pokazuj więcej tego komunikatu</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Synteza mowy</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Plik w chmurze nie został pobrany.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Eksportuj do Obsidian...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Eksportuj do Obsidian (najnowszy)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Eksportuj do dźwiękowego MP4...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Eksportuj jako plik wideo MP4 z samym dźwiękiem, jednolicie czarnym obrazem i napisami jako ścieżką napisów.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Eksportuj do dźwiękowego MP4 (najnowszy)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Więcej podziałów</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>W menu szybkiego nagrywania na pasku stanu możesz wyświetlać tylko oznaczone projekty na żywo.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Ustawienia słownika</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Zarządzanie modelami</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Włączenie Flash Attention może znacznie przyspieszyć transkrypcję na obsługiwanym sprzęcie.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Ustaw domyślny edytor na tryb dużego tekstu przy otwieraniu projektu.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Wyczyść miniatury</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Oryginalna rozdzielczość wideo</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Działa to tak, że próbki dźwięku są najpierw sprawdzane pod kątem mowy przez detektor aktywności głosowej, a do modelu trafiają tylko fragmenty z mową. Ogranicza to halucynacje w cichych fragmentach.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Zapisz oryginalny plik JSON ze znacznikami czasu słów.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Eksportuj JSON ze znacznikami czasu słów</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Kolejka</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Ukończono</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Jesteś tłumaczem angielsko-niemieckim. Tłumacz podany tekst między angielskim a niemieckim: angielski na niemiecki, niemiecki na angielski. Odpowiadaj wyłącznie tłumaczeniem, bez uwag i cudzysłowów.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Jesteś tłumaczem angielsko-koreańskim. Tłumacz podany tekst między angielskim a koreańskim: angielski na koreański, koreański na angielski. Odpowiadaj wyłącznie tłumaczeniem, bez uwag i cudzysłowów.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Jesteś tłumaczem angielsko-japońskim. Tłumacz podany tekst między angielskim a japońskim: angielski na japoński, japoński na angielski. Odpowiadaj wyłącznie tłumaczeniem, bez uwag i cudzysłowów.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Tłumaczenie wielojęzyczne</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Kontekst widoczny dla AI w następnym prompcie: zostanie wysłany do AI wraz z twoim następnym promptem.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Naprawa problemów z plikami</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>Poniższych plików nie można już odczytać ani zapisać. Wskaż ponownie każdy plik lub folder.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Uprawnienia do odczytu plików zwykle zmieniają się na skutek zmian w systemie: plik lub folder został przeniesiony, przemianowany albo usunięty lub zmieniono jego uprawnienia.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Najpierw napraw wszystkie uprawnienia plików.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>Dodano plik w monitorowanym folderze</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Folder automatycznego eksportu WAV</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Usuń powiązanie folderu</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Użyj skrótów klawiszowych, aby zmienić rozmiar czcionki.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Czcionka lewego tekstu</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Czcionka prawego tekstu</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Czcionka tekstu transkrypcji</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Czcionka tekstu tłumaczenia</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Sprawdzenie uprawnień zapisu folderu powiodło się</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>Folder nie ma uprawnień zapisu</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>W tym folderze istnieje już plik o takiej samej nazwie jak projekt</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Kliknij nazwę projektu powyżej, aby ją edytować</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Zamknij pełny ekran</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Przełącz motyw jasny / ciemny</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Zakończenie przerwie uruchomione zadania aplikacji.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Plik jest wciąż zapisywany: najpierw zatrzymaj jego nagrywanie. Nic nie zostało zmienione.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Zamknięcie zatrzyma trwające nagrywanie.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Od razu rozpoczyna nagrywanie.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>Nagranie było zbyt krótkie, by zawierać dźwięk; nie zachowano żadnego pliku.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Zakończenie zatrzyma trwające nagrywanie.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Przywrócić multimedia do stanu początkowego?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Spacja)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Dodaj multimedia</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Żaden z zaznaczonych projektów nie czeka ani nie jest w kolejce. Start wsadowy dodaje czekające projekty do kolejki i usuwa z niej te, które już w niej są.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>Nagrywanie w transkrypcji na żywo wymaga uprawnienia do nagrywania ekranu. Jeśli dopiero na nie zezwolono, uruchom Quillon ponownie.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Szukaj w treści napisów we wszystkich projektach</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Pokaż listę zmian wersji, przewodnik i pomoc</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Multimedia można dodać na kilka sposobów: przeciągnij pliki lub foldery na listę, wklej je albo wybierz je tutaj.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>Dodaj URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Dodaj adres URL wideo z YouTube, Instagrama, TikToka i innych serwisów</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Okno główne zamknięto po raz pierwszy: Quillon nadal działa na pasku stanu. Możesz to zmienić w preferencjach.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>Multimedia projektu z adresu URL nie zostały jeszcze pobrane.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Trwa wstępna kompilacja modelu Whisper, poczekaj na jej zakończenie.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Najpierw dodaj Incoming Webhook do swojego obszaru roboczego Slack, a następnie wklej poniżej jego adres URL.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Nazwa projektu</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Transkrypcja ukończona</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>URL Incoming Webhook</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Szybko potnij multimedia na fragmenty, a potem szybko je wyeksportuj lub transkrybuj.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Osadzony podgląd</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Edytor napisów</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Edytuj wiersze napisów, czasy i mówców z wyniku przetwarzania.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Osadzony odtwarzacz wideo do podglądu napisów z multimediami.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Transkrypcja na żywo</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Nagrywaj dźwięk z mikrofonu lub aplikacji i transkrybuj go na żywo.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Włącz / wyłącz automatyczną transkrypcję po dodaniu multimediów</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Monitoruj zmiany multimediów w folderze i automatycznie transkrybuj nowe pliki</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>Test poczty</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>Ustawienia poczty działają!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Wykryto nowy plik wyników pyannote dla projektu</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>Zadanie transkrypcji projektu jeszcze się nie rozpoczęło:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Nie można odczytać wyniku pyannote:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Projekt nie jest jeszcze gotowy do zastąpienia mówców z pyannote; zostaną zastosowani po zakończeniu transkrypcji.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Projekt zawiera wynik pyannote, mówcy zostaną zastąpieni automatycznie.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Obsługa narzędzia pyannote w Pythonie do rozpoznawania mówców.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Gdy skonfigurowano powiadomienia Slack, Quillon wysyła wiadomość na twój kanał za każdym razem, gdy projekt zostanie ukończony.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Najpierw dodaj połączenie LLM.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Nazwa następnego projektu do przetworzenia. Kolejność możesz zmienić priorytetem projektu.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Najpierw ustaw katalog eksportu WAV dla pyannote na stronie ustawień rozpoznawania mówców.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Najpierw włącz opcję Zezwalaj na raportowanie błędów w ustawieniach prywatności, aby można było wysłać twoją opinię.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Opinię możesz napisać w swoim języku. Opcjonalnie podaj adres e-mail, abyśmy mogli odpowiedzieć.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Naciśnij Print Screen, aby przechwycić odpowiedni ekran, a potem prześlij obraz do serwisu hostingu obrazów i wklej tu jego link.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Sugestia lub opis problemu</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Dziękujemy za opinię!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Nie wysyłaj tej samej opinii ponownie.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Problem</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Wygląda na to, że niedawno wystąpiła awaria. Jeśli problem się powtórzy, opisz, co robiłeś, gdy do niego doszło.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Nie znaleziono okna strumienia</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Globalne skróty klawiszowe są niedostępne w tym środowisku pulpitu.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Inna aplikacja używa już %1; wybierz inny skrót.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Tego klawisza nie można użyć jako globalnego skrótu.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>Drugi globalny skrót używa już %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Obsługuje</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Liczba aktualnie otwartych kart okien</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Przełącz pasek boczny</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Najpierw włącz funkcję tłumaczenia w ustawieniach językowych projektu.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Tylko oznaczone</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Wiele silników transkrypcji</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Obsługuje whisper.cpp, Parakeet, systemowy rozpoznawacz mowy i Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Pobierz najmniejszy model Whisper, aby szybko zacząć.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Pomiń początkowy ekran pobierania modelu i przejdź od razu do okna głównego.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Wypróbuj demo</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>Skopiowano adresy URL</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>Zadanie nagrywania zostało zatrzymane i automatycznie zapisane.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Ukończenie projektu</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>Silnik tego projektu, whisper.cpp, potrzebuje modelu, a żaden nie został jeszcze pobrany. Pobierz model w Preferencje › Modele.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Potwierdź usunięcie projektów transkrypcji</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Brak dostępu do modelu</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Zarchiwizowane</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>To demo wymaga co najmniej modelu Base lub większego. Pobierz go w preferencjach modeli.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Dla lepszych wyników tego demo zalecany jest model Medium lub większy. Bieżący model:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Kontynuuj</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Projektu w obecnym stanie nie można uruchomić.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Raport scalania</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Nie można wczytać napisów źródłowych. Czy migawka źródłowa została usunięta?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Nie udało się podzielić dźwięku na fragmenty według ciszy.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Najpierw potnij multimedia narzędziem QuickCut w ustawieniach modeli AI.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Projekt ukończony</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Ukończono o</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Transkrypcja rozpoczęta</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Czas dodania pliku</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Czy na pewno usunąć zaznaczoną grupę? Wszystkie jej projekty staną się niezgrupowane.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Jeśli nie można wyświetlić listy modeli, sprawdź, czy sieć ma dostęp do repozytorium modeli, lub zmień serwer pobierania.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>Pierwsze użycie każdego lokalnego modelu CoreML może potrwać dłużej, bo jest on kompilowany dla tego urządzenia; kolejne uruchomienia startują szybko.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Koder dźwięku</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Dekoder tekstu</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Gdy wstępne wypełnianie promptu jest włączone, tokeny języka i typu zadania są wymuszane w prompcie dekodera.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Wstępne wypełnianie promptu</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Gdy wstępne wypełnianie pamięci podręcznej jest włączone, dekoder próbuje użyć tablicy wstępnie obliczonych pamięci klucz-wartość dla tokenów promptu zamiast je obliczać, co przyspiesza dekodowanie.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Wstępne wypełnianie pamięci podręcznej</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Ile procesów roboczych wykonuje transkrypcję równolegle.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Procesy robocze</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Określa początkową losowość pętli dekodowania. Wyższe wartości dają bardziej zróżnicowany wynik; 0 zawsze wybiera najbardziej prawdopodobny token.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Określa, ile razy dekoder przejdzie na wyższą temperaturę, gdy dekodowanie nie przejdzie kontroli jakości.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Maks. powrotów</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Liczba tokenów używanych do sprawdzania, czy wynik nie jest zbyt powtarzalny (kontrola kompresji).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Tokeny kontroli</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Maksymalna liczba tokenów generowanych w jednej pętli.
Można ją zmniejszyć, aby przerwać niekończące się powtórzenia.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Maks. tokenów</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Obsługiwany jest tylko angielski</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Widok tabeli jest niedostępny w trybie Parakeet</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Angielski, opóźnienie 10 sekund</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Model Parakeet TDT 0.6B z dekodowaniem Token Duration Transducer: szybka i dokładna transkrypcja angielskiego i 25 języków europejskich.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>Początek tego napisu wypada ponad 3 sekundy po końcu poprzedniego.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Języki europejskie (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Modele silnika WhisperKit</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Modele silnika FluidAudio</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Dostrojone</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Usuń przecinek na końcu</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Usuń kropkę na końcu</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>W wyborze modelu transkrypcji pojawią się tylko pobrane modele.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Nie można przetworzyć odpowiedzi na obiekt JSON</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Transkrypcja nie powiodła się</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Kliknij, aby włączyć lub wyłączyć tryb większej liczby podziałów wierszy w transkrypcji na żywo:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>W ustawieniach szablonów możesz utworzyć szablon o nazwie „Obsidian”, aby dostosować eksportowaną notatkę.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Wyczyść napisy wierszy</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Usuń wiersze</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Teraz: tryb edycji</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Teraz: tryb podglądu</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Tutaj można dzielić, scalać, modyfikować i zmieniać czasy treści zaznaczonych wierszy napisów. Najedź na elementy sterujące, aby zobaczyć wskazówki.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Szybka kopia zapasowa utworzona</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Schowek jest pusty</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>Zawartość schowka nie jest prawidłowym formatem SRT</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Wklejenie treści SRT zastąpi bieżące napisy. Migawka bieżących napisów zostanie zachowana. Kontynuować?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Najedź, aby zobaczyć wskazówki</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>Zawartość schowka jest w formacie pyannote. Czy przypisać jej mówców do bieżących napisów?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Znaki w wierszu</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Zalecane jest najpierw utworzenie kopii zapasowej bieżących napisów.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Usuń podziały wierszy</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Zaznacz ciągły zakres wierszy do ponownej transkrypcji.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Przed ponowną transkrypcją poczekaj na zakończenie bieżącego zadania.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Nie znaleziono wierszy z kilkoma oznaczeniami mówców (np. „- Cześć - Witaj”).</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Po zaznaczeniu jednego lub kilku kolejnych napisów możesz tutaj edytować ich tekst i czasy.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Kliknij prawym przyciskiem panel kart poniżej, aby wybrać wyświetlane panele.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Nie wykryto prawidłowego formatu kodu czasowego</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Wklej treść</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Wyczyszczone wiersze napisów</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Wiersz jest w trybie edycji, kliknij, aby zakończyć edycję.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Wyczyść wszystkie znaczniki edycji</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Oznacz wiersz. Później możesz kliknąć filtr znaczników, aby wyświetlić tylko oznaczone wiersze.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Umożliw edycję</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Ze względów wydajności wiersze są domyślnie tylko do odczytu; umożliw edycję zaznaczonych wierszy, aby zmienić ich tekst.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Przetłumacz zaznaczone wiersze</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Wyczyść napisy</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Wyczyść tłumaczenie</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Usuń mówcę</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Ten wiersz jest duplikatem</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Scal zaznaczone wiersze w jeden wiersz</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Podziel</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Dzieli treść według nowych wierszy; tworzy osobny wiersz dla każdej linii, dzieląc czas według długości tekstu.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>To jest wiersz podzielony. Kliknij raz, aby usunąć znacznik.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>To jest wiersz scalony. Kliknij raz, aby usunąć znacznik.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>W tym wierszu słownik zamienił niektóre słowa. Kliknij raz, aby usunąć znacznik.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Wyczyść znaczniki</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Usuń wszystkie znaczniki podziału, duplikatu, ostrzeżenia i inne z zaznaczonych wierszy.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Wiersz oznaczony do ręcznej poprawki</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Oznaczono jako zmieniony przez przetwarzanie zbiorcze</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>Funkcja dostrajania pozwala w jednym oknie dzielić, scalać, modyfikować i zmieniać czasy zaznaczonych wierszy.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Dodane przez skrypt</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Dodaj nowy wiersz pod zaznaczonym</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Cofnij zmianę tekstu</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Gdy edytujesz tekst w domyślnym polu tekstowym, użyj tego, aby cofnąć zmiany zaznaczonego wiersza.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Zapis zwrotny wiersza napisów</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Wprowadź adres URL webhooka</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Konfiguracja skryptu</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Ten wiersz oznacza początek powtarzanych zdań</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Powtarzane zdania</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Udostępnij tekst</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Eksportuj wideo z wypalonymi napisami lub napisami osadzonymi jako ścieżka albo jako GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Wstaw / usuń rozdział</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Wymaż</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Kliknij, aby filtrować i pokazać tylko napisy związane z tym fragmentem.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Generuj miniaturę napisu</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Szukaj podczas pisania</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Pokazuj wyniki wyszukiwania podczas pisania w polu wyszukiwania</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Pokaż mówcę</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Pokaż sterowanie tłumaczeniem</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Preferencje tłumaczenia</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Układ podglądu lewo / prawo</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Układ podglądu góra / dół</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Tryb edycji</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Wszystkie napisy są teraz edytowalne; ze względu na wydajność wyłącz tryb edycji w bardzo długich projektach.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Bieżący: tryb edycji. Kliknij tekst wiersza, aby go edytować.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Szybko przejdź do ostatnio zaznaczonego wiersza</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Tryb podglądu: nie można edytować napisów bezpośrednio. Kliknij, aby przełączyć na tryb edycji.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Znaleziono</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Pokaż znaczniki w podglądzie</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Pokazuj znaczniki na suwaku podglądu multimediów</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Konfiguracja wyszukiwania i zamiany</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Resetuj słowa kluczowe</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Resetuj tekst wyszukiwania i tekst zamiany</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Znajdź duplikaty</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Model Whisper AI czasem zapisuje to samo zdanie wiele razy; znajdź powtórzone zdania.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Własne szablony eksportu</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Znany problem: tabela czasem zachowuje nieaktualne zaznaczenie; wyczyść je tutaj.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Powtórzone zdania</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Szybko utwórz migawkę napisów bieżącego edytora</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Szybka kopia zapasowa</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Rozpoznawanie mówców</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Pokaż przebieg fali pod suwakiem</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Słowo kluczowe zaczynające się od znaku „#” jest wyszukiwane w tekście tłumaczenia.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Często zamieniane lub wyszukiwane słowa można zapisać w konfiguracji wyszukiwania i wybierać z menu.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Słowo kluczowe obsługuje warunek LUB: oddziel słowa znakiem „|”.</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Wstaw podział wiersza w edytowanym tekście napisu</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>Eksportuj SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Eksportuj do Final Cut Pro (30 kl./s)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Przejdź do pola wyszukiwania</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Przełącz podgląd multimediów na pełny ekran</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Scal zaznaczone wiersze</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Scal zaznaczone wiersze (działa też sam klawisz G)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Podziel zaznaczony wiersz (działa też sam klawisz P)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Dostrój kilka zaznaczonych wierszy (działa też sam klawisz T)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Szybkie zatwierdzenie (zapis) w oknie podziału lub dostrajania</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Cofnij lub ponów zmiany zaznaczonych napisów</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Usuń aktualnie zaznaczone wiersze</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Umożliw edycję zaznaczonego wiersza</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Zaznacz wiersze i spróbuj</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Zaznacz wszystkie wiersze edytora</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Zbiorcza zmiana zakresu czasu wszystkich wierszy (przesunięcie lub rozciągnięcie)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Szybkie przewijanie odtwarzacza: skok o 5 lub 30 sekund (z ⇧) wstecz lub naprzód</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Pokaż mowę</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Usuń wskazówki liczenia powtórzonych wierszy</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Przejdź do następnych powtórzonych zdań</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Zastosuj słownik do dopasowanych wierszy</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Zastosuj słownik do wszystkich wierszy</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Zmień prędkość odtwarzania</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Szybka pusta kopia zapasowa</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Możesz przeciągnąć tutaj plik SRT, aby zaimportować go jako migawkę.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT ze schowka jako migawka</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Możesz użyć GPT do poprawienia wyników w formacie SRT, a potem skopiować je i zaimportować tutaj jako nową migawkę.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Kliknij, aby pokazać zaznaczone wiersze w krótkim okienku</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Pokaż tylko pierwsze 5 wierszy</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>SRT ze schowka zastępuje wiersze</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>Ze względu na ograniczenia długości tekstu w dużych modelach językowych możesz wysyłać wiersze częściami, a potem wklejać tu każdą zwróconą część SRT, aby zastąpić odpowiadające jej wiersze.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Synchronizuj zaznaczenie z napisem odtwarzanym w podglądzie</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Używana domyślna migawka</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>Automatycznie otwieraj FCPXML</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Po wyeksportowaniu pliku FCPXML otwórz go od razu w Final Cut Pro.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Rozmiar czcionki napisów w podglądzie</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Przełącz widok tekstu lub tabeli</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Edytor przebiegu fali</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Nie udało się wczytać danych przebiegu fali</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Generowanie przebiegu fali...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Analiza klatek kluczowych w poszukiwaniu granic scen...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Generowanie miniatury</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Pokaż na przebiegu fali</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Pokaż w wierszu napisów</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Kompaktowy pasek narzędzi</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Ustaw aktualnie otwartą kartę jako panel domyślny; wszystkie przyszłe projekty będą się z nią otwierać.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Ustaw bieżący jako domyślny</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>Importuj napisy SRT</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Pokaż tylko tekst napisów, ukrywając kody czasowe i znaczniki</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Ustawienie możesz szybko zastosować, naciskając odpowiedni klawisz cyfry przy zaznaczonych wierszach.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Enter w tym polu pokazuje tylko wiersze tego mówcy (wyczyść pole wyszukiwania, aby znów zobaczyć wszystkie wiersze); Zamień nadaje we wszystkich wierszach mówcy z lewej nazwę z prawej. Nazwy szybkich przycisków ustawia się pierwszym przyciskiem tego paska.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Ustaw często używane nazwy mówców do szybkiego wyboru, oddzielone znakiem „;”.</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Filtrowanie</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Generuj ponownie</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Otwórz folder miniatur</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Pokaż pasek narzędzi edycji miniatur</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Zmiana mówcy</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Generuj miniatury dla wszystkich wierszy napisów</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Przed użyciem tej funkcji uruchom analizę mówców (rozpoznawanie mówców), aby znane były zmiany mówców.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>Eksportuj przykład HTML</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Po wygenerowaniu miniatur możesz odwoływać się do nich w szablonach eksportu przez ścieżkę miniatury każdego wiersza.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Szerokość wyodrębnianej miniatury</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Rozmiar podglądu miniatur</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Położenie miniatury</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>Darmowy typ DeepL wymaga klucza API.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>Własny typ DeepL wymaga klucza API.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>Lokalny typ DeepL wymaga adresu hosta.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>W kolejce oczekujących; uruchomi się automatycznie po zakończeniu bieżącego projektu.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Wyjdź z kolejki</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Rozpocznij przetwarzanie AI</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Wstępne przetwarzanie dźwięku (przy dużych plikach zajmuje to chwilę)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Podgląd wyniku konwersji lub edycja napisów</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Użyto modułu CoreML</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Wczytanie modelu i przetworzenie dużego pliku multimedialnego zajmuje trochę czasu, proszę czekać.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Plik dźwiękowy</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Zapisz wyodrębniony plik dźwiękowy</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Notatka zapisana automatycznie</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Łączny czas przetwarzania</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>pozostało %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Stan fragmentów głosu</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Postęp transkrypcji bieżącego fragmentu głosu</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>Wysoki priorytet jest przetwarzany najpierw</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Przesyłanie dźwięku</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>Oczekiwanie na wynik</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Duplikuj tylko plik projektu, bez wyników transkrypcji</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>Wysłanie wiadomości nie powiodło się</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Powłoka pyannote</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Kopiuj polecenia pyannote w Pythonie dla zaznaczonych projektów</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>WAV dla pyannote</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Ręcznie eksportuj plik WAV projektu do folderu WAV dla pyannote</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Odszumianie</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>Nap.</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Kliknij tę ikonę, aby przełączyć wyświetlanie czasu w kolumnie.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>Zaimportowane wideo zawiera pliki napisów, które wyodrębniono jako zadanie napisów. Kliknij, aby je otworzyć.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Wykład</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName to zmienna, która automatycznie przechwytuje tytuł okna nagrywanej aplikacji.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>Wykrywanie VAD</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>Plik trwa ponad 20 minut. Przełącz na tryb VAD, aby ograniczyć halucynacje w długich cichych fragmentach.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Tej opcji nie można zmienić po rozpoczęciu transkrypcji projektu.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Przytrzymaj tę ikonę i przeciągnij zaznaczone wiersze na pasek boczny grup.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Dodaj grupę</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Usuń grupę</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Edytuj nazwę grupy</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Brak grup projektów</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Dodaj grupę projektów</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Pokaż wszystkie projekty</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Po zaznaczeniu projektu na liście przytrzymaj ikonę przeciągania i upuść go na grupę, aby go tam przenieść.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Pasek boczny można całkowicie wyłączyć w sekcji Wtyczki okna preferencji.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Kliknij dwukrotnie nazwę grupy, aby ją zmienić</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Bez grupy</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Pokaż profil grupy</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Pływające</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Ustaw domyślny format nazw nowych projektów transkrypcji na żywo.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Nazwa automatyczna</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Użyj ustawień tłumaczenia bieżącego języka w projekcie, aby przetłumaczyć zaimportowane napisy.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Nie udało się skopiować plików do schowka</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>Plik został skopiowany do schowka.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Pobieranie</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Inicjowanie</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>Włącz tryb VAD (wykrywanie aktywności głosowej)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Pierwsza kompilacja modelu zakończona, czas:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Nie udało się wyciąć dźwięku.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Nie udało się utworzyć tymczasowego pliku scalania:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Wytnij dźwięk projektu</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Informacje o multimediach</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Wyodrębnianie osadzonych napisów...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Nie udało się wygenerować miniatury.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>Nie udało się wygenerować pliku SRT.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>Trwa zadanie eksportu, które jeszcze się nie zakończyło. Poczekaj na jego zakończenie.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Eksportowanie...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Nieznany kodek:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Nie udało się wstawić rozdziałów.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Ostrzeżenie o długim czasie</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>Przy pierwszym użyciu modelu CoreML jego kompilacja dla tego urządzenia trwa długo (kilka minut). Kolejne uruchomienia startują szybko.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK, poczekam</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Anuluj (można wyłączyć CoreML)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>Trwa zadanie pobierania, poczekaj na jego zakończenie.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>Pobrany model CoreML nie jest jeszcze skompilowany. Zostanie skompilowany przy pierwszym użyciu.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>Kompilacja modułu CoreML odbywa się zwykle przy pierwszym użyciu modelu.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>Naprawa stanu CoreML wymusi stan modelu „skompilowany”.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>Naprawa stanu CoreML</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Ustaw stan skompilowany</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Naprawa nie powiodła się, usuń pobrany model i pobierz go ponownie.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Tłum ciszę na początku</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Tłumienie transkrypcji z wyprzedzeniem zapobiega pojawianiu się tekstu przed rozpoczęciem mowy.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Dostrojony</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Tłum interpunkcję</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Tłumi generowanie interpunkcji (i innych tokenów niebędących mową) w wyniku.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram dobrze radzi sobie z transkrypcją języka angielskiego i obsługuje rozpoznawanie mówców; inne języki obsługuje jego warstwa Whisper.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Transkrypcja przez API Deepgram przesyła dźwięk do usługi Deepgram; potrzebny jest własny klucz API.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Wątki</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Użyj mniej wątków, jeśli chcesz płynnie korzystać z komputera podczas transkrypcji.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>Nieprawidłowy rozmiar pobranego pliku, spróbuj ponownie lub zmień serwer pobierania.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Dodatkowe</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Spróbuj zmienić serwer pobierania modeli w preferencjach.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Dodatkowe opcje Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Dodatkowe opcje WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Aby uzyskać maksymalną dokładność transkrypcji, użyj modelu Large.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Jak wybrać silnik</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Silnik transkrypcji</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Brak konfiguracji języka docelowego.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Tłumaczenie w wątku głównym jest niedozwolone.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Nie zaznaczono wierszy. Przetłumaczyć wszystkie wiersze?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Błąd tłumaczenia Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Silnik tłumaczenia Apple nie jest tu obsługiwany jako silnik szybkiego tłumaczenia; wybierz inny silnik.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>Host nie może być pusty</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Sprawdź konfigurację usługi AI (host, klucz API i model).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Brak wiadomości</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Brak odpowiedzi w polu choices</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Wynik szablonu wiadomości jest pusty.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>Treść przekracza maksymalny rozmiar danych wejściowych użytkownika.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Nadal trwają niezakończone działania zbiorcze LLM, poczekaj na ich zakończenie.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Liczba zwróconych wierszy SRT nie zgadza się z wysłanymi wierszami napisów:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>Zwróconej treści nie można przetworzyć jako prawidłowego dokumentu SRT.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>W takim przypadku zalecane jest użycie trybu SRT-C, aby utworzyć z wyniku zupełnie nowe napisy.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Tłumacz wiersze</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Jesteś ekspertem od tłumaczeń angielsko-koreańskich. Przetłumacz każdy wiersz wysłany przez użytkownika na koreański, zachowując znaczenie i ton. Odpowiadaj wyłącznie przetłumaczonymi wierszami, po jednym wierszu na każdy wysłany wiersz.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Jedno AI na wiersz. Edytuj prompt, aby określić potrzebny język docelowy.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Podsumowanie (tryb tekstowy)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Podsumuj poniższy tekst jasno i zwięźle, zachowując najważniejsze punkty, nazwy i liczby. Odpowiedz w języku tekstu.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Podsumuj treść długiego artykułu</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Podsumowanie (widok tabeli)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Czy możesz podsumować podany tekst, uwzględniając jego główne tematy, najważniejsze punkty i wnioski? Odpowiedz w języku tekstu.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Podsumuj treść; wynik zostanie zapisany w notatce projektu.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Łatwe czytanie</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Wstaw podziały wierszy w odpowiednich miejscach, aby poprawić czytelność poniższego tekstu. Nie zmieniaj, nie dodawaj ani nie usuwaj żadnych słów.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Popraw czytelność dużego bloku tekstu.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Jesteś ekspertem od języka angielskiego. Popraw wszystkie błędy ortograficzne i gramatyczne w poniższym wierszu, nie zmieniając jego znaczenia. Odpowiedz wyłącznie poprawionym wierszem.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Gdy AI zwraca tylko poprawiony wiersz, nie wprowadza zmian wykraczających poza poprawki pisowni.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Przeformatowanie zdań (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Jesteś asystentem edycji napisów. Przejrzyj poniższe napisy SRT i przeformatuj je tak, aby każdy napis zawierał pełne zdania lub naturalne frazy, dostosowując kody czasowe. Odpowiedz wyłącznie prawidłowym SRT.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Wyślij całą treść napisów w formacie SRT i pozwól AI przeformatować zdania; z wyniku zostanie utworzona nowa migawka.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Przetłumacz wiele wierszy naraz (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Przekażę treść napisów w standardowym formacie SRT. Przetłumacz tekst każdego napisu na koreański, zachowując bez zmian numery i kody czasowe oraz tę samą liczbę napisów. Odpowiedz wyłącznie prawidłowym SRT.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Wyślij zaznaczone wiersze napisów w formacie SRT, aby AI przetłumaczyło je z kontekstem; tłumaczenia zostaną zapisane z powrotem wiersz po wierszu.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Rozpoznawanie mówców (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Przeczytaj poniższe napisy w formacie SRT i rozpoznaj mówców na podstawie kontekstu. Rozpocznij tekst każdego napisu od imienia mówcy i dwukropka, zachowując bez zmian numery i kody czasowe. Odpowiedz wyłącznie prawidłowym SRT.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Wyślij treść w formacie SRT i pozwól AI automatycznie przypisać mówców na podstawie kontekstu rozmowy.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Tłumacz (tryb tekstowy)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Przetłumacz tekst i wstaw go do prawego panelu.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Jesteś ekspertem od tłumaczeń angielsko-japońskich. Przetłumacz poniższy tekst na japoński, zachowując akapity. Odpowiedz wyłącznie tłumaczeniem.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Przykład danych użytkownika</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>To fragment tekstu w stylu napisów wyeksportowany z transkrypcji wideo. Przetwórz go zgodnie z poniższą prośbą użytkownika.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Przed uruchomieniem tej roli możesz ręcznie wpisać tekst do przetworzenia, np. słowa kluczowe, nazwy lub dodatkowe instrukcje.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Nie udało się zainicjować konfiguracji AI</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Urządzenie nie spełnia wymagań</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence nie jest włączone</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Model nie jest gotowy</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Nieznana przyczyna</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Nagrywanie ekranu i dźwięku aplikacji wymaga uprawnienia do nagrywania ekranu. Otworzyć ustawienia systemu, aby na nie zezwolić?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK, przejdź do ustawień</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Nie można pobrać dostępnej zawartości ekranu. Sprawdź uprawnienie do nagrywania ekranu.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Nie można dodać zapisu dźwięku</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>Nie można rozpocząć zapisu do AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>Nagrywanie nie działa w trybie edycji; tryb edycji został wyłączony.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Pozostało w Deepgram</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Nie można pobrać projektu Deepgram, sprawdź klucz API.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Transkrypcja strumieniowa Deepgram wymaga najpierw ustawienia klucza API Deepgram.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Nie można dodać zapisu wideo</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Wybierz główne okno wideo aplikacji do nagrania</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Jeśli aplikacja ma kilka okien, wybierz jedno z nich:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Odśwież dostępne okna aplikacji</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Przy nagrywaniu ekranu wybierz ekran.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Najpierw aktywuj OpenAI Realtime API przyciskiem ustawień.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>Ostatni test usługi czasu rzeczywistego nie powiódł się: %1
Sprawdź jej adres i klucz w oknie testu, które się teraz otworzy, i połącz się tam raz; potem rozpocznij ponownie.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Zatrzymywanie strumienia, proszę czekać</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Wszystkie aplikacje</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>Aplikacja nie jest uruchomiona, kliknij, aby ją uruchomić</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Nie udało się uruchomić programu: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Nie znaleziono urządzenia wejściowego mikrofonu.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Nie można ustawić modułu mikrofonu</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Nie można zainicjować konwertera</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Zaznacz jeden wiersz w edytorze, aby przetestować.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Wybierz typ powiadomienia.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Najpierw wprowadź słowa kluczowe do testu.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Brak pasujących słów kluczowych</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Wprowadź adres odbiorcy</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Inicjowanie modelu nie powiodło się</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>Test OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Połączono, możesz teraz rozmawiać</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Aktywny serwer</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Zastąpić bieżący prompt systemowy promptem domyślnym?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>Obecne OpenAI Realtime API jest wersją zapoznawczą i może się w każdej chwili zmienić; opłaty naliczane są za wysłany i odebrany dźwięk.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Wyślij tekst</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Wyślij przykładowe nagranie mowy A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Wyślij przykładowe nagranie mowy B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Wykrywanie ciszy</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Najpierw wybierz folder do monitorowania.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Przykładowy format</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Wklej wynik pyannote do pola tekstowego poniżej, a następnie zastosuj go, aby przypisać mówców.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Po umieszczeniu pyannote.py edytuj go, aby ustawić swój token dostępu Hugging Face.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Gdy włączysz automatyczny eksport WAV dla każdego projektu, wyniki zostaną pobrane automatycznie, gdy skrypt zapisze je w folderze.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Ręcznie wykonaj poniższe polecenie w folderze</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Menu kontekstowe listy projektów pozwala też eksportować pliki WAV i kopiować to polecenie dla zaznaczonych projektów.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Mówcy</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Pobierz skrypt pyannote.py do folderu</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote wymaga własnego formatu dźwięku (WAV 16 kHz mono); Quillon eksportuje go do poniższego folderu.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Folder automatycznego eksportu WAV</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Przewodnik integracji pyannote</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio to zestaw narzędzi do rozpoznawania mówców napisany w Pythonie; wykrywa, kto i kiedy mówi.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>Pierwsze użycie wymaga kilku kroków, które zajmują kilka minut.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Strategia eksportu WAV</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Każdy projekt</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Wybierz według potrzeb: jeśli mówców potrzebują tylko niektóre projekty, wybierz tryb ręczny i eksportuj je z menu kontekstowego listy projektów.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Możesz skopiować wyniki pyannote z wyjścia wiersza poleceń i wkleić je do edytora, aby przypisać mówców.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Niższe progi są bliższe całkowitej ciszy, bo za ciszę uznawane są tylko cichsze fragmenty; podnieś próg przy hałaśliwych nagraniach.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Jak długo musi trwać cisza, aby wykrywanie uznało ją za ciszę.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Rozpoznawanie zakończone. Użyj zbiorczej zmiany nazw mówców, aby nadać im prawdziwe imiona.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Odszum</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Przeciąganie na przebiegu fali</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Automatycznie dopasuj optymalny początek i koniec napisu do mowy na przebiegu fali.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Automatycznie oszacować początek i koniec każdego napisu na podstawie przebiegu fali? Najpierw utwórz kopię zapasową; czasy wszystkich wierszy się zmienią.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Wyrównaj według przebiegu fali</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Poza obszarem napisów</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Automatyczne wyrównanie zbiorcze zakończone</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Wydłuż do poprzedniego</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Wydłuż do następnego</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Wykrywanie cięć scen</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>0,1 sekundy naprzód</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>0,1 sekundy wstecz</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Wyższy próg oznacza, że za cięcia scen uznawane są tylko wyraźne zmiany obrazu.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Autowyrównanie</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Nie wykryto poziomu szumu tła, pominięto przetwarzanie.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Usuń energię dźwięku tła</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Gdy wideo zawiera ciągłą muzykę w tle, jej energia zasłania mowę na przebiegu fali; usuń ją, aby lepiej widzieć mowę.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Wczytaj ponownie dane przebiegu fali</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Przywróć oryginalne dane energii dźwięku</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Kliknij blok napisu na przebiegu fali, aby go zaznaczyć; przeciągnij jego krawędzie, aby zmienić początek i koniec.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Przełączaj bloki napisów skrótami klawiszowymi: ⌥← i ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Przełączaj powiększenie przebiegu fali skrótami klawiszowymi: − i =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Jeśli dźwięk zawiera ciągły szum tła, możesz usunąć energię dźwięku tła, aby lepiej widzieć mowę.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Dostosuj prędkość przewijania poziomego kółkiem myszy</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Przewijanie poziome</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Wynik testu</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Konfiguracja szablonu eksportu</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>Znacznik multiple musi być wywołany z argumentem liczbowym.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Czas trwania multimediów w milisekundach</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Czas trwania multimediów w sekundach</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>Generuj 32 losowe znaki</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Zmienne</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Funkcje</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>Obiekt napisu „st” musi znajdować się wewnątrz pętli po napisach.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Przetłumaczony tekst</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Początek zakresu w milisekundach</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Początek zakresu w sekundach</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Koniec zakresu w milisekundach albo w sekundach (t1s) i sekundach z częścią dziesiętną (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Długość zakresu w milisekundach; tds w sekundach (&gt;=0), tds1 w sekundach (&gt;=1), tdss w sekundach z częścią dziesiętną</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Numer indeksu od 0 albo od 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Nazwa w menu kontekstowym</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Testowy eksport do pliku</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Zapisz szablon</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Zapisano</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>Bieżąca karta pokaże wynik testu szablonu</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>Argument msFormat musi być ciągiem w postaci „%02d:%02d:%02d,%03d”.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Formatuj milisekundy do własnego ciągu: godziny, minuty, sekundy i milisekundy (klatki w msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a należy ująć w &quot;&quot;, oznacza generowanie wielkich / małych liter i cyfr w podanych długościach grup.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Testowy eksport do schowka</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>To jest demo; nie oznacza, że skrypt zawsze działa na zaznaczonych wierszach.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Liczba klatek wideo na sekundę</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Wczytanie przykładu zastąpi bieżący tekst szablonu. Kontynuować?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK, wczytaj przykład</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Koduj ciąg bezpiecznie dla URL, do zapisu tekstu w adresach internetowych</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Wartości niektórych szablonów są ujęte w cudzysłowy (CSV, JSON, XML); zastosuj escapowanie, aby cudzysłowy i znaki specjalne pozostały prawidłowe.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Przykłady</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Zbiorczy procesor wierszy</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Wczytanie przykładu zastąpi bieżący tekst skryptu. Kontynuować?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>Procesor zbiorczy wymaga co najmniej jednej migawki oprócz bieżących napisów; najpierw utwórz migawkę.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Przetworzyć wiersze napisów bieżącym skryptem JavaScript?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Funkcje wywołania zwrotnego</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Każdy wiersz napisów zostanie przekazany w całości do tej funkcji, jeden po drugim</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Po przetworzeniu wszystkich wierszy ta funkcja zostanie wywołana raz</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Początek / koniec zakresu czasu napisu</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Ciąg z treścią transkrypcji wiersza</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Zapisz notatkę z powrotem do kolumny notatek edytora napisów</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Tablica ciągów ze słowami napisu</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Tablica ciągów ze zdaniami napisu</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Ustawione na true pokazuje przy wierszu znacznik „do poprawki”</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Ustawione na true pokazuje przy wierszu znacznik „zmieniony”</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Domyślnie dołączona jest biblioteka lodash.js; więcej na lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>Przetwarzanie skryptami jest funkcją wtyczki; włącz ją w Preferencje &gt; Wtyczka.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>Uruchomienie skryptu zmienia napisy. Najpierw utwórz migawkę (przycisk Migawka): uruchomienie potrzebuje jej jako punktu powrotu.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Dodane wiersze</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Pokaż / ukryj wskazówki edytora skryptów</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>Eksport do szablonu FCPXML wymaga znajomości liczby klatek na sekundę; przed użyciem sprawdź fps szablonu.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Zaznaczone napisy</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Zawijanie według długości</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Dodaj nr wiersza</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Najpierw przytnij</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Oznacz wiersz ze słowem kluczowym</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Zamień ciąg, aby poprawić zdania, lub usuń go, gdy nie podano zamiennika</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Przetwórz rzeczywiste dane</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Przetwórz naprawdę napisy bieżącego wiersza w edytorze; najpierw tworzona jest migawka.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Podział według języka naturalnego</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Wspólne funkcje biblioteczne dostępne dla wszystkich procesorów</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Sufiks</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Nazwa menu</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Zapisz wynik testu</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Wynik procesora JavaScript</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Wielka litera w napisach</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>Połączenie HTTP z inną usługą LLM</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Usuń wiersze z efektami dźwiękowymi</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Usuń wiersz</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Zamień ciąg specjalny</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Zamień podział wiersza na 
, escapowanie podziałów wierszy dla formatów jednowierszowych</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Podziel przez 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: zaokrąglij w dół do liczby całkowitej, 0: zaokrąglij w górę, &gt;0: zaokrąglij do tylu miejsc po przecinku</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Początek zakresu w sekundach z częścią dziesiętną</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>Znacznik ujmuje się w {% keyword %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Użyj czasu końca ostatniego segmentu SRT jako czasu trwania</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Konwertuj klatki na zakres czasu przy podanej liczbie klatek na sekundę</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Wywoływana przed funkcją processFinish, ze wszystkimi wierszami</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Scal wiersz po interpunkcji</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 to przetłumaczona treść; textWithTranslate to oryginał i tłumaczenie połączone podziałem wiersza.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Tylko tłumaczenie</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Oryginał + tłumaczenie</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Domyślna nazwa pliku</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Własna domyślna nazwa pliku eksportu</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Jeśli pole zostanie puste, domyślnie użyta zostanie nazwa projektu, na przykład</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Jeśli nazwa menu jest pusta, szablon nie pojawi się w menu eksportu.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>Eksport plików PDF i DOCX jest obsługiwany tylko przez wbudowane szablony.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Najpierw wygeneruj miniatury, a potem utwórz stronę miniatur.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Jako tłumaczenie</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Szybkie dodawanie</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Wyrażenie regularne</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Zamień na</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Przed zastosowaniem słownika zrób kopię wyników transkrypcji funkcją migawek, aby móc je porównać lub przywrócić.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>Nie można zmienić nazwy grupy domyślnej</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Ustaw nazwę bieżącej grupy</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Importuj słownik z pliku TSV do bieżącej grupy słowników (akceptowane są też pliki CSV).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Eksportuj bieżący przefiltrowany słownik do pliku TSV. Aby wyeksportować tylko niektóre wpisy, zaznacz je i użyj menu kontekstowego.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Dodaj wiersz</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Szukaj w słowniku</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Zamień słowo kluczowe słownikiem</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Tylko całe słowa</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Po każdej udanej zamianie przy wierszu pojawia się zakładka; kliknij ją, aby zobaczyć, co zostało zamienione.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>Przy zamianach w języku angielskim zaznacz opcję całych słów, aby nie zamieniać fragmentów dłuższych słów.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Grupy słowników mogą mieć własne nazwy: najpierw przełącz się na grupę, a potem wybierz zmianę nazwy w menu grupy.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Sposób wywołania</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Włącz automatyczne tłumaczenie w trybie automatyzacji projektu, a słownik tłumaczeń zostanie zastosowany do każdego przetłumaczonego wiersza.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Włącz funkcję słownika w trybie automatyzacji projektu, a słownik zostanie zastosowany do każdego transkrybowanego wiersza.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Po transkrypcji użyj funkcji słownika z menu kontekstowego edytora napisów lub skrótu ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Korekta tekstu transkrypcji</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Jeśli transkrypcja często źle rozpoznaje określone słowa, dodaj je do słownika z poprawną pisownią.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Imiona postaci, nazwy umiejętności lub miejsc, które często pojawiają się w serialu, to dobre wpisy do słownika.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Użyj jako słownika tłumaczeń</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Często używane tłumaczenia możesz dodać do słownika jako tłumaczenia; dopasowane wiersze otrzymają tłumaczenie bez wywoływania silnika tłumaczenia.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Tłumaczenia możesz szybko dodać do słownika, zaznaczając wiersze w edytorze i wybierając Szybkie dodawanie.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Eksportuj zaznaczone</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Przenieś zaznaczone wiersze do</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Możesz zapytać ChatGPT, jak napisać potrzebne wyrażenia regularne do zamiany.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Użyj ⌘Y, aby zastosować domyślny słownik do zaznaczonych wierszy, lub ⌘⇧Y do wszystkich wierszy.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Menu kontekstowe edytora słownika udostępnia polecenia duplikowania, eksportu i przenoszenia zaznaczonych wpisów.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Import i eksport</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Funkcji importu i eksportu możesz używać do tworzenia kopii zapasowych słowników lub do ich udostępniania.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Wpisy słownika możesz edytować w arkuszu kalkulacyjnym, używając wyeksportowanego pliku TSV, a potem zaimportować go ponownie.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Przy edycji w arkuszu kalkulacyjnym wystarczy wypełnić kolumny słowa kluczowego i zamiany; pozostałe kolumny mogą pozostać puste.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Szybko dodaj aktualnie zaznaczone wiersze do słownika</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Pokaż tłumaczenie</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Szukaj w oznaczonych napisach</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Wyczyść historię słów kluczowych</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Historia wyszukiwanych słów</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Otwórz w edytorze</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Pobierz klip dźwiękowy</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Jeśli zaznaczysz kilka wierszy, klipy dźwiękowe zostaną połączone w jeden plik.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Konfiguracja wyszukiwania</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Skonfiguruj często używane słowa do wyszukiwania i zamiany, po jednym w wierszu.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Format wyszukiwania: xxxx|yyyy; format zamiany: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Reguła warunku LUB dla słów kluczowych: oddziel słowa znakiem „|”.</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Tylko bieżąca zaznaczona grupa</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Cięcie multimediów</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Przed eksportem możesz dostroić zakres cięcia każdego klipu.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Nieprawidłowy format zakresu, sprawdź czas początku i końca.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Inicjowanie multimediów...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Generowanie przebiegu fali dźwięku</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Wyodrębnianie dźwięku z multimediów</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Nie ustawiono jeszcze folderu wyjściowego. Najpierw go wybierz.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Otwórz folder wyjściowy</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Pokaż opcje ręczne QuickCut</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Najpierw ustaw folder wyjściowy QuickCut.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>Ostatni punkt cięcia jest wirtualnym punktem na końcu multimediów; nie można go zmienić.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Otwórz plik multimedialny do przetworzenia</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Pokaż multimedia źródłowe w menedżerze plików</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Wstaw punkt cięcia w bieżącym położeniu</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Przełączaj między krawędziami segmentów</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Otwórz folder tego pliku w folderze wyjściowym</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Projekt ma przetworzone fragmenty; jego punktów cięcia nie można zmienić.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Zapisz konfigurację fragmentów w projekcie; przy ponownej transkrypcji projektu używane będą tylko zaznaczone fragmenty.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Zapisz strategię fragmentów</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Niezaznaczony fragment zostanie pominięty przy eksporcie lub transkrypcji.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Eksportuj fragment teraz</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Eksportuj dźwięk fragmentu teraz</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Wyślij fragment do transkrypcji teraz</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Tnij w bieżącej klatce</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Zwolnij zaznaczony fragment</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Zaznacz lub odznacz bieżącą klatkę</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Przenieś zaznaczony punkt cięcia do bieżącego położenia</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Szybkie przełączanie powiększenia fali 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Przełącz powiększenie fali</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Przerysuj przebieg fali przy powiększeniu</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>Przesuń o 0,1 sekundy</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>Przesuń o 5 sekund</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Przesuń zaznaczony punkt cięcia o 0,1 lub 5 sekund</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Przejdź do poprzedniego lub następnego segmentu</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Cofnij zmianę punktu cięcia</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Ponów zmianę punktu cięcia</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Usuń zaznaczony punkt cięcia</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Przełącz fragment</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Przełącz zaznaczenie</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Odtwórz lub zatrzymaj odtwarzacz</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Otwórz nowy plik multimedialny</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Automatyczne cięcie panelem wykrywania ciszy</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Wymaż wszystkie punkty cięcia</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Pokaż tę pomoc klawiatury</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Punkt cięcia można przeciągać za chorągiewkę</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Kodek wideo</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Kodek dźwięku</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Wyczyść wszystkie punkty cięcia</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Przerysuj przebieg fali przy bieżącym powiększeniu</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Styl w paski</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>Przewodnik QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Najpierw ustaw folder wyjściowy.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Wszystkie podzielone pliki multimedialne zostaną zapisane w folderze wyjściowym.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Segmenty głosu i dźwięku tła są wyznaczane przez wykrywanie ciszy; dostosuj punkty cięcia według potrzeb.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Po odznaczeniu opcji strony powitalnej następnym razem od razu otworzy się wybór pliku multimedialnego.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Utwórz nowy folder jako folder wyjściowy.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Jeśli chcesz, aby QuickCut miał więcej możliwości, wyślij nam e-mail ze swoimi pomysłami.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Gdy nagrywasz długi dźwięk, QuickCut tnie go na fragmenty w miejscach ciszy.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Niepotrzebne fragmenty segmentów można odznaczyć i pominąć.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Można go też używać do szybkiego wycinania kluczowych części wideo.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Pokaż stronę powitalną</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Od razu otwórz wybór pliku multimedialnego</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Fragmenty wyjściowe</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Wyprowadź tylko zaznaczone wycięte fragmenty</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Fragmenty wyjściowe i scalenie</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Wyprowadź zaznaczone fragmenty, a potem scal je w jeden plik</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Wyślij zaznaczone do transkrypcji</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Wytnij zaznaczone fragmenty do plików i dodaj je jako nowe projekty</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Strategia fragmentów dla Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Wyślij całe multimedia do Whisper jako jeden projekt ze strategią fragmentów</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Nie udało się utworzyć folderu pliku w folderze wyjściowym</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Automatyczne cięcie segmentów przez VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>W bieżącym stanie nie można edytować punktów cięcia wideo.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Eksport wideo</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Ramka zewnętrzna</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Test krótkiego klipu</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Cały czas trwania</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>Napisy mogą być wyświetlane u góry wideo, a tłumaczenie u dołu, lub odwrotnie.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Góra / dół</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Przy układzie góra / dół wybierz układ, który pokazuje zarówno oryginał, jak i tłumaczenie.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Zastąpić bieżący tekst w formacie ASS?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Błąd formatu stylu SRT</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Ten wiersz stylu ma zbyt mało pól, aby go tu edytować; pozostaje bez zmian. Popraw go w polu tekstowym (potrzebne są pola aż do MarginV).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Maks. znaków w wierszu CJK</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Przy napisach ASS w językach CJK (chiński, japoński, koreański) wiersze nie są łamane na spacjach; ustaw maksymalną liczbę znaków w wierszu, aby długie wiersze były dzielone.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Przy wypalaniu napisów SRT ze znakami CJK wybierz czcionkę zawierającą te znaki, inaczej będą wyświetlane jako prostokąty.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Osadź plik</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Wypalone</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Osadzone pliki napisów wymagają odtwarzacza obsługującego ścieżki napisów (na przykład VLC lub IINA) i włączenia ścieżki.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Osadź informacje o rozdziałach w wideo wyjściowym, jeśli projekt ma listę rozdziałów.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Bez napisów</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Tryb zaawansowany</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Styl czcionki</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Styl obramowania</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Kontur + cień</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Nieprzezroczyste tło</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Kolor podstawowy</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Margines pionowy</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Przy wypalaniu napisów w formacie ASS ostateczne czcionki, kolory i położenia pochodzą ze stylów ASS; edytuj je przyciskiem stylu.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>To nazwa języka wyświetlana w menu ścieżek napisów odtwarzacza.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>Stylem napisów SRT steruje odtwarzacz; użyj ASS, aby w pełni kontrolować czcionki i kolory.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Dostosuj głośność wideo, zwiększając ją lub zmniejszając; 1.0 zachowuje oryginalną głośność.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>Skala czcionki to parametr podglądu wideo, który skaluje czcionkę napisów względem rozmiaru wideo.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Usuń z kolejki pobierania</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Wstrzymaj pobieranie pliku</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Nie można pobrać identyfikatora playlisty</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Prefiks automatycznego wyboru</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Automatycznie wybieraj odpowiedni format z tym prefiksem dla każdego wideo z playlisty (na przykład „mp4” lub „720p”).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Pobierz zaznaczone</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Metadane</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Pobierz dane</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Wyodrębnij dźwięk</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Kopiuj tytuł</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Kopiuj metadane</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Rozwiń / zwiń</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>Opis wideo jest wyświetlany w kilku wierszach; rozwiń go, aby przeczytać całość.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>Otwórz URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Ustawienia szybkiego tłumaczenia</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Przeglądarka playlist</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Różne grupy projektów mogą mieć własne foldery pobierania pierwszego poziomu.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Utwórz migawkę</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Scal powtórzenia</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Skrypt</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>E-mail przy starcie</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Wysyłaj e-mail także wtedy, gdy projekt zaczyna transkrypcję</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Monitor folderu</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Monitoruj nowe pliki w folderze, a potem automatycznie twórz projekt i transkrybuj go.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Monitoruj synchronizowany folder, aby dodawać pliki z innych urządzeń, np. notatki głosowe z telefonu.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Połącz z automatyzacją, aby wysyłać wyniki transkrypcji e-mailem po ich ukończeniu.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Po dodaniu pliku wyświetlane będzie powiadomienie.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Automatycznie wykrywaj, gdy to samo zdanie powtarza się wiele razy (halucynacja modelu), i ponownie transkrybuj ten zakres.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Jeśli automatyczna ponowna transkrypcja zostanie przerwana, możesz ją uruchomić ponownie z edytora.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Możesz monitorować katalog Obsidian i używać gotowego szablonu, aby eksportować do niego transkrypcje jako notatki.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Dodaj nowy monitorowany folder</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Wyjście profilu</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>Eksportowane pliki zostaną utworzone w tej samej lokalizacji co plik multimedialny, pod tą samą nazwą.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Po zakończeniu transkrypcji aplikacja automatycznie wykona po kolei włączone tu kroki.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Wprowadź docelowe adresy e-mail; kilka adresów oddziel znakiem „,”.</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Odpowiedni prompt możesz zmienić według potrzeb, ale zachowaj jego format wyjścia, aby wyniki dało się wykorzystać.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Kopiuj wyodrębniony dźwięk</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Kopiuj plik dźwiękowy użyty do transkrypcji do folderu eksportu.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>O automatyzacji</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Nadal trwają zadania TTS, spróbuj ponownie później.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Zalecane</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Generuj pliki mowy z zaznaczonych wierszy. Obecnie najlepiej działają głosy angielskie; mowa może zastąpić dźwięk projektu.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Model generowania mowy (Kokoro) nie został jeszcze pobrany. Najpierw pobierz go w preferencjach modeli.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Połącz zaznaczone napisy w jeden ciągły plik mowy.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Dopasuj segmenty dźwięku do oryginalnych czasów napisów, uzupełniając każdy ciszą.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Najpierw wygeneruj mowę ze strategią wypełnienia, a potem zastąp nią dźwięk pliku multimedialnego.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Prosty</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Przycinanie...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Nie udało się zastąpić dźwięku w pliku multimedialnym</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Nie udało się przyciąć pliku multimedialnego</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Nie udało się zastąpić dźwięku w przyciętym pliku multimedialnym</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Nazwa migawki nie może być pusta</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>Obecnie używana</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Edytuj nazwy migawek</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Zakończ edycję</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>Importuj SRT jako migawkę</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Migawka utworzona z</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Utwórz pustą migawkę</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Utwórz pustą migawkę i rozpocznij w niej od nowa transkrypcję projektu na żywo.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Wydłuż o milisekundy</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Przeformatowano</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Zwykle oznacza to przeformatowanie tekstu segmentu na jedno zdanie w wierszu.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Użyj menu kontekstowego edytora napisów na wierszu, od którego zaczyna się rozdział, aby wstawić lub usunąć rozdział.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Dodaj przykładowe rozdziały</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Kliknij poniższy przycisk, aby wypróbować dodanie losowej listy rozdziałów.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Tryb autozapisu</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Gdy zaznaczony jest jeden wiersz, zmiany zapisują się automatycznie podczas pisania.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Segment z tłumaczeniem</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Transkrypcja</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Segment odwrócony</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Poniżej znajduje się szablon renderowania używany obecnie w trybie tekstowym.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Potwierdzenie nadpisze bieżący tekst transkrypcją. Kontynuować?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Własny szablon trybu tekstowego</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Domyślny tryb tekstowy</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Zmień kanał dźwięku</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Opóźnienie napisów</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Bez opóźnienia</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Ukryj nazwę mówcy</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>Format napisów ASS pozwala łatwo wyświetlać oryginał i tłumaczenie z osobnymi stylami.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Dodaj czarne tło wideo do projektów z samym dźwiękiem, aby można było na nim podglądać napisy.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Ta opcja określa format napisów w podglądzie: SRT korzysta z ustawień domyślnych odtwarzacza, ASS używa ustawionych tu stylów.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Własny układ</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Oryginał nad tłumaczeniem</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Tłumaczenie nad oryginałem</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>W większości przypadków zalecany jest układ z tłumaczeniem nad oryginałem, bo widzowie najpierw czytają tłumaczenie.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>Interlinia wpływa tylko na wyświetlanie w podglądzie wideo, nie na eksportowane pliki.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Pokaż podgląd wideo w osobnym pływającym oknie</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Maksymalny rozmiar okna (dwukrotne kliknięcie)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Zamknij okno pływające</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Mini podgląd</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Aby wyświetlić podgląd na pełnym ekranie, kliknij dwukrotnie wideo.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Typ hosta lokalnego: wysyłanie JSON metodą POST do hosta, na przykład:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Zwróć</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Darmowy klucz API DeepL</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Darmowy klucz API DeepL uzyskasz na stronie DeepL; pozwala tłumaczyć do 500 000 znaków miesięcznie.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Równoległość API</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Przerwa</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Więcej wątków zwiększa szybkość, ale darmowe API może odrzucić zbyt wiele jednoczesnych żądań.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>Testuj DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>Wynik odpowiedzi jest pusty</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Test zakończony</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Ukrycie wiersza źródłowego ukrywa tylko kolumnę w edytorze; tekst zostaje zachowany.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Tłumacz na</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Darmowy</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Więcej wątków przyspiesza tłumaczenie, ale może przekroczyć limit żądań usługi.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Testuj Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Testuj Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Punkt końcowy</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Klucz subskrypcji</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Region subskrypcji</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Filtruj nieprzetłumaczone lub przetłumaczone wiersze</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Zmień kolejność napisów w podglądzie wideo: najpierw tłumaczenie lub najpierw oryginał</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Płatny</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Płatny klucz API DeepL</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>Instrukcję tłumaczenia znajdziesz w pomocy online:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Brak najnowszego projektu</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>Najnowszy projekt nie ma transkrybowanych wierszy</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Organizacja</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Wynik renderowania szablonu jest pusty</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Fragmenty kodu</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Pełne napisy</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Jesteś tłumaczem angielsko-koreańskim. Przetłumacz wiersz użytkownika na koreański. Odpowiedz wyłącznie tłumaczeniem.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Jesteś ekspertem od tłumaczeń angielsko-koreańskich. Przetłumacz każdy z poniższych wierszy na koreański i odpowiedz dokładnie jednym przetłumaczonym wierszem na każdy wiersz, w tej samej kolejności:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>Treść do przetłumaczenia:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Oficjalny host ChatGPT, niepotrzebny przy domyślnej usłudze OpenAI.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Może być puste, jeśli twoja usługa LLM nie wymaga klucza.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Może być puste; pojawi się w wyborze silnika w edytorze napisów.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Wyższe wartości, np. 0.8, sprawiają, że wynik jest bardziej losowy, a niższe, np. 0.2, bardziej skupiony i deterministyczny.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Przerwa między zbiorczymi zapytaniami, w sekundach</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Zapisz treść odpowiedzi usługi LLM w tej kolumnie</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Renderowanie instrukcji</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Wpisz prawidłowy identyfikator modelu zgodnie z dokumentacją dostawcy usługi.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Przy używaniu API tłumaczenia najpierw sprawdzaj słownik tłumaczeń; dopasowane wiersze otrzymują tłumaczenie ze słownika.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Zaktualizuj system macOS do wersji 15.0 lub nowszej.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>Tłumaczenie nie jest obsługiwane</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>Tłumaczenie jest obsługiwane, ale niezainstalowane</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>Tłumaczenie jest zainstalowane</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Zainstaluj tłumaczenie</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Język źródłowy</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Język docelowy</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Tekst testowy</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Testuj Apple Translate</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Tłumacz od razu po zapisaniu każdego wiersza transkrypcji.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Pole tłumaczenia</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Zalecane jest wbudowane wielojęzyczne tłumaczenie Apple, które działa na urządzeniu i nie wymaga klucza.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Zamień źródło / tłumaczenie</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>U niektórych dostawców AI zgodnych z API ChatGPT host nie ma ścieżki /v1; włącz tę opcję, aby ją usunąć.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Przykłady podają podstawowe parametry połączenia popularnych usług; potem wpisz własny klucz.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Zezwól jeszcze raz</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Zgodnie z ustawieniami wybranego silnika tłumaczenia GPT instrukcje są wysyłane tylko raz dla tego okna projektu.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Wysyłaj instrukcje tylko raz</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Przy każdym otwarciu okna projektu instrukcje są wysyłane tylko z pierwszym żądaniem, co oszczędza tokeny.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>W większości przypadków nie trzeba włączać tej opcji. Jest przeznaczona dla usług, które zachowują kontekst rozmowy między żądaniami.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Przy tłumaczeniu dużymi modelami językowymi (LLM) instrukcje określają rolę modelu i język docelowy; są renderowane jako szablon.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Pole oryginału</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Aby usunąć z odpowiedzi treści związane z rozumowaniem, np. fragmenty ujęte w znaczniki &lt;think&gt;, włącz także tę opcję.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Jeśli używasz lokalnego modelu Ollama, jego nazwa musi zaczynać się od rodziny modelu, na przykład „llama3.3”.</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Przetłumacz wszystkie wiersze tabeli</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Przetłumacz zaznaczone wiersze tabeli</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Tłumacz z</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Większa wydajność z obsługą tłumaczenia w obu kierunkach.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Ustawienia tłumaczenia</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Silnik tłumaczenia</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Wyłącz tłumaczenie</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Ustawienia szybkiego tłumaczenia są niezależne od ustawień tłumaczenia projektu.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>Czat LLM</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Rozmiar pola wprowadzania</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Maks. wysyłanych tokenów</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Eksportuj rolę</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Edytuj szczegóły bieżącej roli</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>Przewodnik konfiguracji LLM w serwisie GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>Połączenia LLM</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>Role AI są wywoływane z działań edytora napisów dla zaznaczonych wierszy lub całego projektu.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>np. Podsumuj treść zaznaczonych wierszy</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Test czatu</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Pokaż wynik w okienku</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Wyślij całą treść trybu tekstowego do AI jako informację z szablonem trybu tekstowego.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Podsumowanie trybu tekstowego</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Zapisz wynik AI w polu tekstowym tłumaczenia w trybie tekstowym.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Zwykle nie trzeba modyfikować treści szablonu; instrukcje zazwyczaj wystarczają.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Ustaw konfigurację AI używaną przez listę działań; role działają z tym połączeniem i modelem.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Otwórz ten projekt w zwykłym edytorze</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>Zaimportowane szablony, np. do tłumaczenia wielojęzycznego, można dostosować w instrukcjach do swoich języków.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Jeśli otwarty projekt nie ma przypisanych mówców, możesz wpisać przykładowych mówców, aby wypróbować szablon.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Jeśli szablon został dopracowany, kliknij tę kłódkę, aby nie został zastąpiony.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Importuj z pliku</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Przeformatuj treść trybu tekstowego</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Podsumuj treść widoku tabeli</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Przetłumacz wiersze tabeli</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Przetłumacz treść widoku tekstu</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Edycja źródłowego tekstu transkrypcji automatycznie zmieni wiersze; najpierw utwórz migawkę.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Wpisz przykładowych mówców</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Jeśli w instrukcjach określisz, że AI ma zwracać SRT, wynik można zapisać z powrotem w wierszach.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>Różnica między SRT a SRT1 polega na tym, czy wynik zastępuje tekst oryginalny (SRT), czy tłumaczenie (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Dołącz do notatki projektu</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Po włączeniu działanie pojawi się na liście działań inspektora.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Jeśli każdy segment pliku SRT zaczyna się od formatu w rodzaju „Mówca:”, mówcy zostaną z niego odczytani.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>Na podstawie zwróconego SRT zostaną utworzone zupełnie nowe napisy jako nowa migawka.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Wszystkie wiersze po kolei</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Wszystkie wiersze jako SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Zaznaczone wiersze po kolei</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Zaznaczone wiersze jako SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Przeformatowanie zdań</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Przetłumacz wiele wierszy naraz</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Rozpoznawanie mówców z kontekstu</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Zablokowany</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>Kluczowe parametry tego szablonu są zablokowane. Aby je zmienić, najpierw zduplikuj rolę.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Zapisz wynik w notatce projektu</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Dane użytkownika</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Obsługuje usługi AI zgodne z protokołem ChatGPT, Ollama i model na urządzeniu.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Wynik zostanie wyświetlony w wyskakującym oknie</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Testuj z bieżącą konfiguracją</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>W trybie LLM nie ma limitu tokenów na żądanie, a treść jest wysyłana w całości; długie projekty mogą przekroczyć kontekst modelu.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Prototyp</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Ustaw uprawnienia systemowe do przechwytywania dźwięku</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Kilka słów kluczowych oddziela się znakiem „;”.</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Zmniejsz rozmiar nagrywanego ekranu, aby oszczędzić miejsce na dysku i CPU.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Ze względów wydajności podgląd jest wyświetlany z niską liczbą klatek.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>Wysoka jakość wymaga więcej miejsca na dysku</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Łączenie z Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Możesz użyć iPhone’a jako urządzenia nagrywającego, aby przechwytywać dźwięk przez Continuity.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Zablokuj szerokość</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Zablokuj bieżącą szerokość panelu właściwości przy używaniu wąskiego okna.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Aby przechwytywać dźwięk systemu, np. z aplikacji do wideokonferencji, potrzebne jest uprawnienie do nagrywania ekranu.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>Dostęp do wejścia mikrofonu wymaga w macOS uprawnienia; zezwól na nie w ustawieniach prywatności.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Domyślny mikrofon</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Tryb samego dźwięku aplikacji używa innego uprawnienia systemowego, aby przechwytywać dźwięk aplikacji bez ekranu.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Transkrybuj jednocześnie dźwięk z aplikacji i lokalnego mikrofonu.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Podczas nagrywania ekranu kursor i kliknięcia są ukryte.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Ukryj kursor</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Silnik transkrypcji na żywo</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Nagrywaj ekran</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Monitorowane słowa kluczowe</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>Nie można wyświetlić wideo bez OpenGL.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Jakość wideo</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Monitorowane źródło tekstu</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Testuj monitor</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Przed testowaniem tej funkcji otwórz pełny edytor transkrypcji na żywo projektu.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Po ustawieniu słów kluczowych zaznacz wiersz w bieżącym edytorze i sprawdź, czy pasuje.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>O wejściu mikrofonu</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>O trybie samego dźwięku</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>Aplikacja pierwotnie wskazana do nagrywania w tym projekcie jest niedostępna:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Ukryj cienie okien</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Scal zaznaczone nagrania (2+) w jeden plik</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Usuń plik</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Utrzymuj okno projektu strumieniowego nad innymi oknami</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Błąd odczytu czasu trwania pliku dźwiękowego</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Przełącz na małe okno</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Nagrywaj tylko dźwięk, transkrypcja wyłączona</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Pokaż / ukryj pasek boczny opcji strumienia</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Okno pływające</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Przezroczystość (%)</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Pokaż tylko tłumaczenie</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Własne tło</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Kolor tekstu tłumaczenia</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Scalane pliki muszą być albo wszystkie wideo, albo wszystkie dźwiękowe.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>Najnowszy transkrybowany tekst jest wyświetlany na górze</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Rozmiar czcionki tłumaczenia</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Delikatny beż</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Złota noc (ciemny)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Blask cienia (ciemny)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Maszyna do pisania</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Pod wodą (ciemny)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Maszyna do pisania (ciemny)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Ciemna elegancja</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Nocna prostota</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Jasna przejrzystość</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Delikatna neutralność</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Pastelowa harmonia</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Łagodna elegancja</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Delikatna prostota</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Subtelna prostota</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>Nie można otworzyć bieżącego pliku stanu</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Konwertuj na projekt</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Pokaż tekst</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Aby dostosować format eksportowanego tekstu, edytuj szablon trybu tekstowego projektu.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Pokaż napisy</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Autoprzewijanie do góry</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Domyślnie widok automatycznie przewija się i wyśrodkowuje najnowszy wiersz; włącz tę opcję, aby najnowszy wiersz był na górze.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Gdy bieżące okno ma fokus, możesz nacisnąć Spację, aby wstrzymać lub wznowić autoprzewijanie.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Autoprzewijanie jest wyłączone, kliknij, aby je włączyć ponownie</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Tymczasowo dokuje się na pasku menu i wyświetla tam najnowszy wiersz.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Wskazówki modułu CoreML</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Pierwsza kompilacja</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Usuń pobrane pliki modelu, jeśli został pobrany</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>Moduł CoreML</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Włącz wbudowane w Whisper tłumaczenie na angielski</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>Prompt to dodatkowy parametr dla modelu: słowa, nazwy i styl, którymi ma się kierować transkrypcja.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Napraw</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Jeśli wystąpi problem z kompilacją, kliknij Napraw, aby zresetować stan CoreML.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Rozmiar wiązki</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Jeśli samodzielnie wytrenowano lub dostrojono model Whisper, dodaj tutaj jego plik.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Filtruj / wczytaj ponownie</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>W dialogach spróbuj ustawić taki prompt, aby wypowiedź każdego mówcy zaczynała się od myślnika:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Jeśli wynik jest w chińskim tradycyjnym, możesz ustawić taki prompt w chińskim uproszczonym:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Podaj w prompcie imiona postaci NPC, np. Zerthimon, Vlaakith i Mordenkainen, aby model pisał je poprawnie:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Parametry modelu Whisper: maks. kontekst</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Parametry modelu Whisper: rozmiar wiązki</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Parametry modelu Whisper: próg entropii</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Parametry modelu Whisper: temperatura</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Typowe błędy transkrypcji, np. w imionach, nazwach miejsc i terminach, poprawia słownik.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Transkrybuj na angielski</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Ta funkcja wykorzystuje wbudowaną zdolność modelu Whisper do tłumaczenia mowy na angielski podczas transkrypcji.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Dostrojone przez społeczność modele Whisper z Hugging Face dla określonych języków lub dziedzin.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>W większości projektów zalecany jest model standardowy.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Pokaż wykryty język</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Przy silniku whisper.cpp z automatycznym wykrywaniem języka pokazuj wykryty język każdego wiersza.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropia</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Ustawienia języka</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Włącz tłumaczenie</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Modele Apple</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Modele silnika Whisper.cpp</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Odtwarzaj pliki dźwiękowe, które zostały już wstępnie przetworzone (odszumione lub z wybraną ścieżką).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Przed transkrypcją dźwięk zostanie przekonwertowany na WAV 16 kHz mono; przetwarzanie wstępne może też go odszumić lub wybrać i scalić ścieżki.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>O przetwarzaniu wstępnym</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Scal ścieżki</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Włącz język dodatkowy</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Obsługuje tylko mowę zawierającą zarówno angielski, jak i wybrany język.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Dla bardziej wiarygodnych wyników i lepszej wydajności zalecane jest jawne wybranie języka mowy.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Uwaga: nie włączaj automatycznego wykrywania języka z modelami tylko angielskimi.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Duże modele mogą mocno obciążać zasoby przy transkrypcji na żywo; jeśli napisy się opóźniają, wybierz model Small lub Base.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>Przy transkrypcji na żywo zalecane jest jawne wybranie języka zamiast automatycznego wykrywania.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Wykrywanie</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Wykryj teraz</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>Różnica między tą opcją a trybem automatycznym: ta wykrywa język raz przed transkrypcją, tryb automatyczny wykrywa go dla każdego fragmentu.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Wielojęzyczny</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Gdy dźwięk zawiera kilka języków, zalecane jest użycie tej opcji z modelem wielojęzycznym.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Gdy dźwięk zawiera kilka języków, każdy wiersz jest transkrybowany w języku, w którym go wypowiedziano.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Wybór modelu strumieniowego</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Wybór języka strumieniowego</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Automatycznie wykrywaj język</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Podział wiersza przy zmianie języka</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Przy transkrypcji na żywo whisper.cpp lub Apple z automatycznym językiem rozpoczynaj nowy wiersz, gdy zmienia się język.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Nie zdekodowano</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Wprowadź liczbę.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Rozmiar wiązki wynosi -1 dla dekodowania zachłannego lub co najmniej 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Kontekst to 0 lub więcej tokenów.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>Akceleracja GPU</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Na urządzeniach z procesorami Apple zalecane jest włączenie akceleracji GPU; działa znacznie szybciej.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Jeśli wynik jest w chińskim uproszczonym, możesz ustawić taki prompt w chińskim tradycyjnym:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>Włączenie VAD ogranicza halucynacje modelu w większości nagrań z długą ciszą lub szumem tła.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>To funkcja przestarzała. Od wersji v1.1 whisper.cpp sam dzieli dźwięk przez wykrywanie aktywności głosowej.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Szablon parametrów Whisper AI: parametry domyślne pasują do większości projektów; pozostałe szablony dostrajają dekodowanie do swojego celu.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Podział</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Nowy segment</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Bez zawijania</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>Format napisów BBC: wiersz ograniczony do 37 znaków.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Ustaw maksymalną liczbę znaków napisu w wierszu; dłuższe wiersze są zawijane zgodnie z trybem zawijania.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>znaków</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>Zawijanie wierszy nie działa ze znakami CJK</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Zapisz jako nowy profil</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Zapisz bieżące ustawienia panelu jako profil, aby szybko stosować je w innych projektach.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Zastosuj profil do projektu</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Zapisz bieżące ustawienia modelu projektu w profilu do ponownego użycia.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Nadpisz profil</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Nadpisz bieżący profil najnowszymi ustawieniami modelu tego projektu.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Nie można usuwać profili systemowych</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Zalecamy korzystanie z profili, gdy poznasz już ustawienia modelu.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Jeśli używasz tylko jednego języka i stałych parametrów, ustaw je raz w profilu domyślnym, a nowe projekty będą się do niego stosować.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Odłącz profil</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Zmiana języka wymaga ponownego uruchomienia. Uruchomić Quillon ponownie teraz?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Ikona na pasku stanu</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Tryb jasny</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>Domyślnie tryb ciemny</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Odtwarzaj dźwięk</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Odtwarzaj dźwięk po zakończeniu transkrypcji zbiorczej</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Skonfiguruj styl napisów w podglądzie wideo edytora</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>Ikona na pasku stanu pokazuje stan nagrywania i daje szybki dostęp do transkrypcji na żywo.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Ukryj etykiety głównego paska narzędzi</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Pokazuj tylko ikony działań, ukryj etykiety głównego paska narzędzi.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Działaj w tle</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Pozostaw Quillon uruchomiony w tle po zamknięciu okna głównego</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Uruchamiaj przy logowaniu</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Przy opcji działania w tle ikona na pasku stanu musi być widoczna, inaczej nie da się dostać do aplikacji.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Blokuj wygaszacz ekranu</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Nie dopuszczaj do wygaszacza ekranu ani uśpienia podczas transkrypcji.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Odwiedź stronę dostawcy poczty, aby znaleźć jego serwer SMTP i port.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Niektóre serwery poczty używają adresu e-mail także jako nazwy konta</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Nazwa nadawcy</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>Adres nadawcy</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>Adres e-mail skrzynki nadawczej; gdy nie ustawiono odbiorcy, wiadomości są wysyłane także na niego.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>Ustawienia SMTP</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Nie używaj tu głównego hasła do poczty; utwórz hasło dla aplikacji lub osobną skrzynkę.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Wysłano do</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Przykład ustawień serwera SMTP Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Użyj hasła dla aplikacji</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Format napisów w podglądzie</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>Klucz stylu ASS dla tekstu oryginalnego to „Style: ORI”, dla tłumaczenia „Style: TRA”.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Możesz wyłączyć te opcje, aby nie wysyłać żadnych danych o użyciu ani awariach.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. Funkcja analityki zapisuje anonimowe zdarzenia użycia, np. z których funkcji korzystasz, aby ulepszać aplikację.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>Analityka korzysta z Mixpanel SDK, a raporty awarii z Sentry SDK; w tym systemie oba trafiają tylko do lokalnego dziennika.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Zmiana ustawień prywatności zacznie działać po ponownym uruchomieniu.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Nowy tryb działania</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Od wersji v6.5 nowy tryb wątków może przyspieszyć wnioskowanie; wyłącz go, jeśli wystąpią problemy.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>Rozmiar czcionki służy do synchronizacji rozmiaru czcionki SRT i wpływa na podgląd oraz wideo z wypalonymi napisami.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Tryb tekstowy</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Użyj do transkrypcji</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Użyj do tłumaczenia</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Grupa projektów</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Zachowanie</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Najczęściej używane</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Wszystkie języki</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>Azja</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>Afryka</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>Bliski Wschód</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Określ, które języki można wybierać do transkrypcji i tłumaczenia w listach wyboru języka.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>Testuj URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Napisz własny JavaScript do zbiorczego przetwarzania wierszy napisów.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Automatycznie twórz nową migawkę przy każdym rozpoczęciu transkrypcji na żywo, aby każda sesja miała własne wiersze.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Wyświetlanie dużej liczby wierszy danych może spowalniać działanie, a nowa migawka dla każdej sesji utrzymuje szybkość edytora.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Globalne skróty klawiszowe</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Jeśli okno transkrypcji na żywo nie jest otwarte, skrót najpierw otwiera okno domyślnego projektu strumieniowego.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Domyślny projekt strumieniowy</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Otwórz małe okno</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Przełączanie trybu okna</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Rozpocznij lub zatrzymaj nagrywanie</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Automatyczna nowa migawka</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Włącz opcję OpenAI Realtime w wyborze silnika transkrypcji na żywo.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Ukryj wybór silnika</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Menedżer pobierania</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Podgląd wyboru tłumaczenia</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Obsługuje popularne silniki tłumaczenia, a także duże modele językowe i tłumaczenie na urządzeniu.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Jeśli używasz tylko jednego silnika tłumaczenia, włącz tę opcję, aby ukryć wybór silnika w widżecie tłumaczenia.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Podgląd widżetu tłumaczenia w edytorze napisów</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Najlepiej oswoić się z podstawowymi funkcjami, zanim włączysz wtyczki; każda dodaje do aplikacji własne opcje.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Szybko otwieraj okno transkrypcji na żywo globalnym skrótem, nawet gdy Quillon działa w tle.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Włącz opcję silnika Deepgram w wyborze silnika transkrypcji.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Modele transkrypcji</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon obsługuje wiele popularnych silników transkrypcji: whisper.cpp, Parakeet, systemowy rozpoznawacz mowy i Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Nagrywanie ekranu i dźwięku systemu</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Tylko nagrywanie dźwięku systemu</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>Transkrypcja na żywo wymaga systemu macOS 13 lub nowszego oraz uprawnienia do nagrywania ekranu, aby przechwytywać ekran i dźwięk aplikacji.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>W systemie macOS 14.2 lub nowszym możesz włączyć samo uprawnienie do nagrywania dźwięku systemu, aby przechwytywać dźwięk aplikacji bez ekranu.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>W trybie aplikacji możesz nagrywać i transkrybować dźwięk z mikrofonu razem z dźwiękiem aplikacji.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Pobierz informacje o wideo</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Więcej informacji</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Przeciągnij, aby zmienić kolejność eksportu; połączone pliki zachowują tę kolejność.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>Aby szablon pojawił się tutaj, musi mieć nazwę menu.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Łączenie w jeden plik automatycznie zmieni czasy napisów, tak aby każdy projekt następował po końcu poprzedniego.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Format eksportu</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Ustawienia zbiorcze</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Zbiorcza zmiana zaznaczonych projektów</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Czas początku</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Czas końca</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Zbiorczo zwiększ lub zmniejsz zakres czasu wierszy, w milisekundach: wartości dodatnie przesuwają później, ujemne wcześniej.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Odpowiednie przesunięcie możesz najpierw znaleźć opóźnieniem napisów w podglądzie wideo.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>Strategia tablicy projektów działa tylko z szablonem; wybierz szablon.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>Edytor szablonów wymaga projektu; otwórz projekt i tam edytuj szablon.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Jeden projekt – jeden plik</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Połącz napisy projektów w jeden plik</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Szablon z tablicą projektów</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Strategia tablicy projektów: szablon otrzymuje wszystkie projekty naraz, w „projects”.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Scal tłumaczenie z oryginałem</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Scal przetłumaczony tekst z oryginalnym, zalecane dla eksportów pokazujących oba w jednym wierszu.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Podziel oryginał</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Dziel wiersze zawierające tekst oryginalny i przetłumaczony, przenosząc drugą linię do pola tłumaczenia.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Przenieś na górę</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Na podstawie typowych znaków kończących zdanie dziel i scalaj wiersze tak, aby każdy wiersz zawierał całe zdania.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Zawijaj według znaków</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Dostosowuje podziały wierszy w napisie do podanej maksymalnej liczby znaków w wierszu.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Maks. znaków</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Zawijaj pole tłumaczenia</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Przenieś na dół</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Wklej sformatowany tekst</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Wklej jako wiersze sformatowany 3-kolumnowy tekst skopiowany z innych aplikacji (czas, mówca, tekst).</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Przeformatuj według słów kluczowych mówców</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Przenieś znaczniki mówców zaczynające się od „Sxxx:” z początku każdego wiersza do kolumny mówcy.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Wymaż napisy z muzyką</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Przeszukaj wszystkie pola i jeśli cała linia pola pasuje do oznaczeń muzyki (np. „♪” lub „[Music]”), wymaż wiersz.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Zbiorcza konfiguracja parametrów projektów zakończona</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Tłumaczenie zbiorcze</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Scal według kolejnych mówców</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Scala ze sobą kolejne segmenty tego samego mówcy.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Oddzielone podziałami wierszy</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Wielojęzyczny, 77,7 MB. Najszybszy model o najniższej dokładności; dobry do szybkich testów.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Skompiluj raz koder CoreML 15 MB przed pierwszym użyciem; zajmuje to chwilę.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Wielojęzyczny, 148 MB. Szybki, z niezłą dokładnością przy wyraźnej mowie.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Skompiluj raz koder CoreML 38 MB przed pierwszym użyciem; zajmuje to chwilę.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Wielojęzyczny, 488 MB. Dobra równowaga szybkości i dokładności.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Skompiluj raz koder CoreML 168 MB przed pierwszym użyciem; może to potrwać kilka minut.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Wielojęzyczny, 1,53 GB. Wysoka dokładność, wolniejszy i wymaga więcej pamięci.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Skompiluj raz koder CoreML 569 MB przed pierwszym użyciem; może to potrwać kilka minut.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Wielojęzyczny, 3,09 GB. Pierwszy duży model: wysoka dokładność, wolny.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Skompiluj raz koder CoreML 1,18 GB przed pierwszym użyciem; może to potrwać długo.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Wielojęzyczny, 3,09 GB. Ulepszony duży model z lepszą dokładnością w wielu językach.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Skompiluj raz koder CoreML 1,18 GB przed pierwszym użyciem; może to potrwać długo.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Wielojęzyczny, 3,10 GB. Najdokładniejszy model, a zarazem najwolniejszy i najbardziej wymagający.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Skompiluj raz koder CoreML przed pierwszym użyciem; może to potrwać długo.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Wielojęzyczny, 1,62 GB. Niemal dokładność Large v3 przy kilkukrotnie większej szybkości.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Skompiluj raz koder CoreML 1,18 GB przed pierwszym użyciem; może to potrwać długo.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (angielski)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Tylko angielski, 77,7 MB. Najszybszy model angielski.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Skompiluj raz koder CoreML 15 MB przed pierwszym użyciem; zajmuje to chwilę.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (angielski)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Tylko angielski, 148 MB. Szybki i dokładniejszy dla angielskiego niż wielojęzyczny Base.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Skompiluj raz koder CoreML 38 MB przed pierwszym użyciem; zajmuje to chwilę.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (angielski)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Tylko angielski, 488 MB. Dobra równowaga szybkości i dokładności dla angielskiego.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Skompiluj raz koder CoreML 163 MB przed pierwszym użyciem; może to potrwać kilka minut.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (angielski)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Tylko angielski, 1,53 GB. Wysoka dokładność dla angielskiego, wolniejszy.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Skompiluj raz koder CoreML 567 MB przed pierwszym użyciem; może to potrwać kilka minut.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Te dane były ostatnio używane przez nowszą wersję Quillon, której dane ta wersja może odczytać niepoprawnie. Niczego nie zmieniono. Uruchom ponownie nowszą wersję lub przenieś dane w inne miejsce: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Plik bazy danych jest uszkodzony i pozostawiono go bez zmian: %1

Przywróć go z kopii zapasowej lub przenieś w inne miejsce, a potem uruchom Quillon ponownie.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Nie udało się uruchomić Quillon.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Nie udało się uruchomić Quillon: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>Zmiana nie została zapisana: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>dysk z danymi Quillon jest pełny</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>nie można zapisywać w folderze danych Quillon</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>dysk z danymi Quillon nie mógł odczytać ani zapisać danych</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>nie udało się zapisać danych Quillon</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>baza danych Quillon „%1” została zastąpiona innym plikiem, gdy Quillon działał</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>baza danych Quillon „%1” została przeniesiona lub usunięta, gdy Quillon działał</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>folder danych Quillon „%1” został zastąpiony innym folderem, gdy Quillon działał</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>folder danych Quillon „%1” został przeniesiony lub usunięty, gdy Quillon działał</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>baza danych Quillon „%1” została przeniesiona do „%2”, gdy Quillon działał</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>folder danych Quillon „%1” został przeniesiony do „%2”, gdy Quillon działał</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, więc nic nie zostało zapisane w tym, co jest tam teraz. To, co miał Quillon, zachowano w „%2”. Zamknij Quillon i uruchom go ponownie, aby kontynuować</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, więc nic nie zostało zapisane w tym, co jest tam teraz. Zamknij Quillon i uruchom go ponownie, aby kontynuować</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon przestał zapisywać zmiany: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Nie można zapisywać w folderze danych Quillon, więc żadna zmiana nie zostanie zachowana: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Inny Quillon używa tych danych i nie odpowiada, więc ten nie został uruchomiony: %1

Zakończ tamten lub poczekaj, aż się uruchomi, a potem spróbuj ponownie.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Plik bazy danych był pusty, więc nie znaleziono wcześniejszych projektów; Quillon uruchomił się jak przy pierwszym uruchomieniu: %1

Jeśli masz kopię zapasową pliku, zakończ Quillon i przywróć ją.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>Plik multimedialny „%1” zmienił się od utworzenia projektu: trwa teraz %2, wcześniej %3. Wiersze kończące się po %2 są oznaczone.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>Plik multimedialny „%1” nie jest tym, z którego utworzono projekt: ma teraz %2, wcześniej %3, a jego długości nie da się odczytać.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Ten wiersz kończy się po końcu pliku, który trwa teraz %1.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>Wczytywanie tego pliku zostało przerwane, gdy program się zakończył. Naciśnij „Wczytaj plik ponownie”, aby wczytać go od początku.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Ten projekt czekał w kolejce, gdy program się zakończył. Uruchom go, aby go wykonać.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Wczytaj plik ponownie</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Pęk kluczy nie zachował klucza: jest używany do zamknięcia Quillon i zostanie ponownie zażądany przy następnym uruchomieniu.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Pęk kluczy nie zachował hasła: jest używane do zamknięcia Quillon i zostanie ponownie zażądane przy następnym uruchomieniu.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>Usługa czasu rzeczywistego słyszy dźwięk aplikacji i ekranu, nie mikrofon: wybierz aplikację lub ekran jako źródło albo inny silnik dla mikrofonu.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>Nagrywanie zatrzymane: usługa czasu rzeczywistego dwa razy z rzędu zakończyła połączenie. Uruchom je ponownie, gdy usługa odpowie.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>Nie można otworzyć pliku bazy danych; pozostawiono go bez zmian: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>Oczekuje</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>Działa</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Wyodrębnianie dźwięku nie powiodło się</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>W toku</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Brak&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>Odtwarzacz nie mógł zastosować ustawienia: %1 (kod %2, opcja „%3”).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>Nie można zapobiec wygaszaniu ekranu podczas odtwarzania wideo (kod %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>Odcinek czasu jest za krótki, aby każda część miała co najmniej 1 ms. Niczego nie zmieniono.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Przenieś do nowego okna</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Zamknij pozostałe karty</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Zamknij wszystkie karty</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Przenieś do okna głównego</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>Tutaj otwiera się edytor tego projektu.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Masz najnowszą wersję.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Udostępnij e-mailem</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Zezwalaj na analitykę użycia</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Zezwalaj na raportowanie błędów</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Prowadź lokalny dziennik</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>Czas końca jest wcześniejszy niż czas początku.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Wpisz zakres w postaci „00:00:01,500 - 00:00:03,000”.</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Nie można jeszcze dodawać adresów internetowych: pobieranie multimediów z sieci jest wciąż w budowie. Pobierz plik samodzielnie, a potem dodaj go tutaj.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Sprawdzanie aktualizacji wymaga adresu kanału aktualizacji, a żaden nie jest ustawiony.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Twoja opinia jest przechowywana na tym komputerze, w pliku poniżej. Nic nie jest nigdzie wysyłane i nikt nie odpowie; dołącz ten plik do własnego zgłoszenia, jeśli chcesz, aby ktoś go przeczytał.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Zapisz opinię</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Zapisywanie...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Zapisano na tym komputerze</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>Wynik rozpoznawania mówców nie przypisał mówcy żadnemu wierszowi; lista mówców pozostaje bez zmian.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Adres kanału aktualizacji</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>Kanał aktualizacji wymaga adresu https://.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Otwierane są tylko adresy https i adresy e-mail.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>Port SMTP musi mieć wartość od 1 do 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>Pęk kluczy nie zachował hasła.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Sprawdzaj dostępne aktualizacje przy każdym uruchomieniu aplikacji.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Pobierz informacje diagnostyczne yt-dlp</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Sprawdź środowisko</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Pełna wersja wymaga dla większości filmów FFmpeg do łączenia obrazu i dźwięku. Zainstaluj pakiet ffmpeg menedżerem pakietów systemu.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Kopiuj polecenie instalacji</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Pliki wykonywalne ffmpeg, ffprobe i deno muszą znajdować się w tym samym folderze: yt-dlp otrzymuje ten folder. deno jest opcjonalne.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Zalecane jest ustawienie ciasteczek przez plik cookies, ponieważ odczyt ciasteczek przeglądarki może się nie udać, gdy przeglądarka działa, i może wymagać hasła do pęku kluczy.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube często zmienia ciasteczka konta w otwartych kartach przeglądarki: wyeksportuj je z okna prywatnego, a potem zamknij to okno.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp nie jest zainstalowany</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Zainstaluj go menedżerem pakietów lub ustaw ścieżkę do własnego yt-dlp w trybie Własny (na przykład: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>Nie można uruchomić yt-dlp: plik nie jest wykonywalny</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp nie odpowiedział na czas</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Pobierać można tylko adresy http i https</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Podaj adres URL wideo, które chcesz pobrać</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Zadanie pobierania już się rozpoczęło</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg nie jest zainstalowany; jego instalacja udostępni zaawansowane formaty, np. połączone wideo z dźwiękiem i konwersję do MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Wyświetla informacje diagnostyczne komunikacji HTTP, głównie by sprawdzić, czy ciasteczka są wysyłane. Wartości ciasteczek i autoryzacji są ukryte.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Konwertuj do MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Dostępne formaty</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Niedostępne w tym systemie.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>Tłumaczenie na urządzeniu jest niedostępne na tym komputerze. Wybierz inny silnik tłumaczenia dla tego projektu.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>Środowisko pulpitu pyta o zgodę przy starcie nagrywania</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>Transkrypcja na żywo innych aplikacji nagrywa ekran i ich dźwięk. W X11 ekran można nagrywać bez pytania; w Wayland środowisko pulpitu prosi o zgodę za każdym razem, gdy zaczyna się nagrywanie.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>Transkrypcja na żywo może też nagrywać sam dźwięk innych aplikacji, bez ekranu. Wykryj sprawdza, czy serwer dźwięku go przekazuje.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Otwórz w domyślnej aplikacji</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Wyświetlane jest tylko pierwsze %1 pliku.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Pominięto jeden napis, ponieważ nie można było odczytać jego wiersza czasu (wiersz %1). Pozostałe napisy zostały zaimportowane.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Pominięto ustawienia napisów (położenie, rozmiar, wyrównanie), ponieważ wiersze ich nie przechowują: %1 (wiersze %2). Tekst i czasy napisów zostały zaimportowane.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Pominięto napisy, ponieważ nie można było odczytać ich wierszy czasu: %1 (wiersze %2). Pozostałe napisy zostały zaimportowane.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Systemowy rozpoznawacz (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Modele systemowego rozpoznawacza</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Nie zainstalowano modelu systemowego rozpoznawacza dla: %1. Zainstaluj pakiet Debiana %2, aby go dodać.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>Systemowy rozpoznawacz nie ma modelu dla: %1; można używać tylko języków z zainstalowanym modelem.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Sieć nie jest potrzebna: systemowy rozpoznawacz (pocketsphinx) i jego model angielski są zainstalowane.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Użyj systemowego rozpoznawacza</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Aby dodać posiadany już plik modelu whisper.cpp (.bin): Preferencje › Modele › WhisperCPP › Lokalne › Dodaj (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Punkty cięcia</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>nie można odczytać gotowego pliku (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>gotowy plik trwa %1 zamiast %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>Eksportu nie można zapisać w miejsce multimediów, z których powstaje („%1”). Wybierz inną nazwę.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>To środowisko pulpitu nie ma menu udostępniania tekstu: skopiuj wiersze (Ctrl+C) i wklej je tam, gdzie mają trafić.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>Transkrypcja na żywo z %1 jest niedostępna na tym komputerze.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Nie udało się wczytać modelu na żywo: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>Brak pliku modelu %1 w %2 lub jest on uszkodzony.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>Nie udało się rozpocząć nagrywania: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>Nagrywanie zatrzymało się: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Żaden serwer dźwięku nie odpowiedział: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>Serwer dźwięku przestał odpowiadać.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>Urządzenie wejściowe %1 nie jest podłączone.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>Urządzenie wejściowe %1 zniknęło.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Nie udało się zapisać pliku nagrania: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>Dysk jest pełny, więc nagrywanie zostało zatrzymane. To, co nagrano do tej pory, zachowano w %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Nagranie zostało przerwane, gdy program ostatnio się zakończył. To, co nagrano, zostało odzyskane i zachowane: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>Usługa czasu rzeczywistego nie była gotowa na czas, więc nagrywanie zostało zatrzymane.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>Usługa czasu rzeczywistego zamknęła połączenie.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Wiersze zostały zmienione poza edytorem, więc jego historia cofania zaczyna się od nowa od tego miejsca.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Każdy napis trafia do wiersza o tym samym czasie początku i końca:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Każdy napis trafia do wiersza o swoim numerze, licząc od góry tabeli:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Wiersz %1 (%2): „%3” zmienia się w „%4”</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Napis %1 (%2) nie ma czasów żadnego wiersza i zostaje pominięty.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Napis %1 (%2) nie ma wiersza o swoim numerze i zostaje pominięty.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… i %1 więcej</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Nie ma jeszcze nic do cofnięcia.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Nie udało się przekazać promptu systemowego usłudze czasu rzeczywistego, więc nagrywanie zostało zatrzymane: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 nie odtwarza dźwięku: nagrywane są wszystkie programy.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>Program %1 nie jest uruchomiony.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>Program %1 zakończył działanie.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>Nie udało się wysłać powiadomienia e-mail o słowie kluczowym: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Tego adresu e-mail nie można użyć: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>Nagrywane okno zostało zamknięte.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>Nagrywane okno zmieniło rozmiar.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>Udostępnianie ekranu zakończyło się: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>Udostępniony ekran nie przesyła obrazu.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Odrzucono udostępnianie ekranu.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>Odmówiono udostępnienia ekranu: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Żadna usługa udostępniania ekranu nie odpowiada w tym środowisku pulpitu.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>Usługa udostępniania ekranu nie odpowiedziała na czas.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>Usługa udostępniania ekranu nie przyznała żadnego ekranu.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Wybierz ponownie</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Ostatnio udostępniono: cały ekran</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Ostatnio udostępniono: okno</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>Środowisko pulpitu pyta na początku, co udostępnić.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>Nagrywany ekran nie jest już podłączony.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>Okno do nagrania nie ma rozmiaru.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>Okno do nagrania leży poza ekranem.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Nie można nagrać ekranu: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Nie udało się zmiksować ścieżek dźwiękowych, więc nagranie zachowuje je osobno: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Wprowadź klucz usługi czasu rzeczywistego.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>Usługa czasu rzeczywistego nie była gotowa na czas.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Ten silnik tłumaczenia nie może tu działać. Wybierz inny silnik tłumaczenia dla tego projektu.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>Serwer dźwięku przekazuje dźwięk innych aplikacji: transkrypcja na żywo może go nagrywać.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Odczytano jako %1: plik nie podaje swojego kodowania.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Żaden zestaw znaków nie odczytuje każdego bajtu tego pliku, więc jego tekst jest nieznany.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Niektóre znaki nie mają miejsca w %1, więc plik zapisano jako UTF-8.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Brak formatu napisów dla rozszerzenia pliku „%1”</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>Numer napisu w wierszu %1 nie jest liczbą całkowitą</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Nieczytelny wiersz czasu w wierszu %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Nieczytelny wiersz czasu na końcu pliku</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>Napis kończy się przed początkiem w wierszu %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Napis kończy się przed początkiem na końcu pliku</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Napis bez czasu lub tekstu w wierszu %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Napis bez czasu lub tekstu na końcu pliku</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Napis bez tekstu na pozycji %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>To nie jest plik napisów w tym formacie</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Ten plik .sub zawiera obrazy napisów (VobSub), a nie tekst; można odczytać tylko napisy tekstowe</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>Plik napisów kończy się w środku napisu</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>Tekst jest nieprawidłowy w wybranym kodowaniu</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Ten format napisów nie ma postaci tekstowej</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Ten format napisów można tylko odczytać</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>Szablon SRT</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Tekst z mówcami</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Oryginalny rozmiar</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Transkrypcja na żywo z %1 nie ma jeszcze modelu. Wybierz go w polu „%2” w sekcji „%3” opcji na żywo.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Transkrypcja na żywo z %1 nie ma jeszcze języka. Wybierz go w polu „%2” w sekcji „%3” opcji na żywo.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>Pęk kluczy nie odpowiada: zapisanych kluczy (usług tłumaczenia, transkrypcji, poczty i LLM) nie można teraz odczytać ani zapisać. Jeśli prosi o swoje hasło, wpisz je; w przeciwnym razie uruchom ponownie pęk kluczy lub zaloguj się ponownie. Za kilka sekund zostanie zapytany ponownie.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>Usługa czasu rzeczywistego odrzuciła klucz (%1). Sprawdź klucz w ustawieniach czasu rzeczywistego.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>Usługa czasu rzeczywistego zamknęła połączenie: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>Usługa czasu rzeczywistego odrzuciła połączenie (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>Usługa czasu rzeczywistego zamknęła połączenie, zanim zostało otwarte. Sprawdź klucz i adres w ustawieniach czasu rzeczywistego.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>Połączenie z usługą czasu rzeczywistego nie powiodło się: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>Usługa czasu rzeczywistego wysłała wiadomość, która nie jest tekstem.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>Połączenie z usługą czasu rzeczywistego zostało utracone.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>Usługa czasu rzeczywistego wysłała wiadomość, której nie można odczytać: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>Połączenie z usługą czasu rzeczywistego zostało zakończone.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>Nie można zapisać zdarzenia: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>Połączenie z usługą czasu rzeczywistego nie jest otwarte.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Okna o wysokości 200 pikseli lub mniejszej nie są wymienione (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Nie można nagrać żadnego okna programu %1: okna o wysokości 200 pikseli lub mniejszej są pomijane. Powiększ jedno lub nagraj ekran.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>Program %1 nie pokazuje okna do nagrania. Otwórz jedno lub nagraj ekran.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>Automatyczny eksport „%1” nie został wykonany: wybierz folder eksportu w ustawieniach automatyzacji.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>Automatyczny eksport „%1” nie został wykonany: folder eksportu %2 jest niedostępny.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>Automatyczny eksport „%1” nie został wykonany: wybierz, co eksportować, w ustawieniach automatyzacji.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Standardowa</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>kompilacja</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Mamy nadzieję, że zwiększymy Twoją produktywność.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Usuń wtrącenia</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Scal wiersze w zdania</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Nazwy mówców wielkimi literami</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Nieprzetłumaczone wiersze</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Przetłumacz wszystkie wiersze</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Poprzednia scena</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Następna scena</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Pokaż tłumaczenie</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Ustawienia przebiegu</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Podgląd z lewej strony tabeli</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Podgląd z prawej strony tabeli</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Dysk</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Dowiązanie symboliczne</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Pliki typu:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Folder nadrzędny</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Utwórz nowy folder</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Widok listy</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Widok szczegółów</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Folder:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Ostatnie miejsca</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Pokaż ukryte pliki</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Każdy fragment zawiera dokładnie klatki swojego zakresu: kodowane są tylko klatki od cięcia do następnej klatki kluczowej i kilka przed jego końcem, reszta jest kopiowana bez zmian (multimedia, których nie da się tak skopiować, są kodowane w całości).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>Obraz zakodowano jako %1: nie zainstalowano kodera dla obrazu źródła.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Plik ma teraz rozmiar %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>Plik ma teraz długość %1 i rozmiar %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Plik zmienił się po utworzeniu z niego projektu: projekt zawiera to, co plik zawierał wcześniej. Dodaj plik ponownie, aby utworzyć projekt z pliku w obecnej postaci.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Plik stał się krótszy po utworzeniu z niego projektu: projekt zawiera to, co plik zawierał wcześniej. Dodaj plik ponownie, aby utworzyć projekt z pliku w obecnej postaci.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon jest zamykany, więc nic nie zostało otwarte. Uruchom go ponownie, gdy się zamknie.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>Pęk kluczy nie zachował klucza, więc nie jest on zapisany.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>To jest plik, z którego utworzono projekt „%1”.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1” już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Te pliki już istnieją:
%1
Czy chcesz je zastąpić?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (nie odczytuje tego pliku)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Odczytano jako %1, edytowano</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Odczytaj ponownie</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>Wiersze %1 zostały zmienione po odczytaniu pliku. Ponowne odczytanie jako %2 utworzy wiersze od nowa; zmienione wiersze pozostaną jako wersja „%3”.</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>Nie można odczytać %1 jako %2: niektóre bajty nie są w tym kodowaniu tekstem.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Odczytano jako %1, zgodnie z wyborem.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Odczytano jako %1: plik nie podaje swojego kodowania. „Otwórz ponownie z kodowaniem” w menu projektu odczyta go w innym.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Otwórz ponownie z kodowaniem…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Niczego nie zastąpiono: żaden wyświetlany wiersz nie zawiera „%1”.</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>Plik jest pusty: nie zawiera napisów.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Nie udało się odczytać z pliku żadnego napisu: nie zawiera napisów z czasami.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Nie dodano, ponieważ projekt powstaje tylko z plików audio i wideo oraz z plików napisów SRT i FCPXML:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>nie można zapisywać w folderze „%1” (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Nie udało się utworzyć klipu.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>Odtwarzacz nie może wyświetlić napisów: nie udało się zapisać ich pliku. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>Ostatnie uruchomienie zostało przerwane, gdy program się zakończył. Uruchom je, aby wykonać je ponownie.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>Ostatnie uruchomienie zostało przerwane, gdy program się zakończył; zapisane przez nie wiersze zostały zachowane. Uruchom je, aby kontynuować od miejsca, w którym się zatrzymało.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>Nie utworzono migawki: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Twoja zmiana nie została zapisana: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Ten plik został dodany jako projekt i czeka na to: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Te pliki dodano jako projekty i czekają na to: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>Nie można zapisać pliku w miejsce multimediów projektu „%2” („%1”). Wybierz inną nazwę.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>Serwer pod tym adresem odrzucił połączenie.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>Nazwa serwera w adresie jest nieznana: sprawdź adres i sieć.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>Serwer nie odpowiedział na czas.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>Strona pod tym adresem nie istnieje (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>Serwer nie pozwala odczytać tej strony.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>Program pobierający nie znajduje multimediów pod tym adresem.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>Program pobierający nie mógł pobrać multimediów spod tego adresu; jego odpowiedź jest w dzienniku pobierania.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>Program pobierający zakończył pracę bez wskazanego pliku: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Odwołania do tablic i ciągów (first, last, count, według indeksu)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>Znak sterujący „+” zachowuje białe znaki przed nim.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>Znak sterujący „-” usuwa białe znaki po nim.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>Wyrażenie where odrzuca elementy, dla których jest fałszywe.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>Blok for ustawia kilka zmiennych dostępnych w pętli.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>prawda przy pierwszym przebiegu pętli</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>prawda przy ostatnim przebiegu pętli</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>bieżący przebieg pętli (liczony od 1)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>bieżący przebieg pętli (liczony od 0)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>łączna liczba przebiegów pętli</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if lub ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>na komentarze, które nie trafiają do wyniku szablonu</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Miniatury trzeba najpierw utworzyć w edytorze napisów</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Szablon %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>Format SRT</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n projekt</numerusform><numerusform>%n projekty</numerusform><numerusform>%n projektów</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>Otworzyć %n edytor?</numerusform><numerusform>Otworzyć %n edytory?</numerusform><numerusform>Otworzyć %n edytorów?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n wiersz</numerusform><numerusform>%n wiersze</numerusform><numerusform>%n wierszy</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n fragment</numerusform><numerusform>%n fragmenty</numerusform><numerusform>%n fragmentów</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n element</numerusform><numerusform>%n elementy</numerusform><numerusform>%n elementów</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n model</numerusform><numerusform>%n modele</numerusform><numerusform>%n modeli</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Przewiń do ostatniego wiersza</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Pokaż lub ukryj sterowanie odtwarzaniem</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Odmówiono pobierania z %1: dozwolone są tylko adresy https.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Nie można zapisać pliku modelu: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>Pobrany plik jest za mały (%1 B), by był modelem.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Nie można odczytać pliku modelu: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>Pobrany plik jest uszkodzony: jego suma kontrolna nie zgadza się z opublikowaną. Niczego nie zastąpiono.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>Pobrany plik nie jest użytecznym modelem: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Nie można przenieść pliku modelu na miejsce: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Pobieranie modelu zostało przerwane.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>Serwer modelu odpowiedział %1 dla %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>Serwer modelu przekierował pobieranie pod inny adres (%1), co jest niedozwolone.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Pobieranie modelu jest niepełne: dotarło %1 z %2 B.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>Nazwa pliku modelu „%1” jest niedozwolona.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Nie jest znana suma kontrolna dla %1, więc nie można go bezpiecznie pobrać.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>nie znaleziono pliku modelu</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>to nie plik modelu (folder lub plik specjalny)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>plik modelu jest pusty (0 B)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>nie można odczytać pliku modelu (brak uprawnień)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>to nie plik modelu GGUF</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>Żądanie nie otrzymało danych przez %1 s i zostało zakończone.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>Rola „%1” nie otrzymała odpowiedzi na %2 z %n żądania: %3</numerusform><numerusform>Rola „%1” nie otrzymała odpowiedzi na %2 z %n żądań: %3</numerusform><numerusform>Rola „%1” nie otrzymała odpowiedzi na %2 z %n żądań: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>usługa odpowiedziała pustym tekstem</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>odpowiedź usługi ma %1 znaków, dla tekstu o długości %2 znaków</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>Notatka miałaby %1 znaków, więcej niż %2 mieszczące się w notatce; pozostawiono ją bez zmian.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>Odpowiedź na test nie jest tłumaczeniem: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Ten film trzeba zakodować od nowa w całości (%1): potrwa to %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>wideo %1</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>otwarte grupy obrazów (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>obrócony obraz</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>obraz z przeplotem</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>nietypowy format obrazu</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>nietypowy profil</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>kontener %1</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>zapis w innym typie pliku</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>obraz nie jest pierwszym strumieniem</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>około %n min</numerusform><numerusform>około %n min</numerusform><numerusform>około %n min</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>około %n s</numerusform><numerusform>około %n s</numerusform><numerusform>około %n s</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Nie udało się pobrać katalogu modeli online: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Nie udało się odczytać katalogu modeli online.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Usługa Deepgram odpowiedziała HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Nie wpisano odpowiedzi: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>Transkrypcja „%1” została zatrzymana: %2. Zapisane już wiersze zostają zachowane i można ją uruchomić ponownie.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Usuwanie projektów…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Resetowanie projektów…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>nie jest to baza danych, którą ta wersja Quillon potrafi odczytać</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Przenoszenie projektów…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Dodawanie projektów do kolejki…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Dodawanie projektów…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>Folder „%1” jest tylko do odczytu: nie można w nim nic zapisać.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon nie ma uprawnień do zapisu w folderze „%1”.</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>„%1” jest plikiem, a nie folderem.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>Nie udało się utworzyć folderu „%1”.</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Wybierz folder, w którym QuickCut może zapisywać.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Ustawienie wstępne „%1” wskazuje silnik, którego ta wersja nie zna; zostało pominięte.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>Ustawienie wstępne „%1” zawiera ustawienie, którego ta wersja nie zna; zostało pominięte.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Projekt „%1” wskazuje silnik, którego ta wersja nie zna; został pominięty.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>Projekt „%1” zawiera wartość, której ta wersja nie zna; został pominięty.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>Oczekują, jeszcze nie dodane (%1): %2. Zostaną dodane, gdy tylko zmiany znów będzie można zapisać.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>Wiersz projektu „%1” zawiera wartość, której ta wersja nie zna; pominięto go w edytorze.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Fragment %1, od %2 do %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>Nie udało się utworzyć połączonego wideo „%1”.</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>Nie udało się utworzyć połączonego dźwięku „%1”.</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Te fragmenty zakodowano ponownie, w niższej jakości niż kopia źródła, ponieważ ich cięcie na klatkach kluczowych nie powiodło się:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>To wideo trzeba zakodować w całości (%1): zostało %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>To wideo trzeba zakodować w całości (%1): zostało %2. Idzie wolniej, niż początkowo oczekiwano (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>To wideo trzeba zakodować w całości (%1): zostało %2. Idzie szybciej, niż początkowo oczekiwano (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>np.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>lub</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>imię mówcy</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Gość</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>To jest pierwszy mówca.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – tłumaczenie (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segmenty (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Transkrypcja (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown &amp; miniatura</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML &amp; miniatura</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>Filtr mówców</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Lista projektów (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Lista projektów (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Przeczytaj</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>może
 może--&gt; nie może</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>SI</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Najpierw wybierz szablon: format eksportu to „Szablon”, a żaden szablon nie jest wybrany.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>Szablon „%1” zapisuje wiersze jednego projektu i nie przechodzi przez „projects”, więc strategia „%2” nie zapisałaby żadnego projektu. Wybierz szablon, który przechodzi przez „projects” (np. „Project Array Markdown”), albo inną strategię.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>Zapisano %n plik.</numerusform><numerusform>Zapisano %n pliki.</numerusform><numerusform>Zapisano %n plików.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n projekt nie ma transkrypcji i został pominięty: %1.</numerusform><numerusform>%n projekty nie mają transkrypcji i zostały pominięte: %1.</numerusform><numerusform>%n projektów nie ma transkrypcji i zostały pominięte: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n usunięty wiersz pominięto w SRT.</numerusform><numerusform>%n usunięte wiersze pominięto w SRT.</numerusform><numerusform>%n usuniętych wierszy pominięto w SRT.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n obserwowany folder</numerusform><numerusform>%n obserwowane foldery</numerusform><numerusform>%n obserwowanych folderów</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n grupa projektów</numerusform><numerusform>%n grupy projektów</numerusform><numerusform>%n grup projektów</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>Profil „%1” został usunięty. To, co z niego korzystało, używa odtąd ustawień domyślnych: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Ten wiersz zaczyna się, zanim skończy się wiersz powyżej.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n wiersz zostałby przesunięty przed 0:00 i tam ucięty.</numerusform><numerusform>%n wiersze zostałyby przesunięte przed 0:00 i tam ucięte.</numerusform><numerusform>%n wierszy zostałoby przesuniętych przed 0:00 i tam uciętych.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n wiersz nie miałby długości.</numerusform><numerusform>%n wiersze nie miałyby długości.</numerusform><numerusform>%n wierszy nie miałoby długości.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n wiersz zacząłby się, zanim skończy się wiersz powyżej.</numerusform><numerusform>%n wiersze zaczęłyby się, zanim skończy się wiersz powyżej.</numerusform><numerusform>%n wierszy zaczęłoby się, zanim skończy się wiersz powyżej.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Mimo to przesunąć wiersze? Te wiersze zostaną oznaczone w tabeli.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Ten plik nie ma dźwięku, więc nie ma przebiegu fali.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>Projekt „%1” nie ma pliku, z którego można odtworzyć ten wiersz.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>transkrypcja usługi ma %1 znaków na %2 sekund mowy</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n wynik na żywo nie został zapisany: %1</numerusform><numerusform>%n wyniki na żywo nie zostały zapisane: %1</numerusform><numerusform>%n wyników na żywo nie zostało zapisanych: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n projekt przejął ustawienia „%1”.</numerusform><numerusform>%n projekty przejęły ustawienia „%1”.</numerusform><numerusform>%n projektów przejęło ustawienia „%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n projekt przejął format pobierania zawierający „%1”.</numerusform><numerusform>%n projekty przejęły format pobierania zawierający „%1”.</numerusform><numerusform>%n projektów przejęło format pobierania zawierający „%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n projekt nie ma formatu zawierającego „%1” i pozostał bez zmian: %2.</numerusform><numerusform>%n projekty nie mają formatu zawierającego „%1” i pozostały bez zmian: %2.</numerusform><numerusform>%n projektów nie ma formatu zawierającego „%1” i pozostało bez zmian: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n projekt przejął języki napisów „%1”.</numerusform><numerusform>%n projekty przejęły języki napisów „%1”.</numerusform><numerusform>%n projektów przejęło języki napisów „%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n projekt zostanie pobrany.</numerusform><numerusform>%n projekty zostaną pobrane.</numerusform><numerusform>%n projektów zostanie pobranych.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n projekt był już pobrany i został pominięty: %1.</numerusform><numerusform>%n projekty były już pobrane i zostały pominięte: %1.</numerusform><numerusform>%n projektów było już pobranych i zostało pominiętych: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>Program pobierający odrzucił %n projekt: %1.</numerusform><numerusform>Program pobierający odrzucił %n projekty: %1.</numerusform><numerusform>Program pobierający odrzucił %n projektów: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n projekt opuścił kolejkę.</numerusform><numerusform>%n projekty opuściły kolejkę.</numerusform><numerusform>%n projektów opuściło kolejkę.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Nie ustawiono słowa kluczowego, więc żaden projekt nie został zmieniony.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>Dźwięk tego pliku nie jest jeszcze zdekodowany, więc nie ma przebiegu: zostanie zdekodowany podczas transkrypcji.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Wiersz %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>„%1” przyjmuje tekst, a nie %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>„%1” przyjmuje czas w milisekundach, 0 lub więcej, a nie %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>„%1” przyjmuje liczbę, a nie %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>„%1” przyjmuje true lub false, a nie %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>„%1” przyjmuje listę tekstów, a nie %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>Wiersz kończyłby się (%1) przed swoim początkiem (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>„%1” miałoby %2 znaków; wiersz może tu mieć najwyżej %3.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>obiekt</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>listę</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n wiersz pozostał bez zmian: skrypt dał mu wartości, których nie może przyjąć.</numerusform><numerusform>%n wiersze pozostały bez zmian: skrypt dał im wartości, których nie mogą przyjąć.</numerusform><numerusform>%n wierszy pozostało bez zmian: skrypt dał im wartości, których nie mogą przyjąć.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>Zdania z processAllRows nie zostały zapisane; jego %n wiersz pozostaje bez zmian.</numerusform><numerusform>Zdania z processAllRows nie zostały zapisane; jego %n wiersze pozostają bez zmian.</numerusform><numerusform>Zdania z processAllRows nie zostały zapisane; jego %n wierszy pozostaje bez zmian.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… pominięto jeszcze %n wiersz dziennika.</numerusform><numerusform>… pominięto jeszcze %n wiersze dziennika.</numerusform><numerusform>… pominięto jeszcze %n wierszy dziennika.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>Oczekiwanie na odpowiedź usługi… %1 s</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Jego wiersze są już w języku %1: wybierz inny język docelowy.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… i %n więcej.</numerusform><numerusform>… i %n więcej.</numerusform><numerusform>… i %n więcej.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Przetłumaczone projekty: %1 z %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Nieprzetłumaczone i dlaczego:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>Tłumaczenie %n projektu…</numerusform><numerusform>Tłumaczenie %n projektów…</numerusform><numerusform>Tłumaczenie %n projektów…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Połączony plik „%1” został zapisany w folderze „%2”.</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n fragment został zapisany w folderze „%1”.</numerusform><numerusform>%n fragmenty zostały zapisane w folderze „%1”.</numerusform><numerusform>%n fragmentów zostało zapisanych w folderze „%1”.</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>W folderze są też pliki, które QuickCut przechowuje dla tych multimediów: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Kolor: %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Nieobserwowany</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Włącz, aby obserwować ten folder</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Nic nie wklejono: tekst ma %1 znaków, a edytor kodu przyjmuje naraz najwyżej %2.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Przebieg fali</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Przesuń początek wiersza %1</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Przesuń koniec wiersza %1</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Kolory wyłączone: teksty powyżej 1 MiB są pokazywane bez kolorowania składni.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 „%2”: zawiera wartość nieznaną tej wersji, więc został pominięty.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 projektu „%2”: zawiera wartość nieznaną tej wersji, więc został pominięty.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Wpis słownika</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Przebieg transkrypcji</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Fragment dźwięku</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Format multimediów</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Wiadomość czatu</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Rola</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Szablon eksportu</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Kanał czatu</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Połączenie z modelem językowym</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Zapisane wyszukiwanie</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Krok cofania</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Rozdział</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Zestaw tekstów</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Obserwowany folder</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Nie znaleziono pliku: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>Folder pamięci podręcznej nie istnieje: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>To nie jest folder: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>Folder sesji leży poza folderem pamięci podręcznej: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Nieprawidłowy zakres czasu: koniec musi być późniejszy niż początek</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Nieprawidłowy zakres czasu: początek jest równy końcowi</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[anulowano]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Plik nie ma kanału audio</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Nieznany błąd (brak kodu wyjścia)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Nieznany błąd ffmpeg</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Nie znaleziono ścieżek audio</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Nie można utworzyć bufora audio</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Indeks ścieżki poza zakresem</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>odczyt został anulowany</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>brak odpowiedzi pliku w ciągu %1 s</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>nie można wczytać bibliotek FFmpeg: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>nie można otworzyć multimediów: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>nie można zdekodować dźwięku</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>nie można przekonwertować dźwięku</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>brak dekodera dla dźwięku</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>nie można otworzyć dekodera</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>nie można odczytać multimediów</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>jedna z części nie ma obrazu</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>nie można utworzyć pliku</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>nie można opisać obrazu</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>nie można utworzyć filtra zestawów parametrów</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>nie można opisać dźwięku</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>nie można skopiować rozdziałów</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>nie można zapisać pliku</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>nie można przekazać zestawów parametrów obrazu</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>nie znaleziono klatki kluczowej części</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>jednostki części się różnią</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>nie można przewinąć w źródle</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>nie można odczytać dźwięku</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>nie ma czego łączyć</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>nie można utworzyć pliku dźwięku</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>nie można skopiować opisu strumienia</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>nie można zapisać pliku dźwięku</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>nie można rozpocząć pliku dźwięku</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>nie można odczytać źródła</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>nie można zapisać dźwięku</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>nie można dokończyć pliku dźwięku</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 nie jest zainstalowany</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>nie można utworzyć kodera</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>nie można utworzyć pliku krawędzi</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>koder odrzucił ustawienia krawędzi</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>nie można utworzyć strumienia krawędzi</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>nie można opisać strumienia krawędzi</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>nie można zapisać pliku krawędzi</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>nie można rozpocząć pliku krawędzi</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>koder krawędzi odrzucił klatkę</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>koder krawędzi zawiódł na jej końcu</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>koder krawędzi zawiódł</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>nie można zapisać krawędzi</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>nie można dokończyć pliku krawędzi</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>brak dekodera dla obrazu źródła</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>nie można utworzyć dekodera</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>nie można przejść do klatki kluczowej</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>nie można zdekodować źródła</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>nie znaleziono klatki kluczowej</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>zakodowana część nie ma obrazu</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>identyfikator strumienia %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>profil %1, poziom %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>część kodera się różni: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>jej krawędź nie została zakodowana</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg zawiódł</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>próg wykrywania scen nie jest liczbą od 0 do 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>brak strumieni</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg nie został uruchomiony</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>nazwa pliku zawiera znak nowego wiersza</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>Mowa nie ma częstotliwości próbkowania.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>Nie udało się przepróbkować mowy.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Nie ma czego czytać: zaznaczone wiersze nie zawierają tekstu.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>Generowanie mowy mówi przez espeak-ng, który nie znalazł tu danych głosów. Zainstaluj pakiet espeak-ng-data (na przykład: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>brak: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>brak prawa zapisu: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>to nie jest 16-bitowy plik WAV PCM: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Nie można odczytać pliku poziomów przebiegu fali: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Nie można odczytać dźwięku przebiegu fali: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>Dźwięk przebiegu fali nie jest czytelnym plikiem WAV: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>Dźwięk przebiegu fali jest ucięty: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Nie udało się przeanalizować dźwięku przebiegu fali.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>plik jest ucięty lub uszkodzony</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>Nie udało się narysować obrazu przebiegu fali.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>Przebieg fali został anulowany.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>Nie udało się uruchomić ffmpeg: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg nie zdołał zdekodować dźwięku dla przebiegu fali (kod %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Nie można odczytać nazwy pliku (nieprawidłowe UTF-8): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Brak uprawnień do otwarcia folderu pliku: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>To nie jest zwykły plik: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Brak dostępu do pliku: %1 (brak uprawnień do odczytu)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Plik jest pusty: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>To nie jest plik multimedialny lub plik jest uszkodzony: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Nie wykryto ścieżki dźwiękowej w pliku: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>Multimedia kończą się za wcześnie, odczytano tylko %1 s z %2 s; plik jest uszkodzony lub niekompletny: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Plik nie odpowiedział na czas: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Brak uprawnień do odczytu: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Nie znaleziono folderu wyjściowego: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Nie można utworzyć pliku wyjściowego: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Fragment %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Punkt cięcia %1 w %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Nazwa roli</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Opcje czatu</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Zablokuj szablon</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Odblokuj szablon</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Wiadomość do wysłania</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Adres playlisty</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Nieznany (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Żaden zainstalowany program nie ma wpisu „%1”.</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>plik nie zawiera żadnej ścieżki</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>brak pamięci na ścieżkę</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>plik nie zawiera multimediów</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>brak kodera AAC</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>brak kodera PCM</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>brak pętli głównej</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>brak odpowiedzi na czas</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>połączenie zostało odrzucone</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>serwer dźwięku odmówił dostępu</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>urządzenia dźwięku nie ma</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>Serwer poczty odrzucił nazwę użytkownika lub hasło</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia (TLS) z serwerem poczty</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>Serwer poczty odrzucił wiadomość albo połączenie z nim zostało zerwane</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>brak prywatnego folderu tymczasowego</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>plik już istnieje: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>nie udało się umieścić kopii na miejscu: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>brak kodera wideo %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>brak pamięci na obraz</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>brak kodera audio %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>nie można przeskalować klatki</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>zmiksowany plik zawiera ścieżki dźwiękowe: %1</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>zmiksowany plik nie ma obrazu</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>zmiksowany plik trwa %1 s zamiast %2 s</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>to nie jest plik WAV 16-bitowy ani zmiennoprzecinkowy</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Nieznany typ treści: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Nieznany typ elementu: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Nieprawidłowa wartość wyliczenia.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Brak nazwy funkcji.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>nie znaleziono klucza</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>nie znaleziono wartości</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>niezgodny typ</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>uszkodzone dane</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 w %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>wiadomość</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>wartość</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>Wiadomość jest większa niż %1 B.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>Wiadomość jest zagnieżdżona głębiej niż %1 poziomów.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>Wiadomość nie jest prawidłowym JSON-em.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Liczba nie jest wartością całkowitą w zakresie 64 bitów.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Nieprawidłowe dane audio zakodowane w base64.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>Oczekiwano: %1, znaleziono: %2.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Brak wartości dla klucza „%1”.</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Oczekiwano wartości dla klucza „%1”, znaleziono null.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>liczba całkowita</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>liczba</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>ciąg znaków</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>tablica</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>wartość logiczna</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>odpowiedź nie jest JSON-em (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>odpowiedź nie jest listą (%1, kod -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>odpowiedź nie zawiera tłumaczenia</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>nie można odczytać odpowiedzi</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>limit znaków został wyczerpany (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>odpowiedź nie ma „translations” (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>nie można odczytać tłumaczenia w odpowiedzi</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>odpowiedź lokalnego serwera nie jest JSON-em (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>odpowiedź lokalnego serwera nie ma „code”</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>lokalny serwer odpowiedział kodem %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>odpowiedź lokalnego serwera nie zawiera tłumaczenia</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>odpowiedź jest pusta (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>strona nie zawiera tłumaczenia (HTTP %1; strona zgody lub zmieniony układ)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>model nic nie odpowiedział</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>żądanie zostało odrzucone (HTTP 403; sprawdź klucz i adres)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>usługa odrzuciła żądanie</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>usługa odrzuciła żądanie (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>kod %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>punkt końcowy nie jest adresem http ani https (%1, kod -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>klucz jest wysyłany tylko przez https lub do tego komputera</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>token jest wysyłany tylko przez https lub do tego komputera</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>nie można zbudować adresu</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>adres nie jest adresem http ani https</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>dla wybranego typu hosta nie ustawiono adresu</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>nie można użyć adresu usługi</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>nie można wygenerować szablonu: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>serwer wysłał pustą odpowiedź (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>odpowiedź serwera nie jest JSON-em (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>nie można zbudować adresu strony</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>odpowiedź nie ma „translatedText” (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>nie można użyć adresu serwera „%1”</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Nie można zainicjować kontekstu Whisper: %1, ścieżka: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Za mało pamięci na transkrypcję Whisper</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Transkrypcja Whisper nie powiodła się</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>to nie jest model %1 (zły znacznik)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>nagłówek jest ucięty</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>nagłówek tensora jest ucięty</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>nagłówek tensora jest poza zakresem</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>tensor ma nieznany typ elementu</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>tensor ma niemożliwy kształt</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>dane tensora są ucięte</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>słownik jest ucięty</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>słownik jest poza zakresem</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>nie można otworzyć pliku</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>hiperparametry są poza zakresem</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>filtry mel są ucięte</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>filtry mel są poza zakresem</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>plik modelu jest za mały (%1 B), może być uszkodzony</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params nic nie zwróciło (model może być uszkodzony lub niezgodny)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Nie można wczytać modelu Parakeet: %1, ścieżka: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>filtry mel są ucięte lub poza zakresem</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>okno jest ucięte lub poza zakresem</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>czasy trwania są ucięte</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>to nie jest użyteczny model Parakeet (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>brak zaplecza obliczeniowego w %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>biblioteka Parakeet odrzuciła model</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>Dźwięk jest za długi na jedno przejście Parakeet</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Rozpoznawanie Parakeet nie powiodło się</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>nie można wczytać modelu: ta kompilacja nie ma silnika whisper.cpp</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>nie można wczytać modelu: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>Wstępne sprawdzenie QuickCut nie powiodło się: brak pliku wyjściowego: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>Brak pliku fragmentu QuickCut: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>to nie jest plik WAV PCM 16-bitowy: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>Eksport fragmentu dźwięku nie powiódł się (stan=4, komunikat=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>Nie można utworzyć AVAssetExportSession.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>nie można zapisać %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>Eksport fragmentu dźwięku zakończony, ale brak pliku wyjściowego: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>Nie można usunąć %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Nie można utworzyć dokumentu Word: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>nie można ponownie odczytać archiwum</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Brak dostępu do pliku multimedialnego.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>Nie można utworzyć dokumentu PDF.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON zagnieżdżony głębiej niż %1 poziomów</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 musi być liczbą całkowitą</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 musi być liczbą całkowitą równą 0 lub większą</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 nie jest liczbą skończoną</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>wzorzec jest pusty</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>wzorzec jest dłuższy niż %1 znaków</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>nieprawidłowy wzorzec na pozycji %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>dopasowanie wzorca trwa zbyt długo</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>Usługa wysłała odpowiedź bez żadnych danych.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>Usługa odpowiedziała stanem HTTP %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>Usługa odpowiedziała stanem HTTP %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Część przesyłanej strumieniowo odpowiedzi nie jest tekstem UTF-8 i została odrzucona.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Nie można odczytać odpowiedzi: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Nie można odczytać odpowiedzi: %1 w „%2”.</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>Nie można zapisać żądania: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Błąd odpowiedzi (stan %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Błąd dekodowania (stan %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Błąd żądania: brak adresu serwera w „%1”</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Błąd żądania: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>nie można utworzyć folderu dla %1</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>nie można usunąć %1</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>brak adresu kanału aktualizacji</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>kanał nie podaje żadnej wersji</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>wysyłanie wiadomości e-mail anulowano</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>nie można uruchomić klienta poczty</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>nie można odczytać załącznika %1</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>Adres usługi czasu rzeczywistego nie jest prawidłowym adresem.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>Adres usługi czasu rzeczywistego musi używać wss:// (ws:// tylko do tego komputera), aby klucz nigdy nie był wysyłany bez szyfrowania.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>Nie można utworzyć folderu projektu %1.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>odrzucono przekierowanie na adres, który nie jest http ani https</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>uruchomienie anulowano</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>uruchomienie zatrzymano</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>skrypt został zatrzymany: działał dłużej niż %1 s</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>skrypt został zatrzymany: zabrakło mu pamięci (ponad %1 MB)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>skrypt został zatrzymany: uruchomienie zostało anulowane</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>zapis do schowka odrzucony: ponad %1 zapisów w jednym uruchomieniu</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>zapis do pliku odrzucony: ponad %1 okien zapisu w jednym uruchomieniu</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>odpowiedź nie jest tekstem UTF-8</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>nazwa nagłówka musi być tokenem, a wartość nie może łamać wiersza; nie został zapisany</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>brak sieci dla żądania</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>żądanie nie może czekać w wątku, który je wysyła</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 przyjmuje tablicę wierszy</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st przyjmuje wiersz lub null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>szerokość „*” nie jest obsługiwana</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>precyzja „*” nie jest obsługiwana</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>szerokość powyżej %1 nie jest obsługiwana</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>precyzja powyżej %1 nie jest obsługiwana</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>format kończy się w środku konwersji</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>konwersja „%1” nie jest obsługiwana</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>format może zawierać najwyżej %1 konwersji</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: najwyżej %2 znaków</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>nieprawidłowy format „%1”: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>cudzysłów w polu bez cudzysłowów musi być podwojony.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>w polu w cudzysłowie brakuje zamykającego cudzysłowu.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>po polu w cudzysłowie musi następować separator lub koniec wiersza.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>model niedostępny</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon odtwarza wideo</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>to nie jest identyfikator projektu Deepgram: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>nie można wczytać modelu mowy dla %1</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>nie można odczytać gramatyki rozpoznawania</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>nie można uruchomić dekodera mowy</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>dekoder mowy nie może odczytać dźwięku</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>rozpoznawanie mowy wymaga dźwięku mono 16 kHz: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>Większość błędów transkrypcji Deepgram wynika z niedopasowania języka i modelu. Odwiedź %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Test modelu anulowano.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>anulowane przez użytkownika</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>odmowa (kod %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>brak odpowiedzi w ciągu %1 s</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>odpowiedź nie jest pojedynczym obiektem JSON</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>odpowiedź nie jest obiektem JSON</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>odpowiedź nie zawiera wiadomości</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>wiadomość w odpowiedzi nie ma treści</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Usuwa wtrącenia (&quot;um&quot;, &quot;uh&quot;, ...) z każdego wiersza. Wiersz, który składał się
tylko z wtrąceń, zostaje oznaczony do poprawy, a nie po cichu opróżniony.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Scala wiersze w zdania: tekst każdego wiersza jest dzielony po &quot;.&quot;, &quot;?&quot; i &quot;!&quot;, a
każde zdanie staje się osobnym wierszem z czasem wziętym z wierszy, z których
pochodzi.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Zamienia na wielkie litery nazwę mówcy w każdym wierszu, który ją ma.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>Wspólna biblioteka, wykonywana przed każdym procesorem. Jej funkcje pomocnicze
korzystają tylko z mostów środowiska uruchomieniowego (console.log, qnLib,
_http) i z lodash. Wszystko, co wspólne, jest deklarowane przez var lub
function, aby procesory to widziały.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Zapisuje wszystkie argumenty w jednym wierszu dziennika, obiekty przez ich
toString().</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Umieszcza tekst w schowku.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Proponuje zapisanie tekstu pod podaną nazwą pliku.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Słowa, które w transkrypcji nie niosą znaczenia; dopasowywane tylko jako całe
słowa, bez względu na wielkość liter.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>Tekst bez wtrąceń (i bez przecinka po nich), z uporządkowanymi spacjami.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>Tekst z pierwszą literą zamienioną na wielką.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Wstawia numer wiersza przed jego tekst: &quot;1. Cześć&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Usuwa wiersze, które opisują tylko dźwięk: &quot;[muzyka]&quot;, &quot;(oklaski)&quot;, &quot;♪ ... ♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Zawija długie wiersze: wiersz dłuższy niż maxLength znaków jest dzielony na
ostatniej spacji przed tą długością, a reszta trafia do drugiej linii.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Scala wiersze w zdania: teksty wierszy są dzielone na podanych niżej znakach
końca zdania, a każde zdanie staje się osobnym wierszem z czasem wziętym z
wierszy, z których pochodzi.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Zastępuje słowa lub znaki w całym tekście: każda para określa, czego szukać i co
wstawić w zamian.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Usuwa wtrącenie na początku wiersza (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Zaczyna każdy wiersz wielką literą.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Kopiuje teksty wierszy do schowka, każdy w osobnej linii.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Tłumaczy każdy wiersz przez inną usługę modelu językowego, która obsługuje
popularny format chat-completions. Najpierw zmień adres, model i klucz na dane
swojej usługi: wartości poniżej są tylko symbolami zastępczymi i nie łączą się z
żadną usługą.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Oznacza wiersze, które zadają pytanie, aby wyróżniały się w tabeli.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Zapisuje wiersze z ich czasami jako plik tekstowy; okno zapisu pyta, gdzie.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Dzieli wiersze zawierające kilka zdań na jeden wiersz na zdanie; czas wiersza
jest rozdzielany według długości zdań.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Sekwencja dla Premiere Pro (XML wymiany Final Cut Pro 7): jeden klip tekstowy na wiersz
na jednej ścieżce wideo, z liczbą klatek na sekundę projektu (25, gdy jej nie ma). Czasy to
liczby klatek; 23.98, 29.97 i 59.94 to timebase 24, 30 i 60 z ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Plik napisów dla efektu SubCap w Media Composer (forma Avid DS), 25 klatek na sekundę.
Kody czasowe liczą się od 00:00:00:00; dla sekwencji, która zaczyna się od 10:00:00:00,
ustaw start na 900000 (jej liczba klatek przy 25 fps), dla 01:00:00:00 na 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Znaczniki dla okna Markers w Media Composer (Import Markers): jeden znacznik na wiersz na
ścieżce V1, na jego pierwszej klatce liczonej od początku sekwencji, o długości wiersza,
z mówcą jako użytkownikiem znacznika i tekstem jako jego komentarzem. Klatki liczą się
z liczbą klatek na sekundę projektu (25, gdy jej nie ma; 23.98, 29.97 i 59.94 liczą 24, 30
i 60 na sekundę kodu czasowego).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Kilka projektów w jednym CSV: „projects” zawiera każdy projekt eksportowany razem (jeden, gdy
eksportowany jest jeden projekt); jedna linia na wiersz, najpierw nazwa projektu.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Kilka projektów w jednym tekście Markdown: „projects” zawiera każdy projekt eksportowany
razem (jeden, gdy eksportowany jest jeden projekt), każdy z własnymi wierszami.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha z tłumaczeniem: każde zdarzenie pokazuje tekst wiersza, a pod nim,
mniejszym stylem Translation, jego tłumaczenie. Rozmiar skryptu to rozmiar wideo
(1920 × 1080, gdy projekt go nie ma).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: rozmiar skryptu to rozmiar wideo (1920 × 1080, gdy projekt go nie
ma), mówca trafia do pola Name, podziały linii stają się \N, a kursywa, pogrubienie i kolory
czcionki wiersza nadpisaniami ASS.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>XML napisów dla Flame i Smoke: jeden tytuł na wiersz, z liczbą klatek na sekundę projektu
(25, gdy jej nie ma; 23.98, 29.97 i 59.94 liczą 24, 30 i 60 klatek na sekundę kodu czasowego,
non-drop-frame), kody czasowe od 00:00:00:00. Podział linii w wierszu zapisuje się jako &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Skrypt powłoki, który wysyła każdy wiersz do usługi sieciowej za pomocą curl, jako formularz,
który curl koduje do URL. Każdy tekst stoi w pojedynczych cudzysłowach, a każdy apostrof
w nim jest zapisany jako &apos;\&apos;&apos;, żeby powłoka odczytała tekst dokładnie tak, jak jest.
Zmień URL na adres usługi.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (forma tekstu z czasem, którą czytają odtwarzacze
internetowe). Czasy to czasy mediów w postaci godziny:minuty:sekundy.milisekundy; kursywa,
pogrubienie, podkreślenie i przekreślenie wiersza to spany (filtr ttml). Ustaw xml:lang na język.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Znaczniki osi czasu dla DaVinci Resolve (Import &gt; Timeline Markers from EDL): jeden znacznik
na wiersz, tak długi jak wiersz, nazwany jego mówcą i tekstem. Kody czasowe biegną z liczbą
klatek na sekundę projektu (25, gdy jej nie ma; 23.98, 29.97 i 59.94 liczą 24, 30 i 60 klatek
na sekundę, non-drop-frame) i zaczynają się od 01:00:00:00, początku nowej osi czasu; dla osi
czasu, która zaczyna się od 00:00:00:00, ustaw startHours na 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Filtr mówcy: SRT bez wierszy jednego mówcy. Wpisz imię tego mówcy w cudzysłów po !=; dla
kolejnych mówców dodaj &quot;and st.speaker != ...&quot; z każdym imieniem. Pozostałe wiersze są
numerowane od 1.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 23.98 klatek na sekundę (24000/1001). Każdy czas to całkowita liczba klatek,
zapisana jako klatki × 1001/24000s. Tekst tytułów to tekst wiersza (formy z tłumaczeniem
w menu przykładów zastępują go tłumaczeniem albo tekstem i tłumaczeniem).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 24 klatek na sekundę. Każdy czas to całkowita liczba klatek,
zapisana jako klatki × 1/24s. Tekst tytułów to tekst wiersza (formy z tłumaczeniem
w menu przykładów zastępują go tłumaczeniem albo tekstem i tłumaczeniem).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 25 klatek na sekundę. Każdy czas to całkowita liczba klatek,
zapisana jako klatki × 1/25s. Tekst tytułów to tekst wiersza (formy z tłumaczeniem
w menu przykładów zastępują go tłumaczeniem albo tekstem i tłumaczeniem).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 29.97 klatek na sekundę (30000/1001), kod czasowy non-drop-frame. Każdy czas to całkowita liczba klatek,
zapisana jako klatki × 1001/30000s. Tekst tytułów to tekst wiersza (formy z tłumaczeniem
w menu przykładów zastępują go tłumaczeniem albo tekstem i tłumaczeniem).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 30 klatek na sekundę. Każdy czas to całkowita liczba klatek,
zapisana jako klatki × 1/30s. Tekst tytułów to tekst wiersza (formy z tłumaczeniem
w menu przykładów zastępują go tłumaczeniem albo tekstem i tłumaczeniem).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 50 klatek na sekundę. Każdy czas to całkowita liczba klatek,
zapisana jako klatki × 1/50s. Tekst tytułów to tekst wiersza (formy z tłumaczeniem
w menu przykładów zastępują go tłumaczeniem albo tekstem i tłumaczeniem).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 59.94 klatek na sekundę (60000/1001), kod czasowy non-drop-frame. Każdy czas to całkowita liczba klatek,
zapisana jako klatki × 1001/60000s. Tekst tytułów to tekst wiersza (formy z tłumaczeniem
w menu przykładów zastępują go tłumaczeniem albo tekstem i tłumaczeniem).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro, 60 klatek na sekundę. Każdy czas to całkowita liczba klatek,
zapisana jako klatki × 1/60s. Tekst tytułów to tekst wiersza (formy z tłumaczeniem
w menu przykładów zastępują go tłumaczeniem albo tekstem i tłumaczeniem).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Czasy to kody czasowe SMPTE (godziny:minuty:sekundy:klatki) z liczbą klatek
na sekundę projektu, 25, gdy jej nie ma; 23.98, 29.97 i 59.94 zapisuje się jako 24, 30 i 60
z mnożnikiem 1000/1001. Kursywa, pogrubienie, podkreślenie i przekreślenie wiersza to spany
(filtr ttml). Ustaw xml:lang na język napisów.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: projekt i jeden obiekt na wiersz, czasy w milisekundach i jako tekst. Teksty są
escapowane dla ciągów JSON filtrem esc, którego escapowanego apostrofu JSON nie potrzebuje,
więc następujący po nim replace zapisuje apostrof z powrotem tak, jak jest.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Tekst piosenki: jedna linia na wiersz w jego początku, [minuty:sekundy.setne], a minuty
liczą się dalej po pełnej godzinie.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown z wierszami w tabeli; pionowa kreska w tekście jest escapowana, a podział linii
staje się &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: tabela i jeden INSERT na wiersz, w jednej transakcji. Teksty są ujęte jako standardowe
literały łańcuchowe SQL, z każdym apostrofem podwojonym (SQLite, PostgreSQL). Dla MySQL bez
NO_BACKSLASH_ESCAPES dodaj |replace:&quot;\&quot;,&quot;\\&quot; przed każdym |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot;, żeby ukośnik
odwrotny pozostał ukośnikiem odwrotnym.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Transkrypcja w akapitach: nowy akapit, z mówcą i czasem na początku, tam gdzie zmienia się
mówca; wiersze jednego mówcy ciągną się w jednym akapicie.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Czasy to czasy mediów w postaci godziny:minuty:sekundy.milisekundy.
Tłumaczenie, gdy wiersz je ma, jest drugą linią; kursywa, pogrubienie, podkreślenie
i przekreślenie wiersza to spany (filtr ttml). Ustaw xml:lang na język.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Wiersze od najnowszego: transkrypcję na żywo czyta się od góry.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Każdy wiersz z jego czasem, a w następnej linii jego tłumaczenie.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>Tekst został zmieniony, gdy odpowiedź była w drodze, więc zachowuje Twoją zmianę.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Nie zapisano: %1. Tekst zostaje tutaj i zostanie zapisany, gdy tylko będzie to możliwe.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Przywróć wbudowany „%1”</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Przywrócenie wbudowanego tekstu zastąpi tekst w edytorze.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Nic nie wklejono: wiersz miałby %1 znaków, a to pole przyjmuje wiersze o długości do %2. Tekst nadal jest w schowku.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Nic nie wklejono: %1 znaków ze schowka dałoby wiersz długości %2, a to pole przyjmuje wiersze do %3. Tekst nadal jest w schowku.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Nic nie wklejono: %1 zaznaczonych znaków dałoby wiersz długości %2, a to pole przyjmuje wiersze do %3. Nadal są zaznaczone tam, gdzie były.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Nic nie upuszczono: wiersz miałby %1 znaków, a to pole przyjmuje wiersze o długości do %2.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Plik nagrania zmienił nazwę na %1 w trakcie nagrywania; nagranie było w nim kontynuowane i jest widoczne pod nową nazwą.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Plik nagrania został przeniesiony do kosza w trakcie nagrywania; wyjęto go z kosza i wszystko, co nagrano, jest w %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Plik nagrania został usunięty w trakcie nagrywania; wszystko, co nagrano, przywrócono w %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Plik nagrania został usunięty w trakcie nagrywania i nie udało się przywrócić tego, co nagrano: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Plik nagrania został opróżniony lub przycięty poza programem w trakcie nagrywania i nic z niego nie da się już odtworzyć; nie zachowano żadnego pliku.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Plik nagrania %1 został opróżniony lub przycięty poza programem w trakcie nagrywania: to, co zapisano wcześniej, przepadło, a to, co da się odtworzyć z reszty, zachowano.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>Plik %1 został opróżniony lub przycięty poza programem: zostało %2 z jego %3, więc nie jest odtwarzany, konwertowany ani scalany.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>Dźwięk wyodrębniany do %1 został opróżniony lub przycięty poza programem, więc go nie zachowano.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Zatrzymano przed jego kolejką.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Zatrzymano w trakcie tłumaczenia.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Tłumaczenie wsadowe zatrzymane</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Przetłumaczono wszystkie projekty</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Nie przetłumaczono żadnego projektu</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Niektórych projektów nie przetłumaczono</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Przetłumaczone:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 byłby pusty: wiersz usuwa się jego znacznikiem, a nie pustym tekstem.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow zwrócił %1, co nie jest wierszem, listą wierszy ani niczym.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>Element %1 listy zwróconej przez processRow to %2, a nie wiersz: listę pominięto.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(wiersz miał łącznie %1 znaków)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>Pierwsze wiersze (%1) nie powiodły się, więc nie wysłano kolejnych.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Zatrzymano, zanim usługa odpowiedziała.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>Usługa wysłała %n odpowiedź bez treści do pokazania.</numerusform><numerusform>Usługa wysłała %n odpowiedzi bez treści do pokazania.</numerusform><numerusform>Usługa wysłała %n odpowiedzi bez treści do pokazania.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Pobieranie zbiorcze</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>Usuwanie projektów</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>Resetowanie projektów</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Przenoszenie projektów do grupy</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 przerwano po zakończeniu programu: ukończono %2 z %3 projektów.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Nieukończone: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Przeniesiono do grupy „%1”.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Nie udało się odtworzyć dźwięku tego wiersza: nie można odczytać jego pliku audio.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Nie udało się odtworzyć dźwięku tego wiersza: na tym komputerze nie działa żadne wyjście dźwięku.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Przesunięcie czasu przeniosło ten wiersz przed 0:00 i został tam obcięty.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Zastąpić ustawienia pozostałych zaznaczonych projektów ustawieniami „%1”?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Dane multimediów są uszkodzone lub zapisane w formie, której nie da się odczytać</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Multimedia kończą się wcześniej, niż oczekiwano</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>Zainstalowany FFmpeg nie obsługuje tego formatu ani kodeka</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>Multimedia nie mają takiej ścieżki</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>Serwer odrzucił multimedia lub nie mógł ich wysłać</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg zatrzymał się z błędem; dziennik programu zawiera jego oryginalny komunikat</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Wyświetlane języki</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Brak serwera dźwięku do nagrywania</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>Oczekują, jeszcze nie przygotowane (%1): %2. Zostaną przygotowane, gdy tylko będzie miejsce.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Ten folder jest już obserwowany: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Ten folder leży w folderze, który jest już obserwowany: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Ten folder zawiera folder, który jest już obserwowany: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>Obserwowany folder %1 zniknął: będzie znów obserwowany, gdy tylko wróci.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>Obserwowany folder %1 wrócił i jest znów obserwowany.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>Plik multimedialny %1 zmienił się od wyodrębnienia jego dźwięku: dźwięk jest wyodrębniany ponownie.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>Dźwięk wyodrębniony z %1 jest brakujący lub uszkodzony: jest ponownie wyodrębniany z pliku multimedialnego.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>To już jest projekt, nie dodano ponownie: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Zmieniono nazwę w obserwowanym folderze, projekt podąża za nim: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Nie uruchomiono, nie czekają na uruchomienie (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>To, co wpisano, nie jest jeszcze zapisane</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Nie zapisano: %1. Tekst czeka i zostanie zapisany, gdy tylko będzie to możliwe, chyba że go odrzucisz.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Nie zapisano: %1. Zakończenie teraz go odrzuci; jeśli poczeka, zostanie zapisany, gdy tylko będzie to możliwe.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Niech czeka</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Odrzuć i zakończ</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon nie mógł odczytać tych plików i zachował każdy z nich nienaruszony pod nową nazwą obok:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (nie dało się go odsunąć i pozostał bez zmian)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon uruchamia się z ustawieniami standardowymi; twoje projekty zostają zachowane.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Nie znaleziono pliku ustawień Quillon, więc Quillon uruchamia się z ustawieniami standardowymi; twoje projekty zostają zachowane: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Tych ustawień ostatnio używała nowsza wersja Quillon (kompilacja %1; to jest kompilacja %2), której danych ta wersja może nie odczytać poprawnie. Niczego nie zmieniono. Uruchom ponownie nowszą wersję albo odsuń plik ustawień: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Nie można zapisać ustawień Quillon w %1, więc zmiany wprowadzone teraz obowiązują tylko do zamknięcia Quillon.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Wypowiedzenie niektórych wierszy trwa dłużej niż ich czas, więc mowa po nich zaczyna się do %1 s później niż jej wiersze.</translation>
    </message>
</context>
</TS>
