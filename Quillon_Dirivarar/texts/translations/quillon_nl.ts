<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Kan de WAV voor sprekerherkenning niet schrijven van:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Niet mogelijk waar de toetsenbordfocus nu is</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>De projectlijst blijft in het hoofdvenster: kies het tabblad van een project om het naar een eigen venster te verplaatsen</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Projectgroepen zijn uitgeschakeld in de voorkeuren</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Dit tabblad wordt nu getoond</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Er is geen productwebpagina ingesteld</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>‘%1’ verwijderen?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Model gedownload</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Tik om een korte demo te testen, gebruikte tijd</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Vertaling</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Systeemfout: kan de ondersteuningsmap van het systeem niet ophalen.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Test voltooid, totale gebruikte tijd:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Totale conversietijd</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Kan het mediabestand niet openen.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>WAV uit media extraheren mislukt.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Gemaakt op</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Selecteer rijen.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Kies eerst de verwerkingsmodus (model).</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Het project moet eerst verwerkt (getranscribeerd) zijn voordat de editor kan worden geopend.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Sommige woordenboekitems zijn overgeslagen: %1. Het zoeken duurde te lang of de vervanging mislukte, dus bleven die rijen ongewijzigd; de andere items zijn toegepast.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>&quot;%1&quot; in %2 rijen</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>&quot;%1&quot; in 1 rij</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Dit patroon compileert niet (%1), dus het item vervangt niets.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Woordenboek toepassen…</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Sjabloon renderen…</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Audiobestand niet geëxtraheerd.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Model initialiseren</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Voorbewerking</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Audiokanaal</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Kopiëren voltooid</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Ondertitel</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Spreker</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Lettergrootte ondertitels</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Media laden...</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Wordt gestopt...</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Geen rijen om te vertalen.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Niet vertaald: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Rijen niet vertaald: %1. Ze behouden hun eerdere tekst. De eerste reden: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Rijen niet vertaald: %1. Ze behouden hun eerdere vertaling. De eerste reden: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Rijen niet vertaald: %1. Ze blijven onvertaald. De eerste reden: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Rijen niet vertaald: %1. Rijen die een vertaling hadden, behouden die (%2); de andere blijven onvertaald. De eerste reden: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Batch starten</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Plug-in</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Toestemming voor schermopname nodig</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Opname starten</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Whisper-framework niet geïnitialiseerd.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Fout in tijdnotatie van ondertitel.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Gebruik de sneltoets Spatie om snel af te spelen of te pauzeren.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Stel eerst de Google Translate-API-sleutel in bij Voorkeuren.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Kies een taal.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Editorondertitel</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Ondertitelstijl</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Transcriberen</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Microfoon</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>Samenvoegen voltooid</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Automatisch scrollen</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Voor opnemen is toestemming voor de microfoon nodig. Sta dit toe in de systeeminstellingen.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Wordt samengevoegd...</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Opvulling</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Export annuleren</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>De export is gestopt.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Audiobestanden samenvoegen mislukt.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Geen rij geselecteerd in de tabel.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Media van geselecteerde rijen exporteren</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Het bereik van de geselecteerde rijen knippen naar een nieuwe clip.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Bereik</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Markeren</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Het mediabestand tonen in de bestandsbeheerder</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Stel eerst de abonnementssleutel en het eindpunt van Microsoft Translator in bij Voorkeuren.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>Audioclip van ondertitel bestaat niet:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Geselecteerde audioclips downloaden</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Meertalig</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Streamproject heeft geen geëxtraheerd audiobestand.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Project niet toegankelijk.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Een snapshot maken van de ondertitels van het huidige project</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Naam van snapshot</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Snapshots</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>De duur tussen begin- en eindtijd van de rij is korter dan 1 ms.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Geselecteerde rijen</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>JavaScript-verwerker</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Gewijzigde rijen</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Bijschaven</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Alle ondertitels</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>Opslaan in bestand</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Opeenvolgende herhalingen samenvoegen</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Gelijke ondertitels in opeenvolgende rijen samenvoegen tot één rij.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Samengevoegd</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Geen rijen om samen te voegen.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Wisselen tussen normaal venster en tabblad van het hoofdvenster</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>Met tabbladen</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Stel eerst de voorkeuren van de vertaalengine in.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Opnieuw transcriberen</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Terugschrijven</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Het huidige transcriptieresultaat terugschrijven naar de bronsnapshot.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>Bronsnapshot is</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Batch-export</translation>
    </message>
    <message id="textStandard">
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message id="textQuickCut">
        <source>QuickCut</source>
        <translation>QuickCut</translation>
    </message>
    <message id="textChunks">
        <source>Chunks</source>
        <translation>Fragmenten</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Geen fragment aangevinkt. Vink eerst de fragmenten aan die je wilt houden.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Sporen</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Gebalanceerd</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Herhaling verminderen</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Voer eerst de Deepgram-API-sleutel in.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>Externe Deepgram-API</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Sprekerherkenning</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Wordt vertaald</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Nauwkeurigheid</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Regelafbreking</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Volledig scherm (of dubbeltikken)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>E-mail verzenden...</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Indeling ondertitelstijl</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Tijden in batch wijzigen</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Videomasker maken...</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>Het bestand is gegroeid nadat dit project ervan is gemaakt: het project bevat slechts een deel ervan. Voeg het bestand opnieuw toe voor een project van het geheel.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Project bestaat niet.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Vervanging door Pyannote-resultaat voltooid</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Sprekers wissen</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Kan geen toegangsrechten voor het bestand krijgen.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Er lijkt een probleem met de toegangsrechten van het bestand te zijn. Voeg het mediabestand opnieuw toe of herstel het in het venster voor bestandstoegang.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Gevonden trefwoord</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Instructies</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Gemengde taal</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Systeemprompt</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM actief</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>Host is ongeldig.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Dialoog verbeteren</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Film / anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Woordenboekgroep</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Installeer eerst het taalmodel.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Bij realtime transcriptie kun je deze lege snapshot gebruiken om een nieuw deel van het transcript te beginnen zonder de opname te stoppen.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Gedeeltelijke vertaling van een zin toestaan voordat die af is. De vertaling verschijnt sneller, maar kan veranderen terwijl de zin doorgaat.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>De geselecteerde regels als SRT naar het klembord exporteren.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Samenvoegen op eindleesteken</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Automatisch samenvoegen op eindleestekens: rijen die geen zin afsluiten, worden samengevoegd met de volgende rijen.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>URL kopiëren</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Stream in batch selecteren</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Voer het begintrefwoord in om het downloadformaat in batch automatisch te selecteren (bijvoorbeeld &quot;mp4&quot; of &quot;720p&quot;).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Deze snapshot verwijderen</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Alle rijen</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Opnieuw opmaken op leestekens</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Gedeeltelijk</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Opslaan in</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Streamproject snel openen in minivenster</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>De geluidsserver (PulseAudio of PipeWire) is niet bereikbaar, dus er kan geen microfoon worden opgenomen. Start hem voor je gebruiker en probeer het opnieuw.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>De schermopnamedienst van de desktop weigerde het scherm te delen, of er antwoordt geen desktopportaal. Sta delen toe als de desktop erom vraagt, of installeer xdg-desktop-portal met het portaal van je desktop.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Modelbestand is niet toegankelijk.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Modellen ophalen...</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Kan niet twee modellen tegelijk testen. Wacht tot de vorige test klaar is.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Kan niet twee modellen tegelijk downloaden. Wacht tot de huidige download klaar is.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Inhoud tekstmodus</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Nieuwe snapshot</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Aangepast lettertype</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Het project heeft nog geen transcriptiegegevens. Transcribeer het eerst.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Kies een spraakinvoerapparaat.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Opties voor CJK-talen</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Projectnotities: noteer hier tijdelijk wat informatie over dit project. De notities worden automatisch opgeslagen.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Bevat je originele tekst of vertaling Chinese, Japanse of Koreaanse tekens, zet dit dan aan zodat regels daarvoor juist worden afgebroken en gespatieerd.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Regels afbreken</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Audiobestanden die niet kunnen worden geëxtraheerd uit tekstgebaseerde projecten (SRT of FCPXML).</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>Opnieuw transcriberen knipt de originele audio automatisch bij tot het geselecteerde bereik en transcribeert alleen dat deel; de nieuwe rijen vervangen de geselecteerde.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Hoofdstukken</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Selecteer gewoon één voorkomen van een herhaalde zin en transcribeer het bereik eromheen opnieuw; het model vindt de ontbrekende spraak meestal terug.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Bevat de audio bij realtime transcriptie meerdere talen, kies dan een meertalig model en zet de taal op automatisch detecteren.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Streepjes automatisch herstellen</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Splitst transcriptieregels die met een streepje beginnen automatisch in één regel per spreker.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Ondertitels worden in batch uitgelijnd, even geduld...</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Segment afspelen</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Spellingcorrectie</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Video of GIF exporteren</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>In- / uitschakelen</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Projectnotitie</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Voer eerst de belangrijkste informatie in die je aan de AI wilt geven.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Sprekerherkenning bezig...</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Kits</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Maak eerst een API-eindpunt aan om verbinding te maken met de LLM-dienst.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Gestructureerde tekstbestanden</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Woordenboek inschakelen</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Origineel + vertaling</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Tijdcode</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Initialiseren van de Ollama-client mislukt.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Modelvoorinstelling</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Nieuwste</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Het huidige project bevat veel rijen. Een nieuwe snapshot voor elk nieuw deel van de opname houdt de editor snel.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Detecteren</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>De zijbalk met projectgroepen tonen (aanbevolen als je met veel projecten werkt).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Alle projecten</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Letterschaal</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Regelafstand</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Zwevend voorvertoningsvenster</translation>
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
        <translation>Alleen audio</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Live-transcriptie</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Aangepast sjabloon</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Model bestaat niet.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>Op macOS 26 en later kun je de ingebouwde spraakmodellen op het apparaat gebruiken, die niet gedownload hoeven te worden.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Begrepen, dit bericht niet meer tonen</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Spraaksynthese</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Cloudbestand niet gedownload.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Exporteren naar Obsidian...</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Exporteren naar Obsidian (nieuwste)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Exporteren naar audio-MP4...</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Exporteren als MP4-videobestand met alleen audio, een zwart beeld en de ondertitels als soft-spoor.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Exporteren naar audio-MP4 (nieuwste)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Meer afbrekingen</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>In het snelle opnamemenu in de statusbalk kun je ervoor kiezen alleen de gemarkeerde liveprojecten te tonen.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Woordenboekinstellingen</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Modelbeheer</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Flash Attention inschakelen kan de transcriptiesnelheid op ondersteunde hardware flink verhogen.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>De standaardeditor in de modus grote tekst zetten als je een project opent.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Miniaturen wissen</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Originele videoresolutie</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Zo werkt het: eerst controleert een spraakactiviteitsdetector de audiosamples op spraak, en alleen de delen met spraak gaan naar het model. Dat vermindert hallucinaties in stille delen.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Het originele JSON-bestand met tijdstempels per woord opslaan.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>JSON met woordtijdstempels exporteren</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Je bent een vertaler Engels-Duits. Vertaal de gegeven tekst tussen Engels en Duits: Engels naar Duits, Duits naar Engels. Antwoord alleen met de vertaling, zonder opmerkingen of aanhalingstekens.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Je bent een vertaler Engels-Koreaans. Vertaal de gegeven tekst tussen Engels en Koreaans: Engels naar Koreaans, Koreaans naar Engels. Antwoord alleen met de vertaling, zonder opmerkingen of aanhalingstekens.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Je bent een vertaler Engels-Japans. Vertaal de gegeven tekst tussen Engels en Japans: Engels naar Japans, Japans naar Engels. Antwoord alleen met de vertaling, zonder opmerkingen of aanhalingstekens.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Meertalige vertaling</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Context die de AI bij de volgende prompt ziet: meegestuurd met je volgende prompt.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Bestandsproblemen oplossen</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>De bestanden hieronder kunnen niet meer worden gelezen of geschreven. Wijs voor elk ervan opnieuw het bestand of de map aan.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Leesrechten van bestanden worden meestal beïnvloed door systeemwijzigingen: een bestand of map is verplaatst, hernoemd of verwijderd, of de rechten zijn gewijzigd.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Herstel eerst alle bestandsrechten.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>Bestand toegevoegd aan bewaakte map</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Map voor automatische WAV-export</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Koppeling van map verwijderen</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Gebruik de sneltoetsen om de lettergrootte aan te passen.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Lettertype linkertekst</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Lettertype rechtertekst</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Lettertype transcriptietekst</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Lettertype vertaalde tekst</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Controle van schrijfrechten voor de map geslaagd</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>De map heeft geen schrijfrechten</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>Er staat in deze map al een bestand met dezelfde naam als het project</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Je kunt op de projectnaam hierboven klikken om die te bewerken</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Volledig scherm openen</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Licht / donker thema wisselen</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Afsluiten onderbreekt de lopende taken van de app.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Het bestand wordt nog geschreven: stop eerst de opname. Er is niets gewijzigd.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Sluiten stopt de lopende opname.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Start meteen met opnemen.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>De opname was te kort om geluid te bevatten; er is geen bestand bewaard.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Stoppen beëindigt de lopende opname.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>De media terugzetten naar de beginstatus?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Spatie)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Media toevoegen</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Geen van de geselecteerde projecten wacht of staat in de wachtrij. Een batchstart zet wachtende projecten in de wachtrij en haalt projecten in de wachtrij eruit.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>Opnemen bij realtime transcriptie vereist toestemming voor schermopname. Heb je die net gegeven, start Quillon dan opnieuw.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Ondertitelinhoud doorzoeken in alle projecten</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Versiewijzigingen, gebruikershandleiding en hulp tonen</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Je kunt media op meerdere manieren toevoegen: sleep bestanden of mappen naar de lijst, plak ze of kies ze hier.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>URL toevoegen</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Video-URL van YouTube, Instagram, TikTok en meer toevoegen</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Je sluit het hoofdvenster voor het eerst: Quillon blijft actief in de statusbalk. Je kunt dit wijzigen in Voorkeuren.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>Media van URL-project nog niet gedownload.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Er wordt een Whisper-model voorgecompileerd; wacht tot dat klaar is.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Voeg eerst een Incoming Webhook toe aan je Slack-werkruimte en plak dan de URL hieronder.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Projectnaam</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Transcriptie voltooid</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>Incoming Webhook-URL</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Media snel in fragmenten knippen en ze daarna snel exporteren of transcriberen.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Ingebouwde voorvertoning</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Ondertiteleditor</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Ondertitelregels, tijden en sprekers van het verwerkingsresultaat bewerken.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Ingebouwde videospeler om ondertitels met de media te bekijken.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Realtime transcriptie</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Audio van de microfoon of apps opnemen en realtime transcriberen.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Automatisch transcriberen bij het toevoegen van media in- / uitschakelen</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Mediawijzigingen in een map bewaken en nieuwe bestanden automatisch transcriberen</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>E-mailtest</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>E-mailinstellingen geslaagd!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Nieuw pyannote-resultaatbestand gevonden voor project</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>Transcriptietaak van het project nog niet gestart:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Kan de inhoud van het pyannote-resultaat niet ophalen:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Het project is nog niet klaar om pyannote-sprekers te vervangen; ze worden toegepast als de transcriptie klaar is.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Het project bevat een pyannote-resultaat; sprekers worden automatisch vervangen.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Ondersteunt het Python-hulpmiddel pyannote voor sprekerherkenning.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Als Slack-meldingen zijn ingesteld, stuurt Quillon een bericht naar je kanaal telkens als een project klaar is.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Voeg eerst een LLM-verbinding toe.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Naam van het volgende te verwerken project. Je kunt de volgorde wijzigen met de prioriteit van het project.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Stel eerst de map voor pyannote-WAV-export in op de instellingenpagina van sprekerherkenning.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Schakel eerst de optie Foutrapportage toestaan in bij de privacyinstellingen, zodat je feedback kan worden verzonden.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Verzenden...</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Feedback verzenden</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Je kunt feedback in je eigen taal geven. Laat eventueel een e-mailadres achter zodat we je kunnen antwoorden.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Druk op Print Screen om het betreffende scherm vast te leggen, upload de afbeelding naar een afbeeldingendienst en plak de link hier.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Suggestie of beschrijving van het probleem</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Bedankt voor je feedback!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Stuur niet dezelfde feedback opnieuw.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Probleem</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Er lijkt onlangs een crash te zijn opgetreden. Gebeurt het opnieuw, beschrijf dan wat je op dat moment deed.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Geen streamvenster gevonden</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Globale sneltoetsen zijn niet beschikbaar op deze desktop.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Een andere toepassing gebruikt %1 al; kies een andere sneltoets.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Deze toets kan niet als globale sneltoets worden gebruikt.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>De andere globale sneltoets gebruikt %1 al.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Ondersteunt</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Aantal open venstertabbladen</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Zijbalk tonen/verbergen</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Schakel eerst de vertaalfunctie in bij de taalinstellingen van het project.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Alleen gemarkeerd</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Meerdere transcriptie-engines</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Ondersteunt whisper.cpp, Parakeet, de spraakherkenning van het systeem en Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Download het kleinste Whisper-model om snel te beginnen.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Het scherm voor de eerste modeldownload overslaan en direct naar het hoofdvenster gaan.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Demo proberen</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URL&apos;s gekopieerd</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>De opnametaak is gestopt en automatisch opgeslagen.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Project klaar</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>De engine van dit project, whisper.cpp, heeft een model nodig en er is er nog geen gedownload. Download er een via Voorkeuren › Modellen.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Verwijderen van de transcriptieprojecten bevestigen</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Kan het model niet openen</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Gearchiveerd</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Voor deze demo is minstens het model Base of groter nodig. Download er een in de modelvoorkeuren.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Voor deze demo raden we Medium of een groter model aan voor betere resultaten. Huidig model:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Blijven gebruiken</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Met de huidige status kan het project niet worden gestart.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Samenvoegrapport</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Bronondertitels kunnen niet worden geladen. Heb je de bronsnapshot verwijderd?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Audio van de media splitsen in fragmenten op stiltes mislukt.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Gebruik eerst QuickCut in de AI-modelinstellingen om de media te knippen.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Project voltooid</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Voltooid om</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Transcriptie gestart</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Bestand toegevoegd om</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Weet je zeker dat je de geselecteerde groep wilt verwijderen? Alle projecten ervan komen zonder groep te staan.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Downloaden...</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Als de modellijst niet wordt getoond, controleer dan of je netwerk de modelhub bereikt, of kies een andere downloadserver.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>Het eerste gebruik van elk lokaal CoreML-model kan extra tijd kosten om het voor dit apparaat te compileren; daarna start het snel.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Audio-encoder</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Tekstdecoder</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Met prompt-prefill worden de tokens voor taal en taaktype in de prompt van de decoder geforceerd.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Prompt-prefill</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Met cache-prefill probeert de decoder een opzoektabel van vooraf berekende key-value-caches voor de prompttokens te gebruiken in plaats van ze te berekenen, wat het decoderen versnelt.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Cache-prefill</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Hoeveel workers tegelijk transcriberen.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Workers</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Bepaalt de beginwillekeur van de decodeerlus. Hogere waarden geven gevarieerdere uitvoer; 0 kiest altijd het meest waarschijnlijke token.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Bepaalt hoe vaak de decoder terugvalt op een hogere temperatuur als een decodering de kwaliteitscontroles niet doorstaat.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Max. terugval</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Aantal tokens om te controleren of de uitvoer te repetitief is (compressiecontrole).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Controletokens</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Maximaal aantal tokens per lus.
