<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Kunne ikke skrive WAV-filen for taleridentifisering av:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Ikke mulig der tastaturfokuset er nå</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>Prosjektlisten blir i hovedvinduet: velg fanen til et prosjekt for å flytte det til et eget vindu</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Prosjektgrupper er slått av i innstillingene</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Denne fanen vises nå</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Ingen produktnettside er angitt</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>Slette «%1»?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Modellen er lastet ned</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Trykk for å teste en kort demo, brukt tid</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Str.</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Oversettelse</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Systemfeil: kan ikke hente systemets støttemappe.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Testen er fullført, total brukt tid:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Total konverteringstid</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Får ikke tilgang til mediefilen.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Kunne ikke hente ut WAV fra mediet.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Opprettet</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Varighet</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Velg rader.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Velg behandlingsmodus (modell) først.</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Prosjektet må behandles (transkriberes) før redigeringsprogrammet kan åpnes.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Noen ordlisteoppføringer ble hoppet over: %1. Samsvarssøket tok for lang tid eller erstatningen mislyktes, så de lot radene være som de var; de andre oppføringene ble brukt.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>«%1» på %2 rader</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>«%1» på 1 rad</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Dette mønsteret kan ikke kompileres (%1), så oppføringen erstatter ingenting.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Bruker ordlisten …</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Gjengir malen …</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Lydfilen er ikke hentet ut.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Initialiserer modellen</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Forbehandling</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Ikke angitt</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Lydkanal</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Kopieringen er fullført</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Undertekst</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Taler</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Skriftstørrelse for undertekster</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Laster inn medier...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Stopper...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Ingen rader å oversette.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Ikke oversatt: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Rader som ikke ble oversatt: %1. De beholder den tidligere teksten. Første årsak: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Rader som ikke ble oversatt: %1. De beholder den tidligere oversettelsen. Første årsak: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Rader som ikke ble oversatt: %1. De forblir uoversatt. Første årsak: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Rader som ikke ble oversatt: %1. De som hadde en oversettelse, beholder den (%2); de andre forblir uoversatt. Første årsak: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Start satsvis</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Lastet ned</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Oversett</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Programtillegg</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Tillatelse til skjermopptak kreves</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Start opptak</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Whisper-rammeverket er ikke initialisert.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Feil i tidsformatet til underteksten.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Bruk hurtigtasten Mellomrom for å spille av eller pause raskt.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Angi først API-nøkkelen for Google Translate i Innstillinger.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Velg språk.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Redigeringsundertekst</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Undertekststil</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Transkriber</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>Sammenslåingen er fullført</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Slå sammen</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Automatisk rulling</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Opptak krever tillatelse til mikrofonen. Tillat det i systeminnstillingene.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Slår sammen...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Utfylling</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Avbryt eksport</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>Eksporten ble stoppet.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Kunne ikke slå sammen lydfilene.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Ingen rad er valgt i tabellen.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Rader</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Prosjekter</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Eksporter medier for valgte rader</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Klipp de valgte radenes område til et nytt klipp.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Område</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Merk</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Prosjekt</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Vis mediefilen i filbehandleren</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Angi først abonnementsnøkkel og endepunkt for Microsoft Translator i Innstillinger.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>Lydklippet til underteksten finnes ikke:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Last ned valgte lydklipp</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Flerspråklig</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Strømprosjektet har ingen uthentet lydfil.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Redigering</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Prosjektet er ikke tilgjengelig.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Øyeblikksbilde</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Lag et øyeblikksbilde av undertekstene i gjeldende prosjekt</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Navn på øyeblikksbilde</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Øyeblikksbilder</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>Tiden mellom start og slutt på raden er kortere enn 1 ms.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Valgte rader</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>JavaScript-behandler</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Endrede rader</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Finjuster</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Alle undertekster</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Lagre til fil</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Slå sammen gjentakelser på rad</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Slå sammen like undertekster i påfølgende rader til én rad.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Sammenslått</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Ingen rader trenger sammenslåing.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Bytt mellom vanlig vindu og fane i hovedvinduet</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>Faner</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Angi først innstillingene for oversettelsesmotoren.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Transkriber på nytt</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Skriv tilbake</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Skriv tilbake gjeldende transkriberingsresultat til kildens øyeblikksbilde.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>Kildens øyeblikksbilde er</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Satsvis eksport</translation>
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
        <translation>Stykker</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Ingen stykker er avkrysset. Kryss først av stykkene som skal beholdes.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Spor</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Rask</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Balansert</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Reduser gjentakelser</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Skriv først inn API-nøkkelen for Deepgram.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>Eksternt Deepgram-API</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Taleridentifisering</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Oversetter</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Nøyaktighet</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Linjebryting</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Fullskjerm (eller dobbelttrykk)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>Sender e-post...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Format for undertekststil</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Endre tider satsvis</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Lager videomaske...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>Filen har vokst etter at prosjektet ble laget fra den: prosjektet inneholder bare en del av den. Legg til filen på nytt for et prosjekt med hele filen.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Prosjektet finnes ikke.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Erstatning med Pyannote-resultat fullført</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Tøm talere</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Får ikke tilgangstillatelse til filen.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Det ser ut til å være et problem med tilgangstillatelsen til filen. Legg til mediefilen på nytt eller rett det i vinduet for filtilgang.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Samsvarende nøkkelord</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Instruksjoner</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Blandet språk</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Systemledetekst</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM kjører</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>Verten er ugyldig.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Forbedre dialog</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Film / anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Ordlistegruppe</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Installer språkmodellen først.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Ved sanntidstranskribering kan du bruke dette tomme øyeblikksbildet til å starte en ny del av transkripsjonen uten å stoppe opptaket.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Tillat delvis oversettelse av en setning før den er ferdig. Oversettelsen vises tidligere, men kan endres mens setningen fortsetter.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Eksporter de valgte linjene i SRT-format til utklippstavlen.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Slå sammen etter sluttegnsetting</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Slår sammen automatisk etter sluttegn: rader som ikke avslutter en setning, slås sammen med radene som følger.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>Kopier URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Velg strøm satsvis</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Skriv inn prefiksnøkkelordet for å velge nedlastingsformat automatisk satsvis (for eksempel «mp4» eller «720p»).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Slett dette øyeblikksbildet</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Alle rader</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Formater om etter tegnsetting</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Delvis</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Lagre i</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Åpne strømprosjektet raskt i minivindu</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Lydserveren (PulseAudio eller PipeWire) kan ikke nås, så ingen mikrofon kan tas opp. Start den for brukeren din og prøv igjen.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>Skrivebordets tjeneste for skjermopptak nektet å dele skjermen, eller ingen skrivebordsportal svarer. Tillat deling når skrivebordet spør, eller installer xdg-desktop-portal med portalen for skrivebordet ditt.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Modellfilen er ikke tilgjengelig.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Henter modeller...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Kan ikke teste to modeller samtidig. Vent til forrige test er ferdig.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Kan ikke laste ned to modeller samtidig. Vent til den pågående nedlastingen er ferdig.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Innhold i tekstmodus</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Nytt øyeblikksbilde</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Egendefinert skrift</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Prosjektet har ingen transkriberingsdata ennå. Transkriber det først.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Velg en enhet for taleinndata.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Alternativer for CJK-språk</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Prosjektnotater: skriv midlertidig ned informasjon om prosjektet her. Notatene lagres automatisk.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Hvis originalteksten eller oversettelsen inneholder kinesiske, japanske eller koreanske tegn, slå på dette slik at linjene brytes og får riktig avstand for dem.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Bryt linjer</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Lydfiler som ikke kan hentes ut fra tekstbaserte prosjekter (SRT eller FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Hurtigtaster</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Møte</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>Ny transkribering klipper originallyden automatisk til det valgte området og transkriberer bare den delen; de nye radene erstatter de valgte.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Kapitler</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Velg bare én forekomst av en gjentatt setning og transkriber området rundt den på nytt; modellen får som regel med seg den manglende talen.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Hvis lyden inneholder flere språk ved sanntidstranskribering, velg en flerspråklig modell og sett språket til automatisk gjenkjenning.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Automatisk retting av bindestrek</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Deler automatisk transkripsjonslinjer som begynner med bindestrek, i én linje per taler.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Undertekstene justeres satsvis, vent litt...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Spill av segment</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Stavekorrigering</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Eksporter video eller GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Aktiver / deaktiver</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Prosjektnotat</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Skriv først inn nøkkelinformasjonen du vil gi KI-en.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Taleridentifisering pågår...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Sett</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Opprett først et API-endepunkt for å koble til LLM-tjenesten.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Strukturerte tekstfiler</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Aktiver ordliste</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Original + oversettelse</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Tidskode</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Kunne ikke initialisere Ollama-klienten.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Forhåndsinnstilling for modell</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Nyeste</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Gjeldende prosjekt inneholder mange rader. Et nytt øyeblikksbilde for hver ny del av opptaket holder redigeringen rask.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Gjenkjenn</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Vis sidepanelet med prosjektgrupper (anbefales når du arbeider med mange prosjekter).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Alle prosjekter</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Skriftskala</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Linjeavstand</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Flytende forhåndsvisningsvindu</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Strøm</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>Direkte</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Bare lyd</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Direktetranskribering</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Egendefinert mal</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Modellen finnes ikke.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>På macOS 26 og nyere kan du bruke de innebygde talemodellene på enheten, som ikke trenger nedlasting.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Skjønner, ikke vis denne meldingen igjen</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Talesyntese</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Skyfilen er ikke lastet ned.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Eksporter til Obsidian...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Eksporter til Obsidian (nyeste)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Eksporter til lyd-MP4...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Eksporter som en MP4-videofil med bare lyd, svart bilde og undertekstene som mykt spor.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Eksporter til lyd-MP4 (nyeste)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Flere linjeskift</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>I hurtigopptaksmenyen i statuslinjen kan du velge å vise bare de merkede direkteprosjektene.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Ordlisteinnstillinger</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Modellbehandling</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Å aktivere Flash Attention kan øke transkriberingshastigheten betydelig på støttet maskinvare.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Sett standardredigeringen til modus for stor tekst når du åpner et prosjekt.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Tøm miniatyrbilder</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Opprinnelig videooppløsning</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Slik fungerer det: først sjekker en taleaktivitetsdetektor lydprøvene for tale, og bare delene med tale sendes til modellen. Det reduserer hallusinasjoner i stille partier.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Lagre den opprinnelige JSON-filen med tidsstempler på ordnivå.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Eksporter JSON med ordtidsstempler</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Kø</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Ferdig</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Du er en engelsk-tysk oversetter. Oversett den gitte teksten mellom engelsk og tysk: engelsk til tysk, tysk til engelsk. Svar bare med oversettelsen, uten merknader eller anførselstegn.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Du er en engelsk-koreansk oversetter. Oversett den gitte teksten mellom engelsk og koreansk: engelsk til koreansk, koreansk til engelsk. Svar bare med oversettelsen, uten merknader eller anførselstegn.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Du er en engelsk-japansk oversetter. Oversett den gitte teksten mellom engelsk og japansk: engelsk til japansk, japansk til engelsk. Svar bare med oversettelsen, uten merknader eller anførselstegn.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Flerspråklig oversettelse</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Kontekst KI-en ser ved neste ledetekst: sendes til KI-en sammen med din neste ledetekst.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Rett filproblemer</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>Filene nedenfor kan ikke lenger leses eller skrives. Pek ut filen eller mappen for hver av dem på nytt.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Lesetillatelser for filer påvirkes som regel av systemendringer: en fil eller mappe er flyttet, gitt nytt navn eller slettet, eller tillatelsene er endret.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Rett først alle filtillatelser.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>Fil lagt til i overvåket mappe</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Mappe for automatisk WAV-eksport</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Fjern koblingen til mappen</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Bruk hurtigtastene for å justere skriftstørrelsen.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Skrift for venstre tekst</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Skrift for høyre tekst</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Skrift for transkripsjonstekst</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Skrift for oversatt tekst</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Kontrollen av skrivetillatelse for mappen lyktes</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>Mappen har ikke skrivetillatelse</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>Det finnes allerede en fil med samme navn som prosjektet i denne mappen</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Du kan klikke på prosjektnavnet ovenfor for å redigere det</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Gå til fullskjerm</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Avslutt fullskjerm</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Bytt mellom lyst / mørkt tema</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Hvis du avslutter, avbrytes appens pågående oppgaver.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Filen skrives fortsatt: stopp opptaket først. Ingenting ble endret.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Lukking stopper opptaket som pågår.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Starter opptaket med en gang.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>Opptaket var for kort til å inneholde lyd; ingen fil ble beholdt.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Avslutt stopper opptaket som pågår.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Tilbakestille mediet til utgangstilstanden?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Mellomrom)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Legg til medier</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Ingen av de valgte prosjektene venter eller står i kø. En samlet start setter ventende prosjekter i kø og tar prosjekter i kø ut av køen.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>Opptak ved sanntidstranskribering krever tillatelse til skjermopptak. Hvis du nettopp har tillatt det, start Quillon på nytt.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Søk i undertekstinnholdet i alle prosjekter</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Vis versjonsendringer, brukerveiledning og hjelp</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Det er flere måter å legge til medier på: dra og slipp filer eller mapper på listen, lim dem inn eller velg dem her.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>Legg til URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Legg til video-URL fra YouTube, Instagram, TikTok med flere</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Dette er første gang du lukker hovedvinduet: Quillon fortsetter å kjøre i statuslinjen. Du kan endre dette i Innstillinger.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>Mediet til URL-prosjektet er ikke lastet ned ennå.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>En Whisper-modell forhåndskompileres nå, vent til den er ferdig.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Legg først til en Incoming Webhook i Slack-arbeidsområdet ditt, og lim deretter inn URL-en nedenfor.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Prosjektnavn</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Transkriberingen er fullført</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>URL for Incoming Webhook</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Klipp medier raskt i stykker, og eksporter eller transkriber dem deretter raskt.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Innebygd forhåndsvisning</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Undertekstredigering</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Rediger undertekstlinjer, tider og talere i behandlingsresultatet.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Innebygd videospiller for å forhåndsvise undertekster med mediet.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Sanntidstranskribering</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Ta opp lyd fra mikrofonen eller apper og transkriber den i sanntid.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Aktiver / deaktiver automatisk start av transkribering når medier legges til</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Overvåk medieendringer i en mappe og transkriber nye filer automatisk</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>E-posttest</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>E-postinnstillingene virker!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Fant en ny pyannote-resultatfil for prosjektet</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>Transkriberingsoppgaven for prosjektet har ikke startet ennå:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Kan ikke hente innholdet i pyannote-resultatet:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Prosjektet er ikke klart til å erstatte pyannote-talere ennå; de brukes når transkriberingen er ferdig.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Prosjektet inneholder et pyannote-resultat, talerne erstattes automatisk.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Støtter Python-verktøyet pyannote for taleridentifisering.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Når Slack-varsler er satt opp, sender Quillon en melding til kanalen din hver gang et prosjekt er ferdig.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Legg først til en LLM-tilkobling.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Navn på neste prosjekt som behandles. Du kan endre rekkefølgen med prosjektets prioritet.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Angi først eksportmappen for pyannote-WAV på innstillingssiden for taleridentifisering.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Aktiver først alternativet Tillat feilrapportering i personverninnstillingene, slik at tilbakemeldingen din kan sendes.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Sender...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Send tilbakemelding</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Du kan gi tilbakemelding på ditt eget språk. Legg gjerne igjen en e-postadresse slik at vi kan svare deg.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Trykk på Print Screen for å ta et bilde av skjermen, last opp bildet til en bildetjeneste og lim inn lenken her.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Forslag eller beskrivelse av problemet</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Takk for tilbakemeldingen!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Ikke send den samme tilbakemeldingen igjen.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Problem</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Det ser ut til at et krasj har skjedd nylig. Hvis problemet skjer igjen, beskriv hva du holdt på med da det skjedde.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Fant ikke noe strømvindu</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Globale hurtigtaster er ikke tilgjengelige på dette skrivebordet.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Et annet program bruker allerede %1; velg en annen hurtigtast.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Denne tasten kan ikke brukes som global hurtigtast.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>Den andre globale hurtigtasten bruker allerede %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Støtter</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Antall åpne vindusfaner</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Vis/skjul sidepanel</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Aktiver først oversettelsesfunksjonen i prosjektets språkinnstillinger.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Bare merkede</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Flere transkriberingsmotorer</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Støtter whisper.cpp, Parakeet, systemets talegjenkjenning og Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Last ned den minste Whisper-modellen og kom raskt i gang.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Hopp over den første skjermen for modellnedlasting og gå rett til hovedvinduet.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Prøv demo</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL-er kopiert</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>Opptaksoppgaven er stoppet og lagret automatisk.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Prosjekt ferdig</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>Motoren til dette prosjektet, whisper.cpp, trenger en modell, og ingen er lastet ned ennå. Last ned en under Innstillinger › Modeller.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Bekreft sletting av transkriberingsprosjektene</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Får ikke tilgang til modellen</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Arkivert</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Denne demoen krever minst modellen Base eller større. Last ned en i modellinnstillingene.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>For denne demoen anbefales Medium eller en større modell for bedre resultater. Gjeldende modell:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Fortsett å bruke</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Prosjektets gjeldende status tillater ikke start.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Sammenslåingsrapport</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Kildeundertekstene kan ikke lastes inn. Har du slettet kildens øyeblikksbilde?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Kunne ikke dele lyden i mediet i stykker ved stillhet.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Bruk først QuickCut i innstillingene for KI-modellen for å klippe mediet.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Prosjektet er ferdig</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Ferdig kl.</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Transkriberingen har startet</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Fil lagt til kl.</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Er du sikker på at du vil slette den valgte gruppen? Alle prosjektene i den blir uten gruppe.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Laster ned...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Hvis modellisten ikke vises, sjekk om nettverket når modellhuben, eller bytt nedlastingsserver.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>Første gang hver lokale CoreML-modell brukes, kan det ta ekstra tid å kompilere den for denne enheten; senere kjøringer starter raskt.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Lydkoder</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Tekstdekoder</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Når forhåndsutfylling av ledetekst er på, tvinges tokenene for oppgavens språk og type inn i dekoderens ledetekst.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Forhåndsutfylling av ledetekst</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Når forhåndsutfylling av hurtigbuffer er på, prøver dekoderen å bruke en oppslagstabell med forhåndsberegnede nøkkel-verdi-buffere for ledeteksttokenene i stedet for å beregne dem, noe som gjør dekodingen raskere.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Forhåndsutfylling av hurtigbuffer</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Hvor mange arbeidere som kjører transkribering samtidig.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Arbeidere</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Styrer den innledende tilfeldigheten i dekodingssløyfen. Høyere verdier gir mer variert utdata; 0 velger alltid den mest sannsynlige tokenen.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Styrer hvor mange ganger dekoderen faller tilbake til en høyere temperatur når en dekoding ikke består kvalitetskontrollene.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Maks. reserveforsøk</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Antall tokener som brukes til å sjekke om utdata er for repeterende (komprimeringskontroll).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Kontrolltokener</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Høyeste antall tokener som genereres per sløyfe.
