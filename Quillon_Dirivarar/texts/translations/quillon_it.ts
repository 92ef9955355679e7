<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Impossibile scrivere il WAV per il riconoscimento dei parlanti di:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Non possibile dove si trova ora il focus della tastiera</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>L&apos;elenco dei progetti resta nella finestra principale: scegli la scheda di un progetto per spostarlo in una finestra propria</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>I gruppi di progetti sono disattivati nelle preferenze</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Questa scheda è ora visualizzata</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Nessuna pagina web del prodotto impostata</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>Eliminare «%1»?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Download del modello completato</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Tocca per provare una breve demo, tempo impiegato</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Dim.</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Errore di sistema: impossibile ottenere la cartella di supporto del sistema.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Test completato, tempo totale impiegato:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Tempo totale di conversione</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Impossibile accedere al file multimediale.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Estrazione del WAV dal file multimediale non riuscita.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Creato il</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Seleziona delle righe.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Seleziona prima la modalità di elaborazione (modello).</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Il progetto deve essere elaborato (trascritto) prima di poterne aprire l&apos;editor.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Alcune voci del dizionario sono state saltate: %1. La ricerca ha richiesto troppo tempo o la sostituzione non è riuscita, quindi hanno lasciato quelle righe invariate; le altre voci sono state applicate.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>&quot;%1&quot; su %2 righe</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>&quot;%1&quot; su 1 riga</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Questo modello di ricerca non si compila (%1), quindi la voce non sostituisce nulla.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Applicazione del dizionario…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Elaborazione del template…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>File audio non estratto.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Inizializzazione del modello</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Pre-elaborazione</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Non impostato</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Canale audio</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Copia completata</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Sottotitolo</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Parlante</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Dimensione carattere sottotitoli</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Caricamento del file multimediale...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Arresto in corso...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Nessuna riga da tradurre.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Non tradotto: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Righe non tradotte: %1. Mantengono il testo precedente. Primo motivo: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Righe non tradotte: %1. Mantengono la traduzione precedente. Primo motivo: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Righe non tradotte: %1. Restano senza traduzione. Primo motivo: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Righe non tradotte: %1. Quelle che avevano una traduzione la mantengono (%2); le altre restano senza traduzione. Primo motivo: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Avvia in blocco</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Serve il permesso di registrazione dello schermo</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Framework Whisper non inizializzato.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Errore nel formato dell&apos;ora del sottotitolo.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Usa la scorciatoia Spazio per riprodurre o mettere in pausa.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Imposta prima la chiave API di Google Translate nelle Preferenze.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Seleziona la lingua.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Sottotitolo dell&apos;editor</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Stile sottotitoli</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Trascrivi</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Microfono</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>Unione completata</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Scorrimento automatico</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Per registrare serve il permesso del microfono. Consentilo nelle impostazioni di sistema.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Unione in corso...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Margine</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Annulla esportazione</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>L’esportazione è stata interrotta.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Unione dei file audio non riuscita.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Nessuna riga selezionata nella tabella.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Esporta media delle righe selezionate</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Taglia l&apos;intervallo delle righe selezionate in una nuova clip.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Contrassegna</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Mostra il file multimediale nel file manager</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Imposta prima la chiave di sottoscrizione e l&apos;endpoint di Microsoft Translator nelle Preferenze.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>La clip audio del sottotitolo non esiste:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Scarica le clip audio selezionate</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Multilingua</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Il progetto stream non ha un file audio estratto.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Progetto non accessibile.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Crea un&apos;istantanea dei sottotitoli del progetto corrente</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Nome dell&apos;istantanea</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Istantanee</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>La durata tra inizio e fine della riga è inferiore a 1 ms.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Righe selezionate</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>Processore JavaScript</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Righe modificate</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Rifinisci</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Tutti i sottotitoli</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Salva su file</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Unisci ripetizioni consecutive</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Unisce in una sola riga i sottotitoli uguali in righe consecutive.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Unite</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Nessuna riga da unire.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Passa tra finestra normale e scheda della finestra principale</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>A schede</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Imposta prima le preferenze del motore di traduzione.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Ritrascrivi</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Riporta</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Riporta il risultato della trascrizione corrente nell&apos;istantanea di origine.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>L&apos;istantanea di origine è</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Esportazione in blocco</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>Spezzoni</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Nessuno spezzone selezionato. Seleziona prima gli spezzoni da tenere.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Tracce</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Bilanciato</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Riduci ripetizioni</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Inserisci prima la chiave API di Deepgram.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>API Deepgram remota</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Riconoscimento parlanti</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Traduzione in corso</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>A capo automatico</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Schermo intero (o doppio tocco)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>Invio dell&apos;e-mail...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Formato dello stile dei sottotitoli</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Modifica orari in blocco</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Creazione della maschera video...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>Il file è cresciuto dopo che ne è stato creato questo progetto: il progetto ne contiene solo una parte. Aggiungi di nuovo il file per un progetto completo.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Il progetto non esiste.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Sostituzione con il risultato di Pyannote completata</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Pulisci parlanti</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Impossibile ottenere il permesso di accesso al file.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Sembra che ci sia un problema con i permessi di accesso al file. Aggiungi di nuovo il file multimediale o correggilo nella finestra di accesso ai file.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Parola chiave trovata</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Lingua mista</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Prompt di sistema</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM in esecuzione</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>Host non valido.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Migliora dialoghi</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Film / Anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Gruppo di dizionari</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Installa prima il modello linguistico.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Nella trascrizione in tempo reale puoi usare questa istantanea vuota per iniziare una nuova sezione della trascrizione senza fermare la registrazione.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Consenti la traduzione parziale di una frase prima che sia finita. La traduzione appare prima ma può cambiare mentre la frase prosegue.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Esporta le righe selezionate in formato SRT negli appunti.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Unisci per punteggiatura finale</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Unisce automaticamente in base alla punteggiatura finale: le righe che non chiudono una frase vengono unite alle righe seguenti.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>Copia URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Seleziona stream in blocco</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Inserisci la parola chiave iniziale per la selezione automatica in blocco del formato di download (ad esempio &quot;mp4&quot; o &quot;720p&quot;).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Elimina questa istantanea</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Tutte le righe</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Riformatta in base alla punteggiatura</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Parziale</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Apri rapidamente il progetto stream nella mini finestra</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Il server audio (PulseAudio o PipeWire) non è raggiungibile, quindi non è possibile registrare alcun microfono. Avvialo per il tuo utente e riprova.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>Il servizio di cattura dello schermo del desktop ha rifiutato di condividere lo schermo, oppure nessun portale del desktop risponde. Consenti la condivisione quando il desktop lo chiede, oppure installa xdg-desktop-portal con il portale del tuo desktop.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Impossibile accedere al file del modello.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Recupero dei modelli...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Impossibile provare due modelli contemporaneamente. Attendi che finisca il test precedente.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Impossibile scaricare due modelli contemporaneamente. Attendi che finisca il download in corso.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Contenuto in modalità testo</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Nuova istantanea</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Carattere personalizzato</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Il progetto non ha ancora dati di trascrizione. Trascrivilo prima.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Seleziona un dispositivo di ingresso vocale.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Opzioni per lingue CJK</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Note del progetto: annota qui temporaneamente qualche informazione sul progetto. Le note vengono salvate automaticamente.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Se il testo originale o la traduzione contiene caratteri cinesi, giapponesi o coreani, attiva questa opzione perché le righe vadano a capo e siano spaziate correttamente.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Manda a capo le righe</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>File audio che non si possono estrarre da progetti basati su testo (SRT o FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>La ritrascrizione ritaglia automaticamente l&apos;audio originale all&apos;intervallo selezionato e trascrive solo quella parte; le nuove righe sostituiscono quelle selezionate.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Capitoli</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Basta selezionare un&apos;occorrenza di una frase ripetuta e ritrascrivere l&apos;intervallo attorno; di solito il modello recupera il parlato mancante.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Se l&apos;audio contiene più lingue durante la trascrizione in tempo reale, scegli un modello multilingue e imposta la lingua sul rilevamento automatico.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Correzione automatica trattini</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Divide automaticamente le righe di trascrizione che iniziano con un trattino in una riga per ogni parlante.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Allineamento in blocco dei sottotitoli in corso, attendi...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Riproduci segmento</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Correzione ortografica</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Esporta video o GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Attiva / Disattiva</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Nota del progetto</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Inserisci prima le informazioni chiave da fornire all&apos;IA.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Riconoscimento parlanti in corso...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Kit</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Crea prima un endpoint API per collegarti al servizio LLM.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>File di testo strutturati</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Attiva dizionario</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Originale + traduzione</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Timecode</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Inizializzazione del client Ollama non riuscita.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Preset del modello</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Ultimo</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Il progetto corrente contiene molte righe. Creare una nuova istantanea per ogni nuova parte della registrazione mantiene veloce l&apos;editor.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Rileva</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Mostra la barra laterale dei gruppi di progetti (consigliata quando lavori con molti progetti).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Tutti i progetti</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Scala carattere</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Interlinea</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Finestra di anteprima mobile</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Solo audio</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Trascrizione live</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Template personalizzato</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Il modello non esiste.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>Su macOS 26 e successivi puoi usare i modelli vocali integrati sul dispositivo, che non richiedono download.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Ho capito, non mostrare più questo messaggio</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Sintesi vocale</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>File cloud non scaricato.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Esporta in Obsidian...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Esporta in Obsidian (ultimo)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Esporta in MP4 audio...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Esporta come file video MP4 solo audio con immagine nera e i sottotitoli come traccia soft.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Esporta in MP4 audio (ultimo)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Più interruzioni</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>Nel menu di registrazione rapida della barra di stato puoi scegliere di mostrare solo i progetti live contrassegnati.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Impostazioni dizionario</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Gestione modelli</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Attivare Flash Attention può migliorare notevolmente la velocità di trascrizione sull&apos;hardware supportato.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Imposta l&apos;editor predefinito in modalità testo grande all&apos;apertura di un progetto.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Pulisci miniature</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Risoluzione video originale</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Funziona così: prima un rilevatore di attività vocale controlla i campioni audio alla ricerca di parlato, e solo le parti con parlato vengono inviate al modello. Questo riduce le allucinazioni nelle parti silenziose.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Salva il file JSON originale dei timestamp a livello di parola.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Esporta JSON dei timestamp delle parole</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Sei un traduttore inglese-tedesco. Traduci il testo fornito tra inglese e tedesco: dall&apos;inglese al tedesco, dal tedesco all&apos;inglese. Rispondi solo con la traduzione, senza note né virgolette.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Sei un traduttore inglese-coreano. Traduci il testo fornito tra inglese e coreano: dall&apos;inglese al coreano, dal coreano all&apos;inglese. Rispondi solo con la traduzione, senza note né virgolette.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Sei un traduttore inglese-giapponese. Traduci il testo fornito tra inglese e giapponese: dall&apos;inglese al giapponese, dal giapponese all&apos;inglese. Rispondi solo con la traduzione, senza note né virgolette.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Traduzione multilingue</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Contesto visibile all&apos;IA al prossimo prompt: inviato all&apos;IA insieme al tuo prossimo prompt.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Correzione problemi dei file</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>I file elencati sotto non possono più essere letti o scritti. Indica di nuovo il file o la cartella di ciascuno.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>I permessi di lettura dei file di solito sono influenzati da modifiche al sistema: un file o una cartella è stato spostato, rinominato o eliminato, oppure i suoi permessi sono cambiati.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Correggi prima tutti i permessi dei file.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>File aggiunto alla cartella monitorata</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Cartella di esportazione automatica WAV</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Rimuovi il collegamento della cartella</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Usa le scorciatoie da tastiera per regolare la dimensione del carattere.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Carattere testo a sinistra</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Carattere testo a destra</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Carattere testo trascrizione</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Carattere testo tradotto</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Verifica del permesso di scrittura nella cartella riuscita</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>La cartella non ha il permesso di scrittura</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>In questa cartella esiste già un file con lo stesso nome del progetto</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Puoi fare clic sul nome del progetto qui sopra per modificarlo</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Attiva schermo intero</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Cambio tema chiaro / scuro</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Uscire interromperà le attività in corso dell&apos;app.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Il file è ancora in scrittura: interrompi prima la sua registrazione. Non è stato modificato nulla.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Chiudere interromperà la registrazione in corso.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Avvia subito la registrazione.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>La registrazione era troppo breve per contenere suono; nessun file è stato conservato.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Uscire interromperà la registrazione in corso.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Riportare il file multimediale allo stato iniziale?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Spazio)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Aggiungi media</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Nessuno dei progetti selezionati è in attesa o in coda. L’avvio in blocco mette in coda i progetti in attesa e toglie dalla coda quelli già in coda.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>La registrazione nella trascrizione in tempo reale richiede il permesso di registrazione dello schermo. Se l&apos;hai appena concesso, riavvia Quillon.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Cerca nel contenuto dei sottotitoli di tutti i progetti</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Mostra le novità della versione, la guida all&apos;uso e l&apos;aiuto</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Ci sono più modi per aggiungere media: trascina file o cartelle sull&apos;elenco, incollali oppure sceglili qui.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>Aggiungi URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Aggiungi l&apos;URL di un video di YouTube, Instagram, TikTok e altri</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>È la prima volta che chiudi la finestra principale: Quillon resta in esecuzione nella barra di stato. Puoi cambiarlo nelle Preferenze.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>Il media del progetto URL non è ancora stato scaricato.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>È in corso la precompilazione di un modello Whisper, attendi che finisca.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Aggiungi prima un Incoming Webhook al tuo workspace Slack, poi incolla qui sotto il suo URL.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Nome del progetto</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Trascrizione completata</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>URL dell&apos;Incoming Webhook</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Taglia rapidamente i media in spezzoni, poi esportali o trascrivili velocemente.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Anteprima integrata</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Editor sottotitoli</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Modifica righe, orari e parlanti dei sottotitoli risultanti dall&apos;elaborazione.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Lettore video integrato per l&apos;anteprima dei sottotitoli con il media.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Trascrizione in tempo reale</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Registra l&apos;audio dal microfono o dalle app e trascrivilo in tempo reale.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Attiva / disattiva l&apos;avvio automatico della trascrizione quando si aggiunge un media</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Monitora le modifiche dei media nella cartella e trascrivi automaticamente i nuovi file</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>Prova e-mail</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>Impostazioni e-mail riuscite!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Rilevato un nuovo file di risultato pyannote per il progetto</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>L&apos;attività di trascrizione del progetto non è ancora iniziata:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Impossibile leggere il contenuto del risultato pyannote:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Il progetto non è ancora pronto per sostituire i parlanti pyannote; vengono applicati al termine della trascrizione.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Il progetto contiene un risultato pyannote, i parlanti vengono sostituiti automaticamente.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Supporta l&apos;uso dello strumento Python pyannote per il riconoscimento dei parlanti.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Quando le notifiche Slack sono configurate, Quillon invia un messaggio al tuo canale ogni volta che un progetto termina.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Aggiungi prima una connessione LLM.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Nome del prossimo progetto da elaborare. Puoi cambiare l&apos;ordine con la priorità del progetto.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Imposta prima la cartella di esportazione WAV per pyannote nella pagina delle impostazioni del riconoscimento parlanti.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Attiva prima l&apos;opzione Consenti segnalazione errori nelle impostazioni della privacy, così il tuo feedback potrà essere inviato.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Puoi scrivere il feedback nella tua lingua. Se vuoi, lascia un indirizzo e-mail per ricevere una risposta.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Premi Stamp per catturare la schermata interessata, poi carica l&apos;immagine su un servizio di hosting di immagini e incolla qui il link.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Suggerimento o descrizione del problema</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Grazie per il tuo feedback!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Non inviare lo stesso feedback più volte.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Problema</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Sembra che di recente si sia verificato un arresto anomalo. Se il problema si ripresenta, descrivi cosa stavi facendo in quel momento.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Nessuna finestra stream trovata</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Le scorciatoie globali non sono disponibili su questo desktop.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Un&apos;altra applicazione usa già %1; scegli un&apos;altra scorciatoia.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Questo tasto non può essere usato come scorciatoia globale.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>L&apos;altra scorciatoia globale usa già %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Supporta</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Numero di schede di finestra aperte</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Mostra/nascondi barra laterale</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Attiva prima la funzione di traduzione nelle impostazioni della lingua del progetto.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Solo contrassegnati</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Più motori di trascrizione</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Supporta whisper.cpp, Parakeet, il riconoscimento vocale di sistema e Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Scarica il modello Whisper più piccolo per iniziare subito.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Salta la schermata iniziale di download del modello e vai direttamente alla finestra principale.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Prova la demo</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL copiati</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>L&apos;attività di registrazione è stata fermata e salvata automaticamente.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Fine progetto</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>Il motore di questo progetto, whisper.cpp, ha bisogno di un modello e non ne è ancora stato scaricato nessuno. Scaricane uno in Preferenze › Modelli.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Conferma l&apos;eliminazione dei progetti di trascrizione</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Impossibile accedere al modello</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Archiviato</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Questa demo richiede almeno il modello Base o uno più grande. Scaricane uno nelle preferenze dei modelli.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Per questa demo si consiglia il modello Medium o uno più grande per risultati migliori. Modello attuale:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Continua a usare</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Lo stato attuale del progetto non consente l&apos;avvio.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Resoconto unione</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Impossibile caricare i sottotitoli di origine. Hai eliminato l&apos;istantanea di origine?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Impossibile dividere l&apos;audio del media in spezzoni basati sui silenzi.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Usa prima QuickCut nelle impostazioni del modello IA per tagliare il media.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Progetto completato</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Completato alle</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Trascrizione avviata</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>File aggiunto alle</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Eliminare davvero il gruppo selezionato? Tutti i suoi progetti restano senza gruppo.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Se l&apos;elenco dei modelli non viene visualizzato, verifica che la rete raggiunga l&apos;hub dei modelli oppure cambia server di download.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>Il primo utilizzo di ogni modello CoreML locale può richiedere più tempo per compilarlo per questo dispositivo; le esecuzioni successive partono subito.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Encoder audio</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Decoder di testo</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Con il prefill del prompt attivo, i token della lingua e del tipo di attività vengono forzati nel prompt del decoder.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Prefill del prompt</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Con il prefill della cache attivo, il decoder prova a usare una tabella di cache chiave-valore precalcolate per i token del prompt invece di calcolarle, il che accelera la decodifica.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Prefill della cache</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Quanti worker eseguono la trascrizione in parallelo.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Worker</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Controlla la casualità iniziale del ciclo di decodifica. Valori più alti danno risultati più vari; 0 sceglie sempre il token più probabile.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Controlla quante volte il decoder ripiega su una temperatura più alta quando una decodifica non supera i controlli di qualità.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Fallback massimi</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Numero di token da usare per verificare se l&apos;output è troppo ripetitivo (controllo di compressione).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Token di controllo</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Numero massimo di token da generare per ciclo.
Si può ridurre per fermare le ripetizioni incontrollate.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Token massimi</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>È supportato solo l&apos;inglese</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>La vista tabella non è disponibile in modalità Parakeet</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Inglese, ritardo di 10 secondi</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Modello Parakeet TDT 0.6B con decodifica Token Duration Transducer: trascrizione veloce e precisa di inglese e 25 lingue europee.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>L&apos;inizio di questo sottotitolo è oltre 3 secondi dopo la fine del precedente.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Lingue europee (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Modelli del motore WhisperKit</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Modelli del motore FluidAudio</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Ottimizzato</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Rimuovi virgola finale</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Rimuovi punto finale</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Nel selettore dei modelli di trascrizione compaiono solo i modelli scaricati.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Impossibile interpretare la risposta come oggetto JSON</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Trascrizione non riuscita</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Fai clic per attivare o disattivare la modalità con più a capo della trascrizione live:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Puoi creare un template chiamato &quot;Obsidian&quot; nelle impostazioni dei template per personalizzare la nota esportata.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Pulisci i sottotitoli delle righe</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Elimina le righe</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Ora in modalità modifica</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Ora in modalità visualizzazione</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Qui puoi dividere, unire, modificare e ritemporizzare il contenuto delle righe selezionate. Passa sopra i controlli per vedere i suggerimenti.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Backup rapido riuscito</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Nessun contenuto negli appunti</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>Il contenuto degli appunti non è in formato SRT valido</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Incollare contenuto SRT sostituirà i sottotitoli attuali. Viene conservata un&apos;istantanea dei sottotitoli attuali. Continuare?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Passa sopra per i suggerimenti</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>Il contenuto degli appunti è in formato pyannote. Vuoi assegnare i suoi parlanti ai sottotitoli attuali?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Caratteri per riga</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Si consiglia di fare prima un backup dei sottotitoli attuali.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Rimuovi a capo</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Seleziona un intervallo continuo di righe da ritrascrivere.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Attendi il completamento dell&apos;attività in corso prima di ritrascrivere.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Nessuna riga con più identificatori di parlante (es. &quot;- Ciao - Salve&quot;) trovata.</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Dopo aver selezionato uno o più sottotitoli consecutivi, qui puoi modificarne testo e orari.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Fai clic destro sul pannello a schede qui sotto per scegliere quali pannelli mostrare.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Impossibile rilevare un formato di timecode valido</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Incolla contenuto</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Righe di sottotitoli cancellate</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Riga in modifica, tocca per terminare la modifica.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Pulisci tutti i segni di modifica</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Contrassegna la riga. Poi puoi usare il filtro dei contrassegni per mostrare solo le righe contrassegnate.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Rendi modificabile</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Per prestazioni, le righe sono di sola lettura; rendi modificabili le righe selezionate per cambiarne il testo.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Traduci le righe selezionate</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Pulisci sottotitolo</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Pulisci traduzione</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Rimuovi parlante</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Questa riga è un duplicato</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Unisci le righe selezionate in una</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Divide il contenuto ad ogni a capo; crea una riga per ogni linea, con il tempo ripartito in base alla lunghezza del testo.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Questa è una riga divisa. Un clic per togliere il segno.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Questa è una riga unita. Un clic per togliere il segno.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>In questa riga il dizionario ha sostituito alcune parole. Un clic per togliere il segno.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Pulisci segni</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Pulisce tutti i segni di divisione, duplicato, avviso e gli altri segni delle righe selezionate.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Riga contrassegnata da correggere a mano</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Contrassegnata come modificata dall&apos;elaborazione in blocco</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>La rifinitura può dividere, unire, modificare e ritemporizzare le righe selezionate in un&apos;unica finestra.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Aggiunta da script</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Aggiungi una nuova riga sotto quella selezionata</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Annulla modifica testo</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Quando modifichi il testo nel campo predefinito, usa questo per annullare le modifiche della riga selezionata.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Riporta riga di sottotitolo</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Inserisci l&apos;URL del webhook</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Configurazione script</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Questa riga segna l&apos;inizio di frasi ripetute</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Frasi ripetute</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Condividi testo</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Esporta il video con i sottotitoli impressi o incorporati come traccia soft, oppure come GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Inserisci / rimuovi capitolo</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Fai clic per filtrare e mostrare solo i sottotitoli relativi a questo spezzone.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Genera miniatura del sottotitolo</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Cerca durante la digitazione</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Mostra i risultati mentre scrivi nel campo di ricerca</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Mostra parlante</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Mostra controllo traduzione</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Preferenze di traduzione</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Anteprima affiancata sinistra / destra</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Anteprima sopra / sotto</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Modalità modifica</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Ora tutti i sottotitoli sono modificabili; per le prestazioni, disattiva la modalità modifica nei progetti molto lunghi.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Attuale: modalità modifica. Tocca il testo di una riga per modificarlo.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Trova rapidamente l&apos;ultima riga selezionata</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Modalità visualizzazione: non si possono modificare direttamente i sottotitoli. Tocca per passare alla modalità modifica.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Trovati</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Mostra contrassegni nell&apos;anteprima</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Mostra i contrassegni sul cursore dell&apos;anteprima</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Configura Cerca e sostituisci</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Reimposta parole chiave</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Reimposta il testo delle parole chiave e di sostituzione</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Trova duplicati</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Il modello Whisper a volte scrive la stessa frase molte volte; trova le frasi duplicate.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Template di esportazione personalizzati</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Problema noto: a volte la tabella mantiene una selezione non aggiornata; puliscila qui.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Frasi duplicate</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Crea rapidamente un&apos;istantanea dei sottotitoli dell&apos;editor</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Backup rapido</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Riconoscimento dei parlanti</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Mostra forma d&apos;onda sotto il cursore</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Una parola chiave che inizia con &quot;#&quot; cerca nel testo della traduzione.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Le parole sostituite o cercate spesso si possono salvare nella configurazione di ricerca e scegliere dal menu.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Le parole chiave supportano la condizione OR: separa le parole con &quot;|&quot;.</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Inserisci un a capo nel testo del sottotitolo in modifica</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>Esporta SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Esporta Final Cut Pro (30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Focus sul campo di ricerca</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Porta l&apos;anteprima a schermo intero</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Unisci righe selezionate</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Unisci righe selezionate (anche con il solo tasto G)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Dividi riga selezionata (anche con il solo tasto P)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Rifinisci più righe selezionate (anche con il solo tasto T)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Conferma rapida (salva) nella finestra di divisione o rifinitura</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Annulla o ripeti le modifiche dei sottotitoli selezionati</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Elimina le righe selezionate</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Rendi modificabile la riga selezionata</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Seleziona delle righe e riprova</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Seleziona tutte le righe dell&apos;editor</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Aggiorna in blocco l&apos;intervallo di tempo di tutte le righe (sposta o allunga)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Ricerca rapida nel lettore: salta di 5 o 30 secondi (con ⇧) indietro o avanti</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Mostra parlato</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Rimuovi i suggerimenti sul conteggio delle righe ripetute</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Vai alle frasi ripetute successive</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Applica il dizionario alle righe trovate</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Applica il dizionario a tutte le righe</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Cambia velocità del lettore</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Backup rapido vuoto</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Puoi trascinare qui un file SRT per importarlo come istantanea.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT negli appunti come istantanea</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Puoi usare GPT per ottimizzare il risultato SRT, poi copiarlo e importarlo qui come nuova istantanea.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Fai clic per mostrare le righe selezionate in un breve popup</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Mostra solo le prime 5 righe</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>SRT negli appunti sostituisce righe</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>Per i limiti di lunghezza del testo dei modelli linguistici, puoi inviare le righe a parti, poi incollare qui ogni parte SRT restituita per sostituire le righe corrispondenti.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Seleziona in sincronia il sottotitolo in riproduzione nell&apos;anteprima</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Uso dell&apos;istantanea predefinita</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>Apri FCPXML automaticamente</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Dopo l&apos;esportazione del file FCPXML, aprilo direttamente in Final Cut Pro.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Dimensione carattere sottotitoli nell&apos;anteprima</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Passa tra vista testo e vista tabella</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Editor forma d&apos;onda</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Caricamento dei dati della forma d&apos;onda non riuscito</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Generazione della forma d&apos;onda...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Analisi dei fotogrammi chiave per i cambi di scena...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Generazione miniatura</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Mostra nella forma d&apos;onda</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Mostra nella riga del sottotitolo</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Barra strumenti compatta</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Imposta la scheda aperta come pannello predefinito; tutti i progetti futuri si apriranno con essa.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Imposta attuale come predefinita</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>Importa sottotitoli SRT</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Mostra solo il testo dei sottotitoli, nascondendo timecode e indicatori</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Puoi applicare rapidamente l&apos;impostazione premendo il tasto numerico corrispondente mentre le righe sono selezionate.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Invio in questo campo mostra solo le righe di quel parlante (svuota la casella di ricerca per rivedere tutte le righe); Sostituisci dà in tutte le righe il nome a destra al parlante a sinistra. I nomi dei pulsanti rapidi si impostano con il primo pulsante di questa barra.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Imposta i nomi dei parlanti usati spesso per sceglierli rapidamente, separati da &quot;;&quot;.</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Filtro</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Rigenera</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Apri cartella miniature</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Mostra barra di modifica miniature</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Cambio di parlante</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Genera le miniature per tutte le righe dei sottotitoli</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Prima di usare questa funzione, esegui l&apos;analisi dei parlanti (riconoscimento parlanti) per conoscere i cambi di parlante.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>Esempio di esportazione HTML</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Dopo aver generato le miniature, puoi usarle nei template di esportazione tramite il percorso della miniatura di ogni riga.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Larghezza di estrazione miniatura</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Dimensione di visualizzazione miniatura</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Posizione miniatura</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL di tipo gratuito richiede una chiave API.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL di tipo personalizzato richiede una chiave API.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL di tipo locale richiede un indirizzo host.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>In coda di esecuzione, partirà automaticamente al termine del progetto in corso.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Esci dalla coda di esecuzione</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Avvia il processo di conversione IA</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Pre-elabora l&apos;audio del media (con media grandi richiede un po&apos; di tempo)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Anteprima del risultato o modifica dei sottotitoli</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Modulo CoreML usato</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>I file multimediali grandi richiedono tempo per caricare il modello ed elaborare, attendi.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>File audio</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Salva il file audio estratto</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Nota salvata automaticamente</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Tempo totale di elaborazione</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>%1 rimanenti</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Stato degli spezzoni vocali</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Avanzamento della trascrizione dello spezzone vocale</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>La priorità alta viene elaborata per prima</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Caricamento audio</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>In attesa del risultato</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Duplica solo il file del progetto, non i risultati della trascrizione</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>Invio e-mail non riuscito</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Shell pyannote</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Copia le righe di comando Python pyannote dei progetti selezionati</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>WAV pyannote</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Esporta manualmente il file WAV del progetto nella cartella WAV di pyannote</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>Sott.</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Fai clic su questa icona per mostrare o nascondere l&apos;ora nella colonna.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>Il video importato contiene file di sottotitoli, estratti come attività di sottotitoli. Fai clic per aprirli.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Lezione</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Intervista</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName è una variabile che acquisisce automaticamente il titolo della finestra dell&apos;app registrata.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>Rilevamento VAD in corso</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>Il file supera i 20 minuti. Passa alla modalità VAD per ridurre le allucinazioni nelle lunghe parti silenziose.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Questa opzione non si può cambiare una volta avviata la trascrizione del progetto.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Tieni premuta questa icona e trascina le righe selezionate sulla barra laterale dei gruppi.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Modifica nome del gruppo</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Nessun gruppo di progetti</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Aggiungi gruppo di progetti</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Mostra tutti i progetti</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Dopo aver selezionato un progetto nell&apos;elenco, tieni premuta l&apos;icona di trascinamento e rilascialo su un gruppo per spostarlo lì.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Puoi disattivare completamente la barra laterale in Plugin nella finestra Preferenze.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Fai doppio clic sul nome del gruppo per rinominarlo</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Senza gruppo</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Mostra preset del gruppo</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Mobile</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Imposta il formato di nome predefinito per i nuovi progetti di trascrizione in tempo reale.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Nome automatico</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Usa le impostazioni di traduzione della lingua attuale del progetto per tradurre i sottotitoli importati.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Copia dei file negli appunti non riuscita</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>Il file è stato copiato negli appunti.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Recupero</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Inizializzazione</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>Attiva la modalità VAD (rilevamento attività vocale)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Prima compilazione del modello completata, tempo impiegato:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Taglio dell&apos;audio non riuscito.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Creazione del file di unione temporaneo non riuscita:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Taglia l&apos;audio del progetto</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Informazioni media</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Estrazione dei sottotitoli incorporati...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Generazione della miniatura non riuscita.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>Generazione del file SRT non riuscita.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>C&apos;è un&apos;esportazione in corso non ancora completata. Attendi che finisca.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Esportazione...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Codec sconosciuto:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Inserimento dei capitoli non riuscito.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Avviso di attesa lunga</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>Al primo utilizzo di un modello CoreML serve molto tempo (alcuni minuti) per compilarlo per questo dispositivo. Le esecuzioni successive partono subito.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK, aspetto</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Annulla (puoi disattivare CoreML)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>È in corso un download, attendi che finisca.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>Il modello CoreML scaricato non è ancora compilato. Viene compilato al primo utilizzo.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>La compilazione del modulo CoreML avviene di solito al primo utilizzo del modello.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>La correzione dello stato CoreML forza il modello nello stato compilato.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>Correzione stato CoreML</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Imposta come compilato</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Correzione non riuscita: rimuovi il modello scaricato e scaricalo di nuovo.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Sopprimi testo anticipato</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>La soppressione della trascrizione anticipata evita che il testo compaia prima dell&apos;inizio del parlato.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Perfezionato</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Sopprimi punteggiatura</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Sopprime la generazione della punteggiatura (e di altri token non vocali) nell&apos;output.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram è valido nella trascrizione in inglese e supporta il riconoscimento dei parlanti; le altre lingue sono supportate dal suo livello Whisper.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>La trascrizione tramite API Deepgram carica l&apos;audio sul servizio Deepgram; serve una tua chiave API.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Thread</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Usa meno thread se vuoi continuare a usare il computer in modo fluido durante la trascrizione.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>La dimensione del file scaricato è errata: riprova o cambia server di download.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Prova a cambiare il server di download dei modelli nelle Preferenze.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Opzioni extra di Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Opzioni extra di WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Per la massima precisione di trascrizione, usa Large.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Come scegliere il motore</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Motore di trascrizione</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Nessuna lingua di destinazione configurata.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Non è consentito eseguire la traduzione nel thread principale.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Nessuna riga selezionata. Tradurre tutte le righe?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Errore di traduzione Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Il motore di traduzione di Apple non è supportato qui come motore di traduzione rapida; scegli un altro motore.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>L&apos;host non può essere vuoto</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Controlla la configurazione del servizio IA (host, chiave API e modello).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>I messaggi sono vuoti</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Nessuna risposta di scelta</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Il risultato del template del messaggio è vuoto.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>Il contenuto supera la dimensione massima dell&apos;input utente.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Ci sono ancora azioni LLM in blocco non terminate, attendi che finiscano.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Il numero di righe SRT restituite non corrisponde alle righe di sottotitoli inviate:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>Il contenuto restituito non è stato riconosciuto come documento SRT valido.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>In questo caso si consiglia la modalità SRT-C per creare dal risultato un sottotitolo completamente nuovo.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Traduci righe</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Sei un esperto di traduzione dall&apos;inglese al coreano. Traduci in coreano ogni riga inviata dall&apos;utente, mantenendo significato e tono. Rispondi solo con le righe tradotte, una riga per ogni riga inviata.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Un&apos;IA per riga. Modifica il prompt per indicare la lingua di destinazione che ti serve.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Riepilogo (modalità testo)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Riassumi il testo seguente in modo chiaro e conciso, mantenendo i punti chiave, i nomi e i numeri. Rispondi nella lingua del testo.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Riassumi il contenuto dell&apos;articolo lungo</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Riepilogo (vista tabella)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Puoi fornire un riepilogo del testo dato, con i temi principali, i punti chiave e le conclusioni? Rispondi nella lingua del testo.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Riassumi il contenuto, il risultato verrà salvato nella nota del progetto.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Lettura facile</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Inserisci degli a capo nei punti opportuni per migliorare la leggibilità del testo seguente. Non cambiare, aggiungere o togliere alcuna parola.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Migliora la leggibilità di un grande blocco di testo.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Sei un esperto di lingua inglese. Correggi gli errori di ortografia e di grammatica nella riga seguente senza cambiarne il significato. Rispondi solo con la riga corretta.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Facendo restituire all&apos;IA solo la riga corretta si evitano modifiche oltre alle correzioni ortografiche.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Riformattazione frasi (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Sei un assistente per la modifica dei sottotitoli. Rivedi i seguenti sottotitoli SRT e riformattali in modo che ogni sottotitolo contenga frasi complete o espressioni naturali, adattando i timecode di conseguenza. Rispondi solo con SRT valido.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Invia l&apos;intero contenuto dei sottotitoli in formato SRT e lascia che l&apos;IA riformatti le frasi; dal risultato viene creata una nuova istantanea.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Traduci più righe insieme (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Ti fornirò un contenuto di sottotitoli in formato SRT standard. Traduci in coreano il testo di ogni sottotitolo, lasciando invariati numeri e timecode e mantenendo lo stesso numero di sottotitoli. Rispondi solo con SRT valido.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Invia le righe di sottotitoli selezionate in formato SRT perché l&apos;IA le traduca nel loro contesto; le traduzioni vengono riscritte riga per riga.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Riconoscimento parlanti (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Leggi i seguenti sottotitoli in formato SRT e identifica i parlanti dal contesto. Inizia il testo di ogni sottotitolo con il nome del parlante seguito da due punti, lasciando invariati numeri e timecode. Rispondi solo con SRT valido.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Invia il contenuto in formato SRT e lascia che l&apos;IA assegni automaticamente i parlanti in base al contesto della conversazione.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Traduttore (modalità testo)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Traduci il testo e inseriscilo nel pannello di destra.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Sei un esperto di traduzione dall&apos;inglese al giapponese. Traduci in giapponese il testo seguente, mantenendo i paragrafi. Rispondi solo con la traduzione.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Esempio di input utente</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Questo è un segmento di testo simile a sottotitoli esportato dalla trascrizione di un video. Elaboralo come chiede l&apos;utente qui sotto.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Prima di eseguire questo ruolo puoi inserire a mano del testo da elaborare, come parole chiave, nomi o istruzioni aggiuntive.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Inizializzazione della configurazione IA non riuscita</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Dispositivo non idoneo</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence non attivata</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Modello non pronto</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Motivo sconosciuto</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Serve il permesso di registrazione dello schermo per registrare lo schermo e l&apos;audio delle app. Aprire le impostazioni di sistema per consentirlo?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK, vai alle impostazioni</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Impossibile ottenere i contenuti disponibili dello schermo. Controlla il permesso di registrazione dello schermo.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Impossibile aggiungere il writer audio</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>Impossibile avviare la scrittura su AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>La registrazione non è supportata in modalità modifica; la modalità modifica è stata disattivata.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram residuo</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Impossibile ottenere il progetto Deepgram, controlla la chiave API.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Per la trascrizione stream con Deepgram imposta prima la chiave API di Deepgram.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Impossibile aggiungere il writer video</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Seleziona la finestra video principale dell&apos;app da registrare</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Seleziona una finestra dell&apos;app se l&apos;app ne ha più di una:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Aggiorna le finestre disponibili delle app</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Seleziona lo schermo quando registri lo schermo.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Attiva prima OpenAI Realtime API con il pulsante delle impostazioni.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>L&apos;ultimo test del servizio in tempo reale non è riuscito: %1
Controlla indirizzo e chiave nella finestra di test che si apre ora e connettiti lì una volta; poi avvia di nuovo.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Lo stream si sta fermando, attendi</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Elabora</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Tutte le app</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>L&apos;app non è in esecuzione, fai clic per avviarla</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Impossibile avviare il programma: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Nessun dispositivo di ingresso microfono trovato.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Impossibile impostare l&apos;unità del microfono</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Impossibile inizializzare il convertitore</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Seleziona una riga nell&apos;editor per la prova.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Seleziona un tipo di notifica.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Inserisci prima le parole chiave da provare.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Nessuna parola chiave corrispondente</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Inserisci un indirizzo e-mail di destinazione</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Inizializzazione del modello non riuscita</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>Test di OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Connessione riuscita, ora puoi chattare</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Server attivo</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Sostituire il prompt di sistema attuale con quello predefinito?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>L&apos;attuale OpenAI Realtime API è in anteprima e può cambiare in qualsiasi momento; viene addebitata in base all&apos;audio inviato e ricevuto.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Invia testo</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Invia demo audio parlato A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Invia demo audio parlato B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Rilevamento silenzio</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Seleziona prima una cartella da monitorare.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Formato di esempio</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Incolla il risultato pyannote nella casella di testo sotto, poi applicalo per assegnare i parlanti.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Dopo aver posizionato pyannote.py, modificalo per impostare il tuo token di accesso Hugging Face.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Se attivi l&apos;esportazione automatica del WAV per ogni progetto, i risultati vengono raccolti automaticamente appena lo script li scrive nella cartella.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Esegui manualmente nella cartella il comando shell qui sotto</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Il menu contestuale dell&apos;elenco progetti permette anche di esportare i file WAV e copiare questo comando per i progetti selezionati.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Parlanti</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Scarica lo script shell pyannote.py nella cartella</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote richiede un formato audio particolare (WAV mono a 16 kHz); Quillon lo esporta nella cartella qui sotto.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Cartella di esportazione automatica WAV</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Guida all&apos;integrazione di Pyannote</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio è un toolkit di riconoscimento dei parlanti scritto in Python; rileva chi parla e quando.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>Il primo utilizzo richiede alcuni passaggi, che durano qualche minuto.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Strategia di esportazione WAV</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Ogni progetto</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Scegli secondo le necessità: se solo alcuni progetti richiedono i parlanti, scegli manuale ed esportali dal menu contestuale dell&apos;elenco progetti.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Puoi copiare i risultati di pyannote dall&apos;output della riga di comando e incollarli nell&apos;editor per assegnare i parlanti.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Soglie più basse sono più vicine al silenzio completo, perché solo le parti più silenziose contano come silenzio; alzala per registrazioni rumorose.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Quanto deve durare un silenzio per essere rilevato come tale.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Riconoscimento completato. Usa la rinomina in blocco dei parlanti per dare loro i nomi reali.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Riduci rumore</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Forma d&apos;onda trascinabile</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Allinea automaticamente le posizioni ottimali di inizio e fine del sottotitolo al parlato nella forma d&apos;onda.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Stimare automaticamente inizio e fine di ogni sottotitolo dalla forma d&apos;onda? Fai prima un backup; gli orari di tutte le righe cambiano.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Allinea alla forma d&apos;onda</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Non fa parte dell&apos;area dei sottotitoli</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Allineamento automatico in blocco completato</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Estendi al precedente</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Estendi al successivo</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Rilevamento cambi di scena</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>Avanti di 0,1 secondi</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>Indietro di 0,1 secondi</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Una soglia più alta significa che solo i cambiamenti marcati dell&apos;immagine vengono rilevati come cambi di scena.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Allineamento automatico</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Nessuna base di rumore di fondo rilevabile, elaborazione saltata.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Rimuovi energia audio di fondo</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Quando un video contiene musica di fondo continua, la sua energia nasconde il parlato nella forma d&apos;onda; rimuovila per vedere meglio il parlato.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Ricarica dati forma d&apos;onda</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Ripristina i dati originali di energia audio</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Fai clic su un blocco di sottotitolo nella forma d&apos;onda per selezionarlo; trascinane i bordi per cambiarne inizio e fine.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Usa le scorciatoie per passare da un blocco di sottotitolo all&apos;altro: ⌥← e ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Usa le scorciatoie per cambiare lo zoom della forma d&apos;onda: − e =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Se l&apos;audio contiene un rumore di fondo continuo, puoi rimuovere l&apos;energia audio di fondo per vedere meglio il parlato.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Regola la velocità di scorrimento orizzontale con la rotellina del mouse</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Scorrimento orizzontale</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Risultato del test</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Configurazione template di esportazione</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>Il tag multiple va chiamato con un argomento numerico.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Durata del media in millisecondi</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Durata del media in secondi</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>Genera 32 caratteri casuali</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Variabili</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Funzioni</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>L&apos;oggetto sottotitolo &quot;st&quot; va posto dentro un ciclo sui sottotitoli.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Testo tradotto</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Inizio intervallo in millisecondi</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Inizio intervallo in secondi</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Fine intervallo in millisecondi, oppure in secondi (t1s) e secondi con decimali (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Durata intervallo in millisecondi; tds in secondi (&gt;=0), tds1 in secondi (&gt;=1), tdss in secondi con decimali</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Numero di indice a partire da 0, oppure da 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Nome nel menu contestuale</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Prova esportazione su file</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Salva template</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Salvataggio completato</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>La scheda attuale mostrerà il risultato del test del template</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>L&apos;argomento di msFormat deve essere una stringa come &quot;%02d:%02d:%02d,%03d&quot;.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Formatta i millisecondi in una stringa personalizzata: ore, minuti, secondi e millisecondi (fotogrammi per msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a va racchiuso tra &quot;&quot;, genera lettere maiuscole / minuscole e cifre nelle lunghezze di gruppo indicate.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Prova esportazione negli appunti</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Questa è una demo; non significa che lo script venga sempre eseguito sulle righe selezionate.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Frequenza fotogrammi del video</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Caricare l&apos;esempio sostituirà il testo del template attuale. Continuare?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK, carica esempio</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Usa una stringa con codifica sicura per URL, per l&apos;escape del testo negli indirizzi web</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Alcuni valori dei template sono racchiusi tra virgolette doppie (CSV, JSON, XML); esegui l&apos;escape del testo perché virgolette e caratteri speciali restino validi.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Esempi</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Processore righe in blocco</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Caricare l&apos;esempio sostituirà il testo dello script attuale. Continuare?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>Il processore in blocco richiede almeno un&apos;istantanea oltre ai sottotitoli attuali; crea prima un&apos;istantanea.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Elaborare le righe dei sottotitoli con questo JavaScript?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Funzioni di callback</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Invia ogni riga di sottotitolo completa a questa funzione, una per una</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Al termine dell&apos;elaborazione di tutte le righe, chiama questa funzione una volta</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Inizio / fine dell&apos;intervallo di tempo del sottotitolo</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Stringa del contenuto trascritto della riga</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Riscrive la nota nella colonna note dell&apos;editor dei sottotitoli</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Array di stringhe delle parole del sottotitolo</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Array di stringhe delle frasi del sottotitolo</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Se impostato a true, mostra sulla riga un segno di correzione necessaria</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Se impostato a true, mostra sulla riga un segno di modifica</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Include di default la libreria lodash.js; maggiori informazioni su lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>L&apos;elaborazione tramite script è una funzione plugin; attivala in Preferenze &gt; Plugin.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>L&apos;esecuzione di uno script modifica i sottotitoli. Crea prima un&apos;istantanea (pulsante Istantanea): un&apos;esecuzione ne ha bisogno per poter tornare indietro.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Righe aggiunte</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Mostra / nascondi suggerimenti dell&apos;editor di script</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>L&apos;esportazione con template FCPXML richiede la frequenza dei fotogrammi; controlla gli fps del template prima dell&apos;uso.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Sottotitoli selezionati</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>A capo per lunghezza</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Aggiungi n. riga</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Prima rifila</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Contrassegna righe con parola chiave</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Sostituisci la stringa per correggere le frasi, o rimuovila se non è indicata una sostituzione</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Elabora i dati reali</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Elabora davvero i sottotitoli delle righe nell&apos;editor; prima viene creata un&apos;istantanea.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Dividi per linguaggio naturale</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Funzioni di libreria comuni richiamabili da tutti i processori</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Nome nel menu</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Salva risultato del test</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Risultato del processore JavaScript</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Maiuscola iniziale sottotitoli</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>Connessione HTTP ad altro servizio LLM</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Elimina righe di effetti sonori</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Elimina riga</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Sostituisci stringa speciale</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Sostituisce l&apos;a capo con 
, escape dell&apos;a capo per formati su una riga</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Dividi per 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: arrotonda per difetto all&apos;intero, 0: arrotonda per eccesso, &gt;0: arrotonda a quel numero di decimali</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Inizio intervallo in secondi con decimali</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>Il tag è racchiuso in {% keyword %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Usa come durata la fine SRT dell&apos;ultimo segmento</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Converte i fotogrammi in intervallo di tempo con la frequenza fotogrammi indicata</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Chiamata prima della funzione processFinish, con tutte le righe</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Unisci righe dopo la punteggiatura</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 è il contenuto tradotto; textWithTranslate è originale e traduzione uniti da un a capo.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Solo traduzione</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Originale + traduzione</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Nome file predefinito</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Nome file di esportazione predefinito personalizzato</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Se vuoto, viene usato il nome del progetto, per esempio</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Se il nome nel menu è vuoto, non viene incluso nei menu di esportazione.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>L&apos;esportazione di file in formato PDF e DOCX è supportata solo tramite i template integrati.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Genera prima le miniature e poi crea la pagina delle miniature.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Come traduzione</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Aggiunta rapida</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Espressione regolare</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Sostituisci con</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Usa le istantanee per fare un backup dei risultati della trascrizione prima di applicare un dizionario, così puoi confrontarli o ripristinarli.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>Il gruppo predefinito non può cambiare nome</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Imposta il nome del gruppo attuale</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Importa un dizionario da file TSV nel gruppo di dizionari attuale (sono accettati anche file CSV).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Esporta il dizionario filtrato in un file TSV. Per esportare solo alcune voci, selezionale e usa il menu contestuale.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Aggiungi riga</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Cerca nel dizionario</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Sostituisci parole chiave con il dizionario</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Solo parole intere</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Dopo ogni sostituzione riuscita, sulla riga compare un segnalibro; fai clic per vedere cosa è stato sostituito.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>Per le sostituzioni in inglese seleziona l&apos;opzione parola intera, così le parti di parole più lunghe non vengono sostituite.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>I gruppi di dizionari possono avere nomi personalizzati: prima passa al gruppo, poi scegli Rinomina nel menu del gruppo.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Modalità di richiamo</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Attiva la traduzione automatica nella modalità di automazione del progetto e il dizionario di traduzione viene applicato a ogni riga tradotta.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Attiva la funzione dizionario nella modalità di automazione del progetto e il dizionario viene applicato a ogni riga trascritta.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Dopo la trascrizione, usa la funzione dizionario dal menu contestuale dell&apos;editor dei sottotitoli o con la scorciatoia ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Correzione del testo trascritto</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Se la trascrizione riconosce spesso male certe parole, aggiungile al dizionario con la grafia corretta.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Nomi di personaggi, abilità o luoghi che compaiono spesso in una serie sono buone voci per un dizionario.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Usa come dizionario di traduzione</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Le traduzioni usate spesso si possono aggiungere al dizionario come traduzioni; le righe corrispondenti ricevono la traduzione senza chiamare un motore di traduzione.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Puoi aggiungere rapidamente traduzioni al dizionario selezionando righe nell&apos;editor e scegliendo Aggiunta rapida.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Esporta selezionate</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Sposta le righe selezionate in</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Puoi chiedere a ChatGPT come scrivere le espressioni regolari di sostituzione necessarie.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Usa ⌘Y per applicare il dizionario predefinito alle righe selezionate, o ⌘⇧Y a tutte le righe.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Il menu del tasto destro nell&apos;editor del dizionario offre i comandi duplica, esporta e sposta per le voci selezionate.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Importa ed esporta</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Puoi usare importazione ed esportazione come backup dei dizionari o per condividerli.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Puoi modificare le voci del dizionario in un foglio di calcolo usando il file TSV esportato, poi reimportarlo.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Quando modifichi in un foglio di calcolo, basta compilare le colonne parola chiave e sostituzione; le altre colonne possono restare vuote.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Aggiungi rapidamente al dizionario le righe selezionate</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Mostra traduzione</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Cerca nei sottotitoli contrassegnati</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Cancella cronologia parole chiave</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Cronologia parole chiave di ricerca</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Apri nell&apos;editor</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Scarica clip audio</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Se selezioni più righe, le clip audio vengono unite in un unico file.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Configurazione ricerca</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Configura le parole chiave di ricerca e sostituzione usate spesso, una per riga.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Formato ricerca: xxxx|yyyy; formato sostituzione: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Le parole chiave supportano la regola OR: separa le parole con &quot;|&quot;.</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Solo il gruppo selezionato</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Taglio media</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Puoi rifinire l&apos;intervallo di taglio di ogni clip prima di esportarla.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Formato dell&apos;intervallo errato, controlla gli orari di inizio e fine.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Inizializzazione del media...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Generazione della forma d&apos;onda audio</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Estrazione dell&apos;audio del media</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Non hai ancora impostato una cartella di output. Scegline prima una.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Apri cartella di output</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Mostra le opzioni manuali di QuickCut</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Imposta prima la cartella di output di QuickCut.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>L&apos;ultimo punto di taglio è un punto virtuale alla fine del media; non si può modificare.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Apri il file multimediale da elaborare</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Mostra il media di origine nel file manager</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Inserisci un punto di taglio nella posizione attuale</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Passa tra i bordi dei segmenti</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Apri la cartella di questo media nella cartella di output</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Il progetto ha spezzoni già elaborati; i suoi punti di taglio non si possono modificare.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Salva la configurazione degli spezzoni nel progetto; se il progetto viene ritrascritto, si usano solo gli spezzoni selezionati.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Salva strategia spezzoni</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Gli spezzoni non selezionati vengono ignorati in esportazione e trascrizione.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Seleziona tutti</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Deseleziona tutti</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Esporta spezzone ora</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Esporta audio dello spezzone ora</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Invia spezzone alla trascrizione ora</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Taglia sul fotogramma attuale</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Rilascia lo spezzone selezionato</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Seleziona o deseleziona il fotogramma attuale</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Sposta il punto di taglio selezionato nella posizione attuale</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Cambio rapido dello zoom della forma d&apos;onda 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Cambia zoom della forma d&apos;onda</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Ridisegna la forma d&apos;onda al livello di zoom</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>Sposta di 0,1 secondi</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>Sposta di 5 secondi</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Sposta il punto di taglio selezionato di 0,1 o 5 secondi</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Vai al segmento precedente o successivo</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Annulla modifica del punto di taglio</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Ripeti modifica del punto di taglio</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Elimina il punto di taglio selezionato</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Cambia spezzone</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Seleziona / deseleziona</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Riproduci o ferma il lettore</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Apri nuovo file multimediale</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Taglio automatico dal pannello di rilevamento silenzio</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Cancella tutti i punti di taglio</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Mostra questo aiuto da tastiera</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Il punto di taglio si può trascinare dalla bandierina</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Codec video</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Codec audio</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Pulisci tutti i punti di taglio</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Usa il livello di zoom attuale per ridisegnare la forma d&apos;onda</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Stile a strisce</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>Guida di QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Imposta prima la cartella di output.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Tutti i file multimediali divisi verranno salvati nella cartella di output.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>I segmenti di voce e di suono di fondo vengono individuati dal rilevamento del silenzio; regola i punti di taglio come ti serve.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Se deselezioni l&apos;opzione della pagina di benvenuto, la prossima volta si aprirà direttamente il selettore di file.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Crea una nuova cartella come cartella di output.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Se vuoi un QuickCut più potente, mandaci un&apos;e-mail con le tue idee.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Quando registri audio lunghi, QuickCut li taglia in spezzoni in corrispondenza dei silenzi.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Gli spezzoni che non ti servono si possono deselezionare e saltare.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Si può usare anche per tagliare rapidamente le parti chiave di un video.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Mostra pagina di benvenuto</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Apri direttamente il selettore di file</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Esporta spezzoni</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Esporta solo gli spezzoni selezionati</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Esporta spezzoni e unisci</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Esporta gli spezzoni selezionati, poi uniscili in un unico file</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Invia selezionati alla trascrizione</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Taglia gli spezzoni selezionati in file e aggiungili come nuovi progetti</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Strategia spezzoni per Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Invia l&apos;intero media a Whisper come un solo progetto con la strategia degli spezzoni</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Impossibile creare la cartella del media nella cartella di output</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Taglio automatico dei segmenti con VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Nello stato attuale i punti di taglio del video non si possono modificare.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Esportazione video</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Riquadro esterno</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Prova clip breve</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Durata completa</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>I sottotitoli possono essere mostrati in alto nel video e la traduzione in basso, o viceversa.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Sopra / sotto</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Con il layout sopra / sotto, seleziona un layout che mostri sia l&apos;originale sia la traduzione.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Sostituire il testo in formato ASS attuale?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Errore nel formato dello stile SRT</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Questa riga di stile ha troppo pochi campi per modificarla qui; viene lasciata così. Correggila nella casella di testo (servono i campi fino a MarginV).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Caratteri max per riga CJK</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Con i sottotitoli ASS in lingue CJK (cinese, giapponese, coreano) le righe non vanno a capo sugli spazi; imposta il numero massimo di caratteri per riga perché le righe lunghe vengano spezzate.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Quando imprimi sottotitoli SRT con caratteri CJK, scegli un carattere che li contenga, altrimenti appaiono come riquadri.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Incorpora file</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Impressi</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Per i file di sottotitoli incorporati serve un lettore che supporti le tracce di sottotitoli (per esempio VLC o IINA), con la traccia attivata.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Incorpora le informazioni dei capitoli nel video di output, se il progetto ha un elenco di capitoli.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Senza sottotitoli</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Modalità avanzata</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Stile carattere</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Stile bordo</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Contorno + ombra</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Riquadro opaco</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Colore primario</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Margine verticale</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Con il formato ASS per imprimere i sottotitoli, caratteri, colori e posizioni finali vengono dagli stili ASS; modificali con il pulsante dello stile.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>È il nome della lingua mostrato nel menu delle tracce di sottotitoli del lettore.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>I sottotitoli SRT lasciano lo stile al lettore; usa ASS per il pieno controllo di caratteri e colori.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Regola il volume del video, aumentandolo o diminuendolo; 1.0 mantiene il volume originale.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>La scala del carattere è un parametro dell&apos;anteprima video che ridimensiona il carattere dei sottotitoli rispetto alle dimensioni del video.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Rimuovi dalla coda di download</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Metti in pausa il download del file</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Impossibile ottenere l&apos;ID della playlist</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Prefisso selezione automatica</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Seleziona automaticamente il formato corrispondente con questa parola chiave iniziale per ogni video della playlist (per esempio &quot;mp4&quot; o &quot;720p&quot;).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Scarica selezionati</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Metadati</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Recupera</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Estrai audio</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Copia titolo</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Copia metadati</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Espandi / comprimi</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>La descrizione del video è mostrata su poche righe al massimo; espandila per leggerla tutta.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>Apri URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Impostazioni di traduzione rapida</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Visualizzatore playlist</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Gruppi di progetti diversi possono configurare le proprie cartelle di download di primo livello.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Crea istantanea</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Unisci ripetizioni</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>E-mail all&apos;avvio</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Invia un&apos;e-mail anche quando il progetto inizia la trascrizione</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Monitoraggio cartella</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Monitora i nuovi file nella cartella, poi crea automaticamente un progetto e trascrivilo.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Monitora una cartella sincronizzata per aggiungere file da altri dispositivi, come i memo vocali di un telefono.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Combina con l&apos;automazione per inviare via e-mail i risultati della trascrizione quando sono pronti.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Quando viene aggiunto un file, appare una notifica.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Rileva automaticamente quando la stessa frase è ripetuta molte volte (un&apos;allucinazione del modello) e ritrascrive quell&apos;intervallo.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Se la ritrascrizione automatica viene interrotta, puoi rieseguirla dall&apos;editor.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Puoi monitorare una cartella Obsidian e usare un template predefinito per esportarvi le trascrizioni come note.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Aggiungi nuova cartella monitorata</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Output predefinito</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Posizione del file</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>I file esportati verranno generati nella stessa posizione del file multimediale, con lo stesso nome.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Al termine della trascrizione l&apos;app eseguirà automaticamente, in ordine, i passaggi attivati qui.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Inserisci gli indirizzi e-mail di destinazione; separa più indirizzi con &quot;,&quot;.</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Puoi modificare il prompt corrispondente come serve, ma mantieni il suo formato di output perché i risultati si possano usare.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Copia audio estratto</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Copia il file audio usato per la trascrizione nella cartella di esportazione.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Informazioni sull&apos;automazione</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Ci sono ancora attività di sintesi vocale in corso, riprova più tardi.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Consigliato</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Genera file vocali dalle righe selezionate. Al momento le voci inglesi funzionano meglio; il parlato può sostituire l&apos;audio del progetto.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Il modello di sintesi vocale (Kokoro) non è ancora stato scaricato. Scaricalo prima nelle preferenze dei modelli.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Combina i sottotitoli selezionati in un unico file vocale continuo.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Allinea i segmenti audio ai tempi dei sottotitoli originali, riempiendo ciascuno con silenzio.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Genera prima il parlato con una strategia di riempimento, poi sostituisci con esso l&apos;audio del file multimediale.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Semplice</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Rifilatura...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Impossibile sostituire l&apos;audio nel file multimediale</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Impossibile rifilare il file multimediale</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Impossibile sostituire l&apos;audio nel file multimediale rifilato</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Il nome dell&apos;istantanea non può essere vuoto</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>In uso</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Modifica nomi delle istantanee</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Modifica completata</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>Importa SRT come istantanea</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Istantanea creata da</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Crea istantanea vuota</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Crea un&apos;istantanea vuota e riavvia in essa la trascrizione di un progetto live.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Estendi millisecondi</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Riformattazione completata</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Di solito significa riformattare il testo di un segmento in una frase per riga.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Usa il menu del tasto destro nell&apos;editor dei sottotitoli sulla riga in cui inizia un capitolo per inserire o rimuovere un capitolo.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Aggiungi capitoli demo</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Fai clic sul pulsante qui sotto per provare ad aggiungere un elenco di capitoli casuale.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Modalità salvataggio automatico</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Quando è selezionata una sola riga, le modifiche vengono salvate automaticamente mentre scrivi.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Segmento con traduzione</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Segmento invertito</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Qui sotto c&apos;è il template di rendering usato attualmente per la modalità testo.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Confermando, il testo attuale verrà sovrascritto con la trascrizione. Continuare?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Template modalità testo personalizzato</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Modalità testo predefinita</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Cambia canale audio</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Ritardo sottotitoli</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Nessun ritardo</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Nascondi nome del parlante</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>Il formato di sottotitoli ASS permette di mostrare facilmente originale e traduzione con stili propri.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Aggiungi uno sfondo video nero ai progetti solo audio, per poterci visualizzare l&apos;anteprima dei sottotitoli.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Questa opzione controlla il formato di sottotitoli usato dall&apos;anteprima: SRT segue le impostazioni del lettore, ASS usa gli stili impostati qui.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Layout personalizzato</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Originale sopra la traduzione</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Traduzione sopra l&apos;originale</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>Nella maggior parte dei casi si consiglia la traduzione sopra l&apos;originale, perché gli spettatori leggono prima la traduzione.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>L&apos;interlinea influisce solo sulla visualizzazione nell&apos;anteprima video, non sui file esportati.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Mostra l&apos;anteprima video in una finestra mobile separata</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Dimensione massima della finestra (doppio clic)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Esci dalla finestra mobile</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Mini anteprima</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Per l&apos;anteprima a schermo intero, fai doppio clic sul video.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Tipo host locale: invio tramite JSON POST all&apos;host, per esempio:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Risposta</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Chiave API DeepL gratuita</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Puoi ottenere una chiave API DeepL gratuita sul sito di DeepL; traduce fino a 500.000 caratteri al mese.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Richieste API simultanee</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Pausa</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Più thread aumentano la velocità, ma l&apos;API gratuita può rifiutare troppe richieste insieme.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>Prova DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>Il risultato della risposta è vuoto</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Test completato</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Nascondere la riga di origine nasconde solo la colonna nell&apos;editor; il testo resta.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Traduci in</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Gratuito</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Più thread accelerano la traduzione, ma possono raggiungere il limite di richieste del servizio.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Prova Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Prova Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Endpoint</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Chiave di sottoscrizione</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Area di sottoscrizione</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Filtra righe tradotte o non tradotte</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Cambia l&apos;ordine dei sottotitoli nell&apos;anteprima video: prima la traduzione o prima l&apos;originale</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>A pagamento</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Chiave API DeepL a pagamento</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>La guida alla traduzione si trova nell&apos;aiuto online:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Nessun progetto recente</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>L&apos;ultimo progetto non ha righe trascritte</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Organizzazione</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Il risultato del rendering del template è vuoto</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Frammenti</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Sottotitoli completi</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Sei un traduttore inglese-coreano. Traduci in coreano la riga dell&apos;utente. Rispondi solo con la traduzione.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Sei un esperto di traduzione dall&apos;inglese al coreano. Traduci in coreano ciascuna delle righe seguenti e rispondi con esattamente una riga tradotta per ogni riga, nello stesso ordine:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>Il contenuto da tradurre:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Host ufficiale di ChatGPT, non necessario se usi il servizio OpenAI predefinito.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Può restare vuoto se il tuo servizio LLM non richiede una chiave.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Può restare vuoto; apparirà nel selettore dei motori dell&apos;editor dei sottotitoli.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Valori più alti come 0,8 rendono l&apos;output più casuale, valori più bassi come 0,2 lo rendono più mirato e deterministico.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Pausa tra gli invii in blocco delle richieste, in secondi</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Salva in questa colonna il contenuto della risposta del servizio LLM</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Rendering delle istruzioni</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Inserisci la stringa del modello corretta secondo la documentazione del tuo fornitore.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Con l&apos;API di traduzione, controlla prima il dizionario di traduzione; le righe corrispondenti prendono la traduzione del dizionario.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Aggiorna macOS alla versione 15.0 o successiva.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>La traduzione non è supportata</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>La traduzione è supportata ma non installata</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>La traduzione è installata</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Installa traduzione</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Lingua di origine</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Lingua di destinazione</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Testo di prova</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Prova Apple Translate</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Traduci subito dopo la scrittura di ogni riga di trascrizione.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Campo traduzione</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Si consiglia la traduzione multilingue integrata di Apple, che funziona sul dispositivo e non richiede chiavi.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Inverti origine / traduzione</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>Per alcuni fornitori di servizi IA compatibili con l&apos;API di ChatGPT l&apos;host non ha il percorso /v1; attiva questa opzione per rimuoverlo.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Gli esempi forniscono i parametri di connessione di base per i servizi comuni; inserisci poi la tua chiave.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Consenti ancora una volta</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>In base alle impostazioni del motore di traduzione GPT scelto, le istruzioni vengono inviate una sola volta per questa finestra di progetto.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Invia le istruzioni una volta sola</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Ogni volta che si apre una finestra di progetto, le istruzioni vengono inviate solo con la prima richiesta, risparmiando token.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>Nella maggior parte dei casi non serve attivare questa opzione. È pensata per i servizi che mantengono il contesto della conversazione tra le richieste.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Quando si usano modelli linguistici di grandi dimensioni (LLM) per tradurre, le istruzioni indicano al modello il suo ruolo e la lingua di destinazione; sono elaborate come template.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Campo originale</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Per rimuovere dalla risposta i contenuti di ragionamento, come i segmenti racchiusi nei tag &lt;think&gt;, attiva anche questa opzione.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Se usi un modello Ollama locale, il suo nome deve iniziare con la famiglia del modello, per esempio &quot;llama3.3&quot;.</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Traduci tutte le righe della tabella</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Traduci le righe selezionate della tabella</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Traduci da</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Prestazioni più veloci con supporto per la traduzione bidirezionale.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Impostazioni di traduzione</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Motore di traduzione</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Disattiva traduzione</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Le impostazioni di traduzione rapida sono indipendenti da quelle del progetto.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>Chat LLM</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Dimensione casella di input</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Token massimi inviati</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Esporta ruolo</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Modifica i dettagli del ruolo attuale</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>Guida alla configurazione LLM su GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>Connessioni LLM</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>I ruoli IA si richiamano dalle azioni dell&apos;editor dei sottotitoli con le righe selezionate o con l&apos;intero progetto.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>es.: riassumi il contenuto delle righe selezionate</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Test chat</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Mostra il risultato in una finestra popup</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Invia all&apos;IA tutto il contenuto della modalità testo come informazione, con il template della modalità testo.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Riepilogo modalità testo</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Salva il risultato dell&apos;IA nella casella del testo tradotto in modalità testo.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Il più delle volte non serve modificare il contenuto del template; di solito bastano le istruzioni.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Imposta la configurazione IA usata per l&apos;elenco delle azioni; i ruoli vengono eseguiti con questa connessione e questo modello.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Apri questo progetto nell&apos;editor comune</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>I template importati, come quelli per la traduzione multilingue, si possono adattare alle tue lingue nelle istruzioni.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Se il progetto aperto non ha parlanti assegnati, puoi scrivere parlanti di esempio per provare il template.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Se hai perfezionato il template, fai clic su questo lucchetto per evitare che venga sostituito.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Importa da file</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Riformatta contenuto modalità testo</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Riepilogo contenuto vista tabella</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Traduci righe della tabella</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Traduci contenuto vista testo</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Modificare il testo trascritto di origine cambia automaticamente le righe; crea prima un&apos;istantanea.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Scrivi parlanti di esempio</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Se nelle istruzioni specifichi che l&apos;IA deve restituire SRT, il risultato può essere riscritto nelle righe.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>La differenza tra SRT e SRT1 sta nel fatto che il risultato sostituisca il testo originale (SRT) o la traduzione (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Aggiungi alla nota del progetto</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Una volta attivata, l&apos;azione apparirà nell&apos;elenco delle azioni dell&apos;ispettore.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Se ogni segmento del file SRT inizia con un formato come &quot;Parlante:&quot;, i parlanti vengono presi da lì.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>Dall&apos;SRT restituito verrà creato un sottotitolo completamente nuovo, come nuova istantanea.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Tutte le righe una per una</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Tutte le righe come SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Righe selezionate una per una</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Righe selezionate come SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Riformattazione frasi</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Traduci più righe insieme</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Riconoscimento parlanti dal contesto</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>I parametri chiave di questo template sono bloccati. Per modificarli, duplica prima il ruolo.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Salva il risultato nella nota del progetto</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Input utente</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Supporta i servizi IA compatibili con il protocollo ChatGPT, Ollama e il modello sul dispositivo.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Il risultato verrà mostrato in una finestra popup</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Usa la configurazione attuale per il test</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>In modalità LLM non c&apos;è un limite di token per richiesta e il contenuto viene inviato tutto insieme; i progetti lunghi possono superare il contesto del modello.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Prototipo</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Imposta i permessi di sistema per la cattura audio</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Più parole chiave vanno separate da &quot;;&quot;.</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Riduci le dimensioni della registrazione dello schermo per risparmiare spazio su disco e CPU.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Per motivi di prestazioni, l&apos;anteprima è mostrata a una bassa frequenza di fotogrammi.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>L&apos;alta qualità richiede più spazio su disco</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Connessione a Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Puoi usare il tuo iPhone come dispositivo di registrazione per catturare l&apos;audio tramite Continuity.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Blocca larghezza</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Blocca la larghezza attuale del pannello proprietà quando è usato in una finestra stretta.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Per catturare l&apos;audio di sistema, come quello delle app per conferenze, serve il permesso di registrazione dello schermo.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>Per accedere all&apos;ingresso del microfono, macOS richiede un permesso; consentilo nelle impostazioni della privacy.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Microfono predefinito</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Solo audio delle app usa un permesso di sistema diverso per catturare l&apos;audio delle app, senza lo schermo.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Trascrivi insieme l&apos;audio dell&apos;app e del microfono locale.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Durante la registrazione dello schermo, il cursore e i clic vengono nascosti.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Nascondi cursore</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Motore di trascrizione in tempo reale</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Registra schermo</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Monitora parole chiave</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>Il video non può essere mostrato senza OpenGL.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Qualità video</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Fonte di testo da monitorare</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Prova monitoraggio</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Prima di provare questa funzione, apri l&apos;editor completo della trascrizione in tempo reale del progetto.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Dopo aver impostato le parole chiave, seleziona una riga nell&apos;editor attuale e verifica se corrisponde.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Informazioni sull&apos;ingresso microfono</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Informazioni sulla modalità solo audio</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>L&apos;app indicata in origine per la registrazione in questo progetto non è disponibile:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Nascondi ombre delle finestre</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Unisci gli audio selezionati (2+) in un unico file</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Elimina file</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Tieni la finestra del progetto stream sopra le altre finestre</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Errore nel leggere la durata del file audio</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Passa alla mini finestra</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Registra solo audio, trascrizione disattivata</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Mostra / nascondi barra laterale delle opzioni stream</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Finestra mobile</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Percentuale di trasparenza</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Mostra solo traduzione</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Sfondo personalizzato</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Colore testo tradotto</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>I file da unire devono essere tutti video o tutti audio.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>L&apos;ultimo testo trascritto è mostrato in alto</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Dimensione carattere traduzione</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Beige tenue</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Notte dorata (scuro)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Bagliore d&apos;ombra (scuro)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Macchina da scrivere</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Sott&apos;acqua (scuro)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Macchina da scrivere (scuro)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Eleganza scura</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Semplicità notturna</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Chiarezza luminosa</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Neutro tenue</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Armonia pastello</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Eleganza delicata</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Semplicità tenue</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Semplicità sobria</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>Il file di stato attuale non può essere aperto</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Converti in progetto</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Visualizza testo</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Per personalizzare il formato del testo esportato, modifica il template della modalità testo del progetto.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Visualizza sottotitoli</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Scorrimento automatico in alto</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Per impostazione predefinita la vista scorre e centra automaticamente l&apos;ultima riga; attiva questa opzione per tenere l&apos;ultima riga in alto.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Quando la finestra attuale ha il focus, puoi premere Spazio per mettere in pausa o riprendere lo scorrimento automatico.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Lo scorrimento automatico è disattivato, fai clic per riattivarlo</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Si aggancia temporaneamente alla barra dei menu e vi mostra l&apos;ultima riga.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Suggerimenti sul modulo CoreML</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Prima compilazione</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Rimuovi i file del modello scaricato, se è stato scaricato</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>Modulo CoreML</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Attiva la traduzione integrata di Whisper in inglese</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>Il prompt è un parametro extra che puoi dare al modello: parole, nomi e stile che la trascrizione deve seguire.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Correggi</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Se incontri un problema di compilazione, fai clic su Correggi per reimpostare lo stato CoreML.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Beam size</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Se hai addestrato o perfezionato tu stesso un modello Whisper, aggiungi qui il suo file.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Filtra / ricarica</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>Nei dialoghi, prova a impostare un prompt come questo, così la battuta di ogni parlante inizia con un trattino:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Se l&apos;output è in cinese tradizionale, puoi impostare un prompt in cinese semplificato come questo:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Cita nel prompt nomi di PNG come Zerthimon, Vlaakith e Mordenkainen, così il modello li scrive correttamente:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Parametri del modello Whisper: contesto massimo</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Parametri del modello Whisper: beam size</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Parametri del modello Whisper: soglia di entropia</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Parametri del modello Whisper: temperatura</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Gli errori di trascrizione comuni, come nomi, luoghi e termini, si correggono con il dizionario.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Trascrivi in inglese</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Questa funzione sfrutta la capacità integrata del modello Whisper di tradurre il parlato in inglese durante la trascrizione.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Modelli Whisper perfezionati dalla comunità su Hugging Face, per lingue o ambiti particolari.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>Per la maggior parte dei progetti si consiglia il modello standard.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Mostra lingua rilevata</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Con il motore whisper.cpp e il rilevamento automatico della lingua, mostra la lingua rilevata di ogni riga.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropia</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Impostazioni lingua</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Attiva traduzione</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Modelli Apple</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Modelli del motore Whisper.cpp</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Riproduci i file audio già pre-elaborati (con riduzione del rumore o scelta delle tracce).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Prima della trascrizione l&apos;audio verrà convertito in WAV mono a 16 kHz; la pre-elaborazione può anche ridurne il rumore o scegliere e unire le tracce.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Informazioni sulla pre-elaborazione</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Unisci tracce</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Attiva lingua secondaria</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Supporta solo parlato che contiene sia l&apos;inglese sia la lingua scelta.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Per risultati più affidabili e prestazioni migliori, si consiglia di scegliere esplicitamente la lingua parlata.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Nota: non attivare il rilevamento automatico della lingua con i modelli solo inglese.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>I modelli grandi possono richiedere molte risorse nella trascrizione in tempo reale; scegli un modello small o base se i sottotitoli sono in ritardo.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>Per la trascrizione in tempo reale si consiglia di scegliere esplicitamente la lingua invece del rilevamento automatico.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Rilevamento</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Rileva ora</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>La differenza tra questa opzione e la modalità automatica: questa rileva la lingua una volta prima di trascrivere, la modalità automatica la rileva per ogni spezzone.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Quando l&apos;audio contiene più lingue, si consiglia di usare questa opzione con un modello multilingue.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Quando il contenuto audio contiene più lingue, ogni riga viene trascritta nella lingua parlata.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Scelta di un modello per lo streaming</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Scelta della lingua per lo streaming</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Rileva lingua automaticamente</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>A capo al cambio di lingua</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Con whisper.cpp o la trascrizione in tempo reale di Apple con lingua automatica, inizia una nuova riga quando la lingua cambia.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Non decodificato</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Inserisci un numero.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Il beam size è -1 per la decodifica greedy, oppure almeno 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Il contesto è di 0 o più token.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>Accelerazione GPU</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Sui dispositivi Apple silicon si consiglia di attivare l&apos;accelerazione GPU; è molto più veloce.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Se l&apos;output è in cinese semplificato, puoi impostare un prompt in cinese tradizionale come questo:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>Attiva VAD per ridurre le allucinazioni del modello nella maggior parte delle registrazioni con lunghi silenzi o rumore di fondo.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>È una funzione legacy. Dalla v1.1 whisper.cpp divide da sé l&apos;audio con il rilevamento dell&apos;attività vocale.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Template dei parametri di Whisper AI: i parametri predefiniti vanno bene per la maggior parte dei progetti; gli altri template regolano la decodifica per il loro scopo.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Interruzione</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Nuovo segmento</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Nessun a capo</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>Formato sottotitoli BBC: una riga limitata a 37 caratteri.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Imposta la lunghezza massima in caratteri del sottotitolo della riga; le righe più lunghe vanno a capo secondo la modalità di a capo.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>caratteri</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>L&apos;a capo automatico non funziona con i caratteri CJK</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Salva come nuovo preset</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Salva le impostazioni attuali del pannello come preset, per applicarle rapidamente ad altri progetti.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Nome del preset</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Applica preset al progetto</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Salva le impostazioni del modello del progetto attuale in un preset da riutilizzare.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Sovrascrivi preset</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Sovrascrivi il preset attuale con le ultime impostazioni del modello di questo progetto.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>I preset di sistema non possono essere eliminati</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Consigliamo di usare i preset dopo aver preso confidenza con le impostazioni del modello.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Se usi una sola lingua e parametri fissi, impostali una volta nel preset predefinito e i nuovi progetti lo seguiranno.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Scollega preset</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Per cambiare lingua serve un riavvio. Riavviare Quillon ora?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Icona nella barra di stato</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Modalità chiara</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>L&apos;impostazione predefinita è la modalità scura</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Riproduci suono</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Riproduci un suono al termine della trascrizione in blocco</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Configura lo stile dei sottotitoli dell&apos;anteprima video dell&apos;editor</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>L&apos;icona nella barra di stato può mostrare lo stato della registrazione e dà accesso rapido alla trascrizione live.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Nascondi etichette barra principale</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Mostra solo le icone delle azioni, nascondendo le etichette della barra degli strumenti principale.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Resta attivo</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Mantieni Quillon in background quando la finestra principale viene chiusa</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Con l&apos;opzione Resta attivo l&apos;icona nella barra di stato deve essere visibile, altrimenti l&apos;app non è raggiungibile.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Impedisci salvaschermo</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Impedisci il salvaschermo o la sospensione durante la trascrizione.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Visita il sito del tuo provider di posta per trovare il server SMTP e la porta.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Alcuni server di posta usano un indirizzo e-mail anche come account</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Nome mittente</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>E-mail mittente</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>Indirizzo e-mail della casella da cui inviare; le e-mail vengono inviate anche lì quando non è impostato un destinatario.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>Impostazioni SMTP</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Non usare qui la password principale della tua e-mail; crea una password per app o una casella separata.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Inviato correttamente a</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Esempio di impostazioni del server SMTP di Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Usa una password specifica per l&apos;app</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Formato usato dai sottotitoli dell&apos;anteprima</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>La chiave di stile ASS per il testo originale usa &quot;Style: ORI&quot;, per la traduzione &quot;Style: TRA&quot;.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Puoi disattivare queste opzioni per non inviare alcun dato di utilizzo o di arresto anomalo.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. La funzione di analisi registra eventi di utilizzo anonimi, come le funzioni usate, per migliorare l&apos;app.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>L&apos;analisi usa l&apos;SDK Mixpanel e le segnalazioni di arresto anomalo l&apos;SDK Sentry; su questo sistema entrambi restano solo nel log locale.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Le modifiche alla privacy richiedono un riavvio per avere effetto.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Nuova modalità di esecuzione</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Dalla v6.5 in poi la nuova modalità thread può migliorare la velocità di inferenza; disattivala se incontri problemi.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>La dimensione del carattere serve a sincronizzare quella dei sottotitoli SRT e influisce sull&apos;anteprima e sul video con sottotitoli impressi.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Modalità testo</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Usa per la trascrizione</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Usa per la traduzione</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Gruppo di progetti</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Più usate</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Tutte le lingue</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message id="textEurope">
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message id="textAfrica">
        <source>Africa</source>
        <translation>Africa</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>Medio Oriente</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Indica quali lingue si possono scegliere per trascrizione e traduzione nei selettori di lingua.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>Prova URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Scrivi il tuo JavaScript per elaborare in blocco le righe dei sottotitoli.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Crea automaticamente una nuova istantanea ogni volta che avvii una trascrizione live, così ogni sessione ha le sue righe.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Mostrare molte righe di dati può causare rallentamenti, e una nuova istantanea per ogni sessione mantiene veloce l&apos;editor.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Scorciatoie globali</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Se la finestra di trascrizione in tempo reale non è aperta, la scorciatoia apre prima la finestra del progetto stream predefinito.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Progetto stream predefinito</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Apri mini finestra</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Cambio modalità finestra</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Avvia o ferma registrazione</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Nuova istantanea automatica</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Attiva l&apos;opzione OpenAI Realtime nel selettore dei motori di trascrizione in tempo reale.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Nascondi selettore motore</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Programma di download</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Anteprima selettore di traduzione</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Supporta i motori di traduzione più diffusi, oltre ai modelli linguistici di grandi dimensioni e alla traduzione sul dispositivo.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Se usi un solo motore di traduzione, puoi attivare questa opzione per nascondere il selettore dei motori nel widget di traduzione.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Anteprima del widget di traduzione nell&apos;editor dei sottotitoli</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>È meglio prendere confidenza con le funzioni di base prima di attivare i plugin; ognuno aggiunge le sue opzioni all&apos;app.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Apri rapidamente la finestra di trascrizione live con una scorciatoia globale, anche quando Quillon è in background.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Attiva l&apos;opzione del motore Deepgram nel selettore dei motori di trascrizione.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Modelli di trascrizione</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon supporta diversi motori di trascrizione diffusi: whisper.cpp, Parakeet, il riconoscimento vocale di sistema e Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Registrazione schermo e audio di sistema</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Solo registrazione audio di sistema</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>La trascrizione in tempo reale richiede macOS 13 o successivo e il permesso di registrazione dello schermo per catturare lo schermo e l&apos;audio delle app.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>Su macOS 14.2 o successivo puoi attivare solo il permesso di registrazione dell&apos;audio di sistema, per catturare l&apos;audio delle app senza lo schermo.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>In modalità app puoi registrare e trascrivere l&apos;audio del microfono insieme all&apos;audio dell&apos;app.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Ottieni info video</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Scopri di più</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Trascina per cambiare l&apos;ordine di esportazione; i file combinati seguono quest&apos;ordine.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>Il template deve avere un nome nel menu per comparire qui.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>La combinazione modifica automaticamente gli orari dei sottotitoli, così ogni progetto segue la fine del precedente.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Formato di esportazione</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Configurazione in blocco</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Modifica in blocco i progetti selezionati</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Aumenta o riduci in blocco l&apos;intervallo di tempo delle righe, in millisecondi: valori positivi spostano in avanti, valori negativi indietro.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Puoi usare il ritardo sottotitoli dell&apos;anteprima video per trovare prima lo scostamento giusto.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>La strategia degli array di progetti si usa solo con un template; scegli un template.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>L&apos;editor di template richiede prima un progetto; apri un progetto e modifica lì il template.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Un progetto, un file</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Combina i sottotitoli dei progetti in un unico file</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Template con array di progetti</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Strategia di template con array di progetti: il template riceve tutti i progetti insieme, in &quot;projects&quot;.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Unisci traduzione all&apos;originale</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Unisce il testo tradotto al testo originale, consigliato per esportazioni che mostrano entrambi su una riga.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Dividi originale</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Divide le righe con testo originale e tradotto, spostando la seconda riga nel campo traduzione.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>In base ai comuni segni di punteggiatura di fine frase, divide e unisce le righe in modo che ognuna contenga frasi intere.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>A capo per caratteri</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Regola gli a capo all&apos;interno di un sottotitolo in base al numero massimo di caratteri per riga indicato.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Max caratteri</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>A capo nel campo traduzione</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Incolla testo formattato</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Incolla come righe un testo formattato su 3 colonne copiato da altre app (ora, parlante, testo).</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Riformatta in base alle parole chiave dei parlanti</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Estrae dall&apos;inizio di ogni riga i tag di parlante che iniziano con &quot;Sxxx:&quot; nella colonna dei parlanti.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Cancella sottotitoli musicali</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Analizza tutti i campi e, se un&apos;intera riga di un campo corrisponde ai segni di musica (come &quot;♪&quot; o &quot;[Music]&quot;), cancella la riga.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Configurazione in blocco dei parametri dei progetti completata</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Traduzione in blocco</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Unisci per parlante consecutivo</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Unisce tra loro i segmenti consecutivi dello stesso parlante.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Separati da a capo</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Multilingue, 77,7 MB. Il modello più veloce e meno preciso; adatto a prove rapide.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compila una volta l&apos;encoder CoreML da 15 MB prima del primo utilizzo; richiede un momento.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Multilingue, 148 MB. Veloce, con discreta precisione sul parlato chiaro.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compila una volta l&apos;encoder CoreML da 38 MB prima del primo utilizzo; richiede un momento.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Multilingue, 488 MB. Un buon equilibrio tra velocità e precisione.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Compila una volta l&apos;encoder CoreML da 168 MB prima del primo utilizzo; può richiedere qualche minuto.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Multilingue, 1,53 GB. Alta precisione, più lento e richiede più memoria.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Compila una volta l&apos;encoder CoreML da 569 MB prima del primo utilizzo; può richiedere diversi minuti.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Multilingue, 3,09 GB. Il primo modello large: alta precisione, lento.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compila una volta l&apos;encoder CoreML da 1,18 GB prima del primo utilizzo; può richiedere molto tempo.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Multilingue, 3,09 GB. Il modello large migliorato, con maggiore precisione in tutte le lingue.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compila una volta l&apos;encoder CoreML da 1,18 GB prima del primo utilizzo; può richiedere molto tempo.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Multilingue, 3,10 GB. Il modello più preciso, ma anche il più lento ed esigente.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compila una volta l&apos;encoder CoreML prima del primo utilizzo; può richiedere molto tempo.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Multilingue, 1,62 GB. Quasi la precisione di Large v3 a una velocità parecchie volte maggiore.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Compila una volta l&apos;encoder CoreML da 1,18 GB prima del primo utilizzo; può richiedere molto tempo.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (inglese)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Solo inglese, 77,7 MB. Il modello inglese più veloce.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compila una volta l&apos;encoder CoreML da 15 MB prima del primo utilizzo; richiede un momento.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (inglese)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Solo inglese, 148 MB. Veloce e più preciso in inglese del Base multilingue.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Compila una volta l&apos;encoder CoreML da 38 MB prima del primo utilizzo; richiede un momento.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (inglese)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Solo inglese, 488 MB. Un buon equilibrio tra velocità e precisione per l&apos;inglese.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Compila una volta l&apos;encoder CoreML da 163 MB prima del primo utilizzo; può richiedere qualche minuto.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (inglese)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Solo inglese, 1,53 GB. Alta precisione per l&apos;inglese, più lento.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Compila una volta l&apos;encoder CoreML da 567 MB prima del primo utilizzo; può richiedere diversi minuti.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Questi dati sono stati usati l&apos;ultima volta da una versione più recente di Quillon, che questa versione potrebbe non leggere correttamente. Non è stato modificato nulla. Riavvia la versione più recente, oppure sposta altrove i dati: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Il file del database è danneggiato ed è stato lasciato com&apos;era: %1

Ripristinalo da un backup o spostalo altrove, poi avvia di nuovo Quillon.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Impossibile avviare Quillon.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Impossibile avviare Quillon: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>La modifica non è stata salvata: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>il disco che contiene i dati di Quillon è pieno</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>non è possibile scrivere nella cartella dei dati di Quillon</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>il disco che contiene i dati di Quillon non è riuscito a leggere o scrivere</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>non è stato possibile scrivere i dati di Quillon</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>il database di Quillon «%1» è stato sostituito da un altro file mentre Quillon era in esecuzione</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>il database di Quillon «%1» è stato spostato o rimosso mentre Quillon era in esecuzione</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>la cartella dati di Quillon «%1» è stata sostituita da un’altra cartella mentre Quillon era in esecuzione</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>la cartella dati di Quillon «%1» è stata spostata o rimossa mentre Quillon era in esecuzione</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>il database di Quillon «%1» è stato spostato in «%2» mentre Quillon era in esecuzione</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>la cartella dati di Quillon «%1» è stata spostata in «%2» mentre Quillon era in esecuzione</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, quindi non è stato scritto nulla in ciò che ora si trova lì. Ciò che Quillon aveva è conservato in «%2». Esci da Quillon e avvialo di nuovo per continuare</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, quindi non è stato scritto nulla in ciò che ora si trova lì. Esci da Quillon e avvialo di nuovo per continuare</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon ha smesso di salvare le modifiche: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Non è possibile scrivere nella cartella dei dati di Quillon, quindi nessuna modifica verrà conservata: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Un altro Quillon sta usando questi dati e non risponde, quindi questo non è stato avviato: %1

Chiudi l&apos;altro o attendi che si sia avviato, poi riprova.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Il file del database era vuoto, quindi i progetti precedenti non sono stati trovati; Quillon si è avviato come al primo avvio: %1

Se hai un backup del file, chiudi Quillon e rimettilo al suo posto.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>Il file multimediale «%1» è cambiato da quando è stato creato il suo progetto: ora dura %2, prima durava %3. Le righe che finiscono dopo %2 sono contrassegnate.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>Il file multimediale «%1» non è quello da cui è stato creato il suo progetto: ora occupa %2, prima %3, e non se ne può leggere la durata.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Questa riga finisce dopo la fine del file, che ora dura %1.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>La lettura di questo file si è interrotta alla chiusura del programma. Premi «Rileggi il file» per leggerlo dall&apos;inizio.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Questo progetto era in attesa nella coda di esecuzione alla chiusura del programma. Avvialo per eseguirlo.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Rileggi il file</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Il portachiavi non ha conservato la chiave: viene usata fino alla chiusura di Quillon e verrà richiesta di nuovo al prossimo avvio.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Il portachiavi non ha conservato la password: viene usata fino alla chiusura di Quillon e verrà richiesta di nuovo al prossimo avvio.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>Il servizio in tempo reale sente l&apos;audio delle applicazioni e dello schermo, non il microfono: scegli un&apos;applicazione o lo schermo come sorgente, oppure un altro motore per il microfono.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>La registrazione si è interrotta: il servizio in tempo reale ha chiuso la connessione due volte di seguito. Riavviala quando il servizio risponde.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>Il file del database non può essere aperto ed è stato lasciato com&apos;è: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Estrazione audio non riuscita</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>In lavorazione</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Nessuno&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>Il lettore non ha potuto applicare un&apos;impostazione: %1 (codice %2, opzione &quot;%3&quot;).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>Lo schermo non può restare attivo durante la riproduzione video (codice %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>L&apos;intervallo di tempo è troppo breve per dare almeno 1 ms a ogni parte. Non è stato modificato nulla.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Sposta in una nuova finestra</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Chiudi le altre schede</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Chiudi tutte le schede</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Sposta nella finestra principale</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>L&apos;editor di questo progetto si apre qui.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Apri pagina di download</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Sei aggiornato.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Condividi via e-mail</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Consenti analisi di utilizzo</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Consenti segnalazione errori</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Mantieni un log locale</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>L&apos;ora di fine è prima dell&apos;ora di inizio.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Scrivi un intervallo come &quot;00:00:01,500 - 00:00:03,000&quot;.</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Non si possono ancora aggiungere indirizzi web: il download di media dal web è ancora in costruzione. Scarica tu il file, poi aggiungilo qui.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Il controllo degli aggiornamenti richiede l&apos;indirizzo di un feed di aggiornamenti, e non ne è impostato nessuno.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Il tuo feedback viene conservato su questo computer, nel file qui sotto. Non viene inviato da nessuna parte e nessuno risponderà; allega il file a una tua segnalazione se vuoi che qualcuno lo legga.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Salva feedback</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Salvato su questo computer</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>Il riconoscimento parlanti non ha assegnato un parlante a nessuna riga; l&apos;elenco dei parlanti non è cambiato.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Indirizzo del feed di aggiornamenti</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>Il feed di aggiornamenti richiede un indirizzo https://.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Controllo aggiornamenti non riuscito</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Si aprono solo indirizzi https e di posta.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>La porta SMTP deve essere tra 1 e 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>Il portachiavi non ha conservato la password.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Controllo automatico aggiornamenti</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Controlla gli aggiornamenti disponibili a ogni avvio dell&apos;app.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Ottieni info di debug di yt-dlp</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Controlla ambiente</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Per la maggior parte dei video la versione completa richiede FFmpeg per combinare video e audio. Installa il pacchetto ffmpeg con il gestore di pacchetti del sistema.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Copia il comando di installazione</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>I binari ffmpeg, ffprobe e deno devono trovarsi nella stessa cartella: a yt-dlp viene indicata quella cartella. deno è facoltativo.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Si consiglia di impostare i cookie con un file di cookie, perché la lettura dei cookie di un browser può fallire mentre il browser è aperto e può chiedere la password del portachiavi.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube rinnova spesso i cookie dell&apos;account nelle schede aperte del browser: esportali da una finestra privata e poi chiudi quella finestra.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp non installato</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Installalo con il gestore di pacchetti o imposta il percorso del tuo yt-dlp in modalità Personalizzata (per esempio: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>yt-dlp non può essere eseguito: il file non è eseguibile</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp non ha risposto in tempo</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Si possono scaricare solo indirizzi http e https</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Indica l&apos;URL del video che vuoi scaricare</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Download già avviato</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg non è installato; installarlo abilita formati avanzati come video e audio uniti e la conversione in MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Mostra informazioni di debug sulle interazioni HTTP, soprattutto per verificare che i cookie vengano inviati. I valori di cookie e autorizzazione sono nascosti.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Converti in MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Formati disponibili</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Non disponibile su questo sistema.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>La traduzione sul dispositivo non è disponibile su questo computer. Scegli un altro motore di traduzione per questo progetto.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>Il desktop chiede conferma all&apos;avvio della registrazione</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>La trascrizione live di altre applicazioni registra lo schermo e il loro audio. Su X11 lo schermo si può registrare senza chiedere; su Wayland il desktop chiede il tuo consenso ogni volta che inizia una registrazione.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>La trascrizione live può anche registrare solo l&apos;audio di altre applicazioni, senza lo schermo. Rileva verifica che il server audio lo fornisca.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Apri con l&apos;applicazione predefinita</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Sono mostrati solo i primi %1 del file.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Un sottotitolo è stato saltato perché la sua riga di tempo non era leggibile (riga %1). Gli altri sottotitoli sono stati importati.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Le impostazioni dei sottotitoli (posizione, dimensione, allineamento) sono state tralasciate, perché le righe non ne conservano: %1 (righe %2). Testo e tempi dei sottotitoli sono stati importati.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Sottotitoli saltati perché le righe di tempo non erano leggibili: %1 (righe %2). Gli altri sottotitoli sono stati importati.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Riconoscimento di sistema (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Modelli del riconoscimento di sistema</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Non è installato alcun modello del riconoscimento di sistema per %1. Installa il pacchetto Debian %2 per aggiungerlo.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>Il riconoscimento di sistema non ha un modello per %1; si possono usare solo le lingue il cui modello è installato.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Nessuna rete necessaria: il riconoscimento di sistema (pocketsphinx) e il suo modello inglese sono installati.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Usa il riconoscimento di sistema</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Per aggiungere un file di modello whisper.cpp (.bin) che hai già: Preferenze › Modelli › WhisperCPP › Locale › Aggiungi (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Punti di taglio</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>il file finito non può essere letto (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>il file finito dura %1 invece di %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>L&apos;esportazione non può essere salvata sopra il media da cui è creata (&quot;%1&quot;). Scegli un altro nome.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Questo desktop non ha un menu di condivisione per il testo: copia le righe (Ctrl+C) e incollale dove servono.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>La trascrizione live con %1 non è disponibile su questo computer.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Impossibile caricare il modello live: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>Il file del modello %1 in %2 manca o è danneggiato.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>Impossibile avviare la registrazione: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>La registrazione si è interrotta: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Nessun server audio ha risposto: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>Il server audio ha smesso di rispondere.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>Il dispositivo di ingresso %1 non è collegato.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>Il dispositivo di ingresso %1 non è più disponibile.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Impossibile scrivere il file di registrazione: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>Il disco è pieno, quindi la registrazione si è fermata. Quanto registrato fino ad allora è conservato in %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Una registrazione è stata interrotta l&apos;ultima volta che il programma si è chiuso. Quanto registrato è stato recuperato e conservato: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>Il servizio in tempo reale non è stato pronto in tempo, quindi la registrazione è stata interrotta.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>Il servizio in tempo reale ha chiuso la connessione.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Le righe sono state modificate fuori dall’editor, quindi la sua cronologia degli annullamenti riparte da qui.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Ogni sottotitolo va alla riga con il suo orario di inizio e di fine:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Ogni sottotitolo va alla riga del suo numero, contando dall’alto nella tabella:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Riga %1 (%2): &quot;%3&quot; diventa &quot;%4&quot;</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Il sottotitolo %1 (%2) non ha gli orari di nessuna riga e viene tralasciato.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Il sottotitolo %1 (%2) non ha una riga del suo numero e viene tralasciato.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Non c’è ancora nulla da annullare.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Impossibile passare il prompt di sistema al servizio in tempo reale, quindi la registrazione è stata interrotta: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 non sta riproducendo audio: vengono registrati tutti i programmi.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>Il programma %1 non è in esecuzione.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>Il programma %1 è stato chiuso.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>Impossibile inviare l&apos;e-mail di avviso per parola chiave: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Questo indirizzo e-mail non è utilizzabile: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>La finestra registrata è stata chiusa.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>La finestra registrata ha cambiato dimensioni.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>La condivisione dello schermo è terminata: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>Lo schermo condiviso non invia immagini.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>La condivisione dello schermo è stata rifiutata.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>La condivisione dello schermo è stata negata: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Nessun servizio di condivisione dello schermo risponde su questo desktop.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>Il servizio di condivisione dello schermo non ha risposto in tempo.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>Il servizio di condivisione dello schermo non ha concesso alcuno schermo.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Scegli di nuovo</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Ultima condivisione: uno schermo intero</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Ultima condivisione: una finestra</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>Il desktop chiede cosa condividere all&apos;avvio.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>Lo schermo registrato non è più collegato.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>La finestra da registrare non ha dimensioni.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>La finestra da registrare si trova fuori dallo schermo.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Impossibile registrare lo schermo: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Impossibile mixare le tracce audio, quindi la registrazione le mantiene separate: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Inserisci la chiave del servizio in tempo reale.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>Il servizio in tempo reale non è stato pronto in tempo.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Questo motore di traduzione non può funzionare qui. Scegli un altro motore di traduzione per questo progetto.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>Il server audio fornisce l&apos;audio delle altre applicazioni: la trascrizione live può registrarlo.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Letto come %1: il file non indica la sua codifica.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Nessun set di caratteri legge ogni byte di questo file, quindi il suo testo non è noto.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Alcuni caratteri non hanno posto in %1, quindi il file è stato salvato come UTF-8.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Nessun formato di sottotitoli per l’estensione «%1»</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>Il numero del sottotitolo non è un intero alla riga %1</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Riga dei tempi illeggibile alla riga %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Riga dei tempi illeggibile alla fine del file</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>Il sottotitolo finisce prima di iniziare alla riga %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Il sottotitolo finisce prima di iniziare alla fine del file</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Sottotitolo senza tempi né testo alla riga %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Sottotitolo senza tempi né testo alla fine del file</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Sottotitolo senza testo alla posizione %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Non è un file di sottotitoli di questo formato</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Questo file .sub contiene immagini di sottotitoli (VobSub), non testo; si possono leggere solo sottotitoli di testo</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>Il file di sottotitoli finisce a metà di un sottotitolo</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>Il testo non è valido nella codifica scelta</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Questo formato di sottotitoli non ha una forma di testo</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Questo formato di sottotitoli può solo essere letto</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>Modello SRT</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Testo con parlanti</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Dimensione originale</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>La trascrizione dal vivo con %1 non ha ancora un modello. Scegline uno in «%2» nella sezione «%3» delle opzioni dal vivo.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>La trascrizione dal vivo con %1 non ha ancora una lingua. Scegline una in «%2» nella sezione «%3» delle opzioni dal vivo.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>Il portachiavi non risponde: le chiavi salvate (dei servizi di traduzione, trascrizione, e-mail e LLM) non possono essere lette né salvate ora. Se chiede la sua password, inseriscila; altrimenti riavvia il portachiavi o accedi di nuovo. Verrà interrogato di nuovo tra pochi secondi.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>Il servizio in tempo reale ha rifiutato la chiave (%1). Controlla la chiave nelle impostazioni del tempo reale.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>Il servizio in tempo reale ha chiuso la connessione: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>Il servizio in tempo reale ha rifiutato la connessione (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>Il servizio in tempo reale ha chiuso la connessione prima che si aprisse. Controlla la chiave e l’indirizzo nelle impostazioni del tempo reale.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>La connessione al servizio in tempo reale non è riuscita: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>Il servizio in tempo reale ha inviato un messaggio che non è testo.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>La connessione al servizio in tempo reale si è interrotta.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>Il servizio in tempo reale ha inviato un messaggio che non è stato possibile leggere: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>La connessione al servizio in tempo reale è terminata.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>Impossibile scrivere l’evento: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>La connessione al servizio in tempo reale non è aperta.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Le finestre alte 200 pixel o meno non sono elencate (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Nessuna finestra di %1 può essere registrata: le finestre alte 200 pixel o meno vengono escluse. Ingrandiscine una o registra uno schermo.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>Il programma %1 non mostra alcuna finestra da registrare. Aprine una o registra uno schermo.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>L’esportazione automatica di «%1» non è stata eseguita: scegli una cartella di esportazione nelle sue impostazioni di automazione.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>L’esportazione automatica di «%1» non è stata eseguita: la sua cartella di esportazione %2 non è raggiungibile.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>L’esportazione automatica di «%1» non è stata eseguita: scegli cosa esportare nelle sue impostazioni di automazione.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Standard</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>build</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Speriamo di migliorare la tua produttività.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Rimuovi le parole riempitive</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Unisci le righe in frasi</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Nomi degli speaker in maiuscolo</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Righe non tradotte</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Traduci tutte le righe</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Scena precedente</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Scena successiva</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Mostra traduzione</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Impostazioni della forma d’onda</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Anteprima a sinistra della tabella</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Anteprima a destra della tabella</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Collegamento simbolico</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Cerca in:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Nome file:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>File di tipo:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Cartella superiore</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Crea nuova cartella</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Vista dettagli</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Data modifica</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Posizioni recenti</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Mostra file nascosti</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Ogni spezzone contiene esattamente i fotogrammi del suo intervallo: si codificano solo i fotogrammi da un taglio al fotogramma chiave successivo e pochi prima della sua fine, il resto viene copiato così com’è (i media che non si possono copiare così vengono codificati per intero).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>L’immagine è stata codificata in %1: non è installato alcun codificatore per l’immagine della sorgente.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Il file ora occupa %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>Il file ora dura %1 e occupa %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Il file è cambiato dopo che ne è stato creato questo progetto: il progetto contiene ciò che il file conteneva prima. Aggiungi di nuovo il file per un progetto del file com&apos;è ora.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Il file è diventato più corto dopo che ne è stato creato questo progetto: il progetto contiene ciò che il file conteneva prima. Aggiungi di nuovo il file per un progetto del file com&apos;è ora.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon si sta chiudendo, quindi non è stato aperto nulla. Avvialo di nuovo quando si sarà chiuso.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>Il portachiavi non ha conservato la chiave, quindi non è memorizzata.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Questo è il file da cui è stato creato il progetto &quot;%1&quot;.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Questi file esistono già:
%1
Vuoi sostituirli?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (non legge questo file)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Letto come %1, modificato</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Rileggi</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>Le righe di %1 sono state modificate dopo la lettura del file. Rileggerlo come %2 ne rifà le righe; le righe modificate restano come versione «%3».</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1 non può essere letto come %2: alcuni dei suoi byte non sono testo in quella codifica.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Letto come %1, come scelto.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Letto come %1: il file non indica la sua codifica. «Riapri con codifica» nel menu del progetto lo legge in un&apos;altra.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Riapri con codifica…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Nulla è stato sostituito: nessuna riga mostrata contiene «%1».</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>Il file è vuoto: non contiene sottotitoli.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Non è stato possibile leggere alcun sottotitolo dal file: non contiene sottotitoli con tempi.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Non aggiunti, perché un progetto si crea solo da file audio e video e da file di sottotitoli SRT e FCPXML:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>impossibile scrivere nella cartella «%1» (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Impossibile creare la clip.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>Il lettore non può mostrare i sottotitoli: non è stato possibile scrivere il loro file. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>L’ultima esecuzione è stata interrotta alla chiusura del programma. Avviala per eseguirla di nuovo.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>L’ultima esecuzione è stata interrotta alla chiusura del programma; le righe che aveva salvato sono conservate. Avviala per riprendere da dove si era fermata.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>L’istantanea non è stata creata: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>La tua modifica non è stata salvata: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Questo file è stato aggiunto come progetto e lo attende: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Questi file sono stati aggiunti come progetti e lo attendono: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>Il file non può essere salvato sopra il file multimediale del progetto «%2» («%1»). Scegli un altro nome.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>Il server dell’indirizzo ha rifiutato la connessione.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>Il nome del server dell’indirizzo non è noto: controlla l’indirizzo e la rete.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>La pagina dell’indirizzo non esiste (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>Il server non consente di leggere questa pagina.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>Il downloader non trova alcun contenuto multimediale a questo indirizzo.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>Il downloader non è riuscito a scaricare il contenuto a questo indirizzo; la sua risposta è nel registro dei download.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>Il downloader è terminato senza il file che indicava: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Accesso ad array e stringhe (first, last, count, per indice)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>Il carattere di controllo «+» conserva gli spazi precedenti.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>Il carattere di controllo «-» elimina gli spazi successivi.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>L’espressione where esclude gli elementi per cui risulta falsa.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>Il blocco for imposta alcune variabili disponibili nel ciclo.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>vero al primo passaggio del ciclo</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>vero all’ultimo passaggio del ciclo</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>il passaggio corrente del ciclo (contato da 1)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>il passaggio corrente del ciclo (contato da 0)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>il numero totale di passaggi del ciclo</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if o ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>per commenti che non compaiono nell’output del modello</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Le miniature vanno prima create nell’editor dei sottotitoli</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Modello %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>Formato SRT</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n progetto</numerusform><numerusform>%n progetti</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>Aprire %n editor?</numerusform><numerusform>Aprire %n editor?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n riga</numerusform><numerusform>%n righe</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n spezzone</numerusform><numerusform>%n spezzoni</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n elemento</numerusform><numerusform>%n elementi</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n modello</numerusform><numerusform>%n modelli</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Scorri all’ultima riga</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Mostra o nascondi i controlli di riproduzione</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Download da %1 rifiutato: sono consentiti solo indirizzi https.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Impossibile scrivere il file del modello: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>Il file scaricato è troppo piccolo (%1 byte) per essere un modello.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Impossibile leggere il file del modello: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>Il file scaricato è danneggiato: il suo checksum non corrisponde a quello pubblicato. Non è stato sostituito nulla.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>Il file scaricato non è un modello utilizzabile: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Impossibile spostare il file del modello al suo posto: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Il download del modello si è interrotto.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>Il server del modello ha risposto %1 per %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>Il server del modello ha inoltrato il download a un altro indirizzo (%1), cosa non consentita.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Il download del modello è incompleto: sono arrivati %1 byte su %2.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>Il nome file del modello «%1» non è consentito.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Non è noto alcun checksum per %1, quindi non può essere scaricato in sicurezza.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>file del modello non trovato</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>non è un file di modello (una cartella o un file speciale)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>il file del modello è vuoto (0 byte)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>file del modello non leggibile (permesso negato)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>non è un file di modello GGUF</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>La richiesta non ha ricevuto dati per %1 secondi ed è stata terminata.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>Il ruolo «%1» non ha ricevuto risposta per %2 su %n richiesta: %3</numerusform><numerusform>Il ruolo «%1» non ha ricevuto risposta per %2 su %n richieste: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>il servizio ha risposto con un testo vuoto</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>la risposta del servizio è lunga %1 caratteri, per un testo di %2 caratteri</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>La nota sarebbe lunga %1 caratteri, più dei %2 che una nota può contenere; è stata lasciata com’era.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>La risposta al test non è una traduzione: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Questo video va ricodificato per intero (%1): servono %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>video %1</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>gruppi di immagini aperti (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>un&apos;immagine ruotata</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>un&apos;immagine interlacciata</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>un formato d&apos;immagine insolito</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>un profilo insolito</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>contenitore %1</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>uscita in un altro tipo di file</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>l&apos;immagine non è il primo flusso</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>circa %n min</numerusform><numerusform>circa %n min</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>circa %n s</numerusform><numerusform>circa %n s</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Impossibile ottenere il catalogo dei modelli online: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Impossibile leggere il catalogo dei modelli online.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Il servizio Deepgram ha risposto HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Nessuna risposta scritta: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>La trascrizione di «%1» si è fermata: %2. Le righe già scritte sono conservate e può essere riavviata.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Eliminazione dei progetti…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Ripristino dei progetti…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>non è un database che questa versione di Quillon può leggere</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Spostamento dei progetti…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Accodamento dei progetti…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Aggiunta dei progetti…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>La cartella «%1» è di sola lettura: non vi si può scrivere nulla.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon non ha il permesso di scrivere nella cartella «%1».</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>«%1» è un file, non una cartella.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>Impossibile creare la cartella «%1».</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Scegli una cartella in cui QuickCut possa scrivere.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Il preset «%1» indica un motore che questa versione non conosce; è stato escluso.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>Il preset «%1» contiene un&apos;impostazione che questa versione non conosce; è stato escluso.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Il progetto «%1» indica un motore che questa versione non conosce; è stato escluso.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>Il progetto «%1» contiene un valore che questa versione non conosce; è stato escluso.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>In attesa, non ancora aggiunti (%1): %2. Verranno aggiunti non appena sarà di nuovo possibile salvare le modifiche.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>Una riga del progetto «%1» contiene un valore che questa versione non conosce; è stata esclusa dal suo editor.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Segmento %1, da %2 a %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>Impossibile creare il video unito «%1».</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>Impossibile creare l’audio unito «%1».</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Questi segmenti sono stati ricodificati, con una qualità inferiore a una copia della sorgente, perché il loro taglio sui fotogrammi chiave non è riuscito:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Questo video deve essere ricodificato per intero (%1): mancano %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Questo video deve essere ricodificato per intero (%1): mancano %2. Procede più lentamente del previsto (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Questo video deve essere ricodificato per intero (%1): mancano %2. Procede più velocemente del previsto (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>es.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>o</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>nome del parlante</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Questo è il primo parlante.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – traduzione (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segmenti (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Trascrizione (.txt)</translation>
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
        <translation>Filtro parlanti</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Elenco di progetti (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Elenco di progetti (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Leggimi</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>può
 può--&gt; non può</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Scegli prima un template: il formato di esportazione è «Template» e non è scelto alcun template.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>Il template «%1» scrive le righe di un solo progetto e non percorre «projects», quindi la strategia «%2» non scriverebbe alcun progetto. Scegli un template che percorra «projects» (come «Project Array Markdown») o un’altra strategia.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n file scritto.</numerusform><numerusform>%n file scritti.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n progetto non ha trascrizione ed è stato saltato: %1.</numerusform><numerusform>%n progetti non hanno trascrizione e sono stati saltati: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n riga cancellata è stata esclusa dall’SRT.</numerusform><numerusform>%n righe cancellate sono state escluse dall’SRT.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n cartella monitorata</numerusform><numerusform>%n cartelle monitorate</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n gruppo di progetti</numerusform><numerusform>%n gruppi di progetti</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>Il preset «%1» è stato eliminato. Ciò che lo usava prende d’ora in poi le impostazioni predefinite: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Questa riga inizia prima che finisca la riga sopra.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n riga finirebbe prima di 0:00 e verrebbe tagliata lì.</numerusform><numerusform>%n righe finirebbero prima di 0:00 e verrebbero tagliate lì.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n riga resterebbe senza durata.</numerusform><numerusform>%n righe resterebbero senza durata.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n riga inizierebbe prima che finisca quella sopra.</numerusform><numerusform>%n righe inizierebbero prima che finisca quella sopra.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Spostare comunque le righe? Quelle righe saranno segnate nella tabella.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Questo media non ha audio, quindi non c’è forma d’onda.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>Il progetto «%1» non ha alcun media da cui riprodurre questa riga.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>la trascrizione del servizio è lunga %1 caratteri, per %2 secondi di parlato</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n risultato dal vivo non è stato scritto: %1</numerusform><numerusform>%n risultati dal vivo non sono stati scritti: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n progetto ha preso le impostazioni di «%1».</numerusform><numerusform>%n progetti hanno preso le impostazioni di «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n progetto ha preso il formato di download che contiene «%1».</numerusform><numerusform>%n progetti hanno preso il formato di download che contiene «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n progetto non ha alcun formato che contenga «%1» ed è rimasto com’era: %2.</numerusform><numerusform>%n progetti non hanno alcun formato che contenga «%1» e sono rimasti com’erano: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n progetto ha preso le lingue dei sottotitoli «%1».</numerusform><numerusform>%n progetti hanno preso le lingue dei sottotitoli «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n progetto verrà scaricato.</numerusform><numerusform>%n progetti verranno scaricati.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n progetto era già scaricato ed è stato saltato: %1.</numerusform><numerusform>%n progetti erano già scaricati e sono stati saltati: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>%n progetto è stato rifiutato dal programma di download: %1.</numerusform><numerusform>%n progetti sono stati rifiutati dal programma di download: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n progetto è uscito dalla coda di esecuzione.</numerusform><numerusform>%n progetti sono usciti dalla coda di esecuzione.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Nessuna parola chiave impostata, quindi nessun progetto è stato modificato.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>L’audio di questo media non è ancora decodificato, quindi non c’è forma d’onda: viene decodificato quando il media viene trascritto.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Riga %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>&quot;%1&quot; accetta un testo, non %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>&quot;%1&quot; accetta un tempo in millisecondi, 0 o più, non %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>&quot;%1&quot; accetta un numero, non %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>&quot;%1&quot; accetta true o false, non %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>&quot;%1&quot; accetta un elenco di testi, non %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>La riga finirebbe (%1) prima di iniziare (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>&quot;%1&quot; sarebbe lungo %2 caratteri; qui una riga può contenerne al massimo %3.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>un oggetto</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>un elenco</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n riga è rimasta com’era: lo script le ha dato valori che non può contenere.</numerusform><numerusform>%n righe sono rimaste com’erano: lo script ha dato loro valori che non possono contenere.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>Le frasi di processAllRows non sono state scritte; la sua %n riga resta com’era.</numerusform><numerusform>Le frasi di processAllRows non sono state scritte; le sue %n righe restano com’erano.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… %n altra riga del registro è stata omessa.</numerusform><numerusform>… altre %n righe del registro sono state omesse.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>In attesa della risposta del servizio… %1 s</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Le sue righe sono già in %1: scegli un&apos;altra lingua di destinazione.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… e %n altra.</numerusform><numerusform>… e altre %n.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Progetti tradotti: %1 di %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Non tradotti, e perché:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>Traduzione di %n progetto…</numerusform><numerusform>Traduzione di %n progetti…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Il file unito «%1» è stato scritto nella cartella «%2».</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n spezzone è stato scritto nella cartella «%1».</numerusform><numerusform>%n spezzoni sono stati scritti nella cartella «%1».</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>Nella cartella ci sono anche i file che QuickCut conserva per questo media: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Colore: %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Non monitorata</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Attiva per monitorare questa cartella</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Non è stato incollato nulla: il testo ha %1 caratteri e l’editor di codice ne accetta al massimo %2 alla volta.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Forma d&apos;onda</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Sposta l&apos;inizio della riga %1</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Sposta la fine della riga %1</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Colori disattivati: i testi oltre 1 MiB sono mostrati senza colori di sintassi.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 «%2»: contiene un valore che questa versione non conosce, quindi è stato escluso.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 del progetto «%2»: contiene un valore che questa versione non conosce, quindi è stato escluso.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Voce del dizionario</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Esecuzione della trascrizione</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Segmento audio</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Formato multimediale</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Messaggio di chat</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Modello di esportazione</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Canale di chat</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Connessione a un modello linguistico</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Ricerca salvata</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Passo di annullamento</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Capitolo</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Kit di testo</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Cartella monitorata</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>La cartella della cache non esiste: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Non è una cartella: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>La cartella della sessione si trova fuori dalla cartella della cache: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Intervallo di tempo non valido: la fine deve essere successiva all’inizio</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Intervallo di tempo non valido: l’inizio coincide con la fine</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[annullato]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Il file non ha alcun canale audio</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Errore sconosciuto (nessun codice di uscita)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Errore ffmpeg sconosciuto</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Nessuna traccia audio trovata</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Impossibile creare il buffer audio</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Indice della traccia fuori intervallo</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>la lettura è stata annullata</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>nessuna risposta dal file entro %1 s</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>impossibile caricare le librerie FFmpeg: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>impossibile aprire il media: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>impossibile decodificare l&apos;audio</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>impossibile convertire l&apos;audio</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>nessun decodificatore per l&apos;audio</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>impossibile aprire il decodificatore</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>impossibile leggere il media</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>una parte non ha immagine</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>impossibile creare il file</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>impossibile descrivere l&apos;immagine</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>impossibile creare il filtro dei set di parametri</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>impossibile descrivere il suono</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>impossibile copiare i capitoli</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>impossibile passare i set di parametri dell&apos;immagine</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>fotogramma chiave di una parte non trovato</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>le unità delle parti differiscono</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>impossibile spostarsi nella sorgente</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>impossibile leggere il suono</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>niente da unire</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>impossibile creare il file del suono</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>impossibile copiare la descrizione di un flusso</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>impossibile scrivere il file del suono</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>impossibile iniziare il file del suono</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>impossibile leggere la sorgente</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>impossibile scrivere il suono</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>impossibile completare il file del suono</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 non è installato</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>impossibile creare un codificatore</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>impossibile creare il file del bordo</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>il codificatore ha rifiutato le impostazioni del bordo</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>impossibile creare il flusso del bordo</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>impossibile descrivere il flusso del bordo</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>impossibile scrivere il file del bordo</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>impossibile iniziare il file del bordo</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>il codificatore del bordo ha rifiutato un fotogramma</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>il codificatore del bordo non è riuscito alla fine</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>il codificatore del bordo non è riuscito</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>impossibile scrivere il bordo</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>impossibile completare il file del bordo</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>nessun decodificatore per l&apos;immagine della sorgente</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>impossibile creare un decodificatore</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>impossibile andare al fotogramma chiave</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>impossibile decodificare la sorgente</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>fotogramma chiave non trovato</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>la parte codificata non ha immagine</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>ID flusso %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>profilo %1, livello %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>la parte del codificatore differisce: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>il suo bordo non è stato codificato</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg non è riuscito</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>la soglia di rilevamento delle scene non è un numero da 0 a 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>nessun flusso</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg non è stato avviato</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>un nome di file contiene un a capo</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>La voce non ha una frequenza di campionamento.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>Impossibile ricampionare la voce.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Niente da pronunciare: le righe selezionate non contengono testo.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>La generazione vocale parla tramite espeak-ng, che qui non ha trovato dati vocali. Installa il pacchetto espeak-ng-data (per esempio: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>mancante: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>non scrivibile: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>non è un WAV PCM a 16 bit: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Impossibile leggere il file dei livelli della forma d&apos;onda: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Impossibile leggere l&apos;audio della forma d&apos;onda: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>L&apos;audio della forma d&apos;onda non è un file WAV leggibile: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>L&apos;audio della forma d&apos;onda è troncato: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Impossibile analizzare l&apos;audio della forma d&apos;onda.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>il file è troncato o danneggiato</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>Impossibile disegnare l&apos;immagine della forma d&apos;onda.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>La forma d&apos;onda è stata annullata.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>Impossibile avviare ffmpeg: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg non è riuscito a decodificare l&apos;audio per la forma d&apos;onda (codice %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Impossibile leggere il nome del file (UTF-8 non valido): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Nessun permesso per aprire la cartella di: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Non è un file normale: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Impossibile accedere al file: %1 (nessun permesso di lettura)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Il file è vuoto: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Non è un file multimediale, oppure il file è danneggiato: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Nessuna traccia audio rilevata nel file: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>Il file multimediale finisce prima, solo %1 s di %2 s sono stati letti; il file è danneggiato o incompleto: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Il file non ha risposto in tempo: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Nessun permesso di lettura: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Cartella di destinazione non trovata: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Impossibile creare il file di destinazione: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Spezzone %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Punto di taglio %1 a %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Nome del ruolo</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Opzioni della chat</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Blocca il modello</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Sblocca il modello</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Messaggio da inviare</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Indirizzo della playlist</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Nessun programma installato ha la voce «%1».</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>il file non contiene alcuna traccia</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>nessuna memoria per una traccia</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>il file non contiene alcun contenuto multimediale</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>nessun codificatore AAC</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>nessun codificatore PCM</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>nessun ciclo principale</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>nessuna risposta in tempo</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>la connessione è stata rifiutata</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>il server audio ha negato l’accesso</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>il dispositivo audio non c’è</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>Il server di posta ha rifiutato il nome utente o la password</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Non è stato possibile stabilire una connessione sicura (TLS) con il server di posta</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>Il server di posta ha rifiutato il messaggio, oppure la connessione con esso si è interrotta</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>nessuna cartella temporanea privata</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>il file esiste già: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>non è stato possibile mettere la copia al suo posto: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>nessun codificatore video %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>nessuna memoria per l’immagine</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>nessun codificatore audio %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>il fotogramma non può essere ridimensionato</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>il file mixato contiene %1 tracce audio</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>il file mixato non ha immagine</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>il file mixato dura %1 s invece di %2 s</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>non è un file WAV a 16 bit o in virgola mobile</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Tipo di contenuto sconosciuto: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Tipo di elemento sconosciuto: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Valore non valido per l’enumerazione.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Nome della funzione mancante.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>chiave non trovata</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>valore non trovato</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>tipo non corrispondente</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>dati danneggiati</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 in %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>il messaggio</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>il valore</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>Il messaggio supera %1 byte.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>Il messaggio è annidato per più di %1 livelli.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>Il messaggio non è JSON valido.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Il numero non è un valore intero entro 64 bit.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Dati audio codificati in base64 non validi.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>Atteso %1, trovato %2.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Nessun valore associato alla chiave «%1».</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Atteso un valore per la chiave «%1», trovato null.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>un intero</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>un numero</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>una stringa</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>un array</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>un booleano</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>la risposta non è JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>la risposta non è un elenco (%1, codice -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>la risposta non contiene alcuna traduzione</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>la risposta non può essere letta</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>la quota di caratteri è esaurita (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>la risposta non ha «translations» (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>una traduzione nella risposta non può essere letta</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>la risposta del server locale non è JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>la risposta del server locale non ha «code»</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>il server locale ha risposto con il codice %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>la risposta del server locale non contiene alcuna traduzione</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>la risposta è vuota (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>la pagina non contiene alcuna traduzione (HTTP %1; una pagina di consenso o un layout cambiato)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>il modello non ha risposto nulla</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>la richiesta è stata rifiutata (HTTP 403; controlla la chiave e l’indirizzo)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>il servizio ha rifiutato la richiesta</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>il servizio ha rifiutato la richiesta (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>codice %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>l’endpoint non è un indirizzo http o https (%1, codice -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>la chiave viene inviata solo tramite https o a questo computer</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>il token viene inviato solo tramite https o a questo computer</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>l’indirizzo non può essere costruito</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>l’indirizzo non è un indirizzo http o https</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>nessun indirizzo impostato per il tipo di host scelto</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>l’indirizzo del servizio non può essere usato</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>il modello non può essere elaborato: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>nessuna risposta</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>il server ha inviato una risposta vuota (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>la risposta del server non è JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>l’indirizzo della pagina non può essere costruito</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>la risposta non ha «translatedText» (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>l’indirizzo del server «%1» non può essere usato</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Impossibile inizializzare il contesto Whisper: %1, percorso: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Memoria insufficiente per la trascrizione Whisper</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>La trascrizione Whisper non è riuscita</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>non è un modello %1 (firma errata)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>l’intestazione è troncata</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>l’intestazione di un tensore è troncata</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>l’intestazione di un tensore è fuori intervallo</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>un tensore ha un tipo di elemento sconosciuto</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>un tensore ha una forma impossibile</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>i dati del tensore sono troncati</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>il vocabolario è troncato</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>il vocabolario è fuori intervallo</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>il file non può essere aperto</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>gli iperparametri sono fuori intervallo</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>i filtri mel sono troncati</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>i filtri mel sono fuori intervallo</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>file del modello troppo piccolo (%1 byte), forse danneggiato</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params non ha restituito nulla (il modello potrebbe essere danneggiato o incompatibile)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Impossibile caricare il modello Parakeet: %1, percorso: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>i filtri mel sono troncati o fuori intervallo</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>la finestra è troncata o fuori intervallo</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>le durate sono troncate</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>non è un modello Parakeet utilizzabile (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>nessun motore di calcolo in %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>la libreria Parakeet ha rifiutato il modello</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>L’audio è troppo lungo per un’unica esecuzione di Parakeet</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Il riconoscimento Parakeet non è riuscito</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>impossibile caricare il modello: questa build non ha un motore whisper.cpp</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>impossibile caricare il modello: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>Controllo preliminare di QuickCut non riuscito: file di uscita mancante: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>File di segmento QuickCut mancante: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>non è un file WAV PCM a 16 bit: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>L’esportazione del segmento audio non è riuscita (stato=4, messaggio=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>Impossibile creare AVAssetExportSession.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>L’esportazione del segmento audio è terminata ma il file di uscita manca: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>Impossibile rimuovere %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Impossibile creare il documento Word: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>impossibile rileggere l’archivio</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Impossibile accedere al file multimediale.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>Impossibile creare il documento PDF.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON annidato per più di %1 livelli</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 deve essere un numero intero</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 deve essere un numero intero pari o superiore a 0</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 non è un numero finito</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>il modello di ricerca è vuoto</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>il modello di ricerca supera i %1 caratteri</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>modello di ricerca non valido alla posizione %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>il modello di ricerca impiega troppo tempo a trovare corrispondenze</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>Il servizio ha inviato una risposta senza dati.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>Il servizio ha risposto con lo stato HTTP %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>Il servizio ha risposto con lo stato HTTP %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Una parte della risposta in streaming non è testo UTF-8 ed è stata scartata.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Impossibile leggere la risposta: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Impossibile leggere la risposta: %1 in &quot;%2&quot;.</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>Impossibile scrivere la richiesta: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Errore di risposta (stato %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Errore di decodifica (stato %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Errore di richiesta: nessun indirizzo del server in &quot;%1&quot;</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Errore di richiesta: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>impossibile creare la cartella di %1</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>impossibile rimuovere %1</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>nessun indirizzo del feed degli aggiornamenti</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>il feed non indica alcuna versione</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>l&apos;e-mail è stata annullata</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>impossibile avviare il client di posta</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>impossibile leggere l&apos;allegato %1</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>L&apos;indirizzo del servizio in tempo reale non è un indirizzo valido.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>L&apos;indirizzo del servizio in tempo reale deve usare wss:// (ws:// solo verso questo computer), così la chiave non viene mai inviata in chiaro.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella del progetto %1.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>è stato rifiutato un reindirizzamento a un indirizzo che non è http né https</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>l&apos;esecuzione è stata annullata</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>l&apos;esecuzione è stata interrotta</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>lo script è stato fermato: è stato in esecuzione per più di %1 secondi</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>lo script è stato fermato: ha esaurito la memoria (più di %1 MB)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>lo script è stato fermato: l’esecuzione è stata annullata</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>scrittura negli appunti rifiutata: più di %1 scritture in un’esecuzione</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>salvataggio su file rifiutato: più di %1 finestre di salvataggio in un’esecuzione</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>la risposta non è testo UTF-8</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>il nome di un’intestazione deve essere un token e un valore non deve spezzare la riga; non è stata salvata</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>nessuna rete per la richiesta</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>una richiesta non può attendere sul thread che la esegue</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>riga %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 accetta un array di righe</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st accetta una riga o null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>una larghezza &quot;*&quot; non è supportata</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>una precisione &quot;*&quot; non è supportata</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>una larghezza superiore a %1 non è supportata</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>una precisione superiore a %1 non è supportata</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>il formato termina nel mezzo di una conversione</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>la conversione &quot;%1&quot; non è supportata</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>un formato contiene al massimo %1 conversioni</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: al massimo %2 caratteri</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>formato non valido &quot;%1&quot;: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>le virgolette doppie in un campo senza virgolette vanno raddoppiate.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>a un campo tra virgolette mancano le virgolette doppie di chiusura.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>un campo tra virgolette deve essere seguito da un separatore o da un a capo.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>modello non disponibile</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon sta riproducendo un video</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>non è un ID di progetto Deepgram: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>impossibile caricare il modello vocale di %1</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>impossibile leggere la grammatica di riconoscimento</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>impossibile avviare il decodificatore vocale</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>il decodificatore vocale non riesce a leggere l&apos;audio</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>il riconoscimento richiede audio mono a 16 kHz: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>La maggior parte degli errori di trascrizione di Deepgram nasce da una lingua e un modello che non corrispondono. Visita %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Il test del modello è stato annullato.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>annullato dall&apos;utente</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>rifiutato (codice %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>nessuna risposta entro %1 s</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>la risposta non è un singolo oggetto JSON</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>la risposta non è un oggetto JSON</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>la risposta non contiene alcun messaggio</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>il messaggio della risposta non ha contenuto</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Rimuove le parole riempitive (&quot;um&quot;, &quot;uh&quot;, ...) da ogni riga. Una riga fatta solo
di riempitivi viene contrassegnata da correggere, non svuotata in silenzio.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Unisce le righe in frasi: il testo di ogni riga viene diviso dopo &quot;.&quot;, &quot;?&quot; e
&quot;!&quot;, e ogni frase diventa una riga a sé, con i tempi delle righe da cui
proviene.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Mette in maiuscolo il nome del parlante di ogni riga che ne ha uno.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>La libreria comune, valutata prima di ogni processore. Le sue funzioni di
supporto usano solo i ponti dell&apos;ambiente di esecuzione (console.log, qnLib,
_http) e lodash. Tutto ciò che è condiviso è dichiarato con var o function, così
i processori lo vedono.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Scrive tutti gli argomenti su una sola riga del log, gli oggetti tramite il loro
toString().</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Mette un testo negli appunti.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Propone di salvare un testo con il nome di file suggerito.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Parole che in una trascrizione non hanno significato, riconosciute solo intere e
senza distinzione tra maiuscole e minuscole.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>Il testo senza parole riempitive (e senza la virgola che le segue), con gli
spazi sistemati.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>Il testo con la prima lettera maiuscola.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Mette il numero della riga davanti al suo testo: &quot;1. Ciao&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Elimina le righe che descrivono solo un suono: &quot;[musica]&quot;, &quot;(applausi)&quot;, &quot;♪ ...
♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Manda a capo le righe lunghe: una riga di più di maxLength caratteri viene
divisa all&apos;ultimo spazio prima di quella lunghezza, e il resto va a capo su una
seconda riga.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Unisce le righe in frasi: i testi delle righe vengono divisi ai segni di fine
frase qui sotto, e ogni frase diventa una riga a sé, con i tempi delle righe da
cui proviene.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Sostituisce parole o segni ovunque: ogni coppia indica cosa cercare e cosa
mettere al suo posto.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Rimuove una parola riempitiva all&apos;inizio di una riga (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Fa iniziare ogni riga con la maiuscola.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Copia i testi delle righe negli appunti, uno per riga.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Traduce ogni riga tramite un altro servizio di modelli linguistici che usa il
diffuso formato chat-completions. Prima sostituisci indirizzo, modello e chiave
con quelli del tuo servizio: i valori qui sotto sono segnaposto e non
raggiungono alcun servizio.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Contrassegna le righe che pongono una domanda, così risaltano nella tabella.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Salva le righe con i loro tempi in un file di testo; un pannello di salvataggio
chiede dove.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Divide le righe che contengono più frasi in una riga per frase; il tempo della
riga viene ripartito in base alla lunghezza delle frasi.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Una sequenza per Premiere Pro (XML di interscambio di Final Cut Pro 7): una clip di testo per
riga su una traccia video, alla frequenza fotogrammi del progetto (25 se non ne ha). I tempi
sono conteggi di fotogrammi; 23.98, 29.97 e 59.94 sono timebase 24, 30 e 60 con ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Un file di sottotitoli per l&apos;effetto SubCap di Media Composer (la forma Avid DS), a 25
fotogrammi al secondo. I timecode contano da 00:00:00:00; per una sequenza che inizia a
10:00:00:00, imposta start a 900000 (il suo conteggio di fotogrammi a 25 fps), per
01:00:00:00 a 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Marcatori per la finestra Markers di Media Composer (Import Markers): un marcatore per riga
sulla traccia V1, al suo primo fotogramma contato dall&apos;inizio della sequenza, lungo quanto la
riga, con il parlante come utente del marcatore e il testo come suo commento. I fotogrammi
seguono la frequenza fotogrammi del progetto (25 se non ne ha; 23.98, 29.97 e 59.94 contano
24, 30 e 60 per secondo di timecode).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Più progetti in un solo CSV: &quot;projects&quot; contiene ogni progetto esportato insieme (uno quando si
esporta un solo progetto); una linea per riga, prima il nome del progetto.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Più progetti in un solo testo Markdown: &quot;projects&quot; contiene ogni progetto esportato insieme
(uno quando si esporta un solo progetto), ciascuno con le sue righe.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha con la traduzione: ogni evento mostra il testo della riga e, sotto,
nello stile Translation più piccolo, la sua traduzione. La dimensione dello script è quella del
video (1920 × 1080 quando il progetto non ne ha).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: la dimensione dello script è quella del video (1920 × 1080 quando il
progetto non ne ha), il parlante va nel campo Name, gli a capo diventano \N e corsivo, grassetto
e colori del carattere della riga diventano override ASS.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>XML di sottotitoli per Flame e Smoke: un titolo per riga, alla frequenza fotogrammi del progetto
(25 se non ne ha; 23.98, 29.97 e 59.94 contano 24, 30 e 60 fotogrammi per secondo di timecode,
non-drop-frame), timecode da 00:00:00:00. Un a capo in una riga si scrive come &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Uno script di shell che invia ogni riga a un servizio web con curl, come un modulo che curl
codifica per URL. Ogni testo sta tra apici singoli, ogni apostrofo al suo interno scritto come
&apos;\&apos;&apos; perché la shell legga il testo così com&apos;è. Cambia URL con l&apos;indirizzo del servizio.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (la forma di testo temporizzato che leggono i player web).
I tempi sono tempi media in ore:minuti:secondi.millisecondi; corsivo, grassetto, sottolineato e
barrato della riga sono span (il filtro ttml). Imposta xml:lang sulla lingua.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Marcatori di timeline per DaVinci Resolve (Import &gt; Timeline Markers from EDL): un marcatore
per riga, lungo quanto la riga, con il nome del suo parlante e il suo testo. I timecode seguono
la frequenza fotogrammi del progetto (25 se non ne ha; 23.98, 29.97 e 59.94 contano 24, 30 e 60
fotogrammi al secondo, non-drop-frame) e partono da 01:00:00:00, l&apos;inizio di una nuova
timeline; per una timeline che parte da 00:00:00:00 imposta startHours a 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Filtro parlante: SRT senza le righe di un parlante. Scrivi il nome di quel parlante tra le
virgolette dopo !=; per altri parlanti aggiungi &quot;and st.speaker != ...&quot; con ogni nome. Le righe
rimaste sono numerate da 1.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 23.98 fotogrammi al secondo (24000/1001). Ogni tempo è un numero intero di
fotogrammi, scritto come fotogrammi × 1001/24000s. Il testo dei titoli è il testo della riga
(le forme con traduzione del menu degli esempi lo sostituiscono con la traduzione, o con il
testo e la traduzione).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 24 fotogrammi al secondo. Ogni tempo è un numero intero di
fotogrammi, scritto come fotogrammi × 1/24s. Il testo dei titoli è il testo della riga
(le forme con traduzione del menu degli esempi lo sostituiscono con la traduzione, o con il
testo e la traduzione).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 25 fotogrammi al secondo. Ogni tempo è un numero intero di
fotogrammi, scritto come fotogrammi × 1/25s. Il testo dei titoli è il testo della riga
(le forme con traduzione del menu degli esempi lo sostituiscono con la traduzione, o con il
testo e la traduzione).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 29.97 fotogrammi al secondo (30000/1001), timecode non-drop-frame. Ogni tempo è un numero intero di
fotogrammi, scritto come fotogrammi × 1001/30000s. Il testo dei titoli è il testo della riga
(le forme con traduzione del menu degli esempi lo sostituiscono con la traduzione, o con il
testo e la traduzione).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 30 fotogrammi al secondo. Ogni tempo è un numero intero di
fotogrammi, scritto come fotogrammi × 1/30s. Il testo dei titoli è il testo della riga
(le forme con traduzione del menu degli esempi lo sostituiscono con la traduzione, o con il
testo e la traduzione).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 50 fotogrammi al secondo. Ogni tempo è un numero intero di
fotogrammi, scritto come fotogrammi × 1/50s. Il testo dei titoli è il testo della riga
(le forme con traduzione del menu degli esempi lo sostituiscono con la traduzione, o con il
testo e la traduzione).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 59.94 fotogrammi al secondo (60000/1001), timecode non-drop-frame. Ogni tempo è un numero intero di
fotogrammi, scritto come fotogrammi × 1001/60000s. Il testo dei titoli è il testo della riga
(le forme con traduzione del menu degli esempi lo sostituiscono con la traduzione, o con il
testo e la traduzione).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro a 60 fotogrammi al secondo. Ogni tempo è un numero intero di
fotogrammi, scritto come fotogrammi × 1/60s. Il testo dei titoli è il testo della riga
(le forme con traduzione del menu degli esempi lo sostituiscono con la traduzione, o con il
testo e la traduzione).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. I tempi sono timecode SMPTE (ore:minuti:secondi:fotogrammi) alla frequenza
fotogrammi del progetto, 25 se non ne ha; 23.98, 29.97 e 59.94 si scrivono come 24, 30 e 60 con
il moltiplicatore 1000/1001. Corsivo, grassetto, sottolineato e barrato della riga sono span
(il filtro ttml). Imposta xml:lang sulla lingua dei sottotitoli.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: il progetto e un oggetto per riga, i tempi in millisecondi e come testo. I testi sono
resi sicuri per le stringhe JSON con esc, il cui apostrofo con escape a JSON non serve, quindi il
replace che segue riscrive l&apos;apostrofo così com&apos;è.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Testo di canzone: una linea per riga al suo inizio, [minuti:secondi.centesimi], con i minuti
che continuano a contare oltre l&apos;ora.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown con le righe in una tabella; una barra verticale in un testo riceve l&apos;escape e un a
capo diventa &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: una tabella e un INSERT per riga, in una sola transazione. I testi sono tra apici come
letterali stringa SQL standard, con ogni apostrofo raddoppiato (SQLite, PostgreSQL). Per MySQL
senza NO_BACKSLASH_ESCAPES, aggiungi |replace:&quot;\&quot;,&quot;\\&quot; prima di ogni |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot;
perché una barra rovesciata resti una barra rovesciata.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Una trascrizione in paragrafi: un nuovo paragrafo, con il parlante e il tempo in testa, dove
cambia il parlante; le righe di uno stesso parlante proseguono in un paragrafo.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. I tempi sono tempi media in ore:minuti:secondi.millisecondi.
Una traduzione, quando la riga ne ha una, è una seconda linea; corsivo, grassetto, sottolineato
e barrato della riga sono span (il filtro ttml). Imposta xml:lang sulla lingua.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Le righe dalla più recente: una trascrizione dal vivo si legge dall&apos;alto.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Ogni riga con il suo tempo, poi la sua traduzione sulla linea successiva.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>Il testo è stato modificato mentre la risposta era in arrivo, quindi mantiene la tua modifica.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Non salvato: %1. Il testo resta qui e verrà salvato appena possibile.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Ripristina l’originale integrato «%1»</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Ripristinare il testo integrato sostituisce il testo nell’editor.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Non è stato incollato nulla: la riga avrebbe %1 caratteri e questa casella accetta righe di al massimo %2. Il testo è ancora negli appunti.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Non è stato incollato nulla: i %1 caratteri degli appunti formerebbero una riga di %2, e questa casella accetta righe fino a %3. Il testo è ancora negli appunti.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Non è stato incollato nulla: i %1 caratteri selezionati formerebbero una riga di %2, e questa casella accetta righe fino a %3. Sono ancora selezionati dov’erano.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Non è stato rilasciato nulla: la riga avrebbe %1 caratteri e questa casella accetta righe di al massimo %2.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Il file di registrazione è stato rinominato in %1 durante la registrazione; la registrazione è proseguita al suo interno ed è elencata con il nuovo nome.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Il file di registrazione è stato spostato nel cestino durante la registrazione; è stato tolto dal cestino e tutto ciò che è stato registrato è in %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Il file di registrazione è stato rimosso durante la registrazione; tutto ciò che è stato registrato è stato ripristinato in %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Il file di registrazione è stato rimosso durante la registrazione e ciò che è stato registrato non è stato ripristinato: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Il file di registrazione è stato svuotato o troncato fuori dal programma durante la registrazione e nulla è più riproducibile; nessun file è stato conservato.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Il file di registrazione %1 è stato svuotato o troncato fuori dal programma durante la registrazione: ciò che era scritto prima è perso, e ciò che resta riproducibile è conservato.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>Il file %1 è stato svuotato o troncato fuori dal programma: restano %2 dei suoi %3, quindi non viene riprodotto, convertito o unito.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>L’audio in estrazione in %1 è stato svuotato o troncato fuori dal programma, quindi non è stato conservato.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Fermato prima del suo turno.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Fermato durante la traduzione.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Traduzione in blocco fermata</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Tutti i progetti sono stati tradotti</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Nessun progetto è stato tradotto</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Alcuni progetti non sono stati tradotti</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Tradotti:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 sarebbe vuoto: una riga si elimina con il suo segno, non con un testo vuoto.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow ha restituito %1, che non è una riga, un elenco di righe né niente.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>L’elemento %1 dell’elenco restituito da processRow è %2, non una riga: l’elenco è stato tralasciato.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(la riga aveva %1 caratteri in tutto)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>Le prime %1 righe sono tutte fallite, quindi non sono state inviate altre righe.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Fermato prima che il servizio rispondesse.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>Il servizio ha inviato %n risposta senza nulla da mostrare.</numerusform><numerusform>Il servizio ha inviato %n risposte senza nulla da mostrare.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Download in blocco</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>L&apos;eliminazione dei progetti</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>Il ripristino dei progetti</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Lo spostamento dei progetti in un gruppo</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Avvia di nuovo</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 è stato interrotto alla chiusura del programma: %2 progetti su %3 erano completati.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Non completati: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Spostato nel gruppo «%1».</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Non è stato possibile riprodurre l’audio di questa riga: il suo file audio non è leggibile.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Non è stato possibile riprodurre l’audio di questa riga: nessuna uscita audio funziona su questo computer.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Uno spostamento dei tempi ha portato questa riga prima di 0:00 ed è stata tagliata lì.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Sostituire le impostazioni degli altri progetti selezionati con quelle di «%1»?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>I dati del file multimediale sono danneggiati o in una forma non leggibile</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Il file multimediale finisce prima del previsto</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>L’FFmpeg installato non supporta questo formato o codec</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>Il file multimediale non ha questa traccia</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>Il server ha rifiutato il file multimediale o non è riuscito a inviarlo</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg si è fermato con un errore; il registro del programma ne conserva il messaggio originale</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Lingue mostrate</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Nessun server audio da cui registrare</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>In attesa, non ancora preparati (%1): %2. Verranno preparati non appena ci sarà spazio.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Questa cartella è già monitorata: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Questa cartella si trova in una cartella già monitorata: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Questa cartella contiene una cartella già monitorata: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>La cartella monitorata %1 non c’è più: sarà monitorata di nuovo appena torna.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>La cartella monitorata %1 è tornata ed è di nuovo monitorata.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>Il file multimediale %1 è cambiato da quando ne è stato estratto l’audio: l’audio viene estratto di nuovo.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>L’audio estratto da %1 manca o è danneggiato: viene estratto di nuovo dal file multimediale.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Già un progetto, non aggiunto di nuovo: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Rinominato in una cartella monitorata, il suo progetto lo segue: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Non avviati, non in attesa di esecuzione (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Ciò che hai scritto non è ancora salvato</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Non salvato: %1. Resta in attesa e sarà salvato appena possibile, a meno che tu non lo scarti.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Non salvato: %1. Uscire ora lo scarta; se resta in attesa, sarà salvato appena possibile.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Lascia in attesa</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Scarta ed esci</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon non è riuscito a leggere questi file e li ha conservati intatti, ciascuno con un nuovo nome accanto:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (non è stato possibile spostarlo da parte ed è rimasto com&apos;era)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon si avvia con le impostazioni standard; i tuoi progetti sono conservati.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Il file delle impostazioni di Quillon non è stato trovato, quindi Quillon si avvia con le impostazioni standard; i tuoi progetti sono conservati: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Queste impostazioni sono state usate l&apos;ultima volta da una versione più recente di Quillon (build %1; questa è la build %2), i cui dati questa versione potrebbe non leggere correttamente. Non è stato modificato nulla. Avvia di nuovo la versione più recente oppure sposta da parte il file delle impostazioni: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Non è possibile salvare le impostazioni di Quillon in %1, quindi le modifiche fatte ora valgono solo fino alla chiusura di Quillon.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Alcune righe richiedono più tempo da pronunciare della loro durata, quindi il parlato successivo inizia fino a %1 s dopo le sue righe.</translation>
    </message>
</context>
</TS>