Kan lager om op hol geslagen herhalingen te stoppen.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Max. tokens</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Alleen Engels wordt ondersteund</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Tabelweergave is niet beschikbaar in Parakeet-modus</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Engels, 10 seconden vertraging</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Parakeet TDT 0.6B-model met Token Duration Transducer-decodering: snelle en nauwkeurige transcriptie van Engels en 25 Europese talen.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>De begintijd van deze ondertitel ligt meer dan 3 seconden na het einde van de vorige.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Europese talen (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Modellen van de WhisperKit-engine</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Modellen van de FluidAudio-engine</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Afgesteld</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Komma aan einde verwijderen</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Punt aan einde verwijderen</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Alleen gedownloade modellen verschijnen in de keuzelijst van transcriptiemodellen.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Kan het antwoord niet als JSON-object lezen</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Transcriptie mislukt</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Klik om de modus met meer regelafbrekingen voor live-transcriptie in of uit te schakelen:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Je kunt een sjabloon met de naam &quot;Obsidian&quot; maken in de sjablooninstellingen om de geëxporteerde notitie aan te passen.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>De ondertitels van de rijen wissen</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Wissen</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>De rijen verwijderen</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Nu in bewerkmodus</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Nu in weergavemodus</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Hier kun je de inhoud van de geselecteerde ondertitelrijen splitsen, samenvoegen, wijzigen en opnieuw timen. Beweeg over de knoppen voor tips.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Snelle back-up geslaagd</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Geen inhoud op het klembord</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>De inhoud van het klembord is geen geldige SRT</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Plakken van SRT-inhoud vervangt de huidige ondertitels. Er wordt een snapshot van de huidige ondertitels bewaard. Doorgaan?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Beweeg erover voor tips</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>De inhoud van het klembord is in pyannote-formaat. Wil je de sprekers ervan toewijzen aan de huidige ondertitels?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Tekens per regel</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Maak eerst een back-up van de huidige ondertitelgegevens.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Regelafbrekingen verwijderen</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Selecteer een aaneengesloten bereik regels om opnieuw te transcriberen.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Wacht tot de huidige taak klaar is voordat je opnieuw transcribeert.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Geen regels met meerdere sprekeraanduidingen (bijv. &quot;- Hoi - Hallo&quot;) gevonden.</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Nadat je een of meer opeenvolgende ondertitels hebt geselecteerd, kun je hier hun tekst en tijden bewerken.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Klik met rechts op het tabbladpaneel hieronder om te kiezen welke panelen worden getoond.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Geen geldige tijdcodenotatie gevonden</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Inhoud plakken</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Gewiste ondertitelrijen</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Rij is in bewerkmodus, tik om het bewerken te beëindigen.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Alle bewerkmarkeringen wissen</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>De rij markeren. Later kun je op het markeringsfilter klikken om alleen gemarkeerde rijen te tonen.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Bewerkbaar maken</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Voor de prestaties zijn rijen standaard alleen-lezen; maak de geselecteerde rijen bewerkbaar om hun tekst te wijzigen.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>De geselecteerde rijen vertalen</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Ondertitel wissen</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Vertaling wissen</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Spreker verwijderen</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Deze rij is een duplicaat</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Geselecteerde rijen samenvoegen tot één rij</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Inhoud splitsen op regelafbreking; maakt één rij per regel, met de tijd verdeeld naar tekstlengte.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Dit is een gesplitste rij. Eén klik wist de markering.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Dit is een samengevoegde rij. Eén klik wist de markering.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>In deze rij heeft het woordenboek woorden vervangen. Eén klik wist de markering.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Markeringen wissen</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Alle markeringen voor splitsen, duplicaat, waarschuwing en andere van de geselecteerde rijen wissen.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Gemarkeerd als handmatig te herstellen rij</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Gemarkeerd als gewijzigd door batchverwerking</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>Met bijschaven kun je de geselecteerde rijen in één venster splitsen, samenvoegen, wijzigen en opnieuw timen.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Toegevoegd door script</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Een nieuwe rij onder de geselecteerde rij toevoegen</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Tekstwijziging ongedaan maken</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Als je tekst in het standaardtekstveld bewerkt, maak je hiermee de wijzigingen van de geselecteerde rij ongedaan.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Ondertitelrij terugschrijven</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Voer de webhook-URL in</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Scriptinstelling</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Deze regel markeert het begin van herhaalde zinnen</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Herhaalde zinnen</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Tekst delen</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>De video exporteren met ingebrande ondertitels of ze insluiten als soft-spoor, of als GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Hoofdstuk invoegen / verwijderen</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Doorstrepen</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Klik om te filteren en alleen de ondertitels bij dit fragment te tonen.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Ondertitelminiatuur maken</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Zoeken tijdens typen</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Zoekresultaat tonen terwijl je in het zoekveld typt</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Spreker tonen</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Vertaalknop tonen</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Vertaalvoorkeur</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Voorvertoning links / rechts</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Voorvertoning boven / onder</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Bewerkmodus</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Alle ondertitels zijn nu bewerkbaar; zet de bewerkmodus voor de prestaties uit bij zeer lange projecten.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Huidig: bewerkmodus. Tik op de tekst van een rij om die te bewerken.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Snel naar de laatst geselecteerde rij</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Weergavemodus: ondertitels kunnen niet direct worden bewerkt. Tik om naar de bewerkmodus te gaan.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Gevonden</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Markeringen tonen in voorvertoning</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Markeringen tonen op de schuifbalk van de voorvertoning</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Zoeken en vervangen instellen</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Trefwoorden herstellen</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Zoektrefwoorden en vervangtekst herstellen</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Duplicaten zoeken</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Het Whisper-model schrijft soms dezelfde zin vaak achter elkaar; zoek de dubbele zinnen.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Aangepaste exportsjablonen</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Bekend probleem: de tabel houdt soms een verouderde selectie vast; wis die hier.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Dubbele zinnen</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Snel een snapshot maken van de ondertitels in de editor</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Snelle back-up</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Sprekerherkenning</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Golfvorm onder schuifbalk tonen</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Een trefwoord dat met &quot;#&quot; begint, zoekt in de vertaalde tekst.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Vaak vervangen of gezochte woorden kun je opslaan in de zoekconfiguratie en uit het menu kiezen.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Trefwoorden ondersteunen een OF-voorwaarde: scheid de woorden met &quot;|&quot;.</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Regelafbreking invoegen in de bewerkte ondertiteltekst</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>SRT exporteren</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Final Cut Pro exporteren (30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Focus op zoekveld</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Mediavoorvertoning op volledig scherm</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Geselecteerde rijen samenvoegen</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Geselecteerde rijen samenvoegen (ook met de enkele toets G)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Geselecteerde rij splitsen (ook met de enkele toets P)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Meerdere geselecteerde rijen bijschaven (ook met de enkele toets T)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Snel bevestigen (opslaan) in het splits- of bijschaafvenster</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Wijzigingen van geselecteerde ondertitels ongedaan maken of opnieuw doen</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>De geselecteerde rijen verwijderen</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Geselecteerde rij bewerkbaar maken</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Selecteer rijen en probeer opnieuw</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Alle rijen van de editor selecteren</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Tijdbereik van alle rijen in batch bijwerken (verschuiven of rekken)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Snel zoeken in de videospeler: 5 of 30 seconden (met ⇧) terug of vooruit</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Spraak tonen</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Tips over tellen van herhaalde rijen verwijderen</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Naar de volgende herhaalde zinnen gaan</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Woordenboek toepassen op gevonden rijen</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Woordenboek toepassen op alle rijen</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Afspeelsnelheid wijzigen</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Snelle lege back-up</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Je kunt hier een SRT-bestand naartoe slepen om het als snapshot te importeren.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT van klembord als snapshot</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Je kunt GPT gebruiken om de SRT-resultaten te verbeteren, ze dan kopiëren en hier als nieuwe snapshot importeren.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Klik om geselecteerde rijen in een kleine pop-up te tonen</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Alleen eerste 5 rijen tonen</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>SRT van klembord vervangt rijen</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>Door de tekstlimieten van grote taalmodellen kun je de rijen in delen versturen en elk teruggekregen SRT-deel hier plakken om de bijbehorende rijen te vervangen.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>De in de voorvertoning spelende ondertitel mee selecteren</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Standaardsnapshot in gebruik</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>FCPXML automatisch openen</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Na het exporteren van het FCPXML-bestand dit direct openen in Final Cut Pro.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Lettergrootte ondertitels in voorvertoning</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Wisselen tussen tekstweergave en tabelweergave</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Golfvormeditor</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Laden van golfvormgegevens mislukt</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Golfvorm maken...</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Keyframes analyseren op scènegrenzen...</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Miniatuur maken</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>Tonen in golfvorm</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>Tonen in ondertitelrij</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Compacte werkbalk</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Het open tabblad instellen als standaardpaneel; alle toekomstige projecten openen ermee.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Huidige als standaard</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>SRT-ondertitel importeren</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Alleen ondertiteltekst tonen, tijdcodes en markeringen verbergen</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Je kunt de instelling snel toepassen door de bijbehorende cijfertoets in te drukken terwijl rijen geselecteerd zijn.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Enter in dit veld toont alleen de regels van die spreker (maak het zoekveld leeg om weer alle regels te zien); Vervangen geeft de spreker links in alle regels de naam rechts. De namen van de snelknoppen stel je in met de eerste knop van deze balk.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Stel veelgebruikte sprekersnamen in om snel te kiezen, gescheiden door &quot;;&quot;.</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Filteren</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Opnieuw maken</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Miniaturenmap openen</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Werkbalk voor miniaturen tonen</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Sprekerwissel</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Miniaturen maken voor alle ondertitelregels</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Voer voor gebruik van deze functie eerst sprekeranalyse (sprekerherkenning) uit, zodat sprekerwissels bekend zijn.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>HTML-exportvoorbeeld</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Na het maken van de miniaturen kun je ernaar verwijzen in exportsjablonen via het miniatuurpad van elke rij.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Breedte van miniatuurextractie</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Weergavegrootte miniatuur</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Positie miniatuur</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>DeepL van het gratis type vereist een API-sleutel.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>DeepL van het aangepaste type vereist een API-sleutel.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>DeepL van het lokale type vereist een hostadres.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>In de wachtrij; start automatisch als het lopende project klaar is.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Uit de wachtrij halen</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>AI-conversie starten</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Audio van de media voorbewerken (bij grote media duurt dat even)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Resultaat bekijken of ondertitels bewerken</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Gebruikte CoreML-module</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Grote mediabestanden hebben tijd nodig om het model te laden en te verwerken, even geduld.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Tonen in bestandsbeheerder</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Audiobestand</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Het geëxtraheerde audiobestand opslaan</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Notitie automatisch opgeslagen</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Totale verwerkingstijd</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Status van spraakfragmenten</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Voortgang transcriptie van huidig spraakfragment</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>Hoge prioriteit wordt eerst verwerkt</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Audio uploaden</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>Wachten op resultaat</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Alleen het projectbestand dupliceren, niet de transcriptieresultaten</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>E-mail mislukt</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Pyannote-shell</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>De Python-pyannote-opdrachtregels van de geselecteerde projecten kopiëren</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>Pyannote-WAV</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>Project-WAV handmatig exporteren naar de pyannote-WAV-map</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Ruisonderdrukking</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>Ond.</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Klik op dit pictogram om de tijd in de kolom te tonen of te verbergen.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>De geïmporteerde video bevat ondertitelbestanden, die als ondertiteltaak zijn geëxtraheerd. Klik om ze te openen.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>College</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName is een variabele die automatisch de titel van het venster van de opgenomen app overneemt.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>VAD-detectie uitvoeren</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>Het bestand is langer dan 20 minuten. Schakel over naar VAD-modus om hallucinaties in lange stille delen te verminderen.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Deze optie kan niet meer worden gewijzigd zodra de transcriptie van het project is gestart.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Houd dit pictogram vast en sleep de geselecteerde rijen naar de groepenzijbalk.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Groep verwijderen</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Groepsnaam bewerken</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Geen projectgroepen</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Projectgroep toevoegen</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Alle projecten tonen</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Selecteer een project in de lijst, houd het sleeppictogram vast en zet het neer op een groep om het daarheen te verplaatsen.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Je kunt de zijbalk helemaal uitschakelen bij Plug-ins in het venster Voorkeuren.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Dubbelklik op de groepsnaam om die te hernoemen</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Zonder groep</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Groepsvoorinstelling tonen</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Zwevend</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>De standaardnaamopmaak instellen voor nieuwe projecten met realtime transcriptie.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Automatische naam</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>De huidige vertaalinstellingen van de taal in het project gebruiken om de geïmporteerde ondertitels te vertalen.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Bestanden naar klembord kopiëren mislukt</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>Het bestand is naar het klembord gekopieerd.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Ophalen</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Initialiseren</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>VAD-modus (spraakactiviteitsdetectie) inschakelen</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Eerste compilatie van model klaar, gebruikte tijd:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Audio knippen mislukt.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Tijdelijk samenvoegbestand maken mislukt:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Projectaudio knippen</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Media-info</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Ingesloten ondertitels extraheren...</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Miniatuur maken mislukt.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>SRT-bestand maken mislukt.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>Er loopt nog een exporttaak die niet klaar is. Wacht tot die klaar is.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Exporteren...</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Onbekende codec:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Hoofdstukken invoegen mislukt.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Waarschuwing: lange wachttijd</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>Bij het eerste gebruik van een CoreML-model duurt het lang (enkele minuten) om het voor dit apparaat te compileren. Daarna start het snel.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK, ik wacht</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Annuleren (CoreML kan uit)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>Er loopt een download; wacht tot die klaar is.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>Het gedownloade CoreML-model is nog niet gecompileerd. Dat gebeurt bij het eerste gebruik.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>De CoreML-module wordt meestal gecompileerd bij het eerste gebruik van het model.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>Herstellen van de CoreML-status zet het model geforceerd op gecompileerd.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>CoreML-status herstellen</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Op gecompileerd zetten</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Herstellen mislukt; verwijder het gedownloade model en download het opnieuw.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Vroege tekst onderdrukken</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Vroege transcriptie onderdrukken voorkomt dat tekst verschijnt voordat de spraak begint.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Fijnafgesteld</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Leestekens onderdrukken</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Het genereren van leestekens (en andere niet-spraaktokens) in de uitvoer onderdrukken.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram is goed in Engelse transcriptie en ondersteunt sprekerherkenning; andere talen worden ondersteund via de Whisper-laag.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Transcriptie via de Deepgram-API uploadt de audio naar de Deepgram-dienst; je hebt een eigen API-sleutel nodig.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Gebruik minder threads als je de computer tijdens het transcriberen soepel wilt blijven gebruiken.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>De grootte van het gedownloade bestand klopt niet; probeer het opnieuw of kies een andere downloadserver.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Probeer een andere downloadserver voor modellen in Voorkeuren.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Extra opties voor Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Extra opties voor WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Gebruik Large voor de hoogste transcriptienauwkeurigheid.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Een engine kiezen</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Transcriptie-engine</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Geen doeltaal ingesteld.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Vertalen in de hoofdthread is niet toegestaan.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Geen rijen geselecteerd. Alle rijen vertalen?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Vertaalfout van Apple</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>De vertaalengine van Apple wordt hier niet ondersteund als snelle vertaalengine; kies een andere engine.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>Host mag niet leeg zijn</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Controleer de configuratie van je AI-dienst (host, API-sleutel en model).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Berichten zijn leeg</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Geen keuzeantwoord</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Resultaat van berichtsjabloon is leeg.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>Inhoud is groter dan de maximale invoer van de gebruiker.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>Er lopen nog LLM-batchacties; wacht tot ze klaar zijn.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Het aantal teruggegeven SRT-regels komt niet overeen met de verzonden ondertitelrijen:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>De teruggegeven inhoud kon niet als geldig SRT-document worden gelezen.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>Gebruik in dit geval de SRT-C-modus om van het resultaat een geheel nieuwe ondertitel te maken.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Rijen vertalen</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Je bent een expert in vertalen van Engels naar Koreaans. Vertaal elke regel die de gebruiker stuurt naar het Koreaans, met behoud van betekenis en toon. Antwoord alleen met de vertaalde regels, één regel voor elke verzonden regel.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Eén AI per regel. Bewerk de prompt om de gewenste doeltaal op te geven.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Samenvatting (tekstmodus)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Vat de volgende tekst helder en beknopt samen en behoud de hoofdpunten, namen en getallen. Antwoord in de taal van de tekst.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>De inhoud van het lange artikel samenvatten</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Samenvatting (tabelweergave)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Kun je een samenvatting geven van de gegeven tekst, met de hoofdonderwerpen, kernpunten en conclusies? Antwoord in de taal van de tekst.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>De inhoud samenvatten; het resultaat wordt opgeslagen in de projectnotitie.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Makkelijk lezen</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Voeg op geschikte plaatsen regelafbrekingen in om de leesbaarheid van de volgende tekst te verbeteren. Verander, voeg of verwijder geen woorden.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>De leesbaarheid van een groot tekstblok verbeteren.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Je bent een expert in de Engelse taal. Verbeter spel- en grammaticafouten in de volgende regel zonder de betekenis te veranderen. Antwoord alleen met de verbeterde regel.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Door de AI alleen de verbeterde regel te laten teruggeven, voorkom je wijzigingen die verder gaan dan de spellingcorrecties.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Zinnen herschikken (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Je bent een assistent voor het bewerken van ondertitels. Bekijk de volgende SRT-ondertitels en herschik ze zodat elke ondertitel volledige zinnen of natuurlijke zinsdelen bevat, en pas de tijdcodes daarop aan. Antwoord alleen met geldige SRT.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>De volledige ondertitelinhoud als SRT versturen en de AI de zinnen laten herschikken; van het resultaat wordt een nieuwe snapshot gemaakt.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Meerdere regels tegelijk vertalen (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Ik geef ondertitelinhoud in standaard SRT-formaat. Vertaal de tekst van elke ondertitel naar het Koreaans, laat nummers en tijdcodes ongewijzigd en houd hetzelfde aantal ondertitels. Antwoord alleen met geldige SRT.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>De geselecteerde ondertitelregels als SRT versturen zodat de AI ze met hun context vertaalt; de vertalingen worden rij voor rij teruggeschreven.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Sprekerherkenning (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Lees de volgende ondertiteltekst in SRT-formaat en bepaal de sprekers uit de context. Begin de tekst van elke ondertitel met de naam van de spreker gevolgd door een dubbele punt, en laat nummers en tijdcodes ongewijzigd. Antwoord alleen met geldige SRT.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>De inhoud als SRT versturen en de AI automatisch sprekers laten toewijzen op basis van de context van het gesprek.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Vertaler (tekstmodus)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>De tekst vertalen en in het rechterpaneel zetten.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Je bent een expert in vertalen van Engels naar Japans. Vertaal de volgende tekst naar het Japans, met behoud van de alinea&apos;s. Antwoord alleen met de vertaling.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Voorbeeld van gebruikersinvoer</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Dit is een stuk ondertitelachtige tekst, geëxporteerd uit een videotranscript. Verwerk het zoals de gebruiker hieronder vraagt.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Je kunt vóór het uitvoeren van deze rol handmatig tekst invoeren om te verwerken, zoals trefwoorden, namen of extra instructies.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>AI-configuratie initialiseren mislukt</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Apparaat komt niet in aanmerking</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence niet ingeschakeld</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Model niet gereed</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Onbekende reden</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Toestemming voor schermopname is nodig om het scherm en de audio van apps op te nemen. Systeeminstellingen openen om dit toe te staan?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK, naar instellingen</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Kan de beschikbare scherminhoud niet ophalen. Controleer de toestemming voor schermopname.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Kan geen audioschrijver toevoegen</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>Kon niet beginnen met schrijven naar AVAssetWriter</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>Opnemen wordt niet ondersteund in bewerkmodus; de bewerkmodus is uitgeschakeld.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram-tegoed</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Kan het Deepgram-project niet ophalen; controleer je API-sleutel.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Voor streamtranscriptie met Deepgram moet eerst de Deepgram-API-sleutel zijn ingesteld.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Kan geen videoschrijver toevoegen</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Kies het hoofdvideovenster van de app om op te nemen</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Kies een venster van de app als de app meerdere vensters heeft:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Beschikbare vensters van apps vernieuwen</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Kies het scherm wanneer je het scherm opneemt.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Activeer eerst de OpenAI Realtime API met de instellingenknop.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>De laatste test van de realtimedienst is mislukt: %1
Controleer het adres en de sleutel in het testvenster dat nu opent en maak daar één keer verbinding; start daarna opnieuw.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>De stream wordt gestopt, even geduld</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Verwerken</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Beeldscherm</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Alle apps</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>De app draait niet; klik om hem te starten</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Het programma kon niet worden gestart: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Geen microfooninvoerapparaat gevonden.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Kan de microfooneenheid niet instellen</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Kan de converter niet initialiseren</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Selecteer één rij in de editor om te testen.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Kies een meldingstype.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Voer eerst trefwoorden in om te testen.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Geen overeenkomende trefwoorden</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Voer een e-mailadres voor de ontvanger in</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Initialiseren van model mislukt</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>Test van OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Verbinding geslaagd, je kunt nu chatten</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Actieve server</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Huidige systeemprompt vervangen door de standaardprompt?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>De huidige OpenAI Realtime API is een previewversie en kan op elk moment veranderen; er wordt betaald per verzonden en ontvangen audio.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Tekst verzenden</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Spraakdemo A verzenden</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Spraakdemo B verzenden</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Stiltedetectie</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Kies eerst een map om te bewaken.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Voorbeeldformaat</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Plak het pyannote-resultaat in het tekstvak hieronder en pas het toe om de sprekers toe te wijzen.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Bewerk pyannote.py nadat je het hebt geplaatst om je Hugging Face-toegangstoken in te stellen.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Als je automatische WAV-export voor elk project inschakelt, worden de resultaten automatisch opgepikt zodra het script ze in de map schrijft.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Voer de shellopdracht hieronder handmatig uit in de map</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Het contextmenu van de projectlijst kan ook de WAV-bestanden exporteren en deze opdracht kopiëren voor de geselecteerde projecten.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Sprekers</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Shellscript pyannote.py downloaden naar de map</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote vereist een eigen audioformaat (16 kHz mono-WAV); Quillon exporteert het naar de map hieronder.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Map voor automatische WAV-export</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Handleiding Pyannote-integratie</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio is een toolkit voor sprekerherkenning in Python; het detecteert wie wanneer spreekt.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>Het eerste gebruik vraagt een paar stappen, die enkele minuten duren.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Strategie voor WAV-export</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Elk project</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Kies wat je nodig hebt: hebben maar enkele projecten sprekers nodig, kies dan handmatig en exporteer ze via het contextmenu van de projectlijst.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Je kunt de resultaten van pyannote uit de opdrachtregeluitvoer kopiëren en in de editor plakken om de sprekers toe te wijzen.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Lagere drempels liggen dichter bij volledige stilte, omdat alleen stillere delen als stilte tellen; verhoog de drempel voor rumoerige opnamen.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Hoe lang een stilte moet duren om als stilte te worden gedetecteerd.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Herkenning voltooid. Gebruik het hernoemen van sprekers in batch om ze hun echte namen te geven.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Ruis onderdrukken</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Golfvorm verslepen</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>De optimale begin- en eindpositie van de ondertitel automatisch uitlijnen op de spraak in de golfvorm.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Begin- en eindtijd van elke ondertitel automatisch schatten uit de golfvorm? Maak eerst een back-up; de tijden van alle rijen veranderen.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>Uitlijnen op golfvorm</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Geen deel van het ondertitelgebied</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Automatisch uitlijnen in batch voltooid</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Verlengen tot vorige</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Verlengen tot volgende</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Scènewisseldetectie</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>0,1 seconde vooruit</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>0,1 seconde terug</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Een hogere drempel betekent dat alleen duidelijke beeldveranderingen als scènewissel worden gedetecteerd.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Automatisch uitlijnen</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Geen detecteerbaar basisniveau van achtergrondruis; verwerking overgeslagen.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Energie van achtergrondaudio verwijderen</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Bevat een video doorlopende achtergrondmuziek, dan verbergt de energie daarvan de spraak in de golfvorm; verwijder die om de spraak duidelijker te zien.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Golfvormgegevens opnieuw laden</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>De originele audio-energiegegevens herstellen</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Klik op een ondertitelblok in de golfvorm om het te selecteren; sleep de randen om begin- en eindtijd te wijzigen.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Gebruik de sneltoetsen om tussen ondertitelblokken te wisselen: ⌥← en ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Gebruik de sneltoetsen om het zoomniveau van de golfvorm te wisselen: − en =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Bevat de audio doorlopende achtergrondruis, dan kun je de energie van de achtergrondaudio verwijderen om de spraak duidelijker te zien.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Horizontale scrollsnelheid met het muiswiel aanpassen</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Horizontaal scrollen</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Testresultaat</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Configuratie exportsjabloon</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>De tag multiple moet met een getal als argument worden aangeroepen.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Mediaduur in milliseconden</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Mediaduur in seconden</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>32 willekeurige tekens maken</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Variabelen</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Functies</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>Het ondertitelobject &quot;st&quot; moet binnen een lus over ondertitels staan.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Vertaalde tekst</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Begin van bereik in milliseconden</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Begin van bereik in seconden</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Einde van bereik in milliseconden, of in seconden (t1s) en seconden met decimalen (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Duur van bereik in milliseconden; tds in seconden (&gt;=0), tds1 in seconden (&gt;=1), tdss in seconden met decimalen</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Indexnummer vanaf 0, of vanaf 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Naam in contextmenu</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Export naar bestand testen</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Sjabloon opslaan</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Opgeslagen</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>Het huidige tabblad toont het testresultaat van het sjabloon</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>Het argument van msFormat moet een tekenreeks zijn zoals &quot;%02d:%02d:%02d,%03d&quot;.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Milliseconden opmaken als aangepaste tekenreeks: uren, minuten, seconden en milliseconden (frames bij msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a moet tussen &quot;&quot; staan; het maakt hoofdletters / kleine letters en cijfers in de opgegeven groepslengtes.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Export naar klembord testen</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Ondertitels</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Dit is een demo; het betekent niet dat het script altijd op de geselecteerde rijen draait.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Framerate van video</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Het voorbeeld laden vervangt de huidige sjabloontekst. Doorgaan?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK, voorbeeld laden</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>URL-veilige codering gebruiken, om tekst in webadressen te escapen</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>Sommige sjabloonwaarden staan tussen dubbele aanhalingstekens (CSV, JSON, XML); escape de tekst zodat aanhalingstekens en speciale tekens geldig blijven.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Voorbeelden</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Batchverwerker voor rijen</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Het voorbeeld laden vervangt de huidige scripttekst. Doorgaan?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>De batchverwerker heeft naast de huidige ondertitels minstens één snapshot nodig; maak eerst een snapshot.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>De ondertitelrijen verwerken met dit JavaScript?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Callbackfuncties</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Stuurt elke ondertitelrij volledig naar deze functie, één voor één</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Roept deze functie één keer aan nadat alle rijen zijn verwerkt</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Begin / einde van het tijdbereik van de ondertitel</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Tekenreeks met de getranscribeerde inhoud van de rij</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Schrijft de notitie terug naar de notitiekolom van de ondertiteleditor</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Array van tekenreeksen met de woorden van de ondertitel</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Array van tekenreeksen met de zinnen van de ondertitel</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Indien true, toont de rij een markering dat herstel nodig is</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Indien true, toont de rij een markering dat ze gewijzigd is</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Bevat standaard de bibliotheek lodash.js; meer daarover op lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>Scriptverwerking is een plug-infunctie; schakel die in bij Voorkeuren &gt; Plug-in.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>Een scriptuitvoering wijzigt de ondertitels. Maak eerst een snapshot (knop Snapshot): een uitvoering heeft er een nodig om naar terug te gaan.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Toegevoegde rijen</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Tips van de scripteditor tonen / verbergen</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>Export met een FCPXML-sjabloon vereist de framerate; controleer de fps van het sjabloon vóór gebruik.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Geselecteerde ondertitels</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Afbreken op lengte</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Regelnr. toevoegen</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Eerst bijsnijden</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Rij met trefwoord markeren</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Tekenreeks vervangen om zinnen te herstellen, of verwijderen als er geen vervanging is opgegeven</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Echte gegevens verwerken</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>De ondertitels van de rijen in de editor echt verwerken; eerst wordt een snapshot gemaakt.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Splitsen op natuurlijke taal</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Gemeenschappelijke bibliotheekfuncties die alle verwerkers kunnen aanroepen</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Menunaam</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Testresultaat opslaan</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Resultaat van JavaScript-verwerker</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Ondertitels met hoofdletter beginnen</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>HTTP-verbinding met andere LLM-dienst</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Rijen met geluidseffecten verwijderen</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Rij verwijderen</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Speciale tekenreeks vervangen</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Regelafbreking vervangen door 
, escape van regelafbrekingen voor formaten op één regel</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Delen door 1000</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: naar beneden afronden op geheel getal, 0: naar boven afronden, &gt;0: afronden op zoveel decimalen</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Begin van bereik in seconden met decimalen</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>Een tag staat tussen {% keyword %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>De SRT-eindtijd van het laatste segment als duur gebruiken</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Frames omzetten naar tijdbereik met de opgegeven framerate</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Aangeroepen vóór de functie processFinish, met alle rijen</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Rij samenvoegen na leesteken</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 is de vertaalde inhoud; textWithTranslate is origineel en vertaling verbonden door een regelafbreking.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Alleen vertaling</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Origineel + vertaling</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Standaardbestandsnaam</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Aangepaste standaardnaam voor exportbestanden</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Indien leeg wordt standaard de projectnaam gebruikt, bijvoorbeeld</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Is de menunaam leeg, dan wordt het niet opgenomen in de exportmenu&apos;s.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>Exporteren als PDF en DOCX wordt alleen ondersteund via de ingebouwde sjablonen.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Maak eerst de miniaturen en daarna de miniaturenpagina.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Als vertaling</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Snel toevoegen</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Reguliere expressie</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Vervangen door</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Maak met snapshots een back-up van de transcriptieresultaten voordat je een woordenboek toepast, zodat je kunt vergelijken of herstellen.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>De naam van de standaardgroep kan niet worden gewijzigd</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Naam van de huidige groep instellen</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Woordenboek uit TSV-bestand importeren in de huidige woordenboekgroep (CSV-bestanden worden ook geaccepteerd).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Het huidige gefilterde woordenboek exporteren naar een TSV-bestand. Wil je maar enkele items exporteren, selecteer ze dan en gebruik het contextmenu.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Rij toevoegen</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Woordenboek doorzoeken</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Trefwoorden vervangen met het woordenboek</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Alleen hele woorden</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Na elke geslaagde vervanging verschijnt een bladwijzer op de rij; klik erop om te zien wat er is vervangen.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>Kies bij Engelse vervangingen de optie hele woorden, zodat delen van langere woorden niet worden vervangen.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Woordenboekgroepen kunnen eigen namen krijgen: ga eerst naar de groep en kies dan Hernoemen in het groepsmenu.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Aanroepmethode</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Schakel automatisch vertalen in bij de automatiseringsmodus van het project, dan wordt het vertaalwoordenboek op elke vertaalde rij toegepast.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Schakel de woordenboekfunctie in bij de automatiseringsmodus van het project, dan wordt het woordenboek op elke getranscribeerde rij toegepast.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Gebruik na de transcriptie de woordenboekfunctie in het contextmenu van de ondertiteleditor of met de sneltoets ⌘Y.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Correctie van transcriptietekst</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Herkent de transcriptie bepaalde woorden vaak verkeerd, voeg ze dan met de juiste spelling toe aan het woordenboek.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Namen van personages, vaardigheden of plaatsen die vaak in een serie voorkomen, zijn goede items voor een woordenboek.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Als vertaalwoordenboek gebruiken</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Veelgebruikte vertalingen kun je als vertaling aan het woordenboek toevoegen; overeenkomende rijen krijgen de vertaling zonder een vertaalengine aan te roepen.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Je kunt snel vertalingen aan het woordenboek toevoegen door rijen in de editor te selecteren en Snel toevoegen te kiezen.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Selectie exporteren</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Geselecteerde rijen verplaatsen naar</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Je kunt ChatGPT vragen hoe je de benodigde reguliere expressies voor vervanging schrijft.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Gebruik ⌘Y om het standaardwoordenboek op de geselecteerde rijen toe te passen, of ⌘⇧Y voor alle rijen.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Het rechtsklikmenu in de woordenboekeditor biedt dupliceren, exporteren en verplaatsen voor de geselecteerde items.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Importeren en exporteren</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Je kunt importeren en exporteren gebruiken als back-up van je woordenboeken, of om ze te delen.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Je kunt woordenboekitems in een spreadsheet bewerken met het geëxporteerde TSV-bestand en dat daarna opnieuw importeren.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Bij bewerken in een spreadsheet hoef je alleen de kolommen trefwoord en vervanging in te vullen; de andere kolommen mogen leeg blijven.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>De geselecteerde rijen snel aan het woordenboek toevoegen</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Vertaling tonen</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>Zoeken in gemarkeerde ondertitels</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Geschiedenis van trefwoorden wissen</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Geschiedenis van zoektrefwoorden</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Openen in editor</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Audioclip downloaden</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Selecteer je meerdere rijen, dan worden de audioclips samengevoegd tot één bestand.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Zoekconfiguratie</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>De veelgebruikte zoek- en vervangtrefwoorden instellen, één per regel.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Zoekformaat: xxxx|yyyy; vervangformaat: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Trefwoorden ondersteunen een OF-regel: scheid de woorden met &quot;|&quot;.</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Alleen de huidige geselecteerde groep</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Media knippen</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Je kunt het knipbereik van elke clip bijstellen voordat je die exporteert.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Bereikformaat is onjuist; controleer de begin- en eindtijden.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Media initialiseren...</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Audiogolfvorm maken</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Audio uit media extraheren</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Je hebt nog geen uitvoermap ingesteld. Kies er eerst een.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Uitvoermap openen</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Handmatige opties van QuickCut tonen</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Stel eerst de uitvoermap van QuickCut in.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>Het laatste knippunt is een virtueel punt aan het einde van de media; het kan niet worden gewijzigd.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Te verwerken mediabestand openen</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>De bronmedia tonen in de bestandsbeheerder</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Knippunt invoegen op de huidige positie</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Wisselen tussen segmentranden</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Map van dit medium in de uitvoermap openen</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Het project heeft al verwerkte fragmenten; de knippunten kunnen niet worden gewijzigd.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Fragmentconfiguratie in het project opslaan; wordt het project opnieuw getranscribeerd, dan worden alleen de aangevinkte fragmenten gebruikt.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Fragmentstrategie opslaan</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Niet-aangevinkte fragmenten worden genegeerd bij exporteren of transcriberen.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Alles aanvinken</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Alles uitvinken</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Fragment nu exporteren</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Fragmentaudio nu exporteren</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Fragment nu naar transcriptie sturen</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Knippen op huidig frame</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Geselecteerd fragment vrijgeven</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Huidig frame selecteren of deselecteren</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Geselecteerd knippunt naar huidige positie verplaatsen</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Snel wisselen van zoomniveau golfvorm 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Zoomniveau golfvorm wisselen</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Golfvorm opnieuw tekenen op zoomniveau</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>0,1 seconde verplaatsen</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>5 seconden verplaatsen</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Geselecteerd knippunt 0,1 of 5 seconden verplaatsen</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Naar vorig of volgend segment gaan</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Wijziging knippunt ongedaan maken</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Wijziging knippunt opnieuw doen</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Geselecteerd knippunt verwijderen</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Fragment wisselen</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Aangevinkt wisselen</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Mediaspeler afspelen of stoppen</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Nieuw mediabestand openen</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Automatisch knippen via paneel stiltedetectie</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Alle knippunten wissen</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Deze toetsenbordhulp tonen</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Knippunt kan aan de vlag worden versleept</translation>
    </message>
    <message id="textVideoCodec">
        <source>Video Codec</source>
        <translation>Videocodec</translation>
    </message>
    <message id="textAudioCodec">
        <source>Audio Codec</source>
        <translation>Audiocodec</translation>
    </message>
    <message id="textSampleRate">
        <source>Sample Rate</source>
        <translation>Samplefrequentie</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Alle knippunten wissen</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Het huidige zoomniveau gebruiken om de golfvorm opnieuw te tekenen</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Gestreepte stijl</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Golf</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>Handleiding QuickCut</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Stel eerst de uitvoermap in.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Alle gesplitste mediabestanden worden in de uitvoermap opgeslagen.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>De segmenten met stem en achtergrondgeluid worden gevonden met stiltedetectie; pas de knippunten naar wens aan.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Zet je de optie voor de welkomstpagina uit, dan opent de volgende keer direct de bestandskiezer.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Maak een nieuwe map als uitvoermap.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Wil je dat QuickCut krachtiger wordt, stuur ons dan een e-mail met je ideeën.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Als je lang audio opneemt, knipt QuickCut die bij de stiltes in fragmenten.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Fragmenten die je niet nodig hebt, kun je uitvinken en overslaan.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Je kunt het ook gebruiken om snel de belangrijkste delen van een video te knippen.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Welkomstpagina tonen</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Direct bestandskiezer openen</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Fragmenten uitvoeren</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Alleen aangevinkte fragmenten knippen en uitvoeren</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Fragmenten uitvoeren en samenvoegen</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Aangevinkte fragmenten uitvoeren en ze daarna samenvoegen tot één bestand</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Aangevinkte naar transcriptie sturen</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Aangevinkte fragmenten knippen tot mediabestanden en ze als nieuwe projecten toevoegen</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Fragmentstrategie naar Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Volledige media als één project met de fragmentstrategie naar Whisper sturen</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>De map van het medium kon niet in de uitvoermap worden gemaakt</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Segmenten automatisch knippen met VAD</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Knippunten van de video kunnen in de huidige status niet worden bewerkt.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Video-export</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Buitenkader</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Korte testclip</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Volledige duur</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>De ondertitels kunnen boven in de video staan en de vertaling onderaan, of andersom.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Boven / onder</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Kies bij de indeling boven / onder een indeling die zowel origineel als vertaling toont.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Huidige tekst in ASS-formaat vervangen?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Fout in SRT-stijlformaat</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Deze stijlregel heeft te weinig velden om hier te bewerken; hij blijft zoals hij is. Herstel hem in het tekstvak (de velden tot en met MarginV zijn nodig).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Max. tekens per CJK-regel</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Bij ASS-ondertitels in CJK-talen (Chinees, Japans, Koreaans) worden regels niet op spaties afgebroken; stel het maximum aantal tekens per regel in zodat lange regels worden afgebroken.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Kies bij het inbranden van SRT-ondertitels met CJK-tekens een lettertype dat die tekens bevat, anders worden ze als vakjes getoond.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Bestand insluiten</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Ingebrand</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Voor ingesloten ondertitelbestanden heb je een speler nodig die ondertitelsporen ondersteunt (bijvoorbeeld VLC of IINA), met het spoor ingeschakeld.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Hoofdstukinformatie insluiten in de uitvoervideo, als het project een hoofdstukkenlijst heeft.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Zonder ondertitels</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Geavanceerde modus</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Letterstijl</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Randstijl</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Omtrek + schaduw</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Dekkend kader</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Omtrek</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Primaire kleur</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Verticale marge</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Bij het inbranden met het ASS-formaat komen de uiteindelijke lettertypen, kleuren en posities uit de ASS-stijlen; bewerk ze met de stijlknop.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>Dit is de taalnaam die in het menu met ondertitelsporen van de speler staat.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>Bij SRT-ondertitels bepaalt de speler de opmaak; gebruik ASS voor volledige controle over lettertypen en kleuren.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Het volume van de video aanpassen, hoger of lager; 1.0 houdt het originele volume.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>Letterschaal is een parameter van de videovoorvertoning die de ondertitelletter schaalt ten opzichte van de videogrootte.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Uit downloadwachtrij verwijderen</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Download van bestand pauzeren</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Kan de afspeellijst-ID niet ophalen</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Voorvoegsel voor automatische selectie</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Voor elke video in de afspeellijst automatisch het formaat met dit begintrefwoord selecteren (bijvoorbeeld &quot;mp4&quot; of &quot;720p&quot;).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Selectie downloaden</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Metadata</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Ophalen</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Audio extraheren</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Titel kopiëren</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Metadata kopiëren</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Uitvouwen / samenvouwen</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>De videobeschrijving wordt op hooguit een paar regels getoond; vouw hem uit om alles te lezen.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>URL openen</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Instellingen voor snelle vertaling</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Afspeellijstweergave</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Verschillende projectgroepen kunnen hun eigen downloadmappen op het eerste niveau instellen.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Snapshot maken</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Herhaling samenvoegen</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>E-mail bij start</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Ook e-mailen als een project begint met transcriberen</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Mapbewaking</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Nieuwe bestanden in een map bewaken en er automatisch een project van maken en transcriberen.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Een gesynchroniseerde map bewaken om bestanden van andere apparaten toe te voegen, zoals spraakmemo&apos;s van een telefoon.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Combineren met automatisering om transcriptieresultaten te e-mailen als ze klaar zijn.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Als er een bestand is toegevoegd, verschijnt er een melding.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Automatisch detecteren wanneer dezelfde zin vaak wordt herhaald (een hallucinatie van het model) en dat bereik opnieuw transcriberen.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Wordt het automatisch opnieuw transcriberen onderbroken, dan kun je het opnieuw uitvoeren vanuit de editor.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Je kunt een Obsidian-map bewaken en met een vooraf ingesteld sjabloon de transcripten als notities terug exporteren.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Nieuwe bewaakte map toevoegen</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Vooringestelde uitvoer</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Locatie van bestand</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>De geëxporteerde bestanden worden gemaakt op dezelfde locatie als het mediabestand, met dezelfde naam.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Als de transcriptie klaar is, voert de app automatisch en op volgorde de stappen uit die hier zijn ingeschakeld.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Voer de e-mailadressen van de ontvangers in; scheid meerdere adressen met &quot;,&quot;.</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Je kunt de bijbehorende prompt naar wens aanpassen, maar houd het uitvoerformaat zodat de resultaten bruikbaar blijven.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Geëxtraheerde audio kopiëren</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Het audiobestand dat voor de transcriptie is gebruikt naar de exportmap kopiëren.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Over automatisering</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Er lopen nog TTS-taken; probeer het later opnieuw.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Aanbevolen</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Spraakbestanden maken van de geselecteerde regels. Momenteel werken Engelse stemmen het best; de spraak kan de audio van het project vervangen.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Het model voor spraaksynthese (Kokoro) is nog niet gedownload. Download het eerst in de modelvoorkeuren.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>De geselecteerde ondertitels combineren tot één doorlopend spraakbestand.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>De audiosegmenten afstemmen op de originele ondertiteltiming en elk opvullen met stilte.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Eerst de spraak maken met een opvulstrategie en daarna de audio van het mediabestand ermee vervangen.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Eenvoudig</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Bijsnijden...</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Audio in mediabestand vervangen mislukt</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Mediabestand bijsnijden mislukt</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Audio in bijgesneden mediabestand vervangen mislukt</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Naam van snapshot mag niet leeg zijn</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>In gebruik</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Namen van snapshots bewerken</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Bewerken klaar</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>SRT als snapshot importeren</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Snapshot gemaakt van</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Lege snapshot maken</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Een lege snapshot maken en de transcriptie van een liveproject daarin opnieuw starten.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Milliseconden verlengen</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Opnieuw opmaken klaar</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Meestal betekent dit de tekst van een segment herschikken naar één zin per regel.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Gebruik het rechtsklikmenu in de ondertiteleditor op de rij waar een hoofdstuk begint om een hoofdstuk in te voegen of te verwijderen.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Demohoofdstukken toevoegen</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Klik op de knop hieronder om een willekeurige hoofdstukkenlijst toe te voegen.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Automatisch opslaan</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Als één regel is geselecteerd, worden wijzigingen automatisch opgeslagen terwijl je typt.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Segment met vertaling</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Transcript</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Segment omgekeerd</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Hieronder staat het renderingsjabloon dat nu voor de tekstmodus wordt gebruikt.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Bevestigen overschrijft de huidige tekst met de transcriptie. Doorgaan?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Aangepast sjabloon voor tekstmodus</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Standaardtekstmodus</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Audiokanaal wijzigen</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Ondertitelvertraging</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Geen vertraging</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Sprekersnaam verbergen</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>Met het ASS-ondertitelformaat kun je origineel en vertaling eenvoudig elk met een eigen stijl tonen.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Een zwarte videoachtergrond toevoegen aan projecten met alleen audio, zodat de ondertitels erop kunnen worden bekeken.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Deze optie bepaalt het ondertitelformaat van de voorvertoning: SRT volgt de standaard van de speler, ASS gebruikt de stijlen die hier zijn ingesteld.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Aangepaste indeling</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Origineel boven vertaling</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Vertaling boven origineel</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>Meestal is vertaling boven origineel de aanbevolen indeling, omdat kijkers eerst de vertaling lezen.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>Regelafstand heeft alleen invloed op de weergave in de videovoorvertoning, niet op de geëxporteerde bestanden.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Videovoorvertoning in een apart zwevend venster tonen</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Maximale venstergrootte (dubbelklikken)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Zwevend venster sluiten</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Mini-voorvertoning</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Dubbelklik op de video voor een voorvertoning op volledig scherm.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Type lokale host: verzenden via JSON POST naar de host, bijvoorbeeld:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Antwoord</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Gratis DeepL-API-sleutel</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Je kunt een gratis DeepL-API-sleutel krijgen op de website van DeepL; die vertaalt tot 500.000 tekens per maand.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Gelijktijdige API-verzoeken</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Pauze</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Meer threads verhogen de snelheid, maar de gratis API kan te veel verzoeken tegelijk weigeren.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>DeepL testen</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>Antwoord is leeg</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Test voltooid</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Bronrij verbergen verbergt alleen de kolom in de editor; de tekst blijft bewaard.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Vertalen naar</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Meer threads versnellen het vertalen, maar kunnen de limiet van de dienst bereiken.</translation>
    </message>
    <message id="textTestGoogleTranslate">
        <source>Test Google Translate</source>
        <translation>Google Translate testen</translation>
    </message>
    <message id="textTestMicrosoftTranslator">
        <source>Test Microsoft Translator</source>
        <translation>Microsoft Translator testen</translation>
    </message>
    <message id="textEndPoint">
        <source>End Point</source>
        <translation>Eindpunt</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Abonnementssleutel</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Abonnementsregio</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Vertaalde of onvertaalde rijen filteren</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Volgorde van ondertitels in videovoorvertoning wijzigen: eerst vertaling of eerst origineel</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Betaald</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Betaalde DeepL-API-sleutel</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>De handleiding voor vertalen staat in de online hulp:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Geen recent project</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>Laatste project heeft geen getranscribeerde rijen</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Organisatie</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Resultaat van sjabloonrendering is leeg</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Knipsels</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Volledige ondertitels</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Je bent een vertaler Engels-Koreaans. Vertaal de regel van de gebruiker naar het Koreaans. Antwoord alleen met de vertaling.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Je bent een expert in vertalen van Engels naar Koreaans. Vertaal elk van de volgende regels naar het Koreaans en antwoord met precies één vertaalde regel per regel, in dezelfde volgorde:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>De te vertalen inhoud:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Officiële ChatGPT-host; niet nodig als je de standaard-OpenAI-dienst gebruikt.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Mag leeg blijven als je LLM-dienst geen sleutel nodig heeft.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Mag leeg blijven; verschijnt in de enginekiezer van de ondertiteleditor.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Hogere waarden zoals 0,8 maken de uitvoer willekeuriger, lagere waarden zoals 0,2 maken hem gerichter en deterministischer.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Pauze tussen verzonden batchverzoeken, in seconden</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>De inhoud van het antwoord van de LLM-dienst in deze kolom opslaan</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Rendering van instructies</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Vul de juiste modeltekenreeks in volgens de documentatie van je dienstverlener.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Bij gebruik van de vertaal-API eerst het vertaalwoordenboek controleren; overeenkomende rijen krijgen de vertaling uit het woordenboek.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Werk je macOS bij naar versie 15.0 of later.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>Vertalen wordt niet ondersteund</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>Vertalen wordt ondersteund maar is niet geïnstalleerd</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>Vertalen is geïnstalleerd</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Vertalen installeren</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Brontaal</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Doeltaal</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Testtekst</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Apple Translate testen</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Direct vertalen nadat elke transcriptieregel is geschreven.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Vertaalveld</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Aanbevolen is de ingebouwde meertalige vertaling van Apple, die op het apparaat draait en geen sleutel nodig heeft.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Bron / vertaling omwisselen</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>Bij sommige AI-dienstverleners die compatibel zijn met de ChatGPT-API heeft de host geen /v1-pad; zet dit aan om het te verwijderen.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>De voorbeelden geven basisverbindingsparameters voor gangbare diensten; vul daarna je eigen sleutel in.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Nog één keer toestaan</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Op basis van de instellingen van de gekozen GPT-vertaalengine worden de instructies maar één keer verstuurd voor dit projectvenster.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Instructies maar één keer sturen</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Telkens als een projectvenster wordt geopend, worden de instructies alleen met het eerste verzoek meegestuurd; dat bespaart tokens.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>Meestal hoef je deze optie niet in te schakelen. Ze is bedoeld voor diensten die de gesprekscontext tussen verzoeken bewaren.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Bij vertalen met grote taalmodellen (LLM&apos;s) vertellen de instructies het model zijn rol en de doeltaal; ze worden als sjabloon gerenderd.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Origineel veld</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Zet dit ook aan om denkinhoud, zoals delen tussen &lt;think&gt;-tags, uit het antwoord te verwijderen.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Gebruik je een lokaal Ollama-model, dan moet de naam beginnen met de modelfamilie, bijvoorbeeld &quot;llama3.3&quot;.</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Alle tabelrijen vertalen</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>De geselecteerde tabelrijen vertalen</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Vertalen uit</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Snellere prestaties met ondersteuning voor vertalen in beide richtingen.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Vertaalinstellingen</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Vertaalengine</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Vertalen uitschakelen</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>De instellingen voor snelle vertaling staan los van de vertaalinstellingen van het project.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>LLM-chat</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Grootte invoervak</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Max. verzonden tokens</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Rol exporteren</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Details van huidige rol bewerken</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>Handleiding LLM-configuratie op GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>LLM-verbindingen</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>Een AI-rol wordt aangeroepen vanuit de acties van de ondertiteleditor, met de geselecteerde rijen of het hele project.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>bijv.: inhoud van geselecteerde rijen samenvatten</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Chattest</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Resultaat in pop-upvenster tonen</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Alle inhoud van de tekstmodus als informatie met het sjabloon van de tekstmodus naar de AI sturen.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Samenvatting tekstmodus</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Het AI-resultaat opslaan in het vak voor vertaalde tekst in tekstmodus.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Meestal hoef je de inhoud van het sjabloon niet te wijzigen; de instructies zijn doorgaans genoeg.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>De AI-configuratie voor de actielijst instellen; de rollen draaien met deze verbinding en dit model.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Dit project in de gewone editor openen</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>De geïmporteerde sjablonen, zoals die voor meertalige vertaling, kun je in de instructies aan je talen aanpassen.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Heeft het geopende project geen toegewezen sprekers, dan kun je voorbeeldsprekers schrijven om het sjabloon uit te proberen.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Heb je het sjabloon bijgeschaafd, klik dan op dit slot om te voorkomen dat het wordt vervangen.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Importeren uit bestand</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Inhoud tekstmodus herschikken</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Inhoud tabelweergave samenvatten</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Tabelrijen vertalen</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Inhoud tekstweergave vertalen</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Bewerken van de brontranscriptietekst wijzigt automatisch de rijen; maak eerst een snapshot.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Voorbeeldsprekers schrijven</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Geef je in de instructies aan dat de AI SRT moet teruggeven, dan kan het resultaat naar de rijen worden teruggeschreven.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>Het verschil tussen SRT en SRT1 is of het resultaat de originele tekst (SRT) of de vertaling (SRT1) vervangt.</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>Toevoegen aan projectnotitie</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Eenmaal ingeschakeld verschijnt de actie in de actielijst van de inspector.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Begint elk segment in het SRT-bestand met een opmaak als &quot;Spreker:&quot;, dan worden de sprekers daaruit overgenomen.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>Op basis van de teruggegeven SRT wordt een geheel nieuwe ondertitel gemaakt, als nieuwe snapshot.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Alle rijen één voor één</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Alle rijen als SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Geselecteerde rijen één voor één</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Geselecteerde rijen als SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Zinnen herschikken</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Meerdere regels tegelijk vertalen</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Sprekerherkenning op context</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>De belangrijkste parameters van dit sjabloon zijn vergrendeld. Wil je ze wijzigen, dupliceer dan eerst de rol.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Het resultaat opslaan in de projectnotitie</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Gebruikersinvoer</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Ondersteunt AI-diensten die compatibel zijn met het ChatGPT-protocol, Ollama en het model op het apparaat.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Het resultaat wordt in een pop-upvenster getoond</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Huidige configuratie gebruiken om te testen</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>In LLM-modus is er geen tokenlimiet per verzoek en wordt de inhoud in zijn geheel verstuurd; lange projecten kunnen de context van het model overschrijden.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Prototype</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Systeemrechten voor audio-opname instellen</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Meerdere trefwoorden worden gescheiden door &quot;;&quot;.</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Schermopname klein houden om schijfruimte en CPU te besparen.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Om prestatieredenen wordt de voorvertoning met een lage framerate getoond.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>Hoge kwaliteit vraagt meer schijfruimte</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Verbinden met Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Je kunt je iPhone via Continuïteit als opnameapparaat gebruiken om audio op te nemen.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Breedte vergrendelen</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>De huidige breedte van het eigenschappenpaneel vergrendelen bij gebruik in een smal venster.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Om systeemaudio op te nemen, zoals audio van vergaderapps, is toestemming voor schermopname nodig.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>Voor toegang tot de microfooningang vraagt macOS toestemming; sta die toe in de privacyinstellingen.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Standaardmicrofoon</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>Alleen app-audio gebruikt een andere systeemtoestemming om de audio van apps op te nemen, zonder het scherm.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Audio van de app en de lokale microfoon samen transcriberen.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Bij het opnemen van het scherm worden de cursor en klikacties verborgen.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Cursor verbergen</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Engine voor realtime transcriptie</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Scherm opnemen</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Trefwoorden bewaken</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>Video kan niet worden getoond zonder OpenGL.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Videokwaliteit</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Tekstbron om te bewaken</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Bewaking testen</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Transcriptie</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Open vóór het testen van deze functie de volledige editor voor realtime transcriptie van het project.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Selecteer na het instellen van de trefwoorden een regel in de huidige editor en test of die overeenkomt.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Over microfooninvoer</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Over de modus alleen audio</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>De app die oorspronkelijk voor opname in dit project is opgegeven, is niet beschikbaar:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Vensterschaduwen verbergen</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Geselecteerde audio (2+) samenvoegen tot één bestand</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Het venster van het streamproject boven andere vensters houden</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Opnemen</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Fout bij ophalen van duur van audiobestand</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Naar minivenster</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Alleen audio opnemen, transcriptie is uit</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Zijbalk met streamopties tonen / verbergen</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Zwevend venster</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Transparantiepercentage</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Alleen vertaling tonen</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Aangepaste achtergrond</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Kleur vertaalde tekst</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Samen te voegen bestanden moeten allemaal video of allemaal audio zijn.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>De laatst getranscribeerde tekst wordt bovenaan getoond</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Lettergrootte vertaling</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Zacht beige</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Gouden nacht (donker)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Schaduwgloed (donker)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Typemachine</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Onder water (donker)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Typemachine (donker)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Donkere elegantie</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Nachtelijke eenvoud</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Heldere klaarheid</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Zacht neutraal</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Pastelharmonie</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Milde elegantie</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Zachte eenvoud</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Subtiele eenvoud</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>Het huidige statusbestand kan niet worden geopend</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>Omzetten naar project</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Tekst bekijken</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Wil je het formaat van de geëxporteerde tekst aanpassen, bewerk dan het tekstmodussjabloon van het project.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Ondertitels bekijken</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Automatisch scrollen naar boven</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Standaard scrollt de weergave automatisch en centreert de laatste regel; zet dit aan om de laatste regel bovenaan te houden.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Als het huidige venster focus heeft, kun je op Spatie drukken om automatisch scrollen te pauzeren of te hervatten.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Automatisch scrollen is uitgeschakeld; klik om het weer in te schakelen</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Wordt tijdelijk aan de menubalk vastgezet en toont daar de laatste regel.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Tips voor CoreML-module</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Eerste compilatie</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>De gedownloade modelbestanden verwijderen, als het model is gedownload</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>CoreML-module</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>Ingebouwde vertaling naar Engels van Whisper inschakelen</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>De prompt is een extra parameter voor het model: woorden, namen en stijl die de transcriptie moet volgen.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Herstellen</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Heb je een compilatieprobleem, klik dan op Herstellen om de CoreML-status te resetten.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Beam size</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Heb je zelf een Whisper-model getraind of fijnafgesteld, voeg het bestand dan hier toe.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Filteren / opnieuw laden</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>Probeer bij dialogen een prompt als deze in te stellen, zodat de tekst van elke spreker met een streepje begint:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Is de uitvoer in traditioneel Chinees, dan kun je een prompt in vereenvoudigd Chinees instellen zoals deze:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Noem NPC-namen als Zerthimon, Vlaakith en Mordenkainen in de prompt, zodat het model ze goed spelt:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Parameters van Whisper-model: maximale context</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Parameters van Whisper-model: beam size</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Parameters van Whisper-model: entropiedrempel</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Parameters van Whisper-model: temperatuur</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Veelvoorkomende transcriptiefouten, zoals namen, plaatsen en termen, worden met het woordenboek hersteld.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Naar Engels transcriberen</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Deze functie gebruikt het ingebouwde vermogen van het Whisper-model om spraak tijdens het transcriberen naar het Engels te vertalen.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Door de community fijnafgestelde Whisper-modellen van Hugging Face, voor bepaalde talen of vakgebieden.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>Voor de meeste projecten wordt het standaardmodel aanbevolen.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Gedetecteerde taal tonen</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Bij de whisper.cpp-engine met automatische taaldetectie de gedetecteerde taal van elke regel tonen.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropie</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Taalinstellingen</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Vertalen inschakelen</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Apple-modellen</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Modellen van de Whisper.cpp-engine</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Audiobestanden afspelen die al zijn voorbewerkt (ruis onderdrukt of sporen gekozen).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Vóór de transcriptie wordt de audio omgezet naar 16 kHz mono-WAV; voorbewerking kan ook ruis onderdrukken of sporen kiezen en samenvoegen.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Over voorbewerking</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Sporen samenvoegen</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Tweede taal inschakelen</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Ondersteunt alleen spraak die zowel Engels als de gekozen taal bevat.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Voor betrouwbaardere resultaten en betere prestaties is het aan te raden de gesproken taal expliciet te kiezen.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Let op: schakel automatische taaldetectie niet in bij modellen die alleen Engels kennen.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Grote modellen kunnen veel vragen bij realtime transcriptie; kies een small- of base-model als de ondertitels achterlopen.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>Voor realtime transcriptie is het aan te raden de taal expliciet te kiezen in plaats van automatische detectie.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Detecteren</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Nu detecteren</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>Het verschil tussen deze optie en de automatische modus: deze detecteert de taal één keer vóór het transcriberen, de automatische modus detecteert hem voor elk fragment.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Meertalig</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Bevat de audio meerdere talen, dan is het aan te raden deze optie met een meertalig model te gebruiken.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Bevat de audio-inhoud meerdere talen, dan wordt elke regel getranscribeerd in de gesproken taal.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Een streamingmodel kiezen</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Een streamingtaal kiezen</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Taal automatisch detecteren</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Nieuwe regel bij taalwissel</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Bij whisper.cpp of de realtime transcriptie van Apple met automatische taal een nieuwe regel beginnen als de taal wisselt.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Niet gedecodeerd</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Voer een getal in.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Beam size is -1 voor greedy decoding, of minstens 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Context is 0 of meer tokens.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>GPU-versnelling</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Op apparaten met Apple silicon wordt GPU-versnelling aanbevolen; die is veel sneller.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Is de uitvoer in vereenvoudigd Chinees, dan kun je een prompt in traditioneel Chinees instellen zoals deze:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>VAD inschakelen vermindert hallucinaties van het model in de meeste opnamen met lange stiltes of achtergrondruis.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>Dit is een verouderde functie. Vanaf v1.1 splitst whisper.cpp de audio zelf op spraakactiviteit.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Sjabloon voor Whisper AI-parameters: de standaardparameters passen bij de meeste projecten; de andere sjablonen stemmen het decoderen af op hun doel.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Afbreking</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Nieuw segment</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Niet afbreken</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>BBC-ondertitelformaat: één regel beperkt tot 37 tekens.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Het maximale aantal tekens van de ondertitel per rij instellen; langere rijen worden afgebroken volgens de afbreekmodus.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>tekens</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>Regelafbreking werkt niet met CJK-tekens</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Opslaan als nieuwe voorinstelling</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>De huidige paneelinstellingen als voorinstelling opslaan, zodat ze snel op andere projecten kunnen worden toegepast.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Naam van voorinstelling</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Voorinstelling op project toepassen</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>De modelinstellingen van het huidige project als voorinstelling opslaan voor hergebruik.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Voorinstelling overschrijven</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>De huidige voorinstelling overschrijven met de laatste modelinstellingen van dit project.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Voorinstellingen van het systeemtype kunnen niet worden verwijderd</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>We raden aan voorinstellingen te gebruiken als je vertrouwd bent met de modelinstellingen.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Gebruik je maar één taal en vaste parameters, stel ze dan één keer in de standaardvoorinstelling in; nieuwe projecten volgen die.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Voorinstelling ontkoppelen</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Voor het wisselen van taal is een herstart nodig. Quillon nu opnieuw starten?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Taal van de interface</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Pictogram in statusbalk</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Lichte modus</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>Standaard is de donkere modus</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Geluid afspelen</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Geluid afspelen als batchtranscriptie klaar is</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Ondertitelstijl van de videovoorvertoning in de editor instellen</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>Het pictogram in de statusbalk kan de opnamestatus tonen en geeft snel toegang tot live-transcriptie.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Labels hoofdwerkbalk verbergen</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Alleen de actiepictogrammen tonen en de labels van de hoofdwerkbalk verbergen.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Actief blijven</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Quillon op de achtergrond laten draaien als het hoofdvenster wordt gesloten</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Starten bij inloggen</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Bij de optie Actief blijven moet het pictogram in de statusbalk zichtbaar zijn, anders is de app niet bereikbaar.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Schermbeveiliging voorkomen</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Schermbeveiliging of slaapstand voorkomen tijdens het transcriberen.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Kijk op de website van je e-mailprovider voor de SMTP-server en poort.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Sommige mailservers gebruiken ook een e-mailadres als account</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Naam afzender</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>E-mail afzender</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>E-mailadres van de verzendende mailbox; e-mails gaan ook daarheen als er geen ontvanger is ingesteld.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>SMTP-instellingen</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Gebruik hier niet je hoofdwachtwoord van je e-mail; maak een app-specifiek wachtwoord of een aparte mailbox.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Verzonden naar</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Voorbeeld van SMTP-serverinstellingen van Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>App-specifiek wachtwoord gebruiken</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Formaat voor ondertitels in voorvertoning</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>De ASS-stijlsleutel voor de originele tekst is &quot;Style: ORI&quot;, voor de vertaling &quot;Style: TRA&quot;.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Je kunt deze opties uitschakelen om geen gebruiks- of crashgegevens meer te verzenden.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. De analysefunctie registreert anonieme gebruiksgebeurtenissen, zoals welke functies worden gebruikt, om de app te verbeteren.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>Analyse gebruikt de Mixpanel-SDK en crashrapporten de Sentry-SDK; op dit systeem blijven beide alleen in het lokale logboek.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Wijzigingen in de privacyinstellingen werken pas na een herstart.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Nieuwe uitvoermodus</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Vanaf v6.5 kan de nieuwe threadmodus de inferentiesnelheid verbeteren; zet hem uit als je problemen hebt.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>Lettergrootte wordt gebruikt om de SRT-lettergrootte te synchroniseren en beïnvloedt de voorvertoning en de video met ingebrande ondertitels.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Tekstmodus</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Gebruiken voor transcriptie</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Gebruiken voor vertaling</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Projectgroep</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Gedrag</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Meest gebruikt</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Alle talen</translation>
    </message>
    <message id="textAsia">
        <source>Asia</source>
        <translation>Azië</translation>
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
        <translation>Midden-Oosten</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Bepalen welke talen in de taalkiezers kunnen worden gekozen voor transcriptie en vertaling.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>URL testen</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Schrijf je eigen JavaScript om de ondertitelrijen in batch te verwerken.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Automatisch een nieuwe snapshot maken telkens als je een live-transcriptie start, zodat elke sessie haar eigen rijen houdt.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Veel gegevensrijen tonen kan vertraging geven, en een nieuwe snapshot per sessie houdt de editor snel.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Globale sneltoetsen</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Is het venster voor realtime transcriptie niet open, dan opent de sneltoets eerst het venster van het standaardstreamproject.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Standaardstreamproject</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Minivenster openen</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Venstermodus wisselen</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Opname starten of stoppen</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Automatisch nieuwe snapshot</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>De optie OpenAI Realtime inschakelen in de enginekiezer voor realtime transcriptie.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Enginekiezer verbergen</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Downloadprogramma</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Voorvertoning vertaalkiezer</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Ondersteunt veelgebruikte vertaalengines en ook grote taalmodellen en vertaling op het apparaat.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Gebruik je maar één vertaalengine, dan kun je dit inschakelen om de enginekiezer in de vertaalwidget te verbergen.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Voorvertoning van de vertaalwidget in de ondertiteleditor</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Raak eerst vertrouwd met de basisfuncties voordat je plug-ins inschakelt; elke plug-in voegt eigen opties aan de app toe.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Het venster voor live-transcriptie snel openen met een globale sneltoets, ook als Quillon op de achtergrond draait.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>De optie voor de Deepgram-engine inschakelen in de enginekiezer voor transcriptie.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Transcriptiemodellen</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon ondersteunt meerdere populaire transcriptie-engines: whisper.cpp, Parakeet, de spraakherkenning van het systeem en Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Opname van scherm en systeemaudio</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Alleen opname van systeemaudio</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>Realtime transcriptie vereist macOS 13 of later en toestemming voor schermopname om het scherm en de audio van apps op te nemen.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>Op macOS 14.2 of later kun je alleen de toestemming voor opname van systeemaudio inschakelen, om de audio van apps zonder het scherm op te nemen.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>In app-modus kun je audio van de microfoon samen met de audio van de app opnemen en transcriberen.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Herstart vereist</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Video-info ophalen</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Meer informatie</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Sleep om de exportvolgorde te wijzigen; gecombineerde bestanden volgen deze volgorde.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>Een sjabloon moet een menunaam hebben om hier te staan.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Combineren tot één wijzigt automatisch de ondertiteltijden, zodat elk project aansluit op het einde van het vorige.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Exportformaat</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Batch-instelling</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Geselecteerde projecten in batch wijzigen</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Tijdbereik van de rijen in batch vergroten of verkleinen, in milliseconden: positieve waarden schuiven naar later, negatieve naar eerder.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Je kunt met de ondertitelvertraging van de videovoorvertoning eerst de juiste verschuiving vinden.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>De strategie met projectarrays werkt alleen met een sjabloon; kies een sjabloon.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>De sjablooneditor heeft eerst een project nodig; open een project en bewerk daar het sjabloon.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Eén project, één bestand</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Ondertitels van projecten combineren tot één bestand</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Sjabloon met projectarrays</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Sjabloonstrategie met projectarrays: het sjabloon krijgt alle projecten tegelijk, in &quot;projects&quot;.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Vertaling met origineel samenvoegen</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>De vertaalde tekst met de originele tekst samenvoegen; aanbevolen voor exports die beide op één regel tonen.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Origineel splitsen</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Regels met zowel originele als vertaalde tekst splitsen en de tweede regel naar het vertaalveld verplaatsen.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Naar boven verplaatsen</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Op basis van gangbare leestekens aan het zinseinde de rijen splitsen en samenvoegen, zodat elke rij hele zinnen bevat.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Afbreken op tekens</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Past de regelafbrekingen binnen een ondertitel aan op basis van het opgegeven maximum aantal tekens per regel.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Max. tekens</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Vertaalveld afbreken</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Naar onderen verplaatsen</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Opgemaakte tekst plakken</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Tekst in 3 kolommen (tijd, spreker, tekst), gekopieerd uit andere apps, als rijen plakken.</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Herschikken op sprekertrefwoorden</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Sprekertags die met &quot;Sxxx:&quot; beginnen aan het begin van elke rij naar de sprekerkolom verplaatsen.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Muziekondertitels wissen</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Alle velden doorzoeken en, als een volledige veldregel overeenkomt met muziektekens (zoals &quot;♪&quot; of &quot;[Music]&quot;), de rij wissen.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Batchconfiguratie van projectparameters voltooid</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Batchvertaling</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Samenvoegen op opeenvolgende sprekers</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Opeenvolgende segmenten van dezelfde spreker met elkaar samenvoegen.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Gescheiden door regelafbrekingen</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Meertalig, 77,7 MB. Het snelste model met de laagste nauwkeurigheid; goed voor snelle tests.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>De CoreML-encoder van 15 MB eenmalig compileren vóór het eerste gebruik; dat duurt even.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Meertalig, 148 MB. Snel, met redelijke nauwkeurigheid bij duidelijke spraak.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>De CoreML-encoder van 38 MB eenmalig compileren vóór het eerste gebruik; dat duurt even.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Meertalig, 488 MB. Een goede balans tussen snelheid en nauwkeurigheid.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>De CoreML-encoder van 168 MB eenmalig compileren vóór het eerste gebruik; dat kan een paar minuten duren.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Meertalig, 1,53 GB. Hoge nauwkeurigheid, langzamer en meer geheugen nodig.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>De CoreML-encoder van 569 MB eenmalig compileren vóór het eerste gebruik; dat kan enkele minuten duren.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Meertalig, 3,09 GB. Het eerste grote model: hoge nauwkeurigheid, langzaam.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>De CoreML-encoder van 1,18 GB eenmalig compileren vóór het eerste gebruik; dat kan lang duren.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Meertalig, 3,09 GB. Het verbeterde grote model, met betere nauwkeurigheid in alle talen.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>De CoreML-encoder van 1,18 GB eenmalig compileren vóór het eerste gebruik; dat kan lang duren.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Meertalig, 3,10 GB. Het nauwkeurigste model, en het langzaamste en zwaarste.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>De CoreML-encoder eenmalig compileren vóór het eerste gebruik; dat kan lang duren.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Meertalig, 1,62 GB. Bijna de nauwkeurigheid van Large v3, tegen een veelvoud van de snelheid.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>De CoreML-encoder van 1,18 GB eenmalig compileren vóór het eerste gebruik; dat kan lang duren.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (Engels)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Alleen Engels, 77,7 MB. Het snelste Engelse model.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>De CoreML-encoder van 15 MB eenmalig compileren vóór het eerste gebruik; dat duurt even.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (Engels)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Alleen Engels, 148 MB. Snel en nauwkeuriger in het Engels dan het meertalige Base.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>De CoreML-encoder van 38 MB eenmalig compileren vóór het eerste gebruik; dat duurt even.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (Engels)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Alleen Engels, 488 MB. Een goede balans tussen snelheid en nauwkeurigheid voor Engels.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>De CoreML-encoder van 163 MB eenmalig compileren vóór het eerste gebruik; dat kan een paar minuten duren.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (Engels)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Alleen Engels, 1,53 GB. Hoge nauwkeurigheid voor Engels, langzamer.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>De CoreML-encoder van 567 MB eenmalig compileren vóór het eerste gebruik; dat kan enkele minuten duren.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Deze gegevens zijn het laatst gebruikt door een nieuwere versie van Quillon, die deze versie mogelijk niet goed leest. Er is niets gewijzigd. Start de nieuwere versie opnieuw, of zet de gegevens opzij: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Het databasebestand is beschadigd en is ongewijzigd gelaten: %1

Zet het terug uit een back-up of verplaats het, en start Quillon daarna opnieuw.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon kon niet starten.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon kon niet starten: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>De wijziging is niet opgeslagen: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>de schijf met de gegevens van Quillon is vol</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>er kan niet in de gegevensmap van Quillon worden geschreven</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>de schijf met de gegevens van Quillon kon niet lezen of schrijven</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>de gegevens van Quillon konden niet worden geschreven</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>de database van Quillon &quot;%1&quot; is vervangen door een ander bestand terwijl Quillon draaide</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>de database van Quillon &quot;%1&quot; is verplaatst of verwijderd terwijl Quillon draaide</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>de gegevensmap van Quillon &quot;%1&quot; is vervangen door een andere map terwijl Quillon draaide</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>de gegevensmap van Quillon &quot;%1&quot; is verplaatst of verwijderd terwijl Quillon draaide</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>de database van Quillon &quot;%1&quot; is verplaatst naar &quot;%2&quot; terwijl Quillon draaide</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>de gegevensmap van Quillon &quot;%1&quot; is verplaatst naar &quot;%2&quot; terwijl Quillon draaide</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, dus er is niets geschreven in wat daar nu staat. Wat Quillon had, is bewaard in &quot;%2&quot;. Sluit Quillon af en start het opnieuw om verder te gaan</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, dus er is niets geschreven in wat daar nu staat. Sluit Quillon af en start het opnieuw om verder te gaan</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon slaat geen wijzigingen meer op: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>Er kan niet in de gegevensmap van Quillon worden geschreven, dus er wordt geen wijziging bewaard: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Een andere Quillon gebruikt deze gegevens en reageert niet, dus deze is niet gestart: %1

Sluit de andere af of wacht tot die gestart is, en probeer het dan opnieuw.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Het databasebestand was leeg, dus de eerdere projecten zijn niet gevonden; Quillon is gestart zoals bij de eerste keer: %1

Als u een back-up van het bestand hebt, sluit Quillon dan af en zet die terug.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>Het mediabestand ‘%1’ is gewijzigd sinds het project is gemaakt: het duurt nu %2, eerder %3. De rijen die na %2 eindigen zijn gemarkeerd.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>Het mediabestand ‘%1’ is niet het bestand waarvan het project is gemaakt: het is nu %2, eerder %3, en de duur kan niet worden gelezen.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Deze rij eindigt na het einde van de media, die nu %1 duurt.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>Het inlezen van dit bestand werd afgebroken toen het programma stopte. Klik op ‘Bestand opnieuw inlezen’ om het vanaf het begin in te lezen.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Dit project wachtte in de wachtrij toen het programma stopte. Start het om het uit te voeren.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Bestand opnieuw inlezen</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>De sleutelhanger heeft de sleutel niet bewaard: hij wordt gebruikt tot Quillon stopt en bij de volgende start opnieuw gevraagd.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>De sleutelhanger heeft het wachtwoord niet bewaard: het wordt gebruikt tot Quillon stopt en bij de volgende start opnieuw gevraagd.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>De realtimedienst hoort het geluid van apps en het scherm, niet de microfoon: kies een app of het scherm als bron, of een andere engine voor de microfoon.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>De opname is gestopt: de realtimedienst heeft de verbinding twee keer achter elkaar verbroken. Start opnieuw zodra de dienst antwoordt.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>Het databasebestand kan niet worden geopend en is gelaten zoals het was: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Audio-extractie mislukt</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>Bezig</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Geen&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>De speler kon een instelling niet toepassen: %1 (code %2, optie &quot;%3&quot;).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>Het scherm kan niet actief worden gehouden tijdens het afspelen van video (code %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>De tijdspanne is te kort om elk deel minstens 1 ms te geven. Er is niets gewijzigd.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>Naar nieuw venster verplaatsen</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Andere tabbladen sluiten</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Alle tabbladen sluiten</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>Naar hoofdvenster verplaatsen</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>De editor van dit project opent hier.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Downloadpagina openen</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Je bent up-to-date.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Delen via e-mail</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Gebruiksanalyse toestaan</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Foutrapportage toestaan</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Lokaal logboek bijhouden</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>De eindtijd ligt vóór de begintijd.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Typ een bereik als &quot;00:00:01,500 - 00:00:03,000&quot;.</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Webadressen kunnen nog niet worden toegevoegd: aan het downloaden van media van het web wordt nog gebouwd. Download het bestand zelf en voeg het daarna hier toe.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Voor het controleren op updates is het adres van een updatefeed nodig, en er is er geen ingesteld.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Je feedback wordt op deze computer bewaard, in het bestand hieronder. Er wordt niets verzonden en niemand zal antwoorden; voeg het bestand toe aan een eigen melding als je wilt dat iemand het leest.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Feedback opslaan</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Opslaan...</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Op deze computer opgeslagen</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>Het resultaat van de sprekerherkenning gaf geen enkele rij een spreker; de sprekerslijst is ongewijzigd.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Adres van updatefeed</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>De updatefeed heeft een https://-adres nodig.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Controleren op updates mislukt</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Alleen https- en e-mailadressen worden geopend.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>De SMTP-poort moet tussen 1 en 65535 liggen</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>De sleutelbos heeft het wachtwoord niet bewaard.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Bij elke start van de app controleren op beschikbare updates.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Debuginfo van yt-dlp ophalen</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Omgeving controleren</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Voor de meeste video&apos;s heeft de volledige versie FFmpeg nodig om video en audio te combineren. Installeer het pakket ffmpeg met de pakketbeheerder van je systeem.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>De installatieopdracht kopiëren</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>De programma&apos;s ffmpeg, ffprobe en deno moeten in dezelfde map staan: die map wordt aan yt-dlp doorgegeven. deno is optioneel.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Het is aan te raden cookies in te stellen met een cookiebestand, omdat het lezen van de cookies van een browser kan mislukken terwijl de browser draait en om het wachtwoord van de sleutelbos kan vragen.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube ververst accountcookies vaak op open browsertabbladen: exporteer ze vanuit een privévenster en sluit dat venster daarna.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp niet geïnstalleerd</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Installeer het met je pakketbeheerder of stel het pad naar je eigen yt-dlp in bij de modus Aangepast (bijvoorbeeld: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>yt-dlp kan niet worden uitgevoerd: het bestand is niet uitvoerbaar</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp antwoordde niet op tijd</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Alleen http- en https-adressen kunnen worden gedownload</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Geef de URL op van de video die je wilt downloaden</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Downloadtaak al gestart</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg is niet geïnstalleerd; met FFmpeg komen geavanceerde formaten beschikbaar, zoals samengevoegde video en audio en omzetten naar MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Toont debuginformatie over HTTP-verkeer, vooral om te controleren of cookies worden meegestuurd. Cookie- en autorisatiewaarden worden verborgen.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>Omzetten naar MP4</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Beschikbare formaten</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Niet beschikbaar op dit systeem.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>Vertaling op het apparaat is niet beschikbaar op deze computer. Kies een andere vertaalengine voor dit project.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>De desktop vraagt het bij de start van de opname</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>Live-transcriptie van andere toepassingen neemt het scherm en hun geluid op. Op X11 kan het scherm zonder vragen worden opgenomen; op Wayland vraagt de desktop telkens om je toestemming als een opname begint.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>Live-transcriptie kan ook alleen het geluid van andere toepassingen opnemen, zonder het scherm. Detecteren controleert of de geluidsserver het doorgeeft.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Openen met standaardtoepassing</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Alleen de eerste %1 van het bestand worden getoond.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Eén ondertitel is overgeslagen omdat de tijdregel niet kon worden gelezen (regel %1). De andere ondertitels zijn geïmporteerd.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Ondertitelinstellingen (positie, grootte, uitlijning) zijn weggelaten, omdat rijen ze niet bewaren: %1 (regels %2). De tekst en tijden van de ondertitels zijn geïmporteerd.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Ondertitels overgeslagen omdat hun tijdregels niet konden worden gelezen: %1 (regels %2). De andere ondertitels zijn geïmporteerd.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Systeemherkenner (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Modellen van de systeemherkenner</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Er is geen model van de systeemherkenner geïnstalleerd voor %1. Installeer het Debian-pakket %2 om het toe te voegen.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>De systeemherkenner heeft geen model voor %1; alleen talen waarvan het model is geïnstalleerd kunnen worden gebruikt.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Geen netwerk nodig: de systeemherkenner (pocketsphinx) en het Engelse model ervan zijn geïnstalleerd.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>De systeemherkenner gebruiken</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>Een whisper.cpp-modelbestand (.bin) toevoegen dat je al hebt: Voorkeuren › Modellen › WhisperCPP › Lokaal › Toevoegen (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Knippunten</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>het voltooide bestand kan niet worden gelezen (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>het voltooide bestand duurt %1 in plaats van %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>De export kan niet worden opgeslagen over de media waarvan hij is gemaakt (&quot;%1&quot;). Kies een andere naam.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Deze desktop heeft geen deelmenu voor tekst: kopieer de rijen (Ctrl+C) en plak ze waar ze moeten komen.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>Live-transcriptie met %1 is niet beschikbaar op deze computer.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Het livemodel kon niet worden geladen: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>Het modelbestand %1 in %2 ontbreekt of is beschadigd.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>De opname kon niet starten: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>De opname is gestopt: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Geen enkele geluidsserver gaf antwoord: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>De geluidsserver reageert niet meer.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>Het invoerapparaat %1 is niet aangesloten.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>Het invoerapparaat %1 is verdwenen.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Het opnamebestand kon niet worden geschreven: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>De schijf is vol, dus de opname is gestopt. Wat tot dan toe is opgenomen, is bewaard in %1</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Een opname werd afgebroken toen het programma de vorige keer stopte. Wat er werd opgenomen, is hersteld en bewaard: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>De realtimedienst was niet op tijd gereed, dus de opname is gestopt.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>De realtimedienst heeft de verbinding gesloten.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>De rijen zijn buiten de editor gewijzigd, dus de geschiedenis voor ongedaan maken begint hier opnieuw.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Elke ondertitel gaat naar de rij met zijn begin- en eindtijd:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Elke ondertitel gaat naar de rij met zijn nummer, van boven in de tabel geteld:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Rij %1 (%2): &quot;%3&quot; wordt &quot;%4&quot;</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Ondertitel %1 (%2) heeft de tijden van geen enkele rij en wordt overgeslagen.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Ondertitel %1 (%2) heeft geen rij met zijn nummer en wordt overgeslagen.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… en nog %1</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Er is nog niets om ongedaan te maken.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>De systeemprompt kon niet aan de realtimedienst worden doorgegeven, dus de opname is gestopt: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 speelt geen geluid af: alle programma&apos;s worden opgenomen.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>Het programma %1 draait niet.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>Het programma %1 is afgesloten.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>De e-mail met de trefwoordmelding kon niet worden verzonden: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Dit is geen bruikbaar e-mailadres: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>Het opgenomen venster is gesloten.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>Het opgenomen venster is van grootte veranderd.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>Het delen van het scherm is beëindigd: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>Het gedeelde scherm stuurt geen beeld.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Het delen van het scherm is afgewezen.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>Het delen van het scherm is geweigerd: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Er antwoordt geen dienst voor schermdelen op deze desktop.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>De dienst voor schermdelen antwoordde niet op tijd.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>De dienst voor schermdelen heeft geen scherm toegewezen.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Opnieuw kiezen</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Laatst gedeeld: een volledig scherm</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Laatst gedeeld: een venster</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>De desktop vraagt bij de start wat er gedeeld wordt.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>Het opgenomen beeldscherm is niet meer aangesloten.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>Het op te nemen venster heeft geen grootte.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>Het op te nemen venster ligt buiten het scherm.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Het scherm kan niet worden opgenomen: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>De audiosporen konden niet worden gemengd, dus de opname houdt ze gescheiden: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Voer de sleutel van de realtimedienst in.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>De realtimedienst was niet op tijd gereed.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Deze vertaalengine kan hier niet draaien. Kies een andere vertaalengine voor dit project.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>De geluidsserver geeft het geluid van andere toepassingen door: live-transcriptie kan het opnemen.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Gelezen als %1: het bestand noemt zijn codering niet.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Geen tekenset leest elke byte van dit bestand, dus de tekst is onbekend.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Sommige tekens hebben geen plaats in %1, dus het bestand is als UTF-8 opgeslagen.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Geen ondertitelformaat voor de bestandsextensie &quot;%1&quot;</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>Het ondertitelnummer op regel %1 is geen geheel getal</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Onleesbare tijdregel op regel %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Onleesbare tijdregel aan het einde van het bestand</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>Ondertitel eindigt voordat hij begint op regel %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Ondertitel eindigt voordat hij begint aan het einde van het bestand</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Ondertitel zonder tijd of tekst op regel %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Ondertitel zonder tijd of tekst aan het einde van het bestand</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Ondertitel zonder tekst op positie %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Geen ondertitelbestand van dit formaat</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Dit .sub-bestand bevat ondertitelafbeeldingen (VobSub), geen tekst; alleen tekstondertitels kunnen worden gelezen</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>Het ondertitelbestand eindigt midden in een ondertitel</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>De tekst is niet geldig in de gekozen tekstcodering</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Dit ondertitelformaat heeft geen tekstvorm</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Dit ondertitelformaat kan alleen worden gelezen</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>SRT-sjabloon</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Tekst met sprekers</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Oorspronkelijke grootte</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Live transcriptie met %1 heeft nog geen model. Kies er een onder ‘%2’ in het onderdeel ‘%3’ van de live-opties.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Live transcriptie met %1 heeft nog geen taal. Kies er een onder ‘%2’ in het onderdeel ‘%3’ van de live-opties.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>De sleutelbos antwoordt niet: opgeslagen sleutels (van de vertaal-, transcriptie-, e-mail- en LLM-diensten) kunnen nu niet worden gelezen of opgeslagen. Vraagt hij om zijn wachtwoord, vul het dan in; start anders de sleutelbos opnieuw of meld je opnieuw aan. Over een paar seconden wordt het opnieuw gevraagd.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>De realtimedienst heeft de sleutel geweigerd (%1). Controleer de sleutel in de realtime-instellingen.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>De realtimedienst heeft de verbinding gesloten: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>De realtimedienst heeft de verbinding geweigerd (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>De realtimedienst heeft de verbinding gesloten voordat die open was. Controleer de sleutel en het adres in de realtime-instellingen.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>De verbinding met de realtimedienst is mislukt: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>De realtimedienst heeft een bericht gestuurd dat geen tekst is.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>De verbinding met de realtimedienst is verbroken.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>De realtimedienst heeft een bericht gestuurd dat niet kon worden gelezen: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>De verbinding met de realtimedienst is beëindigd.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>De gebeurtenis kon niet worden geschreven: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>De verbinding met de realtimedienst is niet open.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Vensters van 200 pixels hoog of minder staan niet in de lijst (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Geen venster van %1 kan worden opgenomen: vensters van 200 pixels hoog of minder worden weggelaten. Maak er een hoger of neem een scherm op.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>Het programma %1 toont geen venster om op te nemen. Open er een of neem een scherm op.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>De automatische export van ‘%1’ is niet uitgevoerd: kies een exportmap in de automatiseringsinstellingen.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>De automatische export van ‘%1’ is niet uitgevoerd: de exportmap %2 is niet bereikbaar.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>De automatische export van ‘%1’ is niet uitgevoerd: kies in de automatiseringsinstellingen wat er geëxporteerd wordt.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Standaard</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>build</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Hopelijk verbetert dit uw productiviteit.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Stopwoorden verwijderen</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Rijen samenvoegen tot zinnen</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Sprekersnamen in hoofdletters</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Onvertaalde rijen</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Alle rijen vertalen</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Vorige scène</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Volgende scène</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Vertaling tonen</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Golfvorminstellingen</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Voorvertoning links van de tabel</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Voorvertoning rechts van de tabel</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Symbolische koppeling</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Zoeken in:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Bestanden van type:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Bovenliggende map</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Nieuwe map maken</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Lijstweergave</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Detailweergave</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Gewijzigd op</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Map:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Recente locaties</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Verborgen bestanden tonen</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Elk fragment bevat precies de beelden van zijn bereik: alleen de beelden van een knip tot het volgende keyframe en enkele voor het einde worden gecodeerd, de rest wordt ongewijzigd gekopieerd (media die niet zo te kopiëren zijn, worden in hun geheel gecodeerd).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>Het beeld is gecodeerd als %1: er is geen encoder voor het beeld van de bron geïnstalleerd.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Het bestand is nu %1.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>Het bestand is nu %1 lang, %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Het bestand is gewijzigd nadat dit project ervan is gemaakt: het project bevat wat het bestand eerder bevatte. Voeg het bestand opnieuw toe voor een project van het bestand zoals het nu is.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Het bestand is korter geworden nadat dit project ervan is gemaakt: het project bevat wat het bestand eerder bevatte. Voeg het bestand opnieuw toe voor een project van het bestand zoals het nu is.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon wordt afgesloten, dus er is niets geopend. Start het opnieuw zodra het is afgesloten.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>De sleutelbos heeft de sleutel niet bewaard, dus die is niet opgeslagen.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Dit is het bestand waaruit het project &quot;%1&quot; is gemaakt.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Deze bestanden bestaan al:
%1
Wilt u ze vervangen?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (leest dit bestand niet)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Gelezen als %1, bewerkt</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Opnieuw lezen</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>De rijen van %1 zijn gewijzigd nadat het bestand is gelezen. Opnieuw lezen als %2 maakt de rijen opnieuw; de gewijzigde rijen blijven bewaard als de versie ‘%3’.</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1 kan niet als %2 worden gelezen: sommige bytes zijn daarin geen tekst.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Gelezen als %1, zoals gekozen.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Gelezen als %1: het bestand noemt zijn codering niet. ‘Opnieuw openen met codering’ in het menu van het project leest het in een andere.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Opnieuw openen met codering…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Er is niets vervangen: geen getoonde rij bevat ‘%1’.</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>Het bestand is leeg: het bevat geen ondertitels.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Er kon geen ondertitel uit het bestand worden gelezen: het bevat geen ondertitels met tijden.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Niet toegevoegd, want een project wordt alleen gemaakt van audio- en videobestanden en van SRT- en FCPXML-ondertitelbestanden:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>in de map ‘%1’ kan niet worden geschreven (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>De clip kon niet worden gemaakt.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>De speler kan de ondertitels niet tonen: hun bestand kon niet worden geschreven. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>De laatste uitvoering werd afgebroken toen het programma stopte. Start het project om het opnieuw uit te voeren.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>De laatste uitvoering werd afgebroken toen het programma stopte; de rijen die ze al had opgeslagen, blijven bewaard. Start haar om verder te gaan waar ze stopte.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>De snapshot is niet gemaakt: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Je wijziging is niet opgeslagen: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Dit bestand is als project toegevoegd en wacht daarop: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Deze bestanden zijn als projecten toegevoegd en wachten daarop: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>Het bestand kan niet worden opgeslagen over de media van het project ‘%2’ (‘%1’). Kies een andere naam.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>De server van het adres heeft de verbinding geweigerd.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>De servernaam van het adres is onbekend: controleer het adres en het netwerk.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>De server antwoordde niet op tijd.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>De pagina van het adres bestaat niet (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>De server staat niet toe dat deze pagina wordt gelezen.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>De downloader vindt geen media op dit adres.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>De downloader kon de media op dit adres niet ophalen; zijn antwoord staat in het downloadlogboek.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>De downloader stopte zonder het bestand dat hij noemde: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Opzoeken in lijsten en tekenreeksen (first, last, count, op index)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>Met het stuurteken ‘+’ blijft witruimte ervoor behouden.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>Met het stuurteken ‘-’ wordt witruimte erna verwijderd.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>Een where-expressie filtert de elementen weg waarvoor ze onwaar is.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>Het for-blok zet enkele variabelen die in de lus beschikbaar zijn.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>waar bij de eerste doorgang van de lus</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>waar bij de laatste doorgang van de lus</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>de huidige doorgang van de lus (vanaf 1 geteld)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>de huidige doorgang van de lus (vanaf 0 geteld)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>het totale aantal doorgangen van de lus</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if of ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>voor opmerkingen die niet in de uitvoer van de sjabloon komen</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>De miniaturen moeten eerst in de ondertiteleditor worden gemaakt</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Sjabloon %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>SRT-indeling</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n project</numerusform><numerusform>%n projecten</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>%n editor openen?</numerusform><numerusform>%n editors openen?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n regel</numerusform><numerusform>%n regels</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n fragment</numerusform><numerusform>%n fragmenten</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n item</numerusform><numerusform>%n items</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n model</numerusform><numerusform>%n modellen</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Gereedschap</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Naar de laatste regel scrollen</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Verlagen</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Verhogen</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Afspeelknoppen tonen of verbergen</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Downloaden van %1 geweigerd: alleen https-adressen zijn toegestaan.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Het modelbestand kan niet worden geschreven: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>Het gedownloade bestand is te klein (%1 bytes) om een model te zijn.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Het modelbestand kan niet worden gelezen: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>Het gedownloade bestand is beschadigd: de controlesom komt niet overeen met de gepubliceerde. Er is niets vervangen.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>Het gedownloade bestand is geen bruikbaar model: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Het modelbestand kan niet op zijn plaats worden gezet: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Het downloaden van het model is afgebroken.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>De modelserver antwoordde %1 voor %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>De modelserver stuurde de download door naar een ander adres (%1), wat niet is toegestaan.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>De download van het model is onvolledig: %1 van %2 bytes zijn aangekomen.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>De bestandsnaam van het model ‘%1’ is niet toegestaan.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Voor %1 is geen controlesom bekend, dus het kan niet veilig worden gedownload.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>modelbestand niet gevonden</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>geen modelbestand (een map of een speciaal bestand)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>modelbestand is leeg (0 bytes)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>modelbestand niet leesbaar (toegang geweigerd)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>geen GGUF-modelbestand</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>Het verzoek kreeg %1 seconden lang geen gegevens en is beëindigd.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>De rol ‘%1’ kreeg geen antwoord op %2 van %n verzoek: %3</numerusform><numerusform>De rol ‘%1’ kreeg geen antwoord op %2 van %n verzoeken: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>de dienst antwoordde met een lege tekst</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>het antwoord van de dienst is %1 tekens lang, voor een tekst van %2 tekens</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>De notitie zou %1 tekens lang worden, meer dan de %2 die een notitie bevat; ze is gelaten zoals ze was.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>Het antwoord op de test is geen vertaling: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Deze video moet helemaal opnieuw worden gecodeerd (%1): reken op %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>%1-video</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>open beeldgroepen (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>een gedraaid beeld</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>een geïnterlinieerd beeld</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>een ongebruikelijk beeldformaat</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>een ongebruikelijk profiel</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>%1-container</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>uitvoer in een ander bestandstype</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>het beeld is niet de eerste stream</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>ongeveer %n min</numerusform><numerusform>ongeveer %n min</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>ongeveer %n s</numerusform><numerusform>ongeveer %n s</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>De online modelcatalogus kon niet worden opgehaald: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>De online modelcatalogus kon niet worden gelezen.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>De Deepgram-dienst antwoordde HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Geen antwoord ingevuld: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>De transcriptie van &quot;%1&quot; is gestopt: %2. De al geschreven regels blijven bewaard en ze kan opnieuw worden gestart.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Projecten verwijderen…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Projecten herstellen…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>het is geen database die deze versie van Quillon kan lezen</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Projecten verplaatsen…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Projecten in de wachtrij plaatsen…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Projecten toevoegen…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>De map ‘%1’ is alleen-lezen: er kan niets in worden geschreven.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon heeft geen recht om in de map ‘%1’ te schrijven.</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>‘%1’ is een bestand, geen map.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>De map ‘%1’ kon niet worden gemaakt.</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Kies een map waarin QuickCut kan schrijven.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>De voorinstelling &quot;%1&quot; noemt een engine die deze versie niet kent; ze is weggelaten.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>De voorinstelling &quot;%1&quot; bevat een instelling die deze versie niet kent; ze is weggelaten.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Het project &quot;%1&quot; noemt een engine die deze versie niet kent; het is weggelaten.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>Het project &quot;%1&quot; bevat een waarde die deze versie niet kent; het is weggelaten.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>Wachtend, nog niet toegevoegd (%1): %2. Ze worden toegevoegd zodra wijzigingen weer kunnen worden opgeslagen.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>Een rij van het project &quot;%1&quot; bevat een waarde die deze versie niet kent; die is weggelaten uit de editor.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Fragment %1, %2 tot %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>De samengevoegde video ‘%1’ kon niet worden gemaakt.</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>De samengevoegde audio ‘%1’ kon niet worden gemaakt.</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Deze fragmenten zijn opnieuw gecodeerd, in lagere kwaliteit dan een kopie van de bron, omdat het knippen op sleutelbeelden mislukte:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Deze video moet helemaal opnieuw worden gecodeerd (%1): nog %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Deze video moet helemaal opnieuw worden gecodeerd (%1): nog %2. Het gaat trager dan eerst verwacht (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Deze video moet helemaal opnieuw worden gecodeerd (%1): nog %2. Het gaat sneller dan eerst verwacht (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>vb.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>of</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>naam van spreker</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Dit is de eerste spreker.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – vertaling (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segmenten (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Transcript (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown &amp; miniatuur</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML &amp; miniatuur</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>Sprekersfilter</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Projectlijst (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Projectlijst (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Leesmij</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>kan
 kan--&gt; kan niet</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Kies eerst een sjabloon: het exportformaat is ‘Sjabloon’ en er is geen sjabloon gekozen.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>Het sjabloon ‘%1’ schrijft de regels van één project en doorloopt ‘projects’ niet, dus de strategie ‘%2’ zou geen enkel project schrijven. Kies een sjabloon dat ‘projects’ doorloopt (zoals ‘Project Array Markdown’) of een andere strategie.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n bestand geschreven.</numerusform><numerusform>%n bestanden geschreven.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n project heeft geen transcriptie en is overgeslagen: %1.</numerusform><numerusform>%n projecten hebben geen transcriptie en zijn overgeslagen: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n gewiste regel is uit de SRT weggelaten.</numerusform><numerusform>%n gewiste regels zijn uit de SRT weggelaten.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n gevolgde map</numerusform><numerusform>%n gevolgde mappen</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n projectgroep</numerusform><numerusform>%n projectgroepen</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>De voorinstelling ‘%1’ is verwijderd. Wat haar gebruikte, krijgt voortaan de standaardinstellingen: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Deze regel begint voordat de regel erboven eindigt.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n regel zou vóór 0:00 komen en daar worden afgekapt.</numerusform><numerusform>%n regels zouden vóór 0:00 komen en daar worden afgekapt.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n regel zou geen lengte meer hebben.</numerusform><numerusform>%n regels zouden geen lengte meer hebben.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n regel zou beginnen voordat de regel erboven eindigt.</numerusform><numerusform>%n regels zouden beginnen voordat de regel erboven eindigt.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>De regels toch verschuiven? Die regels worden in de tabel gemarkeerd.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Deze media heeft geen geluid, dus er is geen golfvorm.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>Het project ‘%1’ heeft geen media om deze regel uit af te spelen.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>de transcriptie van de dienst is %1 tekens lang, voor %2 seconden spraak</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n liveresultaat is niet geschreven: %1</numerusform><numerusform>%n liveresultaten zijn niet geschreven: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n project nam de instellingen van ‘%1’ over.</numerusform><numerusform>%n projecten namen de instellingen van ‘%1’ over.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n project kreeg het downloadformaat met ‘%1’.</numerusform><numerusform>%n projecten kregen het downloadformaat met ‘%1’.</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n project heeft geen formaat met ‘%1’ en bleef zoals het was: %2.</numerusform><numerusform>%n projecten hebben geen formaat met ‘%1’ en bleven zoals ze waren: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n project kreeg de ondertiteltalen ‘%1’.</numerusform><numerusform>%n projecten kregen de ondertiteltalen ‘%1’.</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n project wordt gedownload.</numerusform><numerusform>%n projecten worden gedownload.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n project was al gedownload en is overgeslagen: %1.</numerusform><numerusform>%n projecten waren al gedownload en zijn overgeslagen: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>%n project is door het downloadprogramma geweigerd: %1.</numerusform><numerusform>%n projecten zijn door het downloadprogramma geweigerd: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n project heeft de wachtrij verlaten.</numerusform><numerusform>%n projecten hebben de wachtrij verlaten.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Er is geen trefwoord ingesteld, dus er is geen project gewijzigd.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>Het geluid van dit medium is nog niet gedecodeerd, dus er is geen golfvorm: het wordt gedecodeerd wanneer het medium wordt getranscribeerd.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Rij %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>&quot;%1&quot; neemt een tekst, niet %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>&quot;%1&quot; neemt een tijd in milliseconden, 0 of meer, niet %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>&quot;%1&quot; neemt een getal, niet %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>&quot;%1&quot; neemt true of false, niet %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>&quot;%1&quot; neemt een lijst van teksten, niet %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>De rij zou eindigen (%1) voordat hij begint (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>&quot;%1&quot; zou %2 tekens lang worden; een rij mag hier hoogstens %3 bevatten.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>een object</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>een lijst</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n rij is gebleven zoals hij was: het script gaf hem waarden die hij niet kan bevatten.</numerusform><numerusform>%n rijen zijn gebleven zoals ze waren: het script gaf ze waarden die ze niet kunnen bevatten.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>De zinnen van processAllRows zijn niet geschreven; de %n rij blijft zoals hij was.</numerusform><numerusform>De zinnen van processAllRows zijn niet geschreven; de %n rijen blijven zoals ze waren.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… nog %n logregel is weggelaten.</numerusform><numerusform>… nog %n logregels zijn weggelaten.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>Wachten op het antwoord van de dienst… %1 s</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>De regels zijn al in het %1: kies een andere doeltaal.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… en nog %n.</numerusform><numerusform>… en nog %n.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Vertaalde projecten: %1 van %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Niet vertaald, en waarom:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>%n project wordt vertaald…</numerusform><numerusform>%n projecten worden vertaald…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Het samengevoegde bestand ‘%1’ is in de map ‘%2’ geschreven.</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n fragment is in de map ‘%1’ geschreven.</numerusform><numerusform>%n fragmenten zijn in de map ‘%1’ geschreven.</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>Ook in de map: de bestanden die QuickCut voor dit medium bewaart: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Kleur: %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Niet bewaakt</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Zet aan om deze map te bewaken</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Er is niets geplakt: de tekst heeft %1 tekens en de code-editor neemt er hoogstens %2 tegelijk.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Golfvorm</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Begin van rij %1 verplaatsen</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Einde van rij %1 verplaatsen</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Kleuren staan uit: teksten groter dan 1 MiB worden zonder syntaxkleuren getoond.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 &quot;%2&quot;: bevat een waarde die deze versie niet kent, dus is het weggelaten.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 van het project &quot;%2&quot;: bevat een waarde die deze versie niet kent, dus is het weggelaten.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Woordenboekitem</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Transcriptierun</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Audiofragment</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Mediaformaat</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Chatbericht</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Exportsjabloon</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Chatkanaal</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Verbinding met een taalmodel</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Opgeslagen zoekopdracht</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Ongedaan-makenstap</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Hoofdstuk</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Tekstkit</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Bewaakte map</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>De cachemap bestaat niet: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Geen map: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>De sessiemap ligt buiten de cachemap: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Ongeldig tijdsbereik: de eindtijd moet na de begintijd liggen</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Ongeldig tijdsbereik: begin- en eindtijd zijn gelijk</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[geannuleerd]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Het bestand heeft geen audiokanaal</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Onbekende fout (geen afsluitcode)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Onbekende ffmpeg-fout</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Geen audiosporen gevonden</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Kan de audiobuffer niet aanmaken</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Spoorindex buiten bereik</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>het lezen is geannuleerd</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>geen antwoord van het bestand binnen %1 s</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>de FFmpeg-bibliotheken konden niet worden geladen: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>kan het medium niet openen: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>kan de audio niet decoderen</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>kan de audio niet omzetten</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>geen decoder voor de audio</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>kan de decoder niet openen</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>kan het medium niet lezen</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>een deel heeft geen beeld</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>kan het bestand niet maken</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>kan het beeld niet beschrijven</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>kan het filter van de parametersets niet maken</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>kan het geluid niet beschrijven</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>kan de hoofdstukken niet kopiëren</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>kan het bestand niet schrijven</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>kan de parametersets van het beeld niet doorgeven</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>kan %1 niet lezen</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>het sleutelbeeld van een deel is niet gevonden</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>de eenheden van de delen verschillen</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>kan niet zoeken in de bron</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>kan het geluid niet lezen</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>niets om samen te voegen</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>kan het geluidsbestand niet maken</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>kan de beschrijving van een stroom niet kopiëren</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>kan het geluidsbestand niet schrijven</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>kan het geluidsbestand niet beginnen</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>kan de bron niet lezen</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>kan het geluid niet schrijven</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>kan het geluidsbestand niet voltooien</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 is niet geïnstalleerd</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>kan geen encoder maken</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>kan het bestand van de rand niet maken</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>de encoder weigerde de instellingen van de rand</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>kan de stroom van de rand niet maken</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>kan de stroom van de rand niet beschrijven</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>kan het bestand van de rand niet schrijven</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>kan het bestand van de rand niet beginnen</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>de encoder van de rand weigerde een beeld</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>de encoder van de rand faalde aan het einde</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>de encoder van de rand faalde</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>kan de rand niet schrijven</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>kan het bestand van de rand niet voltooien</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>geen decoder voor het beeld van de bron</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>kan geen decoder maken</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>kan niet naar het sleutelbeeld gaan</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>kan de bron niet decoderen</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>het sleutelbeeld is niet gevonden</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>het gecodeerde deel heeft geen beeld</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>stroom-ID %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>profiel %1, niveau %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>het deel van de encoder wijkt af: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>de rand ervan is niet gecodeerd</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg is mislukt</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>de drempel voor scènedetectie is geen getal van 0 tot 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>geen stromen</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg is niet gestart</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>kan de map %1 niet maken</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>een bestandsnaam bevat een regeleinde</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>De spraak heeft geen samplefrequentie.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>De spraak kon niet worden geresampled.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Niets om uit te spreken: de geselecteerde rijen bevatten geen tekst.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>Spraakgeneratie spreekt via espeak-ng, dat hier geen stemgegevens vond. Installeer het pakket espeak-ng-data (bijvoorbeeld: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>ontbreekt: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>niet schrijfbaar: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>geen 16-bit PCM-WAV: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Het niveaubestand van de golfvorm kan niet worden gelezen: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>De audio van de golfvorm kan niet worden gelezen: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>De audio van de golfvorm is geen leesbaar WAV-bestand: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>De audio van de golfvorm is afgekapt: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>De audio van de golfvorm kon niet worden geanalyseerd.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>het bestand is afgekapt of beschadigd</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>De afbeelding van de golfvorm kon niet worden getekend.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>De golfvorm is geannuleerd.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg kon niet worden gestart: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg kon de audio voor de golfvorm niet decoderen (code %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Bestandsnaam kan niet worden gelezen (geen geldige UTF-8): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Geen toestemming om de map te openen van: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Geen gewoon bestand: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Geen toegang tot het bestand: %1 (geen leesrechten)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Het bestand is leeg: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Geen mediabestand, of het bestand is beschadigd: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Geen audiospoor gevonden in het bestand: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>De media eindigt te vroeg, slechts %1 s van %2 s kon worden gelezen; het bestand is beschadigd of onvolledig: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Het bestand antwoordde niet op tijd: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Geen leesrechten: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Uitvoermap niet gevonden: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Het uitvoerbestand kon niet worden gemaakt: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Fragment %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Knippunt %1 op %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Rolnaam</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Chatopties</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Sjabloon vergrendelen</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Sjabloon ontgrendelen</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Te verzenden bericht</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Afspeellijstadres</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Onbekend (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Geen geïnstalleerd programma heeft het item ‘%1’.</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>het bestand bevat geen spoor</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>geen geheugen voor een spoor</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>het bestand bevat geen media</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>geen AAC-encoder</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>geen PCM-encoder</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>geen hoofdlus</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>geen antwoord op tijd</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>de verbinding werd geweigerd</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>de geluidsserver weigerde de toegang</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>het geluidsapparaat is er niet</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>De mailserver weigerde de gebruikersnaam of het wachtwoord</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Er kon geen beveiligde verbinding (TLS) met de mailserver worden gemaakt</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>De mailserver weigerde het bericht, of de verbinding ermee werd verbroken</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>geen eigen tijdelijke map</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>het bestand bestaat al: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>de kopie kon niet op haar plaats worden gezet: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>geen video-encoder %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>geen geheugen voor het beeld</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>geen audio-encoder %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>het beeld kan niet worden geschaald</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>het gemengde bestand bevat %1 geluidssporen</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>het gemengde bestand heeft geen beeld</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>het gemengde bestand duurt %1 s in plaats van %2 s</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>geen 16-bits of drijvendekomma-WAV-bestand</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Onbekend inhoudstype: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Onbekend itemtype: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Ongeldige waarde voor de opsomming.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Functienaam ontbreekt.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>sleutel niet gevonden</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>waarde niet gevonden</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>type komt niet overeen</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>gegevens beschadigd</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 bij %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>het bericht</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>de waarde</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>Het bericht is groter dan %1 bytes.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>Het bericht is meer dan %1 niveaus diep genest.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>Het bericht is geen geldige JSON.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Het getal is geen geheel getal binnen 64 bits.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Ongeldige base64-gecodeerde audiogegevens.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>%1 verwacht, maar %2 gevonden.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Geen waarde bij de sleutel ‘%1’.</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Een waarde verwacht voor de sleutel ‘%1’, maar null gevonden.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>een geheel getal</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>een getal</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>een tekenreeks</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>een lijst</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>een booleaanse waarde</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>het antwoord is geen JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>het antwoord is geen lijst (%1, code -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>het antwoord bevat geen vertaling</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>het antwoord kan niet worden gelezen</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>het tekenquotum is op (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>het antwoord heeft geen ‘translations’ (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>een vertaling in het antwoord kan niet worden gelezen</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>het antwoord van de lokale server is geen JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>het antwoord van de lokale server heeft geen ‘code’</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>de lokale server antwoordde met code %1</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>het antwoord van de lokale server bevat geen vertaling</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>het antwoord is leeg (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>de pagina bevat geen vertaling (HTTP %1; een toestemmingspagina of een gewijzigde opmaak)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>het model antwoordde niets</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>het verzoek is geweigerd (HTTP 403; controleer de sleutel en het adres)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>de dienst heeft het verzoek geweigerd</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>de dienst heeft het verzoek geweigerd (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>code %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>het eindpunt is geen http- of https-adres (%1, code -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>de sleutel wordt alleen via https of naar deze computer verzonden</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>het token wordt alleen via https of naar deze computer verzonden</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>het adres kan niet worden samengesteld</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>het adres is geen http- of https-adres</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>er is geen adres ingesteld voor het gekozen hosttype</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>het adres van de dienst kan niet worden gebruikt</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>de sjabloon kan niet worden weergegeven: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>geen antwoord</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>de server stuurde een leeg antwoord (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>het antwoord van de server is geen JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>het adres van de pagina kan niet worden samengesteld</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>het antwoord heeft geen ‘translatedText’ (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>het serveradres ‘%1’ kan niet worden gebruikt</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>De Whisper-context kon niet worden geïnitialiseerd: %1, pad: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Onvoldoende geheugen voor de Whisper-transcriptie</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>De Whisper-transcriptie is mislukt</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>geen %1-model (verkeerde kenmerk)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>de kop is afgekapt</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>de kop van een tensor is afgekapt</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>de kop van een tensor valt buiten het bereik</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>een tensor heeft een onbekend elementtype</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>een tensor heeft een onmogelijke vorm</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>de tensorgegevens zijn afgekapt</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>de woordenschat is afgekapt</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>de woordenschat valt buiten het bereik</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>het bestand kan niet worden geopend</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>de hyperparameters vallen buiten het bereik</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>de mel-filters zijn afgekapt</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>de mel-filters vallen buiten het bereik</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>modelbestand te klein (%1 bytes), mogelijk beschadigd</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params gaf niets terug (het model is mogelijk beschadigd of past niet)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Het Parakeet-model kon niet worden geladen: %1, pad: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>de mel-filters zijn afgekapt of vallen buiten het bereik</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>het venster is afgekapt of valt buiten het bereik</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>de duren zijn afgekapt</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>geen bruikbaar Parakeet-model (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>geen rekenbackend in %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>de Parakeet-bibliotheek weigerde het model</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>De audio is te lang voor één Parakeet-run</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>De Parakeet-herkenning is mislukt</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>kon het model niet laden: deze build heeft geen whisper.cpp-engine</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>kon het model niet laden: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>QuickCut-voorcontrole mislukt: uitvoerbestand ontbreekt: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>QuickCut-deelbestand ontbreekt: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>kan %1 niet lezen</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>geen 16-bits PCM-WAV-bestand: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>Export van het audiosegment mislukt (status=4, bericht=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>Kon AVAssetExportSession niet aanmaken.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>kan de map %1 niet aanmaken</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>kan %1 niet schrijven</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>Export van het audiosegment voltooid, maar het uitvoerbestand ontbreekt: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>Kon %1 niet verwijderen</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Kon het Word-document niet maken: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>het archief kan niet worden teruggelezen</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Geen toegang tot het mediabestand.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>Kon het PDF-document niet maken.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON meer dan %1 niveaus diep genest</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 moet een geheel getal zijn</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 moet een geheel getal van 0 of meer zijn</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 is geen eindig getal</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>het zoekpatroon is leeg</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>het zoekpatroon is langer dan %1 tekens</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>ongeldig zoekpatroon op positie %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>het zoekpatroon doet te lang over het zoeken</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>De dienst stuurde een antwoord zonder gegevens.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>De dienst antwoordde met HTTP-status %1.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>De dienst antwoordde met HTTP-status %1: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Een deel van het gestreamde antwoord is geen UTF-8-tekst en is weggelaten.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Het antwoord kon niet worden gelezen: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Het antwoord kon niet worden gelezen: %1 bij &quot;%2&quot;.</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>Het verzoek kon niet worden geschreven: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Antwoordfout (status %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Decodeerfout (status %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Verzoekfout: geen serveradres in &quot;%1&quot;</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Verzoekfout: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>kan de map van %1 niet maken</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>kan %1 niet verwijderen</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>geen adres voor de updatefeed</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>de feed noemt geen versie</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>de e-mail is geannuleerd</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>onvoldoende geheugen</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>het e-mailprogramma kon niet starten</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>kan de bijlage %1 niet lezen</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>Het adres van de realtimedienst is geen geldig adres.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>Het adres van de realtimedienst moet wss:// gebruiken (ws:// alleen naar deze computer), zodat de sleutel nooit onversleuteld wordt verzonden.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>De projectmap %1 kon niet worden gemaakt.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>een doorverwijzing naar een adres dat niet http of https is, is geweigerd</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>de uitvoering is geannuleerd</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>de uitvoering is gestopt</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>het script is gestopt: het liep langer dan %1 seconden</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>het script is gestopt: het geheugen raakte op (meer dan %1 MB)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>het script is gestopt: de uitvoering is geannuleerd</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>schrijven naar het klembord geweigerd: meer dan %1 schrijfacties in één uitvoering</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>opslaan naar bestand geweigerd: meer dan %1 opslagvensters in één uitvoering</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>het antwoord is geen UTF-8-tekst</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>een headernaam moet een token zijn en een waarde mag de regel niet afbreken; hij is niet opgeslagen</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>geen netwerk voor het verzoek</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>een verzoek kan niet wachten op de thread die het doet</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>regel %1, kolom %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 neemt een reeks rijen</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st neemt een rij of null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>een breedte &quot;*&quot; wordt niet ondersteund</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>een precisie &quot;*&quot; wordt niet ondersteund</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>een breedte boven %1 wordt niet ondersteund</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>een precisie boven %1 wordt niet ondersteund</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>de opmaak eindigt midden in een conversie</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>de conversie &quot;%1&quot; wordt niet ondersteund</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>een opmaak bevat hoogstens %1 conversies</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: hoogstens %2 tekens</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>ongeldige opmaak &quot;%1&quot;: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>een dubbel aanhalingsteken in een veld zonder aanhalingstekens moet worden verdubbeld.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>een veld tussen aanhalingstekens mist het sluitende dubbele aanhalingsteken.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>na een veld tussen aanhalingstekens moet een scheidingsteken of een regeleinde volgen.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>model niet beschikbaar</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon speelt een video af</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>geen Deepgram-project-ID: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>kan het spraakmodel van %1 niet laden</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>de herkenningsgrammatica kan niet worden gelezen</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>de spraakdecoder kan niet starten</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>de spraakdecoder kan het geluid niet lezen</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>de spraakherkenning heeft 16 kHz mono-audio nodig: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>De meeste transcriptiefouten van Deepgram komen door een taal en een model die niet bij elkaar passen. Ga naar %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>De modeltest is geannuleerd.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>geannuleerd door de gebruiker</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>geweigerd (code %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>geen antwoord binnen %1 s</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>het antwoord is niet één JSON-object</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>het antwoord is geen JSON-object</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>het antwoord bevat geen bericht</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>het bericht van het antwoord heeft geen inhoud</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Verwijdert stopwoorden (&quot;um&quot;, &quot;uh&quot;, ...) uit elke rij. Een rij die alleen uit
stopwoorden bestond, wordt gemarkeerd om te corrigeren en niet stilletjes
leeggemaakt.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Voegt rijen samen tot zinnen: de tekst van elke rij wordt geknipt na &quot;.&quot;, &quot;?&quot; en
&quot;!&quot;, en elke zin wordt een eigen rij, getimed op de rijen waaruit hij komt.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Zet de sprekersnaam van elke rij die er een heeft in hoofdletters.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>De gemeenschappelijke bibliotheek, die vóór elke verwerker wordt geëvalueerd. De
hulpfuncties gebruiken alleen de bruggen van de runtime (console.log, qnLib,
_http) en lodash. Alles wat gedeeld wordt, is gedeclareerd met var of function,
zodat de verwerkers het zien.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Schrijft alle argumenten op één regel naar het logboek, objecten via hun
toString().</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Zet een tekst op het klembord.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Biedt aan een tekst op te slaan onder de voorgestelde bestandsnaam.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Woorden die in een transcript geen betekenis dragen, alleen als heel woord
herkend en ongeacht hoofdletters.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>De tekst zonder stopwoorden (en de komma erna), met opgeruimde spaties.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>De tekst met de eerste letter als hoofdletter.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Zet het nummer van de rij voor de tekst: &quot;1. Hallo&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Verwijdert rijen die alleen een geluid beschrijven: &quot;[muziek]&quot;, &quot;(applaus)&quot;, &quot;♪
... ♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Breekt lange rijen af: een rij van meer dan maxLength tekens wordt afgebroken
bij de laatste spatie vóór die lengte, en de rest komt op een tweede regel.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Voegt rijen samen tot zinnen: de teksten van de rijen worden geknipt bij de
eindtekens hieronder, en elke zin wordt een eigen rij, getimed op de rijen
waaruit hij komt.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Vervangt overal woorden of tekens: elk paar geeft aan wat er gezocht wordt en
wat ervoor in de plaats komt.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Verwijdert een stopwoord aan het begin van een rij (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Laat elke rij met een hoofdletter beginnen.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Kopieert de teksten van de rijen naar het klembord, één per regel.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Vertaalt elke rij via een andere taalmodeldienst die het gangbare
chat-completions-formaat spreekt. Vervang eerst het adres, het model en de
sleutel door die van je dienst: de waarden hieronder zijn plaatshouders en
bereiken geen enkele dienst.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Markeert de rijen die een vraag stellen, zodat ze opvallen in de tabel.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Slaat de rijen met hun tijden op als tekstbestand; een opslagvenster vraagt
waar.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Splitst rijen met meerdere zinnen in één rij per zin; de tijd van de rij wordt
verdeeld naar de lengte van de zinnen.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Een sequentie voor Premiere Pro (Final Cut Pro 7-uitwisselings-XML): één tekstclip per rij op
één videospoor, op de framerate van het project (25 als het er geen heeft). Tijden zijn
aantallen frames; 23.98, 29.97 en 59.94 zijn timebase 24, 30 en 60 met ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Een ondertitelbestand voor het SubCap-effect van Media Composer (de Avid DS-vorm), op 25
frames per seconde. Tijdcodes tellen vanaf 00:00:00:00; voor een sequentie die begint op
10:00:00:00 zet je start op 900000 (het aantal frames daarvan bij 25 fps), voor
01:00:00:00 op 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Markers voor het Markers-venster van Media Composer (Import Markers): één marker per rij op
spoor V1, op het eerste frame geteld vanaf het begin van de sequentie, zo lang als de rij, met
de spreker als gebruiker van de marker en de tekst als opmerking. Frames volgen de framerate
van het project (25 als het er geen heeft; 23.98, 29.97 en 59.94 tellen 24, 30 en 60 per
seconde tijdcode).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Meerdere projecten in één CSV: &quot;projects&quot; bevat elk samen geëxporteerd project (één als er één
project wordt geëxporteerd); één regel per rij, de naam van het project vooraan.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Meerdere projecten in één Markdown-tekst: &quot;projects&quot; bevat elk samen geëxporteerd project
(één als er één project wordt geëxporteerd), elk met zijn eigen rijen.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha met de vertaling: elk event toont de tekst van de rij en daaronder,
in de kleinere stijl Translation, de vertaling. Het formaat van het script is dat van de video
(1920 × 1080 als het project er geen heeft).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: het formaat van het script is dat van de video (1920 × 1080 als het
project er geen heeft), de spreker komt in het veld Name, regeleinden worden \N en cursief, vet
en tekstkleuren van de rij worden ASS-overrides.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>Ondertitel-XML voor Flame en Smoke: één titel per rij, op de framerate van het project (25 als
het er geen heeft; 23.98, 29.97 en 59.94 tellen 24, 30 en 60 frames per seconde tijdcode,
non-drop-frame), tijdcodes vanaf 00:00:00:00. Een regeleinde in een rij wordt geschreven als &amp;#13;.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Een shellscript dat elke rij met curl naar een webdienst stuurt, als een formulier dat curl
URL-codeert. Elke tekst staat tussen enkele aanhalingstekens, elke apostrof erin geschreven als
&apos;\&apos;&apos; zodat de shell de tekst leest zoals hij is. Verander URL in het adres van de dienst.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (de timed-textvorm die webspelers lezen). Tijden zijn
mediatijden in uren:minuten:seconden.milliseconden; cursief, vet, onderstreept en doorgehaald
van de rij zijn spans (het filter ttml). Zet xml:lang op de taal.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Timelinemarkers voor DaVinci Resolve (Import &gt; Timeline Markers from EDL): één marker per rij,
zo lang als de rij, genoemd naar de spreker en de tekst. Tijdcodes volgen de framerate van het
project (25 als het er geen heeft; 23.98, 29.97 en 59.94 tellen 24, 30 en 60 frames per seconde,
non-drop-frame) en beginnen op 01:00:00:00, het begin van een nieuwe timeline; voor een
timeline die begint op 00:00:00:00 zet je startHours op 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Sprekerfilter: SRT zonder de rijen van één spreker. Zet de naam van die spreker tussen de
aanhalingstekens na !=; voeg voor meer sprekers &quot;and st.speaker != ...&quot; toe met elke naam. De
overgebleven rijen worden vanaf 1 genummerd.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro op 23.98 frames per seconde (24000/1001). Elke tijd is een geheel aantal frames,
geschreven als frames × 1001/24000s. De tekst van de titels is de tekst van de rij
(de vertaalvormen van het voorbeeldenmenu vervangen die door de vertaling, of door de
tekst en de vertaling).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro op 24 frames per seconde. Elke tijd is een geheel aantal frames,
geschreven als frames × 1/24s. De tekst van de titels is de tekst van de rij
(de vertaalvormen van het voorbeeldenmenu vervangen die door de vertaling, of door de
tekst en de vertaling).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro op 25 frames per seconde. Elke tijd is een geheel aantal frames,
geschreven als frames × 1/25s. De tekst van de titels is de tekst van de rij
(de vertaalvormen van het voorbeeldenmenu vervangen die door de vertaling, of door de
tekst en de vertaling).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro op 29.97 frames per seconde (30000/1001), non-drop-frame-tijdcode. Elke tijd is een geheel aantal frames,
geschreven als frames × 1001/30000s. De tekst van de titels is de tekst van de rij
(de vertaalvormen van het voorbeeldenmenu vervangen die door de vertaling, of door de
tekst en de vertaling).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro op 30 frames per seconde. Elke tijd is een geheel aantal frames,
geschreven als frames × 1/30s. De tekst van de titels is de tekst van de rij
(de vertaalvormen van het voorbeeldenmenu vervangen die door de vertaling, of door de
tekst en de vertaling).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro op 50 frames per seconde. Elke tijd is een geheel aantal frames,
geschreven als frames × 1/50s. De tekst van de titels is de tekst van de rij
(de vertaalvormen van het voorbeeldenmenu vervangen die door de vertaling, of door de
tekst en de vertaling).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro op 59.94 frames per seconde (60000/1001), non-drop-frame-tijdcode. Elke tijd is een geheel aantal frames,
geschreven als frames × 1001/60000s. De tekst van de titels is de tekst van de rij
(de vertaalvormen van het voorbeeldenmenu vervangen die door de vertaling, of door de
tekst en de vertaling).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro op 60 frames per seconde. Elke tijd is een geheel aantal frames,
geschreven als frames × 1/60s. De tekst van de titels is de tekst van de rij
(de vertaalvormen van het voorbeeldenmenu vervangen die door de vertaling, of door de
tekst en de vertaling).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Tijden zijn SMPTE-tijdcodes (uren:minuten:seconden:frames) op de framerate
van het project, 25 als het er geen heeft; 23.98, 29.97 en 59.94 worden geschreven als 24, 30
en 60 met de vermenigvuldiger 1000/1001. Cursief, vet, onderstreept en doorgehaald van de rij
zijn spans (het filter ttml). Zet xml:lang op de taal van de ondertitels.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: het project en één object per rij, tijden in milliseconden en als tekst. Teksten worden
met esc geëscapet voor JSON-strings; de geëscapete apostrof daarvan heeft JSON niet nodig, dus
schrijft de replace erna de apostrof weer zoals hij is.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Songtekst: één regel per rij op het begin ervan, [minuten:seconden.honderdsten], de minuten
tellen door voorbij het uur.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown met de rijen in een tabel; een verticale streep in een tekst wordt geëscapet en een
regeleinde wordt &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: een tabel en één INSERT per rij, in één transactie. Teksten staan als standaard-SQL-
stringliterals, elke apostrof verdubbeld (SQLite, PostgreSQL). Voeg voor MySQL zonder
NO_BACKSLASH_ESCAPES |replace:&quot;\&quot;,&quot;\\&quot; toe vóór elke |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; zodat een backslash
een backslash blijft.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Een transcript in alinea&apos;s: een nieuwe alinea, met de spreker en de tijd erboven, waar de
spreker wisselt; de rijen van één spreker lopen door in één alinea.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Tijden zijn mediatijden in uren:minuten:seconden.milliseconden.
Een vertaling, als de rij er een heeft, is een tweede regel; cursief, vet, onderstreept en
doorgehaald van de rij zijn spans (het filter ttml). Zet xml:lang op de taal.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>De rijen, nieuwste eerst: een livetranscript lees je van boven.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Elke rij met haar tijd, daarna haar vertaling op de volgende regel.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>De tekst is gewijzigd terwijl het antwoord onderweg was; uw wijziging blijft behouden.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Niet opgeslagen: %1. De tekst blijft hier staan en wordt opgeslagen zodra dat kan.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Ingebouwde ‘%1’ herstellen</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Het herstellen van de ingebouwde tekst vervangt de tekst in de editor.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Er is niets geplakt: de regel zou %1 tekens hebben en dit vak neemt regels van hoogstens %2. De tekst staat nog op het klembord.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Er is niets geplakt: de %1 tekens van het klembord zouden een regel van %2 maken, en dit vak neemt regels van hoogstens %3. De tekst staat nog op het klembord.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Er is niets geplakt: de %1 geselecteerde tekens zouden een regel van %2 maken, en dit vak neemt regels van hoogstens %3. Ze zijn nog geselecteerd waar ze stonden.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Er is niets neergezet: de regel zou %1 tekens hebben en dit vak neemt regels van hoogstens %2.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Het opnamebestand is tijdens de opname hernoemd naar %1; de opname ging daarin verder en staat onder de nieuwe naam in de lijst.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Het opnamebestand is tijdens de opname naar de prullenbak verplaatst; het is uit de prullenbak gehaald en alles wat is opgenomen staat in %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Het opnamebestand is tijdens de opname verwijderd; alles wat is opgenomen is teruggezet in %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Het opnamebestand is tijdens de opname verwijderd en wat is opgenomen kon niet worden teruggezet: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Het opnamebestand is tijdens de opname buiten het programma geleegd of ingekort en niets ervan is nog af te spelen; er is geen bestand bewaard.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Het opnamebestand %1 is tijdens de opname buiten het programma geleegd of ingekort: wat daarvoor was geschreven is verloren, en wat van de rest afspeelt is bewaard.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>Het bestand %1 is buiten het programma geleegd of ingekort: er is %2 van de %3 over, dus het wordt niet afgespeeld, omgezet of samengevoegd.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>De audio die naar %1 werd geëxtraheerd is buiten het programma geleegd of ingekort en is daarom niet bewaard.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Gestopt voordat het aan de beurt was.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Gestopt tijdens het vertalen.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Batchvertaling gestopt</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Alle projecten zijn vertaald</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Er is geen project vertaald</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Sommige projecten zijn niet vertaald</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Vertaald:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 zou leeg zijn: een rij wordt verwijderd met zijn markering, niet met een lege tekst.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow gaf %1 terug, wat geen rij, geen lijst van rijen en niet niets is.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>Item %1 van de lijst die processRow teruggaf is %2, geen rij: de lijst is weggelaten.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(de regel had in totaal %1 tekens)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>De eerste %1 rijen zijn allemaal mislukt, dus er zijn geen rijen meer verzonden.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Gestopt voordat de dienst antwoordde.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>De dienst stuurde %n antwoord zonder iets om te tonen.</numerusform><numerusform>De dienst stuurde %n antwoorden zonder iets om te tonen.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Batchdownload</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>Het verwijderen van de projecten</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>Het herstellen van de projecten</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Het verplaatsen van de projecten naar een groep</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 is afgebroken toen het programma stopte: %2 van %3 projecten waren klaar.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Niet klaar: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>Verplaatst naar de groep ‘%1’.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Het geluid van deze rij kon niet worden afgespeeld: het audiobestand kon niet worden gelezen.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Het geluid van deze rij kon niet worden afgespeeld: er werkt geen geluidsuitvoer op deze computer.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Een tijdverschuiving heeft deze rij vóór 0:00 geplaatst en daar afgekapt.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>De instellingen van de andere geselecteerde projecten vervangen door die van ‘%1’?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>De gegevens van het medium zijn beschadigd of in een vorm die niet te lezen is</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Het medium eindigt eerder dan verwacht</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>De geïnstalleerde FFmpeg kan dit formaat of deze codec niet verwerken</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>Het medium heeft zo’n spoor niet</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>De server weigerde het medium of kon het niet sturen</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg stopte met een fout; het logboek van het programma bevat de eigen melding</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Getoonde talen</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Geen geluidsserver om van op te nemen</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>Wachtend, nog niet voorbereid (%1): %2. Ze worden voorbereid zodra er weer ruimte is.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Deze map wordt al bewaakt: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Deze map ligt in een map die al wordt bewaakt: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Deze map bevat een map die al wordt bewaakt: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>De bewaakte map %1 is weg: hij wordt weer bewaakt zodra hij terug is.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>De bewaakte map %1 is terug en wordt weer bewaakt.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>Het mediabestand %1 is gewijzigd sinds de audio eruit is gehaald: de audio wordt opnieuw eruit gehaald.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>De uit %1 gehaalde audio ontbreekt of is beschadigd: die wordt opnieuw uit het mediabestand gehaald.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Al een project, niet opnieuw toegevoegd: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>Hernoemd in een bewaakte map, het project volgt mee: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Niet gestart, wacht niet om te worden uitgevoerd (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Wat u typte is nog niet bewaard</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Niet bewaard: %1. Het wacht en wordt bewaard zodra dat kan, tenzij u het verwerpt.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Niet bewaard: %1. Nu afsluiten verwerpt het; blijft het wachten, dan wordt het bewaard zodra dat kan.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Laten wachten</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Verwerpen en afsluiten</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon kon deze bestanden niet lezen en heeft elk ervan onaangeroerd bewaard onder een nieuwe naam ernaast:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (het kon niet opzij worden gezet en is gelaten zoals het was)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon start met de standaardinstellingen; je projecten blijven bewaard.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Het instellingenbestand van Quillon is niet gevonden, dus Quillon start met de standaardinstellingen; je projecten blijven bewaard: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Deze instellingen zijn het laatst gebruikt door een nieuwere versie van Quillon (build %1; dit is build %2), waarvan deze versie de gegevens mogelijk niet goed leest. Er is niets gewijzigd. Start de nieuwere versie opnieuw of zet het instellingenbestand opzij: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>De instellingen van Quillon kunnen niet in %1 worden opgeslagen, dus wijzigingen die je nu maakt gelden alleen tot Quillon stopt.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Sommige regels duren langer om uit te spreken dan hun tijd, dus de spraak daarna begint tot %1 s later dan haar regels.</translation>
    </message>
</context>
</TS>