Kan senkes for å stoppe løpske gjentakelser.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Maks. tokener</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Bare engelsk støttes</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Tabellvisningen er ikke tilgjengelig i Parakeet-modus</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Engelsk, 10 sekunders forsinkelse</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Parakeet TDT 0.6B-modell med Token Duration Transducer-dekoding: rask og nøyaktig transkribering av engelsk og 25 europeiske språk.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>Starttiden til denne underteksten er mer enn 3 sekunder etter slutten av den forrige.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Europeiske språk (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Modeller for WhisperKit-motoren</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Modeller for FluidAudio-motoren</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Justert</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Fjern komma på slutten</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Fjern punktum på slutten</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Bare nedlastede modeller vises i velgeren for transkriberingsmodeller.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Kan ikke tolke svaret som et JSON-objekt</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Transkriberingen mislyktes</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Klikk for å slå modusen med flere linjeskift for direktetranskribering av eller på:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Du kan lage en mal med navnet «Obsidian» i malinnstillingene for å tilpasse det eksporterte notatet.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Tøm undertekstene i radene</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Tøm</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Slett radene</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Nå i redigeringsmodus</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Nå i visningsmodus</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Her kan innholdet i de valgte undertekstradene deles, slås sammen, endres og tidsjusteres. Hold pekeren over kontrollene for tips.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Rask sikkerhetskopi fullført</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Ikke noe innhold på utklippstavlen</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>Innholdet på utklippstavlen er ikke i gyldig SRT-format</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Å lime inn SRT-innhold erstatter de gjeldende undertekstene. Et øyeblikksbilde av de gjeldende undertekstene beholdes. Fortsette?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Hold pekeren over for tips</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>Innholdet på utklippstavlen er i pyannote-format. Vil du tilordne talerne derfra til de gjeldende undertekstene?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Tegn per linje</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Det anbefales å ta sikkerhetskopi av de gjeldende undertekstdataene først.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Fjern linjeskift</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Velg et sammenhengende område med linjer som skal transkriberes på nytt.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Vent til den gjeldende oppgaven er ferdig før du transkriberer på nytt.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Fant ingen linjer med flere talermarkeringer (f.eks. «- Hei - Hallo»).</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Når du har valgt én eller flere påfølgende undertekster, kan du redigere teksten og tidene her.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Høyreklikk på fanepanelet nedenfor for å velge hvilke paneler som vises.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Fant ikke et gyldig tidskodeformat</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Lim inn innhold</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Slettede undertekstrader</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Raden er i redigeringsmodus, trykk for å avslutte redigeringen.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Fjern alle redigeringsmerker</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Merk raden. Senere kan du klikke på merkefilteret for å vise bare merkede rader.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Gjør redigerbar</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Av ytelseshensyn er radene skrivebeskyttet; gjør de valgte radene redigerbare for å endre teksten.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Oversett de valgte radene</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Tøm undertekst</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Tøm oversettelse</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Fjern taler</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Dupliser</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Denne raden er et duplikat</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Slå sammen valgte rader til én rad</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Del opp</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Deler innholdet ved linjeskift; lager én rad per linje, med tiden fordelt etter tekstlengde.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Dette er en delt rad. Klikk én gang for å fjerne merket.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Dette er en sammenslått rad. Klikk én gang for å fjerne merket.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>Ordlisten har erstattet noen ord i denne raden. Klikk én gang for å fjerne merket.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Fjern merker</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Fjerner alle merker for deling, duplikat, advarsel og andre fra de valgte radene.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Merket som rad som må rettes manuelt</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Merket som endret av satsvis behandling</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>Finjustering kan dele, slå sammen, endre og tidsjustere de valgte radene i ett vindu.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Lagt til av skript</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Legg til en ny rad under den valgte raden</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Angre tekstendring</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Når du redigerer tekst i standardtekstfeltet, bruker du dette for å angre endringene i den valgte raden.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Skriv tilbake undertekstrad</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Skriv inn webhook-URL-en</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Skriptoppsett</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Denne linjen markerer starten på gjentatte setninger</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Gjentatte setninger</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Del tekst</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Eksporter videoen med innbrente undertekster eller innebygd som mykt spor, eller som GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Sett inn / fjern kapittel</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Stryk</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Tidsstempel</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Klikk for å filtrere og bare vise undertekstene som hører til dette stykket.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Lag miniatyrbilde for undertekst</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Finn</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Søk mens du skriver</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Vis søkeresultat mens du skriver i søkefeltet</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Vis taler</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Vis oversettelseskontroll</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Oversettelsesinnstilling</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Forhåndsvisning venstre / høyre</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Forhåndsvisning opp / ned</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Redigeringsmodus</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Alle undertekster kan nå redigeres; av ytelseshensyn bør du slå av redigeringsmodus i svært lange prosjekter.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Gjeldende: redigeringsmodus. Trykk på teksten i en rad for å redigere den.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Finn raskt den sist valgte raden</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Visningsmodus: undertekster kan ikke redigeres direkte. Trykk for å bytte til redigeringsmodus.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Funnet</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Vis merker i forhåndsvisningen</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Vis merker på glidebryteren i forhåndsvisningen</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Konfigurer Søk og erstatt</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Tilbakestill nøkkelord</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Tilbakestill søkenøkkelord og erstatningstekst</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Finn duplikater</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Whisper-modellen skriver av og til den samme setningen mange ganger; finn de dupliserte setningene.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Egendefinerte eksportmaler</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Kjent problem: tabellen beholder av og til et utdatert utvalg; tøm det her.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Dupliserte setninger</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Lag raskt et øyeblikksbilde av undertekstene i redigeringen</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Rask sikkerhetskopi</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Taleridentifisering</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Vis bølgeform under glidebryteren</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Et nøkkelord som begynner med «#», søker i oversettelsesteksten.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Ord som ofte erstattes eller søkes etter, kan lagres i søkeoppsettet og velges fra menyen.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Nøkkelord støtter ELLER-vilkår: skill ordene med «|».</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Sett inn linjeskift i undertekstteksten som redigeres</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>Eksporter SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Eksporter Final Cut Pro (30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Fokuser søkefeltet</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Vis medieforhåndsvisningen i fullskjerm</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Slå sammen valgte rader</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Slå sammen valgte rader (også med tasten G)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Del valgt rad (også med tasten P)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Finjuster flere valgte rader (også med tasten T)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Hurtiglagre i vinduet for deling eller finjustering</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Angre eller gjør om endringer i valgte undertekster</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Slett de valgte radene</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Gjør den valgte raden redigerbar</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Velg rader og prøv igjen</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Velg alle rader i redigeringen</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Oppdater tidsområdet for alle rader satsvis (forskyv eller strekk)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Hurtigsøk i videospilleren: hopp 5 eller 30 sekunder (med ⇧) bakover eller fremover</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Vis tale</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Fjern tipsene om telling av gjentatte rader</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Gå til de neste gjentatte setningene</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Bruk ordlisten på samsvarende rader</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Bruk ordlisten på alle rader</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Endre avspillingshastighet</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Rask tom sikkerhetskopi</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Du kan dra og slippe en SRT-fil hit for å importere den som øyeblikksbilde.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT fra utklippstavlen som øyeblikksbilde</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Du kan bruke GPT til å forbedre SRT-resultatet, deretter kopiere det og importere det her som et nytt øyeblikksbilde.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Klikk for å vise valgte rader i et lite hurtigvindu</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Vis bare de første 5 radene</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>SRT fra utklippstavlen erstatter rader</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>På grunn av tekstbegrensningene i store språkmodeller kan du sende radene i deler og lime inn hver returnerte SRT-del her for å erstatte de tilsvarende radene.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Velg samtidig underteksten som spilles i forhåndsvisningen</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Bruker standardøyeblikksbildet</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>Åpne FCPXML automatisk</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Åpne FCPXML-filen direkte i Final Cut Pro etter eksporten.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Skriftstørrelse for undertekster i forhåndsvisningen</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Bytt mellom tekstvisning og tabellvisning</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Bølgeformredigering</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Kunne ikke laste inn bølgeformdata</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Lager bølgeform...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Analyserer nøkkelbilder for scenegrenser...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Lager miniatyrbilde</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Vis i bølgeform</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Vis i undertekstrad</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Kompakt verktøylinje</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Angi den åpne fanen som standardpanel; alle fremtidige prosjekter åpnes med den.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Angi gjeldende som standard</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>Importer SRT-undertekst</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Vis bare undertekstteksten, skjul tidskoder og markører</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Du kan bruke innstillingen raskt ved å trykke på tilsvarende talltast mens rader er valgt.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Enter i dette feltet viser bare radene til den taleren (tøm søkefeltet for å se alle radene igjen); Erstatt gir taleren til venstre navnet til høyre i alle rader. Navnene på hurtigknappene angis med den første knappen på denne linjen.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Angi ofte brukte talernavn for hurtigvalg, skilt med «;».</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Filtrering</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Lag på nytt</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Åpne mappen med miniatyrbilder</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Vis verktøylinje for redigering av miniatyrbilder</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Talerbytte</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Lag miniatyrbilder for alle undertekstlinjer</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Kjør taleranalyse (taleridentifisering) før du bruker denne funksjonen, slik at talerbyttene er kjent.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>Eksempel på HTML-eksport</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Når miniatyrbildene er laget, kan du vise til dem i eksportmaler via banen til miniatyrbildet for hver rad.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Bredde for uthenting av miniatyrbilde</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Visningsstørrelse for miniatyrbilde</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Plassering av miniatyrbilde</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL av gratistype krever en API-nøkkel.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL av egendefinert type krever en API-nøkkel.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL av lokal type krever en vertsadresse.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>I kjørekøen; starter automatisk når det pågående prosjektet er ferdig.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Gå ut av kjørekøen</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Start KI-konverteringen</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Forbehandle lyden i mediet (tar litt tid hvis mediet er stort)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Forhåndsvis resultatet eller rediger undertekster</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Ta opp</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Brukt CoreML-modul</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Store mediefiler trenger tid til å laste inn modellen og behandle, vent litt.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Vis i filbehandleren</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Lydfil</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Lagre den uthentede lydfilen</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Notatet ble lagret automatisk</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Total behandlingstid</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>%1 igjen</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Status for talestykker</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Transkriberingsfremdrift for gjeldende talestykke</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>Høy prioritet behandles først</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Laster opp lyd</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>Venter på resultat</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Dupliser bare prosjektfilen, ikke transkriberingsresultatene</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>E-post mislyktes</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Pyannote-skall</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Kopier Python-kommandolinjene for pyannote for de valgte prosjektene</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>Pyannote-WAV</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Eksporter prosjektets WAV-fil manuelt til pyannote-WAV-mappen</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Støyreduksjon</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>Utekst</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Klikk på dette ikonet for å vise eller skjule tiden i kolonnen.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>Den importerte videoen inneholder undertekstfiler, som er hentet ut som en undertekstoppgave. Klikk for å åpne dem.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Forelesning</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Intervju</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName er en variabel som automatisk henter tittelen på vinduet til appen som tas opp.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>Utfører VAD-gjenkjenning</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>Filen er lengre enn 20 minutter. Bytt til VAD-modus for å redusere hallusinasjoner i lange stille partier.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Dette alternativet kan ikke endres når transkriberingen av prosjektet har startet.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Hold nede dette ikonet og dra de valgte radene til gruppepanelet.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Legg til gruppe</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Slett gruppe</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Rediger gruppenavn</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Ingen prosjektgrupper</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Legg til prosjektgruppe</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Vis alle prosjekter</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Velg et prosjekt i listen, hold nede draikonet og slipp det på en gruppe for å flytte det dit.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Du kan slå av sidepanelet helt under Programtillegg i vinduet Innstillinger.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Dobbeltklikk på gruppenavnet for å gi nytt navn</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Uten gruppe</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Ny gruppe</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Vis gruppens forhåndsinnstilling</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Flytende</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Angi standard navneformat for nye prosjekter med sanntidstranskribering.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Automatisk navn</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Bruk prosjektets gjeldende oversettelsesinnstillinger for språket til å oversette de importerte undertekstene.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Kunne ikke kopiere filene til utklippstavlen</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>Filen er kopiert til utklippstavlen.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Henter</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Initialiserer</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>Aktiver VAD-modus (taleaktivitetsgjenkjenning)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Første kompilering av modellen er ferdig, brukt tid:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Kunne ikke klippe lyden.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Kunne ikke opprette midlertidig sammenslåingsfil:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Klipp prosjektets lyd</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Medieinfo</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Henter ut innebygde undertekster...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Kunne ikke lage miniatyrbildet.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>Kunne ikke lage SRT-filen.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>En eksportoppgave pågår fortsatt. Vent til den er ferdig.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Eksporterer...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Ukjent kodek:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Lydspor</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Kunne ikke sette inn kapitler.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Advarsel om lang ventetid</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>Første gang en CoreML-modell brukes, tar det lang tid (flere minutter) å kompilere den for denne enheten. Senere kjøringer starter raskt.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK, jeg venter</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Avbryt (CoreML kan slås av)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>En nedlasting pågår, vent til den er ferdig.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>Den nedlastede CoreML-modellen er ikke kompilert ennå. Den kompileres første gang den brukes.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>CoreML-modulen kompileres som regel første gang modellen brukes.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>Retting av CoreML-status tvinger modellens status til kompilert.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>Rett CoreML-status</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Sett som kompilert</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Rettingen mislyktes; fjern den nedlastede modellen og last den ned på nytt.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Undertrykk tidlig tekst</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Å undertrykke tidlig transkribering hindrer at tekst vises før talen begynner.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Finjustert</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Undertrykk tegnsetting</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Undertrykker generering av tegnsetting (og andre tokener som ikke er tale) i utdata.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram er god på engelsk transkribering og støtter taleridentifisering; andre språk støttes via Whisper-nivået.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Transkribering via Deepgram-API-et laster opp lyden til Deepgram-tjenesten; du trenger en egen API-nøkkel.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Tråder</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Bruk færre tråder hvis du vil bruke datamaskinen uten forsinkelser mens du transkriberer.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>Størrelsen på den nedlastede filen er feil; prøv igjen eller bytt nedlastingsserver.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Ekstra</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Prøv å bytte nedlastingsserver for modeller i Innstillinger.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Ekstra alternativer for Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Ekstra alternativer for WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Bruk Large for høyest mulig transkriberingsnøyaktighet.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Slik velger du motor</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Transkriberingsmotor</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Ingen målspråk er satt opp.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Oversettelse kan ikke kjøres i hovedtråden.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Ingen rader er valgt. Oversette alle rader?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Oversettelsesfeil fra Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Apples oversettelsesmotor støttes ikke her som hurtigoversettelsesmotor; velg en annen motor.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>Verten kan ikke være tom</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Sjekk oppsettet av KI-tjenesten (vert, API-nøkkel og modell).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Meldingene er tomme</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Ikke noe valgsvar</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Resultatet av meldingsmalen er tomt.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>Innholdet er større enn største tillatte brukerinndata.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Det finnes fortsatt satsvise LLM-handlinger som ikke er ferdige, vent til de er ferdige.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Antallet returnerte SRT-linjer stemmer ikke med undertekstradene som ble sendt:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>Det returnerte innholdet kunne ikke tolkes som et gyldig SRT-dokument.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>I så fall anbefales SRT-C-modus for å lage en helt ny undertekst av resultatet.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Oversett rader</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Du er ekspert på oversettelse fra engelsk til koreansk. Oversett hver linje brukeren sender, til koreansk, og behold mening og tone. Svar bare med de oversatte linjene, én linje for hver linje som ble sendt.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Én KI per linje. Rediger ledeteksten for å angi målspråket du trenger.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Sammendrag (tekstmodus)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Oppsummer teksten nedenfor klart og konsist, og behold hovedpunktene, navnene og tallene. Svar på tekstens språk.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Oppsummer innholdet i den lange artikkelen</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Sammendrag (tabellvisning)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Kan du gi et sammendrag av den gitte teksten, med hovedemnene, de viktigste punktene og konklusjonene? Svar på tekstens språk.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Oppsummer innholdet; resultatet lagres i prosjektnotatet.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Lettlest</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Sett inn linjeskift på passende steder for å gjøre teksten nedenfor lettere å lese. Ikke endre, legg til eller fjern noen ord.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Gjør en stor tekstblokk lettere å lese.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Du er ekspert på engelsk språk. Rett skrive- og grammatikkfeil i linjen nedenfor uten å endre meningen. Svar bare med den rettede linjen.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Når KI-en bare returnerer den rettede linjen, unngår du endringer utover staverettingene.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Omformatering av setninger (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Du er en assistent for undertekstredigering. Gå gjennom SRT-undertekstene nedenfor og formater dem om slik at hver undertekst inneholder hele setninger eller naturlige fraser, og juster tidskodene tilsvarende. Svar bare med gyldig SRT.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Send hele undertekstinnholdet i SRT-format og la KI-en formatere setningene om; et nytt øyeblikksbilde lages av resultatet.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Oversett flere linjer samtidig (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Jeg gir deg undertekstinnhold i standard SRT-format. Oversett teksten i hver undertekst til koreansk, behold numrene og tidskodene uendret og det samme antallet undertekster. Svar bare med gyldig SRT.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Send de valgte undertekstlinjene i SRT-format slik at KI-en oversetter dem i sammenhengen; oversettelsene skrives tilbake rad for rad.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Taleridentifisering (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Les undertekstteksten i SRT-format nedenfor og finn talerne ut fra sammenhengen. Start teksten i hver undertekst med talerens navn etterfulgt av kolon, og behold numrene og tidskodene uendret. Svar bare med gyldig SRT.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Send innholdet i SRT-format og la KI-en automatisk tilordne talere ut fra sammenhengen i samtalen.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Oversetter (tekstmodus)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Oversett teksten og fyll den inn i høyre panel.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Du er ekspert på oversettelse fra engelsk til japansk. Oversett teksten nedenfor til japansk og behold avsnittene. Svar bare med oversettelsen.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Eksempel på brukerinndata</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Dette er et utdrag av undertekstlignende tekst eksportert fra en videotranskripsjon. Behandle det slik brukeren ber om nedenfor.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Du kan skrive inn tekst som skal behandles manuelt, for eksempel nøkkelord, navn eller ekstra instruksjoner, før du kjører denne rollen.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Kunne ikke initialisere KI-oppsettet</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Enheten oppfyller ikke kravene</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence er ikke aktivert</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Modellen er ikke klar</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Ukjent årsak</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Tillatelse til skjermopptak kreves for å ta opp skjermen og lyden fra apper. Åpne systeminnstillingene for å tillate det?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK, gå til innstillinger</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Kan ikke hente tilgjengelig skjerminnhold. Sjekk tillatelsen til skjermopptak.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Kan ikke legge til lydskriver</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>Kunne ikke begynne å skrive til AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>Opptak støttes ikke i redigeringsmodus; redigeringsmodus er slått av.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Gjenstående Deepgram</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Kan ikke hente Deepgram-prosjektet, sjekk API-nøkkelen.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Strømtranskribering med Deepgram krever at Deepgram-API-nøkkelen angis først.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Kan ikke legge til videoskriver</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Velg appens hovedvindu for video som skal tas opp</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Velg et appvindu hvis appen har flere vinduer:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Oppdater tilgjengelige vinduer for apper</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Velg skjerm når du tar opp skjermen.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Aktiver først OpenAI Realtime API med innstillingsknappen.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>Den siste testen av sanntidstjenesten mislyktes: %1
Sjekk adressen og nøkkelen i testvinduet som åpnes nå, og koble til der én gang; start deretter på nytt.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Strømmen stoppes, vent litt</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Behandle</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Skjerm</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Alle apper</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>Appen kjører ikke, klikk for å starte den</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Programmet kunne ikke startes: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Fant ingen mikrofonenhet.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Kan ikke stille inn mikrofonenheten</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Kan ikke initialisere konverteren</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Velg én rad i redigeringen for å teste.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Velg en varseltype.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Skriv først inn nøkkelord som skal testes.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Ingen samsvarende nøkkelord</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Skriv inn en mottakeradresse</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Kunne ikke initialisere modellen</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>Test av OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Tilkoblingen lyktes, du kan chatte nå</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Aktiv server</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Erstatte gjeldende systemledetekst med standardledeteksten?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>Gjeldende OpenAI Realtime API er en forhåndsversjon og kan endres når som helst; den faktureres etter sendt og mottatt lyd.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Send tekst</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Send taledemo A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Send taledemo B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Stillhetsgjenkjenning</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Velg først en mappe som skal overvåkes.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Eksempelformat</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Lim inn pyannote-resultatet i tekstboksen nedenfor, og bruk det deretter for å tilordne talerne.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Når du har plassert pyannote.py, rediger filen og angi tilgangstokenet ditt for Hugging Face.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Når du aktiverer automatisk WAV-eksport for hvert prosjekt, hentes resultatene automatisk så snart skriptet skriver dem i mappen.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Kjør skallkommandoen nedenfor manuelt i mappen</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Hurtigmenyen i prosjektlisten kan også eksportere WAV-filene og kopiere denne kommandoen for de valgte prosjektene.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Talere</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Last ned skallskriptet pyannote.py til mappen</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote krever et eget lydformat (16 kHz mono-WAV); Quillon eksporterer det til mappen nedenfor.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Mappe for automatisk WAV-eksport</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Veiledning for Pyannote-integrasjon</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio er et verktøysett for taleridentifisering skrevet i Python; det finner ut hvem som snakker når.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>Første gangs bruk krever noen trinn, som tar noen minutter.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Strategi for WAV-eksport</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Hvert prosjekt</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Velg etter behov: hvis bare noen prosjekter trenger talere, velg manuelt og eksporter dem fra hurtigmenyen i prosjektlisten.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Du kan kopiere resultatene fra pyannote fra kommandolinjens utdata og lime dem inn i redigeringen for å tilordne talerne.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Lavere terskler ligger nærmere total stillhet, siden bare stillere partier regnes som stillhet; øk den for opptak med mye støy.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Hvor lenge stillhet må vare for å regnes som stillhet ved gjenkjenningen.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Gjenkjenningen er ferdig. Bruk satsvis nytt navn på talere for å gi dem de virkelige navnene.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Reduser støy</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Dragbar bølgeform</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Juster undertekstens beste start- og sluttposisjon automatisk etter talen i bølgeformen.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Anslå start- og sluttid for hver undertekst automatisk fra bølgeformen? Ta sikkerhetskopi først; tidene for alle rader endres.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Juster etter bølgeform</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Ikke en del av undertekstområdet</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Automatisk satsvis justering fullført</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Forleng til forrige</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Forleng til neste</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Gjenkjenning av scenekutt</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>Fremover 0,1 sekund</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>Bakover 0,1 sekund</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>En høyere terskel betyr at bare tydelige endringer i bildet gjenkjennes som scenekutt.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Autojuster</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Ingen målbar grunnlinje for bakgrunnsstøy, behandlingen ble hoppet over.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Fjern energien i bakgrunnslyden</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Når en video har sammenhengende bakgrunnsmusikk, skjuler energien i den talen i bølgeformen; fjern den for å se talen tydeligere.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Last inn bølgeformdata på nytt</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Gjenopprett de opprinnelige lydenergidataene</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Klikk på en undertekstblokk i bølgeformen for å velge den; dra i kantene for å endre start- og sluttid.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Bruk hurtigtastene for å bytte mellom undertekstblokker: ⌥← og ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Bruk hurtigtastene for å bytte zoomnivå i bølgeformen: − og =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Hvis lyden har sammenhengende bakgrunnsstøy, kan du fjerne energien i bakgrunnslyden for å se talen tydeligere.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Sakte</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Juster hastigheten for vannrett rulling med musehjulet</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Vannrett rulling</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Testresultat</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Oppsett av eksportmal</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>Taggen multiple må kalles med et tall som argument.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Mediets varighet i millisekunder</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Mediets varighet i sekunder</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>Generer 32 tilfeldige tegn</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Variabler</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Funksjoner</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>Undertekstobjektet &quot;st&quot; må ligge inne i en sløyfe over undertekster.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Oversatt tekst</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Områdets start i millisekunder</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Områdets start i sekunder</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Områdets slutt i millisekunder, eller i sekunder (t1s) og sekunder med desimaler (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Områdets varighet i millisekunder; tds i sekunder (&gt;=0), tds1 i sekunder (&gt;=1), tdss i sekunder med desimaler</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Indeksnummer fra 0, eller fra 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Navn i hurtigmenyen</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Test eksport til fil</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Lagre mal</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Lagret</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>Gjeldende fane viser testresultatet for malen</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>Argumentet til msFormat må være en streng som &quot;%02d:%02d:%02d,%03d&quot;.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Formater millisekunder til en egendefinert streng: timer, minutter, sekunder og millisekunder (bilder for msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a må omsluttes av &quot;&quot;, og genererer store / små bokstaver og sifre i de angitte gruppelengdene.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Test eksport til utklippstavlen</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Undertekster</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Dette er en demo; det betyr ikke at skriptet alltid kjøres på de valgte radene.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Videoens bildefrekvens</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Å laste inn eksempelet erstatter gjeldende maltekst. Fortsette?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK, last inn eksempel</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Bruk URL-sikker koding, for å beskytte tekst i nettadresser</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Noen malverdier omsluttes av doble anførselstegn (CSV, JSON, XML); beskytt teksten slik at anførselstegn og spesialtegn forblir gyldige.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Eksempler</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Satsvis behandler for rader</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Å laste inn eksempelet erstatter gjeldende skripttekst. Fortsette?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>Den satsvise behandleren krever minst ett øyeblikksbilde i tillegg til de gjeldende undertekstene; lag et øyeblikksbilde først.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Behandle undertekstradene med dette JavaScript?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Tilbakekallsfunksjoner</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Sender hver undertekstrad i sin helhet til denne funksjonen, én om gangen</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Kaller denne funksjonen én gang når alle radene er behandlet</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Undertekstens tidsområde start / slutt</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Streng med radens transkriberte innhold</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Skriver notatet tilbake til notatkolonnen i undertekstredigeringen</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Strengtabell med undertekstens ord</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Strengtabell med undertekstens setninger</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Hvis true, vises et merke om at raden må rettes</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Hvis true, vises et merke om at raden er endret</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Inkluderer biblioteket lodash.js som standard; mer om det på lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>Skriptbehandling er en funksjon i programtillegg; aktiver den i Innstillinger &gt; Programtillegg.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>En skriptkjøring endrer undertekstene. Lag et øyeblikksbilde først (knappen Øyeblikksbilde): en kjøring trenger et å gå tilbake til.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Tillagte rader</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Vis / skjul tips for skriptredigeringen</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>Eksport med FCPXML-mal krever bildefrekvensen; sjekk malens fps før bruk.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Valgte undertekster</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Bryt etter lengde</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Legg til linjenr.</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Beskjær først</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Kopier til utklippstavlen</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Merk rad med nøkkelord</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Erstatt strengen for å rette setninger, eller fjern den hvis ingen erstatning er angitt</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Behandle ekte data</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Behandle undertekstene i radene i redigeringen på ordentlig; et øyeblikksbilde lages først.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Del etter naturlig språk</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Felles biblioteksfunksjoner som alle behandlere kan kalle</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Suffiks</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Menynavn</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Lagre testresultat</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Resultat fra JavaScript-behandleren</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Stor forbokstav i undertekster</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>HTTP-tilkobling til annen LLM-tjeneste</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Slett rader med lydeffekter</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Slett rad</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Erstatt spesialstreng</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Erstatt linjeskift med 
, beskyttelse av linjeskift for énlinjesformater</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Del på 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: rund ned til heltall, 0: rund opp, &gt;0: rund av til så mange desimaler</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Områdets start i sekunder med desimaler</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>En tagg omsluttes av {% keyword %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Bruk siste segments SRT-sluttid som varighet</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Konverter bilder til tidsområde med angitt bildefrekvens</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Kalles før funksjonen processFinish, med alle rader</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Slå sammen rad etter tegnsetting</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 er det oversatte innholdet; textWithTranslate er original og oversettelse forbundet med et linjeskift.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Bare oversettelse</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Original + oversettelse</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Standard filnavn</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Egendefinert standard filnavn for eksport</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Hvis feltet står tomt, brukes prosjektnavnet som standard, for eksempel</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Hvis menynavnet er tomt, tas det ikke med i eksportmenyene.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>Eksport av filer i PDF- og DOCX-format støttes bare via de innebygde malene.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Lag miniatyrbildene først, og lag deretter siden med miniatyrbilder.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Som oversettelse</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Hurtigtillegg</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Regulært uttrykk</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Skill mellom store og små bokstaver</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Erstatt med</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Ta sikkerhetskopi av transkriberingsresultatene med øyeblikksbilder før du bruker en ordliste, slik at du kan sammenligne eller gjenopprette dem.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>Standardgruppen kan ikke få nytt navn</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Angi navn på gjeldende gruppe</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Importer ordliste fra TSV-fil til gjeldende ordlistegruppe (CSV-filer godtas også).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Eksporter den gjeldende filtrerte ordlisten til en TSV-fil. Hvis du bare vil eksportere noen oppføringer, velg dem og bruk hurtigmenyen.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Legg til rad</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Søk i ordliste</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Erstatt nøkkelord med ordlisten</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Bare hele ord</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Etter hver vellykket erstatning vises et bokmerke på raden; klikk på det for å se hva som ble erstattet.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>For engelske erstatninger bør du velge alternativet for hele ord, slik at deler av lengre ord ikke erstattes.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Ordlistegrupper kan ha egne navn: bytt først til gruppen, og velg deretter Gi nytt navn i gruppemenyen.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Kallemetode</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Aktiver automatisk oversettelse i prosjektets automatiseringsmodus, så brukes oversettelsesordlisten på hver oversatt rad.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Aktiver ordlistefunksjonen i prosjektets automatiseringsmodus, så brukes ordlisten på hver transkribert rad.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Etter transkriberingen kan du bruke ordlistefunksjonen i hurtigmenyen i undertekstredigeringen eller med hurtigtasten ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Retting av transkripsjonstekst</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Hvis transkriberingen ofte tolker visse ord feil, legg dem til i ordlisten med riktig stavemåte.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Navn på figurer, ferdigheter eller steder som ofte forekommer i en serie, er gode oppføringer i en ordliste.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Bruk som oversettelsesordliste</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Ofte brukte oversettelser kan legges til i ordlisten som oversettelser; samsvarende rader får oversettelsen uten at en oversettelsesmotor kalles.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Du kan raskt legge til oversettelser i ordlisten ved å velge rader i redigeringen og velge Hurtigtillegg.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Eksporter valgte</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Flytt valgte rader til</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Du kan spørre ChatGPT om hvordan du skriver de regulære uttrykkene for erstatning som trengs.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Bruk ⌘Y for å bruke standardordlisten på de valgte radene, eller ⌘⇧Y på alle rader.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Høyreklikkmenyen i ordlisteredigeringen har kommandoene dupliser, eksporter og flytt for de valgte oppføringene.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Import og eksport</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Du kan bruke import og eksport som sikkerhetskopi av ordlistene dine, eller for å dele dem.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Du kan redigere ordlisteoppføringer i et regneark med den eksporterte TSV-filen, og deretter importere den igjen.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Når du redigerer i et regneark, trenger du bare fylle ut kolonnene nøkkelord og erstatning; de andre kolonnene kan stå tomme.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Legg raskt til de valgte radene i ordlisten</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Vis oversettelse</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Søk i merkede undertekster</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Nøkkelord</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Tøm historikken for nøkkelord</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Historikk for søkenøkkelord</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Åpne i redigering</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Last ned lydklipp</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Hvis du velger flere rader, slås lydklippene sammen til én fil.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Søkeoppsett</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Sett opp søke- og erstatningsnøkkelord som brukes ofte, ett per linje.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Søkeformat: xxxx|yyyy; erstatningsformat: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Nøkkelord støtter ELLER-regel: skill ordene med «|».</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Bare gjeldende valgte gruppe</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Medieklipp</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Lengde</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Du kan finjustere klippeområdet for hvert klipp før du eksporterer det.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Områdeformatet er feil, sjekk start- og sluttidene.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Initialiserer medier...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Lager lydbølgeform</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Henter ut lyd fra mediet</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Du har ikke angitt noen utdatamappe ennå. Velg en først.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Åpne utdatamappe</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Vis manuelle alternativer for QuickCut</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Angi utdatamappen for QuickCut først.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>Det siste kuttpunktet er et virtuelt punkt på slutten av mediet; det kan ikke endres.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Åpne mediefil som skal behandles</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Vis kildemediet i filbehandleren</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Sett inn kuttpunkt på gjeldende posisjon</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Bytt mellom segmentkanter</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Åpne mappen til dette mediet i utdatamappen</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Prosjektet har allerede behandlede stykker; kuttpunktene kan ikke endres.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Lagre oppsettet for stykker i prosjektet; hvis prosjektet transkriberes på nytt, brukes bare de avkryssede stykkene.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Lagre strategi for stykker</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Stykker som ikke er avkrysset, ignoreres ved eksport og transkribering.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Kryss av alle</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Fjern avkrysning for alle</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Eksporter stykke nå</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Eksporter lyden i stykket nå</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Send stykket til transkribering nå</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Klipp ved gjeldende bilde</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Frigi valgt stykke</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Velg eller fjern valg av gjeldende bilde</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Flytt valgt kuttpunkt til gjeldende posisjon</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Bytt zoomnivå for bølgeformen raskt 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Bytt zoomnivå for bølgeformen</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Tegn bølgeformen på nytt på zoomnivået</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>Flytt 0,1 sekund</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>Flytt 5 sekunder</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Flytt valgt kuttpunkt 0,1 eller 5 sekunder</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Gå til forrige eller neste segment</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Angre endring av kuttpunkt</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Gjør om endring av kuttpunkt</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Slett valgt kuttpunkt</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Bytt stykke</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Veksle avkrysning</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Spill av eller stopp mediespilleren</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Åpne ny mediefil</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Autoklipp via panelet for stillhetsgjenkjenning</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Slett alle kuttpunkter</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Vis denne tastaturhjelpen</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Kuttpunktet kan dras i flagget</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Videokodek</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Lydkodek</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Samplingsfrekvens</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Fjern alle kuttpunkter</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Bruk gjeldende zoomnivå for å tegne bølgeformen på nytt</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Stripet stil</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Bølge</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>Veiledning for QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Angi utdatamappen først.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Alle de delte mediefilene lagres i utdatamappen.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Segmentene med stemme og bakgrunnslyd finnes med stillhetsgjenkjenning; juster kuttpunktene etter behov.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Hvis alternativet for velkomstsiden ikke er avkrysset, åpnes filvelgeren direkte neste gang.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Opprett en ny mappe som utdatamappe.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Hvis du vil at QuickCut skal bli kraftigere, send oss en e-post med ideene dine.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Når du tar opp lang lyd, klipper QuickCut den i stykker ved stillhetene.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Stykker du ikke trenger, kan avkrysses bort og hoppes over.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Det kan også brukes til å klippe ut viktige deler av en video raskt.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Vis velkomstside</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Åpne filvelgeren direkte</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Eksporter stykker</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Eksporter bare de avkryssede stykkene</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Eksporter stykker og slå sammen</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Eksporter avkryssede stykker, og slå dem deretter sammen til én fil</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Send avkryssede til transkribering</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Klipp avkryssede stykker til mediefiler og legg dem til som nye prosjekter</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Strategi for stykker til Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Send hele mediet til Whisper som ett prosjekt med strategien for stykker</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Mappen til mediet kunne ikke lages i utdatamappen</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Autoklipp segmenter med VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Kuttpunktene i videoen kan ikke redigeres i gjeldende tilstand.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Videoeksport</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Ytre boks</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Test kort klipp</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Full varighet</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>Undertekstene kan vises øverst i videoen og oversettelsen nederst, eller omvendt.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Opp / ned</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Ved oppsettet opp / ned, velg et oppsett som viser både originalen og oversettelsen.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Erstatte gjeldende tekst i ASS-format?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Feil i SRT-stilformat</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Denne stillinjen har for få felt til å redigeres her; den blir stående som den er. Rett den i tekstboksen (feltene til og med MarginV trengs).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Maks. tegn per CJK-linje</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Med ASS-undertekster på CJK-språk (kinesisk, japansk, koreansk) brytes ikke linjer ved mellomrom; angi maks. antall tegn per linje slik at lange linjer brytes.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Når du brenner inn SRT-undertekster med CJK-tegn, velg en skrift som inneholder tegnene, ellers vises de som bokser.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Bygg inn fil</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Innbrent</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>For innebygde undertekstfiler trenger du en mediespiller som støtter undertekstspor (for eksempel VLC eller IINA), med sporet slått på.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Bygg inn kapittelinformasjon i utdatavideoen, hvis prosjektet har en kapittelliste.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Uten undertekster</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Avansert modus</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Skriftstil</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Understreking</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Kantstil</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Omriss + skygge</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Ugjennomsiktig boks</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Omriss</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Primærfarge</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Loddrett marg</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Når ASS-formatet brukes til å brenne inn undertekster, kommer endelige skrifter, farger og plasseringer fra ASS-stilene; rediger dem med stilknappen.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>Dette er språknavnet som vises i spillerens meny for undertekstspor.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>For SRT-undertekster styrer spilleren utseendet; bruk ASS for full kontroll over skrifter og farger.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Juster volumet i videoen opp eller ned; 1.0 beholder det opprinnelige volumet.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>Skriftskala er en parameter i videoforhåndsvisningen som skalerer undertekstskriften i forhold til videostørrelsen.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Fjern fra nedlastingskøen</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Sett nedlastingen av filen på pause</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Kan ikke hente spillelistens ID</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Prefiks for automatisk valg</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Velg automatisk tilsvarende format med dette prefiksnøkkelordet for hver video i spillelisten (for eksempel «mp4» eller «720p»).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Last ned valgte</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Metadata</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Hent</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Hent ut lyd</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Kopier tittel</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Kopier metadata</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Vis / skjul</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>Videobeskrivelsen vises med høyst noen få linjer; utvid den for å lese alt.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>Åpne URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Innstillinger for hurtigoversettelse</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Spillelistevisning</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Ulike prosjektgrupper kan ha egne nedlastingsmapper på første nivå.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Lag øyeblikksbilde</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Slå sammen gjentakelse</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>E-post ved start</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Send også e-post når prosjektet begynner å transkribere</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Mappeovervåking</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Overvåk nye filer i en mappe, og opprett deretter automatisk et prosjekt og transkriber det.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Overvåk en synkronisert mappe for å legge til filer fra andre enheter, som talememoer fra en telefon.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Kombiner med automatisering for å sende transkriberingsresultatene på e-post når de er ferdige.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Når en fil legges til, vises et varsel.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Oppdag automatisk når den samme setningen gjentas mange ganger (en modellhallusinasjon), og transkriber det området på nytt.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Hvis den automatiske nye transkriberingen blir avbrutt, kan du kjøre den igjen fra redigeringen.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Du kan overvåke en Obsidian-mappe og bruke en forhåndsdefinert mal til å eksportere transkripsjonene tilbake dit som notater.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Legg til ny overvåket mappe</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Forhåndsinnstilt utdata</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Filens plassering</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>De eksporterte filene lages på samme sted som mediefilen, med samme navn.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Når transkriberingen er ferdig, kjører appen automatisk trinnene som er slått på her, i rekkefølge.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Skriv inn mottakernes e-postadresser; skill flere adresser med «,».</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Du kan endre den tilsvarende ledeteksten etter behov, men behold utdataformatet slik at resultatene kan brukes.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Kopier uthentet lyd</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Kopier lydfilen som ble brukt til transkriberingen, til eksportmappen.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Om automatisering</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Det finnes fortsatt pågående talesynteseoppgaver, prøv igjen senere.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Anbefalt</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Lag talefiler fra de valgte linjene. For øyeblikket fungerer engelske stemmer best; talen kan erstatte lyden i prosjektet.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Talesyntesemodellen (Kokoro) er ikke lastet ned ennå. Last den ned i modellinnstillingene først.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Kombiner de valgte undertekstene til én sammenhengende talefil.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Tilpass lydsegmentene til tidene i de opprinnelige undertekstene, og fyll ut hvert av dem med stillhet.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Lag først talen med en utfyllingsstrategi, og erstatt deretter lyden i mediefilen med den.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Enkel</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Beskjærer...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Kunne ikke erstatte lyden i mediefilen</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Kunne ikke beskjære mediefilen</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Kunne ikke erstatte lyden i den beskårne mediefilen</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Navnet på øyeblikksbildet kan ikke være tomt</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>I bruk nå</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Rediger navn på øyeblikksbilder</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Redigering ferdig</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>Importer SRT som øyeblikksbilde</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Øyeblikksbilde laget fra</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Lag tomt øyeblikksbilde</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Lag et tomt øyeblikksbilde og start transkriberingen av et direkteprosjekt på nytt i det.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Forleng millisekunder</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Omformatering ferdig</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Som regel menes å formatere teksten i et segment om til én setning per linje.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Slutt</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Bruk høyreklikkmenyen i undertekstredigeringen på raden der et kapittel begynner, for å sette inn eller fjerne et kapittel.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Legg til demokapitler</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Klikk på knappen nedenfor for å prøve å legge til en tilfeldig kapittelliste.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Modus for automatisk lagring</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Når én linje er valgt, lagres endringer automatisk mens du skriver.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Segment med oversettelse</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Transkripsjon</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Segment omvendt</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Nedenfor er gjengivelsesmalen som brukes for tekstmodus nå.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Hvis du bekrefter, overskrives gjeldende tekst med transkripsjonen. Fortsette?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Egendefinert mal for tekstmodus</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Standard tekstmodus</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Bytt lydkanal</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Undertekstforsinkelse</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Ingen forsinkelse</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Skjul talernavn</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>Undertekstformatet ASS gjør det enkelt å vise originalen og oversettelsen med egne stiler.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Legg til en helsvart videobakgrunn i prosjekter med bare lyd, slik at undertekster kan forhåndsvises på den.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Dette alternativet styrer undertekstformatet i forhåndsvisningen: SRT følger spillerens standard, ASS bruker stilene som er angitt her.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Egendefinert oppsett</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Original over oversettelse</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Oversettelse over original</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>I de fleste tilfeller anbefales oversettelse over original, siden seerne leser oversettelsen først.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>Linjeavstanden påvirker bare visningen i videoforhåndsvisningen, ikke de eksporterte filene.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Vis videoforhåndsvisningen i et eget flytende vindu</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Største vindusstørrelse (dobbeltklikk)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Avslutt flytende vindu</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Miniforhåndsvisning</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Dobbeltklikk på videoen hvis du vil forhåndsvise i fullskjerm.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Vert</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Lokal verttype: send med JSON POST til verten, for eksempel:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Svar</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Gratis API-nøkkel for DeepL</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Du kan få en gratis API-nøkkel for DeepL på nettstedet til DeepL; den oversetter opptil 500 000 tegn i måneden.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Samtidige API-kall</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Pause</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Flere tråder øker hastigheten, men det gratis API-et kan avvise for mange kall samtidig.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>Test DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>Svarresultatet er tomt</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Testen er fullført</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Å skjule kilderaden skjuler bare kolonnen i redigeringen; teksten beholdes.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Oversett til</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Flere tråder gjør oversettelsen raskere, men kan nå tjenestens grense for kall.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Test Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Test Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Endepunkt</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Abonnementsnøkkel</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Abonnementsregion</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Filtrer oversatte eller uoversatte rader</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Endre rekkefølgen på undertekster i videoforhåndsvisningen: oversettelse først eller original først</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Betalt</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Betalt API-nøkkel for DeepL</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>Veiledningen for oversettelse finnes i nettbasert hjelp:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Ingen nylige prosjekter</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>Det siste prosjektet har ingen transkriberte rader</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Organisasjon</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Resultatet av malgjengivelsen er tomt</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Tekstbiter</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Fullstendige undertekster</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Du er en engelsk-koreansk oversetter. Oversett brukerens linje til koreansk. Svar bare med oversettelsen.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Du er ekspert på oversettelse fra engelsk til koreansk. Oversett hver av linjene nedenfor til koreansk og svar med nøyaktig én oversatt linje for hver linje, i samme rekkefølge:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>Innholdet som skal oversettes:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Offisiell vert for ChatGPT, trengs ikke når du bruker standardtjenesten fra OpenAI.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Kan stå tomt hvis LLM-tjenesten din ikke trenger noen nøkkel.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Kan stå tomt; vises i motorvelgeren i undertekstredigeringen.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Høyere verdier som 0,8 gjør utdata mer tilfeldig, mens lavere verdier som 0,2 gjør det mer fokusert og deterministisk.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Pause mellom satsvise kall, i sekunder</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Lagre svarinnholdet fra LLM-tjenesten i denne kolonnen</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Gjengivelse av instruksjoner</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Fyll inn riktig modellstreng i henhold til dokumentasjonen fra tjenesteleverandøren.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Når oversettelses-API-et brukes, sjekk oversettelsesordlisten først; samsvarende rader får oversettelsen fra ordlisten.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Oppgrader macOS til versjon 15.0 eller nyere.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>Oversettelse støttes ikke</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>Oversettelse støttes, men er ikke installert</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>Oversettelse er installert</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Installer oversettelse</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Kildespråk</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Målspråk</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Testtekst</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Test Apple Translate</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Oversett straks etter at hver transkripsjonslinje er skrevet.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Oversettelsesfelt</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Vi anbefaler Apples innebygde flerspråklige oversettelse, som kjører på enheten og ikke trenger noen nøkkel.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Bytt kilde / oversettelse</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>For noen KI-tjenesteleverandører som er kompatible med ChatGPT-API-et, har verten ingen /v1-bane; slå på dette for å fjerne den.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Eksemplene gir grunnleggende tilkoblingsparametere for vanlige tjenester; fyll deretter inn din egen nøkkel.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Tillat én gang til</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Ut fra innstillingene for den valgte GPT-oversettelsesmotoren sendes instruksjonene bare én gang for dette prosjektvinduet.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Send instruksjoner bare én gang</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Hver gang et prosjektvindu åpnes, sendes instruksjonene bare med det første kallet, noe som sparer tokener.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>I de fleste tilfeller trenger du ikke aktivere dette alternativet. Det er ment for tjenester som beholder samtalekonteksten mellom kall.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Når store språkmodeller (LLM) brukes til oversettelse, forteller instruksjonene modellen hvilken rolle den har og hva målspråket er; de gjengis som en mal.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Originalfelt</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Slå også på dette for å fjerne tankeinnhold, som deler innenfor &lt;think&gt;-tagger, fra svaret.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Hvis du bruker en lokal Ollama-modell, må navnet begynne med modellfamilien, for eksempel «llama3.3».</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Oversett alle tabellradene</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Oversett de valgte tabellradene</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Oversett fra</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Raskere ytelse med støtte for oversettelse begge veier.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Oversettelsesinnstillinger</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Oversettelsesmotor</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Deaktiver oversettelse</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Innstillingene for hurtigoversettelse er uavhengige av prosjektets oversettelsesinnstillinger.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>LLM-chat</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Størrelse på inndataboksen</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Maks. sendte tokener</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Eksporter rolle</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Rediger detaljene for gjeldende rolle</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>Veiledning for LLM-oppsett på GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>LLM-tilkoblinger</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>En KI-rolle kalles fra handlingene i undertekstredigeringen med de valgte radene eller hele prosjektet.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>f.eks.: oppsummer innholdet i valgte rader</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Chattest</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Vis resultatet i et hurtigvindu</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Send alt innhold i tekstmodus som informasjon til KI-en, med malen for tekstmodus.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Sammendrag av tekstmodus</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Lagre KI-resultatet i boksen for oversatt tekst i tekstmodus.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Som regel trenger du ikke endre innholdet i malen; instruksjonene er vanligvis nok.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Angi KI-oppsettet for handlingslisten; rollene kjører med denne tilkoblingen og modellen.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Åpne dette prosjektet i den vanlige redigeringen</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>De importerte malene, som de for flerspråklig oversettelse, kan tilpasses språkene dine i instruksjonene.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Hvis det åpne prosjektet ikke har tilordnede talere, kan du skrive eksempeltalere for å prøve malen.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Hvis du har finjustert malen, klikk på denne låsen for å hindre at den erstattes.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Importer fra fil</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Formater om innhold i tekstmodus</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Oppsummer innhold i tabellvisning</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Oversett tabellrader</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Oversett innhold i tekstvisning</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Hvis du redigerer kildeteksten i transkripsjonen, endres radene automatisk; lag et øyeblikksbilde først.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Skriv eksempeltalere</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Hvis du angir i instruksjonene at KI-en skal returnere SRT, kan resultatet skrives tilbake til radene.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>Forskjellen mellom SRT og SRT1 er om resultatet erstatter originalteksten (SRT) eller oversettelsen (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Legg til i prosjektnotatet</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Når handlingen er aktivert, vises den i handlingslisten i inspektøren.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Hvis hvert segment i SRT-filen begynner med et format som «Taler:», hentes talerne derfra.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>En helt ny undertekst lages ut fra den returnerte SRT-filen, som et nytt øyeblikksbilde.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Alle rader én om gangen</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Alle rader som SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Valgte rader én om gangen</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Valgte rader som SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Omformatering av setninger</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Oversett flere linjer samtidig</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Kontekstbasert taleridentifisering</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>De viktigste parameterne i denne malen er låst. Hvis du vil endre dem, dupliser rollen først.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Lagre resultatet i prosjektnotatet</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Brukerinndata</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Støtter KI-tjenester som er kompatible med ChatGPT-protokollen, Ollama og modellen på enheten.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Resultatet vises i et hurtigvindu</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Bruk gjeldende oppsett for å teste</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>I LLM-modus er det ingen tokengrense per kall, og innholdet sendes i sin helhet; lange prosjekter kan overskride modellens kontekst.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Prototype</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Angi systemtillatelser for lydopptak</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Flere nøkkelord skilles med «;».</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Gjør skjermopptaket lite for å spare diskplass og prosessorkraft.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Av ytelseshensyn vises forhåndsvisningen med lav bildefrekvens.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>Høy kvalitet krever mer diskplass</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Kobler til Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Du kan bruke iPhonen din som opptaksenhet for å ta opp lyd via Kontinuitet.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Lås bredde</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Lås gjeldende bredde på egenskapspanelet når det brukes i et smalt vindu.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>For å ta opp systemlyd, som lyd fra møteapper, kreves tillatelse til skjermopptak.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>For tilgang til mikrofoninngangen krever macOS tillatelse; tillat det i personverninnstillingene.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Standardmikrofon</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Bare applyd bruker en annen systemtillatelse for å ta opp lyden fra apper, uten skjermen.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Transkriber lyd fra appen og den lokale mikrofonen sammen.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Når skjermen tas opp, skjules pekeren og klikkhandlingene.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Skjul pekeren</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Motor for sanntidstranskribering</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Ta opp skjermen</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Overvåk nøkkelord</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>Video kan ikke vises uten OpenGL.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Videokvalitet</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Tekstkilde som skal overvåkes</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Test overvåking</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Åpne prosjektets fullstendige redigering for sanntidstranskribering før du tester denne funksjonen.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Når du har angitt nøkkelordene, velg en linje i gjeldende redigering og test om den samsvarer.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Om mikrofoninngang</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Om modusen bare lyd</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>Appen som opprinnelig ble angitt for opptak i dette prosjektet, er ikke tilgjengelig:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Skjul vindusskygger</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Alltid øverst</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Slå sammen valgte lydfiler (2+) til én fil</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Slett fil</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Hold vinduet til strømprosjektet over andre vinduer</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Tar opp</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Feil ved henting av lydfilens varighet</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Bytt til minivindu</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Ta bare opp lyd, transkribering er av</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Vis / skjul sidepanelet med strømalternativer</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Flytende vindu</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Gjennomsiktighet i prosent</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Vis bare oversettelse</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Egendefinert bakgrunn</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Farge på oversatt tekst</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Filer som slås sammen, må enten alle være video eller alle være lyd.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>Den sist transkriberte teksten vises øverst</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Skriftstørrelse for oversettelse</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Myk beige</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Gyllen natt (mørk)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Skyggeglød (mørk)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Skrivemaskin</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Under vann (mørk)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Skrivemaskin (mørk)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Mørk eleganse</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Nattlig enkelhet</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Lys klarhet</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Myk nøytral</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Pastellharmoni</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Mild eleganse</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Myk enkelhet</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Diskret enkelhet</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>Den gjeldende statusfilen kan ikke åpnes</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Konverter til prosjekt</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Vis tekst</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Hvis du vil tilpasse formatet på den eksporterte teksten, rediger prosjektets mal for tekstmodus.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Vis undertekster</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Automatisk rulling øverst</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Som standard ruller visningen automatisk og sentrerer den siste linjen; slå på dette for å holde den siste linjen øverst.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Når gjeldende vindu har fokus, kan du trykke Mellomrom for å pause eller gjenoppta den automatiske rullingen.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Automatisk rulling er slått av, klikk for å slå den på igjen</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Festes midlertidig i menylinjen og viser den siste linjen der.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Tips om CoreML-modulen</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Første kompilering</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Fjern filene til den nedlastede modellen, hvis den er lastet ned</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>CoreML-modul</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Aktiver Whispers innebygde oversettelse til engelsk</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>Ledeteksten er en ekstra parameter du kan gi modellen: ord, navn og stil som transkriberingen skal følge.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Rett</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Hvis du får et kompileringsproblem, klikk på Rett for å tilbakestille CoreML-statusen.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Beam size</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Hvis du selv har trent eller finjustert en Whisper-modell, legg til filen her.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Filtrer / last inn på nytt</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>I dialoger kan du prøve en ledetekst som denne, slik at hver talers replikk begynner med bindestrek:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Hvis utdata blir tradisjonell kinesisk, kan du angi en ledetekst på forenklet kinesisk som denne:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Nevn NPC-navn som Zerthimon, Vlaakith og Mordenkainen i ledeteksten, slik at modellen staver dem riktig:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Parametere for Whisper-modellen: maks. kontekst</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Parametere for Whisper-modellen: beam size</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Parametere for Whisper-modellen: entropiterskel</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Parametere for Whisper-modellen: temperatur</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Vanlige transkriberingsfeil, som navn, steder og begreper, rettes med ordlisten.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Transkriber til engelsk</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Denne funksjonen bruker Whisper-modellens innebygde evne til å oversette tale til engelsk under transkriberingen.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Whisper-modeller finjustert av fellesskapet på Hugging Face, for bestemte språk eller fagområder.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>For de fleste prosjekter anbefales standardmodellen.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Vis gjenkjent språk</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Vis det gjenkjente språket for hver linje når whisper.cpp-motoren brukes med automatisk språkgjenkjenning.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropi</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Språkinnstillinger</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Aktiver oversettelse</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Apple-modeller</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Modeller for Whisper.cpp-motoren</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Spill av lydfiler som allerede er forbehandlet (støyredusert eller med valgte spor).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Før transkriberingen konverteres lyden til 16 kHz mono-WAV; forbehandlingen kan også redusere støy eller velge og slå sammen spor.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Om forbehandling</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Slå sammen spor</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Aktiver andrespråk</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Støtter bare tale som inneholder både engelsk og det valgte språket.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>For mer pålitelige resultater og bedre ytelse anbefales det å velge talespråket eksplisitt.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Merk: ikke aktiver automatisk språkgjenkjenning med modeller som bare kan engelsk.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Store modeller kan kreve mye ressurser ved sanntidstranskribering; velg en small- eller base-modell hvis tekstingen henger etter.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>For sanntidstranskribering anbefales det å velge språket eksplisitt i stedet for automatisk gjenkjenning.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Gjenkjenner</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Gjenkjenn nå</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>Forskjellen mellom dette og automodusen: dette gjenkjenner språket én gang før transkriberingen, automodusen gjenkjenner det for hvert stykke.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Flerspråklig</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Når lyden inneholder flere språk, anbefales dette alternativet sammen med en flerspråklig modell.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Når lydinnholdet har flere språk, transkriberes hver linje på språket som snakkes.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Velge en strømmemodell</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Velge et strømmespråk</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Gjenkjenn språk automatisk</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Linjeskift ved språkbytte</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Begynn en ny linje når språket byttes, når whisper.cpp eller Apples sanntidstranskribering brukes med automatisk språk.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Ikke dekodet</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Skriv inn et tall.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Beam size er -1 for grådig dekoding, eller minst 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Konteksten er 0 eller flere tokener.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>GPU-akselerasjon</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>På enheter med Apple silicon anbefales GPU-akselerasjon; den er mye raskere.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Hvis utdata blir forenklet kinesisk, kan du angi en ledetekst på tradisjonell kinesisk som denne:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>Å aktivere VAD reduserer modellhallusinasjoner i de fleste opptak med lange stillheter eller bakgrunnsstøy.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>Dette er en eldre funksjon. Fra og med v1.1 deler whisper.cpp selv opp lyden med taleaktivitetsgjenkjenning.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Mal for Whisper AI-parametere: standardparameterne passer de fleste prosjekter; de andre malene tilpasser dekodingen til sitt formål.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Brudd</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Nytt segment</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Ingen bryting</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>BBCs undertekstformat: én linje begrenset til 37 tegn.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Angi høyeste antall tegn i underteksten for raden; lengre rader brytes etter brytingsmodusen.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>tegn</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>Linjebryting fungerer ikke med CJK-tegn</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Lagre som ny forhåndsinnstilling</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Lagre panelets gjeldende innstillinger som en forhåndsinnstilling, slik at de raskt kan brukes på andre prosjekter.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Navn på forhåndsinnstilling</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Bruk forhåndsinnstilling på prosjekt</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Lagre modellinnstillingene for gjeldende prosjekt som forhåndsinnstilling for gjenbruk.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Overskriv forhåndsinnstilling</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Overskriv gjeldende forhåndsinnstilling med de nyeste modellinnstillingene for dette prosjektet.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Forhåndsinnstillinger av systemtype kan ikke slettes</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Vi anbefaler å bruke forhåndsinnstillinger når du er kjent med modellinnstillingene.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Hvis du bare bruker ett språk og faste parametere, angi dem én gang i standardinnstillingen, så følger nye prosjekter den.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Koble fra forhåndsinnstilling</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Start på nytt</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Bytte av språk krever omstart. Starte Quillon på nytt nå?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Grensesnittspråk</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Ikon i statuslinjen</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Lys modus</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>Standard er mørk modus</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Spill av lyd</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Spill av en lyd når satsvis transkribering er ferdig</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Sett opp undertekststilen for videoforhåndsvisningen i redigeringen</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>Ikonet i statuslinjen kan vise opptaksstatus og gir rask tilgang til direktetranskribering.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Skjul etiketter i hovedverktøylinjen</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Vis bare handlingsikonene og skjul etikettene i hovedverktøylinjen.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Fortsett å kjøre</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>La Quillon fortsette å kjøre i bakgrunnen når hovedvinduet lukkes</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Start ved pålogging</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Med alternativet Fortsett å kjøre må ikonet i statuslinjen vises, ellers kan ikke appen nås.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Hindre skjermsparer</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Hindre skjermsparer eller hvilemodus under transkribering.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Besøk nettstedet til e-postleverandøren for å finne SMTP-serveren og porten.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Noen e-postservere bruker også en e-postadresse som konto</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Avsendernavn</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>Avsenderadresse</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>E-postadressen til postkassen som sender; e-post sendes også dit når ingen mottaker er angitt.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>SMTP-innstillinger</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Ikke bruk hovedpassordet til e-posten her; lag et appspesifikt passord eller en egen postkasse.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Sendt til</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Eksempel på SMTP-serverinnstillinger for Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Bruk appspesifikt passord</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Format for undertekster i forhåndsvisningen</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>ASS-stilnøkkelen for originalteksten er &quot;Style: ORI&quot; og for oversettelsen &quot;Style: TRA&quot;.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Du kan slå av disse alternativene for å slutte å sende bruks- eller krasjdata.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. Analysefunksjonen registrerer anonyme brukshendelser, som hvilke funksjoner som brukes, for å forbedre appen.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>Analysen bruker Mixpanel-SDK og krasjrapportene Sentry-SDK; på dette systemet blir begge bare i den lokale loggen.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Endrede personverninnstillinger krever omstart for å tre i kraft.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Ny kjøremodus</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Fra og med v6.5 kan den nye trådmodusen forbedre inferenshastigheten; slå den av hvis du får problemer.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>Skriftstørrelsen brukes til å synkronisere SRT-skriftstørrelsen og påvirker forhåndsvisningen og videoen med innbrente undertekster.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Tekstmodus</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Bruk til transkribering</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Bruk til oversettelse</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Prosjektgruppe</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Generelle innstillinger</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Atferd</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Mest brukt</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Alle språk</translation>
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
        <translation>Afrika</translation>
    </message>
    <message id="textMiddleEast">
        <source>Middle East</source>
        <translation>Midtøsten</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Angi hvilke språk som kan velges for transkribering og oversettelse i språkvelgerne.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>Test URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Skriv ditt eget JavaScript for å behandle undertekstradene satsvis.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Lag automatisk et nytt øyeblikksbilde hver gang du starter en direktetranskribering, slik at hver økt beholder sine egne rader.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Å vise mange datarader kan gi forsinkelser, og et nytt øyeblikksbilde for hver økt holder redigeringen rask.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Globale hurtigtaster</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Hvis vinduet for sanntidstranskribering ikke er åpent, åpner hurtigtasten først vinduet til standard strømprosjekt.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Standard strømprosjekt</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Åpne minivindu</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Bytt vindusmodus</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Start eller stopp opptak</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Nytt øyeblikksbilde automatisk</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Aktiver alternativet OpenAI Realtime i motorvelgeren for sanntidstranskribering.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Skjul motorvelger</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Nedlaster</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Forhåndsvisning av oversettelsesvelger</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Støtter mye brukte oversettelsesmotorer samt store språkmodeller og oversettelse på enheten.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Hvis du bare bruker én oversettelsesmotor, kan du aktivere dette for å skjule motorvelgeren i oversettelseskomponenten.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Forhåndsvisning av oversettelseskomponenten i undertekstredigeringen</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Det er best å bli kjent med de grunnleggende funksjonene før du aktiverer programtillegg; hvert av dem legger til egne alternativer i appen.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Åpne vinduet for direktetranskribering raskt med en global hurtigtast, også når Quillon kjører i bakgrunnen.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Aktiver alternativet for Deepgram-motoren i velgeren for transkriberingsmotor.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Transkriberingsmodeller</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon støtter flere populære transkriberingsmotorer: whisper.cpp, Parakeet, systemets talegjenkjenning og Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Opptak av skjerm og systemlyd</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Bare opptak av systemlyd</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>Sanntidstranskribering krever macOS 13 eller nyere og tillatelse til skjermopptak for å ta opp skjermen og lyden fra apper.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>På macOS 14.2 eller nyere kan du aktivere bare tillatelsen til opptak av systemlyd, for å ta opp lyden fra apper uten skjermen.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>I appmodus kan du ta opp og transkribere lyd fra mikrofonen sammen med lyden fra appen.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Statuslinje</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Omstart kreves</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Hent videoinfo</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Les mer</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Dra for å endre eksportrekkefølgen; kombinerte filer følger denne rekkefølgen.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>En mal må ha et menynavn for å vises her.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Å kombinere til én endrer tidene i undertekstene automatisk, slik at hvert prosjekt følger etter slutten av det forrige.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Eksportformat</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Satsvist oppsett</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Endre valgte prosjekter satsvis</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Starttid</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Sluttid</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Øk eller reduser tidsområdet for radene satsvis, i millisekunder: positive verdier flytter senere, negative tidligere.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Du kan bruke undertekstforsinkelsen i videoforhåndsvisningen for å finne riktig forskyvning først.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>Strategien med prosjekttabeller brukes bare med en mal; velg en mal.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>Malredigeringen krever et prosjekt først; åpne et prosjekt og rediger malen der.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Ett prosjekt, én fil</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Kombiner undertekstene i prosjektene til én fil</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Mal med prosjekttabeller</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Malstrategi med prosjekttabeller: malen får alle prosjektene samtidig, i &quot;projects&quot;.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Slå sammen oversettelse med original</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Slår sammen den oversatte teksten med originalteksten; anbefales for eksporter som viser begge på én linje.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Del original</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Deler linjer med både original og oversatt tekst og flytter den andre linjen til oversettelsesfeltet.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Flytt øverst</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Inndata</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Deler og slår sammen radene etter vanlige skilletegn ved setningsslutt, slik at hver rad inneholder hele setninger.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Bryt etter tegn</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Justerer linjeskiftene i en undertekst etter angitt høyeste antall tegn per linje.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Maks. tegn</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Bryt oversettelsesfelt</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Flytt nederst</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Lim inn formatert tekst</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Lim inn tekst i 3 kolonner kopiert fra andre apper (tid, taler, tekst) som rader.</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Formater om etter talernøkkelord</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Flytter talertagger som begynner med «Sxxx:» i begynnelsen av hver rad til talerkolonnen.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Slett musikkundertekster</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Søker gjennom alle felt og sletter raden hvis en hel feltlinje samsvarer med musikkmerkene (som «♪» eller «[Music]»).</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Satsvis oppsett av prosjektparametere fullført</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Satsvis oversettelse</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Slå sammen etter påfølgende talere</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Slår sammen påfølgende segmenter fra samme taler med hverandre.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Skilt med linjeskift</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Flerspråklig, 77,7 MB. Den raskeste modellen med lavest nøyaktighet; bra for raske tester.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompiler CoreML-koderen på 15 MB én gang før første bruk; det tar et øyeblikk.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Flerspråklig, 148 MB. Rask, med grei nøyaktighet på tydelig tale.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompiler CoreML-koderen på 38 MB én gang før første bruk; det tar et øyeblikk.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Flerspråklig, 488 MB. En god balanse mellom hastighet og nøyaktighet.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Kompiler CoreML-koderen på 168 MB én gang før første bruk; det kan ta noen minutter.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Flerspråklig, 1,53 GB. Høy nøyaktighet, tregere og krever mer minne.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Kompiler CoreML-koderen på 569 MB én gang før første bruk; det kan ta flere minutter.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Flerspråklig, 3,09 GB. Den første store modellen: høy nøyaktighet, treg.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompiler CoreML-koderen på 1,18 GB én gang før første bruk; det kan ta lang tid.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Flerspråklig, 3,09 GB. Den forbedrede store modellen, med bedre nøyaktighet på alle språk.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompiler CoreML-koderen på 1,18 GB én gang før første bruk; det kan ta lang tid.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Flerspråklig, 3,10 GB. Den mest nøyaktige modellen, og den tregeste og mest krevende.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompiler CoreML-koderen én gang før første bruk; det kan ta lang tid.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Flerspråklig, 1,62 GB. Nesten samme nøyaktighet som Large v3, med flere ganger høyere hastighet.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompiler CoreML-koderen på 1,18 GB én gang før første bruk; det kan ta lang tid.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (engelsk)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Bare engelsk, 77,7 MB. Den raskeste engelske modellen.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompiler CoreML-koderen på 15 MB én gang før første bruk; det tar et øyeblikk.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (engelsk)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Bare engelsk, 148 MB. Rask og mer nøyaktig på engelsk enn den flerspråklige Base.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompiler CoreML-koderen på 38 MB én gang før første bruk; det tar et øyeblikk.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (engelsk)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Bare engelsk, 488 MB. En god balanse mellom hastighet og nøyaktighet for engelsk.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Kompiler CoreML-koderen på 163 MB én gang før første bruk; det kan ta noen minutter.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (engelsk)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Bare engelsk, 1,53 GB. Høy nøyaktighet for engelsk, tregere.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Kompiler CoreML-koderen på 567 MB én gang før første bruk; det kan ta flere minutter.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Disse dataene ble sist brukt av en nyere versjon av Quillon, som denne versjonen kanskje ikke leser riktig. Ingenting er endret. Start den nyere versjonen igjen, eller flytt dataene til side: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Databasefilen er skadet og ble latt være som den var: %1

Gjenopprett den fra en sikkerhetskopi eller flytt den bort, og start Quillon på nytt.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon kunne ikke starte.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon kunne ikke starte: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>Endringen ble ikke lagret: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>disken med Quillons data er full</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>det går ikke å skrive til Quillons datamappe</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>disken med Quillons data klarte ikke å lese eller skrive</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>Quillons data kunne ikke skrives</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>Quillons database «%1» ble byttet ut med en annen fil mens Quillon kjørte</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillons database «%1» ble flyttet eller fjernet mens Quillon kjørte</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>Quillons datamappe «%1» ble byttet ut med en annen mappe mens Quillon kjørte</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillons datamappe «%1» ble flyttet eller fjernet mens Quillon kjørte</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillons database «%1» ble flyttet til «%2» mens Quillon kjørte</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillons datamappe «%1» ble flyttet til «%2» mens Quillon kjørte</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, så ingenting ble skrevet inn i det som ligger der nå. Det Quillon hadde, er tatt vare på i «%2». Avslutt Quillon og start det igjen for å fortsette</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, så ingenting ble skrevet inn i det som ligger der nå. Avslutt Quillon og start det igjen for å fortsette</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon sluttet å lagre endringer: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Det går ikke å skrive til Quillons datamappe, så ingen endringer blir lagret: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>En annen Quillon bruker disse dataene og svarer ikke, så denne ble ikke startet: %1

Avslutt den andre eller vent til den har startet, og prøv igjen.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Databasefilen var tom, så de tidligere prosjektene ble ikke funnet; Quillon startet som ved første oppstart: %1

Hvis du har en sikkerhetskopi av filen, avslutt Quillon og legg den tilbake.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>Mediefilen «%1» er endret siden prosjektet ble laget: den varer nå %2, før %3. Radene som slutter etter %2, er merket.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>Mediefilen «%1» er ikke den prosjektet ble laget fra: den er nå %2, før %3, og lengden kan ikke leses.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Denne raden slutter etter at mediet er slutt; mediet varer nå %1.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>Innlesingen av denne filen ble avbrutt da programmet ble avsluttet. Trykk «Les inn filen på nytt» for å lese den fra begynnelsen.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Dette prosjektet ventet i køen da programmet ble avsluttet. Start det for å kjøre det.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Les inn filen på nytt</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Nøkkelringen lagret ikke nøkkelen: den brukes til Quillon avsluttes, og du blir spurt om den igjen ved neste oppstart.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Nøkkelringen lagret ikke passordet: det brukes til Quillon avsluttes, og du blir spurt om det igjen ved neste oppstart.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>Sanntidstjenesten hører lyden fra programmer og skjermen, ikke mikrofonen: velg et program eller skjermen som kilde, eller en annen motor for mikrofonen.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>Opptaket stoppet: sanntidstjenesten avsluttet forbindelsen to ganger på rad. Start det igjen når tjenesten svarer.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>Databasefilen kan ikke åpnes og er latt være som den var: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>Venter</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>Kjører</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Uthenting av lyd mislyktes</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>Arbeider</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>Spilleren kunne ikke bruke en innstilling: %1 (kode %2, alternativ «%3»).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>Skjermen kan ikke holdes våken mens video spilles av (kode %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>Tidsrommet er for kort til å gi hver del minst 1 ms. Ingenting er endret.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Flytt til nytt vindu</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Lukk de andre fanene</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Lukk alle faner</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Flytt til hovedvinduet</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>Redigeringen for dette prosjektet åpnes her.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Åpne nedlastingssiden</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Du har den nyeste versjonen.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Del via e-post</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Tillat bruksanalyse</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Tillat feilrapportering</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Behold en lokal logg</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>Sluttiden ligger før starttiden.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Skriv et område som «00:00:01,500 - 00:00:03,000».</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Nettadresser kan ikke legges til ennå: nedlasting av medier fra nettet er fortsatt under arbeid. Last ned filen selv, og legg den deretter til her.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Oppdateringskontroller krever adressen til en oppdateringskilde, og ingen er angitt.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Tilbakemeldingen din lagres på denne datamaskinen, i filen nedenfor. Ingenting sendes noe sted, og ingen vil svare; legg ved filen i en egen rapport hvis du vil at noen skal lese den.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Lagre tilbakemelding</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Lagrer...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Lagret på denne datamaskinen</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>Resultatet av taleridentifiseringen ga ingen rad en taler; talerlisten er uendret.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Adresse til oppdateringskilde</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>Oppdateringskilden krever en https://-adresse.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Oppdateringskontrollen mislyktes</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Bare https- og e-postadresser åpnes.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>SMTP-porten må være fra 1 til 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>Nøkkelringen beholdt ikke passordet.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Se etter oppdateringer automatisk</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Se etter tilgjengelige oppdateringer hver gang appen starter.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Hent feilsøkingsinfo for yt-dlp</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Sjekk miljøet</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>For de fleste videoer krever fullversjonen FFmpeg for å kombinere video og lyd. Installer pakken ffmpeg med systemets pakkebehandler.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Kopier installasjonskommandoen</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Programmene ffmpeg, ffprobe og deno må ligge i samme mappe: yt-dlp får oppgitt den mappen. deno er valgfritt.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Det anbefales å angi informasjonskapsler med en fil, siden lesing av informasjonskapslene til en nettleser kan mislykkes mens nettleseren kjører og kan be om passordet til nøkkelringen.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube bytter ofte kontoens informasjonskapsler i åpne nettleserfaner: eksporter dem fra et privat vindu og lukk vinduet etterpå.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp er ikke installert</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Installer det med pakkebehandleren eller angi banen til ditt eget yt-dlp i modusen Egendefinert (for eksempel: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>yt-dlp kan ikke kjøres: filen er ikke kjørbar</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp svarte ikke i tide</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Bare http- og https-adresser kan lastes ned</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Oppgi URL-en til videoen du vil laste ned</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Nedlastingen har allerede startet</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg er ikke installert; hvis du installerer det, blir avanserte formater tilgjengelige, som sammenslått video og lyd og konvertering til MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Viser feilsøkingsinformasjon om HTTP-trafikken, først og fremst for å sjekke at informasjonskapsler sendes. Verdiene for informasjonskapsler og autorisasjon skjules.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Konverter til MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Tilgjengelige formater</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Ikke tilgjengelig på dette systemet.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>Oversettelse på enheten er ikke tilgjengelig på denne datamaskinen. Velg en annen oversettelsesmotor for dette prosjektet.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>Skrivebordet spør når opptaket starter</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>Direktetranskribering av andre programmer tar opp skjermen og lyden deres. På X11 kan skjermen tas opp uten å spørre; på Wayland ber skrivebordet om samtykke hver gang et opptak starter.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>Direktetranskribering kan også ta opp bare lyden fra andre programmer, uten skjermen. Gjenkjenn sjekker at lydserveren leverer den.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Åpne med standardprogrammet</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Bare de første %1 av filen vises.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Én undertekst ble hoppet over fordi tidslinjen ikke kunne leses (linje %1). De andre undertekstene ble importert.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Undertekstinnstillinger (plassering, størrelse, justering) ble utelatt, siden rader ikke beholder dem: %1 (linje %2). Tekst og tider ble importert.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Undertekster som ble hoppet over fordi tidslinjene ikke kunne leses: %1 (linje %2). De andre undertekstene ble importert.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Systemets gjenkjenner (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Modeller for systemets gjenkjenner</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Ingen modell for systemets gjenkjenner er installert for %1. Installer Debian-pakken %2 for å legge den til.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>Systemets gjenkjenner har ingen modell for %1; bare språk der modellen er installert, kan brukes.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Ikke behov for nettverk: systemets gjenkjenner (pocketsphinx) og den engelske modellen er installert.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Bruk systemets gjenkjenner</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Slik legger du til en whisper.cpp-modellfil (.bin) du allerede har: Innstillinger › Modeller › WhisperCPP › Lokal › Legg til (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Kuttpunkter</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>den ferdige filen kan ikke leses (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>den ferdige filen varer %1 i stedet for %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>Eksporten kan ikke lagres over mediet den lages fra («%1»). Velg et annet navn.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Dette skrivebordet har ingen delingsmeny for tekst: kopier radene (Ctrl+C) og lim dem inn der de skal.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>Direktetranskribering med %1 er ikke tilgjengelig på denne datamaskinen.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Direktemodellen kunne ikke lastes inn: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>Modellfilen %1 i %2 mangler eller er skadet.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>Opptaket kunne ikke starte: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>Opptaket stoppet: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Ingen lydserver svarte: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>Lydserveren sluttet å svare.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>Inndataenheten %1 er ikke tilkoblet.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>Inndataenheten %1 forsvant.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Opptaksfilen kunne ikke skrives: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>Disken er full, så opptaket stoppet. Det som ble tatt opp til da, er beholdt i %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Et opptak ble avbrutt da programmet sist ble avsluttet. Det som ble tatt opp, er gjenopprettet og beholdt: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>Sanntidstjenesten ble ikke klar i tide, så opptaket ble stoppet.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>Sanntidstjenesten lukket tilkoblingen.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Radene ble endret utenfor redigeringsprogrammet, så angreloggen starter på nytt herfra.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Hver undertekst går til raden med samme start- og slutttid:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Hver undertekst går til raden med samme nummer, talt ovenfra i tabellen:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Rad %1 (%2): «%3» blir «%4»</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Undertekst %1 (%2) har ingen rads tider og utelates.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Undertekst %1 (%2) har ingen rad med sitt nummer og utelates.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… og %1 til</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Det er ingenting å angre ennå.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Sanntidstjenesten kunne ikke få systemledeteksten, så opptaket ble stoppet: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 spiller ikke av lyd: alle programmer tas opp.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>Programmet %1 kjører ikke.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>Programmet %1 ble avsluttet.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>E-postvarselet om nøkkelord kunne ikke sendes: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Dette er ikke en brukbar e-postadresse: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>Vinduet som tas opp, ble lukket.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>Vinduet som tas opp, endret størrelse.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>Skjermdelingen ble avsluttet: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>Den delte skjermen sender ikke noe bilde.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Skjermdelingen ble avslått.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>Skjermdelingen ble nektet: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Ingen skjermdelingstjeneste svarer på dette skrivebordet.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>Skjermdelingstjenesten svarte ikke i tide.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>Skjermdelingstjenesten ga ikke tilgang til noen skjerm.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Velg på nytt</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Sist delt: en hel skjerm</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Sist delt: et vindu</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>Skrivebordet spør ved starten hva som skal deles.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>Skjermen som tas opp, er ikke lenger tilkoblet.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>Vinduet som skal tas opp, har ingen størrelse.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>Vinduet som skal tas opp, ligger utenfor skjermen.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Skjermen kan ikke tas opp: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Lydsporene kunne ikke mikses, så opptaket holder dem atskilt: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Skriv inn nøkkelen for sanntidstjenesten.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>Sanntidstjenesten ble ikke klar i tide.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Denne oversettelsesmotoren kan ikke kjøre her. Velg en annen oversettelsesmotor for dette prosjektet.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>Lydserveren leverer lyden fra andre programmer: direktetranskribering kan ta den opp.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Lest som %1: filen oppgir ikke tegnkodingen sin.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Ingen tegnsett leser hver byte i denne filen, så teksten er ukjent.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Noen tegn har ingen plass i %1, så filen ble lagret som UTF-8.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Ikke noe undertekstformat for filendelsen «%1»</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>Undertekstnummeret på linje %1 er ikke et heltall</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Uleselig tidslinje på linje %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Uleselig tidslinje på slutten av filen</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>Underteksten slutter før den begynner på linje %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Underteksten slutter før den begynner på slutten av filen</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Undertekst uten tid eller tekst på linje %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Undertekst uten tid eller tekst på slutten av filen</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Undertekst uten tekst på plass %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Ikke en undertekstfil i dette formatet</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Denne .sub-filen inneholder undertekstbilder (VobSub), ikke tekst; bare tekstundertekster kan leses</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>Undertekstfilen slutter midt i en undertekst</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>Teksten er ikke gyldig i den valgte tegnkodingen</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Dette undertekstformatet har ingen tekstform</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Dette undertekstformatet kan bare leses</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>SRT-mal</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Tekst med talere</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Opprinnelig størrelse</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Direkteteksting med %1 har ingen modell ennå. Velg en under «%2» i delen «%3» av direktevalgene.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Direkteteksting med %1 har ikke noe språk ennå. Velg et under «%2» i delen «%3» av direktevalgene.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>Nøkkelringen svarer ikke: lagrede nøkler (for oversettelses-, transkripsjons-, e-post- og LLM-tjenestene) kan verken leses eller lagres nå. Hvis den ber om passordet sitt, oppgi det; ellers start nøkkelringen på nytt eller logg inn igjen. Den blir spurt igjen om noen sekunder.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>Sanntidstjenesten avviste nøkkelen (%1). Sjekk nøkkelen i sanntidsinnstillingene.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>Sanntidstjenesten lukket tilkoblingen: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>Sanntidstjenesten avviste tilkoblingen (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>Sanntidstjenesten lukket tilkoblingen før den ble åpnet. Sjekk nøkkelen og adressen i sanntidsinnstillingene.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>Tilkoblingen til sanntidstjenesten mislyktes: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>Sanntidstjenesten sendte en melding som ikke er tekst.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>Tilkoblingen til sanntidstjenesten ble brutt.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>Sanntidstjenesten sendte en melding som ikke kunne leses: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>Tilkoblingen til sanntidstjenesten er avsluttet.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>Hendelsen kunne ikke skrives: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>Tilkoblingen til sanntidstjenesten er ikke åpen.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Vinduer som er 200 piksler høye eller mindre, vises ikke (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Ingen vinduer fra %1 kan tas opp: vinduer som er 200 piksler høye eller mindre, utelates. Gjør ett høyere, eller ta opp en skjerm i stedet.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>Programmet %1 viser ikke noe vindu å ta opp. Åpne ett, eller ta opp en skjerm i stedet.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>Den automatiske eksporten av «%1» ble ikke kjørt: velg en eksportmappe i automatiseringsinnstillingene.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>Den automatiske eksporten av «%1» ble ikke kjørt: eksportmappen %2 kan ikke nås.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>Den automatiske eksporten av «%1» ble ikke kjørt: velg hva som skal eksporteres i automatiseringsinnstillingene.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Standard</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>bygg</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Vi håper å øke produktiviteten din.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Fjern fyllord</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Slå sammen rader til setninger</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Talernavn med store bokstaver</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Uoversatte rader</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Oversett alle rader</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Forrige scene</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Neste scene</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Vis oversettelse</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Bølgeforminnstillinger</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Forhåndsvisning til venstre for tabellen</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Forhåndsvisning til høyre for tabellen</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Stasjon</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Symbolsk lenke</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Se i:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Filer av typen:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Fremover</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Overordnet mappe</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Opprett ny mappe</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Listevisning</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Detaljvisning</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Endret</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Datamaskin</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Velg</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Mappe:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Nylige steder</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Lagre som</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Vis skjulte filer</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Hvert stykke inneholder nøyaktig bildene i sitt område: bare bildene fra et kutt til neste nøkkelbilde og noen få før slutten kodes, resten kopieres som det er (medier som ikke kan kopieres slik, kodes i sin helhet).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>Bildet ble kodet som %1: ingen koder for kildens bilde er installert.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Filen er nå %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>Filen er nå %1 lang, %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Filen er endret etter at prosjektet ble laget fra den: prosjektet inneholder det filen inneholdt før. Legg til filen på nytt for et prosjekt av filen slik den er nå.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Filen har blitt kortere etter at prosjektet ble laget fra den: prosjektet inneholder det filen inneholdt før. Legg til filen på nytt for et prosjekt av filen slik den er nå.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon avsluttes, så ingenting ble åpnet. Start det på nytt når det er avsluttet.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>Nøkkelringen beholdt ikke nøkkelen, så den er ikke lagret.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Dette er filen prosjektet «%1» ble laget fra.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» finnes allerede. Vil du erstatte den?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Disse filene finnes allerede:
%1
Vil du erstatte dem?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (leser ikke denne filen)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Lest som %1, redigert</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Les på nytt</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>Radene i %1 ble endret etter at filen ble lest. Å lese den på nytt som %2 lager radene på nytt; de endrede radene blir værende som versjonen «%3».</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1 kan ikke leses som %2: noen av bytene er ikke tekst i den tegnkodingen.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Lest som %1, slik det ble valgt.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Lest som %1: filen oppgir ikke tegnkodingen sin. «Åpne på nytt med tegnkoding» i prosjektets meny leser den med en annen.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Åpne på nytt med tegnkoding…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Ingenting ble erstattet: ingen vist rad inneholder «%1».</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>Filen er tom: den inneholder ingen undertekster.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Ingen undertekst kunne leses fra filen: den inneholder ingen tidsatte undertekster.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Ikke lagt til, fordi et prosjekt bare lages fra lyd- og videofiler og fra SRT- og FCPXML-undertekstfiler:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>mappen «%1» kan ikke skrives til (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Klippet kunne ikke lages.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>Spilleren kan ikke vise undertekstene: filen deres kunne ikke skrives. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>Den siste kjøringen ble avbrutt da programmet ble avsluttet. Start den for å kjøre den på nytt.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>Den siste kjøringen ble avbrutt da programmet ble avsluttet; radene den hadde lagret, er beholdt. Start den for å fortsette der den stoppet.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>Øyeblikksbildet ble ikke laget: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Endringen din ble ikke lagret: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Denne filen ble lagt til som et prosjekt og venter på det: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Disse filene ble lagt til som prosjekter og venter på det: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>Filen kan ikke lagres over mediet til prosjektet «%2» («%1»). Velg et annet navn.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>Serveren på adressen avviste tilkoblingen.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>Servernavnet i adressen er ukjent: kontroller adressen og nettverket.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>Serveren svarte ikke i tide.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>Siden på adressen finnes ikke (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>Serveren tillater ikke at denne siden leses.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>Nedlasteren finner ingen medier på denne adressen.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>Nedlasteren kunne ikke hente mediet på denne adressen; svaret står i nedlastingsloggen.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>Nedlasteren avsluttet uten filen den oppga: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Oppslag i lister og strenger (first, last, count, etter indeks)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>Kontrolltegnet «+» beholder mellomrom foran.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>Kontrolltegnet «-» fjerner mellomrom etter.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>Et where-uttrykk filtrerer bort elementene der uttrykket er usant.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>for-blokken setter noen variabler som er tilgjengelige i løkken.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>sann ved første runde i løkken</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>sann ved siste runde i løkken</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>løkkens nåværende runde (telt fra 1)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>løkkens nåværende runde (telt fra 0)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>løkkens totale antall runder</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if eller ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>for kommentarer som ikke kommer med i malens utdata</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Miniatyrbildene må først lages i undertekstredigeringen</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Mal %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Middels</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>SRT-format</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n prosjekt</numerusform><numerusform>%n prosjekter</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>Åpne %n redigering?</numerusform><numerusform>Åpne %n redigeringer?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n rad</numerusform><numerusform>%n rader</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n del</numerusform><numerusform>%n deler</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n element</numerusform><numerusform>%n elementer</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n modell</numerusform><numerusform>%n modeller</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Rull til siste rad</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Reduser</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Øk</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Vis eller skjul avspillingskontrollene</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Nedlasting fra %1 ble avvist: bare https-adresser er tillatt.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Modellfilen kan ikke skrives: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>Den nedlastede filen er for liten (%1 byte) til å være en modell.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Modellfilen kan ikke leses: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>Den nedlastede filen er skadet: kontrollsummen stemmer ikke med den publiserte. Ingenting ble erstattet.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>Den nedlastede filen er ikke en brukbar modell: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Modellfilen kan ikke flyttes på plass: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Nedlastingen av modellen ble brutt.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>Modellserveren svarte %1 for %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>Modellserveren sendte nedlastingen videre til en annen adresse (%1), noe som ikke er tillatt.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Nedlastingen av modellen er ufullstendig: %1 av %2 byte kom fram.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>Modellens filnavn «%1» er ikke tillatt.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Ingen kontrollsum er kjent for %1, så den kan ikke lastes ned trygt.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>modellfilen ble ikke funnet</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>ikke en modellfil (en mappe eller en spesialfil)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>modellfilen er tom (0 byte)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>modellfilen kan ikke leses (tilgang nektet)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>ikke en GGUF-modellfil</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>Forespørselen fikk ingen data på %1 sekunder og ble avsluttet.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>Rollen «%1» fikk ikke svar på %2 av %n forespørsel: %3</numerusform><numerusform>Rollen «%1» fikk ikke svar på %2 av %n forespørsler: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>tjenesten svarte med en tom tekst</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>tjenestens svar er %1 tegn langt, for en tekst på %2 tegn</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>Notatet ville blitt %1 tegn langt, mer enn de %2 et notat rommer; det ble latt være som det var.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>Testens svar er ingen oversettelse: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Denne videoen må kodes helt på nytt (%1): regn med %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>%1-video</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>åpne bildegrupper (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>et rotert bilde</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>et linjeflettet bilde</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>et uvanlig bildeformat</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>en uvanlig profil</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>%1-beholder</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>utdata i en annen filtype</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>bildet er ikke den første strømmen</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>omtrent %n min</numerusform><numerusform>omtrent %n min</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>omtrent %n s</numerusform><numerusform>omtrent %n s</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Modellkatalogen på nettet kunne ikke hentes: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Modellkatalogen på nettet kunne ikke leses.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Deepgram-tjenesten svarte HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Ingen svar skrevet inn: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>Transkripsjonen av «%1» stoppet: %2. Radene som allerede er skrevet, beholdes, og den kan startes på nytt.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Sletter prosjekter…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Tilbakestiller prosjekter…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>det er ikke en database denne versjonen av Quillon kan lese</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Flytter prosjekter…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Setter prosjekter i kø…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Legger til prosjekter…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>Mappen «%1» er skrivebeskyttet: ingenting kan skrives i den.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon har ikke rett til å skrive i mappen «%1».</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>«%1» er en fil, ikke en mappe.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>Mappen «%1» kunne ikke opprettes.</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Velg en mappe QuickCut kan skrive i.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Forhåndsinnstillingen «%1» angir en motor denne versjonen ikke kjenner; den ble utelatt.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>Forhåndsinnstillingen «%1» inneholder en innstilling denne versjonen ikke kjenner; den ble utelatt.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Prosjektet «%1» angir en motor denne versjonen ikke kjenner; det ble utelatt.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>Prosjektet «%1» inneholder en verdi denne versjonen ikke kjenner; det ble utelatt.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>Venter, ikke lagt til ennå (%1): %2. De legges til så snart endringer kan lagres igjen.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>En rad i prosjektet «%1» har en verdi denne versjonen ikke kjenner; den ble utelatt fra redigeringsprogrammet.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Del %1, %2 til %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>Den sammenslåtte videoen «%1» kunne ikke lages.</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>Den sammenslåtte lyden «%1» kunne ikke lages.</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Disse delene ble kodet på nytt, i lavere kvalitet enn en kopi av kilden, fordi klippet ved nøkkelbilder mislyktes:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Denne videoen må kodes helt på nytt (%1): %2 igjen.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Denne videoen må kodes helt på nytt (%1): %2 igjen. Det går saktere enn først ventet (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Denne videoen må kodes helt på nytt (%1): %2 igjen. Det går raskere enn først ventet (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>eks.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>eller</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>navn på taler</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Gjest</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Dette er den første taleren.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – oversettelse (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segmenter (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Transkripsjon (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown &amp; miniatyrbilde</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML &amp; miniatyrbilde</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>Talerfilter</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Prosjektliste (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Prosjektliste (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Les meg</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>kan
 kan--&gt; kan ikke</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>KI</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Velg en mal først: eksportformatet er «Mal», og ingen mal er valgt.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>Malen «%1» skriver radene til ett prosjekt og går ikke gjennom «projects», så strategien «%2» ville ikke skrive noe prosjekt. Velg en mal som går gjennom «projects» (for eksempel «Project Array Markdown») eller en annen strategi.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n fil skrevet.</numerusform><numerusform>%n filer skrevet.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n prosjekt har ingen transkripsjon og ble hoppet over: %1.</numerusform><numerusform>%n prosjekter har ingen transkripsjon og ble hoppet over: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n slettet rad ble utelatt fra SRT-en.</numerusform><numerusform>%n slettede rader ble utelatt fra SRT-en.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n overvåket mappe</numerusform><numerusform>%n overvåkede mapper</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n prosjektgruppe</numerusform><numerusform>%n prosjektgrupper</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>Forhåndsinnstillingen «%1» er slettet. Det som brukte den, får standardinnstillingene fra nå av: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Denne raden begynner før raden over slutter.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n rad ville bli flyttet før 0:00 og kuttet der.</numerusform><numerusform>%n rader ville bli flyttet før 0:00 og kuttet der.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n rad ville stå uten lengde.</numerusform><numerusform>%n rader ville stå uten lengde.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n rad ville begynne før raden over slutter.</numerusform><numerusform>%n rader ville begynne før raden over slutter.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Flytte radene likevel? Disse radene blir merket i tabellen.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Dette mediet har ikke lyd, så det finnes ingen bølgeform.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>Prosjektet «%1» har ingen medier å spille av denne raden fra.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>tjenestens transkripsjon er %1 tegn lang, for %2 sekunder tale</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n direkteresultat ble ikke skrevet: %1</numerusform><numerusform>%n direkteresultater ble ikke skrevet: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n prosjekt fikk innstillingene til «%1».</numerusform><numerusform>%n prosjekter fikk innstillingene til «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n prosjekt fikk nedlastingsformatet som inneholder «%1».</numerusform><numerusform>%n prosjekter fikk nedlastingsformatet som inneholder «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n prosjekt har ikke noe format som inneholder «%1» og ble stående som før: %2.</numerusform><numerusform>%n prosjekter har ikke noe format som inneholder «%1» og ble stående som før: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n prosjekt fikk undertekstspråkene «%1».</numerusform><numerusform>%n prosjekter fikk undertekstspråkene «%1».</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n prosjekt skal lastes ned.</numerusform><numerusform>%n prosjekter skal lastes ned.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n prosjekt var allerede lastet ned og ble hoppet over: %1.</numerusform><numerusform>%n prosjekter var allerede lastet ned og ble hoppet over: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>%n prosjekt ble avvist av nedlasteren: %1.</numerusform><numerusform>%n prosjekter ble avvist av nedlasteren: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n prosjekt forlot kjørekøen.</numerusform><numerusform>%n prosjekter forlot kjørekøen.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Ingen nøkkelord er satt, så ingen prosjekter ble endret.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>Lyden i dette mediet er ikke dekodet ennå, så det finnes ingen bølgeform: den dekodes når mediet transkriberes.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Rad %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>«%1» tar en tekst, ikke %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>«%1» tar en tid i millisekunder, 0 eller mer, ikke %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>«%1» tar et tall, ikke %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>«%1» tar true eller false, ikke %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>«%1» tar en liste med tekster, ikke %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>Raden ville slutte (%1) før den begynner (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>«%1» ville bli %2 tegn lang; en rad kan her inneholde høyst %3.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>et objekt</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>en liste</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n rad ble stående som den var: skriptet ga den verdier den ikke kan inneholde.</numerusform><numerusform>%n rader ble stående som de var: skriptet ga dem verdier de ikke kan inneholde.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>Setningene fra processAllRows ble ikke skrevet; dens %n rad blir stående som den var.</numerusform><numerusform>Setningene fra processAllRows ble ikke skrevet; dens %n rader blir stående som de var.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… %n loggrad til ble utelatt.</numerusform><numerusform>… %n loggrader til ble utelatt.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>Venter på svar fra tjenesten… %1 s</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Radene er allerede på %1: velg et annet språk å oversette til.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… og %n til.</numerusform><numerusform>… og %n til.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Oversatte prosjekter: %1 av %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Ikke oversatt, og hvorfor:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>Oversetter %n prosjekt…</numerusform><numerusform>Oversetter %n prosjekter…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Den sammenslåtte filen «%1» ble skrevet til mappen «%2».</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n del ble skrevet til mappen «%1».</numerusform><numerusform>%n deler ble skrevet til mappen «%1».</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>I mappen ligger også filene QuickCut tar vare på for dette mediet: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Farge: %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Ikke overvåket</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Slå på for å overvåke denne mappen</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Ingenting ble limt inn: teksten har %1 tegn, og kodeeditoren tar høyst %2 om gangen.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Bølgeform</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Rad %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Flytt starten av rad %1</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Flytt slutten av rad %1</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Farger er av: tekster over 1 MiB vises uten syntaksfarger.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 «%2»: inneholder en verdi denne versjonen ikke kjenner, så den ble utelatt.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 i prosjektet «%2»: inneholder en verdi denne versjonen ikke kjenner, så den ble utelatt.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Ordbokoppføring</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Transkripsjonskjøring</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Lydstykke</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Medieformat</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Chattemelding</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Eksportmal</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Chattekanal</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Tilkobling til en språkmodell</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Lagret søk</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Angretrinn</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Kapittel</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Tekstsett</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Overvåket mappe</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Finner ikke filen: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>Hurtigbuffermappen finnes ikke: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Ikke en mappe: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>Øktmappen ligger utenfor hurtigbuffermappen: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Ugyldig tidsrom: sluttiden må være etter starttiden</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Ugyldig tidsrom: start- og sluttid er like</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[avbrutt]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Filen har ingen lydkanal</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Ukjent feil (ingen returkode)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Ukjent ffmpeg-feil</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Fant ingen lydspor</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Kan ikke opprette lydbufferen</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Sporindeks utenfor området</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>lesingen ble avbrutt</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>ikke noe svar fra filen innen %1 s</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>FFmpeg-bibliotekene kunne ikke lastes inn: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>ikke en vanlig fil</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>kan ikke åpne mediet: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>kan ikke dekode lyden</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>kan ikke konvertere lyden</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>ingen dekoder for lyden</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>kan ikke åpne dekoderen</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>kan ikke lese mediet</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>en del har ikke noe bilde</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>kan ikke lage filen</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>kan ikke beskrive bildet</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>kan ikke lage filteret for parametersettene</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>kan ikke beskrive lyden</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>kan ikke kopiere kapitlene</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>kan ikke skrive filen</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>kan ikke gi videre bildets parametersett</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>kan ikke lese %1</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>nøkkelbildet i en del ble ikke funnet</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>delenes enheter er ulike</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>kan ikke søke i kilden</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>kan ikke lese lyden</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>ingenting å slå sammen</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>kan ikke lage lydfilen</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>kan ikke kopiere beskrivelsen av en strøm</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>kan ikke skrive lydfilen</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>kan ikke begynne lydfilen</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>kan ikke lese kilden</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>kan ikke skrive lyden</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>kan ikke fullføre lydfilen</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 er ikke installert</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>kan ikke lage en koder</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>kan ikke lage kantdelens fil</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>koderen avviste kantdelens innstillinger</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>kan ikke lage kantdelens strøm</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>kan ikke beskrive kantdelens strøm</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>kan ikke skrive kantdelens fil</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>kan ikke begynne kantdelens fil</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>kantdelens koder avviste et bilde</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>kantdelens koder mislyktes ved slutten</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>kantdelens koder mislyktes</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>kan ikke skrive kantdelen</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>kan ikke fullføre kantdelens fil</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>ingen dekoder for kildens bilde</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>kan ikke lage en dekoder</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>kan ikke søke til nøkkelbildet</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>kan ikke dekode kilden</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>nøkkelbildet ble ikke funnet</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>den kodede delen har ikke noe bilde</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>strøm-ID %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>profil %1, nivå %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>koderens del er ulik: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>kantdelen ble ikke kodet</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg mislyktes</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>terskelen for scenegjenkjenning er ikke et tall fra 0 til 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>ingen strømmer</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg ble ikke startet</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>kan ikke lage mappen %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>et filnavn inneholder et linjeskift</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>Talen har ingen samplingsfrekvens.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>Talen kunne ikke samples om.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Ingenting å lese opp: de valgte radene inneholder ingen tekst.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>Talegenereringen snakker gjennom espeak-ng, som ikke fant noen stemmedata her. Installer pakken espeak-ng-data (for eksempel: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>mangler: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>ikke skrivbar: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>ikke en 16-bits PCM-WAV: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Nivåfilen til bølgeformen kan ikke leses: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Lyden til bølgeformen kan ikke leses: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>Lyden til bølgeformen er ikke en lesbar WAV-fil: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>Lyden til bølgeformen er avkortet: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Lyden til bølgeformen kunne ikke analyseres.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>filen er avkortet eller skadet</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>Bildet av bølgeformen kunne ikke tegnes.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>Bølgeformen ble avbrutt.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg kunne ikke startes: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg kunne ikke dekode lyden til bølgeformen (kode %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Filnavnet kan ikke leses (ikke gyldig UTF-8): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Ingen tillatelse til å åpne mappen til: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Ikke en vanlig fil: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Får ikke tilgang til filen: %1 (ingen lesetillatelse)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Filen er tom: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Ikke en mediefil, eller filen er skadet: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Fant ikke noe lydspor i filen: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>Mediet slutter for tidlig, bare %1 s av %2 s kunne leses; filen er skadet eller ufullstendig: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Filen svarte ikke i tide: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Ingen lesetillatelse: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Finner ikke utdatamappen: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Utdatafilen kunne ikke opprettes: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Stykke %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Kuttpunkt %1 ved %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Rollenavn</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Chatalternativer</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Lås malen</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Lås opp malen</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Melding som skal sendes</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Spillelisteadresse</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Ukjent (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Ingen installert program har oppføringen «%1».</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>filen inneholder ingen spor</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>ikke minne til et spor</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>filen inneholder ingen medier</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>ingen AAC-koder</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>ingen PCM-koder</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>ingen hovedløkke</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>ikke svar i tide</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>tilkoblingen ble avvist</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>lydserveren nektet tilgang</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>lydenheten finnes ikke</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>E-postserveren avviste brukernavnet eller passordet</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Ingen sikker tilkobling (TLS) kunne opprettes med e-postserveren</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>E-postserveren avviste meldingen, eller tilkoblingen til den ble brutt</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>ingen privat midlertidig mappe</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>filen finnes allerede: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>kopien kunne ikke settes på plass: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>ingen videokoder %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>ikke minne til bildet</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>ingen lydkoder %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>bildet kan ikke skaleres</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>den miksede filen inneholder %1 lydspor</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>den miksede filen har ikke bilde</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>den miksede filen varer %1 s i stedet for %2 s</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>ikke en 16-biters eller flyttalls-WAV-fil</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Ukjent innholdstype: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Ukjent elementtype: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Ugyldig verdi for oppramsingen.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Funksjonsnavn mangler.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>nøkkel ikke funnet</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>verdi ikke funnet</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>typen stemmer ikke</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>data skadet</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 ved %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>meldingen</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>kan ikke skrive %1: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>verdien</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>Meldingen er større enn %1 byte.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>Meldingen er nøstet mer enn %1 nivåer dypt.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>Meldingen er ikke gyldig JSON.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Tallet er ikke en heltallsverdi innenfor 64 biter.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Ugyldige base64-kodede lyddata.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>Forventet %1, men fant %2.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Ingen verdi knyttet til nøkkelen «%1».</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Forventet en verdi for nøkkelen «%1», men fant null.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>et heltall</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>et tall</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>en streng</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>en liste</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>en boolsk verdi</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>svaret er ikke JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>svaret er ikke en liste (%1, kode -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>svaret inneholder ingen oversettelse</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>svaret kan ikke leses</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>tegnkvoten er brukt opp (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>svaret har ingen «translations» (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>en oversettelse i svaret kan ikke leses</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>svaret fra den lokale serveren er ikke JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>svaret fra den lokale serveren har ingen «code»</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>den lokale serveren svarte med kode %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>svaret fra den lokale serveren inneholder ingen oversettelse</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>svaret er tomt (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>siden inneholder ingen oversettelse (HTTP %1; en samtykkeside eller et endret oppsett)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>modellen svarte ingenting</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>forespørselen ble avvist (HTTP 403; kontroller nøkkelen og adressen)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>tjenesten avviste forespørselen</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>tjenesten avviste forespørselen (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>kode %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>endepunktet er ikke en http- eller https-adresse (%1, kode -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>nøkkelen sendes bare over https eller til denne datamaskinen</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>tokenet sendes bare over https eller til denne datamaskinen</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>adressen kan ikke settes sammen</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>adressen er ikke en http- eller https-adresse</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>ingen adresse er satt for den valgte vertstypen</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>tjenesteadressen kan ikke brukes</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>malen kan ikke gjengis: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>ikke noe svar</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>serveren sendte et tomt svar (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>serverens svar er ikke JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>sidens adresse kan ikke settes sammen</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>svaret har ingen «translatedText» (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>serveradressen «%1» kan ikke brukes</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Kunne ikke initialisere Whisper-konteksten: %1, bane: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Ikke nok minne til Whisper-transkripsjonen</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Whisper-transkripsjonen mislyktes</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>ikke en %1-modell (feil kjennetegn)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>hodet er kuttet av</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>hodet til en tensor er kuttet av</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>hodet til en tensor er utenfor området</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>en tensor har en ukjent elementtype</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>en tensor har en umulig form</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>tensordataene er kuttet av</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>vokabularet er kuttet av</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>vokabularet er utenfor området</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>filen kan ikke åpnes</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>hyperparameterne er utenfor området</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>mel-filtrene er kuttet av</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>mel-filtrene er utenfor området</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>modellfilen er for liten (%1 byte), kanskje skadet</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params ga ingenting tilbake (modellen kan være skadet eller ikke passe)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Kunne ikke laste Parakeet-modellen: %1, bane: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>mel-filtrene er kuttet av eller utenfor området</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>vinduet er kuttet av eller utenfor området</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>varighetene er kuttet av</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>ikke en brukbar Parakeet-modell (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>ingen beregningsmotor i %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>Parakeet-biblioteket avviste modellen</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>Lyden er for lang for én Parakeet-kjøring</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Parakeet-gjenkjenningen mislyktes</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>kunne ikke laste modellen: denne versjonen har ingen whisper.cpp-motor</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>kunne ikke laste modellen: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>QuickCuts forhåndskontroll mislyktes: utdatafilen mangler: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>QuickCut-delfilen mangler: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>kan ikke lese %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>ikke en 16-biters PCM-WAV-fil: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>Eksporten av lydsegmentet mislyktes (status=4, melding=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>Kunne ikke opprette AVAssetExportSession.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>kan ikke opprette mappen %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>kan ikke skrive %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>Eksporten av lydsegmentet er ferdig, men utdatafilen mangler: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>Kunne ikke fjerne %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Kunne ikke lage Word-dokumentet: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>arkivet kan ikke leses tilbake</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Får ikke tilgang til mediefilen.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>Kunne ikke lage PDF-dokumentet.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>Kan ikke lese %1: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON nøstet mer enn %1 nivåer dypt</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 må være et heltall</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 må være et heltall på 0 eller mer</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 er ikke et endelig tall</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>søkemønsteret er tomt</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>søkemønsteret er lengre enn %1 tegn</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>ugyldig søkemønster ved posisjon %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>søkemønsteret bruker for lang tid på å finne treff</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>Tjenesten sendte et svar uten data.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>Tjenesten svarte med HTTP-status %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>Tjenesten svarte med HTTP-status %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>En del av det strømmede svaret er ikke UTF-8-tekst og ble forkastet.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Svaret kunne ikke leses: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Svaret kunne ikke leses: %1 ved «%2».</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>Forespørselen kunne ikke skrives: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Svarfeil (status %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Dekodingsfeil (status %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Forespørselsfeil: ingen serveradresse i «%1»</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Forespørselsfeil: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>kan ikke lage mappen til %1</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>kan ikke fjerne %1</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>ingen adresse til oppdateringsstrømmen</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>strømmen oppgir ingen versjon</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>e-posten ble avbrutt</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>tomt for minne</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>e-postklienten kunne ikke starte</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>kan ikke lese vedlegget %1</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>Adressen til sanntidstjenesten er ikke en gyldig adresse.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>Adressen til sanntidstjenesten må bruke wss:// (ws:// bare til denne datamaskinen), slik at nøkkelen aldri sendes ukryptert.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>Prosjektmappen %1 kunne ikke lages.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>en videresending til en adresse som ikke er http eller https, ble avvist</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>kjøringen ble avbrutt</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>kjøringen ble stoppet</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>skriptet ble stoppet: det kjørte lenger enn %1 sekunder</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>skriptet ble stoppet: det gikk tom for minne (mer enn %1 MB)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>skriptet ble stoppet: kjøringen ble avbrutt</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>skriving til utklippstavlen avvist: mer enn %1 skrivinger i én kjøring</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>lagring til fil avvist: mer enn %1 lagringsvinduer i én kjøring</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>svaret er ikke UTF-8-tekst</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>et topptekstnavn må være et token, og en verdi kan ikke bryte linjen; den ble ikke lagret</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>ikke noe nettverk for forespørselen</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>en forespørsel kan ikke vente på tråden som gjør den</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>linje %1, kolonne %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>linje %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 tar en liste med rader</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st tar en rad eller null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>Kunne ikke lese %1: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>en bredde på &quot;*&quot; støttes ikke</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>en presisjon på &quot;*&quot; støttes ikke</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>en bredde over %1 støttes ikke</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>en presisjon over %1 støttes ikke</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>formatet slutter midt i en konvertering</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>konverteringen &quot;%1&quot; støttes ikke</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>et format har høyst %1 konverteringer</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: høyst %2 tegn</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>ugyldig format &quot;%1&quot;: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>et dobbelt anførselstegn i et felt uten anførselstegn må dobles.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>et felt i anførselstegn mangler det avsluttende doble anførselstegnet.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>et felt i anførselstegn må følges av et skilletegn eller et linjeskift.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Linje %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>modellen er ikke tilgjengelig</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon spiller av en video</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>ikke en Deepgram-prosjekt-ID: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>kan ikke laste inn talemodellen for %1</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>gjenkjenningsgrammatikken kan ikke leses</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>taledekoderen kan ikke starte</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>taledekoderen kan ikke lese lyden</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>talegjenkjenningen trenger monolyd i 16 kHz: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>De fleste transkriberingsfeil hos Deepgram skyldes et språk og en modell som ikke passer sammen. Gå til %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Modelltesten ble avbrutt.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>avbrutt av brukeren</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>avvist (kode %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>ikke svar innen %1 s</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>svaret er ikke ett JSON-objekt</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>svaret er ikke et JSON-objekt</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>svaret har ingen melding</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>meldingen i svaret har ikke noe innhold</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Fjerner fyllord (&quot;um&quot;, &quot;uh&quot;, ...) fra hver rad. En rad som bare besto av
fyllord, merkes for retting i stedet for å tømmes i det stille.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Slår sammen rader til setninger: teksten i hver rad deles etter &quot;.&quot;, &quot;?&quot; og &quot;!&quot;,
og hver setning blir en egen rad, med tider fra radene den kom fra.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Skriver talernavnet med store bokstaver i hver rad som har et.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>Det felles biblioteket, som kjøres før hver behandler. Hjelpefunksjonene bruker
bare kjøremiljøets broer (console.log, qnLib, _http) og lodash. Alt som deles,
er deklarert med var eller function, slik at behandlerne ser det.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Skriver alle argumentene på én linje i loggen, objekter via sin toString().</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Legger en tekst på utklippstavlen.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Tilbyr å lagre en tekst under det foreslåtte filnavnet.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Ord som ikke bærer noen mening i en transkripsjon, gjenkjent bare som hele ord
og uavhengig av store og små bokstaver.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>Teksten uten fyllord (og kommaet etter et slikt), med ryddede mellomrom.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>Teksten med stor forbokstav.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Setter radens nummer foran teksten: &quot;1. Hei&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Sletter rader som bare beskriver en lyd: &quot;[musikk]&quot;, &quot;(applaus)&quot;, &quot;♪ ... ♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Bryter lange rader: en rad som er lengre enn maxLength tegn, deles ved siste
mellomrom før den lengden, og resten havner på en ny linje.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Slår sammen rader til setninger: radenes tekster deles ved slutttegnene
nedenfor, og hver setning blir en egen rad, med tider fra radene den kom fra.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Erstatter ord eller tegn overalt: hvert par angir hva som skal finnes, og hva
som skal settes inn i stedet.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Fjerner et fyllord i begynnelsen av en rad (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Lar hver rad begynne med stor bokstav.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Kopierer radenes tekster til utklippstavlen, én per linje.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Oversetter hver rad via en annen språkmodelltjeneste som bruker det vanlige
chat-completions-formatet. Endre først adressen, modellen og nøkkelen til dem
for tjenesten din: verdiene nedenfor er plassholdere og når ingen tjeneste.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Merker radene som stiller et spørsmål, slik at de skiller seg ut i tabellen.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Lagrer radene med tidene sine som en tekstfil; et lagringsvindu spør hvor.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Deler rader som inneholder flere setninger, i én rad per setning; radens tid
fordeles etter setningenes lengde.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>En sekvens for Premiere Pro (Final Cut Pro 7s utvekslings-XML): ett tekstklipp per rad på ett
videospor, med prosjektets bildefrekvens (25 når det ikke har noen). Tider er antall bilder;
23.98, 29.97 og 59.94 er timebase 24, 30 og 60 med ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>En tekstefil for SubCap-effekten i Media Composer (Avid DS-formen), med 25 bilder per
sekund. Tidskoder teller fra 00:00:00:00; for en sekvens som starter på 10:00:00:00, sett
start til 900000 (antall bilder ved 25 fps), for 01:00:00:00 til 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Markører for Markers-vinduet i Media Composer (Import Markers): én markør per rad på spor V1,
på det første bildet regnet fra starten av sekvensen, like lang som raden, med taleren som
markørens bruker og teksten som kommentaren. Bilder følger prosjektets bildefrekvens (25 når
det ikke har noen; 23.98, 29.97 og 59.94 teller 24, 30 og 60 per sekund tidskode).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Flere prosjekter i én CSV: «projects» inneholder hvert prosjekt som eksporteres sammen (ett når
ett enkelt prosjekt eksporteres); én linje per rad, prosjektets navn først.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Flere prosjekter i én Markdown-tekst: «projects» inneholder hvert prosjekt som eksporteres
sammen (ett når ett enkelt prosjekt eksporteres), hvert med sine egne rader.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha med oversettelsen: hver hendelse viser radens tekst og under den,
i den mindre stilen Translation, oversettelsen. Skriptets størrelse er videoens (1920 × 1080
når prosjektet ikke har noen).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: skriptets størrelse er videoens (1920 × 1080 når prosjektet ikke har
noen), taleren står i feltet Name, linjeskift blir \N og radens kursiv, fet og skriftfarger
blir ASS-overstyringer.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>Undertekst-XML for Flame og Smoke: én tittel per rad, med prosjektets bildefrekvens (25 når
det ikke har noen; 23.98, 29.97 og 59.94 teller 24, 30 og 60 bilder per sekund tidskode,
non-drop-frame), tidskoder fra 00:00:00:00. Et linjeskift i en rad skrives som &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Et skallskript som sender hver rad til en nettjeneste med curl, som et skjema som curl
URL-koder. Hver tekst står i enkle anførselstegn, hver apostrof i den skrevet som &apos;\&apos;&apos;
slik at skallet leser teksten som den er. Endre URL til adressen til tjenesten.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (timed text-formen som nettspillere leser). Tider er
medietider i timer:minutter:sekunder.millisekunder; radens kursiv, fet, understreking og
gjennomstreking er spans (filteret ttml). Sett xml:lang til språket.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Tidslinjemarkører for DaVinci Resolve (Import &gt; Timeline Markers from EDL): én markør per rad,
like lang som raden, navngitt etter taleren og teksten. Tidskoder følger prosjektets
bildefrekvens (25 når det ikke har noen; 23.98, 29.97 og 59.94 teller 24, 30 og 60 bilder per
sekund, non-drop-frame) og starter på 01:00:00:00, starten på en ny tidslinje; for en tidslinje
som starter på 00:00:00:00, sett startHours til 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Talerfilter: SRT uten radene til én taler. Skriv navnet til taleren mellom anførselstegnene
etter !=; for flere talere legger du til &quot;and st.speaker != ...&quot; med hvert navn. Radene som
blir igjen, nummereres fra 1.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 23.98 bilder per sekund (24000/1001). Hver tid er et helt antall bilder,
skrevet som bilder × 1001/24000s. Titlenes tekst er radens tekst (eksempelmenyens
oversettelsesformer erstatter den med oversettelsen, eller med teksten og oversettelsen).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 24 bilder per sekund. Hver tid er et helt antall bilder,
skrevet som bilder × 1/24s. Titlenes tekst er radens tekst (eksempelmenyens
oversettelsesformer erstatter den med oversettelsen, eller med teksten og oversettelsen).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 25 bilder per sekund. Hver tid er et helt antall bilder,
skrevet som bilder × 1/25s. Titlenes tekst er radens tekst (eksempelmenyens
oversettelsesformer erstatter den med oversettelsen, eller med teksten og oversettelsen).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 29.97 bilder per sekund (30000/1001), non-drop-frame-tidskode. Hver tid er et helt antall bilder,
skrevet som bilder × 1001/30000s. Titlenes tekst er radens tekst (eksempelmenyens
oversettelsesformer erstatter den med oversettelsen, eller med teksten og oversettelsen).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 30 bilder per sekund. Hver tid er et helt antall bilder,
skrevet som bilder × 1/30s. Titlenes tekst er radens tekst (eksempelmenyens
oversettelsesformer erstatter den med oversettelsen, eller med teksten og oversettelsen).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 50 bilder per sekund. Hver tid er et helt antall bilder,
skrevet som bilder × 1/50s. Titlenes tekst er radens tekst (eksempelmenyens
oversettelsesformer erstatter den med oversettelsen, eller med teksten og oversettelsen).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 59.94 bilder per sekund (60000/1001), non-drop-frame-tidskode. Hver tid er et helt antall bilder,
skrevet som bilder × 1001/60000s. Titlenes tekst er radens tekst (eksempelmenyens
oversettelsesformer erstatter den med oversettelsen, eller med teksten og oversettelsen).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 60 bilder per sekund. Hver tid er et helt antall bilder,
skrevet som bilder × 1/60s. Titlenes tekst er radens tekst (eksempelmenyens
oversettelsesformer erstatter den med oversettelsen, eller med teksten og oversettelsen).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Tider er SMPTE-tidskoder (timer:minutter:sekunder:bilder) med prosjektets
bildefrekvens, 25 når det ikke har noen; 23.98, 29.97 og 59.94 skrives som 24, 30 og 60 med
multiplikatoren 1000/1001. Radens kursiv, fet, understreking og gjennomstreking er spans
(filteret ttml). Sett xml:lang til språket i undertekstene.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: prosjektet og ett objekt per rad, tider i millisekunder og som tekst. Tekster escapes for
JSON-strenger med esc, hvis escapede apostrof JSON ikke trenger, så replace etter den skriver
apostrofen tilbake som den er.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Sangtekst: én linje per rad ved starten av den, [minutter:sekunder.hundredeler], der minuttene
teller videre forbi timen.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown med radene i en tabell; en loddrett strek i en tekst escapes og et linjeskift
blir &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: en tabell og én INSERT per rad, i én transaksjon. Tekster siteres som standard-SQL-
strengliteraler, hver apostrof doblet (SQLite, PostgreSQL). For MySQL uten
NO_BACKSLASH_ESCAPES, legg til |replace:&quot;\&quot;,&quot;\\&quot; foran hver |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; slik at en
omvendt skråstrek forblir en omvendt skråstrek.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>En transkripsjon i avsnitt: et nytt avsnitt, innledet med taleren og tiden, der taleren
skifter; radene til én taler fortsetter i ett avsnitt.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Tider er medietider i timer:minutter:sekunder.millisekunder.
En oversettelse, når raden har en, er en andre linje; radens kursiv, fet, understreking og
gjennomstreking er spans (filteret ttml). Sett xml:lang til språket.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Radene med den nyeste først: en direktetranskripsjon leses ovenfra.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Hver rad med tiden sin, så oversettelsen på neste linje.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>Teksten ble endret mens svaret var på vei, så den beholder endringen din.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Ikke lagret: %1. Teksten blir værende her og lagres så snart det er mulig.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Gjenopprett den innebygde «%1»</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Å gjenopprette den innebygde teksten erstatter teksten i redigeringsprogrammet.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Ingenting ble limt inn: linjen ville fått %1 tegn, og denne boksen tar linjer på opptil %2. Teksten ligger fortsatt på utklippstavlen.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Ingenting ble limt inn: de %1 tegnene fra utklippstavlen ville gi en linje på %2, og denne boksen tar linjer på opptil %3. Teksten er fortsatt på utklippstavlen.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Ingenting ble limt inn: de %1 merkede tegnene ville gi en linje på %2, og denne boksen tar linjer på opptil %3. De er fortsatt merket der de var.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Ingenting ble sluppet: linjen ville fått %1 tegn, og denne boksen tar linjer på opptil %2.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Opptaksfilen ble omdøpt til %1 under opptaket; opptaket fortsatte i den, og den vises under sitt nye navn.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Opptaksfilen ble flyttet til papirkurven under opptaket; den ble tatt ut av papirkurven, og alt som ble tatt opp, er i %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Opptaksfilen ble fjernet under opptaket; alt som ble tatt opp, ble lagt tilbake i %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Opptaksfilen ble fjernet under opptaket, og det som ble tatt opp, kunne ikke legges tilbake: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Opptaksfilen ble tømt eller kortet ned utenfor programmet under opptaket, og ingenting av den kan spilles lenger; ingen fil ble beholdt.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Opptaksfilen %1 ble tømt eller kortet ned utenfor programmet under opptaket: det som ble skrevet før det, er tapt, og det som kan spilles av resten, er beholdt.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>Filen %1 ble tømt eller kortet ned utenfor programmet: %2 av dens %3 er igjen, så den spilles, konverteres eller slås ikke sammen.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>Lyden som ble hentet ut til %1, ble tømt eller kortet ned utenfor programmet og ble derfor ikke beholdt.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Stoppet før det var dens tur.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Stoppet mens det ble oversatt.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Satsvis oversettelse stoppet</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Alle prosjektene ble oversatt</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Ingen prosjekter ble oversatt</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Noen prosjekter ble ikke oversatt</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Oversatt:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 ville bli tom: en rad slettes med merket sitt, ikke med en tom tekst.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow returnerte %1, som verken er en rad, en liste med rader eller ingenting.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>Element %1 i listen processRow returnerte er %2, ikke en rad: listen ble utelatt.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(linjen hadde %1 tegn i alt)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>De første %1 radene mislyktes alle, så ingen flere rader ble sendt.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Stoppet før tjenesten svarte.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>Tjenesten sendte %n svar uten noe å vise.</numerusform><numerusform>Tjenesten sendte %n svar uten noe å vise.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Satsvis nedlasting</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>Slettingen av prosjektene</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>Tilbakestillingen av prosjektene</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Flyttingen av prosjektene til en gruppe</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Start på nytt</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 ble avbrutt da programmet ble avsluttet: %2 av %3 prosjekter var ferdige.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Ikke ferdig: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Flyttet til gruppen «%1».</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Lyden for denne raden kunne ikke spilles av: lydfilen kunne ikke leses.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Lyden for denne raden kunne ikke spilles av: ingen lydutgang virker på denne datamaskinen.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>En tidsforskyvning flyttet denne raden til før 0:00, og den ble kuttet der.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Erstatte innstillingene til de andre valgte prosjektene med innstillingene til «%1»?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Mediets data er skadet eller i en form som ikke kan leses</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Mediet slutter tidligere enn ventet</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>Den installerte FFmpeg kan ikke håndtere dette formatet eller denne kodeken</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>Mediet har ikke et slikt spor</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>Serveren avviste mediet eller kunne ikke sende det</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg stoppet med en feil; programmets logg inneholder den opprinnelige meldingen</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Viste språk</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Ingen lydserver å ta opp fra</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>Venter, ikke klargjort ennå (%1): %2. De klargjøres så snart det er plass.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Denne mappen overvåkes allerede: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Denne mappen ligger i en mappe som allerede overvåkes: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Denne mappen inneholder en mappe som allerede overvåkes: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>Den overvåkede mappen %1 er borte: den overvåkes igjen så snart den er tilbake.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>Den overvåkede mappen %1 er tilbake og overvåkes igjen.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>Mediefilen %1 er endret siden lyden ble hentet ut: lyden hentes ut på nytt.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>Lyden som ble hentet ut fra %1, mangler eller er skadet: den hentes ut på nytt fra mediefilen.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Allerede et prosjekt, ikke lagt til på nytt: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Omdøpt i en overvåket mappe, prosjektet følger den: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Ikke startet, venter ikke på å kjøre (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Det du skrev er ikke lagret ennå</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Ikke lagret: %1. Det venter og lagres så snart det går, med mindre du forkaster det.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Ikke lagret: %1. Å avslutte nå forkaster det; får det vente, lagres det så snart det går.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>La vente</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Forkast og avslutt</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon kunne ikke lese disse filene og beholdt hver av dem urørt under et nytt navn ved siden av:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (den kunne ikke flyttes til side og ble latt være som den var)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon starter med standardinnstillingene; prosjektene dine er beholdt.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Quillons innstillingsfil ble ikke funnet, så Quillon starter med standardinnstillingene; prosjektene dine er beholdt: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Disse innstillingene ble sist brukt av en nyere versjon av Quillon (bygg %1; dette er bygg %2), hvis data denne versjonen kanskje ikke leser riktig. Ingenting ble endret. Start den nyere versjonen igjen, eller flytt innstillingsfilen til side: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Quillons innstillinger kan ikke lagres i %1, så endringer som gjøres nå, gjelder bare til Quillon avsluttes.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Noen linjer tar lengre tid å lese opp enn tiden sin, så talen etter dem starter opptil %1 s senere enn linjene sine.</translation>
    </message>
</context>
</TS>
