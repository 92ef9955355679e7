<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Kunde inte skriva WAV-filen för talaridentifiering för:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Inte möjligt där tangentbordsfokus är nu</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>Projektlistan stannar i huvudfönstret: välj ett projekts flik för att flytta det till ett eget fönster</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Projektgrupper är avstängda i inställningarna</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Den här fliken visas nu</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Ingen produktwebbsida är angiven</translation>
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
        <translation>Ta bort</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>Ta bort ”%1”?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Modellen har hämtats</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Tryck för att testa en kort demo, använd tid</translation>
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
        <translation>Storlek</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Översättning</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Systemfel: kan inte hämta systemets supportmapp.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Testet är klart, total använd tid:</translation>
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
        <translation>Kan inte komma åt mediefilen.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Det gick inte att extrahera WAV från mediet.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Skapad</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Markera rader.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Välj först bearbetningsläge (modell).</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Projektet måste bearbetas (transkriberas) innan dess redigerare kan öppnas.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Några ordlisteposter hoppades över: %1. Matchningen tog för lång tid eller ersättningen misslyckades, så de lämnade raderna som de var; övriga poster tillämpades.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>&quot;%1&quot; på %2 rader</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>&quot;%1&quot; på 1 rad</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Det här mönstret går inte att kompilera (%1), så posten ersätter ingenting.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Tillämpar ordlistan…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Renderar mallen…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Ljudfilen har inte extraherats.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Initierar modellen</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Förbearbetning</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Inte angiven</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Ljudkanal</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Kopieringen är klar</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Undertext</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Talare</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Teckenstorlek för undertexter</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Läser in media...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Stoppar...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Inga rader att översätta.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Inte översatt: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Rader som inte översattes: %1. De behåller sin tidigare text. Första orsaken: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Rader som inte översattes: %1. De behåller sin tidigare översättning. Första orsaken: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Rader som inte översattes: %1. De förblir oöversatta. Första orsaken: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Rader som inte översattes: %1. De som hade en översättning behåller den (%2); de övriga förblir oöversatta. Första orsaken: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Starta batch</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Hämtad</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Översätt</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Tillägg</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Behörighet för skärminspelning krävs</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Starta inspelning</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Whisper-ramverket är inte initierat.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Fel i undertextens tidsformat.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Använd kortkommandot Blanksteg för att snabbt spela upp eller pausa.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Ange först API-nyckeln för Google Translate i Inställningar.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Välj språk.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Redigerarens undertext</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Undertextstil</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Transkribera</translation>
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
        <translation>Sammanfogningen är klar</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Sammanfoga</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Automatisk rullning</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Inspelning kräver behörighet för mikrofonen. Tillåt det i systeminställningarna.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Sammanfogar...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Utfyllnad</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Avbryt export</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>Exporten stoppades.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Det gick inte att sammanfoga ljudfilerna.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Ingen rad är markerad i tabellen.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Rader</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Projekt</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Exportera media för markerade rader</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Klipp ut de markerade radernas intervall till ett nytt klipp.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Intervall</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Markera</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Visa mediefilen i filhanteraren</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Ange först prenumerationsnyckel och slutpunkt för Microsoft Translator i Inställningar.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>Undertextens ljudklipp finns inte:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Hämta markerade ljudklipp</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Flerspråkig</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Strömprojektet har ingen extraherad ljudfil.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Redigerare</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Projektet är inte åtkomligt.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Ögonblicksbild</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Skapa en ögonblicksbild av det aktuella projektets undertexter</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Namn på ögonblicksbild</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Ögonblicksbilder</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>Radens tid mellan start och slut är kortare än 1 ms.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Markerade rader</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>JavaScript-bearbetare</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Ändrade rader</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Finjustera</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Alla undertexter</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Spara till fil</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Sammanfoga upprepningar i följd</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Sammanfoga likadana undertexter i rader som följer på varandra till en rad.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Sammanfogade</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Inga rader behöver sammanfogas.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Växla mellan vanligt fönster och flik i huvudfönstret</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>Flikar</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Ställ först in översättningsmotorns inställningar.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Transkribera om</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Skriv tillbaka</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Skriv tillbaka det aktuella transkriberingsresultatet till källans ögonblicksbild.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>Källans ögonblicksbild är</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Batchexport</translation>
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
        <translation>Stycken</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Inget stycke är bockat. Bocka först för de stycken som ska behållas.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Spår</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Snabb</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Balanserad</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Minska upprepningar</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Ange först API-nyckeln för Deepgram.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>Fjärr-API för Deepgram</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Talaridentifiering</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Översätter</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Noggrannhet</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Radbrytning</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Helskärm (eller dubbeltryck)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>Skickar e-post...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Format för undertextstil</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Ändra tider i batch</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Skapar videomask...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>Filen har vuxit sedan projektet skapades från den: projektet innehåller bara en del av den. Lägg till filen igen för ett projekt med hela filen.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Projektet finns inte.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Ersättning med Pyannote-resultat klar</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Rensa talare</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Kan inte få åtkomstbehörighet till filen.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Det verkar finnas ett problem med filens åtkomstbehörighet. Lägg till mediefilen igen eller åtgärda det i fönstret för filåtkomst.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Matchat nyckelord</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Instruktioner</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Blandat språk</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Systemprompt</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM körs</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>Värden är ogiltig.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Förbättra dialog</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Film / anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Ordlistegrupp</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Installera först språkmodellen.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Vid realtidstranskribering kan du använda den här tomma ögonblicksbilden för att börja ett nytt avsnitt av utskriften utan att stoppa inspelningen.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Tillåt delvis översättning av en mening innan den är klar. Översättningen visas tidigare men kan ändras medan meningen fortsätter.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Exportera de markerade raderna i SRT-format till urklipp.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Sammanfoga efter slutskiljetecken</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Sammanfogar automatiskt efter slutskiljetecken: rader som inte avslutar en mening slås ihop med raderna som följer.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>Kopiera URL</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Välj ström i batch</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Ange prefixnyckelordet för att automatiskt välja hämtningsformat i batch (till exempel &quot;mp4&quot; eller &quot;720p&quot;).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Ta bort den här ögonblicksbilden</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Alla rader</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Formatera om efter skiljetecken</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Delvis</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Spara i</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Öppna strömprojektet snabbt i minifönster</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Ljudservern (PulseAudio eller PipeWire) går inte att nå, så ingen mikrofon kan spelas in. Starta den för din användare och försök igen.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>Skrivbordets skärminspelningstjänst vägrade dela skärmen, eller så svarar ingen skrivbordsportal. Tillåt delning när skrivbordet frågar, eller installera xdg-desktop-portal med portalen för ditt skrivbord.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Modellfilen är inte åtkomlig.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Hämtar modeller...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Kan inte testa två modeller samtidigt. Vänta tills det förra testet är klart.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Kan inte hämta två modeller samtidigt. Vänta tills den pågående hämtningen är klar.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Innehåll i textläge</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Ny ögonblicksbild</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Anpassat teckensnitt</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Projektet har inga transkriberingsdata än. Transkribera det först.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Välj en enhet för röstinmatning.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Alternativ för CJK-språk</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Projektanteckningar: skriv tillfälligt ner information om projektet här. Anteckningarna sparas automatiskt.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Om originaltexten eller översättningen innehåller kinesiska, japanska eller koreanska tecken, slå på detta så att raderna bryts och får rätt avstånd för dem.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Radbryt</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Ljudfiler som inte kan extraheras från textbaserade projekt (SRT eller FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Möte</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>Omtranskribering klipper automatiskt originalljudet till det markerade intervallet och transkriberar bara den delen; de nya raderna ersätter de markerade.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Markera bara en förekomst av en upprepad mening och transkribera om intervallet runt den; modellen återfår oftast det saknade talet.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Om ljudet innehåller flera språk vid realtidstranskribering, välj en flerspråkig modell och ställ in språket på automatisk identifiering.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Automatisk bindestrecksfix</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Delar automatiskt transkriberingsrader som börjar med bindestreck i en rad per talare.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Undertexterna justeras i batch, vänta...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Spela upp segment</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Stavningskorrigering</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Exportera video eller GIF</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Aktivera / inaktivera</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Projektanteckning</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Ange först den viktigaste informationen du vill ge AI:n.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Talaridentifiering pågår...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Kit</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Skapa först en API-slutpunkt för att ansluta till LLM-tjänsten.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Strukturerade textfiler</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Aktivera ordlista</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Original + översättning</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Tidskod</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Det gick inte att initiera Ollama-klienten.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Modellförinställning</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Senaste</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Det aktuella projektet innehåller många rader. En ny ögonblicksbild för varje ny del av inspelningen håller redigeraren snabb.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Identifiera</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Visa sidofältet med projektgrupper (rekommenderas när du arbetar med många projekt).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Alla projekt</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Teckenskala</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Radavstånd</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Flytande förhandsvisningsfönster</translation>
    </message>
    <message id="textStream">
        <source>Stream</source>
        <translation>Ström</translation>
    </message>
    <message id="textLive">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="textAudioOnly">
        <source>Audio Only</source>
        <translation>Endast ljud</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Livetranskribering</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Anpassad mall</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Modellen finns inte.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>På macOS 26 och senare kan du använda de inbyggda talmodellerna på enheten, som inte behöver hämtas.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Uppfattat, visa inte det här meddelandet igen</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Talsyntes</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Molnfilen har inte hämtats.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Exportera till Obsidian...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Exportera till Obsidian (senaste)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Exportera till ljud-MP4...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Exportera som en MP4-videofil med bara ljud, svart bild och undertexterna som mjukt spår.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Exportera till ljud-MP4 (senaste)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Fler radbrytningar</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>I snabbinspelningsmenyn i statusfältet kan du välja att bara visa de markerade liveprojekten.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Ordlisteinställningar</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Modellhantering</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Att aktivera Flash Attention kan avsevärt öka transkriberingshastigheten på maskinvara som stöds.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Ställ in standardredigeraren på läget stor text när du öppnar ett projekt.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Rensa miniatyrer</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Ursprunglig videoupplösning</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Det fungerar så här: först kontrollerar en röstaktivitetsdetektor ljudsamplen efter tal, och bara delarna med tal skickas till modellen. Det minskar hallucinationer i tysta partier.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Spara den ursprungliga JSON-filen med tidsstämplar på ordnivå.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Exportera JSON med ordtidsstämplar</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Kö</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Klar</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Du är en engelsk-tysk översättare. Översätt den givna texten mellan engelska och tyska: engelska till tyska, tyska till engelska. Svara endast med översättningen, utan kommentarer eller citattecken.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Du är en engelsk-koreansk översättare. Översätt den givna texten mellan engelska och koreanska: engelska till koreanska, koreanska till engelska. Svara endast med översättningen, utan kommentarer eller citattecken.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Du är en engelsk-japansk översättare. Översätt den givna texten mellan engelska och japanska: engelska till japanska, japanska till engelska. Svara endast med översättningen, utan kommentarer eller citattecken.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Flerspråkig översättning</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Kontext som AI:n ser vid nästa prompt: skickas till AI:n med din nästa prompt.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Åtgärda filproblem</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>Filerna nedan kan inte längre läsas eller skrivas. Peka ut varje fil eller mapp på nytt.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Läsbehörighet för filer påverkas oftast av systemändringar: en fil eller mapp har flyttats, bytt namn eller tagits bort, eller så har behörigheterna ändrats.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Åtgärda först alla filbehörigheter.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>Fil tillagd i bevakad mapp</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Mapp för automatisk WAV-export</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Ta bort mappens länkning</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Använd kortkommandona för att ändra teckenstorleken.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Teckensnitt för vänster text</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Teckensnitt för höger text</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Teckensnitt för transkriberingstext</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Teckensnitt för översatt text</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Kontrollen av skrivbehörighet för mappen lyckades</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>Mappen saknar skrivbehörighet</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>Det finns redan en fil med samma namn som projektet i den här mappen</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Du kan klicka på projektnamnet ovan för att redigera det</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Gå till helskärm</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Lämna helskärm</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Växla ljust / mörkt tema</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Om du avslutar avbryts appens pågående uppgifter.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Filen skrivs fortfarande: stoppa inspelningen först. Inget ändrades.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Att stänga stoppar den pågående inspelningen.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Börjar spela in direkt.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>Inspelningen var för kort för att innehålla ljud; ingen fil sparades.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Avsluta stoppar den pågående inspelningen.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Återställa mediet till ursprungsläget?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Blanksteg)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Lägg till media</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Inget av de markerade projekten väntar eller står i kö. En batchstart köar väntande projekt och tar köade projekt ur kön.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>Inspelning vid realtidstranskribering kräver behörighet för skärminspelning. Om du precis har tillåtit det, starta om Quillon.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Sök i undertextinnehållet i alla projekt</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Visa versionsändringar, användarguide och hjälp</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Det finns flera sätt att lägga till media: dra och släpp filer eller mappar på listan, klistra in dem eller välj dem här.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>Lägg till URL</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Lägg till video-URL från YouTube, Instagram, TikTok med flera</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Det här är första gången du stänger huvudfönstret: Quillon fortsätter att köras i statusfältet. Du kan ändra detta i Inställningar.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>URL-projektets media har inte hämtats än.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>En Whisper-modell förkompileras just nu, vänta tills det är klart.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Lägg först till en Incoming Webhook i din Slack-arbetsyta och klistra sedan in dess URL nedan.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Projektnamn</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Transkriberingen är klar</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>URL för Incoming Webhook</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Klipp snabbt media i stycken och exportera eller transkribera dem sedan snabbt.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Inbäddad förhandsvisning</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Undertextredigerare</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Redigera bearbetningsresultatets undertextrader, tider och talare.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Inbäddad videospelare för att förhandsvisa undertexter med mediet.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Realtidstranskribering</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Spela in ljud från mikrofonen eller appar och transkribera det i realtid.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Aktivera / inaktivera automatisk start av transkribering när media läggs till</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Bevaka mediaändringar i en mapp och transkribera nya filer automatiskt</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>E-posttest</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>E-postinställningarna fungerar!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Ny pyannote-resultatfil hittades för projektet</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>Projektets transkriberingsuppgift har inte startat än:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Kan inte hämta innehållet i pyannote-resultatet:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Projektet är inte klart att ersätta pyannote-talare än; de tillämpas när transkriberingen är klar.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Projektet innehåller ett pyannote-resultat, talarna ersätts automatiskt.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Stöd för Python-verktyget pyannote för talaridentifiering.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>När Slack-aviseringar är konfigurerade skickar Quillon ett meddelande till din kanal varje gång ett projekt blir klart.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Lägg först till en LLM-anslutning.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Namn på nästa projekt som bearbetas. Du kan ändra ordningen med projektets prioritet.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Ange först exportmappen för pyannote-WAV på inställningssidan för talaridentifiering.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Aktivera först alternativet Tillåt felrapportering i integritetsinställningarna, så att din feedback kan skickas.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Skickar...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Skicka feedback</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Du kan ge feedback på ditt eget språk. Lämna gärna en e-postadress så att vi kan svara dig.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Tryck på Print Screen för att ta en bild av skärmen, ladda upp bilden till en bildtjänst och klistra in länken här.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Förslag eller beskrivning av problemet</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Tack för din feedback!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Skicka inte samma feedback igen.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Problem</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Det verkar som om en krasch har inträffat nyligen. Om problemet händer igen, beskriv vad du gjorde när det hände.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Inget strömfönster hittades</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Globala kortkommandon är inte tillgängliga på det här skrivbordet.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Ett annat program använder redan %1; välj ett annat kortkommando.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Den här tangenten kan inte användas som globalt kortkommando.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>Det andra globala kortkommandot använder redan %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Stöder</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Antal öppna fönsterflikar</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Visa/dölj sidofält</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Aktivera först översättningsfunktionen i projektets språkinställningar.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Endast markerade</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Flera transkriberingsmotorer</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Stöder whisper.cpp, Parakeet, systemets taligenkänning och Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Hämta minsta Whisper-modellen och kom igång snabbt.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Hoppa över den första skärmen för modellhämtning och gå direkt till huvudfönstret.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Prova demo</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL:er kopierade</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>Inspelningsuppgiften har stoppats och sparats automatiskt.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Projekt klart</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>Motorn för det här projektet, whisper.cpp, behöver en modell och ingen har hämtats än. Hämta en under Inställningar › Modeller.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Bekräfta borttagning av transkriberingsprojekten</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Kan inte komma åt modellen</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Arkiverad</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Den här demon kräver minst modellen Base eller större. Hämta en i modellinställningarna.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>För den här demon rekommenderas Medium eller en större modell för bättre resultat. Aktuell modell:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Fortsätt använda</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Projektets aktuella status tillåter inte start.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Sammanfogningsrapport</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Källundertexterna kan inte läsas in. Har du tagit bort källans ögonblicksbild?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Det gick inte att dela mediets ljud i stycken vid tystnader.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Använd först QuickCut i AI-modellinställningarna för att klippa mediet.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Projektet är klart</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Klart kl.</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Transkriberingen har startat</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Fil tillagd kl.</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Vill du verkligen ta bort den markerade gruppen? Alla dess projekt blir utan grupp.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Hämtar...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Om modellistan inte visas, kontrollera att nätverket når modellhubben, eller byt hämtningsserver.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>Första användningen av varje lokal CoreML-modell kan ta extra tid för att kompilera den för den här enheten; senare körningar startar snabbt.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Ljudkodare</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Textavkodare</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>När promptförifyllning är på tvingas tokenerna för uppgiftens språk och typ in i avkodarens prompt.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Promptförifyllning</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>När cacheförifyllning är på försöker avkodaren använda en uppslagstabell med förberäknade nyckel-värde-cacher för prompttokenerna i stället för att beräkna dem, vilket snabbar upp avkodningen.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Cacheförifyllning</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Hur många arbetare som kör transkribering samtidigt.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Arbetare</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Styr den inledande slumpmässigheten i avkodningsslingan. Högre värden ger mer varierad utdata; 0 väljer alltid den mest sannolika token.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Styr hur många gånger avkodaren faller tillbaka på en högre temperatur när en avkodning inte klarar kvalitetskontrollerna.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Max reservförsök</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Antal token som används för att kontrollera om utdata är för repetitiv (komprimeringskontroll).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Kontrolltoken</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Högsta antal token som genereras per slinga.
Kan sänkas för att stoppa skenande upprepningar.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Max token</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Endast engelska stöds</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Tabellvyn är inte tillgänglig i Parakeet-läge</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Engelska, 10 sekunders fördröjning</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Parakeet TDT 0.6B-modell med Token Duration Transducer-avkodning: snabb och noggrann transkribering av engelska och 25 europeiska språk.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>Den här undertextens starttid ligger mer än 3 sekunder efter slutet på den föregående.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Europeiska språk (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Modeller för WhisperKit-motorn</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Modeller för FluidAudio-motorn</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Justerad</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Ta bort avslutande komma</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Ta bort avslutande punkt</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Endast hämtade modeller visas i väljaren för transkriberingsmodeller.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Kan inte tolka svaret som ett JSON-objekt</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Transkriberingen misslyckades</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Klicka för att slå på eller av läget med fler radbrytningar för livetranskribering:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Du kan skapa en mall med namnet &quot;Obsidian&quot; i mallinställningarna för att anpassa den exporterade anteckningen.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Rensa radernas undertexter</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Rensa</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Ta bort raderna</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Nu i redigeringsläge</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Nu i visningsläge</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Här kan de markerade undertextradernas innehåll delas, sammanfogas, ändras och tidsjusteras. Håll pekaren över kontrollerna för tips.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Snabb säkerhetskopia klar</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Inget innehåll i urklipp</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>Innehållet i urklipp är inte i giltigt SRT-format</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Att klistra in SRT-innehåll ersätter de aktuella undertexterna. En ögonblicksbild av de aktuella undertexterna sparas. Fortsätta?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Håll pekaren över för tips</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>Innehållet i urklipp är i pyannote-format. Vill du tilldela dess talare till de aktuella undertexterna?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Tecken per rad</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Säkerhetskopiera gärna de aktuella undertextdata först.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Ta bort radbrytningar</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Markera ett sammanhängande intervall av rader att transkribera om.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Vänta tills den aktuella uppgiften är klar innan du transkriberar om.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Inga rader med flera talarmarkeringar (t.ex. &quot;- Hej - Hallå&quot;) hittades.</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>När du har markerat en eller flera undertexter i följd kan du redigera deras text och tider här.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Högerklicka på flikpanelen nedan för att välja vilka paneler som visas.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Kunde inte identifiera ett giltigt tidskodsformat</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Klistra in innehåll</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Raderade undertextrader</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Raden är i redigeringsläge, tryck för att avsluta redigeringen.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Rensa alla redigeringsmarkeringar</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Markera raden. Senare kan du klicka på markeringsfiltret för att bara visa markerade rader.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Gör redigerbar</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Av prestandaskäl är raderna skrivskyddade; gör de markerade raderna redigerbara för att ändra deras text.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Översätt de markerade raderna</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Rensa undertext</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Rensa översättning</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Ta bort talare</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Den här raden är en dubblett</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Sammanfoga markerade rader till en rad</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Dela upp</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Delar innehållet vid radbrytningar; skapar en rad per textrad, med tiden fördelad efter textlängd.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Det här är en delad rad. Klicka en gång för att rensa markeringen.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Det här är en sammanfogad rad. Klicka en gång för att rensa markeringen.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>Ordlistan har ersatt några ord på den här raden. Klicka en gång för att rensa markeringen.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Rensa markeringar</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Rensar alla markeringar för delning, dubblett, varning med mera på de markerade raderna.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Markerad som rad som behöver åtgärdas manuellt</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Markerad som ändrad av batchbearbetning</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>Finjustering kan dela, sammanfoga, ändra och tidsjustera de markerade raderna i ett fönster.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Tillagd av skript</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Lägg till en ny rad under den markerade raden</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Ångra textändring</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>När du redigerar text i standardtextfältet ångrar du med detta ändringarna på den markerade raden.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Skriv tillbaka undertextrad</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Ange webhook-URL:en</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Skriptinställning</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Den här raden markerar början på upprepade meningar</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Upprepade meningar</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Dela text</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Exportera videon med inbrända undertexter eller inbäddade som mjukt spår, eller som GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Infoga / ta bort kapitel</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Radera</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Tidsstämpel</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Klicka för att filtrera och bara visa undertexterna som hör till det här stycket.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Skapa miniatyr för undertext</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Sök medan du skriver</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Visa sökresultat medan du skriver i sökfältet</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Visa talare</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Visa översättningskontroll</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Översättningsinställning</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Förhandsvisning vänster / höger</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Förhandsvisning upp / ned</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Redigeringsläge</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Alla undertexter är nu redigerbara; av prestandaskäl, stäng av redigeringsläget i mycket långa projekt.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Aktuellt: redigeringsläge. Tryck på en rads text för att redigera den.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Hitta snabbt den senast markerade raden</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Visningsläge: undertexter kan inte redigeras direkt. Tryck för att växla till redigeringsläge.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Hittade</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Visa markeringar i förhandsvisningen</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Visa markeringar på förhandsvisningens reglage</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Konfigurera Sök och ersätt</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Återställ nyckelord</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Återställ söknyckelord och ersättningstext</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Hitta dubbletter</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Whisper-modellen skriver ibland samma mening många gånger; hitta de dubblerade meningarna.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Anpassade exportmallar</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Känt problem: tabellen behåller ibland en inaktuell markering; rensa den här.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Dubblerade meningar</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Skapa snabbt en ögonblicksbild av redigerarens undertexter</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Snabb säkerhetskopia</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Talaridentifiering</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Visa vågform under reglaget</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Ett nyckelord som börjar med &quot;#&quot; söker i översättningstexten.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Ord som ofta ersätts eller söks kan sparas i sökkonfigurationen och väljas från menyn.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Nyckelord stöder ELLER-villkor: skilj orden åt med &quot;|&quot;.</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Infoga radbrytning i undertexttexten som redigeras</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>Exportera SRT</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Exportera Final Cut Pro (30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Fokusera sökfältet</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Visa medieförhandsvisningen i helskärm</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Sammanfoga markerade rader</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Sammanfoga markerade rader (även med tangenten G)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Dela markerad rad (även med tangenten P)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Finjustera flera markerade rader (även med tangenten T)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Snabbspara i fönstret för delning eller finjustering</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Ångra eller gör om ändringar i markerade undertexter</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Ta bort de markerade raderna</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Gör den markerade raden redigerbar</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Markera rader och försök igen</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Markera alla rader i redigeraren</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Uppdatera tidsintervallet för alla rader i batch (förskjut eller sträck ut)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Snabbsök i videospelaren: hoppa 5 eller 30 sekunder (med ⇧) bakåt eller framåt</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Visa tal</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Ta bort tipsen om räkning av upprepade rader</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Gå till nästa upprepade meningar</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Använd ordlistan på matchade rader</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Använd ordlistan på alla rader</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Ändra uppspelningshastighet</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Snabb tom säkerhetskopia</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Du kan dra och släppa en SRT-fil här för att importera den som ögonblicksbild.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT i urklipp som ögonblicksbild</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Du kan använda GPT för att förbättra SRT-resultatet, sedan kopiera det och importera det här som en ny ögonblicksbild.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Klicka för att visa markerade rader i ett litet popupfönster</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Visa bara de första 5 raderna</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>SRT i urklipp ersätter rader</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>På grund av stora språkmodellers textbegränsningar kan du skicka raderna i delar och klistra in varje returnerad SRT-del här för att ersätta motsvarande rader.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Markera synkront undertexten som spelas i förhandsvisningen</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Använder standardögonblicksbilden</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>Öppna FCPXML automatiskt</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Öppna FCPXML-filen direkt i Final Cut Pro efter exporten.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Teckenstorlek för undertexter i förhandsvisningen</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Växla mellan textvy och tabellvy</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Vågformsredigerare</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Det gick inte att läsa in vågformsdata</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Skapar vågform...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Analyserar nyckelbildrutor efter scengränser...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Skapar miniatyr</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Visa i vågform</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Visa i undertextrad</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Kompakt verktygsfält</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Ange den öppna fliken som standardpanel; alla framtida projekt öppnas med den.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Ange aktuell som standard</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>Importera SRT-undertext</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Visa bara undertexttext, dölj tidskoder och markörer</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Du kan snabbt tillämpa inställningen genom att trycka på motsvarande siffertangent medan rader är markerade.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Retur i det här fältet visar bara den talarens rader (töm sökrutan för att se alla rader igen); Ersätt ger talaren till vänster namnet till höger i alla rader. Namnen på snabbknapparna anges med den första knappen i den här listen.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Ange ofta använda talarnamn för snabbval, åtskilda med &quot;;&quot;.</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Filtrering</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Skapa om</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Öppna miniatyrmappen</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Visa verktygsfält för miniatyrredigering</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Talarbyte</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Skapa miniatyrer för alla undertextrader</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Kör talaranalys (talaridentifiering) innan du använder funktionen, så att talarbytena är kända.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>Exempel på HTML-export</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>När miniatyrerna har skapats kan du hänvisa till dem i exportmallar via varje rads miniatyrsökväg.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Bredd för miniatyrextrahering</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Visningsstorlek för miniatyr</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Miniatyrposition</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL av gratistyp kräver en API-nyckel.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL av anpassad typ kräver en API-nyckel.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL av lokal typ kräver en värdadress.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>I körkön; startar automatiskt när det pågående projektet är klart.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Lämna körkön</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>Starta AI-konverteringen</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Förbearbeta mediets ljud (tar en stund om mediet är stort)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Förhandsvisa resultatet eller redigera undertexter</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Spela in</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Använd CoreML-modul</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Stora mediefiler behöver tid för att läsa in modellen och bearbeta, vänta.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Visa i filhanteraren</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Ljudfil</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Spara den extraherade ljudfilen</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Anteckningen sparades automatiskt</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Total bearbetningstid</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>%1 kvar</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Status för röststycken</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Transkriberingsförlopp för aktuellt röststycke</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>Hög prioritet bearbetas först</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Laddar upp ljud</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>Väntar på resultat</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Duplicera bara projektfilen, inte transkriberingsresultaten</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>E-post misslyckades</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Pyannote-skal</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Kopiera Python-kommandoraderna för pyannote för de markerade projekten</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>Pyannote-WAV</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Exportera projektets WAV-fil manuellt till pyannote-WAV-mappen</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Brusreducering</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>Utxt</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Klicka på ikonen för att visa eller dölja tiden i kolumnen.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>Den importerade videon innehåller undertextfiler, som har extraherats som en undertextuppgift. Klicka för att öppna dem.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Föreläsning</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Intervju</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName är en variabel som automatiskt hämtar titeln på den inspelade appens fönster.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>Utför VAD-identifiering</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>Filen är längre än 20 minuter. Byt till VAD-läge för att minska hallucinationer i långa tysta partier.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Det här alternativet kan inte ändras när projektets transkribering har startat.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Håll ned ikonen och dra de markerade raderna till gruppsidofältet.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Lägg till grupp</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Ta bort grupp</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Redigera gruppnamn</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Inga projektgrupper</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Lägg till projektgrupp</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Visa alla projekt</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Markera ett projekt i listan, håll ned dragikonen och släpp det på en grupp för att flytta det dit.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Du kan stänga av sidofältet helt under Tillägg i fönstret Inställningar.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Dubbelklicka på gruppnamnet för att byta namn</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Utan grupp</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Ny grupp</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Visa gruppens förinställning</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Flytande</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Ange standardformatet för namn på nya projekt med realtidstranskribering.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Automatiskt namn</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Använd projektets aktuella översättningsinställningar för språket för att översätta de importerade undertexterna.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Det gick inte att kopiera filerna till urklipp</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>Filen har kopierats till urklipp.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Hämtar</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Initierar</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>Aktivera VAD-läge (röstaktivitetsdetektering)</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Modellens första kompilering är klar, använd tid:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Det gick inte att klippa ljudet.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Det gick inte att skapa tillfällig sammanfogningsfil:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Klipp projektets ljud</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Mediainfo</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Extraherar inbäddade undertexter...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Det gick inte att skapa miniatyren.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>Det gick inte att skapa SRT-filen.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>En exportuppgift pågår fortfarande. Vänta tills den är klar.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Exporterar...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Okänd kodek:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Det gick inte att infoga kapitel.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Varning för lång väntan</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>Första gången en CoreML-modell används tar det lång tid (flera minuter) att kompilera den för den här enheten. Senare körningar startar snabbt.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK, jag väntar</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Avbryt (CoreML kan stängas av)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>En hämtning pågår, vänta tills den är klar.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>Den hämtade CoreML-modellen är inte kompilerad än. Den kompileras vid första användningen.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>CoreML-modulen kompileras oftast vid modellens första användning.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>Åtgärda CoreML-status tvingar modellens status till kompilerad.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>Åtgärda CoreML-status</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Ange som kompilerad</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Åtgärden misslyckades; ta bort den hämtade modellen och hämta den igen.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Undertryck tidig text</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Att undertrycka tidig transkribering förhindrar att text visas innan talet börjar.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Finjusterad</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Undertryck skiljetecken</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Undertrycker generering av skiljetecken (och andra token som inte är tal) i utdata.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram är bra på engelsk transkribering och stöder talaridentifiering; andra språk stöds via dess Whisper-nivå.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Transkribering via Deepgrams API laddar upp ljudet till Deepgram-tjänsten; du behöver en egen API-nyckel.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Trådar</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Använd färre trådar om du vill kunna använda datorn smidigt medan du transkriberar.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>Den hämtade filens storlek är fel; försök igen eller byt hämtningsserver.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Prova att byta hämtningsserver för modeller i Inställningar.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Extra alternativ för Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Extra alternativ för WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Använd Large för högsta transkriberingsnoggrannhet.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Så väljer du motor</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Transkriberingsmotor</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Inget målspråk konfigurerat.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Översättning får inte köras i huvudtråden.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Inga rader är markerade. Översätta alla rader?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Översättningsfel från Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Apples översättningsmotor stöds inte här som snabböversättningsmotor; välj en annan motor.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>Värden får inte vara tom</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Kontrollera konfigurationen av din AI-tjänst (värd, API-nyckel och modell).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Meddelandena är tomma</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Inget valsvar</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Resultatet av meddelandemallen är tomt.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>Innehållet är större än den maximala användarinmatningen.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Det finns fortfarande pågående LLM-batchåtgärder, vänta tills de är klara.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Antalet returnerade SRT-rader stämmer inte med de skickade undertextraderna:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>Det returnerade innehållet kunde inte tolkas som ett giltigt SRT-dokument.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>I det här fallet rekommenderas läget SRT-C för att skapa en helt ny undertext av resultatet.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Översätt rader</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Du är expert på översättning från engelska till koreanska. Översätt varje rad som användaren skickar till koreanska och behåll betydelse och ton. Svara endast med de översatta raderna, en rad för varje skickad rad.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>En AI per rad. Redigera prompten för att ange det målspråk du behöver.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Sammanfattning (textläge)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Sammanfatta följande text tydligt och kortfattat och behåll huvudpunkterna, namnen och siffrorna. Svara på textens språk.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Sammanfatta innehållet i den långa artikeln</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Sammanfattning (tabellvy)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Kan du ge en sammanfattning av den givna texten, med dess huvudämnen, viktigaste punkter och slutsatser? Svara på textens språk.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Sammanfatta innehållet; resultatet sparas i projektanteckningen.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Lättläst</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Infoga radbrytningar på lämpliga ställen för att göra följande text mer lättläst. Ändra, lägg inte till och ta inte bort några ord.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Gör ett stort textblock mer lättläst.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Du är expert på engelska språket. Rätta stavfel och grammatikfel i följande rad utan att ändra betydelsen. Svara endast med den rättade raden.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Att låta AI:n bara returnera den rättade raden förhindrar ändringar utöver stavningsrättelserna.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Omformatering av meningar (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Du är en assistent för undertextredigering. Granska följande SRT-undertexter och formatera om dem så att varje undertext innehåller hela meningar eller naturliga fraser, och justera tidskoderna därefter. Svara endast med giltig SRT.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Skicka hela undertextinnehållet i SRT-format och låt AI:n formatera om meningarna; en ny ögonblicksbild skapas av resultatet.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Översätt flera rader samtidigt (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Jag ger dig undertextinnehåll i standard-SRT-format. Översätt texten i varje undertext till koreanska, behåll numren och tidskoderna oförändrade och samma antal undertexter. Svara endast med giltig SRT.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Skicka de markerade undertextraderna i SRT-format så att AI:n översätter dem i sitt sammanhang; översättningarna skrivs tillbaka rad för rad.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Talaridentifiering (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Läs följande undertexttext i SRT-format och identifiera talarna utifrån sammanhanget. Börja texten i varje undertext med talarens namn följt av ett kolon, och behåll numren och tidskoderna oförändrade. Svara endast med giltig SRT.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Skicka innehållet i SRT-format och låt AI:n automatiskt tilldela talare utifrån samtalets sammanhang.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Översättare (textläge)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Översätt texten och fyll i den i den högra panelen.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Du är expert på översättning från engelska till japanska. Översätt följande text till japanska och behåll styckena. Svara endast med översättningen.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Exempel på användarinmatning</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Det här är ett avsnitt undertextliknande text som exporterats från en videotranskribering. Bearbeta det som användaren ber om nedan.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Du kan mata in text att bearbeta manuellt, till exempel nyckelord, namn eller extra instruktioner, innan du kör den här rollen.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Det gick inte att initiera AI-konfigurationen</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Enheten uppfyller inte kraven</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence är inte aktiverat</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Modellen är inte redo</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Okänd orsak</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Behörighet för skärminspelning krävs för att spela in skärmen och appars ljud. Öppna systeminställningarna för att tillåta det?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK, gå till inställningar</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Kan inte hämta skärmens tillgängliga innehåll. Kontrollera behörigheten för skärminspelning.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Kan inte lägga till ljudskrivare</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>Kunde inte börja skriva till AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>Inspelning stöds inte i redigeringsläge; redigeringsläget har stängts av.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram kvar</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Kan inte hämta Deepgram-projektet, kontrollera din API-nyckel.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Strömtranskribering med Deepgram kräver att Deepgrams API-nyckel anges först.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Kan inte lägga till videoskrivare</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Välj appens huvudfönster för video att spela in</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Välj ett appfönster om appen har flera fönster:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Uppdatera appars tillgängliga fönster</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Välj skärm när du spelar in skärmen.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Aktivera först OpenAI Realtime API med inställningsknappen.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>Det senaste testet av realtidstjänsten misslyckades: %1
Kontrollera adressen och nyckeln i testfönstret som öppnas nu och anslut där en gång; starta sedan igen.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Strömmen stoppas, vänta</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Bearbeta</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Bildskärm</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Alla appar</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>Appen körs inte, klicka för att starta den</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Programmet kunde inte startas: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Ingen mikrofonenhet hittades.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Kan inte ställa in mikrofonenheten</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Kan inte initiera konverteraren</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Markera en rad i redigeraren för att testa.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Välj en aviseringstyp.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Ange först nyckelord att testa.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Inga matchande nyckelord</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Ange en mottagaradress</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Det gick inte att initiera modellen</translation>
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
        <translation>Anslutningen lyckades, du kan chatta nu</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Aktiv server</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Ersätta den aktuella systemprompten med standardprompten?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>Den aktuella OpenAI Realtime API är en förhandsversion och kan ändras när som helst; den debiteras efter skickat och mottaget ljud.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Skicka text</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Skicka talljuddemo A</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Skicka talljuddemo B</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Tystnadsidentifiering</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Välj först en mapp att bevaka.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Exempelformat</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Klistra in pyannote-resultatet i textrutan nedan och tillämpa det sedan för att tilldela talarna.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>När du har placerat pyannote.py, redigera filen och ange din åtkomsttoken för Hugging Face.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>När du aktiverar automatisk WAV-export för varje projekt hämtas resultaten automatiskt så snart skriptet skriver dem i mappen.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Kör skalkommandot nedan manuellt i mappen</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Projektlistans snabbmeny kan också exportera WAV-filerna och kopiera det här kommandot för de markerade projekten.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Talare</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Hämta skalskriptet pyannote.py till mappen</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote kräver ett eget ljudformat (16 kHz mono-WAV); Quillon exporterar det till mappen nedan.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Mapp för automatisk WAV-export</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Guide för Pyannote-integrering</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio är en verktygslåda för talaridentifiering skriven i Python; den avgör vem som talar när.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>Första användningen kräver några steg, som tar några minuter.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Strategi för WAV-export</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Varje projekt</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Välj efter behov: om bara några projekt behöver talare, välj manuellt och exportera dem från projektlistans snabbmeny.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Du kan kopiera pyannotes resultat från kommandoradens utdata och klistra in dem i redigeraren för att tilldela talarna.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Lägre tröskelvärden ligger närmare total tystnad, eftersom bara tystare partier räknas som tystnad; höj det för brusiga inspelningar.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Hur länge en tystnad ska vara för att räknas som tystnad vid identifieringen.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Identifieringen är klar. Använd batchnamnbyte för talare för att ge dem deras riktiga namn.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Brusreducera</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Dragbar vågform</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Justera automatiskt undertextens bästa start- och slutposition efter talet i vågformen.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Uppskatta automatiskt start- och sluttid för varje undertext från vågformen? Gör först en säkerhetskopia; tiderna för alla rader ändras.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Justera efter vågform</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Inte en del av undertextområdet</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Automatisk batchjustering klar</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Förläng till föregående</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Förläng till nästa</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Identifiering av scenbyten</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>Framåt 0,1 sekund</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>Bakåt 0,1 sekund</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Ett högre tröskelvärde innebär att bara tydliga bildförändringar identifieras som scenbyten.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Autojustera</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Ingen mätbar grundnivå för bakgrundsbrus, bearbetningen hoppades över.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Ta bort bakgrundsljudets energi</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>När en video har kontinuerlig bakgrundsmusik döljer dess energi talet i vågformen; ta bort den för att se talet tydligare.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Läs in vågformsdata igen</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Återställ ursprungliga ljudenergidata</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Klicka på ett undertextblock i vågformen för att markera det; dra i kanterna för att ändra start- och sluttid.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Använd kortkommandona för att växla mellan undertextblock: ⌥← och ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Använd kortkommandona för att växla vågformens zoomnivå: − och =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Om ljudet har kontinuerligt bakgrundsbrus kan du ta bort bakgrundsljudets energi för att se talet tydligare.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Långsam</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Justera hastigheten för vågrät rullning med mushjulet</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Vågrät rullning</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Testresultat</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Konfiguration av exportmall</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>Taggen multiple måste anropas med ett tal som argument.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Mediets längd i millisekunder</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Mediets längd i sekunder</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>Generera 32 slumpmässiga tecken</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Variabler</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Funktioner</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>Undertextobjektet &quot;st&quot; måste ligga inuti en slinga över undertexter.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Översatt text</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Intervallets start i millisekunder</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Intervallets start i sekunder</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Intervallets slut i millisekunder, eller i sekunder (t1s) och sekunder med decimaler (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Intervallets längd i millisekunder; tds i sekunder (&gt;=0), tds1 i sekunder (&gt;=1), tdss i sekunder med decimaler</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Indexnummer från 0, eller från 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Namn i snabbmenyn</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Testa export till fil</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Spara mall</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Sparat</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>Aktuell flik visar mallens testresultat</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>Argumentet till msFormat måste vara en sträng som &quot;%02d:%02d:%02d,%03d&quot;.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Formatera millisekunder till en anpassad sträng: timmar, minuter, sekunder och millisekunder (bildrutor för msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a måste omges av &quot;&quot;, och genererar versaler / gemener och siffror i de angivna grupplängderna.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Testa export till urklipp</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Undertexter</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Det här är en demo; det betyder inte att skriptet alltid körs på de markerade raderna.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Videons bildfrekvens</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Att läsa in exemplet ersätter den aktuella malltexten. Fortsätta?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK, läs in exempel</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>Använd URL-säker kodning, för att skydda text i webbadresser</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Vissa mallvärden omges av dubbla citattecken (CSV, JSON, XML); skydda texten så att citattecken och specialtecken förblir giltiga.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Exempel</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Batchbearbetare för rader</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Att läsa in exemplet ersätter den aktuella skripttexten. Fortsätta?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>Batchbearbetaren kräver minst en ögonblicksbild utöver de aktuella undertexterna; skapa först en ögonblicksbild.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Bearbeta undertextraderna med det här JavaScript?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Återanropsfunktioner</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Skickar varje undertextrad i sin helhet till den här funktionen, en i taget</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Anropar den här funktionen en gång när alla rader har bearbetats</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Undertextens tidsintervall start / slut</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Sträng med radens transkriberade innehåll</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Skriver tillbaka anteckningen till anteckningskolumnen i undertextredigeraren</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Strängarray med undertextens ord</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Strängarray med undertextens meningar</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Om true visas en markering om att raden behöver åtgärdas</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Om true visas en markering om att raden har ändrats</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Innehåller som standard biblioteket lodash.js; mer om det på lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>Skriptbearbetning är en tilläggsfunktion; aktivera den i Inställningar &gt; Tillägg.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>En skriptkörning ändrar undertexterna. Skapa en ögonblicksbild först (knappen Ögonblicksbild): en körning behöver en att gå tillbaka till.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Tillagda rader</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Visa / dölj tips för skriptredigeraren</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>Export med FCPXML-mall kräver bildfrekvensen; kontrollera mallens fps före användning.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Markerade undertexter</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Radbryt efter längd</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Lägg till radnr</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Beskär först</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Markera rad med nyckelord</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Ersätt strängen för att rätta meningar, eller ta bort den om ingen ersättning anges</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Bearbeta riktiga data</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Bearbeta radernas undertexter i redigeraren på riktigt; en ögonblicksbild skapas först.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Dela efter naturligt språk</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Gemensamma biblioteksfunktioner som alla bearbetare kan anropa</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Menynamn</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Spara testresultat</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Resultat från JavaScript-bearbetaren</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Versal i början av undertext</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>HTTP-anslutning till annan LLM-tjänst</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Ta bort rader med ljudeffekter</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Ta bort rad</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Ersätt specialsträng</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Ersätt radbrytning med 
, skydd av radbrytningar för enradsformat</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Dividera med 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: avrunda nedåt till heltal, 0: avrunda uppåt, &gt;0: avrunda till så många decimaler</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Intervallets start i sekunder med decimaler</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>En tagg omges av {% keyword %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Använd sista segmentets SRT-sluttid som längd</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Konvertera bildrutor till tidsintervall med angiven bildfrekvens</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Anropas före funktionen processFinish, med alla rader</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Sammanfoga rad efter skiljetecken</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 är det översatta innehållet; textWithTranslate är original och översättning förenade med en radbrytning.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Endast översättning</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Original + översättning</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Standardfilnamn</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Anpassat standardfilnamn för export</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Om det lämnas tomt används projektnamnet som standard, till exempel</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Om menynamnet är tomt tas det inte med i exportmenyerna.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>Export av filer i PDF- och DOCX-format stöds bara via de inbyggda mallarna.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Skapa först miniatyrerna och skapa sedan miniatyrsidan.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Som översättning</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Snabbtillägg</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Reguljärt uttryck</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Skiftlägeskänslig</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Ersätt med</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Säkerhetskopiera transkriberingsresultaten med ögonblicksbilder innan du tillämpar en ordlista, så att du kan jämföra eller återställa dem.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>Standardgruppen kan inte byta namn</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Ange namn på aktuell grupp</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Importera ordlista från TSV-fil till aktuell ordlistegrupp (CSV-filer accepteras också).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Exportera den aktuella filtrerade ordlistan till en TSV-fil. Om du bara vill exportera vissa poster, markera dem och använd snabbmenyn.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Lägg till rad</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Sök i ordlista</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Ersätt nyckelord med ordlistan</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Endast hela ord</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Efter varje lyckad ersättning visas ett bokmärke på raden; klicka på det för att se vad som ersattes.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>För engelska ersättningar bör du välja alternativet hela ord, så att delar av längre ord inte ersätts.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Ordlistegrupper kan ha egna namn: växla först till gruppen och välj sedan byt namn i gruppmenyn.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Anropsmetod</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Aktivera automatisk översättning i projektets automatiseringsläge, så tillämpas översättningsordlistan på varje översatt rad.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Aktivera ordlistefunktionen i projektets automatiseringsläge, så tillämpas ordlistan på varje transkriberad rad.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Efter transkriberingen, använd ordlistefunktionen i undertextredigerarens snabbmeny eller med kortkommandot ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Korrigering av transkriberingstext</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Om transkriberingen ofta feltolkar vissa ord, lägg till dem med rätt stavning i ordlistan.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Namn på karaktärer, förmågor eller platser som ofta förekommer i en serie är bra poster i en ordlista.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Använd som översättningsordlista</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Ofta använda översättningar kan läggas till i ordlistan som översättningar; matchade rader får översättningen utan att en översättningsmotor anropas.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Du kan snabbt lägga till översättningar i ordlistan genom att markera rader i redigeraren och välja Snabbtillägg.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Exportera markerade</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Flytta markerade rader till</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Du kan fråga ChatGPT hur du skriver de reguljära uttryck för ersättning som behövs.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Använd ⌘Y för att tillämpa standardordlistan på de markerade raderna, eller ⌘⇧Y på alla rader.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Högerklicksmenyn i ordlisteredigeraren har kommandona duplicera, exportera och flytta för de markerade posterna.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Import och export</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Du kan använda import och export som säkerhetskopia av dina ordlistor eller för att dela dem.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Du kan redigera ordlisteposter i ett kalkylark med den exporterade TSV-filen och sedan importera den igen.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>När du redigerar i ett kalkylark behöver du bara fylla i kolumnerna nyckelord och ersättning; övriga kolumner kan lämnas tomma.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Lägg snabbt till de markerade raderna i ordlistan</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Visa översättning</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Sök i markerade undertexter</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Nyckelord</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Rensa historik för nyckelord</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Historik för söknyckelord</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Öppna i redigeraren</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Hämta ljudklipp</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Om du markerar flera rader sammanfogas ljudklippen till en fil.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Sökkonfiguration</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Konfigurera ofta använda sök- och ersättningsnyckelord, ett per rad.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Sökformat: xxxx|yyyy; ersättningsformat: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Nyckelord stöder ELLER-regel: skilj orden åt med &quot;|&quot;.</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Endast aktuell markerad grupp</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Medieklipp</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Du kan finjustera klippintervallet för varje klipp innan du exporterar det.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Intervallformatet är fel, kontrollera start- och sluttiderna.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Initierar media...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Skapar ljudvågform</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Extraherar mediets ljud</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Du har inte angett någon utdatamapp än. Välj en först.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Öppna utdatamapp</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Visa manuella alternativ för QuickCut</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Ange utdatamappen för QuickCut först.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>Den sista klipppunkten är en virtuell punkt i slutet av mediet; den kan inte ändras.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Öppna mediefil att bearbeta</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Visa källmediet i filhanteraren</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Infoga klipppunkt på aktuell position</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Växla mellan segmentkanter</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Öppna mediets mapp i utdatamappen</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Projektet har redan bearbetade stycken; dess klipppunkter kan inte ändras.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Spara styckeskonfigurationen i projektet; om projektet transkriberas igen används bara de bockade styckena.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Spara styckesstrategi</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Stycken som inte är bockade ignoreras vid export och transkribering.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Bocka för alla</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Bocka av alla</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Exportera stycke nu</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Exportera styckets ljud nu</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Skicka stycket till transkribering nu</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Klipp vid aktuell bildruta</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Släpp markerat stycke</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Markera eller avmarkera aktuell bildruta</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Flytta markerad klipppunkt till aktuell position</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Snabbyte av vågformens zoomnivå 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Byt vågformens zoomnivå</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Rita om vågformen på zoomnivån</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>Flytta 0,1 sekund</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>Flytta 5 sekunder</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Flytta markerad klipppunkt 0,1 eller 5 sekunder</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Gå till föregående eller nästa segment</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Ångra ändring av klipppunkt</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Gör om ändring av klipppunkt</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Ta bort markerad klipppunkt</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Byt stycke</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Växla bockad</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Spela upp eller stoppa mediespelaren</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Öppna ny mediefil</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Autoklipp via panelen för tystnadsidentifiering</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Radera alla klipppunkter</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Visa den här tangentbordshjälpen</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Klipppunkten kan dras i flaggan</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Videokodek</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Ljudkodek</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Samplingsfrekvens</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Rensa alla klipppunkter</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Använd aktuell zoomnivå för att rita om vågformen</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Randig stil</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Våg</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>Guide till QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Ange först utdatamappen.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Alla delade mediefiler sparas i utdatamappen.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Segmenten med röst och bakgrundsljud hittas med tystnadsidentifiering; justera klipppunkterna efter behov.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Om alternativet för välkomstsidan är avbockat öppnas filväljaren direkt nästa gång.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Skapa en ny mapp som utdatamapp.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Om du vill att QuickCut ska bli kraftfullare, skicka oss ett e-postmeddelande med dina idéer.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>När du spelar in långt ljud klipper QuickCut det i stycken vid tystnaderna.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Stycken du inte behöver kan bockas av och hoppas över.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Det kan också användas för att snabbt klippa ut viktiga delar av en video.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Visa välkomstsida</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Öppna filväljaren direkt</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Exportera stycken</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Exportera bara de bockade styckena</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Exportera stycken och sammanfoga</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Exportera bockade stycken och sammanfoga dem sedan till en fil</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Skicka markerade till transkribering</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Klipp bockade stycken till mediefiler och lägg till dem som nya projekt</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Styckesstrategi till Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Skicka hela mediet till Whisper som ett projekt med styckesstrategin</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Mediets mapp kunde inte skapas i utdatamappen</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Autoklipp segment med VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Videons klipppunkter kan inte redigeras i aktuellt läge.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Videoexport</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Yttre ruta</translation>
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
        <translation>Testa kort klipp</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Hela längden</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>Undertexterna kan visas överst i videon och översättningen nederst, eller tvärtom.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Upp / ned</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Välj vid layouten upp / ned en layout som visar både originalet och översättningen.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Ersätta aktuell text i ASS-format?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Fel i SRT-stilformat</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Den här stilraden har för få fält för att redigeras här; den lämnas som den är. Rätta den i textrutan (fälten till och med MarginV behövs).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Max tecken per CJK-rad</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Med ASS-undertexter på CJK-språk (kinesiska, japanska, koreanska) bryts rader inte vid blanksteg; ange maximalt antal tecken per rad så att långa rader bryts.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>När du bränner in SRT-undertexter med CJK-tecken, välj ett teckensnitt som innehåller tecknen, annars visas de som rutor.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Bädda in fil</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Inbränd</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>För inbäddade undertextfiler behöver du en mediespelare som stöder undertextspår (till exempel VLC eller IINA) och spåret påslaget.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Bädda in kapitelinformation i utdatavideon, om projektet har en kapitellista.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Utan undertexter</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Avancerat läge</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Teckenstil</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Understruken</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Kantstil</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Kontur + skugga</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Ogenomskinlig ruta</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Primärfärg</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Vertikal marginal</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>När ASS-formatet används för att bränna in undertexter kommer slutliga teckensnitt, färger och positioner från ASS-stilarna; redigera dem med stilknappen.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>Det här är språknamnet som visas i spelarens meny för undertextspår.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>För SRT-undertexter styr spelaren formateringen; använd ASS för full kontroll över teckensnitt och färger.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Justera videons volym uppåt eller nedåt; 1.0 behåller ursprunglig volym.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>Teckenskala är en parameter i videoförhandsvisningen som skalar undertextens tecken i förhållande till videons storlek.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Ta bort från hämtningskön</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Pausa hämtningen av filen</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Kan inte hämta spellistans ID</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Prefix för automatiskt val</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Välj automatiskt motsvarande format med det här prefixnyckelordet för varje video i spellistan (till exempel &quot;mp4&quot; eller &quot;720p&quot;).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Hämta markerade</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Metadata</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Läs in information</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Extrahera ljud</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Kopiera titel</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Kopiera metadata</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Visa / dölj</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>Videobeskrivningen visas med högst några rader; fäll ut den för att läsa allt.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>Öppna URL</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Inställningar för snabböversättning</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Spellistvisare</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Olika projektgrupper kan ha egna hämtningsmappar på första nivån.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Skapa ögonblicksbild</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Sammanfoga upprepning</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>E-post vid start</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Skicka även e-post när projektet börjar transkriberas</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Mappbevakning</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Bevaka nya filer i en mapp och skapa sedan automatiskt ett projekt och transkribera det.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Bevaka en synkroniserad mapp för att lägga till filer från andra enheter, som röstmemon från en telefon.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Kombinera med automatisering för att e-posta transkriberingsresultaten när de är klara.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>När en fil läggs till visas en avisering.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Identifiera automatiskt när samma mening upprepas många gånger (en modellhallucination) och transkribera om det intervallet.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Om den automatiska omtranskriberingen avbryts kan du köra den igen från redigeraren.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Du kan bevaka en Obsidian-mapp och använda en fördefinierad mall för att exportera utskrifterna tillbaka dit som anteckningar.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Lägg till ny bevakad mapp</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Förinställd utdata</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Filens plats</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>De exporterade filerna skapas på samma plats som mediefilen, med samma namn.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>När transkriberingen är klar kör appen automatiskt de steg som är påslagna här, i ordning.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Ange mottagarnas e-postadresser; skilj flera adresser åt med &quot;,&quot;.</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Du kan ändra motsvarande prompt efter behov, men behåll dess utdataformat så att resultaten kan användas.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Kopiera extraherat ljud</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Kopiera ljudfilen som användes för transkriberingen till exportmappen.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Om automatisering</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Det finns fortfarande pågående talsyntesuppgifter, försök igen senare.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Rekommenderas</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Skapa talfiler från de markerade raderna. För närvarande fungerar engelska röster bäst; talet kan ersätta projektets ljud.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Talsyntesmodellen (Kokoro) har inte hämtats än. Hämta den först i modellinställningarna.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Kombinera de markerade undertexterna till en enda sammanhängande talfil.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Anpassa ljudsegmenten till de ursprungliga undertexternas tider och fyll ut vart och ett med tystnad.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Skapa först talet med en utfyllnadsstrategi och ersätt sedan mediefilens ljud med det.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Enkel</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Beskär...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Det gick inte att ersätta ljudet i mediefilen</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Det gick inte att beskära mediefilen</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Det gick inte att ersätta ljudet i den beskurna mediefilen</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Namnet på ögonblicksbilden får inte vara tomt</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>Används nu</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Redigera namn på ögonblicksbilder</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Redigering klar</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>Importera SRT som ögonblicksbild</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Ögonblicksbild skapad från</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Skapa tom ögonblicksbild</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Skapa en tom ögonblicksbild och starta om ett liveprojekts transkribering i den.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Förläng millisekunder</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Omformatering klar</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Oftast avses att formatera om texten i ett segment till en mening per rad.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Använd högerklicksmenyn i undertextredigeraren på raden där ett kapitel börjar för att infoga eller ta bort ett kapitel.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Lägg till demokapitel</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Klicka på knappen nedan för att prova att lägga till en slumpmässig kapitellista.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Läge för automatisk sparning</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>När en enda rad är markerad sparas ändringar automatiskt medan du skriver.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Segment med översättning</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Utskrift</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Segment omvänt</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Nedan finns den renderingsmall som används för textläget nu.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Om du bekräftar skrivs den aktuella texten över med transkriberingen. Fortsätta?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Anpassad mall för textläge</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Standardtextläge</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Byt ljudkanal</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Undertextfördröjning</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Ingen fördröjning</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Dölj talarnamn</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>Undertextformatet ASS gör det enkelt att visa originalet och översättningen med egna stilar.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Lägg till en helsvart videobakgrund i projekt med bara ljud, så att undertexter kan förhandsvisas på den.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Det här alternativet styr förhandsvisningens undertextformat: SRT följer spelarens standard, ASS använder stilarna som anges här.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Anpassad layout</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Original ovanför översättning</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Översättning ovanför original</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>I de flesta fall rekommenderas översättning ovanför original, eftersom tittarna läser översättningen först.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>Radavståndet påverkar bara visningen i videoförhandsvisningen, inte de exporterade filerna.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Visa videoförhandsvisningen i ett separat flytande fönster</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Största fönsterstorlek (dubbelklicka)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Lämna flytande fönster</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Miniförhandsvisning</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Dubbelklicka på videon om du vill förhandsvisa i helskärm.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Lokal värdtyp: skicka med JSON POST till värden, till exempel:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Svar</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Gratis API-nyckel för DeepL</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Du kan få en gratis API-nyckel för DeepL på DeepLs webbplats; den översätter upp till 500 000 tecken i månaden.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Samtidiga API-anrop</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Paus</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Fler trådar ökar hastigheten, men det kostnadsfria API:et kan neka för många anrop samtidigt.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>Testa DeepL</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>Svarsresultatet är tomt</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Testet är klart</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Att dölja källraden döljer bara kolumnen i redigeraren; texten finns kvar.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Översätt till</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Fler trådar snabbar upp översättningen, men kan nå tjänstens anropsgräns.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Testa Google Translate</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Testa Microsoft Translator</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Slutpunkt</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Prenumerationsnyckel</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Prenumerationsregion</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Filtrera översatta eller oöversatta rader</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Ändra ordningen på undertexter i videoförhandsvisningen: översättning först eller original först</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Betald</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Betald API-nyckel för DeepL</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>Handboken för översättning finns i onlinehjälpen:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Inget senaste projekt</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>Senaste projektet har inga transkriberade rader</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Resultatet av mallrenderingen är tomt</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Textsnuttar</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Fullständiga undertexter</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Du är en engelsk-koreansk översättare. Översätt användarens rad till koreanska. Svara endast med översättningen.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Du är expert på översättning från engelska till koreanska. Översätt var och en av följande rader till koreanska och svara med exakt en översatt rad för varje rad, i samma ordning:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>Innehållet som ska översättas:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Officiell värd för ChatGPT, behövs inte när du använder standardtjänsten från OpenAI.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Kan lämnas tomt om din LLM-tjänst inte behöver någon nyckel.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Kan lämnas tomt; visas i undertextredigerarens motorväljare.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Högre värden som 0,8 gör utdata mer slumpmässig, medan lägre värden som 0,2 gör den mer fokuserad och deterministisk.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Paus mellan batchanrop, i sekunder</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Spara LLM-tjänstens svarsinnehåll i den här kolumnen</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Rendering av instruktioner</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Fyll i rätt modellsträng enligt din tjänsteleverantörs dokumentation.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>När översättnings-API:et används, kontrollera först översättningsordlistan; matchade rader får ordlistans översättning.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Uppgradera macOS till version 15.0 eller senare.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>Översättning stöds inte</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>Översättning stöds men är inte installerad</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>Översättning är installerad</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Installera översättning</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Källspråk</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Målspråk</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Testtext</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Testa Apple Translate</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Översätt direkt när varje transkriberingsrad har skrivits.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Översättningsfält</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Vi rekommenderar Apples inbyggda flerspråkiga översättning, som körs på enheten och inte behöver någon nyckel.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Byt plats på källa / översättning</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>För vissa AI-tjänsteleverantörer som är kompatibla med ChatGPT:s API saknar värden sökvägen /v1; slå på detta för att ta bort den.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Exemplen ger grundläggande anslutningsparametrar för vanliga tjänster; fyll sedan i din egen nyckel.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Tillåt en gång till</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Utifrån inställningarna för den valda GPT-översättningsmotorn skickas instruktionerna bara en gång för det här projektfönstret.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Skicka instruktioner bara en gång</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Varje gång ett projektfönster öppnas skickas instruktionerna bara med det första anropet, vilket sparar token.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>I de flesta fall behöver du inte aktivera det här alternativet. Det är avsett för tjänster som behåller samtalskontexten mellan anrop.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>När stora språkmodeller (LLM) används för översättning talar instruktionerna om modellens roll och målspråket för den; de renderas som en mall.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Originalfält</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Slå även på detta för att ta bort resonerande innehåll, som avsnitt inom &lt;think&gt;-taggar, från svaret.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Om du använder en lokal Ollama-modell måste namnet börja med modellfamiljen, till exempel &quot;llama3.3&quot;.</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Översätt alla tabellrader</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Översätt de markerade tabellraderna</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Översätt från</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Snabbare prestanda med stöd för översättning åt båda hållen.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Översättningsinställningar</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Översättningsmotor</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Inaktivera översättning</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Inställningarna för snabböversättning är oberoende av projektets översättningsinställningar.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>LLM-chatt</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Inmatningsrutans storlek</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Max skickade token</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Exportera roll</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Redigera aktuell rolls detaljer</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>Guide till LLM-konfiguration på GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>LLM-anslutningar</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>En AI-roll anropas från undertextredigerarens åtgärder med de markerade raderna eller hela projektet.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>t.ex.: sammanfatta de markerade radernas innehåll</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Chattest</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Visa resultatet i ett popupfönster</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Skicka allt innehåll i textläge som information till AI:n, med textlägets mall.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Sammanfattning av textläge</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Spara AI-resultatet i rutan för översatt text i textläge.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Oftast behöver du inte ändra mallens innehåll; instruktionerna räcker i regel.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>Ange AI-konfigurationen för åtgärdslistan; rollerna körs med den här anslutningen och modellen.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Öppna projektet i den vanliga redigeraren</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>De importerade mallarna, som de för flerspråkig översättning, kan anpassas till dina språk i instruktionerna.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Om det öppna projektet inte har några tilldelade talare kan du skriva exempeltalare för att prova mallen.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Om du har finjusterat mallen, klicka på låset för att hindra att den ersätts.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Importera från fil</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Formatera om innehåll i textläge</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Sammanfatta innehåll i tabellvy</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Översätt tabellrader</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Översätt innehåll i textvy</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Om du redigerar källans transkriberingstext ändras raderna automatiskt; skapa först en ögonblicksbild.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Skriv exempeltalare</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Om du anger i instruktionerna att AI:n ska returnera SRT kan resultatet skrivas tillbaka till raderna.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>Skillnaden mellan SRT och SRT1 är om resultatet ersätter originaltexten (SRT) eller översättningen (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Lägg till i projektanteckningen</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>När åtgärden är aktiverad visas den i granskarens åtgärdslista.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Om varje segment i SRT-filen börjar med ett format som &quot;Talare:&quot; hämtas talarna därifrån.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>En helt ny undertext skapas utifrån den returnerade SRT-filen, som en ny ögonblicksbild.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Alla rader en i taget</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Alla rader som SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Markerade rader en i taget</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Markerade rader som SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Omformatering av meningar</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Översätt flera rader samtidigt</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Kontextbaserad talaridentifiering</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>Mallens viktigaste parametrar är låsta. Om du vill ändra dem, duplicera först rollen.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Spara resultatet i projektanteckningen</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Användarinmatning</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Stöder AI-tjänster som är kompatibla med ChatGPT-protokollet, Ollama och modellen på enheten.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Resultatet visas i ett popupfönster</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Använd aktuell konfiguration för att testa</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>I LLM-läge finns ingen tokengräns per anrop och innehållet skickas i sin helhet; långa projekt kan överskrida modellens kontext.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Prototyp</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Ange systembehörigheter för ljudinspelning</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Flera nyckelord skiljs åt med &quot;;&quot;.</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Gör skärminspelningen liten för att spara diskutrymme och processorkraft.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Av prestandaskäl visas förhandsvisningen med låg bildfrekvens.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>Hög kvalitet kräver mer diskutrymme</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Ansluter till Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Du kan använda din iPhone som inspelningsenhet för att spela in ljud via Kontinuitet.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Lås bredd</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Lås egenskapspanelens aktuella bredd när den används i ett smalt fönster.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>För att spela in systemljud, som ljud från mötesappar, krävs behörighet för skärminspelning.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>För åtkomst till mikrofoningången kräver macOS behörighet; tillåt det i integritetsinställningarna.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Standardmikrofon</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Endast appljud använder en annan systembehörighet för att spela in appars ljud, utan skärmen.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Transkribera ljud från appen och den lokala mikrofonen tillsammans.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>När skärmen spelas in döljs pekaren och klickåtgärderna.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Dölj pekare</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Motor för realtidstranskribering</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Spela in skärmen</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Bevaka nyckelord</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>Video kan inte visas utan OpenGL.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Videokvalitet</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Textkälla att bevaka</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Testa bevakning</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Öppna projektets fullständiga redigerare för realtidstranskribering innan du testar funktionen.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>När du har angett nyckelorden, markera en rad i den aktuella redigeraren och testa om den matchar.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Om mikrofoningång</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Om läget endast ljud</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>Appen som ursprungligen angavs för inspelning i det här projektet är inte tillgänglig:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Dölj fönsterskuggor</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Alltid överst</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Sammanfoga markerade ljud (2+) till en fil</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Ta bort fil</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Håll strömprojektets fönster ovanför andra fönster</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Spelar in</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Fel vid hämtning av ljudfilens längd</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Byt till minifönster</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Spela bara in ljud, transkribering av</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Visa / dölj sidofältet med strömalternativ</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Flytande fönster</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Transparens i procent</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Visa endast översättning</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Anpassad bakgrund</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Färg på översatt text</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Filer som sammanfogas måste vara antingen alla video eller alla ljud.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>Den senast transkriberade texten visas överst</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Teckenstorlek för översättning</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Mjuk beige</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Gyllene natt (mörk)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Skuggsken (mörk)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Skrivmaskin</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Under vatten (mörk)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Skrivmaskin (mörk)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Mörk elegans</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Nattlig enkelhet</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Ljus klarhet</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Mjuk neutral</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Pastellharmoni</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Mild elegans</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Mjuk enkelhet</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Diskret enkelhet</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>Den aktuella statusfilen kan inte öppnas</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Konvertera till projekt</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Visa text</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Om du vill anpassa formatet för exporterad text, redigera projektets mall för textläge.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Visa undertexter</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Automatisk rullning överst</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Som standard rullar vyn automatiskt och centrerar den senaste raden; slå på detta för att hålla den senaste raden överst.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>När det aktuella fönstret har fokus kan du trycka på Blanksteg för att pausa eller återuppta den automatiska rullningen.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Automatisk rullning är avstängd, klicka för att slå på den igen</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Dockas tillfälligt i menyraden och visar den senaste raden där.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Tips om CoreML-modulen</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Första kompilering</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Ta bort den hämtade modellens filer, om den har hämtats</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>CoreML-modul</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Aktivera Whispers inbyggda översättning till engelska</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>Prompten är en extra parameter du kan ge modellen: ord, namn och stil som transkriberingen ska följa.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Åtgärda</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Om du stöter på ett kompileringsproblem, klicka på Åtgärda för att återställa CoreML-statusen.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Beam size</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Om du själv har tränat eller finjusterat en Whisper-modell, lägg till dess fil här.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Filtrera / läs in igen</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>I dialoger, prova en prompt som den här, så att varje talares replik börjar med ett bindestreck:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Om utdata blir traditionell kinesiska kan du ange en prompt på förenklad kinesiska som den här:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Nämn NPC-namn som Zerthimon, Vlaakith och Mordenkainen i prompten, så att modellen stavar dem rätt:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Parametrar för Whisper-modellen: max kontext</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Parametrar för Whisper-modellen: beam size</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Parametrar för Whisper-modellen: entropitröskel</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Parametrar för Whisper-modellen: temperatur</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Vanliga transkriberingsfel, som namn, platser och termer, rättas med ordlistan.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Transkribera till engelska</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Den här funktionen använder Whisper-modellens inbyggda förmåga att översätta tal till engelska under transkriberingen.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Whisper-modeller som finjusterats av gemenskapen på Hugging Face, för särskilda språk eller områden.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>För de flesta projekt rekommenderas standardmodellen.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Visa identifierat språk</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Visa det identifierade språket för varje rad när whisper.cpp-motorn används med automatisk språkidentifiering.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropi</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Språkinställningar</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Aktivera översättning</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Apple-modeller</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Modeller för Whisper.cpp-motorn</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Spela upp ljudfiler som redan har förbearbetats (brusreducerade eller med valda spår).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Före transkriberingen konverteras ljudet till 16 kHz mono-WAV; förbearbetningen kan också brusreducera det eller välja och sammanfoga spår.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Om förbearbetning</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Sammanfoga spår</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Aktivera andraspråk</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Stöder bara tal som innehåller både engelska och det valda språket.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>För pålitligare resultat och bättre prestanda rekommenderas att du uttryckligen väljer det talade språket.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Observera: aktivera inte automatisk språkidentifiering med modeller som bara kan engelska.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Stora modeller kan kräva mycket resurser vid realtidstranskribering; välj en small- eller base-modell om texterna släpar efter.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>För realtidstranskribering rekommenderas att du uttryckligen väljer språk i stället för automatisk identifiering.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Identifierar</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Identifiera nu</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>Skillnaden mellan detta och autoläget: detta identifierar språket en gång före transkriberingen, autoläget identifierar det för varje stycke.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Flerspråkig</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>När ljudet innehåller flera språk rekommenderas detta alternativ tillsammans med en flerspråkig modell.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>När ljudinnehållet har flera språk transkriberas varje rad på det talade språket.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Välja en strömningsmodell</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Välja ett strömningsspråk</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Identifiera språk automatiskt</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Radbrytning vid språkbyte</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Börja en ny rad när språket byts, när whisper.cpp eller Apples realtidstranskribering används med automatiskt språk.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Inte avkodad</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Ange ett tal.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Beam size är -1 för girig avkodning, eller minst 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Kontexten är 0 eller fler token.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>GPU-acceleration</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>På enheter med Apple silicon rekommenderas GPU-acceleration; den är mycket snabbare.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Om utdata blir förenklad kinesiska kan du ange en prompt på traditionell kinesiska som den här:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>Att aktivera VAD minskar modellens hallucinationer i de flesta inspelningar med långa tystnader eller bakgrundsbrus.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>Det här är en äldre funktion. Från och med v1.1 delar whisper.cpp själv upp ljudet med röstaktivitetsdetektering.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Mall för Whisper AI-parametrar: standardparametrarna passar de flesta projekt; de andra mallarna anpassar avkodningen för sitt syfte.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Brytning</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Nytt segment</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Ingen radbrytning</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>BBC:s undertextformat: en rad begränsad till 37 tecken.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Ange radens högsta antal tecken i undertexten; längre rader bryts enligt radbrytningsläget.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>tecken</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>Radbrytning fungerar inte med CJK-tecken</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Spara som ny förinställning</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Spara panelens aktuella inställningar som förinställning, så att de snabbt kan tillämpas på andra projekt.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Förinställningens namn</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Tillämpa förinställning på projekt</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Spara det aktuella projektets modellinställningar som förinställning för återanvändning.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Skriv över förinställning</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Skriv över den aktuella förinställningen med projektets senaste modellinställningar.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Förinställningar av systemtyp kan inte tas bort</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Vi rekommenderar att du använder förinställningar när du är bekant med modellinställningarna.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Om du bara använder ett språk och fasta parametrar, ange dem en gång i standardförinställningen så följer nya projekt den.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Koppla från förinställning</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Starta om</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Byte av språk kräver omstart. Starta om Quillon nu?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Gränssnittsspråk</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Ikon i statusfältet</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Ljust läge</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>Standard är mörkt läge</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Spela ljud</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Spela ett ljud när batchtranskriberingen är klar</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Konfigurera undertextstilen för redigerarens videoförhandsvisning</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>Ikonen i statusfältet kan visa inspelningsstatus och ger snabb åtkomst till livetranskribering.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Dölj etiketter i huvudverktygsfältet</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Visa bara åtgärdsikonerna och dölj etiketterna i huvudverktygsfältet.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Fortsätt köra</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Låt Quillon fortsätta köras i bakgrunden när huvudfönstret stängs</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Med alternativet Fortsätt köra måste ikonen i statusfältet visas, annars går det inte att nå appen.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Förhindra skärmsläckare</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Förhindra skärmsläckare eller viloläge under transkribering.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Besök din e-postleverantörs webbplats för att hitta SMTP-servern och porten.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Vissa e-postservrar använder även en e-postadress som konto</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Avsändarnamn</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>Avsändaradress</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>E-postadressen för den brevlåda som skickar; e-post skickas också dit när ingen mottagare är angiven.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>SMTP-inställningar</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Använd inte ditt huvudlösenord för e-posten här; skapa ett appspecifikt lösenord eller en separat brevlåda.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Skickat till</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Exempel på SMTP-serverinställningar för Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>Använd appspecifikt lösenord</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Format för förhandsvisningens undertexter</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>ASS-stilnyckeln för originaltexten är &quot;Style: ORI&quot; och för översättningen &quot;Style: TRA&quot;.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Du kan stänga av de här alternativen för att sluta skicka användnings- eller kraschdata.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. Analysfunktionen registrerar anonyma användningshändelser, som vilka funktioner som används, för att förbättra appen.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>Analysen använder Mixpanel-SDK och kraschrapporterna Sentry-SDK; på det här systemet stannar båda i den lokala loggen.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Ändrade integritetsinställningar kräver omstart för att gälla.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Nytt körläge</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Från och med v6.5 kan det nya trådläget förbättra inferenshastigheten; stäng av det om du får problem.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>Teckenstorleken används för att synkronisera SRT-teckenstorleken och påverkar förhandsvisningen och videon med inbrända undertexter.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Textläge</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Använd för transkribering</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Använd för översättning</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Projektgrupp</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Beteende</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Mest använda</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Alla språk</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>Asien</translation>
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
        <translation>Mellanöstern</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Ange vilka språk som kan väljas för transkribering och översättning i språkväljarna.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>Testa URL</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Skriv ditt eget JavaScript för att bearbeta undertextraderna i batch.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Skapa automatiskt en ny ögonblicksbild varje gång du startar en livetranskribering, så att varje session behåller sina egna rader.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Att visa många datarader kan orsaka fördröjning, och en ny ögonblicksbild för varje session håller redigeraren snabb.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Globala kortkommandon</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Om fönstret för realtidstranskribering inte är öppet öppnar kortkommandot först fönstret för standardströmprojektet.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Standardströmprojekt</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Öppna minifönster</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Växla fönsterläge</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Starta eller stoppa inspelning</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Ny ögonblicksbild automatiskt</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Aktivera alternativet OpenAI Realtime i motorväljaren för realtidstranskribering.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Dölj motorväljare</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Nedladdare</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Förhandsvisning av översättningsväljare</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Stöder vanliga översättningsmotorer samt stora språkmodeller och översättning på enheten.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Om du bara använder en översättningsmotor kan du aktivera detta för att dölja motorväljaren i översättningswidgeten.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Förhandsvisning av översättningswidgeten i undertextredigeraren</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Det är bäst att bekanta sig med grundfunktionerna innan du aktiverar tillägg; vart och ett lägger till egna alternativ i appen.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Öppna snabbt fönstret för livetranskribering med ett globalt kortkommando, även när Quillon körs i bakgrunden.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Aktivera alternativet för Deepgram-motorn i väljaren för transkriberingsmotorer.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Transkriberingsmodeller</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon stöder flera populära transkriberingsmotorer: whisper.cpp, Parakeet, systemets taligenkänning och Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Inspelning av skärm och systemljud</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Endast inspelning av systemljud</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>Realtidstranskribering kräver macOS 13 eller senare och behörighet för skärminspelning för att spela in skärmen och appars ljud.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>På macOS 14.2 eller senare kan du aktivera enbart behörigheten för inspelning av systemljud, för att spela in appars ljud utan skärmen.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>I appläge kan du spela in och transkribera ljud från mikrofonen tillsammans med appens ljud.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Statusfält</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Omstart krävs</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Hämta videoinfo</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Läs mer</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Dra för att ändra exportordningen; kombinerade filer följer den här ordningen.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>En mall måste ha ett menynamn för att listas här.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Kombinera till en ändrar automatiskt undertexternas tider, så att varje projekt följer efter slutet på det föregående.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Exportformat</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Batchinställning</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Ändra markerade projekt i batch</translation>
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
        <translation>Öka eller minska radernas tidsintervall i batch, i millisekunder: positiva värden flyttar senare, negativa tidigare.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Du kan använda videoförhandsvisningens undertextfördröjning för att först hitta rätt förskjutning.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>Strategin med projektarrayer används bara med en mall; välj en mall.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>Mallredigeraren kräver först ett projekt; öppna ett projekt och redigera mallen där.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Ett projekt, en fil</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Kombinera projektens undertexter till en fil</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Mall med projektarrayer</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Mallstrategi med projektarrayer: mallen får alla projekt på en gång, i &quot;projects&quot;.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Sammanfoga översättning med original</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Sammanfogar den översatta texten med originaltexten; rekommenderas för exporter som visar båda på en rad.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Dela original</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Delar rader med både original och översatt text och flyttar den andra raden till översättningsfältet.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Flytta överst</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Inmatning</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Delar och sammanfogar raderna efter vanliga skiljetecken i meningsslut, så att varje rad innehåller hela meningar.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Radbryt efter tecken</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Justerar radbrytningarna i en undertext efter angivet högsta antal tecken per rad.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Max tecken</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Radbryt översättningsfält</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Flytta nederst</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Klistra in formaterad text</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Klistra in text i 3 kolumner som kopierats från andra appar (tid, talare, text) som rader.</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Formatera om efter talarnyckelord</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Flyttar talartaggar som börjar med &quot;Sxxx:&quot; i början av varje rad till talarkolumnen.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Radera musikundertexter</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Söker igenom alla fält och raderar raden om en hel fältrad matchar musiktecknen (som &quot;♪&quot; eller &quot;[Music]&quot;).</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Batchkonfiguration av projektparametrar klar</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Batchöversättning</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Sammanfoga efter talare i följd</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Sammanfogar segment i följd från samma talare med varandra.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Åtskilda med radbrytningar</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Flerspråkig, 77,7 MB. Den snabbaste modellen med lägst noggrannhet; bra för snabba tester.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompilera CoreML-kodaren på 15 MB en gång före första användningen; det tar en stund.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Flerspråkig, 148 MB. Snabb, med hygglig noggrannhet på tydligt tal.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompilera CoreML-kodaren på 38 MB en gång före första användningen; det tar en stund.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Flerspråkig, 488 MB. En bra balans mellan hastighet och noggrannhet.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Kompilera CoreML-kodaren på 168 MB en gång före första användningen; det kan ta några minuter.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Flerspråkig, 1,53 GB. Hög noggrannhet, långsammare och kräver mer minne.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Kompilera CoreML-kodaren på 569 MB en gång före första användningen; det kan ta flera minuter.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Flerspråkig, 3,09 GB. Den första stora modellen: hög noggrannhet, långsam.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompilera CoreML-kodaren på 1,18 GB en gång före första användningen; det kan ta lång tid.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Flerspråkig, 3,09 GB. Den förbättrade stora modellen, med bättre noggrannhet på alla språk.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompilera CoreML-kodaren på 1,18 GB en gång före första användningen; det kan ta lång tid.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Flerspråkig, 3,10 GB. Den noggrannaste modellen, och den långsammaste och mest krävande.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompilera CoreML-kodaren en gång före första användningen; det kan ta lång tid.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Flerspråkig, 1,62 GB. Nästan samma noggrannhet som Large v3 med flera gånger högre hastighet.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Kompilera CoreML-kodaren på 1,18 GB en gång före första användningen; det kan ta lång tid.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (engelska)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Endast engelska, 77,7 MB. Den snabbaste engelska modellen.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompilera CoreML-kodaren på 15 MB en gång före första användningen; det tar en stund.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (engelska)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Endast engelska, 148 MB. Snabb och noggrannare på engelska än den flerspråkiga Base.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Kompilera CoreML-kodaren på 38 MB en gång före första användningen; det tar en stund.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (engelska)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Endast engelska, 488 MB. En bra balans mellan hastighet och noggrannhet för engelska.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Kompilera CoreML-kodaren på 163 MB en gång före första användningen; det kan ta några minuter.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (engelska)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Endast engelska, 1,53 GB. Hög noggrannhet för engelska, långsammare.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Kompilera CoreML-kodaren på 567 MB en gång före första användningen; det kan ta flera minuter.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>De här data användes senast av en nyare version av Quillon, som den här versionen kanske inte läser korrekt. Ingenting har ändrats. Starta den nyare versionen igen, eller flytta undan data: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Databasfilen är skadad och lämnades som den var: %1

Återställ den från en säkerhetskopia eller flytta undan den och starta sedan Quillon igen.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon kunde inte starta.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon kunde inte starta: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>Ändringen sparades inte: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>disken med Quillons data är full</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>det går inte att skriva i Quillons datamapp</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>disken med Quillons data kunde inte läsa eller skriva</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>Quillons data kunde inte skrivas</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>Quillons databas ”%1” ersattes av en annan fil medan Quillon kördes</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillons databas ”%1” flyttades eller togs bort medan Quillon kördes</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>Quillons datamapp ”%1” ersattes av en annan mapp medan Quillon kördes</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>Quillons datamapp ”%1” flyttades eller togs bort medan Quillon kördes</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillons databas ”%1” flyttades till ”%2” medan Quillon kördes</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>Quillons datamapp ”%1” flyttades till ”%2” medan Quillon kördes</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, så ingenting skrevs in i det som finns där nu. Det Quillon hade finns kvar i ”%2”. Avsluta Quillon och starta det igen för att fortsätta</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, så ingenting skrevs in i det som finns där nu. Avsluta Quillon och starta det igen för att fortsätta</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon slutade spara ändringar: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Det går inte att skriva i Quillons datamapp, så inga ändringar sparas: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>En annan Quillon använder dessa data och svarar inte, så den här startades inte: %1

Avsluta den andra eller vänta tills den har startat och försök sedan igen.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Databasfilen var tom, så de tidigare projekten hittades inte; Quillon startade som vid första starten: %1

Om du har en säkerhetskopia av filen, avsluta Quillon och lägg tillbaka den.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>Mediefilen ”%1” har ändrats sedan projektet skapades: den är nu %2 lång, tidigare %3. Raderna som slutar efter %2 är markerade.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>Mediefilen ”%1” är inte den som projektet skapades från: den är nu %2, tidigare %3, och dess längd kan inte läsas.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Den här raden slutar efter mediets slut; mediet är nu %1 långt.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>Inläsningen av den här filen avbröts när programmet avslutades. Tryck på ”Läs in filen igen” för att läsa in den från början.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Det här projektet väntade i körkön när programmet avslutades. Starta det för att köra det.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Läs in filen igen</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Nyckelringen sparade inte nyckeln: den används tills Quillon avslutas och efterfrågas igen vid nästa start.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Nyckelringen sparade inte lösenordet: det används tills Quillon avslutas och efterfrågas igen vid nästa start.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>Realtidstjänsten hör ljudet från program och skärmen, inte mikrofonen: välj ett program eller skärmen som källa, eller en annan motor för mikrofonen.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>Inspelningen stoppades: realtidstjänsten avslutade anslutningen två gånger i rad. Starta den igen när tjänsten svarar.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>Databasfilen kan inte öppnas och har lämnats som den var: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>Väntar</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>Körs</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Ljudextraheringen misslyckades</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>Arbetar</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Ingen&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>Spelaren kunde inte tillämpa en inställning: %1 (kod %2, alternativ &quot;%3&quot;).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>Skärmen kan inte hållas vaken medan video spelas upp (kod %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>Tidsintervallet är för kort för att ge varje del minst 1 ms. Ingenting har ändrats.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Flytta till nytt fönster</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Stäng övriga flikar</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Stäng alla flikar</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Flytta till huvudfönstret</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>Projektets redigerare öppnas här.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Öppna hämtningssidan</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Du har den senaste versionen.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Dela via e-post</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Tillåt användningsanalys</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Tillåt felrapportering</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Spara en lokal logg</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>Sluttiden ligger före starttiden.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Skriv ett intervall som &quot;00:00:01,500 - 00:00:03,000&quot;.</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Webbadresser kan inte läggas till än: hämtning av media från webben byggs fortfarande. Hämta filen själv och lägg sedan till den här.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Uppdateringskontroller kräver adressen till ett uppdateringsflöde, och inget är angivet.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Din feedback sparas på den här datorn, i filen nedan. Ingenting skickas någonstans och ingen kommer att svara; bifoga filen till en egen rapport om du vill att någon ska läsa den.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Spara feedback</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Sparar...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Sparad på den här datorn</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>Talaridentifieringen gav ingen rad någon talare; talarlistan är oförändrad.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Adress till uppdateringsflöde</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>Uppdateringsflödet kräver en https://-adress.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Sökningen efter uppdateringar misslyckades</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Bara https- och e-postadresser öppnas.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>SMTP-porten måste vara från 1 till 65535</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>Nyckelringen behöll inte lösenordet.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Sök efter uppdateringar automatiskt</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Sök efter tillgängliga uppdateringar varje gång appen startar.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Hämta felsökningsinfo för yt-dlp</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Kontrollera miljön</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>För de flesta videor kräver den fullständiga versionen FFmpeg för att kombinera video och ljud. Installera paketet ffmpeg med systemets pakethanterare.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Kopiera installationskommandot</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Programmen ffmpeg, ffprobe och deno måste ligga i samma mapp: yt-dlp får den mappen. deno är valfritt.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Vi rekommenderar att du anger cookies med en cookiefil, eftersom läsning av en webbläsares cookies kan misslyckas medan webbläsaren körs och kan fråga efter nyckelringens lösenord.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube byter ofta kontocookies i öppna webbläsarflikar: exportera dem från ett privat fönster och stäng sedan fönstret.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp är inte installerat</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Installera det med pakethanteraren eller ange sökvägen till ditt eget yt-dlp i läget Anpassat (till exempel: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>yt-dlp kan inte köras: filen är inte körbar</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp svarade inte i tid</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Bara http- och https-adresser kan hämtas</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Ange URL:en till videon du vill hämta</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Hämtningen har redan startat</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg är inte installerat; om du installerar det blir avancerade format tillgängliga, som sammanfogad video och ljud och konvertering till MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Visar felsökningsinformation om HTTP-trafiken, främst för att kontrollera att cookies skickas. Värden för cookies och auktorisering döljs.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Konvertera till MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Tillgängliga format</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Inte tillgängligt på det här systemet.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>Översättning på enheten är inte tillgänglig på den här datorn. Välj en annan översättningsmotor för projektet.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>Skrivbordet frågar när inspelningen startar</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>Livetranskribering av andra program spelar in skärmen och deras ljud. På X11 kan skärmen spelas in utan att fråga; på Wayland ber skrivbordet om ditt samtycke varje gång en inspelning startar.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>Livetranskribering kan också spela in bara andra programs ljud, utan skärmen. Identifiera kontrollerar att ljudservern lämnar över det.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Öppna med standardprogrammet</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Bara de första %1 av filen visas.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>En undertext hoppades över eftersom dess tidsrad inte kunde läsas (rad %1). Övriga undertexter har importerats.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Undertextinställningar (position, storlek, justering) utelämnades, eftersom rader inte behåller dem: %1 (rader %2). Undertexternas text och tider har importerats.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Undertexter som hoppades över eftersom deras tidsrader inte kunde läsas: %1 (rader %2). Övriga undertexter har importerats.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Systemets igenkännare (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Modeller för systemets igenkännare</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Ingen modell för systemets igenkännare är installerad för %1. Installera Debian-paketet %2 för att lägga till den.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>Systemets igenkännare har ingen modell för %1; bara språk vars modell är installerad kan användas.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Inget nätverk behövs: systemets igenkännare (pocketsphinx) och dess engelska modell är installerade.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Använd systemets igenkännare</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Så lägger du till en whisper.cpp-modellfil (.bin) som du redan har: Inställningar › Modeller › WhisperCPP › Lokal › Lägg till (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Klipppunkter</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>den färdiga filen kan inte läsas (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>den färdiga filen är %1 lång i stället för %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>Exporten kan inte sparas över mediet den skapas från (&quot;%1&quot;). Välj ett annat namn.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Det här skrivbordet har ingen delningsmeny för text: kopiera raderna (Ctrl+C) och klistra in dem där de ska vara.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>Livetranskribering med %1 är inte tillgänglig på den här datorn.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Livemodellen kunde inte läsas in: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>Modellfilen %1 i %2 saknas eller är skadad.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>Inspelningen kunde inte starta: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>Inspelningen stoppades: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Ingen ljudserver svarade: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>Ljudservern slutade svara.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>Inmatningsenheten %1 är inte ansluten.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>Inmatningsenheten %1 försvann.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Inspelningsfilen kunde inte skrivas: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>Disken är full, så inspelningen stoppades. Det som spelats in fram till dess finns kvar i %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>En inspelning avbröts när programmet senast avslutades. Det som spelades in har återställts och behållits: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>Realtidstjänsten blev inte klar i tid, så inspelningen stoppades.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>Realtidstjänsten stängde anslutningen.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Raderna ändrades utanför redigeraren, så dess ångrahistorik börjar om härifrån.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Varje undertext går till raden med samma start- och sluttid:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Varje undertext går till raden med samma nummer, räknat uppifrån i tabellen:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Rad %1 (%2): &quot;%3&quot; blir &quot;%4&quot;</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Undertext %1 (%2) har ingen rads tider och utelämnas.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Undertext %1 (%2) har ingen rad med sitt nummer och utelämnas.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… och %1 till</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Det finns inget att ångra än.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Systemprompten kunde inte ges till realtidstjänsten, så inspelningen stoppades: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 spelar inte upp något ljud: alla program spelas in.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>Programmet %1 körs inte.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>Programmet %1 avslutades.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>E-postaviseringen om nyckelord kunde inte skickas: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Det här är ingen användbar e-postadress: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>Det inspelade fönstret stängdes.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>Det inspelade fönstret ändrade storlek.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>Skärmdelningen avslutades: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>Den delade skärmen skickar ingen bild.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Skärmdelningen avböjdes.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>Skärmdelningen nekades: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Ingen skärmdelningstjänst svarar på det här skrivbordet.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>Skärmdelningstjänsten svarade inte i tid.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>Skärmdelningstjänsten beviljade ingen skärm.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Välj igen</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Senast delat: en hel skärm</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Senast delat: ett fönster</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>Skrivbordet frågar i början vad som ska delas.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>Den inspelade bildskärmen är inte längre ansluten.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>Fönstret som ska spelas in har ingen storlek.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>Fönstret som ska spelas in ligger utanför skärmen.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Skärmen kan inte spelas in: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Ljudspåren kunde inte mixas, så inspelningen håller isär dem: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Ange nyckeln för realtidstjänsten.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>Realtidstjänsten blev inte klar i tid.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Den här översättningsmotorn kan inte köras här. Välj en annan översättningsmotor för projektet.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>Ljudservern lämnar över andra programs ljud: livetranskribering kan spela in det.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Läst som %1: filen anger inte sin teckenkodning.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Ingen teckenuppsättning läser varje byte i den här filen, så texten är okänd.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Vissa tecken får inte plats i %1, så filen sparades som UTF-8.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Inget undertextformat för filändelsen ”%1”</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>Undertextens nummer på rad %1 är inte ett heltal</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Oläslig tidsrad på rad %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Oläslig tidsrad i slutet av filen</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>Undertexten slutar innan den börjar på rad %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Undertexten slutar innan den börjar i slutet av filen</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Undertext utan tid eller text på rad %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Undertext utan tid eller text i slutet av filen</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Undertext utan text på plats %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Inte en undertextfil i det här formatet</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Den här .sub-filen innehåller undertextbilder (VobSub), inte text; bara textundertexter kan läsas</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>Undertextfilen slutar mitt i en undertext</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>Texten är inte giltig i den valda textkodningen</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Det här undertextformatet har ingen textform</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Det här undertextformatet kan bara läsas</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>SRT-mall</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Text med talare</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Ursprunglig storlek</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Livetranskribering med %1 har ingen modell än. Välj en under ”%2” i avsnittet ”%3” i liveinställningarna.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Livetranskribering med %1 har inget språk än. Välj ett under ”%2” i avsnittet ”%3” i liveinställningarna.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>Nyckelringen svarar inte: sparade nycklar (för översättnings-, transkriberings-, e-post- och LLM-tjänsterna) kan varken läsas eller sparas nu. Om den ber om sitt lösenord, ange det; annars startar du om nyckelringen eller loggar in igen. Den tillfrågas igen om några sekunder.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>Realtidstjänsten avvisade nyckeln (%1). Kontrollera nyckeln i realtidsinställningarna.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>Realtidstjänsten stängde anslutningen: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>Realtidstjänsten avvisade anslutningen (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>Realtidstjänsten stängde anslutningen innan den öppnades. Kontrollera nyckeln och adressen i realtidsinställningarna.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>Anslutningen till realtidstjänsten misslyckades: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>Realtidstjänsten skickade ett meddelande som inte är text.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>Anslutningen till realtidstjänsten bröts.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>Realtidstjänsten skickade ett meddelande som inte kunde läsas: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>Anslutningen till realtidstjänsten har avslutats.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>Händelsen kunde inte skrivas: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>Anslutningen till realtidstjänsten är inte öppen.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Fönster som är 200 pixlar höga eller lägre listas inte (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Inget fönster i %1 kan spelas in: fönster som är 200 pixlar höga eller lägre utelämnas. Gör ett högre eller spela in en skärm i stället.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>Programmet %1 visar inget fönster att spela in. Öppna ett eller spela in en skärm i stället.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>Den automatiska exporten av ”%1” kördes inte: välj en exportmapp i automatiseringsinställningarna.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>Den automatiska exporten av ”%1” kördes inte: exportmappen %2 går inte att nå.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>Den automatiska exporten av ”%1” kördes inte: välj vad som ska exporteras i automatiseringsinställningarna.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Standard</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>bygge</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Vi hoppas kunna öka din produktivitet.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Ta bort utfyllnadsord</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Slå ihop rader till meningar</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Talarnamn med versaler</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Oöversatta rader</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Översätt alla rader</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Föregående scen</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Nästa scen</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Visa översättning</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Vågformsinställningar</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Förhandsvisning till vänster om tabellen</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Förhandsvisning till höger om tabellen</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Symbolisk länk</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Leta i:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Filer av typen:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Överordnad mapp</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Skapa ny mapp</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Listvy</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Detaljvy</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Ändringsdatum</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Välj</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Mapp:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Senaste platser</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Visa dolda filer</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Varje stycke innehåller exakt bildrutorna i sitt intervall: bara bildrutorna från ett klipp till nästa nyckelbildruta och några före slutet kodas, resten kopieras som det är (media som inte kan kopieras så kodas i sin helhet).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>Bilden kodades som %1: ingen kodare för källans bild är installerad.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Filen är nu %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>Filen är nu %1 lång, %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Filen har ändrats sedan projektet skapades från den: projektet innehåller det som filen innehöll tidigare. Lägg till filen igen för ett projekt av filen som den är nu.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Filen har blivit kortare sedan projektet skapades från den: projektet innehåller det som filen innehöll tidigare. Lägg till filen igen för ett projekt av filen som den är nu.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon håller på att avslutas, så inget öppnades. Starta det igen när det har avslutats.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>Nyckelringen behöll inte nyckeln, så den är inte sparad.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Det här är filen som projektet &quot;%1&quot; skapades från.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; finns redan. Vill du ersätta den?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>De här filerna finns redan:
%1
Vill du ersätta dem?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (läser inte den här filen)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Läst som %1, redigerad</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Läs igen</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>Raderna i %1 ändrades efter att filen lästes. Att läsa den igen som %2 gör raderna på nytt; de ändrade raderna finns kvar som versionen ”%3”.</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1 kan inte läsas som %2: några av dess byte är ingen text i den teckenkodningen.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Läst som %1, enligt valet.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Läst som %1: filen anger inte sin teckenkodning. ”Öppna igen med teckenkodning” i projektets meny läser den i en annan.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Öppna igen med teckenkodning…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Inget ersattes: ingen visad rad innehåller ”%1”.</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>Filen är tom: den innehåller inga undertexter.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Ingen undertext kunde läsas från filen: den innehåller inga tidsatta undertexter.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Inte tillagda, eftersom ett projekt bara skapas från ljud- och videofiler och från SRT- och FCPXML-undertextfiler:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>det går inte att skriva i mappen ”%1” (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Klippet kunde inte skapas.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>Spelaren kan inte visa undertexterna: deras fil kunde inte skrivas. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>Den senaste körningen avbröts när programmet avslutades. Starta den för att köra den igen.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>Den senaste körningen avbröts när programmet avslutades; raderna som den hade sparat finns kvar. Starta den för att fortsätta där den slutade.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>Ögonblicksbilden skapades inte: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Din ändring sparades inte: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Den här filen lades till som ett projekt och väntar på det: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>De här filerna lades till som projekt och väntar på det: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>Filen kan inte sparas över mediet för projektet ”%2” (”%1”). Välj ett annat namn.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>Servern på adressen vägrade anslutningen.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>Servernamnet i adressen är okänt: kontrollera adressen och nätverket.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>Servern svarade inte i tid.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>Sidan på adressen finns inte (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>Servern tillåter inte att sidan läses.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>Nedladdaren hittar inga medier på den här adressen.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>Nedladdaren kunde inte hämta mediet på den här adressen; dess svar finns i nedladdningsloggen.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>Nedladdaren avslutades utan filen den angav: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Uppslag i listor och strängar (first, last, count, efter index)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>Styrtecknet ”+” behåller blanktecken före.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>Styrtecknet ”-” tar bort blanktecken efter.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>Ett where-uttryck filtrerar bort de element där uttrycket är falskt.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>for-blocket sätter några variabler som finns i loopen.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>sant vid första varvet i loopen</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>sant vid sista varvet i loopen</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>loopens aktuella varv (räknat från 1)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>loopens aktuella varv (räknat från 0)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>loopens totala antal varv</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if eller ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>för kommentarer som inte kommer med i mallens utdata</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Miniatyrerna måste först skapas i undertextredigeraren</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Mall %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>SRT-format</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n projekt</numerusform><numerusform>%n projekt</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>Öppna %n redigerare?</numerusform><numerusform>Öppna %n redigerare?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n rad</numerusform><numerusform>%n rader</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n del</numerusform><numerusform>%n delar</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n objekt</numerusform><numerusform>%n objekt</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n modell</numerusform><numerusform>%n modeller</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Rulla till sista raden</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Minska</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Öka</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Visa eller dölj uppspelningskontrollerna</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Hämtning från %1 nekades: endast https-adresser är tillåtna.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Modellfilen kan inte skrivas: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>Den hämtade filen är för liten (%1 byte) för att vara en modell.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Modellfilen kan inte läsas: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>Den hämtade filen är skadad: dess kontrollsumma stämmer inte med den publicerade. Inget ersattes.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>Den hämtade filen är inte en användbar modell: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Modellfilen kan inte flyttas på plats: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Hämtningen av modellen avbröts.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>Modellservern svarade %1 för %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>Modellservern skickade hämtningen vidare till en annan adress (%1), vilket inte är tillåtet.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Hämtningen av modellen är ofullständig: %1 av %2 byte kom fram.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>Modellens filnamn ”%1” är inte tillåtet.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Ingen kontrollsumma är känd för %1, så den kan inte hämtas säkert.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>modellfilen hittades inte</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>inte en modellfil (en mapp eller en specialfil)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>modellfilen är tom (0 byte)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>modellfilen kan inte läsas (åtkomst nekad)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>inte en GGUF-modellfil</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>Begäran fick inga data på %1 sekunder och avslutades.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>Rollen ”%1” fick inget svar på %2 av %n förfrågan: %3</numerusform><numerusform>Rollen ”%1” fick inget svar på %2 av %n förfrågningar: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>tjänsten svarade med en tom text</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>tjänstens svar är %1 tecken långt, för en text på %2 tecken</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>Anteckningen skulle bli %1 tecken lång, mer än de %2 en anteckning rymmer; den lämnades som den var.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>Testets svar är ingen översättning: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Den här videon måste kodas om helt (%1): räkna med %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>%1-video</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>öppna bildgrupper (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>en roterad bild</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>en bild med radsprång</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>ett ovanligt bildformat</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>en ovanlig profil</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>%1-behållare</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>utdata i en annan filtyp</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>bilden är inte den första strömmen</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>ungefär %n min</numerusform><numerusform>ungefär %n min</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>ungefär %n s</numerusform><numerusform>ungefär %n s</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Modellkatalogen på nätet kunde inte hämtas: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Modellkatalogen på nätet kunde inte läsas.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Deepgram-tjänsten svarade HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Inget svar skrevs in: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>Transkriberingen av ”%1” stoppades: %2. Raderna som redan skrivits behålls, och den kan startas igen.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Tar bort projekt…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Återställer projekt…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>det är ingen databas som den här versionen av Quillon kan läsa</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Flyttar projekt…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Köar projekt…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Lägger till projekt…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>Mappen ”%1” är skrivskyddad: ingenting kan skrivas i den.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon har inte behörighet att skriva i mappen ”%1”.</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>”%1” är en fil, inte en mapp.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>Mappen ”%1” kunde inte skapas.</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Välj en mapp som QuickCut kan skriva i.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Förinställningen &quot;%1&quot; anger en motor som den här versionen inte känner till; den utelämnades.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>Förinställningen &quot;%1&quot; innehåller en inställning som den här versionen inte känner till; den utelämnades.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Projektet &quot;%1&quot; anger en motor som den här versionen inte känner till; det utelämnades.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>Projektet &quot;%1&quot; innehåller ett värde som den här versionen inte känner till; det utelämnades.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>Väntar, inte tillagda än (%1): %2. De läggs till så snart ändringar kan sparas igen.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>En rad i projektet ”%1” har ett värde som den här versionen inte känner till; den utelämnades från redigeraren.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Del %1, %2 till %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>Den sammanfogade videon ”%1” kunde inte skapas.</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>Det sammanfogade ljudet ”%1” kunde inte skapas.</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Dessa delar kodades om, i lägre kvalitet än en kopia av källan, eftersom klippet vid nyckelbildrutor misslyckades:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Den här videon måste kodas om helt (%1): %2 kvar.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Den här videon måste kodas om helt (%1): %2 kvar. Det går långsammare än först väntat (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Den här videon måste kodas om helt (%1): %2 kvar. Det går snabbare än först väntat (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>t.ex.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>eller</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>talarens namn</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Gäst</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Det här är den första talaren.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – översättning (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segment (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Utskrift (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown &amp; miniatyrbild</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML &amp; miniatyrbild</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>Talarfilter</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Projektlista (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Projektlista (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Läs mig</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>kan
 kan--&gt; kan inte</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Välj en mall först: exportformatet är ”Mall” och ingen mall är vald.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>Mallen ”%1” skriver raderna för ett projekt och går inte igenom ”projects”, så strategin ”%2” skulle inte skriva något projekt. Välj en mall som går igenom ”projects” (till exempel ”Project Array Markdown”) eller en annan strategi.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n fil skriven.</numerusform><numerusform>%n filer skrivna.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n projekt har ingen transkription och hoppades över: %1.</numerusform><numerusform>%n projekt har ingen transkription och hoppades över: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n raderad rad lämnades utanför SRT-filen.</numerusform><numerusform>%n raderade rader lämnades utanför SRT-filen.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n bevakad mapp</numerusform><numerusform>%n bevakade mappar</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n projektgrupp</numerusform><numerusform>%n projektgrupper</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>Förinställningen ”%1” är borttagen. Det som använde den får standardinställningarna från och med nu: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Den här raden börjar innan raden ovanför slutar.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n rad skulle flyttas före 0:00 och kapas där.</numerusform><numerusform>%n rader skulle flyttas före 0:00 och kapas där.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n rad skulle bli utan längd.</numerusform><numerusform>%n rader skulle bli utan längd.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n rad skulle börja innan raden ovanför slutar.</numerusform><numerusform>%n rader skulle börja innan raden ovanför slutar.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Flytta raderna ändå? De raderna markeras i tabellen.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Det här mediet har inget ljud, så det finns ingen vågform.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>Projektet ”%1” har inget medium att spela upp den här raden från.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>tjänstens transkription är %1 tecken lång, för %2 sekunder tal</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n liveresultat skrevs inte: %1</numerusform><numerusform>%n liveresultat skrevs inte: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n projekt fick inställningarna från ”%1”.</numerusform><numerusform>%n projekt fick inställningarna från ”%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n projekt fick nedladdningsformatet som innehåller ”%1”.</numerusform><numerusform>%n projekt fick nedladdningsformatet som innehåller ”%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n projekt har inget format som innehåller ”%1” och lämnades som det var: %2.</numerusform><numerusform>%n projekt har inget format som innehåller ”%1” och lämnades som de var: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n projekt fick undertextspråken ”%1”.</numerusform><numerusform>%n projekt fick undertextspråken ”%1”.</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n projekt ska laddas ned.</numerusform><numerusform>%n projekt ska laddas ned.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n projekt var redan nedladdat och hoppades över: %1.</numerusform><numerusform>%n projekt var redan nedladdade och hoppades över: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>%n projekt avvisades av nedladdaren: %1.</numerusform><numerusform>%n projekt avvisades av nedladdaren: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n projekt lämnade körkön.</numerusform><numerusform>%n projekt lämnade körkön.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Inget nyckelord är angivet, så inget projekt ändrades.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>Ljudet i detta medium är inte avkodat än, så det finns ingen vågform: det avkodas när mediet transkriberas.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Rad %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>&quot;%1&quot; tar en text, inte %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>&quot;%1&quot; tar en tid i millisekunder, 0 eller mer, inte %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>&quot;%1&quot; tar ett tal, inte %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>&quot;%1&quot; tar true eller false, inte %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>&quot;%1&quot; tar en lista med texter, inte %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>Raden skulle sluta (%1) innan den börjar (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>&quot;%1&quot; skulle bli %2 tecken lång; en rad får här rymma högst %3.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>ett objekt</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>en lista</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n rad lämnades som den var: skriptet gav den värden den inte kan rymma.</numerusform><numerusform>%n rader lämnades som de var: skriptet gav dem värden de inte kan rymma.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>Meningarna från processAllRows skrevs inte; dess %n rad förblir som den var.</numerusform><numerusform>Meningarna från processAllRows skrevs inte; dess %n rader förblir som de var.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… %n loggrad till utelämnades.</numerusform><numerusform>… %n loggrader till utelämnades.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>Väntar på tjänstens svar… %1 s</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Raderna är redan på %1: välj ett annat språk att översätta till.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… och %n till.</numerusform><numerusform>… och %n till.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Översatta projekt: %1 av %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Inte översatta, och varför:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>Översätter %n projekt…</numerusform><numerusform>Översätter %n projekt…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Den sammanfogade filen ”%1” skrevs till mappen ”%2”.</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n del skrevs till mappen ”%1”.</numerusform><numerusform>%n delar skrevs till mappen ”%1”.</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>I mappen finns också filerna som QuickCut sparar för detta media: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Färg: %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Bevakas inte</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Slå på för att bevaka den här mappen</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Inget klistrades in: texten har %1 tecken, och kodredigeraren tar högst %2 åt gången.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Vågform</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Rad %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Flytta början av rad %1</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Flytta slutet av rad %1</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Färger är av: texter över 1 MiB visas utan syntaxfärger.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 ”%2”: innehåller ett värde som den här versionen inte känner till, så det utelämnades.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 i projektet ”%2”: innehåller ett värde som den här versionen inte känner till, så det utelämnades.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Ordlistepost</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Transkriberingskörning</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Ljudavsnitt</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Medieformat</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Chattmeddelande</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Roll</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Exportmall</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Chattkanal</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Anslutning till en språkmodell</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Sparad sökning</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Ångrasteg</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Textpaket</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Bevakad mapp</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Filen hittades inte: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>Cachemappen finns inte: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Inte en mapp: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>Sessionsmappen ligger utanför cachemappen: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Ogiltigt tidsintervall: sluttiden måste vara efter starttiden</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Ogiltigt tidsintervall: start- och sluttid är lika</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[avbruten]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Filen har ingen ljudkanal</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Okänt fel (ingen returkod)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Okänt ffmpeg-fel</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Inga ljudspår hittades</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Det går inte att skapa ljudbufferten</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Spårindex utanför intervallet</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>läsningen avbröts</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>inget svar från filen inom %1 s</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>FFmpeg-biblioteken kunde inte läsas in: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>inte en vanlig fil</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>kan inte öppna mediet: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>kan inte avkoda ljudet</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>kan inte konvertera ljudet</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>ingen avkodare för ljudet</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>kan inte öppna avkodaren</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>kan inte läsa mediet</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>en del har ingen bild</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>kan inte skapa filen</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>kan inte beskriva bilden</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>kan inte skapa filtret för parameteruppsättningarna</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>kan inte beskriva ljudet</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>kan inte kopiera kapitlen</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>kan inte skriva filen</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>kan inte lämna vidare bildens parameteruppsättningar</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>kan inte läsa %1</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>nyckelbildrutan i en del hittades inte</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>delarnas enheter skiljer sig åt</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>kan inte söka i källan</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>kan inte läsa ljudet</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>inget att foga samman</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>kan inte skapa ljudfilen</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>kan inte kopiera en ströms beskrivning</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>kan inte skriva ljudfilen</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>kan inte påbörja ljudfilen</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>kan inte läsa källan</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>kan inte skriva ljudet</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>kan inte slutföra ljudfilen</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 är inte installerat</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>kan inte skapa en kodare</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>kan inte skapa kantdelens fil</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>kodaren avvisade kantdelens inställningar</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>kan inte skapa kantdelens ström</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>kan inte beskriva kantdelens ström</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>kan inte skriva kantdelens fil</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>kan inte påbörja kantdelens fil</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>kantdelens kodare avvisade en bildruta</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>kantdelens kodare misslyckades vid dess slut</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>kantdelens kodare misslyckades</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>kan inte skriva kantdelen</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>kan inte slutföra kantdelens fil</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>ingen avkodare för källans bild</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>kan inte skapa en avkodare</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>kan inte söka till nyckelbildrutan</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>kan inte avkoda källan</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>nyckelbildrutan hittades inte</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>den kodade delen har ingen bild</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>ström-ID %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>profil %1, nivå %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>kodarens del skiljer sig: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>dess kantdel kodades inte</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg misslyckades</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>tröskeln för scendetektering är inte ett tal från 0 till 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>inga strömmar</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg startades inte</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>kan inte skapa mappen %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>ett filnamn innehåller en radbrytning</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>Talet har ingen samplingsfrekvens.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>Talet kunde inte omsamplas.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Inget att läsa upp: de markerade raderna innehåller ingen text.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>Talgenereringen talar genom espeak-ng, som inte hittade några röstdata här. Installera paketet espeak-ng-data (till exempel: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>saknas: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>inte skrivbar: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>inte en 16-bitars PCM-WAV: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Vågformens nivåfil kan inte läsas: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Vågformens ljud kan inte läsas: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>Vågformens ljud är inte en läsbar WAV-fil: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>Vågformens ljud är avkortat: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Vågformens ljud kunde inte analyseras.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>filen är avkortad eller skadad</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>Vågformens bild kunde inte ritas.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>Vågformen avbröts.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg kunde inte startas: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg kunde inte avkoda ljudet för vågformen (kod %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Filnamnet kan inte läsas (inte giltig UTF-8): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Ingen behörighet att öppna mappen för: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Inte en vanlig fil: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Kan inte komma åt filen: %1 (ingen läsbehörighet)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Filen är tom: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Inte en mediefil, eller så är filen skadad: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Inget ljudspår hittades i filen: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>Mediet slutar för tidigt, bara %1 s av %2 s kunde läsas; filen är skadad eller ofullständig: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Filen svarade inte i tid: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Ingen läsbehörighet: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Utdatamappen hittades inte: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Utdatafilen kunde inte skapas: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Stycke %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Klipppunkt %1 vid %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Rollnamn</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Chattalternativ</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Lås mallen</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Lås upp mallen</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Meddelande att skicka</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Spellistans adress</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Okänd (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Inget installerat program har posten ”%1”.</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>filen innehåller inget spår</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>inget minne för ett spår</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>filen innehåller inga medier</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>ingen AAC-kodare</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>ingen PCM-kodare</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>ingen huvudslinga</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>inget svar i tid</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>anslutningen vägrades</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>ljudservern nekade åtkomst</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>ljudenheten finns inte</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>E-postservern avvisade användarnamnet eller lösenordet</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Ingen säker anslutning (TLS) kunde upprättas med e-postservern</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>E-postservern avvisade meddelandet, eller så bröts anslutningen till den</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>ingen privat tillfällig mapp</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>filen finns redan: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>kopian kunde inte läggas på plats: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>ingen videokodare %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>inget minne för bilden</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>ingen ljudkodare %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>bilden kan inte skalas</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>den mixade filen innehåller %1 ljudspår</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>den mixade filen har ingen bild</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>den mixade filen varar %1 s i stället för %2 s</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>ingen 16-bitars eller flyttals-WAV-fil</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Okänd innehållstyp: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Okänd objekttyp: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Ogiltigt värde för uppräkningen.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Funktionsnamn saknas.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>nyckeln hittades inte</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>värdet hittades inte</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>typen stämmer inte</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>skadade data</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 vid %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>meddelandet</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>kan inte skriva %1: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>värdet</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>Meddelandet är större än %1 byte.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>Meddelandet är nästlat mer än %1 nivåer djupt.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>Meddelandet är inte giltig JSON.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Talet är inte ett heltal inom 64 bitar.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Ogiltiga base64-kodade ljuddata.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>Förväntade %1 men hittade %2.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Inget värde hör till nyckeln ”%1”.</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Förväntade ett värde för nyckeln ”%1” men hittade null.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>ett heltal</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>ett tal</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>en sträng</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>en lista</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>ett booleskt värde</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>svaret är inte JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>svaret är ingen lista (%1, kod -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>svaret innehåller ingen översättning</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>svaret kan inte läsas</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>teckenkvoten är förbrukad (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>svaret har inga ”translations” (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>en översättning i svaret kan inte läsas</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>den lokala serverns svar är inte JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>den lokala serverns svar har ingen ”code”</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>den lokala servern svarade med kod %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>den lokala serverns svar innehåller ingen översättning</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>svaret är tomt (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>sidan innehåller ingen översättning (HTTP %1; en samtyckessida eller en ändrad layout)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>modellen svarade ingenting</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>begäran avvisades (HTTP 403; kontrollera nyckeln och adressen)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>tjänsten avvisade begäran</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>tjänsten avvisade begäran (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>kod %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>slutpunkten är ingen http- eller https-adress (%1, kod -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>nyckeln skickas bara över https eller till den här datorn</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>token skickas bara över https eller till den här datorn</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>adressen kan inte byggas</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>adressen är ingen http- eller https-adress</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>ingen adress är angiven för den valda värdtypen</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>tjänstens adress kan inte användas</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>mallen kan inte återges: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>inget svar</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>servern skickade ett tomt svar (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>serverns svar är inte JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>sidans adress kan inte byggas</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>svaret har ingen ”translatedText” (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>serveradressen ”%1” kan inte användas</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Whisper-kontexten kunde inte initieras: %1, sökväg: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Otillräckligt minne för Whisper-transkriberingen</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Whisper-transkriberingen misslyckades</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>ingen %1-modell (fel kännetecken)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>huvudet är avklippt</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>huvudet för en tensor är avklippt</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>huvudet för en tensor ligger utanför intervallet</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>en tensor har en okänd elementtyp</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>en tensor har en omöjlig form</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>tensordata är avklippta</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>ordförrådet är avklippt</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>ordförrådet ligger utanför intervallet</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>filen kan inte öppnas</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>hyperparametrarna ligger utanför intervallet</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>mel-filtren är avklippta</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>mel-filtren ligger utanför intervallet</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>modellfilen är för liten (%1 byte), kanske skadad</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params gav ingenting tillbaka (modellen kan vara skadad eller inte passa)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Parakeet-modellen kunde inte läsas in: %1, sökväg: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>mel-filtren är avklippta eller ligger utanför intervallet</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>fönstret är avklippt eller ligger utanför intervallet</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>varaktigheterna är avklippta</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>ingen användbar Parakeet-modell (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>ingen beräkningsmotor i %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>Parakeet-biblioteket avvisade modellen</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>Ljudet är för långt för en Parakeet-körning</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Parakeet-igenkänningen misslyckades</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>kunde inte läsa in modellen: den här versionen har ingen whisper.cpp-motor</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>kunde inte läsa in modellen: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>QuickCuts förkontroll misslyckades: utdatafilen saknas: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>QuickCut-delfilen saknas: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>kan inte läsa %1</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>ingen 16-bitars PCM-WAV-fil: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>Exporten av ljudavsnittet misslyckades (status=4, meddelande=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>Kunde inte skapa AVAssetExportSession.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>kan inte skapa mappen %1</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>kan inte skriva %1</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>Exporten av ljudavsnittet är klar men utdatafilen saknas: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>Kunde inte ta bort %1</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Kunde inte skapa Word-dokumentet: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>arkivet kan inte läsas tillbaka</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Det går inte att komma åt mediefilen.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>Kunde inte skapa PDF-dokumentet.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>Kan inte läsa %1: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON nästlat mer än %1 nivåer djupt</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 måste vara ett heltal</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 måste vara ett heltal på 0 eller mer</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 är inget ändligt tal</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>sökmönstret är tomt</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>sökmönstret är längre än %1 tecken</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>ogiltigt sökmönster vid position %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>sökmönstret tar för lång tid att matcha</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>Tjänsten skickade ett svar utan data.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>Tjänsten svarade med HTTP-status %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>Tjänsten svarade med HTTP-status %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>En del av det strömmade svaret är inte UTF-8-text och kastades.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Svaret kunde inte läsas: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Svaret kunde inte läsas: %1 vid &quot;%2&quot;.</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>Begäran kunde inte skrivas: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Svarsfel (status %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Avkodningsfel (status %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Begäransfel: ingen serveradress i &quot;%1&quot;</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Begäransfel: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>kan inte skapa mappen för %1</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>kan inte ta bort %1</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>ingen adress till uppdateringsflödet</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>flödet anger ingen version</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>e-postmeddelandet avbröts</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>slut på minne</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>e-postklienten kunde inte starta</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>kan inte läsa bilagan %1</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>Realtidstjänstens adress är inte en giltig adress.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>Realtidstjänstens adress måste använda wss:// (ws:// bara till den här datorn), så att nyckeln aldrig skickas okrypterad.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>Projektmappen %1 kunde inte skapas.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>en omdirigering till en adress som inte är http eller https avvisades</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>körningen avbröts</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>körningen stoppades</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>skriptet stoppades: det körde längre än %1 sekunder</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>skriptet stoppades: minnet tog slut (mer än %1 MB)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>skriptet stoppades: körningen avbröts</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>skrivning till urklipp nekades: mer än %1 skrivningar i en körning</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>sparande till fil nekades: mer än %1 sparfönster i en körning</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>svaret är inte UTF-8-text</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>ett huvudnamn måste vara en token och ett värde får inte bryta raden; det sparades inte</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>inget nätverk för begäran</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>en begäran kan inte vänta på tråden som gör den</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>rad %1, kolumn %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>rad %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 tar en lista med rader</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st tar en rad eller null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>Kunde inte läsa %1: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>en bredd på &quot;*&quot; stöds inte</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>en precision på &quot;*&quot; stöds inte</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>en bredd över %1 stöds inte</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>en precision över %1 stöds inte</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>formatet slutar mitt i en konvertering</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>konverteringen &quot;%1&quot; stöds inte</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>ett format rymmer högst %1 konverteringar</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: högst %2 tecken</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>ogiltigt format &quot;%1&quot;: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>ett dubbelt citattecken i ett fält utan citattecken måste dubbleras.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>ett fält inom citattecken saknar avslutande dubbelt citattecken.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>ett fält inom citattecken måste följas av en avgränsare eller en radbrytning.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>modellen är inte tillgänglig</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon spelar upp en video</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>inget Deepgram-projekt-ID: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>kan inte läsa in talmodellen för %1</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>igenkänningsgrammatiken kan inte läsas</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>talavkodaren kan inte starta</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>talavkodaren kan inte läsa ljudet</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>taligenkänningen behöver monoljud i 16 kHz: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>De flesta transkriberingsfel hos Deepgram beror på ett språk och en modell som inte passar ihop. Besök %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Modelltestet avbröts.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>avbrutet av användaren</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>avvisat (kod %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>inget svar inom %1 s</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>svaret är inte ett enda JSON-objekt</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>svaret är inte ett JSON-objekt</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>svaret har inget meddelande</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>svarets meddelande har inget innehåll</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Tar bort utfyllnadsord (&quot;um&quot;, &quot;uh&quot;, ...) från varje rad. En rad som bara bestod
av utfyllnadsord markeras för rättning i stället för att tömmas i tysthet.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Slår ihop rader till meningar: varje rads text delas efter &quot;.&quot;, &quot;?&quot; och &quot;!&quot;, och
varje mening blir en egen rad, med tider från raderna den kom från.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Skriver talarnamnet med versaler på varje rad som har ett.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>Det gemensamma biblioteket, som körs före varje bearbetare. Dess hjälpfunktioner
använder bara körmiljöns bryggor (console.log, qnLib, _http) och lodash. Allt
som delas deklareras med var eller function, så att bearbetarna ser det.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Skriver alla argument på en rad i loggen, objekt via deras toString().</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Lägger en text i urklipp.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Erbjuder att spara en text under det föreslagna filnamnet.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Ord som inte bär någon betydelse i en utskrift, matchade som hela ord och
oavsett skiftläge.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>Texten utan utfyllnadsord (och kommat efter ett sådant), med städade mellanslag.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>Texten med första bokstaven som versal.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Sätter radens nummer framför dess text: &quot;1. Hej&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Tar bort rader som bara beskriver ett ljud: &quot;[musik]&quot;, &quot;(applåder)&quot;, &quot;♪ ... ♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Radbryter långa rader: en rad längre än maxLength tecken delas vid sista
mellanslaget före den längden, och resten hamnar på en andra textrad.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Slår ihop rader till meningar: radernas texter delas vid sluttecknen nedan, och
varje mening blir en egen rad, med tider från raderna den kom från.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Ersätter ord eller tecken överallt: varje par anger vad som ska sökas och vad
som ska sättas in i stället.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Tar bort ett utfyllnadsord i början av en rad (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Låter varje rad börja med versal.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Kopierar radernas texter till urklipp, en per textrad.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Översätter varje rad via en annan språkmodelltjänst som talar det vanliga
chat-completions-formatet. Ändra först adressen, modellen och nyckeln till din
tjänsts: värdena nedan är platshållare och når ingen tjänst.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Markerar raderna som ställer en fråga, så att de syns tydligt i tabellen.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Sparar raderna med sina tider som en textfil; en sparpanel frågar var.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Delar rader som innehåller flera meningar i en rad per mening; radens tid
fördelas efter meningarnas längd.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>En sekvens för Premiere Pro (Final Cut Pro 7:s utbytes-XML): ett textklipp per rad på ett
videospår, med projektets bildfrekvens (25 om det saknar en). Tider är antal bildrutor;
23.98, 29.97 och 59.94 är timebase 24, 30 och 60 med ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>En textningsfil för Media Composers SubCap-effekt (Avid DS-formen), med 25 bildrutor per
sekund. Tidskoder räknas från 00:00:00:00; för en sekvens som börjar på 10:00:00:00, sätt
start till 900000 (dess antal bildrutor vid 25 fps), för 01:00:00:00 till 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Markörer för Media Composers Markers-fönster (Import Markers): en markör per rad på spår V1,
på dess första bildruta räknat från sekvensens början, lika lång som raden, med talaren som
markörens användare och texten som dess kommentar. Bildrutor räknas med projektets
bildfrekvens (25 om det saknar en; 23.98, 29.97 och 59.94 räknar 24, 30 och 60 per sekund
tidskod).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Flera projekt i en CSV: &quot;projects&quot; innehåller varje projekt som exporteras tillsammans (ett när
ett enda projekt exporteras); en rad per rad, projektets namn först.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Flera projekt i en Markdown-text: &quot;projects&quot; innehåller varje projekt som exporteras
tillsammans (ett när ett enda projekt exporteras), vart och ett med sina egna rader.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha med översättningen: varje händelse visar radens text och under den,
i den mindre stilen Translation, dess översättning. Skriptets storlek är videons (1920 × 1080
när projektet saknar en).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: skriptets storlek är videons (1920 × 1080 när projektet saknar en),
talaren hamnar i fältet Name, radbrytningar blir \N och radens kursiv, fetstil och
teckenfärger ASS-overrides.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>Textnings-XML för Flame och Smoke: en titel per rad, med projektets bildfrekvens (25 om det
saknar en; 23.98, 29.97 och 59.94 räknar 24, 30 och 60 bildrutor per sekund tidskod,
non-drop-frame), tidskoder från 00:00:00:00. En radbrytning i en rad skrivs som &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Ett skalskript som skickar varje rad till en webbtjänst med curl, som ett formulär som curl
URL-kodar. Varje text står inom enkla citattecken, varje apostrof i den skriven som &apos;\&apos;&apos;
så att skalet läser texten som den är. Ändra URL till tjänstens adress.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (den timed text-form som webbspelare läser). Tider är
medietider i timmar:minuter:sekunder.millisekunder; radens kursiv, fetstil, understrykning
och genomstrykning är spans (filtret ttml). Sätt xml:lang till språket.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Tidslinjemarkörer för DaVinci Resolve (Import &gt; Timeline Markers from EDL): en markör per rad,
lika lång som raden, namngiven efter dess talare och text. Tidskoder följer projektets
bildfrekvens (25 om det saknar en; 23.98, 29.97 och 59.94 räknar 24, 30 och 60 bildrutor per
sekund, non-drop-frame) och börjar på 01:00:00:00, början på en ny tidslinje; för en tidslinje
som börjar på 00:00:00:00, sätt startHours till 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Talarfilter: SRT utan en talares rader. Skriv talarens namn inom citattecknen efter !=; för
fler talare lägger du till &quot;and st.speaker != ...&quot; med varje namn. De rader som blir kvar
numreras från 1.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 23.98 bildrutor per sekund (24000/1001). Varje tid är ett helt antal bildrutor,
skrivet som bildrutor × 1001/24000s. Titlarnas text är radens text (exempelmenyns
översättningsformer ersätter den med översättningen, eller med texten och översättningen).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 24 bildrutor per sekund. Varje tid är ett helt antal bildrutor,
skrivet som bildrutor × 1/24s. Titlarnas text är radens text (exempelmenyns
översättningsformer ersätter den med översättningen, eller med texten och översättningen).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 25 bildrutor per sekund. Varje tid är ett helt antal bildrutor,
skrivet som bildrutor × 1/25s. Titlarnas text är radens text (exempelmenyns
översättningsformer ersätter den med översättningen, eller med texten och översättningen).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 29.97 bildrutor per sekund (30000/1001), non-drop-frame-tidskod. Varje tid är ett helt antal bildrutor,
skrivet som bildrutor × 1001/30000s. Titlarnas text är radens text (exempelmenyns
översättningsformer ersätter den med översättningen, eller med texten och översättningen).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 30 bildrutor per sekund. Varje tid är ett helt antal bildrutor,
skrivet som bildrutor × 1/30s. Titlarnas text är radens text (exempelmenyns
översättningsformer ersätter den med översättningen, eller med texten och översättningen).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 50 bildrutor per sekund. Varje tid är ett helt antal bildrutor,
skrivet som bildrutor × 1/50s. Titlarnas text är radens text (exempelmenyns
översättningsformer ersätter den med översättningen, eller med texten och översättningen).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 59.94 bildrutor per sekund (60000/1001), non-drop-frame-tidskod. Varje tid är ett helt antal bildrutor,
skrivet som bildrutor × 1001/60000s. Titlarnas text är radens text (exempelmenyns
översättningsformer ersätter den med översättningen, eller med texten och översättningen).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro med 60 bildrutor per sekund. Varje tid är ett helt antal bildrutor,
skrivet som bildrutor × 1/60s. Titlarnas text är radens text (exempelmenyns
översättningsformer ersätter den med översättningen, eller med texten och översättningen).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Tider är SMPTE-tidskoder (timmar:minuter:sekunder:bildrutor) med projektets
bildfrekvens, 25 om det saknar en; 23.98, 29.97 och 59.94 skrivs som 24, 30 och 60 med
multiplikatorn 1000/1001. Radens kursiv, fetstil, understrykning och genomstrykning är spans
(filtret ttml). Sätt xml:lang till undertexternas språk.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: projektet och ett objekt per rad, tider i millisekunder och som text. Texter escapas för
JSON-strängar med esc, vars escapade apostrof JSON inte behöver, så replace efter den skriver
tillbaka apostrofen som den är.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Sångtext: en rad per rad vid dess början, [minuter:sekunder.hundradelar], där minuterna
fortsätter räkna förbi timmen.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown med raderna i en tabell; ett lodrätt streck i en text escapas och en radbrytning
blir &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: en tabell och en INSERT per rad, i en transaktion. Texter citeras som standard-SQL-
strängliteraler, varje apostrof dubblerad (SQLite, PostgreSQL). För MySQL utan
NO_BACKSLASH_ESCAPES, lägg till |replace:&quot;\&quot;,&quot;\\&quot; före varje |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; så att ett
omvänt snedstreck förblir ett omvänt snedstreck.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>En utskrift i stycken: ett nytt stycke, inlett med talaren och tiden, där talaren byts; en
talares rader löper på i ett stycke.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Tider är medietider i timmar:minuter:sekunder.millisekunder.
En översättning, när raden har en, är en andra rad; radens kursiv, fetstil, understrykning
och genomstrykning är spans (filtret ttml). Sätt xml:lang till språket.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Raderna med den nyaste först: en liveutskrift läses uppifrån.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Varje rad med sin tid, sedan dess översättning på nästa rad.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>Texten ändrades medan svaret var på väg, så den behåller din ändring.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Inte sparat: %1. Texten stannar här och sparas så snart det går.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Återställ den inbyggda ”%1”</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Att återställa den inbyggda texten ersätter texten i redigeraren.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Inget klistrades in: raden skulle få %1 tecken, och den här rutan tar rader på högst %2. Texten finns kvar i urklipp.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Inget klistrades in: de %1 tecknen från urklipp skulle ge en rad på %2, och den här rutan tar rader på högst %3. Texten finns kvar i urklipp.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Inget klistrades in: de %1 markerade tecknen skulle ge en rad på %2, och den här rutan tar rader på högst %3. De är fortfarande markerade där de var.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Inget släpptes: raden skulle få %1 tecken, och den här rutan tar rader på högst %2.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Inspelningsfilen döptes om till %1 under inspelningen; inspelningen fortsatte i den och den visas under sitt nya namn.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Inspelningsfilen flyttades till papperskorgen under inspelningen; den togs ut ur papperskorgen, och allt som spelades in finns i %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Inspelningsfilen togs bort under inspelningen; allt som spelades in lades tillbaka i %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Inspelningsfilen togs bort under inspelningen, och det som spelades in kunde inte läggas tillbaka: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Inspelningsfilen tömdes eller kortades utanför programmet under inspelningen, och inget av den går längre att spela; ingen fil sparades.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Inspelningsfilen %1 tömdes eller kortades utanför programmet under inspelningen: det som skrevs innan dess är förlorat, och det som går att spela av resten sparades.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>Filen %1 tömdes eller kortades utanför programmet: %2 av dess %3 finns kvar, så den spelas, konverteras eller slås inte ihop.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>Ljudet som extraherades till %1 tömdes eller kortades utanför programmet och sparades därför inte.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Stoppades innan det var dess tur.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Stoppades medan det översattes.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Batchöversättningen stoppades</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Alla projekt översattes</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Inget projekt översattes</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Vissa projekt översattes inte</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Översatta:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 skulle bli tom: en rad tas bort med sin markering, inte med en tom text.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow returnerade %1, som varken är en rad, en lista med rader eller ingenting.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>Post %1 i listan som processRow returnerade är %2, inte en rad: listan utelämnades.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(raden hade totalt %1 tecken)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>De första %1 raderna misslyckades alla, så inga fler rader skickades.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Stoppades innan tjänsten svarade.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>Tjänsten skickade %n svar utan något att visa.</numerusform><numerusform>Tjänsten skickade %n svar utan något att visa.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Batchnedladdning</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>Borttagningen av projekten</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>Återställningen av projekten</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Flytten av projekten till en grupp</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Starta igen</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 avbröts när programmet avslutades: %2 av %3 projekt var klara.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Inte klara: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Flyttat till gruppen ”%1”.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Ljudet för den här raden kunde inte spelas upp: ljudfilen kunde inte läsas.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Ljudet för den här raden kunde inte spelas upp: ingen ljudutgång fungerar på den här datorn.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>En tidsförskjutning flyttade den här raden före 0:00 och den kapades där.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Ersätta inställningarna för de andra markerade projekten med inställningarna för ”%1”?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Mediets data är skadade eller i en form som inte går att läsa</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Mediet tar slut tidigare än väntat</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>Den installerade FFmpeg kan inte hantera det här formatet eller den här kodeken</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>Mediet har inget sådant spår</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>Servern nekade mediet eller kunde inte skicka det</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg stoppade med ett fel; programmets logg innehåller dess egna ord</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Visade språk</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Ingen ljudserver att spela in från</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>Väntar, inte förberedda än (%1): %2. De förbereds så snart det finns plats.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Den här mappen bevakas redan: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Den här mappen ligger i en mapp som redan bevakas: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Den här mappen innehåller en mapp som redan bevakas: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>Den bevakade mappen %1 är borta: den bevakas igen så snart den är tillbaka.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>Den bevakade mappen %1 är tillbaka och bevakas igen.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>Mediefilen %1 har ändrats sedan ljudet extraherades: ljudet extraheras igen.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>Ljudet som extraherades från %1 saknas eller är skadat: det extraheras igen från mediefilen.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Redan ett projekt, inte tillagt igen: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Omdöpt i en bevakad mapp, projektet följer med: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Inte startade, väntar inte på att köras (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Det du skrev är inte sparat än</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Inte sparat: %1. Det väntar och sparas så snart det går, om du inte förkastar det.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Inte sparat: %1. Att avsluta nu förkastar det; får det vänta sparas det så snart det går.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Låt vänta</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Förkasta och avsluta</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon kunde inte läsa de här filerna och behöll var och en orörd under ett nytt namn bredvid:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (den kunde inte flyttas undan och lämnades som den var)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon startar med sina standardinställningar; dina projekt finns kvar.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Quillons inställningsfil hittades inte, så Quillon startar med sina standardinställningar; dina projekt finns kvar: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>De här inställningarna användes senast av en nyare version av Quillon (bygge %1; detta är bygge %2), vars data den här versionen kanske inte läser rätt. Ingenting ändrades. Starta den nyare versionen igen, eller flytta undan inställningsfilen: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Quillons inställningar kan inte sparas i %1, så ändringar som görs nu gäller bara tills Quillon avslutas.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Vissa rader tar längre tid att läsa upp än sin tid, så talet efter dem börjar upp till %1 s senare än sina rader.</translation>
    </message>
</context>
</TS>
