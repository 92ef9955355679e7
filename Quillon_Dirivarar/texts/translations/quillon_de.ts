<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="textPreferences">
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="textCouldNotWriteTheDiarizationWavOf">
        <source>Could not write the diarization WAV of:</source>
        <translation>Die WAV-Datei für die Sprechererkennung konnte nicht geschrieben werden:</translation>
    </message>
    <message id="textNotPossibleWhereTheKeyboardFocusIsNow">
        <source>Not possible where the keyboard focus is now</source>
        <translation>Dort, wo gerade der Tastaturfokus liegt, nicht möglich</translation>
    </message>
    <message id="textTheProjectListStaysInTheMainWindowChooseAPro">
        <source>The project list stays in the main window: choose a project&apos;s tab to move it to a window of its own</source>
        <translation>Die Projektliste bleibt im Hauptfenster: Wählen Sie den Tab eines Projekts, um es in ein eigenes Fenster zu verschieben</translation>
    </message>
    <message id="textProjectGroupsAreTurnedOffInThePreferences">
        <source>Project groups are turned off in the preferences</source>
        <translation>Projektgruppen sind in den Einstellungen ausgeschaltet</translation>
    </message>
    <message id="textThisTabIsShownNow">
        <source>This tab is shown now</source>
        <translation>Dieser Tab wird jetzt angezeigt</translation>
    </message>
    <message id="textNoProductWebPageIsSet">
        <source>No product web page is set</source>
        <translation>Keine Produkt-Webseite festgelegt</translation>
    </message>
    <message id="textOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="textLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="textDelete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="textDelete1">
        <source>Delete “%1”?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message id="textModelDownloadCompleted">
        <source>Model download completed</source>
        <translation>Modell-Download abgeschlossen</translation>
    </message>
    <message id="textStop">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="textTapToTestAShortDemoUseTime">
        <source>Tap to test a short demo, use time</source>
        <translation>Tippen, um eine kurze Demo zu testen, Dauer</translation>
    </message>
    <message id="textModel">
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message id="textMulti">
        <source>Multi</source>
        <translation>Mehrsprachig</translation>
    </message>
    <message id="textSize">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="textState">
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message id="textTranslation">
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message id="textSystemErrorCantGetSyste">
        <source>System error, can&apos;t get system support folder.</source>
        <translation>Systemfehler: Der Systemordner für Anwendungsdaten ist nicht verfügbar.</translation>
    </message>
    <message id="textTestCompletedTotalUseTi">
        <source>Test completed, total use time:</source>
        <translation>Test abgeschlossen, Gesamtdauer:</translation>
    </message>
    <message id="textTotalConvertTime">
        <source>Total convert time</source>
        <translation>Gesamte Umwandlungszeit</translation>
    </message>
    <message id="textResult">
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message id="textCantAccessMediaFile">
        <source>Can&apos;t access media file.</source>
        <translation>Auf die Mediendatei kann nicht zugegriffen werden.</translation>
    </message>
    <message id="textExtractMediaToWavFail">
        <source>Extract media to WAV failed.</source>
        <translation>Extrahieren der Medien als WAV fehlgeschlagen.</translation>
    </message>
    <message id="textCreatedAt">
        <source>Created At</source>
        <translation>Erstellt am</translation>
    </message>
    <message id="textDuration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="textPleaseSelectRows">
        <source>Please select rows.</source>
        <translation>Bitte Zeilen auswählen.</translation>
    </message>
    <message id="textPleaseSelectProcessMode">
        <source>Please select process mode (model) first.</source>
        <translation>Bitte zuerst einen Verarbeitungsmodus (Modell) auswählen.</translation>
    </message>
    <message id="textProjectMustStartProcess">
        <source>Project must start process (transcribe) before its editor can be opened.</source>
        <translation>Das Projekt muss erst verarbeitet (transkribiert) werden, bevor sein Editor geöffnet werden kann.</translation>
    </message>
    <message id="textSomeDictionaryEntriesWereSkipped1MatchingThe">
        <source>Some dictionary entries were skipped: %1. Matching them took too long or their replacement failed, so they left those rows as they were; the other entries were applied.</source>
        <translation>Einige Wörterbucheinträge wurden übersprungen: %1. Ihr Abgleich dauerte zu lange oder ihre Ersetzung schlug fehl, daher blieben diese Zeilen unverändert; die übrigen Einträge wurden angewendet.</translation>
    </message>
    <message id="text1On2Rows">
        <source>&quot;%1&quot; on %2 rows</source>
        <translation>„%1“ in %2 Zeilen</translation>
    </message>
    <message id="text1On1Row">
        <source>&quot;%1&quot; on 1 row</source>
        <translation>„%1“ in 1 Zeile</translation>
    </message>
    <message id="textThisPatternDoesNotCompile1SoTheEntryReplaces">
        <source>This pattern does not compile (%1), so the entry replaces nothing.</source>
        <translation>Dieses Muster lässt sich nicht kompilieren (%1), daher ersetzt der Eintrag nichts.</translation>
    </message>
    <message id="textApplyingTheDictionary">
        <source>Applying the dictionary…</source>
        <translation>Wörterbuch wird angewendet …</translation>
    </message>
    <message id="textRenderingTheTemplate">
        <source>Rendering the template…</source>
        <translation>Vorlage wird gerendert …</translation>
    </message>
    <message id="textAudioFileNotExtract">
        <source>Audio file not extracted.</source>
        <translation>Audiodatei nicht extrahiert.</translation>
    </message>
    <message id="textInitializingModel">
        <source>Initializing model</source>
        <translation>Modell wird initialisiert</translation>
    </message>
    <message id="textPreProcessing">
        <source>Pre-processing</source>
        <translation>Vorverarbeitung</translation>
    </message>
    <message id="textUnset">
        <source>Unset</source>
        <translation>Fehlt</translation>
    </message>
    <message id="textDone">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="textAudioChannel">
        <source>Audio Channel</source>
        <translation>Audiokanal</translation>
    </message>
    <message id="textCopyDone">
        <source>Copy done</source>
        <translation>Kopiert</translation>
    </message>
    <message id="textSegment">
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message id="textSubtitle">
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message id="textSpeaker">
        <source>Speaker</source>
        <translation>Sprecher</translation>
    </message>
    <message id="textExport">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="textSubtitlesFontSize">
        <source>Subtitles Font Size</source>
        <translation>Untertitel-Schriftgröße</translation>
    </message>
    <message id="textLoadingMedia">
        <source>Loading media...</source>
        <translation>Medien werden geladen …</translation>
    </message>
    <message id="textStopping">
        <source>Stopping...</source>
        <translation>Wird gestoppt …</translation>
    </message>
    <message id="textNoRowsToTranslate">
        <source>No rows to translate.</source>
        <translation>Keine Zeilen zum Übersetzen.</translation>
    </message>
    <message id="textNotTranslated1">
        <source>Not translated: %1</source>
        <translation>Nicht übersetzt: %1</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTextTh">
        <source>Rows not translated: %1. They keep their earlier text. The first reason: %2</source>
        <translation>Zeilen nicht übersetzt: %1. Sie behalten ihren bisherigen Text. Der erste Grund: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyKeepTheirEarlierTransl">
        <source>Rows not translated: %1. They keep their earlier translation. The first reason: %2</source>
        <translation>Zeilen nicht übersetzt: %1. Sie behalten ihre bisherige Übersetzung. Der erste Grund: %2</translation>
    </message>
    <message id="textRowsNotTranslated1TheyStayUntranslatedTheFir">
        <source>Rows not translated: %1. They stay untranslated. The first reason: %2</source>
        <translation>Zeilen nicht übersetzt: %1. Sie bleiben unübersetzt. Der erste Grund: %2</translation>
    </message>
    <message id="textRowsNotTranslated1ThoseThatHadATranslationKe">
        <source>Rows not translated: %1. Those that had a translation keep it (%2); the others stay untranslated. The first reason: %3</source>
        <translation>Zeilen nicht übersetzt: %1. Zeilen mit einer Übersetzung behalten sie (%2), die übrigen bleiben unübersetzt. Der erste Grund: %3</translation>
    </message>
    <message id="textCopy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="textBatchStart">
        <source>Batch Start</source>
        <translation>Stapel starten</translation>
    </message>
    <message id="textLocal">
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message id="textDownloaded">
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message id="textTranslate">
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message id="textPlugin">
        <source>Plugin</source>
        <translation>Plug-in</translation>
    </message>
    <message id="textScreenRecordingPermissi">
        <source>Screen Recording Permission Needed</source>
        <translation>Berechtigung zur Bildschirmaufnahme erforderlich</translation>
    </message>
    <message id="textStartRecord">
        <source>Start Record</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message id="textWhisperFrameworkNotInit">
        <source>Whisper framework not initialized.</source>
        <translation>Whisper-Framework nicht initialisiert.</translation>
    </message>
    <message id="textSubtitleTimeFormatError">
        <source>Subtitle time format error.</source>
        <translation>Fehler im Zeitformat des Untertitels.</translation>
    </message>
    <message id="textUseShortcutSpaceToQuick">
        <source>Use shortcut Space to quickly play or pause.</source>
        <translation>Mit der Leertaste schnell abspielen oder pausieren.</translation>
    </message>
    <message id="textPleaseSetupGoogleTransl">
        <source>Please set up Google Translate API key in Preferences first.</source>
        <translation>Bitte zuerst den API-Schlüssel für Google Translate in den Einstellungen festlegen.</translation>
    </message>
    <message id="textPleaseSelectLanguage">
        <source>Please select language.</source>
        <translation>Bitte eine Sprache auswählen.</translation>
    </message>
    <message id="textEditorSubtitle">
        <source>Editor Subtitle</source>
        <translation>Editor-Untertitel</translation>
    </message>
    <message id="textSubtitleStyle">
        <source>Subtitle Style</source>
        <translation>Untertitelstil</translation>
    </message>
    <message id="textTranscribe">
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message id="textApp">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="textMic">
        <source>Mic</source>
        <translation>Mikro</translation>
    </message>
    <message id="textMergeFinished">
        <source>Merge finished</source>
        <translation>Zusammenführen abgeschlossen</translation>
    </message>
    <message id="textMerge">
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message id="textAutoScroll">
        <source>Auto Scroll</source>
        <translation>Automatisch scrollen</translation>
    </message>
    <message id="textNeedMicrophonePermissio">
        <source>Need microphone permission to record. Please allow it in the system settings.</source>
        <translation>Für die Aufnahme wird die Mikrofonberechtigung benötigt. Bitte erlauben Sie sie in den Systemeinstellungen.</translation>
    </message>
    <message id="textMerging">
        <source>Merging...</source>
        <translation>Wird zusammengeführt …</translation>
    </message>
    <message id="textPadding">
        <source>Padding</source>
        <translation>Polsterung</translation>
    </message>
    <message id="textCancelExport">
        <source>Cancel Export</source>
        <translation>Export abbrechen</translation>
    </message>
    <message id="textTheExportWasStopped">
        <source>The export was stopped.</source>
        <translation>Der Export wurde angehalten.</translation>
    </message>
    <message id="textMergeAudioFilesFail">
        <source>Merge audio files failed.</source>
        <translation>Zusammenführen der Audiodateien fehlgeschlagen.</translation>
    </message>
    <message id="textNoSelectedRowInTable">
        <source>No selected row in table.</source>
        <translation>Keine Zeile in der Tabelle ausgewählt.</translation>
    </message>
    <message id="textRows">
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message id="textProjects">
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message id="textExportSelectedRowsMedia">
        <source>Export Selected Rows Media</source>
        <translation>Medien der ausgewählten Zeilen exportieren</translation>
    </message>
    <message id="textCutSelectedRowsRangeToA">
        <source>Cut selected rows&apos; range to a new media clip.</source>
        <translation>Den Bereich der ausgewählten Zeilen als neuen Medienclip ausschneiden.</translation>
    </message>
    <message id="textRange">
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message id="textMark">
        <source>Mark</source>
        <translation>Markieren</translation>
    </message>
    <message id="textProject">
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message id="textShowTheMediaFileInTheFileManager">
        <source>Show the media file in the file manager</source>
        <translation>Mediendatei im Dateimanager zeigen</translation>
    </message>
    <message id="textPleaseSetupMicrosoftTra">
        <source>Please set up Microsoft Translator subscription key and endpoint in Preferences first.</source>
        <translation>Bitte zuerst Abonnementschlüssel und Endpunkt für Microsoft Translator in den Einstellungen festlegen.</translation>
    </message>
    <message id="textSubtitleAudioClipNotExi">
        <source>Subtitle audio clip does not exist:</source>
        <translation>Audioclip des Untertitels existiert nicht:</translation>
    </message>
    <message id="textDownloadSelectedAudioCl">
        <source>Download Selected Audio Clips</source>
        <translation>Ausgewählte Audioclips herunterladen</translation>
    </message>
    <message id="textMultiLanguage">
        <source>Multi-Language</source>
        <translation>Mehrsprachig</translation>
    </message>
    <message id="textStreamProjectHasNoExtra">
        <source>Stream project has no extracted audio file.</source>
        <translation>Das Stream-Projekt hat keine extrahierte Audiodatei.</translation>
    </message>
    <message id="textEditor">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="textProjectNotAccessable">
        <source>Project not accessible.</source>
        <translation>Kein Zugriff auf das Projekt.</translation>
    </message>
    <message id="textSnapshot">
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message id="textMakeAnSnapshotOfCurrentProj">
        <source>Make a snapshot of current project&apos;s subtitles</source>
        <translation>Snapshot der Untertitel des aktuellen Projekts erstellen</translation>
    </message>
    <message id="textSnapshotName">
        <source>Snapshot Name</source>
        <translation>Snapshot-Name</translation>
    </message>
    <message id="textSnapshots">
        <source>Snapshots</source>
        <translation>Snapshots</translation>
    </message>
    <message id="textRowStarttimeAndEndtimeLengh">
        <source>Row start time and end time length is less than 1 ms.</source>
        <translation>Start- und Endzeit der Zeile liegen weniger als 1 ms auseinander.</translation>
    </message>
    <message id="textSelectedRows">
        <source>Selected Rows</source>
        <translation>Ausgewählte Zeilen</translation>
    </message>
    <message id="textJavascriptProcessor">
        <source>JavaScript Processor</source>
        <translation>JavaScript-Prozessor</translation>
    </message>
    <message id="textChangedRows">
        <source>Changed rows</source>
        <translation>Geänderte Zeilen</translation>
    </message>
    <message id="textTune">
        <source>Tune</source>
        <translation>Feinschnitt</translation>
    </message>
    <message id="textAllSubtitles">
        <source>All Subtitles</source>
        <translation>Alle Untertitel</translation>
    </message>
    <message id="textSaveToFile">
        <source>Save to File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message id="textMergeContinuousRepeat">
        <source>Merge Continuous Repeat</source>
        <translation>Wiederholungen zusammenführen</translation>
    </message>
    <message id="textMergeSameSubtitlesInContinu">
        <source>Merge same subtitles in continuous rows into one row.</source>
        <translation>Gleiche Untertitel in aufeinanderfolgenden Zeilen zu einer Zeile zusammenführen.</translation>
    </message>
    <message id="textMerged">
        <source>Merged</source>
        <translation>Zusammengeführt</translation>
    </message>
    <message id="textNoRowsNeedToMerge">
        <source>No rows need to merge.</source>
        <translation>Keine Zeilen zum Zusammenführen.</translation>
    </message>
    <message id="textTemperature">
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message id="textSwitchBetweenNormalWindowOr">
        <source>Switch between normal window or tab of the main window</source>
        <translation>Zwischen eigenem Fenster und Tab im Hauptfenster wechseln</translation>
    </message>
    <message id="textTabbed">
        <source>Tabbed</source>
        <translation>Als Tab</translation>
    </message>
    <message id="textPleaseSetupTranslateEngineP">
        <source>Please set up translate engine preferences first.</source>
        <translation>Bitte zuerst die Einstellungen der Übersetzungs-Engine festlegen.</translation>
    </message>
    <message id="textReTranscribe">
        <source>Re-Transcribe</source>
        <translation>Neu transkribieren</translation>
    </message>
    <message id="textBackfill">
        <source>Backfill</source>
        <translation>Zurückschreiben</translation>
    </message>
    <message id="textBackfillCurrentTranscribeRe">
        <source>Backfill current transcribe result into the source snapshot.</source>
        <translation>Das aktuelle Transkriptionsergebnis in den Quell-Snapshot zurückschreiben.</translation>
    </message>
    <message id="textSource">
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message id="textSourceSnapshotIs">
        <source>Source snapshot is</source>
        <translation>Quell-Snapshot ist</translation>
    </message>
    <message id="textBatchExport">
        <source>Batch Export</source>
        <translation>Stapelexport</translation>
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
        <translation>Abschnitte</translation>
    </message>
    <message id="textNoChunkIsCheckedCheckTheChu">
        <source>No chunk is checked. Check the chunks to keep first.</source>
        <translation>Kein Abschnitt ausgewählt. Wählen Sie zuerst die Abschnitte aus, die behalten werden sollen.</translation>
    </message>
    <message id="textTracks">
        <source>Tracks</source>
        <translation>Spuren</translation>
    </message>
    <message id="textResolution">
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message id="textFast">
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message id="textBalance">
        <source>Balance</source>
        <translation>Ausgewogen</translation>
    </message>
    <message id="textReduceRepeat">
        <source>Reduce Repeat</source>
        <translation>Wiederholungen reduzieren</translation>
    </message>
    <message id="textPleaseEnterDeepgramApiKeyFi">
        <source>Please enter Deepgram API key first.</source>
        <translation>Bitte zuerst den Deepgram-API-Schlüssel eingeben.</translation>
    </message>
    <message id="textRemoteDeepgramApi">
        <source>Remote Deepgram API</source>
        <translation>Deepgram-API (Online-Dienst)</translation>
    </message>
    <message id="textDiarization">
        <source>Diarization</source>
        <translation>Sprechererkennung</translation>
    </message>
    <message id="textTranslating">
        <source>Translating</source>
        <translation>Wird übersetzt</translation>
    </message>
    <message id="textAccuracy">
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message id="textLineWrap">
        <source>Line Wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message id="textFullScreenOrDoubleTap">
        <source>Full screen (or double tap)</source>
        <translation>Vollbild (oder Doppeltippen)</translation>
    </message>
    <message id="textSendingMail">
        <source>Sending mail...</source>
        <translation>E-Mail wird gesendet …</translation>
    </message>
    <message id="textSubtitleStyleFormat">
        <source>Subtitle Style Format</source>
        <translation>Format des Untertitelstils</translation>
    </message>
    <message id="textBatchModifyTime">
        <source>Batch Modify Time</source>
        <translation>Zeiten im Stapel ändern</translation>
    </message>
    <message id="textMakingVideoMask">
        <source>Making video mask...</source>
        <translation>Videomaske wird erstellt …</translation>
    </message>
    <message id="textTheFileGrewAfterThisProjectWasMadeFromItTheP">
        <source>The file grew after this project was made from it: the project holds only part of it. Add the file again for a project of all of it.</source>
        <translation>Die Datei ist gewachsen, nachdem dieses Projekt aus ihr erstellt wurde: Das Projekt enthält nur einen Teil davon. Fügen Sie die Datei erneut hinzu, um ein Projekt mit der ganzen Datei zu erhalten.</translation>
    </message>
    <message id="textProjectNotExist">
        <source>Project does not exist.</source>
        <translation>Projekt existiert nicht.</translation>
    </message>
    <message id="textPyannotResultReplaceDone">
        <source>Pyannote result replace done</source>
        <translation>Pyannote-Ergebnis ersetzt</translation>
    </message>
    <message id="textCleanSpeakers">
        <source>Clean Speakers</source>
        <translation>Alle Sprecher entfernen</translation>
    </message>
    <message id="textCantGetFileAccessPermission">
        <source>Can&apos;t get file access permission.</source>
        <translation>Dateizugriffsberechtigung nicht erhalten.</translation>
    </message>
    <message id="textItSeemThatYouEncounterTheFi">
        <source>It seems that you encounter the file access permission issue. Please add the media file again or fix it in the file access window.</source>
        <translation>Offenbar gibt es ein Problem mit der Dateizugriffsberechtigung. Bitte fügen Sie die Mediendatei erneut hinzu oder beheben Sie es im Fenster für Dateizugriffe.</translation>
    </message>
    <message id="textMatchedKeyword">
        <source>Matched keyword</source>
        <translation>Passendes Stichwort</translation>
    </message>
    <message id="textInstructions">
        <source>Instructions</source>
        <translation>Anweisungen</translation>
    </message>
    <message id="textHybridLanguage">
        <source>Hybrid Language</source>
        <translation>Gemischte Sprachen</translation>
    </message>
    <message id="textSystemPrompt">
        <source>System Prompt</source>
        <translation>Systemprompt</translation>
    </message>
    <message id="textLlmRunning">
        <source>LLM running</source>
        <translation>LLM läuft</translation>
    </message>
    <message id="textFlashAttention">
        <source>Flash Attention</source>
        <translation>Flash Attention</translation>
    </message>
    <message id="textHostIsInvalidate">
        <source>Host is invalid.</source>
        <translation>Host ist ungültig.</translation>
    </message>
    <message id="textDialogueEnhance">
        <source>Dialogue Enhance</source>
        <translation>Dialog verstärken</translation>
    </message>
    <message id="textMovieAnime">
        <source>Movie / Anime</source>
        <translation>Film / Anime</translation>
    </message>
    <message id="textDictionaryGroup">
        <source>Dictionary Group</source>
        <translation>Wörterbuchgruppe</translation>
    </message>
    <message id="textPleaseInstallLanguageModelFirst">
        <source>Please install language model first.</source>
        <translation>Bitte zuerst ein Sprachmodell installieren.</translation>
    </message>
    <message id="textOpenaiRealtimeApi">
        <source>OpenAI Realtime API</source>
        <translation>OpenAI Realtime API</translation>
    </message>
    <message id="textInRealTimeTranscriptionYouCanUseThisEmptySna">
        <source>In real-time transcription you can use this empty snapshot to start a new section of the transcript without stopping the recording.</source>
        <translation>Bei der Echtzeit-Transkription können Sie mit diesem leeren Snapshot einen neuen Abschnitt des Transkripts beginnen, ohne die Aufnahme zu stoppen.</translation>
    </message>
    <message id="textAllowPartialTranslationOfASentenceBeforeItIs">
        <source>Allow partial translation of a sentence before it is finished. The translation appears sooner but may change as the sentence goes on.</source>
        <translation>Teilübersetzung eines Satzes erlauben, bevor er beendet ist. Die Übersetzung erscheint früher, kann sich aber im Verlauf des Satzes ändern.</translation>
    </message>
    <message id="textExportTheSelectedLinesAsSrtFormatToTheClipbo">
        <source>Export the selected lines as SRT format to the clipboard.</source>
        <translation>Die ausgewählten Zeilen im SRT-Format in die Zwischenablage exportieren.</translation>
    </message>
    <message id="textMergeByEndPunctuation">
        <source>Merge by End Punctuation</source>
        <translation>Nach Satzendezeichen zusammenführen</translation>
    </message>
    <message id="textAutomaticallyMergeBasedOnEndPunctuationMarks">
        <source>Automatically merge based on end punctuation marks: rows that do not end a sentence are joined with the rows that follow.</source>
        <translation>Automatisch nach Satzendezeichen zusammenführen: Zeilen, die keinen Satz beenden, werden mit den folgenden Zeilen verbunden.</translation>
    </message>
    <message id="textCopyUrl">
        <source>Copy URL</source>
        <translation>URL kopieren</translation>
    </message>
    <message id="textBatchSelectStream">
        <source>Batch Select Stream</source>
        <translation>Stream im Stapel auswählen</translation>
    </message>
    <message id="textPleaseEnterThePrefixKeywordForBatchAutoSelec">
        <source>Please enter the prefix keyword for batch auto-selecting the download format (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Bitte das Präfix-Stichwort für die automatische Auswahl des Download-Formats im Stapel eingeben (zum Beispiel „mp4“ oder „720p“).</translation>
    </message>
    <message id="textDeleteThisSnapshot">
        <source>Delete this snapshot</source>
        <translation>Diesen Snapshot löschen</translation>
    </message>
    <message id="textAllRows">
        <source>All Rows</source>
        <translation>Alle Zeilen</translation>
    </message>
    <message id="textReformatBasedOnPunctuation">
        <source>Reformat Based on Punctuation</source>
        <translation>Nach Satzzeichen neu umbrechen</translation>
    </message>
    <message id="textPartial">
        <source>Partial</source>
        <translation>Teilweise</translation>
    </message>
    <message id="textSaveTo">
        <source>Save to</source>
        <translation>Speichern unter</translation>
    </message>
    <message id="textQuickOpenStreamProjectInTinyWindow">
        <source>Quick open stream project in tiny window</source>
        <translation>Stream-Projekt schnell in kleinem Fenster öffnen</translation>
    </message>
    <message id="textTheSoundServerPulseAudioOrPipeWireCannotBeRe">
        <source>The sound server (PulseAudio or PipeWire) cannot be reached, so no microphone can be recorded. Start it for your user and try again.</source>
        <translation>Der Soundserver (PulseAudio oder PipeWire) ist nicht erreichbar, daher kann kein Mikrofon aufgenommen werden. Starten Sie ihn für Ihren Benutzer und versuchen Sie es erneut.</translation>
    </message>
    <message id="textTheDesktopsScreenCaptureServiceRefusedToShar">
        <source>The desktop&apos;s screen-capture service refused to share the screen, or no desktop portal answers. Allow sharing when the desktop asks, or install xdg-desktop-portal with the portal of your desktop.</source>
        <translation>Der Bildschirmaufnahmedienst des Desktops hat die Freigabe des Bildschirms verweigert, oder kein Desktop-Portal antwortet. Erlauben Sie die Freigabe, wenn der Desktop nachfragt, oder installieren Sie xdg-desktop-portal mit dem Portal Ihres Desktops.</translation>
    </message>
    <message id="textModelFileCanNotBeAccessed">
        <source>Model file can not be accessed.</source>
        <translation>Auf die Modelldatei kann nicht zugegriffen werden.</translation>
    </message>
    <message id="textFetchingModels">
        <source>Fetching models...</source>
        <translation>Modelle werden abgerufen …</translation>
    </message>
    <message id="textCantTestTwoModelsAtTheSameTimePleaseWaitTheP">
        <source>Can&apos;t test two models at the same time. Please wait, the previous test has to finish first.</source>
        <translation>Zwei Modelle können nicht gleichzeitig getestet werden. Bitte warten Sie, bis der vorherige Test abgeschlossen ist.</translation>
    </message>
    <message id="textCantDownloadTwoModelsAtTheSameTimePleaseWait">
        <source>Can&apos;t download two models at the same time. Please wait for the current download to finish.</source>
        <translation>Zwei Modelle können nicht gleichzeitig heruntergeladen werden. Bitte warten Sie, bis der aktuelle Download abgeschlossen ist.</translation>
    </message>
    <message id="textTextModeContent">
        <source>Text Mode Content</source>
        <translation>Inhalt im Textmodus</translation>
    </message>
    <message id="textNewSnapshot">
        <source>New Snapshot</source>
        <translation>Neuer Snapshot</translation>
    </message>
    <message id="textCustomFont">
        <source>Custom Font</source>
        <translation>Eigene Schrift</translation>
    </message>
    <message id="textTheProjectCurrentlyHasNoTranscriptionDataPle">
        <source>The project currently has no transcription data. Please transcribe it first.</source>
        <translation>Das Projekt hat noch keine Transkriptionsdaten. Bitte transkribieren Sie es zuerst.</translation>
    </message>
    <message id="textPleaseSelectAVoiceInputDevice">
        <source>Please select a voice input device.</source>
        <translation>Bitte ein Audioeingabegerät auswählen.</translation>
    </message>
    <message id="textCjkLanguagesOptions">
        <source>CJK Languages Options</source>
        <translation>Optionen für CJK-Sprachen</translation>
    </message>
    <message id="textProjectNotesTemporarilyRecordSomeInformation">
        <source>Project notes: temporarily record some information about this project here. The notes are saved automatically.</source>
        <translation>Projektnotizen: Halten Sie hier vorübergehend Informationen zu diesem Projekt fest. Die Notizen werden automatisch gespeichert.</translation>
    </message>
    <message id="textIfYourOriginalTextOrTranslatedScriptContains">
        <source>If your original text or translated script contains Chinese, Japanese or Korean characters, turn this on so that lines are wrapped and spaced correctly for them.</source>
        <translation>Wenn Ihr Originaltext oder Ihre Übersetzung chinesische, japanische oder koreanische Zeichen enthält, schalten Sie dies ein, damit Zeilen dafür richtig umbrochen und gesetzt werden.</translation>
    </message>
    <message id="textWrapLines">
        <source>Wrap Lines</source>
        <translation>Zeilen umbrechen</translation>
    </message>
    <message id="textAudioFilesThatCannotBeExtractedFromTextBased">
        <source>Audio files that cannot be extracted from text-based projects (SRT or FCPXML).</source>
        <translation>Audiodateien, die aus textbasierten Projekten (SRT oder FCPXML) nicht extrahiert werden können.</translation>
    </message>
    <message id="textShortcuts">
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="textMeeting">
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message id="textReTranscriptionWillAutomaticallyTrimTheOrigi">
        <source>Re-transcription will automatically trim the original audio to the selected range and transcribe only that part; the new rows replace the selected ones.</source>
        <translation>Die Neutranskription schneidet das Originalaudio automatisch auf den ausgewählten Bereich zu und transkribiert nur diesen Teil; die neuen Zeilen ersetzen die ausgewählten.</translation>
    </message>
    <message id="textChapters">
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message id="textYouCanSimplySelectOneInstanceOfARepeatedSent">
        <source>You can simply select one instance of a repeated sentence and re-transcribe the range around it; the model usually recovers the missing speech.</source>
        <translation>Wählen Sie einfach ein Vorkommen eines wiederholten Satzes aus und transkribieren Sie den Bereich darum neu; das Modell findet die fehlende Sprache meist wieder.</translation>
    </message>
    <message id="textIfTheAudioContainsMultipleLanguagesDuringRea">
        <source>If the audio contains multiple languages during real-time transcription, choose a multilingual model and set the language to automatic detection.</source>
        <translation>Enthält das Audio bei der Echtzeit-Transkription mehrere Sprachen, wählen Sie ein mehrsprachiges Modell und stellen Sie die Sprache auf automatische Erkennung.</translation>
    </message>
    <message id="textHyphenAutoFix">
        <source>Hyphen Auto Fix</source>
        <translation>Bindestriche automatisch korrigieren</translation>
    </message>
    <message id="textAutomaticallySplitsTranscriptionLinesThatBeg">
        <source>Automatically splits transcription lines that begin with a hyphen into one line for each speaker.</source>
        <translation>Teilt Transkriptionszeilen, die mit einem Bindestrich beginnen, automatisch in eine Zeile pro Sprecher.</translation>
    </message>
    <message id="textSubtitlesAreBeingBatchAlignedPleaseWait">
        <source>Subtitles are being batch aligned, please wait...</source>
        <translation>Untertitel werden im Stapel ausgerichtet, bitte warten …</translation>
    </message>
    <message id="textPlaySegment">
        <source>Play Segment</source>
        <translation>Segment abspielen</translation>
    </message>
    <message id="textMini">
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message id="textWordSpellCorrection">
        <source>Word Spell Correction</source>
        <translation>Rechtschreibkorrektur</translation>
    </message>
    <message id="textExportVideoOrGif">
        <source>Export Video or GIF</source>
        <translation>Als Video oder GIF exportieren</translation>
    </message>
    <message id="textEnableDisable">
        <source>Enable / Disable</source>
        <translation>Ein / Aus</translation>
    </message>
    <message id="textProjectMemo">
        <source>Project Memo</source>
        <translation>Projektnotiz</translation>
    </message>
    <message id="textPleaseEnterTheKeyInformationYouWouldLikeToPr">
        <source>Please enter the key information you would like to provide to the AI first.</source>
        <translation>Bitte geben Sie zuerst die wichtigen Informationen ein, die Sie der KI mitgeben möchten.</translation>
    </message>
    <message id="textDiarizationInProgress">
        <source>Diarization in progress...</source>
        <translation>Sprechererkennung läuft …</translation>
    </message>
    <message id="textKits">
        <source>Kits</source>
        <translation>Werkzeuge</translation>
    </message>
    <message id="textPleaseCreateAnApiEndpointForConnectingToTheL">
        <source>Please create an API endpoint for connecting to the LLM service first.</source>
        <translation>Bitte erstellen Sie zuerst einen API-Endpunkt für die Verbindung zum LLM-Dienst.</translation>
    </message>
    <message id="textStructuredTextFiles">
        <source>Structured Text Files</source>
        <translation>Strukturierte Textdateien</translation>
    </message>
    <message id="textOriginal">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="textEnableDictionary">
        <source>Enable Dictionary</source>
        <translation>Wörterbuch aktivieren</translation>
    </message>
    <message id="textOriginalTranslation">
        <source>Original + Translation</source>
        <translation>Original + Übersetzung</translation>
    </message>
    <message id="textTimeCode">
        <source>Time Code</source>
        <translation>Timecode</translation>
    </message>
    <message id="textFailedToInitializeTheOllamaClient">
        <source>Failed to initialize the Ollama client.</source>
        <translation>Der Ollama-Client konnte nicht initialisiert werden.</translation>
    </message>
    <message id="textModelPreset">
        <source>Model Preset</source>
        <translation>Modellvorgabe</translation>
    </message>
    <message id="textLatest">
        <source>Latest</source>
        <translation>Neueste</translation>
    </message>
    <message id="textTheCurrentProjectContainsManyRowsCreatingANe">
        <source>The current project contains many rows. Creating a new snapshot for each new part of the recording keeps the editor fast.</source>
        <translation>Das aktuelle Projekt enthält viele Zeilen. Ein neuer Snapshot für jeden neuen Teil der Aufnahme hält den Editor schnell.</translation>
    </message>
    <message id="textDetect">
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message id="textDisplayTheProjectGroupingSidebarRecommendedW">
        <source>Display the project grouping sidebar (recommended when you work with many projects).</source>
        <translation>Seitenleiste mit Projektgruppen anzeigen (empfohlen, wenn Sie mit vielen Projekten arbeiten).</translation>
    </message>
    <message id="textAllProjects">
        <source>All Projects</source>
        <translation>Alle Projekte</translation>
    </message>
    <message id="textFontScale">
        <source>Font Scale</source>
        <translation>Schriftskalierung</translation>
    </message>
    <message id="textLineSpacing">
        <source>Line Spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message id="textFloatingPreviewWindow">
        <source>Floating Preview Window</source>
        <translation>Schwebendes Vorschaufenster</translation>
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
        <translation>Nur Audio</translation>
    </message>
    <message id="textLiveTranscription">
        <source>Live Transcription</source>
        <translation>Live-Transkription</translation>
    </message>
    <message id="textCustomTemplate">
        <source>Custom Template</source>
        <translation>Eigene Vorlage</translation>
    </message>
    <message id="textModelNotExist">
        <source>Model does not exist.</source>
        <translation>Modell existiert nicht.</translation>
    </message>
    <message id="textAppleIntelligence">
        <source>Apple Intelligence</source>
        <translation>Apple Intelligence</translation>
    </message>
    <message id="textOnMacos26AndLaterYouCanUseTheBuiltInOnDevice">
        <source>On macOS 26 and later you can use the built-in on-device speech models, which need no download.</source>
        <translation>Ab macOS 26 können Sie die integrierten Sprachmodelle auf dem Gerät nutzen, die keinen Download benötigen.</translation>
    </message>
    <message id="textGotItDontShowThisMessageAgain">
        <source>Got it, don&apos;t show this message again</source>
        <translation>Verstanden, diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message id="textSpeechSynthesis">
        <source>Speech Synthesis</source>
        <translation>Sprachsynthese</translation>
    </message>
    <message id="textCloudFileNotDownloaded">
        <source>Cloud file not downloaded.</source>
        <translation>Cloud-Datei nicht heruntergeladen.</translation>
    </message>
    <message id="textExportToObsidian">
        <source>Export to Obsidian...</source>
        <translation>Nach Obsidian exportieren …</translation>
    </message>
    <message id="textExportToObsidianLatest">
        <source>Export to Obsidian (Latest)</source>
        <translation>Nach Obsidian exportieren (zuletzt)</translation>
    </message>
    <message id="textExportToAudioMp4">
        <source>Export to Audio MP4...</source>
        <translation>Als Audio-MP4 exportieren …</translation>
    </message>
    <message id="textExportAsAnAudioOnlyMp4VideoFileWithASolidBla">
        <source>Export as an audio-only MP4 video file with a solid black picture and the subtitles as a soft track.</source>
        <translation>Als reine Audio-MP4-Videodatei mit schwarzem Bild und den Untertiteln als Soft-Spur exportieren.</translation>
    </message>
    <message id="textExportToAudioMp4Latest">
        <source>Export to Audio MP4 (Latest)</source>
        <translation>Als Audio-MP4 exportieren (zuletzt)</translation>
    </message>
    <message id="textMoreBreaks">
        <source>More Breaks</source>
        <translation>Mehr Umbrüche</translation>
    </message>
    <message id="textInTheQuickRecordingMenuInTheStatusBarYouCanC">
        <source>In the quick recording menu in the status bar, you can choose to show only the marked live projects.</source>
        <translation>Im Schnellaufnahme-Menü in der Statusleiste können Sie nur die markierten Live-Projekte anzeigen lassen.</translation>
    </message>
    <message id="textDictionarySettings">
        <source>Dictionary Settings</source>
        <translation>Wörterbucheinstellungen</translation>
    </message>
    <message id="textModelsManagement">
        <source>Models Management</source>
        <translation>Modellverwaltung</translation>
    </message>
    <message id="textEnablingFlashAttentionCanSignificantlyImprov">
        <source>Enabling Flash Attention can significantly improve the transcription speed on supported hardware.</source>
        <translation>Flash Attention kann die Transkription auf unterstützter Hardware deutlich beschleunigen.</translation>
    </message>
    <message id="textSetTheDefaultEditorToLargeTextModeWhenYouOpe">
        <source>Set the default editor to large text mode when you open a project.</source>
        <translation>Den Editor beim Öffnen eines Projekts standardmäßig im Großtextmodus zeigen.</translation>
    </message>
    <message id="textCleanThumbnails">
        <source>Clean Thumbnails</source>
        <translation>Vorschaubilder entfernen</translation>
    </message>
    <message id="textOriginalVideoResolution">
        <source>Original Video Resolution</source>
        <translation>Originale Videoauflösung</translation>
    </message>
    <message id="textTheWayThisWorksIsThatFirstTheAudioSamplesAre">
        <source>The way this works is that first the audio samples are checked for speech by a voice activity detector, and only the parts with speech are sent to the model. This reduces hallucinations in silent parts.</source>
        <translation>Dabei prüft zuerst eine Sprachaktivitätserkennung die Audiosamples auf Sprache, und nur die Teile mit Sprache werden an das Modell gesendet. Das verringert Halluzinationen in stillen Passagen.</translation>
    </message>
    <message id="textSaveTheOriginalWordLevelTimestampJsonFile">
        <source>Save the original word-level timestamp JSON file.</source>
        <translation>Die originale JSON-Datei mit Zeitstempeln auf Wortebene speichern.</translation>
    </message>
    <message id="textExportWordTimestampsJson">
        <source>Export Word Timestamps JSON</source>
        <translation>Wort-Zeitstempel als JSON exportieren</translation>
    </message>
    <message id="textQueue">
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message id="textFinished">
        <source>Finished</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message id="textYouAreAnEnglishGermanTransl">
        <source>You are an English-German translator. Translate the given text between English and German: English into German, German into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Du bist Übersetzer für Englisch und Deutsch. Übersetze den gegebenen Text zwischen Englisch und Deutsch: Englisch ins Deutsche, Deutsch ins Englische. Antworte nur mit der Übersetzung, ohne Anmerkungen oder Anführungszeichen.</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl2">
        <source>You are an English-Korean translator. Translate the given text between English and Korean: English into Korean, Korean into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Du bist Übersetzer für Englisch und Koreanisch. Übersetze den gegebenen Text zwischen Englisch und Koreanisch: Englisch ins Koreanische, Koreanisch ins Englische. Antworte nur mit der Übersetzung, ohne Anmerkungen oder Anführungszeichen.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTran3">
        <source>You are an English-Japanese translator. Translate the given text between English and Japanese: English into Japanese, Japanese into English. Reply with the translation only, without notes or quotes.</source>
        <translation>Du bist Übersetzer für Englisch und Japanisch. Übersetze den gegebenen Text zwischen Englisch und Japanisch: Englisch ins Japanische, Japanisch ins Englische. Antworte nur mit der Übersetzung, ohne Anmerkungen oder Anführungszeichen.</translation>
    </message>
    <message id="textMultilingualTranslation">
        <source>Multilingual Translation</source>
        <translation>Mehrsprachige Übersetzung</translation>
    </message>
    <message id="textNextPromptAiVisibleContextS">
        <source>Next prompt AI visible context: sent to the AI with your next prompt.</source>
        <translation>Für die KI sichtbarer Kontext des nächsten Prompts: wird mit Ihrem nächsten Prompt an die KI gesendet.</translation>
    </message>
    <message id="textFileIssueFix">
        <source>File Issue Fix</source>
        <translation>Dateiprobleme beheben</translation>
    </message>
    <message id="textTheFilesListedBelowCanNoLongerBeReadOrWritte">
        <source>The files listed below can no longer be read or written. Please point each one to its file or folder again.</source>
        <translation>Die unten aufgeführten Dateien können nicht mehr gelesen oder geschrieben werden. Bitte weisen Sie jede erneut ihrer Datei oder ihrem Ordner zu.</translation>
    </message>
    <message id="textFileReadPermissionsAreUsuallyAffectedBySyste">
        <source>File read permissions are usually affected by system changes: a file or folder was moved, renamed or deleted, or its permissions changed.</source>
        <translation>Leseberechtigungen für Dateien werden meist durch Systemänderungen beeinflusst: Eine Datei oder ein Ordner wurde verschoben, umbenannt oder gelöscht, oder die Berechtigungen haben sich geändert.</translation>
    </message>
    <message id="textPleaseFixAllFilePermissionsFirst">
        <source>Please fix all file permissions first.</source>
        <translation>Bitte zuerst alle Dateiberechtigungen beheben.</translation>
    </message>
    <message id="textMonitorFolderFileAdded">
        <source>Monitor folder file added</source>
        <translation>Datei im überwachten Ordner hinzugefügt</translation>
    </message>
    <message id="textWavAutoExportFolder">
        <source>WAV auto export folder</source>
        <translation>Ordner für automatischen WAV-Export</translation>
    </message>
    <message id="textRemoveFoldersLinking">
        <source>Remove folder&apos;s linking</source>
        <translation>Ordnerverknüpfung entfernen</translation>
    </message>
    <message id="textPleaseUseTheShortcutKeysToAdjustTheFontSize">
        <source>Please use the shortcut keys to adjust the font size.</source>
        <translation>Bitte passen Sie die Schriftgröße mit den Tastenkürzeln an.</translation>
    </message>
    <message id="textLeftTextFont">
        <source>Left Text Font</source>
        <translation>Schrift links</translation>
    </message>
    <message id="textRightTextFont">
        <source>Right Text Font</source>
        <translation>Schrift rechts</translation>
    </message>
    <message id="textTranscriptionTextFont">
        <source>Transcription Text Font</source>
        <translation>Schrift der Transkription</translation>
    </message>
    <message id="textTranslatedTextFont">
        <source>Translated Text Font</source>
        <translation>Schrift der Übersetzung</translation>
    </message>
    <message id="textFolderWritePermissionCheckSuccess">
        <source>Folder write permission check success</source>
        <translation>Schreibberechtigung des Ordners geprüft</translation>
    </message>
    <message id="textFolderDoesNotHaveWritePermission">
        <source>Folder does not have write permission</source>
        <translation>Der Ordner hat keine Schreibberechtigung</translation>
    </message>
    <message id="textAFileWithTheSameNameAsTheProjectAlreadyExist">
        <source>A file with the same name as the project already exists in this folder</source>
        <translation>In diesem Ordner gibt es bereits eine Datei mit dem Namen des Projekts</translation>
    </message>
    <message id="textYouCanClickTheProjectNameAboveToEditIt">
        <source>You can click the project name above to edit it</source>
        <translation>Klicken Sie oben auf den Projektnamen, um ihn zu bearbeiten</translation>
    </message>
    <message id="textQuit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="textView">
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message id="textEnterFullScreen">
        <source>Enter Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message id="textExitFullScreen">
        <source>Exit Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message id="textAbout">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="textLightDarkThemeSwitch">
        <source>Light / Dark Theme Switch</source>
        <translation>Hell / Dunkel umschalten</translation>
    </message>
    <message id="textQuickWillBreakRunningApp">
        <source>Quit will break the running app tasks.</source>
        <translation>Beenden unterbricht laufende Aufgaben der App.</translation>
    </message>
    <message id="textTheFileIsStillBeingWrittenStopItsRecordingFi">
        <source>The file is still being written: stop its recording first. Nothing was changed.</source>
        <translation>Die Datei wird noch geschrieben: Beenden Sie zuerst ihre Aufnahme. Nichts wurde geändert.</translation>
    </message>
    <message id="textClosingWillStopTheRunningRecording">
        <source>Closing will stop the running recording.</source>
        <translation>Schließen stoppt die laufende Aufnahme.</translation>
    </message>
    <message id="textStartsRecordingAtOnce">
        <source>Starts recording at once.</source>
        <translation>Startet die Aufnahme sofort.</translation>
    </message>
    <message id="textTheRecordingWasTooShortToHoldAnySoundNoFileW">
        <source>The recording was too short to hold any sound; no file was kept.</source>
        <translation>Die Aufnahme war zu kurz, um Ton zu enthalten; es wurde keine Datei behalten.</translation>
    </message>
    <message id="textQuitWillStopTheRunningRecording">
        <source>Quit will stop the running recording.</source>
        <translation>Beenden stoppt die laufende Aufnahme.</translation>
    </message>
    <message id="textResetTheMediaToInitStat">
        <source>Reset the media to init state?</source>
        <translation>Medien auf den Ausgangszustand zurücksetzen?</translation>
    </message>
    <message id="textCut">
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="textSelectAll">
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="textPaste">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="textUndo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="textRedo">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="textEmoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="textEmojiSpace">
        <source>Emoji (Space)</source>
        <translation>Emoji (Leertaste)</translation>
    </message>
    <message id="textAddMedia">
        <source>Add Media</source>
        <translation>Medien hinzufügen</translation>
    </message>
    <message id="textSelectedRowsNotContainA">
        <source>None of the selected projects is waiting or queued. A batch start queues waiting projects and takes queued ones out of the queue.</source>
        <translation>Keines der ausgewählten Projekte wartet oder ist eingereiht. Ein Stapelstart reiht wartende Projekte ein und nimmt eingereihte wieder heraus.</translation>
    </message>
    <message id="textEdit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="textRecordInRealtimeTranscrWarn">
        <source>Record in realtime transcription needs the Screen Recording permission. If you have just allowed it, please restart Quillon.</source>
        <translation>Die Aufnahme bei der Echtzeit-Transkription benötigt die Berechtigung zur Bildschirmaufnahme. Wenn Sie sie gerade erteilt haben, starten Sie Quillon bitte neu.</translation>
    </message>
    <message id="textSearchSubtitleContentIn">
        <source>Search subtitle content in all projects</source>
        <translation>Untertitelinhalt in allen Projekten suchen</translation>
    </message>
    <message id="textShowVersionChangeDocUsa">
        <source>Show version change doc, usage guide and help</source>
        <translation>Versionshinweise, Anleitung und Hilfe anzeigen</translation>
    </message>
    <message id="textThereAreMultipleWaysToA">
        <source>There are multiple ways to add media: drag and drop files or folders onto the list, paste them, or choose them here.</source>
        <translation>Medien lassen sich auf mehrere Arten hinzufügen: Dateien oder Ordner auf die Liste ziehen, einfügen oder hier auswählen.</translation>
    </message>
    <message id="textAddUrl">
        <source>Add URL</source>
        <translation>URL hinzufügen</translation>
    </message>
    <message id="textAddVideoUrlOfYtIngTk">
        <source>Add video URL of YouTube, Instagram, TikTok and more</source>
        <translation>Video-URL von YouTube, Instagram, TikTok und mehr hinzufügen</translation>
    </message>
    <message id="textThisIsTheFirstTimeClose">
        <source>This is the first time closing the main window: Quillon keeps running in the status bar. You can change this in Preferences.</source>
        <translation>Das Hauptfenster wird zum ersten Mal geschlossen: Quillon läuft in der Statusleiste weiter. Das können Sie in den Einstellungen ändern.</translation>
    </message>
    <message id="textUrlProjectsMediaNotDown">
        <source>URL project&apos;s media not downloaded yet.</source>
        <translation>Medien des URL-Projekts noch nicht heruntergeladen.</translation>
    </message>
    <message id="textCurrentHasWhisperModelPreCo">
        <source>Current has Whisper model pre-compiling, please wait until it finishes.</source>
        <translation>Ein Whisper-Modell wird gerade vorkompiliert, bitte warten Sie, bis es fertig ist.</translation>
    </message>
    <message id="textItNeedFirstAddAnIncomingWeb">
        <source>You need to first add an Incoming Webhook to your Slack workspace, then paste its URL below.</source>
        <translation>Fügen Sie zuerst Ihrem Slack-Workspace einen Incoming Webhook hinzu und fügen Sie dann seine URL unten ein.</translation>
    </message>
    <message id="textProjectName">
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message id="textTranscribeComplete">
        <source>Transcribe Complete</source>
        <translation>Transkription abgeschlossen</translation>
    </message>
    <message id="textIncomingWebhookUrl">
        <source>Incoming Webhook URL</source>
        <translation>Incoming-Webhook-URL</translation>
    </message>
    <message id="textQuickCutMediaToChunksThenQu">
        <source>Quick cut media to chunks, then quickly export or transcribe them.</source>
        <translation>Medien schnell in Abschnitte schneiden und diese dann schnell exportieren oder transkribieren.</translation>
    </message>
    <message id="textEmbedPreview">
        <source>Embed Preview</source>
        <translation>Eingebettete Vorschau</translation>
    </message>
    <message id="textSubtitleEditor">
        <source>Subtitle Editor</source>
        <translation>Untertitel-Editor</translation>
    </message>
    <message id="textEditProcessResultSubtitleLi">
        <source>Edit process result subtitle lines, times and speakers.</source>
        <translation>Untertitelzeilen, Zeiten und Sprecher des Ergebnisses bearbeiten.</translation>
    </message>
    <message id="textEmbedVideoPlayerToPreviewSu">
        <source>Embed video player to preview subtitles with the media.</source>
        <translation>Videoplayer einbetten, um Untertitel mit den Medien in der Vorschau zu sehen.</translation>
    </message>
    <message id="textRealtimeTranscribe">
        <source>Realtime Transcribe</source>
        <translation>Echtzeit-Transkription</translation>
    </message>
    <message id="textRecordAudioFromMicOrAppsAnd">
        <source>Record audio from mic or apps and transcribe it in real time.</source>
        <translation>Audio von Mikrofon oder Apps aufnehmen und in Echtzeit transkribieren.</translation>
    </message>
    <message id="textEnableDisableAutoStartTrans">
        <source>Enable / disable auto start transcribe when media is added</source>
        <translation>Automatisches Transkribieren beim Hinzufügen von Medien ein- / ausschalten</translation>
    </message>
    <message id="textMonitorFolderMediasChangesT">
        <source>Monitor folder medias changes, then transcribe new files automatically</source>
        <translation>Ordner auf Medienänderungen überwachen und neue Dateien automatisch transkribieren</translation>
    </message>
    <message id="textMailTest">
        <source>Mail Test</source>
        <translation>E-Mail-Test</translation>
    </message>
    <message id="textMailSettingsSuccess">
        <source>Mail settings success!</source>
        <translation>E-Mail-Einstellungen erfolgreich!</translation>
    </message>
    <message id="textDetectedNewPyannoteResultFi">
        <source>Detected new pyannote result file for project</source>
        <translation>Neue Pyannote-Ergebnisdatei erkannt für Projekt</translation>
    </message>
    <message id="textProjectTranscribeTaskNotSta">
        <source>Project transcribe task not started yet:</source>
        <translation>Transkriptionsaufgabe des Projekts noch nicht gestartet:</translation>
    </message>
    <message id="textCantGetPyannoteResultConten">
        <source>Can&apos;t get pyannote result content:</source>
        <translation>Inhalt des Pyannote-Ergebnisses nicht lesbar:</translation>
    </message>
    <message id="textProjectNotReadyToReplacePya">
        <source>Project not ready to replace pyannote speakers yet; they are applied when the transcription finishes.</source>
        <translation>Das Projekt ist noch nicht bereit für die Pyannote-Sprecher; sie werden angewendet, wenn die Transkription fertig ist.</translation>
    </message>
    <message id="textProjectContainPyannoteResul">
        <source>Project contains a pyannote result, speakers are replaced automatically.</source>
        <translation>Das Projekt enthält ein Pyannote-Ergebnis, die Sprecher werden automatisch ersetzt.</translation>
    </message>
    <message id="textSupportUsePythonPyannoteToo">
        <source>Support use of the Python pyannote tool for speaker diarization.</source>
        <translation>Unterstützt das Python-Werkzeug pyannote für die Sprechererkennung.</translation>
    </message>
    <message id="textWhenSlackNotificationConfig">
        <source>When Slack notification is configured, Quillon sends a message to your channel each time a project finishes.</source>
        <translation>Ist die Slack-Benachrichtigung eingerichtet, sendet Quillon jedes Mal eine Nachricht an Ihren Kanal, wenn ein Projekt fertig ist.</translation>
    </message>
    <message id="textPleaseAddLlmConnectionFirst">
        <source>Please add LLM connection first.</source>
        <translation>Bitte zuerst eine LLM-Verbindung hinzufügen.</translation>
    </message>
    <message id="textNextProcessProjectNameYouCa">
        <source>Next process project name. You can change the order with the project&apos;s priority.</source>
        <translation>Nächstes zu verarbeitendes Projekt. Die Reihenfolge ändern Sie über die Priorität des Projekts.</translation>
    </message>
    <message id="textPleaseFirstSetThePyannoteWavExportDirectoryO">
        <source>Please first set the pyannote WAV export directory on the diarization settings page.</source>
        <translation>Bitte legen Sie zuerst auf der Seite der Sprechererkennung den Ordner für den Pyannote-WAV-Export fest.</translation>
    </message>
    <message id="textPleaseEnableTheAllowErrorReportingOptionInTh">
        <source>Please enable the Allow error reporting option in the privacy settings first, so that your feedback can be sent.</source>
        <translation>Bitte aktivieren Sie zuerst in den Datenschutzeinstellungen die Option „Fehlerberichte erlauben“, damit Ihr Feedback gesendet werden kann.</translation>
    </message>
    <message id="textSubmitting">
        <source>Submitting...</source>
        <translation>Wird gesendet …</translation>
    </message>
    <message id="textSubmitFeedback">
        <source>Submit Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message id="textYouCanProvideFeedbackInYourNativeLanguageOpt">
        <source>You can provide feedback in your native language. Optionally leave an e-mail address so that we can reply to you.</source>
        <translation>Sie können Feedback in Ihrer Muttersprache geben. Hinterlassen Sie optional eine E-Mail-Adresse, damit wir Ihnen antworten können.</translation>
    </message>
    <message id="textShortcut4ToCaptureTheRelevantScreenThenUploa">
        <source>Press Print Screen to capture the relevant screen, then upload the image to an image hosting service and paste its link here.</source>
        <translation>Drücken Sie Druck, um den betreffenden Bildschirm aufzunehmen, laden Sie das Bild bei einem Bilderdienst hoch und fügen Sie den Link hier ein.</translation>
    </message>
    <message id="textSuggestionOrIssueDescription">
        <source>Suggestion or issue description</source>
        <translation>Vorschlag oder Problembeschreibung</translation>
    </message>
    <message id="textThankYouForYourFeedback">
        <source>Thank you for your feedback!</source>
        <translation>Vielen Dank für Ihr Feedback!</translation>
    </message>
    <message id="textPleaseDoNotSubmitTheSameFeedback">
        <source>Please do not submit the same feedback.</source>
        <translation>Bitte senden Sie dasselbe Feedback nicht mehrfach.</translation>
    </message>
    <message id="textIssue">
        <source>Issue</source>
        <translation>Problem</translation>
    </message>
    <message id="textACrashSeemsToHaveOccurredRecentlyIfTheIssueH">
        <source>A crash seems to have occurred recently. If the issue happens again, please describe what you were doing when it happened.</source>
        <translation>Vor Kurzem scheint ein Absturz aufgetreten zu sein. Falls das Problem erneut auftritt, beschreiben Sie bitte, was Sie dabei gerade getan haben.</translation>
    </message>
    <message id="textNoStreamWindowFound">
        <source>No stream window found</source>
        <translation>Kein Stream-Fenster gefunden</translation>
    </message>
    <message id="textGlobalShortcutsAreUnavailableOnThisDesktop">
        <source>Global shortcuts are unavailable on this desktop.</source>
        <translation>Globale Tastenkürzel sind auf diesem Desktop nicht verfügbar.</translation>
    </message>
    <message id="textAnotherApplicationAlreadyUses1ChooseAnotherS">
        <source>Another application already uses %1; choose another shortcut.</source>
        <translation>Eine andere Anwendung verwendet bereits %1; wählen Sie ein anderes Tastenkürzel.</translation>
    </message>
    <message id="textThisKeyCannotBeUsedAsAGlobalShortcut">
        <source>This key cannot be used as a global shortcut.</source>
        <translation>Diese Taste kann nicht als globales Tastenkürzel verwendet werden.</translation>
    </message>
    <message id="textTheOtherGlobalShortcutAlreadyUses1">
        <source>The other global shortcut already uses %1.</source>
        <translation>Das andere globale Tastenkürzel verwendet bereits %1.</translation>
    </message>
    <message id="textSupports">
        <source>Supports</source>
        <translation>Unterstützt</translation>
    </message>
    <message id="textNumberOfCurrentlyOpenWindowTabs">
        <source>Number of currently open window tabs</source>
        <translation>Anzahl der aktuell geöffneten Fenster-Tabs</translation>
    </message>
    <message id="textToggleSidebar">
        <source>Toggle Sidebar</source>
        <translation>Seitenleiste ein/aus</translation>
    </message>
    <message id="textPleaseFirstEnableTheTranslationFeatureInTheL">
        <source>Please first enable the translation feature in the language settings of the project.</source>
        <translation>Bitte aktivieren Sie zuerst die Übersetzung in den Spracheinstellungen des Projekts.</translation>
    </message>
    <message id="textMarkedOnly">
        <source>Marked Only</source>
        <translation>Nur markierte</translation>
    </message>
    <message id="textMultipleTranscriptionEngines">
        <source>Multiple Transcription Engines</source>
        <translation>Mehrere Transkriptions-Engines</translation>
    </message>
    <message id="textSupportsWhisperCppWhisperkitFluidaudioAndApp">
        <source>Supports whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Unterstützt whisper.cpp, Parakeet, die Spracherkennung des Systems und Deepgram.</translation>
    </message>
    <message id="textDownloadTheSmallestWhisperModelToGetStartedQ">
        <source>Download the smallest Whisper model to get started quickly.</source>
        <translation>Das kleinste Whisper-Modell herunterladen, um schnell loszulegen.</translation>
    </message>
    <message id="textSkipTheInitialModelDownloadScreenAndGoStraig">
        <source>Skip the initial model download screen and go straight to the main window.</source>
        <translation>Den anfänglichen Modell-Download überspringen und direkt zum Hauptfenster gehen.</translation>
    </message>
    <message id="textTryDemo">
        <source>Try Demo</source>
        <translation>Demo ausprobieren</translation>
    </message>
    <message id="textUrlsCopied">
        <source>URLs copied</source>
        <translation>URLs kopiert</translation>
    </message>
    <message id="textTheRecordingTaskHasBeenStoppedAndSavedAutoma">
        <source>The recording task has been stopped and saved automatically.</source>
        <translation>Die Aufnahme wurde gestoppt und automatisch gespeichert.</translation>
    </message>
    <message id="textProjectFinish">
        <source>Project Finish</source>
        <translation>Projekt fertig</translation>
    </message>
    <message id="textForFirstTimeRunTaskItNe">
        <source>This project&apos;s engine, whisper.cpp, needs a model, and none is downloaded yet. Download one in Preferences › Models.</source>
        <translation>Die Engine dieses Projekts, whisper.cpp, braucht ein Modell, und es ist noch keines heruntergeladen. Laden Sie eines unter Einstellungen › Modelle herunter.</translation>
    </message>
    <message id="textConfirmToDeleteTheTrans">
        <source>Confirm to delete the transcription projects</source>
        <translation>Löschen der Transkriptionsprojekte bestätigen</translation>
    </message>
    <message id="textCantAccessModel">
        <source>Can&apos;t access model</source>
        <translation>Kein Zugriff auf das Modell</translation>
    </message>
    <message id="textArchived">
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message id="textThisDemoAtLeastUseBaseM">
        <source>This demo: at least use Base model or larger. Please download one in the model preferences.</source>
        <translation>Für diese Demo mindestens das Modell Base oder größer verwenden. Bitte laden Sie eines in den Modelleinstellungen herunter.</translation>
    </message>
    <message id="textThisDemoSuggestToUseMed">
        <source>This demo: suggest to use Medium or a larger model for better results. Current model:</source>
        <translation>Für diese Demo empfiehlt sich Medium oder ein größeres Modell für bessere Ergebnisse. Aktuelles Modell:</translation>
    </message>
    <message id="textContinueUse">
        <source>Continue Use</source>
        <translation>Weiter verwenden</translation>
    </message>
    <message id="textCurrentProjectStatusCan">
        <source>Current project status can&apos;t be started.</source>
        <translation>Das Projekt kann in seinem aktuellen Status nicht gestartet werden.</translation>
    </message>
    <message id="textMergeReport">
        <source>Merge Report</source>
        <translation>Bericht zum Zusammenführen</translation>
    </message>
    <message id="textSourceSubtitlesCantLoadDidY">
        <source>Source subtitles can&apos;t load. Did you delete the source snapshot?</source>
        <translation>Quelluntertitel können nicht geladen werden. Haben Sie den Quell-Snapshot gelöscht?</translation>
    </message>
    <message id="textFailToSplitMediaAudioToSile">
        <source>Failed to split media audio into silence-based chunks.</source>
        <translation>Das Audio der Medien konnte nicht anhand von Stille in Abschnitte geteilt werden.</translation>
    </message>
    <message id="textPleaseUseQuickCutInAiModelS">
        <source>Please use QuickCut in AI model settings to cut the media first.</source>
        <translation>Bitte schneiden Sie die Medien zuerst mit QuickCut in den KI-Modelleinstellungen.</translation>
    </message>
    <message id="textProjectFinished">
        <source>Project finished</source>
        <translation>Projekt abgeschlossen</translation>
    </message>
    <message id="textFinishedAt">
        <source>Finished at</source>
        <translation>Abgeschlossen um</translation>
    </message>
    <message id="textTranscribeStarted">
        <source>Transcribe started</source>
        <translation>Transkription gestartet</translation>
    </message>
    <message id="textFileAddedAtTime">
        <source>File added at time</source>
        <translation>Datei hinzugefügt um</translation>
    </message>
    <message id="textMovie">
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message id="textAreYouSureYouWantToDeleteTheSelectedGroupAll">
        <source>Are you sure you want to delete the selected group? All its projects become ungrouped.</source>
        <translation>Möchten Sie die ausgewählte Gruppe wirklich löschen? Alle ihre Projekte werden ungruppiert.</translation>
    </message>
    <message id="textDownloading">
        <source>Downloading...</source>
        <translation>Wird heruntergeladen …</translation>
    </message>
    <message id="textIfTheModelListCannotBeDisplayedPleaseCheckIf">
        <source>If the model list cannot be displayed, please check if your network can reach the model hub, or switch the download server.</source>
        <translation>Wenn die Modellliste nicht angezeigt werden kann, prüfen Sie, ob Ihr Netzwerk den Modell-Hub erreicht, oder wechseln Sie den Download-Server.</translation>
    </message>
    <message id="textTheInitialUseOfEachLocalCoremlModelMayTakeAd">
        <source>The initial use of each local CoreML model may take additional time to compile it for this device; later runs start quickly.</source>
        <translation>Die erste Nutzung jedes lokalen CoreML-Modells kann zusätzliche Zeit brauchen, um es für dieses Gerät zu kompilieren; spätere Läufe starten schnell.</translation>
    </message>
    <message id="textAudioEncoder">
        <source>Audio Encoder</source>
        <translation>Audio-Encoder</translation>
    </message>
    <message id="textTextDecoder">
        <source>Text Decoder</source>
        <translation>Text-Decoder</translation>
    </message>
    <message id="textNeuralEngine">
        <source>Neural Engine</source>
        <translation>Neural Engine</translation>
    </message>
    <message id="textWhenPromptPrefillIsOnItWillForceTheTaskLangu">
        <source>When prompt prefill is on, it will force the task language and task type tokens into the decoder&apos;s prompt.</source>
        <translation>Bei aktivem Prompt-Prefill werden die Token für Aufgabensprache und Aufgabentyp fest in den Prompt des Decoders gesetzt.</translation>
    </message>
    <message id="textPromptPrefill">
        <source>Prompt Prefill</source>
        <translation>Prompt-Prefill</translation>
    </message>
    <message id="textWhenCachePrefillIsOnTheDecoderWillTryToUseAL">
        <source>When cache prefill is on, the decoder will try to use a lookup table of pre-computed key-value caches for the prompt tokens instead of computing them, which speeds up decoding.</source>
        <translation>Bei aktivem Cache-Prefill versucht der Decoder, eine Tabelle vorberechneter Key-Value-Caches für die Prompt-Token zu nutzen, statt sie zu berechnen; das beschleunigt die Dekodierung.</translation>
    </message>
    <message id="textCachePrefill">
        <source>Cache Prefill</source>
        <translation>Cache-Prefill</translation>
    </message>
    <message id="textHowManyWorkersToRunTranscriptionConcurrently">
        <source>How many workers to run transcription concurrently.</source>
        <translation>Wie viele Worker gleichzeitig transkribieren.</translation>
    </message>
    <message id="textWorkers">
        <source>Workers</source>
        <translation>Worker</translation>
    </message>
    <message id="textControlsTheInitialRandomnessOfTheDecodingLoo">
        <source>Controls the initial randomness of the decoding loop. Higher values give more varied output; 0 always picks the most likely token.</source>
        <translation>Steuert die anfängliche Zufälligkeit der Dekodierschleife. Höhere Werte liefern vielfältigere Ausgaben; 0 wählt immer das wahrscheinlichste Token.</translation>
    </message>
    <message id="textControlsHowManyTimesTheDecoderWillFallbackTo">
        <source>Controls how many times the decoder will fall back to a higher temperature when a decoding fails the quality checks.</source>
        <translation>Steuert, wie oft der Decoder auf eine höhere Temperatur ausweicht, wenn eine Dekodierung die Qualitätsprüfungen nicht besteht.</translation>
    </message>
    <message id="textMaxFallback">
        <source>Max Fallback</source>
        <translation>Max. Fallbacks</translation>
    </message>
    <message id="textAmountOfTokensToUseWhenCheckingForWhetherThe">
        <source>Amount of tokens to use when checking for whether the output is too repetitive (compression check).</source>
        <translation>Anzahl der Token für die Prüfung, ob die Ausgabe zu repetitiv ist (Kompressionsprüfung).</translation>
    </message>
    <message id="textCheckTokens">
        <source>Check Tokens</source>
        <translation>Prüf-Token</translation>
    </message>
    <message id="textMaximumNumberOfTokensToGeneratePerLoopNcanBe">
        <source>Maximum number of tokens to generate per loop.
Can be lowered to stop runaway repetitions.</source>
        <translation>Maximale Anzahl zu erzeugender Token pro Durchlauf.
Kann gesenkt werden, um ausufernde Wiederholungen zu stoppen.</translation>
    </message>
    <message id="textMaxTokens">
        <source>Max Tokens</source>
        <translation>Max. Token</translation>
    </message>
    <message id="textOnlyEnglishIsSupported">
        <source>Only English is supported</source>
        <translation>Nur Englisch wird unterstützt</translation>
    </message>
    <message id="textTableViewIsNotAvailableInParakeetMode">
        <source>Table view is not available in Parakeet mode</source>
        <translation>Die Tabellenansicht ist im Parakeet-Modus nicht verfügbar</translation>
    </message>
    <message id="textEnglish10SecondDelay">
        <source>English, 10 second delay</source>
        <translation>Englisch, 10 Sekunden Verzögerung</translation>
    </message>
    <message id="textParakeetTdt06BModelWithTokenDurationTransduc">
        <source>Parakeet TDT 0.6B model with Token Duration Transducer decoding: fast and accurate transcription of English and 25 European languages.</source>
        <translation>Parakeet-TDT-0.6B-Modell mit Token-Duration-Transducer-Dekodierung: schnelle und genaue Transkription von Englisch und 25 europäischen Sprachen.</translation>
    </message>
    <message id="textTheStartTimeOfThisSubtitleIsMoreThan3Seconds">
        <source>The start time of this subtitle is more than 3 seconds after the end of the previous one.</source>
        <translation>Die Startzeit dieses Untertitels liegt mehr als 3 Sekunden nach dem Ende des vorherigen.</translation>
    </message>
    <message id="textEuropeanLanguages25">
        <source>European Languages (25)</source>
        <translation>Europäische Sprachen (25)</translation>
    </message>
    <message id="textWhisperkitEngineModels">
        <source>WhisperKit Engine Models</source>
        <translation>Modelle der WhisperKit-Engine</translation>
    </message>
    <message id="textFluidaudioEngineModels">
        <source>FluidAudio Engine Models</source>
        <translation>Modelle der FluidAudio-Engine</translation>
    </message>
    <message id="textTuned">
        <source>Tuned</source>
        <translation>Optimiert</translation>
    </message>
    <message id="textRemoveTrailingComma">
        <source>Remove Trailing Comma</source>
        <translation>Komma am Ende entfernen</translation>
    </message>
    <message id="textRemoveTrailingPeriod">
        <source>Remove Trailing Period</source>
        <translation>Punkt am Ende entfernen</translation>
    </message>
    <message id="textOnlyDownloadedModelsWillAppearInTheTranscrip">
        <source>Only downloaded models will appear in the transcription model picker.</source>
        <translation>Nur heruntergeladene Modelle erscheinen in der Auswahl der Transkriptionsmodelle.</translation>
    </message>
    <message id="textCantParseResponseToJsonObject">
        <source>Can&apos;t parse response to JSON object</source>
        <translation>Antwort kann nicht als JSON-Objekt gelesen werden</translation>
    </message>
    <message id="textTranscriptionFail">
        <source>Transcription failed</source>
        <translation>Transkription fehlgeschlagen</translation>
    </message>
    <message id="textClickToEnableOrDisableTheMoreLineBreaksModeF">
        <source>Click to enable or disable the more line breaks mode for live transcription:</source>
        <translation>Klicken, um den Modus „Mehr Zeilenumbrüche“ der Live-Transkription ein- oder auszuschalten:</translation>
    </message>
    <message id="textYouCanCreateATemplateNamedObsidianInTemplate">
        <source>You can create a template named &quot;Obsidian&quot; in template settings to customise the exported note.</source>
        <translation>Sie können in den Vorlageneinstellungen eine Vorlage namens „Obsidian“ anlegen, um die exportierte Notiz anzupassen.</translation>
    </message>
    <message id="textCleanTheRowsSubtitles">
        <source>Clean the rows&apos; subtitles</source>
        <translation>Untertitel der Zeilen leeren</translation>
    </message>
    <message id="textClean">
        <source>Clean</source>
        <translation>Leeren</translation>
    </message>
    <message id="textDeleteTheRows">
        <source>Delete the rows</source>
        <translation>Zeilen löschen</translation>
    </message>
    <message id="textNowIsEditMode">
        <source>Now is edit mode</source>
        <translation>Jetzt im Bearbeitungsmodus</translation>
    </message>
    <message id="textNowIsViewMode">
        <source>Now is view mode</source>
        <translation>Jetzt im Ansichtsmodus</translation>
    </message>
    <message id="textSelectedSubtitlesRowsConten">
        <source>Selected subtitles rows content can be split, merged, modified and retimed here. Hover over the controls to see tips.</source>
        <translation>Der Inhalt der ausgewählten Untertitelzeilen kann hier geteilt, zusammengeführt, geändert und neu getimt werden. Zeigen Sie auf die Bedienelemente, um Tipps zu sehen.</translation>
    </message>
    <message id="textQuickBackupSuccess">
        <source>Quick backup success</source>
        <translation>Schnellsicherung erfolgreich</translation>
    </message>
    <message id="textNoContentInClipboard">
        <source>No content in clipboard</source>
        <translation>Kein Inhalt in der Zwischenablage</translation>
    </message>
    <message id="textClipboardContentIsNotAValidSrtFormat">
        <source>Clipboard content is not a valid SRT format</source>
        <translation>Der Inhalt der Zwischenablage ist kein gültiges SRT-Format</translation>
    </message>
    <message id="textPasteSrtContentWillReplaceCurrentSubtitlesCo">
        <source>Paste SRT content will replace current subtitles content. A snapshot of the current subtitles is kept. Continue?</source>
        <translation>Das Einfügen von SRT-Inhalt ersetzt den aktuellen Untertitelinhalt. Ein Snapshot der aktuellen Untertitel wird behalten. Fortfahren?</translation>
    </message>
    <message id="textHoverToSeeTips">
        <source>Hover to see tips</source>
        <translation>Zeigen, um Tipps zu sehen</translation>
    </message>
    <message id="textTheContentInTheClipboardIsInPyannoteFormatDo">
        <source>The content in the clipboard is in pyannote format. Do you want to assign its speakers to the current subtitles?</source>
        <translation>Der Inhalt der Zwischenablage ist im Pyannote-Format. Möchten Sie seine Sprecher den aktuellen Untertiteln zuweisen?</translation>
    </message>
    <message id="textLineChars">
        <source>Line Chars</source>
        <translation>Zeichen pro Zeile</translation>
    </message>
    <message id="textRecommendedToBackUpTheCurrentSubtitleDataFir">
        <source>Recommended to back up the current subtitle data first.</source>
        <translation>Es wird empfohlen, die aktuellen Untertiteldaten zuerst zu sichern.</translation>
    </message>
    <message id="textRemoveLineBreaks">
        <source>Remove Line Breaks</source>
        <translation>Zeilenumbrüche entfernen</translation>
    </message>
    <message id="textPleaseSelectAContinuousRangeOfLinesToReTrans">
        <source>Please select a continuous range of lines to re-transcribe.</source>
        <translation>Bitte einen zusammenhängenden Zeilenbereich zum Neutranskribieren auswählen.</translation>
    </message>
    <message id="textPleaseWaitUntilTheCurrentTaskIsCompletedBefo">
        <source>Please wait until the current task is completed before re-transcribing.</source>
        <translation>Bitte warten Sie vor dem Neutranskribieren, bis die aktuelle Aufgabe abgeschlossen ist.</translation>
    </message>
    <message id="textNoLinesContainingMultipleSpeakerIdentifiersE">
        <source>No lines containing multiple speaker identifiers (e.g. &quot;- Hi - Hello&quot;) were found.</source>
        <translation>Keine Zeilen mit mehreren Sprecherkennungen (z. B. „- Hallo - Hi“) gefunden.</translation>
    </message>
    <message id="textAfterSelectingOneOrMoreConsecutiveSubtitlesY">
        <source>After selecting one or more consecutive subtitles, you can edit their text and times here.</source>
        <translation>Nach Auswahl eines oder mehrerer aufeinanderfolgender Untertitel können Sie hier Text und Zeiten bearbeiten.</translation>
    </message>
    <message id="textRightClickOnTheTabPanelBelowToChooseWhichPan">
        <source>Right-click on the tab panel below to choose which panels are shown.</source>
        <translation>Klicken Sie mit der rechten Maustaste auf die Tab-Leiste unten, um die angezeigten Bereiche zu wählen.</translation>
    </message>
    <message id="textFailedToDetectAValidTimecodeFormat">
        <source>Failed to detect a valid timecode format</source>
        <translation>Kein gültiges Timecode-Format erkannt</translation>
    </message>
    <message id="textPasteContent">
        <source>Paste Content</source>
        <translation>Inhalt einfügen</translation>
    </message>
    <message id="textErasedSubtitleRows">
        <source>Erased subtitle rows</source>
        <translation>Gelöschte Untertitelzeilen</translation>
    </message>
    <message id="textRowCurrentInEditModeTap">
        <source>Row current in edit mode, tap to end editing.</source>
        <translation>Zeile wird gerade bearbeitet, tippen zum Beenden.</translation>
    </message>
    <message id="textCleanAllEditMark">
        <source>Clean All Edit Marks</source>
        <translation>Alle Bearbeitungsmarken entfernen</translation>
    </message>
    <message id="textMarkTheRowYouCanLaterCl">
        <source>Mark the row. You can later click the mark filter to show only marked rows.</source>
        <translation>Zeile markieren. Später können Sie über den Markierungsfilter nur markierte Zeilen anzeigen.</translation>
    </message>
    <message id="textMakeEditable">
        <source>Make Editable</source>
        <translation>Bearbeitbar machen</translation>
    </message>
    <message id="textForPerformanceReasonDef">
        <source>For performance reason, default rows are read-only; make the selected rows editable to change their text.</source>
        <translation>Aus Leistungsgründen sind Zeilen standardmäßig schreibgeschützt; machen Sie die ausgewählten Zeilen bearbeitbar, um ihren Text zu ändern.</translation>
    </message>
    <message id="textTranslateTheSelectedRow">
        <source>Translate the selected rows</source>
        <translation>Ausgewählte Zeilen übersetzen</translation>
    </message>
    <message id="textCleanSubtitle">
        <source>Clean Subtitle</source>
        <translation>Untertitel leeren</translation>
    </message>
    <message id="textCleanTranslate">
        <source>Clean Translate</source>
        <translation>Übersetzung leeren</translation>
    </message>
    <message id="textRemoveSpeaker">
        <source>Remove Speaker</source>
        <translation>Sprecher entfernen</translation>
    </message>
    <message id="textDuplicate">
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message id="textThisRowIsAnDuplicateRow">
        <source>This row is a duplicate row</source>
        <translation>Diese Zeile ist ein Duplikat</translation>
    </message>
    <message id="textMergeSelectedRowsIntoOn">
        <source>Merge selected rows into one row</source>
        <translation>Ausgewählte Zeilen zu einer Zeile zusammenführen</translation>
    </message>
    <message id="textSplit">
        <source>Split</source>
        <translation>Aufteilen</translation>
    </message>
    <message id="textSplitContentByNewLineIt">
        <source>Split content by new line; it creates one row for each line, with the time shared out by text length.</source>
        <translation>Inhalt an Zeilenumbrüchen teilen; je Zeile entsteht eine eigene Zeile, die Zeit wird nach Textlänge aufgeteilt.</translation>
    </message>
    <message id="textThisIsAnSplitedRowSingl">
        <source>This is a split row. Single click to clear the mark.</source>
        <translation>Dies ist eine geteilte Zeile. Einfach klicken, um die Markierung zu entfernen.</translation>
    </message>
    <message id="textThisIsAnMergedRowSingle">
        <source>This is a merged row. Single click to clear the mark.</source>
        <translation>Dies ist eine zusammengeführte Zeile. Einfach klicken, um die Markierung zu entfernen.</translation>
    </message>
    <message id="textThisIsHasBeenReplacedSomeWo">
        <source>This row has been replaced some words by the dictionary. Single click to clear the mark.</source>
        <translation>In dieser Zeile hat das Wörterbuch Wörter ersetzt. Einfach klicken, um die Markierung zu entfernen.</translation>
    </message>
    <message id="textCleanMarks">
        <source>Clean Marks</source>
        <translation>Markierungen entfernen</translation>
    </message>
    <message id="textCleanAllTheSplitDulpicateWa">
        <source>Clean all the split, duplicate, warning and other marks of the selected rows.</source>
        <translation>Alle Teilungs-, Duplikat-, Warn- und sonstigen Markierungen der ausgewählten Zeilen entfernen.</translation>
    </message>
    <message id="textMarkedToNeedManualFixRow">
        <source>Marked to need manual fix row</source>
        <translation>Als manuell zu korrigieren markiert</translation>
    </message>
    <message id="textMarkedToHasBeenChangedByBat">
        <source>Marked to has been changed by batch processing</source>
        <translation>Als durch Stapelverarbeitung geändert markiert</translation>
    </message>
    <message id="textTuneFeatureCanSplitMergeMod">
        <source>Tune feature can split, merge, modify and retime the selected rows in one window.</source>
        <translation>Mit dem Feinschnitt können Sie ausgewählte Zeilen in einem Fenster teilen, zusammenführen, ändern und neu timen.</translation>
    </message>
    <message id="textAddedByScript">
        <source>Added by script</source>
        <translation>Per Skript hinzugefügt</translation>
    </message>
    <message id="textAppendAnNewRowUnderSelected">
        <source>Append a new row under the selected row</source>
        <translation>Neue Zeile unter der ausgewählten einfügen</translation>
    </message>
    <message id="textUndoTextChange">
        <source>Undo Text Change</source>
        <translation>Textänderung rückgängig</translation>
    </message>
    <message id="textWhenYouEditTextUsingTheDefa">
        <source>When you edit text using the default text field, use this to undo the changes of the selected row.</source>
        <translation>Wenn Sie Text im Standard-Textfeld bearbeiten, machen Sie damit die Änderungen der ausgewählten Zeile rückgängig.</translation>
    </message>
    <message id="textBackfillSubtitleRow">
        <source>Backfill subtitle row</source>
        <translation>Untertitelzeile zurückschreiben</translation>
    </message>
    <message id="textPleaseInputTheWebhookUrl">
        <source>Please input the webhook URL</source>
        <translation>Bitte die Webhook-URL eingeben</translation>
    </message>
    <message id="textScriptSetup">
        <source>Script Setup</source>
        <translation>Skript einrichten</translation>
    </message>
    <message id="textThisLineMarksTheStartOfRepeatedSentences">
        <source>This line marks the start of repeated sentences</source>
        <translation>Diese Zeile markiert den Beginn wiederholter Sätze</translation>
    </message>
    <message id="textRepeatedSentences">
        <source>Repeated sentences</source>
        <translation>Wiederholte Sätze</translation>
    </message>
    <message id="textShareText">
        <source>Share Text</source>
        <translation>Text teilen</translation>
    </message>
    <message id="textExportTheVideoWithTheOptionToHardBurnSubtitl">
        <source>Export the video with the option to hard-burn subtitles or embed them as a soft track, or as a GIF.</source>
        <translation>Video exportieren, wahlweise mit eingebrannten Untertiteln oder als Soft-Spur eingebettet, oder als GIF.</translation>
    </message>
    <message id="textInsertRemoveChapter">
        <source>Insert / Remove Chapter</source>
        <translation>Kapitel einfügen / entfernen</translation>
    </message>
    <message id="textErase">
        <source>Erase</source>
        <translation>Durchstreichen</translation>
    </message>
    <message id="textTimestamp">
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message id="textClickToFilterAndShowOnlyTheSubtitleContentRe">
        <source>Click to filter and show only the subtitle content related to this chunk.</source>
        <translation>Klicken, um nur die Untertitel zu diesem Abschnitt anzuzeigen.</translation>
    </message>
    <message id="textGenerateSubtitleThumbnail">
        <source>Generate Subtitle Thumbnail</source>
        <translation>Untertitel-Vorschaubild erzeugen</translation>
    </message>
    <message id="textFind">
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message id="textReplace">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="textSearchOnTyping">
        <source>Search on Typing</source>
        <translation>Beim Tippen suchen</translation>
    </message>
    <message id="textShowSearchResultWhenYou">
        <source>Show search result when you type in the search field</source>
        <translation>Suchergebnisse beim Tippen ins Suchfeld anzeigen</translation>
    </message>
    <message id="textSearch">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="textShowSpeaker">
        <source>Show Speaker</source>
        <translation>Sprecher anzeigen</translation>
    </message>
    <message id="textShowTranslateControl">
        <source>Show Translate Control</source>
        <translation>Übersetzungsleiste anzeigen</translation>
    </message>
    <message id="textTranslatePreference">
        <source>Translate Preference</source>
        <translation>Übersetzungseinstellungen</translation>
    </message>
    <message id="textLeftRightPreviewLayout">
        <source>Left / Right Preview Layout</source>
        <translation>Vorschau links / rechts</translation>
    </message>
    <message id="textUpDownPreviewLayout">
        <source>Up / Down Preview Layout</source>
        <translation>Vorschau oben / unten</translation>
    </message>
    <message id="textEditMode">
        <source>Edit Mode</source>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message id="textAllSubtitleIsEditableNo">
        <source>All subtitle is editable now; for performance, turn edit mode off on very long projects.</source>
        <translation>Alle Untertitel sind jetzt bearbeitbar; bei sehr langen Projekten den Bearbeitungsmodus aus Leistungsgründen ausschalten.</translation>
    </message>
    <message id="textCurrentEditModeSimpleTa">
        <source>Current: edit mode. Simple tap a row&apos;s text to edit it.</source>
        <translation>Aktuell: Bearbeitungsmodus. Tippen Sie einfach auf den Text einer Zeile, um ihn zu bearbeiten.</translation>
    </message>
    <message id="textQuickLocateLastSelected">
        <source>Quick locate last selected row</source>
        <translation>Zur zuletzt ausgewählten Zeile springen</translation>
    </message>
    <message id="textViewModeCantEditSubtitl">
        <source>View mode: can&apos;t edit subtitles directly. Tap to switch to edit mode.</source>
        <translation>Ansichtsmodus: Untertitel nicht direkt bearbeitbar. Tippen, um in den Bearbeitungsmodus zu wechseln.</translation>
    </message>
    <message id="textFound">
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message id="textShowMarkedOnPreview">
        <source>Show Marked on Preview</source>
        <translation>Markierte in der Vorschau zeigen</translation>
    </message>
    <message id="textShowMarkedFlagOnMediaPr">
        <source>Show marked flag on media preview slider</source>
        <translation>Markierungen auf dem Schieberegler der Vorschau zeigen</translation>
    </message>
    <message id="textConfigSearchReplace">
        <source>Config Search &amp; Replace</source>
        <translation>Suchen &amp; Ersetzen einrichten</translation>
    </message>
    <message id="textResetKeywords">
        <source>Reset Keywords</source>
        <translation>Suchbegriffe zurücksetzen</translation>
    </message>
    <message id="textResetSearchKeywordsText">
        <source>Reset search keywords text and replacement text</source>
        <translation>Suchbegriff und Ersetzungstext zurücksetzen</translation>
    </message>
    <message id="textFindDuplicated">
        <source>Find Duplicated</source>
        <translation>Duplikate finden</translation>
    </message>
    <message id="textWhisperAiModelSometimeW">
        <source>Whisper AI model sometime writes the same sentence many times; find the duplicated sentences.</source>
        <translation>Whisper schreibt manchmal denselben Satz mehrfach; die doppelten Sätze finden.</translation>
    </message>
    <message id="textCustomExportTemplates">
        <source>Custom Export Templates</source>
        <translation>Eigene Exportvorlagen</translation>
    </message>
    <message id="textKnowedIssueTableUiSometimeW">
        <source>Known issue: table UI sometimes keeps a stale selection; clean it here.</source>
        <translation>Bekanntes Problem: Die Tabelle behält manchmal eine veraltete Auswahl; hier entfernen.</translation>
    </message>
    <message id="textDuplicatedSentences">
        <source>Duplicated sentences</source>
        <translation>Doppelte Sätze</translation>
    </message>
    <message id="textQuickMakeSnapshotOfCurrentE">
        <source>Quick make snapshot of current editor&apos;s subtitles</source>
        <translation>Schnell einen Snapshot der Untertitel im Editor erstellen</translation>
    </message>
    <message id="textQuickBackup">
        <source>Quick Backup</source>
        <translation>Schnellsicherung</translation>
    </message>
    <message id="textSpeakerDiarization">
        <source>Speaker Diarization</source>
        <translation>Sprechererkennung</translation>
    </message>
    <message id="textShowWaveformUnderSlider">
        <source>Show Waveform Under Slider</source>
        <translation>Wellenform unter dem Regler zeigen</translation>
    </message>
    <message id="textKeywordStartWithCharWillSea">
        <source>Keyword start with char &quot;#&quot; will search in the translation text.</source>
        <translation>Ein Suchbegriff, der mit „#“ beginnt, sucht im Übersetzungstext.</translation>
    </message>
    <message id="textFrequentlyReplacedOrSearche">
        <source>Frequently replaced or searched words can be saved in the search configuration and picked from the menu.</source>
        <translation>Häufig ersetzte oder gesuchte Wörter lassen sich in der Suchkonfiguration speichern und aus dem Menü wählen.</translation>
    </message>
    <message id="textKeywordSupportOrConditionIn">
        <source>Keyword support OR condition: in the keyword, separate the words with &quot;|&quot;.</source>
        <translation>Suchbegriffe unterstützen ODER: Trennen Sie die Wörter im Suchbegriff mit „|“.</translation>
    </message>
    <message id="textEnterLineBreakInEditSubtitl">
        <source>Enter line break in edit subtitle text</source>
        <translation>Zeilenumbruch im Untertiteltext einfügen</translation>
    </message>
    <message id="textExportSrt">
        <source>Export SRT</source>
        <translation>SRT exportieren</translation>
    </message>
    <message id="textExportFinalCutProFps30">
        <source>Export Final Cut Pro (FPS 30)</source>
        <translation>Final Cut Pro exportieren (30 FPS)</translation>
    </message>
    <message id="textFocusSearchKeyTextfield">
        <source>Focus search key textfield</source>
        <translation>Suchfeld fokussieren</translation>
    </message>
    <message id="textTurnMediaPreviewToFullscree">
        <source>Turn media preview to fullscreen</source>
        <translation>Medienvorschau im Vollbild</translation>
    </message>
    <message id="textMergeSelectedRows">
        <source>Merge selected rows</source>
        <translation>Ausgewählte Zeilen zusammenführen</translation>
    </message>
    <message id="textMergeSelectedRowsAlsoSuppor">
        <source>Merge selected rows (also supports the single key G)</source>
        <translation>Ausgewählte Zeilen zusammenführen (auch einzelne Taste G)</translation>
    </message>
    <message id="textSplitSelectedRowAlsoSupport">
        <source>Split selected row (also supports the single key P)</source>
        <translation>Ausgewählte Zeile teilen (auch einzelne Taste P)</translation>
    </message>
    <message id="textTuneSelectedMultiRowsAlsoSu">
        <source>Tune selected multi rows (also supports the single key T)</source>
        <translation>Mehrere ausgewählte Zeilen feinschneiden (auch einzelne Taste T)</translation>
    </message>
    <message id="textQuickSubmitSaveInSplitOrTun">
        <source>Quick submit (save) in split or tune window</source>
        <translation>Im Teilen- oder Feinschnittfenster schnell übernehmen (speichern)</translation>
    </message>
    <message id="textUndoOrRedoSelectedSubtitleM">
        <source>Undo or redo selected subtitle modifications</source>
        <translation>Änderungen der ausgewählten Untertitel rückgängig machen oder wiederholen</translation>
    </message>
    <message id="textDeleteCurrentSelectedRows">
        <source>Delete current selected rows</source>
        <translation>Aktuell ausgewählte Zeilen löschen</translation>
    </message>
    <message id="textMakeSelectedRowEditable">
        <source>Make selected row editable</source>
        <translation>Ausgewählte Zeile bearbeitbar machen</translation>
    </message>
    <message id="textSelectRowsThenTry">
        <source>Select rows then try</source>
        <translation>Zeilen auswählen und erneut versuchen</translation>
    </message>
    <message id="textSelectEditorAllRows">
        <source>Select editor all rows</source>
        <translation>Alle Zeilen im Editor auswählen</translation>
    </message>
    <message id="textBatchUpdateAllRowsTimeRange">
        <source>Batch update all rows&apos; time range (shift or stretch)</source>
        <translation>Zeitbereich aller Zeilen im Stapel ändern (verschieben oder strecken)</translation>
    </message>
    <message id="textQuickSeekVideoPlayerJump5Or">
        <source>Quick seek video player: jump 5 or 30 seconds (with ⇧) backward or forward</source>
        <translation>Videoplayer schnell spulen: 5 oder 30 Sekunden (mit ⇧) zurück oder vor</translation>
    </message>
    <message id="textShowSpeech">
        <source>Show Speech</source>
        <translation>Sprache anzeigen</translation>
    </message>
    <message id="textRemoveCountingRepeatedRowsTips">
        <source>Remove counting repeated rows tips</source>
        <translation>Hinweise zum Zählen wiederholter Zeilen entfernen</translation>
    </message>
    <message id="textNavigateToNextRepeatedSentences">
        <source>Navigate to next repeated sentences</source>
        <translation>Zu den nächsten wiederholten Sätzen springen</translation>
    </message>
    <message id="textUseDictionaryReplaceMatchedRows">
        <source>Use dictionary replace matched rows</source>
        <translation>Wörterbuch auf passende Zeilen anwenden</translation>
    </message>
    <message id="textUseDictionaryReplaceAllRows">
        <source>Use dictionary replace all rows</source>
        <translation>Wörterbuch auf alle Zeilen anwenden</translation>
    </message>
    <message id="textChangePlayerSpeed">
        <source>Change player speed</source>
        <translation>Abspielgeschwindigkeit ändern</translation>
    </message>
    <message id="textQuickEmptyBackup">
        <source>Quick empty backup</source>
        <translation>Schnelle leere Sicherung</translation>
    </message>
    <message id="textYouCanDragAndDropASrtFileHereToImportItAsASn">
        <source>You can drag and drop a SRT file here to import it as a snapshot.</source>
        <translation>Sie können eine SRT-Datei hierher ziehen, um sie als Snapshot zu importieren.</translation>
    </message>
    <message id="textClipboardSrtAsSnapshot">
        <source>Clipboard SRT as Snapshot</source>
        <translation>SRT aus Zwischenablage als Snapshot</translation>
    </message>
    <message id="textYouCanUseGptToOptimizeTheSrtFormatResultsThe">
        <source>You can use GPT to optimize the SRT format results, then copy them and import them here as a new snapshot.</source>
        <translation>Sie können SRT-Ergebnisse mit GPT optimieren, sie dann kopieren und hier als neuen Snapshot importieren.</translation>
    </message>
    <message id="textClickToShowSelectedRowsInShortPopup">
        <source>Click to show selected rows in short popup</source>
        <translation>Klicken, um die ausgewählten Zeilen in einem kurzen Popup zu zeigen</translation>
    </message>
    <message id="textOnlyShowFirst5Rows">
        <source>Only show first 5 rows</source>
        <translation>Nur die ersten 5 Zeilen zeigen</translation>
    </message>
    <message id="textClipboardSrtReplaceRows">
        <source>Clipboard SRT Replace Rows</source>
        <translation>Zeilen durch SRT aus Zwischenablage ersetzen</translation>
    </message>
    <message id="textDueToTheTextSizeLimitationsInLargeLanguageMo">
        <source>Due to the text size limitations in large language models, you can send the rows in parts, then paste each returned SRT part here to replace the matching rows.</source>
        <translation>Wegen der Textlängengrenzen großer Sprachmodelle können Sie die Zeilen in Teilen senden und jeden zurückgegebenen SRT-Teil hier einfügen, um die passenden Zeilen zu ersetzen.</translation>
    </message>
    <message id="textSyncSelectPreviewerPlayingSubtitle">
        <source>Sync select previewer playing subtitle</source>
        <translation>Den in der Vorschau laufenden Untertitel mit auswählen</translation>
    </message>
    <message id="textUsingDefaultSnapshot">
        <source>Using default snapshot</source>
        <translation>Standard-Snapshot wird verwendet</translation>
    </message>
    <message id="textAutoOpenFcpxml">
        <source>Auto Open FCPXML</source>
        <translation>FCPXML automatisch öffnen</translation>
    </message>
    <message id="textAfterExportingTheFcpxmlFileOpenItDirectlyInF">
        <source>After exporting the FCPXML file, open it directly in Final Cut Pro.</source>
        <translation>Die FCPXML-Datei nach dem Export direkt in Final Cut Pro öffnen.</translation>
    </message>
    <message id="textPreviewerSubtitleFontSize">
        <source>Previewer subtitle font size</source>
        <translation>Schriftgröße der Untertitel in der Vorschau</translation>
    </message>
    <message id="textSwitchTextViewOrTableView">
        <source>Switch text view or table view</source>
        <translation>Zwischen Text- und Tabellenansicht wechseln</translation>
    </message>
    <message id="textWaveformEditor">
        <source>Waveform Editor</source>
        <translation>Wellenform-Editor</translation>
    </message>
    <message id="textLoadWavefromDataFail">
        <source>Load waveform data failed</source>
        <translation>Laden der Wellenformdaten fehlgeschlagen</translation>
    </message>
    <message id="textGeneratingWaveform">
        <source>Generating waveform...</source>
        <translation>Wellenform wird erzeugt …</translation>
    </message>
    <message id="textAnalyzingKeyframesForSceneBoundaries">
        <source>Analyzing keyframes for scene boundaries...</source>
        <translation>Keyframes werden auf Szenengrenzen analysiert …</translation>
    </message>
    <message id="textGeneratingThumbnail">
        <source>Generating thumbnail</source>
        <translation>Vorschaubild wird erzeugt</translation>
    </message>
    <message id="textShowInWaveform">
        <source>Show in Waveform</source>
        <translation>In der Wellenform zeigen</translation>
    </message>
    <message id="textShowInSubtitleRow">
        <source>Show in Subtitle Row</source>
        <translation>In der Untertitelzeile zeigen</translation>
    </message>
    <message id="textCompactToolbar">
        <source>Compact Toolbar</source>
        <translation>Kompakte Werkzeugleiste</translation>
    </message>
    <message id="textSetTheCurrentlyOpenTabAsTheDefaultPanelAllFu">
        <source>Set the currently open tab as the default panel; all future projects open with it.</source>
        <translation>Den aktuell geöffneten Tab als Standardbereich festlegen; alle künftigen Projekte öffnen damit.</translation>
    </message>
    <message id="textSetCurrentAsDefault">
        <source>Set Current as Default</source>
        <translation>Aktuellen als Standard</translation>
    </message>
    <message id="textImportSrtSubtitle">
        <source>Import SRT Subtitle</source>
        <translation>SRT-Untertitel importieren</translation>
    </message>
    <message id="textShowOnlySubtitleTextHidingTimecodesAndMarker">
        <source>Show only subtitle text, hiding timecodes and markers</source>
        <translation>Nur Untertiteltext zeigen, Timecodes und Markierungen ausblenden</translation>
    </message>
    <message id="textYouCanQuicklyApplyTheSettingByPressingTheCor">
        <source>You can quickly apply the setting by pressing the corresponding number key while rows are selected.</source>
        <translation>Sie können die Einstellung schnell anwenden, indem Sie bei ausgewählten Zeilen die entsprechende Zifferntaste drücken.</translation>
    </message>
    <message id="textAfterEnteringANamePressEnterInTheInputBoxToQ">
        <source>Enter in this field shows only the rows of that speaker (empty the search box to see every row again); Replace renames the speaker on the left to the name on the right in every row. The names of the quick buttons are set with the first button of this bar.</source>
        <translation>Enter in diesem Feld zeigt nur die Zeilen dieses Sprechers (das Suchfeld leeren, um wieder alle Zeilen zu sehen); Ersetzen benennt den Sprecher links in allen Zeilen in den Namen rechts um. Die Namen der Schnelltasten werden mit der ersten Schaltfläche dieser Leiste festgelegt.</translation>
    </message>
    <message id="textSetCommonlyUsedSpeakerNamesForQuickSelection">
        <source>Set commonly used speaker names for quick selection, separated by &quot;;&quot;.</source>
        <translation>Häufig verwendete Sprechernamen zur Schnellauswahl festlegen, getrennt durch „;“.</translation>
    </message>
    <message id="textFiltering">
        <source>Filtering</source>
        <translation>Filtern</translation>
    </message>
    <message id="textRegenerate">
        <source>Regenerate</source>
        <translation>Neu erzeugen</translation>
    </message>
    <message id="textOpenThumbnailsFolder">
        <source>Open Thumbnails Folder</source>
        <translation>Ordner der Vorschaubilder öffnen</translation>
    </message>
    <message id="textShowThumbnailEditingToolbar">
        <source>Show Thumbnail Editing Toolbar</source>
        <translation>Werkzeugleiste für Vorschaubilder zeigen</translation>
    </message>
    <message id="textSpeakerTurn">
        <source>Speaker Turn</source>
        <translation>Sprecherwechsel</translation>
    </message>
    <message id="textGenerateThumbnailsForAllSubtitleLines">
        <source>Generate thumbnails for all subtitle lines</source>
        <translation>Vorschaubilder für alle Untertitelzeilen erzeugen</translation>
    </message>
    <message id="textBeforeUsingThisFeaturePleaseRunSpeakerAnalys">
        <source>Before using this feature, please run speaker analysis (diarization) so that speaker turns are known.</source>
        <translation>Bitte führen Sie vor dieser Funktion die Sprecheranalyse (Sprechererkennung) aus, damit die Sprecherwechsel bekannt sind.</translation>
    </message>
    <message id="textExportHtmlExample">
        <source>Export HTML Example</source>
        <translation>HTML-Beispiel exportieren</translation>
    </message>
    <message id="textAfterGeneratingTheThumbnailsYouCanReferenceT">
        <source>After generating the thumbnails, you can reference them in export templates through each row&apos;s thumbnail path.</source>
        <translation>Nach dem Erzeugen der Vorschaubilder können Sie in Exportvorlagen über den Vorschaubildpfad jeder Zeile darauf verweisen.</translation>
    </message>
    <message id="textExtractThumbnailWidth">
        <source>Extract Thumbnail Width</source>
        <translation>Breite der Vorschaubilder</translation>
    </message>
    <message id="textThumbnailViewSize">
        <source>Thumbnail View Size</source>
        <translation>Anzeigegröße der Vorschaubilder</translation>
    </message>
    <message id="textThumbnailPosition">
        <source>Thumbnail Position</source>
        <translation>Position der Vorschaubilder</translation>
    </message>
    <message id="textDeeplFreeTypeMustInputA">
        <source>DeepL free type must input an API key.</source>
        <translation>Für DeepL Free muss ein API-Schlüssel eingegeben werden.</translation>
    </message>
    <message id="textDeeplCustomTypeMustInpu">
        <source>DeepL custom type must input an API key.</source>
        <translation>Für DeepL (benutzerdefiniert) muss ein API-Schlüssel eingegeben werden.</translation>
    </message>
    <message id="textDeeplLocalTypeMustInput">
        <source>DeepL local type must input a host address.</source>
        <translation>Für DeepL (lokal) muss eine Hostadresse eingegeben werden.</translation>
    </message>
    <message id="textFile">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="textReset">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="textInWaitingRunQueueWillAu">
        <source>In waiting run queue, will auto start when the running project finishes.</source>
        <translation>In der Warteschlange; startet automatisch, wenn das laufende Projekt fertig ist.</translation>
    </message>
    <message id="textExitFromRunQueue">
        <source>Exit from run queue</source>
        <translation>Aus der Warteschlange nehmen</translation>
    </message>
    <message id="textStartToRunAiConvertProc">
        <source>Start to run AI convert process</source>
        <translation>KI-Verarbeitung starten</translation>
    </message>
    <message id="textPreProcessMediaAudioIfM">
        <source>Pre-process media audio (if media is large, it takes some time)</source>
        <translation>Audio der Medien vorverarbeiten (bei großen Medien dauert das etwas)</translation>
    </message>
    <message id="textPreviewConvertResultOrE">
        <source>Preview convert result or edit subtitles</source>
        <translation>Ergebnis ansehen oder Untertitel bearbeiten</translation>
    </message>
    <message id="textRecord">
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message id="textTips">
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message id="textUsedCoremlModule">
        <source>Used CoreML module</source>
        <translation>Verwendetes CoreML-Modul</translation>
    </message>
    <message id="textLargeMediaFileNeedSomeT">
        <source>Large media file need some time to load the model and process, please wait.</source>
        <translation>Bei großen Mediendateien brauchen Laden des Modells und Verarbeitung etwas Zeit, bitte warten.</translation>
    </message>
    <message id="textShowInFileManager">
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message id="textAudioFile">
        <source>Audio File</source>
        <translation>Audiodatei</translation>
    </message>
    <message id="textSaveTheExtractedAudioFi">
        <source>Save the extracted audio file</source>
        <translation>Extrahierte Audiodatei speichern</translation>
    </message>
    <message id="textMemoAutoSaved">
        <source>Memo auto saved</source>
        <translation>Notiz automatisch gespeichert</translation>
    </message>
    <message id="textProcessTotalUseTime">
        <source>Process total use time</source>
        <translation>Gesamte Verarbeitungszeit</translation>
    </message>
    <message id="text1Left">
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message id="textVoiceChunksState">
        <source>Voice chunks state</source>
        <translation>Status der Sprachabschnitte</translation>
    </message>
    <message id="textCurrentVoiceChunkTranscribe">
        <source>Current voice chunk transcribe progress</source>
        <translation>Fortschritt des aktuellen Sprachabschnitts</translation>
    </message>
    <message id="textHighPriorityWillProcessFirst">
        <source>High priority will process first</source>
        <translation>Hohe Priorität wird zuerst verarbeitet</translation>
    </message>
    <message id="textUploadingAudio">
        <source>Uploading audio</source>
        <translation>Audio wird hochgeladen</translation>
    </message>
    <message id="textWaitingResult">
        <source>Waiting result</source>
        <translation>Warten auf Ergebnis</translation>
    </message>
    <message id="textDuplicateProjectFileOnlyNot">
        <source>Duplicate project file only, not its transcription results</source>
        <translation>Nur die Projektdatei duplizieren, nicht die Transkriptionsergebnisse</translation>
    </message>
    <message id="textMailFail">
        <source>Mail failed</source>
        <translation>E-Mail fehlgeschlagen</translation>
    </message>
    <message id="textPyannoteShell">
        <source>Pyannote Shell</source>
        <translation>Pyannote-Shell</translation>
    </message>
    <message id="textCopyThePythonPyannoteComman">
        <source>Copy the Python pyannote command lines of the selected projects</source>
        <translation>Python-Befehlszeilen für pyannote der ausgewählten Projekte kopieren</translation>
    </message>
    <message id="textPyannoteWav">
        <source>Pyannote WAV</source>
        <translation>Pyannote-WAV</translation>
    </message>
    <message id="textManualExportProjectWavFileT">
        <source>Manual export project WAV file to the pyannote WAV folder</source>
        <translation>WAV-Datei des Projekts manuell in den Pyannote-WAV-Ordner exportieren</translation>
    </message>
    <message id="textSummary">
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message id="textDenoising">
        <source>Denoising</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message id="textSub">
        <source>Sub</source>
        <translation>UT</translation>
    </message>
    <message id="textClickThisIconToToggleWhetherTheTimeIsDisplay">
        <source>Click this icon to toggle whether the time is displayed in the column.</source>
        <translation>Klicken Sie auf dieses Symbol, um die Zeit in der Spalte ein- oder auszublenden.</translation>
    </message>
    <message id="textTheImportedVideoIncludesSubtitleFilesWhichHa">
        <source>The imported video includes subtitle files, which have been extracted as a subtitle task. Click to open them.</source>
        <translation>Das importierte Video enthält Untertiteldateien, die als Untertitelaufgabe extrahiert wurden. Klicken, um sie zu öffnen.</translation>
    </message>
    <message id="textNote">
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message id="textLecture">
        <source>Lecture</source>
        <translation>Vortrag</translation>
    </message>
    <message id="textInterview">
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message id="textWindownameIsAVariableThatAutomaticallyCaptur">
        <source>$windowName is a variable that automatically captures the title of the recorded app&apos;s window.</source>
        <translation>$windowName ist eine Variable, die automatisch den Fenstertitel der aufgenommenen App übernimmt.</translation>
    </message>
    <message id="textPerformingVadDetection">
        <source>Performing VAD detection</source>
        <translation>VAD-Erkennung läuft</translation>
    </message>
    <message id="textFileIsOver20MinutesSwitchToVadModeToReduceHa">
        <source>File is over 20 minutes. Switch to VAD mode to reduce hallucinations in long silent parts.</source>
        <translation>Die Datei ist länger als 20 Minuten. Wechseln Sie in den VAD-Modus, um Halluzinationen in langen stillen Passagen zu verringern.</translation>
    </message>
    <message id="textThisOptionCannotBeChangedOnceTheProjectTrans">
        <source>This option cannot be changed once the project transcription has started.</source>
        <translation>Diese Option kann nicht mehr geändert werden, sobald die Transkription des Projekts begonnen hat.</translation>
    </message>
    <message id="textHoldThisIconAndDragTheSelectedRowsToTheGroup">
        <source>Hold this icon and drag the selected rows to the group sidebar.</source>
        <translation>Halten Sie dieses Symbol und ziehen Sie die ausgewählten Zeilen in die Gruppenleiste.</translation>
    </message>
    <message id="textAddGroup">
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message id="textDeleteGroup">
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message id="textEditGroupName">
        <source>Edit Group Name</source>
        <translation>Gruppennamen bearbeiten</translation>
    </message>
    <message id="textNoProjectGroups">
        <source>No project groups</source>
        <translation>Keine Projektgruppen</translation>
    </message>
    <message id="textAddProjectGroup">
        <source>Add Project Group</source>
        <translation>Projektgruppe hinzufügen</translation>
    </message>
    <message id="textShowAllProjects">
        <source>Show All Projects</source>
        <translation>Alle Projekte zeigen</translation>
    </message>
    <message id="textAfterSelectingAProjectInTheListHoldTheDragIc">
        <source>After selecting a project in the list, hold the drag icon and drop it onto a group to move it there.</source>
        <translation>Wählen Sie ein Projekt in der Liste, halten Sie das Ziehsymbol und legen Sie es auf einer Gruppe ab, um es dorthin zu verschieben.</translation>
    </message>
    <message id="textYouCanCompletelyDisableTheSidebarFeatureInPl">
        <source>You can completely disable the sidebar feature in Plugins of the Preferences window.</source>
        <translation>Sie können die Seitenleiste unter „Plug-ins“ im Einstellungsfenster ganz abschalten.</translation>
    </message>
    <message id="textDoubleClickTheGroupNameToRename">
        <source>Double-click the group name to rename</source>
        <translation>Doppelklick auf den Gruppennamen zum Umbenennen</translation>
    </message>
    <message id="textUngrouped">
        <source>Ungrouped</source>
        <translation>Ohne Gruppe</translation>
    </message>
    <message id="textNewGroup">
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message id="textShowGroupPreset">
        <source>Show Group Preset</source>
        <translation>Gruppenvorgabe zeigen</translation>
    </message>
    <message id="textFloating">
        <source>Floating</source>
        <translation>Schwebend</translation>
    </message>
    <message id="textSetTheDefaultNamingFormatForNewRealTimeTrans">
        <source>Set the default naming format for new real-time transcription projects.</source>
        <translation>Standardformat für die Namen neuer Echtzeit-Transkriptionsprojekte festlegen.</translation>
    </message>
    <message id="textAutoName">
        <source>Auto Name</source>
        <translation>Automatischer Name</translation>
    </message>
    <message id="textUseTheCurrentLanguageTranslationSettingsInTh">
        <source>Use the current language translation settings in the project to translate the imported subtitles.</source>
        <translation>Die aktuellen Übersetzungseinstellungen des Projekts verwenden, um die importierten Untertitel zu übersetzen.</translation>
    </message>
    <message id="textCopyFilesToClipboardFail">
        <source>Copy files to clipboard failed</source>
        <translation>Kopieren der Dateien in die Zwischenablage fehlgeschlagen</translation>
    </message>
    <message id="textTheFileHasBeenSuccessfullyCopiedToTheClipboa">
        <source>The file has been successfully copied to the clipboard.</source>
        <translation>Die Datei wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message id="textFetching">
        <source>Fetching</source>
        <translation>Wird abgerufen</translation>
    </message>
    <message id="textInitializing">
        <source>Initializing</source>
        <translation>Wird initialisiert</translation>
    </message>
    <message id="textEnableVadVoiceActivityDetectionMode">
        <source>Enable VAD (Voice Activity Detection) Mode</source>
        <translation>VAD-Modus (Sprachaktivitätserkennung) aktivieren</translation>
    </message>
    <message id="textModelFirstTimeCompileFi">
        <source>Model first time compile finished, use time:</source>
        <translation>Erstes Kompilieren des Modells abgeschlossen, Dauer:</translation>
    </message>
    <message id="textCutAudioFail">
        <source>Cut audio failed.</source>
        <translation>Audio schneiden fehlgeschlagen.</translation>
    </message>
    <message id="textCreateTmpMergeFileFail">
        <source>Create tmp merge file failed:</source>
        <translation>Temporäre Zusammenführungsdatei konnte nicht erstellt werden:</translation>
    </message>
    <message id="textCutProjectAudio">
        <source>Cut project audio</source>
        <translation>Projektaudio schneiden</translation>
    </message>
    <message id="textMediaInfo">
        <source>Media Info</source>
        <translation>Medieninfo</translation>
    </message>
    <message id="textExtractingEmbeddedSubtitles">
        <source>Extracting embedded subtitles...</source>
        <translation>Eingebettete Untertitel werden extrahiert …</translation>
    </message>
    <message id="textGenerateThumbnailFail">
        <source>Generate thumbnail failed.</source>
        <translation>Vorschaubild konnte nicht erzeugt werden.</translation>
    </message>
    <message id="textFailedToGenerateTheSrtFile">
        <source>Failed to generate the SRT file.</source>
        <translation>Die SRT-Datei konnte nicht erzeugt werden.</translation>
    </message>
    <message id="textThereIsAnOngoingExportTaskThatHasNotBeenComp">
        <source>There is an ongoing export task that has not been completed yet. Please wait until it finishes.</source>
        <translation>Ein Export läuft noch. Bitte warten Sie, bis er abgeschlossen ist.</translation>
    </message>
    <message id="textExporting">
        <source>Exporting...</source>
        <translation>Wird exportiert …</translation>
    </message>
    <message id="textUnknownCodec">
        <source>Unknown codec:</source>
        <translation>Unbekannter Codec:</translation>
    </message>
    <message id="textAudioTrack">
        <source>Audio Track</source>
        <translation>Audiospur</translation>
    </message>
    <message id="textInjectChaptersFailed">
        <source>Inject chapters failed.</source>
        <translation>Einfügen der Kapitel fehlgeschlagen.</translation>
    </message>
    <message id="textLongTimeWarnning">
        <source>Long Time Warning</source>
        <translation>Hinweis: lange Wartezeit</translation>
    </message>
    <message id="textWhenFirstLongTime">
        <source>When first time using a CoreML model, it takes a long time (several minutes) to compile it for this device. Later runs start quickly.</source>
        <translation>Bei der ersten Nutzung eines CoreML-Modells dauert das Kompilieren für dieses Gerät lange (mehrere Minuten). Spätere Läufe starten schnell.</translation>
    </message>
    <message id="textOKIWillWait">
        <source>OK, I will wait</source>
        <translation>OK, ich warte</translation>
    </message>
    <message id="textCancelCanOutCoreML">
        <source>Cancel (can turn CoreML off)</source>
        <translation>Abbrechen (CoreML abschaltbar)</translation>
    </message>
    <message id="textCurrentHasDownloadTask">
        <source>Currently there is a download task running, please wait until it finishes.</source>
        <translation>Ein Download läuft gerade, bitte warten Sie, bis er abgeschlossen ist.</translation>
    </message>
    <message id="textDownloadedCoreMLNotCompile">
        <source>Downloaded CoreML model is not compiled yet. It is compiled on its first use.</source>
        <translation>Das heruntergeladene CoreML-Modell ist noch nicht kompiliert. Es wird bei der ersten Nutzung kompiliert.</translation>
    </message>
    <message id="textCompileCoremlModuleIsUs">
        <source>Compile CoreML module is usually done on the first use of the model.</source>
        <translation>Das CoreML-Modul wird meist bei der ersten Nutzung des Modells kompiliert.</translation>
    </message>
    <message id="textFixCoremlStatusWillForc">
        <source>Fix CoreML status will force the model&apos;s state to compiled.</source>
        <translation>Die Korrektur des CoreML-Status setzt das Modell fest auf „kompiliert“.</translation>
    </message>
    <message id="textCoremlStatusFix">
        <source>CoreML Status Fix</source>
        <translation>CoreML-Status korrigieren</translation>
    </message>
    <message id="textSetToCompiledState">
        <source>Set to Compiled State</source>
        <translation>Auf „kompiliert“ setzen</translation>
    </message>
    <message id="textFixFailPleaseRemoveTheD">
        <source>Fix fail, please remove the downloaded model and download it again.</source>
        <translation>Korrektur fehlgeschlagen, bitte entfernen Sie das heruntergeladene Modell und laden Sie es erneut herunter.</translation>
    </message>
    <message id="textContinue">
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message id="textSuppressSilentAhead">
        <source>Suppress Silent Ahead</source>
        <translation>Stille am Anfang unterdrücken</translation>
    </message>
    <message id="textUseSuppressTranscribeAheadC">
        <source>Use suppress transcribe ahead can avoid text appearing before the speech starts.</source>
        <translation>Das Unterdrücken verhindert, dass Text erscheint, bevor die Sprache beginnt.</translation>
    </message>
    <message id="textFineTuned">
        <source>Fine-Tuned</source>
        <translation>Feinabgestimmt</translation>
    </message>
    <message id="textSuppressPunctuation">
        <source>Suppress Punctuation</source>
        <translation>Satzzeichen unterdrücken</translation>
    </message>
    <message id="textSuppressPunctuationGenerate">
        <source>Suppress punctuation generate (and other non-speech tokens) in the output.</source>
        <translation>Erzeugung von Satzzeichen (und anderen Nicht-Sprach-Token) in der Ausgabe unterdrücken.</translation>
    </message>
    <message id="textDeepgramIsGoodAtEnglishLang">
        <source>Deepgram is good at English language transcription and supports speaker diarization; other languages are supported by its Whisper tier.</source>
        <translation>Deepgram ist gut bei englischer Transkription und unterstützt Sprechererkennung; andere Sprachen werden über die Whisper-Stufe unterstützt.</translation>
    </message>
    <message id="textDeepgramApiTranscribeFeatur">
        <source>Deepgram API transcribe feature uploads the audio to the Deepgram service; you need your own API key.</source>
        <translation>Die Transkription über die Deepgram-API lädt das Audio zum Deepgram-Dienst hoch; Sie brauchen einen eigenen API-Schlüssel.</translation>
    </message>
    <message id="textThreads">
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message id="textUseLessThreadsWhenYouStillW">
        <source>Use less threads when you still want to use the computer smoothly while transcribing.</source>
        <translation>Weniger Threads verwenden, wenn der Computer während der Transkription flüssig bleiben soll.</translation>
    </message>
    <message id="textDownloadedFileSizeIsErrorPl">
        <source>Downloaded file size is wrong, please try again or switch the download server.</source>
        <translation>Die Größe der heruntergeladenen Datei stimmt nicht, bitte erneut versuchen oder den Download-Server wechseln.</translation>
    </message>
    <message id="textExtra">
        <source>Extra</source>
        <translation>Extras</translation>
    </message>
    <message id="textTrySwitchModelDownloadServe">
        <source>Try switching the model download server in Preferences.</source>
        <translation>Versuchen Sie, in den Einstellungen den Download-Server für Modelle zu wechseln.</translation>
    </message>
    <message id="textWhisperCppExtraOptions">
        <source>Whisper.cpp Extra Options</source>
        <translation>Weitere Optionen für Whisper.cpp</translation>
    </message>
    <message id="textWhisperkitExtraOptions">
        <source>WhisperKit Extra Options</source>
        <translation>Weitere Optionen für WhisperKit</translation>
    </message>
    <message id="textForMaximumTranscriptionAccuracyUseLarge">
        <source>For maximum transcription accuracy, use Large.</source>
        <translation>Für maximale Genauigkeit der Transkription Large verwenden.</translation>
    </message>
    <message id="textHowToSelectEngine">
        <source>How to Select Engine</source>
        <translation>Wie wähle ich die Engine?</translation>
    </message>
    <message id="textTranscriptionEngine">
        <source>Transcription Engine</source>
        <translation>Transkriptions-Engine</translation>
    </message>
    <message id="textNoTargetLanguageConfig">
        <source>No target language config.</source>
        <translation>Keine Zielsprache eingestellt.</translation>
    </message>
    <message id="textTranslateRunInMainThrea">
        <source>Translate run in main thread is not allowed.</source>
        <translation>Übersetzen im Haupt-Thread ist nicht erlaubt.</translation>
    </message>
    <message id="textCurrentDotNotSelectAnyS">
        <source>No rows are selected. Translate all rows?</source>
        <translation>Keine Zeilen ausgewählt. Alle Zeilen übersetzen?</translation>
    </message>
    <message id="textAppleTranslationError">
        <source>Apple Translation Error</source>
        <translation>Fehler bei Apple-Übersetzung</translation>
    </message>
    <message id="textApplesTranslationEngineIsNotSupportedAsAQuic">
        <source>Apple&apos;s translation engine is not supported as a quick translation engine here; please choose another engine.</source>
        <translation>Die Übersetzungs-Engine von Apple wird hier nicht als Schnellübersetzung unterstützt; bitte wählen Sie eine andere Engine.</translation>
    </message>
    <message id="textHostCantBeEmpty">
        <source>Host can&apos;t be empty</source>
        <translation>Host darf nicht leer sein</translation>
    </message>
    <message id="textPleaseCheckYourAiServiceCon">
        <source>Please check your AI service configuration (host, API key and model).</source>
        <translation>Bitte prüfen Sie die Konfiguration Ihres KI-Dienstes (Host, API-Schlüssel und Modell).</translation>
    </message>
    <message id="textMessagesIsEmpty">
        <source>Messages is empty</source>
        <translation>Nachrichten sind leer</translation>
    </message>
    <message id="textNoChoiceResponse">
        <source>No choice response</source>
        <translation>Keine Antwortauswahl</translation>
    </message>
    <message id="textMessageTemplateResultIsEmpt">
        <source>Message template result is empty.</source>
        <translation>Ergebnis der Nachrichtenvorlage ist leer.</translation>
    </message>
    <message id="textContentIsMoreThenTheMaxUser">
        <source>Content is more than the max user input size.</source>
        <translation>Inhalt überschreitet die maximale Eingabegröße.</translation>
    </message>
    <message id="textStillHasUnfinishedLlmBatchA">
        <source>Still has unfinished LLM batch actions, please wait until they finish.</source>
        <translation>LLM-Stapelaktionen laufen noch, bitte warten Sie, bis sie abgeschlossen sind.</translation>
    </message>
    <message id="textTheNumberOfReturnedSrtLinesDoesNotMatchTheSu">
        <source>The number of returned SRT lines does not match the subtitle rows sent:</source>
        <translation>Die Anzahl der zurückgegebenen SRT-Zeilen passt nicht zu den gesendeten Untertitelzeilen:</translation>
    </message>
    <message id="textTheReturnedContentCouldNotBeParsedAsAValidSr">
        <source>The returned content could not be parsed as a valid SRT document.</source>
        <translation>Der zurückgegebene Inhalt konnte nicht als gültiges SRT-Dokument gelesen werden.</translation>
    </message>
    <message id="textInThisCaseItsRecommendedToUseTheSrtcModeToCr">
        <source>In this case it&apos;s recommended to use the SRT-C mode to create a completely new subtitle from the result.</source>
        <translation>In diesem Fall empfiehlt sich der Modus SRT-C, um aus dem Ergebnis einen ganz neuen Untertitel zu erstellen.</translation>
    </message>
    <message id="textTranslateRows">
        <source>Translate Rows</source>
        <translation>Zeilen übersetzen</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTranslationExpertPlease">
        <source>You are an English-Korean translation expert. Please translate each line the user sends into Korean, keeping the meaning and tone. Reply with the translated lines only, one line for each line sent.</source>
        <translation>Du bist Experte für Übersetzungen aus dem Englischen ins Koreanische. Übersetze jede Zeile, die der Benutzer sendet, ins Koreanische und behalte Bedeutung und Ton bei. Antworte nur mit den übersetzten Zeilen, eine Zeile für jede gesendete Zeile.</translation>
    </message>
    <message id="textOneAiPerLinePleaseEditThePromptToSpecifyTheT">
        <source>One AI per line. Please edit the prompt to specify the target language you need.</source>
        <translation>Eine KI-Anfrage pro Zeile. Bitte passen Sie den Prompt an die benötigte Zielsprache an.</translation>
    </message>
    <message id="textSummaryTextMode">
        <source>Summary (Text Mode)</source>
        <translation>Zusammenfassung (Textmodus)</translation>
    </message>
    <message id="textPleaseSummarizeTheFollowingTextInAClearConci">
        <source>Please summarize the following text in a clear, concise way, keeping the key points, names and numbers. Reply in the language of the text.</source>
        <translation>Fasse den folgenden Text klar und knapp zusammen und behalte die wichtigsten Punkte, Namen und Zahlen bei. Antworte in der Sprache des Textes.</translation>
    </message>
    <message id="textSummarizeTheContentOfTheLongArticle">
        <source>Summarize the content of the long article</source>
        <translation>Inhalt eines langen Artikels zusammenfassen</translation>
    </message>
    <message id="textSummaryTableView">
        <source>Summary (Table View)</source>
        <translation>Zusammenfassung (Tabellenansicht)</translation>
    </message>
    <message id="textCouldYouPleaseProvideASummaryOfTheGivenTextI">
        <source>Could you please provide a summary of the given text, including its main topics, key points and conclusions? Reply in the language of the text.</source>
        <translation>Bitte fasse den gegebenen Text zusammen, mit seinen Hauptthemen, wichtigsten Punkten und Schlussfolgerungen. Antworte in der Sprache des Textes.</translation>
    </message>
    <message id="textSummarizeTheContentResultWillSaveToProjectMe">
        <source>Summarize the content, result will save to project memo.</source>
        <translation>Inhalt zusammenfassen, das Ergebnis wird in der Projektnotiz gespeichert.</translation>
    </message>
    <message id="textEasyRead">
        <source>Easy Read</source>
        <translation>Leicht lesbar</translation>
    </message>
    <message id="textPleaseInsertLineBreaksInAppropriatePlacesToI">
        <source>Please insert line breaks in appropriate places to improve the readability of the following text. Do not change, add or remove any words.</source>
        <translation>Füge an passenden Stellen Zeilenumbrüche ein, um die Lesbarkeit des folgenden Textes zu verbessern. Ändere, ergänze oder entferne keine Wörter.</translation>
    </message>
    <message id="textImproveTheReadabilityOfTheLargeBlockOfText">
        <source>Improve the readability of the large block of text.</source>
        <translation>Lesbarkeit eines großen Textblocks verbessern.</translation>
    </message>
    <message id="textYouAreAnEnglishLanguageExpertPleaseCorrectAn">
        <source>You are an English language expert. Please correct any spelling and grammar mistakes in the following line without changing its meaning. Reply with the corrected line only.</source>
        <translation>Du bist Experte für die englische Sprache. Korrigiere alle Rechtschreib- und Grammatikfehler in der folgenden Zeile, ohne ihre Bedeutung zu ändern. Antworte nur mit der korrigierten Zeile.</translation>
    </message>
    <message id="textHavingTheAiReturnWillPreventAnyModifications">
        <source>Having the AI return only the corrected line will prevent any modifications beyond the spelling fixes.</source>
        <translation>Wenn die KI nur die korrigierte Zeile zurückgibt, werden Änderungen über die Rechtschreibkorrektur hinaus verhindert.</translation>
    </message>
    <message id="textSentenceReformattingSrt">
        <source>Sentence Reformatting (SRT)</source>
        <translation>Sätze neu umbrechen (SRT)</translation>
    </message>
    <message id="textYouAreASubtitleEditingAssistantPleaseReviewT">
        <source>You are a subtitle editing assistant. Please review the following SRT subtitles and reformat them so that each subtitle holds complete sentences or natural phrases, adjusting the time codes to match. Reply with valid SRT only.</source>
        <translation>Du bist ein Assistent für Untertitelbearbeitung. Prüfe die folgenden SRT-Untertitel und brich sie so um, dass jeder Untertitel vollständige Sätze oder natürliche Wendungen enthält, und passe die Timecodes entsprechend an. Antworte nur mit gültigem SRT.</translation>
    </message>
    <message id="textSendTheFullSubtitleContentInSrtFormatAndLetT">
        <source>Send the full subtitle content in SRT format and let the AI reformat the sentences; a new snapshot is created from the result.</source>
        <translation>Den gesamten Untertitelinhalt im SRT-Format senden und die KI die Sätze neu umbrechen lassen; aus dem Ergebnis entsteht ein neuer Snapshot.</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnceSrt">
        <source>Translate Multiple Lines at Once (SRT)</source>
        <translation>Mehrere Zeilen auf einmal übersetzen (SRT)</translation>
    </message>
    <message id="textIWillProvideSubtitleContentInStandardSrtForm">
        <source>I will provide subtitle content in standard SRT format. Please translate the text of each subtitle into Korean, keeping the numbers and time codes unchanged and the same number of subtitles. Reply with valid SRT only.</source>
        <translation>Ich gebe dir Untertitelinhalt im Standard-SRT-Format. Übersetze den Text jedes Untertitels ins Koreanische; Nummern, Timecodes und die Anzahl der Untertitel bleiben unverändert. Antworte nur mit gültigem SRT.</translation>
    </message>
    <message id="textSendTheSelectedSubtitleLinesInSrtFormatSoTha">
        <source>Send the selected subtitle lines in SRT format so that the AI translates them with their context; the translations are written back row by row.</source>
        <translation>Die ausgewählten Untertitelzeilen im SRT-Format senden, damit die KI sie im Kontext übersetzt; die Übersetzungen werden Zeile für Zeile zurückgeschrieben.</translation>
    </message>
    <message id="textDiarizationSrt">
        <source>Diarization (SRT)</source>
        <translation>Sprechererkennung (SRT)</translation>
    </message>
    <message id="textPleaseReadTheFollowingSrtFormattedSubtitleTe">
        <source>Please read the following SRT formatted subtitle text and identify the speakers from the context. Start the text of each subtitle with its speaker&apos;s name followed by a colon, keeping the numbers and time codes unchanged. Reply with valid SRT only.</source>
        <translation>Lies den folgenden Untertiteltext im SRT-Format und erkenne die Sprecher aus dem Kontext. Beginne den Text jedes Untertitels mit dem Namen seines Sprechers und einem Doppelpunkt; Nummern und Timecodes bleiben unverändert. Antworte nur mit gültigem SRT.</translation>
    </message>
    <message id="textSendTheContentInSrtFormatAndLetTheAiAutomati">
        <source>Send the content in SRT format and let the AI automatically assign speakers from the context of the conversation.</source>
        <translation>Den Inhalt im SRT-Format senden und die KI die Sprecher automatisch aus dem Gesprächskontext zuweisen lassen.</translation>
    </message>
    <message id="textTranslatorTextMode">
        <source>Translator (Text Mode)</source>
        <translation>Übersetzer (Textmodus)</translation>
    </message>
    <message id="textTranslateTheTextAndFillItIntoTheRightPanel">
        <source>Translate the text and fill it into the right panel.</source>
        <translation>Den Text übersetzen und in den rechten Bereich eintragen.</translation>
    </message>
    <message id="textYouAreAnEnglishJapaneseTranslationExpertPlea">
        <source>You are an English-Japanese translation expert. Please translate the following text into Japanese, keeping its paragraphs. Reply with the translation only.</source>
        <translation>Du bist Experte für Übersetzungen aus dem Englischen ins Japanische. Übersetze den folgenden Text ins Japanische und behalte seine Absätze bei. Antworte nur mit der Übersetzung.</translation>
    </message>
    <message id="textExampleOfUserInput">
        <source>Example of User Input</source>
        <translation>Beispiel für Benutzereingabe</translation>
    </message>
    <message id="textThisIsASegmentOfSubtitleLikeTextExportedFrom">
        <source>This is a segment of subtitle-like text exported from a video transcript. Please process it as the user asks below.</source>
        <translation>Dies ist ein Abschnitt untertitelähnlichen Textes aus dem Transkript eines Videos. Bitte verarbeite ihn, wie der Benutzer unten verlangt.</translation>
    </message>
    <message id="textYouCanManuallyInputSomeTextToBeProcessedSuch">
        <source>You can manually input some text to be processed, such as keywords, names or extra instructions, before running this role.</source>
        <translation>Sie können vor dem Ausführen dieser Rolle manuell Text eingeben, etwa Stichwörter, Namen oder zusätzliche Anweisungen.</translation>
    </message>
    <message id="textInitAiConfigFail">
        <source>Init AI config failed</source>
        <translation>Initialisierung der KI-Konfiguration fehlgeschlagen</translation>
    </message>
    <message id="textDeviceNotEligible">
        <source>Device not eligible</source>
        <translation>Gerät nicht geeignet</translation>
    </message>
    <message id="textAppleIntelligenceNotEnabled">
        <source>Apple Intelligence not enabled</source>
        <translation>Apple Intelligence nicht aktiviert</translation>
    </message>
    <message id="textModelNotReady">
        <source>Model not ready</source>
        <translation>Modell nicht bereit</translation>
    </message>
    <message id="textUnknownReason">
        <source>Unknown reason</source>
        <translation>Unbekannter Grund</translation>
    </message>
    <message id="textItNeedsScreenRecordingP">
        <source>It needs Screen Recording permission to record the screen and the audio of apps. Open the system settings to allow it?</source>
        <translation>Für die Aufnahme des Bildschirms und des App-Audios wird die Berechtigung zur Bildschirmaufnahme benötigt. Systemeinstellungen öffnen, um sie zu erteilen?</translation>
    </message>
    <message id="textOkGoSettings">
        <source>OK, Go Settings</source>
        <translation>OK, zu den Einstellungen</translation>
    </message>
    <message id="textAll">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="textCantGetScreenAvailableC">
        <source>Can&apos;t get screen available content. Please check the Screen Recording permission.</source>
        <translation>Verfügbare Bildschirminhalte nicht abrufbar. Bitte prüfen Sie die Berechtigung zur Bildschirmaufnahme.</translation>
    </message>
    <message id="textCantAddAudioWriter">
        <source>Can&apos;t add audio writer</source>
        <translation>Audio-Writer kann nicht hinzugefügt werden</translation>
    </message>
    <message id="textCouldntStartWriteToAvas">
        <source>Couldn&apos;t start write to AVAssetWriter</source>
        <translation>Schreiben mit AVAssetWriter konnte nicht gestartet werden</translation>
    </message>
    <message id="textRecordingDoNotSupportIn">
        <source>Recording do not support in edit mode; edit mode has been turned off.</source>
        <translation>Aufnahme wird im Bearbeitungsmodus nicht unterstützt; der Bearbeitungsmodus wurde ausgeschaltet.</translation>
    </message>
    <message id="textDeepgramRemain">
        <source>Deepgram remain</source>
        <translation>Deepgram-Restguthaben</translation>
    </message>
    <message id="textCantGetDeepgramProjectPlease">
        <source>Can&apos;t get Deepgram project, please check your API key.</source>
        <translation>Deepgram-Projekt nicht abrufbar, bitte prüfen Sie Ihren API-Schlüssel.</translation>
    </message>
    <message id="textDeepgramStreamTranscribeMus">
        <source>Deepgram stream transcribe must set the Deepgram API key first.</source>
        <translation>Für die Stream-Transkription mit Deepgram muss zuerst der Deepgram-API-Schlüssel festgelegt werden.</translation>
    </message>
    <message id="textCantAddVideoWriter">
        <source>Can&apos;t add video writer</source>
        <translation>Video-Writer kann nicht hinzugefügt werden</translation>
    </message>
    <message id="textSelectTheAppsVideoKeyWindow">
        <source>Select the app&apos;s video key window to record</source>
        <translation>Hauptfenster der App für die Aufnahme wählen</translation>
    </message>
    <message id="textPleaseSelectAnAppWindowIfAp">
        <source>Please select an app window if the app has several windows:</source>
        <translation>Bitte wählen Sie ein App-Fenster, wenn die App mehrere Fenster hat:</translation>
    </message>
    <message id="textRefreshAppsAvailableWindows">
        <source>Refresh apps&apos; available windows</source>
        <translation>Verfügbare App-Fenster aktualisieren</translation>
    </message>
    <message id="textPleaseSelectScreenWhenRecor">
        <source>Please select screen when recording the screen.</source>
        <translation>Bitte wählen Sie bei der Bildschirmaufnahme einen Bildschirm.</translation>
    </message>
    <message id="textPleaseUseSettingButtonToActivateOpenaiRealti">
        <source>Please use setting button to activate OpenAI Realtime API first.</source>
        <translation>Bitte aktivieren Sie die OpenAI Realtime API zuerst über die Einstellungsschaltfläche.</translation>
    </message>
    <message id="textTheLastTestOfTheRealtimeServiceFailed1CheckI">
        <source>The last test of the realtime service failed: %1
Check its address and key in the test window that opens now, and connect there once; then start again.</source>
        <translation>Der letzte Test des Echtzeitdienstes ist fehlgeschlagen: %1
Prüfen Sie Adresse und Schlüssel im Testfenster, das sich jetzt öffnet, und verbinden Sie sich dort einmal; starten Sie dann erneut.</translation>
    </message>
    <message id="textStreamIsStoppingPleaseWait">
        <source>Stream is stopping, please wait</source>
        <translation>Stream wird gestoppt, bitte warten</translation>
    </message>
    <message id="textProcess">
        <source>Process</source>
        <translation>Verarbeiten</translation>
    </message>
    <message id="textDisplay">
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message id="textDevice">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="textAllApps">
        <source>All Apps</source>
        <translation>Alle Apps</translation>
    </message>
    <message id="textTheAppIsNotRunningClickToLaunchIt">
        <source>The app is not running, click to launch it</source>
        <translation>Die App läuft nicht, klicken zum Starten</translation>
    </message>
    <message id="textTheProgramCouldNotBeStarted">
        <source>The program could not be started: %1</source>
        <translation>Das Programm konnte nicht gestartet werden: %1</translation>
    </message>
    <message id="textDoNotFoundAnMicrophoneI">
        <source>Do not found a microphone input device.</source>
        <translation>Kein Mikrofon-Eingabegerät gefunden.</translation>
    </message>
    <message id="textCantSetMicUnit">
        <source>Can&apos;t set mic unit</source>
        <translation>Mikrofoneinheit kann nicht eingestellt werden</translation>
    </message>
    <message id="textCantInitConverter">
        <source>Can&apos;t init converter</source>
        <translation>Konverter kann nicht initialisiert werden</translation>
    </message>
    <message id="textPleaseSelectOneRowInEditorT">
        <source>Please select one row in editor to test.</source>
        <translation>Bitte wählen Sie zum Testen eine Zeile im Editor.</translation>
    </message>
    <message id="textPleaseSelectAnNotificationT">
        <source>Please select a notification type.</source>
        <translation>Bitte wählen Sie eine Benachrichtigungsart.</translation>
    </message>
    <message id="textPleaseEnterKeywordsToTestIs">
        <source>Please enter keywords to test first.</source>
        <translation>Bitte geben Sie zuerst Stichwörter zum Testen ein.</translation>
    </message>
    <message id="textNoMatchKeywords">
        <source>No match keywords</source>
        <translation>Keine passenden Stichwörter</translation>
    </message>
    <message id="textPleaseEnterAnMailToAddress">
        <source>Please enter a mail to address</source>
        <translation>Bitte eine Empfängeradresse eingeben</translation>
    </message>
    <message id="textModelInitializationFailed">
        <source>Model initialization failed</source>
        <translation>Initialisierung des Modells fehlgeschlagen</translation>
    </message>
    <message id="textDocument">
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message id="textOpenaiRealtimeApiTest">
        <source>OpenAI Realtime API Test</source>
        <translation>Test der OpenAI Realtime API</translation>
    </message>
    <message id="textConnectSuccessYouCanChatNow">
        <source>Connect success, you can chat now</source>
        <translation>Verbindung erfolgreich, Sie können jetzt chatten</translation>
    </message>
    <message id="textActiveServer">
        <source>Active Server</source>
        <translation>Aktiver Server</translation>
    </message>
    <message id="textReplaceCurrentSystemPromptToDefaultPrompt">
        <source>Replace current system prompt to default prompt?</source>
        <translation>Aktuellen Systemprompt durch den Standardprompt ersetzen?</translation>
    </message>
    <message id="textTheCurrentOpenaiRealTimeApiIsPreviewVersionA">
        <source>The current OpenAI realtime API is preview version and may change at any time; it is billed by the audio sent and received.</source>
        <translation>Die aktuelle OpenAI Realtime API ist eine Vorschauversion und kann sich jederzeit ändern; abgerechnet wird nach gesendetem und empfangenem Audio.</translation>
    </message>
    <message id="textSendText">
        <source>Send Text</source>
        <translation>Text senden</translation>
    </message>
    <message id="textSendSpeechAudioDemoA">
        <source>Send speech audio demo A</source>
        <translation>Sprach-Audiodemo A senden</translation>
    </message>
    <message id="textSendSpeechAudioDemoB">
        <source>Send speech audio demo B</source>
        <translation>Sprach-Audiodemo B senden</translation>
    </message>
    <message id="textSilentDetect">
        <source>Silent Detect</source>
        <translation>Stilleerkennung</translation>
    </message>
    <message id="textPleaseSelectAnFolderToMonit">
        <source>Please select a folder to monitor first.</source>
        <translation>Bitte wählen Sie zuerst einen zu überwachenden Ordner.</translation>
    </message>
    <message id="textExampleFormat">
        <source>Example format</source>
        <translation>Beispielformat</translation>
    </message>
    <message id="textPastePyannoteResultToBelowT">
        <source>Paste pyannote result to below text box, then apply it to assign the speakers.</source>
        <translation>Pyannote-Ergebnis in das Textfeld unten einfügen und dann anwenden, um die Sprecher zuzuweisen.</translation>
    </message>
    <message id="textAfterPlacedPyannotePyEditIt">
        <source>After placed pyannote.py, edit it to set your Hugging Face access token.</source>
        <translation>Nach dem Ablegen von pyannote.py die Datei bearbeiten und Ihr Hugging-Face-Zugriffstoken eintragen.</translation>
    </message>
    <message id="textWhenYouEnableAutoExportWavF">
        <source>When you enable auto export WAV for every project, the results are picked up automatically once the script writes them into the folder.</source>
        <translation>Wenn Sie den automatischen WAV-Export für jedes Projekt aktivieren, werden die Ergebnisse automatisch übernommen, sobald das Skript sie in den Ordner schreibt.</translation>
    </message>
    <message id="textManualExecTheBelowShellInFo">
        <source>Manual exec the below shell in folder</source>
        <translation>Das folgende Shell-Kommando manuell im Ordner ausführen</translation>
    </message>
    <message id="textProjectListsContextMenuAlso">
        <source>Project list&apos;s context menu also supports exporting the WAV files and copying this command for the selected projects.</source>
        <translation>Das Kontextmenü der Projektliste kann für die ausgewählten Projekte auch WAV-Dateien exportieren und diesen Befehl kopieren.</translation>
    </message>
    <message id="textSpeakers">
        <source>Speakers</source>
        <translation>Sprecher</translation>
    </message>
    <message id="textDownloadPyannotePyShellScri">
        <source>Download pyannote.py shell script into folder</source>
        <translation>Shell-Skript pyannote.py in den Ordner herunterladen</translation>
    </message>
    <message id="textPyannoteNeedCustomAudioForm">
        <source>Pyannote need custom audio format (16 kHz mono WAV); Quillon exports it into the folder below.</source>
        <translation>Pyannote benötigt ein eigenes Audioformat (16 kHz Mono-WAV); Quillon exportiert es in den Ordner unten.</translation>
    </message>
    <message id="textAutoExportWavFolder">
        <source>Auto Export WAV Folder</source>
        <translation>Ordner für automatischen WAV-Export</translation>
    </message>
    <message id="textIntegratePyannoteGuide">
        <source>Integrate Pyannote Guide</source>
        <translation>Anleitung zur Pyannote-Einbindung</translation>
    </message>
    <message id="textPyannoteAudioIsAnSpeakerDia">
        <source>pyannote.audio is a speaker diarization toolkit written in Python; it detects who speaks when.</source>
        <translation>pyannote.audio ist ein in Python geschriebenes Werkzeug zur Sprechererkennung; es erkennt, wer wann spricht.</translation>
    </message>
    <message id="textFirstTimeUseNeedSomeStepsWh">
        <source>First time use need some steps, which take a few minutes.</source>
        <translation>Die erste Nutzung erfordert einige Schritte, die ein paar Minuten dauern.</translation>
    </message>
    <message id="textExportWavStrategy">
        <source>Export WAV Strategy</source>
        <translation>Strategie für WAV-Export</translation>
    </message>
    <message id="textEveryProject">
        <source>Every Project</source>
        <translation>Jedes Projekt</translation>
    </message>
    <message id="textSelectAsYouNeedIfJustSomePr">
        <source>Select as you need: if just some projects need speakers, choose manual and export them from the project list&apos;s context menu.</source>
        <translation>Wählen Sie nach Bedarf: Brauchen nur einige Projekte Sprecher, wählen Sie „manuell“ und exportieren Sie sie über das Kontextmenü der Projektliste.</translation>
    </message>
    <message id="textYouCanCopyTheResultsOfPyannoteFromTheCommand">
        <source>You can copy the results of pyannote from the command line output and paste them into the editor to assign the speakers.</source>
        <translation>Sie können die Ergebnisse von pyannote aus der Befehlszeilenausgabe kopieren und in den Editor einfügen, um die Sprecher zuzuweisen.</translation>
    </message>
    <message id="textLowerThresholdsAreCloserToCompleteSilenceSin">
        <source>Lower thresholds are closer to complete silence, since only quieter parts count as silence; raise it for noisy recordings.</source>
        <translation>Niedrigere Schwellen liegen näher an völliger Stille, da nur leisere Teile als Stille zählen; erhöhen Sie sie bei verrauschten Aufnahmen.</translation>
    </message>
    <message id="textHowLongShouldSilenceBeConsideredAsSilenceFor">
        <source>How long should silence be considered as silence for the detection.</source>
        <translation>Wie lange Stille dauern muss, um bei der Erkennung als Stille zu gelten.</translation>
    </message>
    <message id="textRecognitionIsCompletePleaseUseTheBatchRename">
        <source>Recognition is complete. Please use the batch rename of speakers to give them their real names.</source>
        <translation>Erkennung abgeschlossen. Bitte geben Sie den Sprechern über die Stapelumbenennung ihre echten Namen.</translation>
    </message>
    <message id="textDenoise">
        <source>Denoise</source>
        <translation>Entrauschen</translation>
    </message>
    <message id="textWaveformDragable">
        <source>Waveform Draggable</source>
        <translation>Wellenform verschiebbar</translation>
    </message>
    <message id="textAutomaticallyAlignTheOptimalStartAndEndPosit">
        <source>Automatically align the optimal start and end positions of the subtitle to the speech in the waveform.</source>
        <translation>Start- und Endposition des Untertitels automatisch optimal an der Sprache in der Wellenform ausrichten.</translation>
    </message>
    <message id="textAutomaticallyEstimateTheStartAndEndTimeOfEac">
        <source>Automatically estimate the start and end time of each subtitle from the waveform? Please make a backup first; the times of all rows change.</source>
        <translation>Start- und Endzeit jedes Untertitels automatisch aus der Wellenform schätzen? Bitte legen Sie zuerst eine Sicherung an; die Zeiten aller Zeilen ändern sich.</translation>
    </message>
    <message id="textAlignByWaveform">
        <source>Align by Waveform</source>
        <translation>An Wellenform ausrichten</translation>
    </message>
    <message id="textNotPartOfTheSubtitleArea">
        <source>Not part of the subtitle area</source>
        <translation>Nicht Teil des Untertitelbereichs</translation>
    </message>
    <message id="textAutomaticBatchAlignmentCompleted">
        <source>Automatic batch alignment completed</source>
        <translation>Automatische Stapelausrichtung abgeschlossen</translation>
    </message>
    <message id="textExtendToPrevious">
        <source>Extend to Previous</source>
        <translation>Bis zum vorherigen verlängern</translation>
    </message>
    <message id="textExtendToNext">
        <source>Extend to Next</source>
        <translation>Bis zum nächsten verlängern</translation>
    </message>
    <message id="textSceneCutDetection">
        <source>Scene Cut Detection</source>
        <translation>Szenenschnitterkennung</translation>
    </message>
    <message id="textForward01Seconds">
        <source>Forward 0.1 Seconds</source>
        <translation>0,1 Sekunden vor</translation>
    </message>
    <message id="textBackward01Seconds">
        <source>Backward 0.1 Seconds</source>
        <translation>0,1 Sekunden zurück</translation>
    </message>
    <message id="textAHigherThresholdMeansThatOnlySignificantChan">
        <source>A higher threshold means that only significant changes of the picture are detected as scene cuts.</source>
        <translation>Eine höhere Schwelle bedeutet, dass nur deutliche Bildänderungen als Szenenschnitt erkannt werden.</translation>
    </message>
    <message id="textAutoAlign">
        <source>Auto Align</source>
        <translation>Automatisch ausrichten</translation>
    </message>
    <message id="textNoDetectableBackgroundNoiseBaselineProcessin">
        <source>No detectable background noise baseline, processing skipped.</source>
        <translation>Keine messbare Grundlinie des Hintergrundrauschens, Verarbeitung übersprungen.</translation>
    </message>
    <message id="textRemoveBackgroundAudioEnergy">
        <source>Remove Background Audio Energy</source>
        <translation>Energie des Hintergrundaudios entfernen</translation>
    </message>
    <message id="textWhenAVideoContainsContinuousBackgroundMusicI">
        <source>When a video contains continuous background music, its energy hides the speech in the waveform; remove it to see the speech more clearly.</source>
        <translation>Enthält ein Video durchgehende Hintergrundmusik, verdeckt deren Energie die Sprache in der Wellenform; entfernen Sie sie, um die Sprache deutlicher zu sehen.</translation>
    </message>
    <message id="textReloadWaveformData">
        <source>Reload Waveform Data</source>
        <translation>Wellenformdaten neu laden</translation>
    </message>
    <message id="textRestoreTheOriginalAudioEnergyData">
        <source>Restore the original audio energy data</source>
        <translation>Ursprüngliche Audioenergiedaten wiederherstellen</translation>
    </message>
    <message id="textClickOnASubtitleBlockOnTheWaveformToSelectIt">
        <source>Click on a subtitle block on the waveform to select it; drag its edges to change its start and end times.</source>
        <translation>Klicken Sie auf einen Untertitelblock in der Wellenform, um ihn auszuwählen; ziehen Sie seine Ränder, um Start- und Endzeit zu ändern.</translation>
    </message>
    <message id="textUseTheShortcutKeysToSwitchBetweenSubtitleBlo">
        <source>Use the shortcut keys to switch between subtitle blocks: ⌥← and ⌥→.</source>
        <translation>Mit diesen Tastenkürzeln zwischen Untertitelblöcken wechseln: ⌥← und ⌥→.</translation>
    </message>
    <message id="textUseTheShortcutKeysToToggleTheZoomLevelOfTheW">
        <source>Use the shortcut keys to toggle the zoom level of the waveform: − and =.</source>
        <translation>Mit diesen Tastenkürzeln die Zoomstufe der Wellenform umschalten: − und =.</translation>
    </message>
    <message id="textIfTheAudioContainsContinuousBackgroundNoiseY">
        <source>If the audio contains continuous background noise, you can remove the background audio energy to see the speech more clearly.</source>
        <translation>Enthält das Audio durchgehendes Hintergrundrauschen, können Sie die Energie des Hintergrundaudios entfernen, um die Sprache deutlicher zu sehen.</translation>
    </message>
    <message id="textSlow">
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message id="textAdjustHorizontalScrollSpeedWithMouseWheel">
        <source>Adjust horizontal scroll speed with mouse wheel</source>
        <translation>Horizontale Scrollgeschwindigkeit mit dem Mausrad einstellen</translation>
    </message>
    <message id="textHorizontalScrolling">
        <source>Horizontal Scrolling</source>
        <translation>Horizontales Scrollen</translation>
    </message>
    <message id="textTestResult">
        <source>Test Result</source>
        <translation>Testergebnis</translation>
    </message>
    <message id="textExportTemplateConfig">
        <source>Export Template Config</source>
        <translation>Konfiguration der Exportvorlage</translation>
    </message>
    <message id="textMultipleTagMustBeCalled">
        <source>Multiple tag must be called with a number argument.</source>
        <translation>Das Tag „multiple“ muss mit einem Zahlenargument aufgerufen werden.</translation>
    </message>
    <message id="textMediaDurationInMillisec">
        <source>Media duration in milliseconds</source>
        <translation>Mediendauer in Millisekunden</translation>
    </message>
    <message id="textMediaDurationInSecond">
        <source>Media duration in seconds</source>
        <translation>Mediendauer in Sekunden</translation>
    </message>
    <message id="textGenerateAn32RandomChars">
        <source>Generate 32 random chars</source>
        <translation>32 zufällige Zeichen erzeugen</translation>
    </message>
    <message id="textVars">
        <source>Vars</source>
        <translation>Variablen</translation>
    </message>
    <message id="textFunc">
        <source>Func</source>
        <translation>Funktionen</translation>
    </message>
    <message id="textSubtitleObjMustPlaceIns">
        <source>Subtitle obj &quot;st&quot; must place inside a loop over subtitles.</source>
        <translation>Das Untertitelobjekt „st“ muss innerhalb einer Schleife über die Untertitel stehen.</translation>
    </message>
    <message id="textTranslatedText">
        <source>Translated text</source>
        <translation>Übersetzter Text</translation>
    </message>
    <message id="textRangeStartInMillisecond">
        <source>Range start in millisecond</source>
        <translation>Bereichsanfang in Millisekunden</translation>
    </message>
    <message id="textRangeStartInSecond">
        <source>Range start in second</source>
        <translation>Bereichsanfang in Sekunden</translation>
    </message>
    <message id="textRangeEndInMillisecondOr">
        <source>Range end in millisecond, or in seconds (t1s) and seconds with decimals (t1ss)</source>
        <translation>Bereichsende in Millisekunden, oder in Sekunden (t1s) und Sekunden mit Nachkommastellen (t1ss)</translation>
    </message>
    <message id="textRangeDurationInMillisec">
        <source>Range duration in milliseconds; tds in seconds (&gt;=0), tds1 in seconds (&gt;=1), tdss in seconds with decimals</source>
        <translation>Bereichsdauer in Millisekunden; tds in Sekunden (&gt;=0), tds1 in Sekunden (&gt;=1), tdss in Sekunden mit Nachkommastellen</translation>
    </message>
    <message id="textIndexNumberStartFrom0Or">
        <source>Index number start from 0, or from 1 (idx1)</source>
        <translation>Indexnummer ab 0, oder ab 1 (idx1)</translation>
    </message>
    <message id="textContextMenuName">
        <source>Context Menu Name</source>
        <translation>Name im Kontextmenü</translation>
    </message>
    <message id="textTestExportToFile">
        <source>Test Export to File</source>
        <translation>Testexport in Datei</translation>
    </message>
    <message id="textSaveTemplate">
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message id="textSaveDone">
        <source>Save done</source>
        <translation>Gespeichert</translation>
    </message>
    <message id="textCurrentTabWillShowTheTe">
        <source>Current tab will show the template&apos;s test result</source>
        <translation>Der aktuelle Tab zeigt das Testergebnis der Vorlage</translation>
    </message>
    <message id="textMsformatArgumentMustAnStrin">
        <source>msFormat argument must be a string like &quot;%02d:%02d:%02d,%03d&quot;.</source>
        <translation>Das Argument von msFormat muss eine Zeichenkette wie „%02d:%02d:%02d,%03d“ sein.</translation>
    </message>
    <message id="textFormatMillisecondToCustomSt">
        <source>Format millisecond to custom string: hours, minutes, seconds and milliseconds (frames for msFormat2).</source>
        <translation>Millisekunden in eine eigene Zeichenkette umwandeln: Stunden, Minuten, Sekunden und Millisekunden (Frames bei msFormat2).</translation>
    </message>
    <message id="textAaMustWrapWithItMeansGenera">
        <source>A/a must wrap with &quot;&quot;, it means generate uppercase / lowercase letters and digits in the given group lengths.</source>
        <translation>A/a muss in &quot;&quot; stehen und erzeugt Groß- / Kleinbuchstaben und Ziffern in den angegebenen Gruppenlängen.</translation>
    </message>
    <message id="textTestExportToClipboard">
        <source>Test Export to Clipboard</source>
        <translation>Testexport in Zwischenablage</translation>
    </message>
    <message id="textSubtitles">
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message id="textThisIsAnDemoNotMeansAlwaysS">
        <source>This is a demo; it does not mean the script always runs on the selected rows.</source>
        <translation>Dies ist eine Demo; das Skript läuft nicht unbedingt immer auf den ausgewählten Zeilen.</translation>
    </message>
    <message id="textVideoFrameRate">
        <source>Video frame rate</source>
        <translation>Bildrate des Videos</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurre">
        <source>Load example will replace current template text. Continue?</source>
        <translation>Das Laden des Beispiels ersetzt den aktuellen Vorlagentext. Fortfahren?</translation>
    </message>
    <message id="textOkLoadExample">
        <source>OK, Load Example</source>
        <translation>OK, Beispiel laden</translation>
    </message>
    <message id="textUseUrlSafeEncodeStringForEs">
        <source>Use URL-safe encode string, for escaping text in web addresses</source>
        <translation>URL-sichere Kodierung verwenden, um Text in Webadressen zu maskieren</translation>
    </message>
    <message id="textSomeTemplatesValuesWrapByDo">
        <source>Some templates&apos; values wrap by double quotes (CSV, JSON, XML); escape the text so that quotes and special characters stay valid.</source>
        <translation>In manchen Vorlagen stehen Werte in doppelten Anführungszeichen (CSV, JSON, XML); maskieren Sie den Text, damit Anführungszeichen und Sonderzeichen gültig bleiben.</translation>
    </message>
    <message id="textExamples">
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message id="textBatchRowsProcessor">
        <source>Batch Rows Processor</source>
        <translation>Stapel-Zeilenprozessor</translation>
    </message>
    <message id="textLoadExampleWillReplaceCurreJs">
        <source>Load example will replace current script text. Continue?</source>
        <translation>Das Laden des Beispiels ersetzt den aktuellen Skripttext. Fortfahren?</translation>
    </message>
    <message id="textBatchProcessorMustAtLeastHa">
        <source>Batch processor must at least have one snapshot besides the current subtitles; please make a snapshot first.</source>
        <translation>Der Stapelprozessor braucht neben den aktuellen Untertiteln mindestens einen Snapshot; bitte erstellen Sie zuerst einen Snapshot.</translation>
    </message>
    <message id="textUseCurrentThisJavascriptToP">
        <source>Use current this JavaScript to process the subtitle rows?</source>
        <translation>Die Untertitelzeilen mit diesem JavaScript verarbeiten?</translation>
    </message>
    <message id="textCallbackFunctions">
        <source>Callback Functions</source>
        <translation>Callback-Funktionen</translation>
    </message>
    <message id="textWillSendEachSubtitleRowInFu">
        <source>Will send each subtitle row in full to this function, one by one</source>
        <translation>Sendet jede Untertitelzeile vollständig nacheinander an diese Funktion</translation>
    </message>
    <message id="textAfterAllRowsProcessFinishCa">
        <source>After all rows process finish, call this function once</source>
        <translation>Wird einmal aufgerufen, wenn alle Zeilen verarbeitet sind</translation>
    </message>
    <message id="textProperties">
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message id="textSubtitleTimeRangeStartEnd">
        <source>Subtitle time range start / end</source>
        <translation>Anfang / Ende des Untertitel-Zeitbereichs</translation>
    </message>
    <message id="textTranscribeRowContentString">
        <source>Transcribe row content string</source>
        <translation>Inhalt der Transkriptionszeile als Zeichenkette</translation>
    </message>
    <message id="textRewriteMemoBackToSubtitleEd">
        <source>Rewrite memo back to subtitle editor&apos;s memo column</source>
        <translation>Notiz zurück in die Notizspalte des Untertitel-Editors schreiben</translation>
    </message>
    <message id="textSubtitleWordsStringArray">
        <source>Subtitle words string array</source>
        <translation>Wörter des Untertitels als Zeichenkettenarray</translation>
    </message>
    <message id="textSubtitleSentencesStringArra">
        <source>Subtitle sentences string array</source>
        <translation>Sätze des Untertitels als Zeichenkettenarray</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnNeedFi">
        <source>If set to true, will show a need-fix mark on the row</source>
        <translation>Bei true wird an der Zeile eine Korrekturmarkierung angezeigt</translation>
    </message>
    <message id="textIfSetToTrueWillShowAnChange">
        <source>If set to true, will show a changed mark on the row</source>
        <translation>Bei true wird an der Zeile eine Änderungsmarkierung angezeigt</translation>
    </message>
    <message id="textDefaultIncludeLodashJsLibMo">
        <source>Default include lodash.js lib; more about it at lodash.com</source>
        <translation>Die Bibliothek lodash.js ist standardmäßig enthalten; mehr dazu auf lodash.com</translation>
    </message>
    <message id="textScriptProcessIsAnPluginFeat">
        <source>Script process is a plugin feature; turn it on in Preferences &gt; Plugin.</source>
        <translation>Skriptverarbeitung ist eine Plug-in-Funktion; schalten Sie sie unter Einstellungen &gt; Plug-in ein.</translation>
    </message>
    <message id="textBatchScriptProcessWillChagn">
        <source>A script run changes the subtitles. Make a snapshot first (the Snapshot button): a run needs one to go back to.</source>
        <translation>Ein Skriptlauf ändert die Untertitel. Erstellen Sie zuerst einen Snapshot (Schaltfläche Snapshot): Ein Lauf braucht einen, um zurückzukehren.</translation>
    </message>
    <message id="textAddedRows">
        <source>Added rows</source>
        <translation>Hinzugefügte Zeilen</translation>
    </message>
    <message id="textShowHideScriptEditorTips">
        <source>Show / hide script editor tips</source>
        <translation>Tipps zum Skripteditor zeigen / ausblenden</translation>
    </message>
    <message id="textExportToFcpxmlTemplateNeedT">
        <source>Export to FCPXML template need to know the frame rate; check the template&apos;s fps before use.</source>
        <translation>Der Export mit FCPXML-Vorlage braucht die Bildrate; prüfen Sie vor der Verwendung die fps der Vorlage.</translation>
    </message>
    <message id="textSelectedSubtitles">
        <source>Selected subtitles</source>
        <translation>Ausgewählte Untertitel</translation>
    </message>
    <message id="textLengthWrap">
        <source>Length Wrap</source>
        <translation>Längenumbruch</translation>
    </message>
    <message id="textAddLineNo">
        <source>Add Line No.</source>
        <translation>Zeilennr. hinzufügen</translation>
    </message>
    <message id="textTrimFirst">
        <source>Trim First</source>
        <translation>Zuerst trimmen</translation>
    </message>
    <message id="textCopyToClipboard">
        <source>Copy to Clipboard</source>
        <translation>In Zwischenablage kopieren</translation>
    </message>
    <message id="textMarkKeywordRow">
        <source>Mark Keyword Row</source>
        <translation>Zeile mit Stichwort markieren</translation>
    </message>
    <message id="textReplaceStringToFixSentences">
        <source>Replace string to fix sentences, or remove it when no replacement is given</source>
        <translation>Zeichenkette ersetzen, um Sätze zu korrigieren, oder entfernen, wenn kein Ersatz angegeben ist</translation>
    </message>
    <message id="textProcessRealData">
        <source>Process Real Data</source>
        <translation>Echte Daten verarbeiten</translation>
    </message>
    <message id="textProcessCurrentRowSubtitlesI">
        <source>Process current row subtitles in the editor for real; a snapshot is made first.</source>
        <translation>Die aktuellen Untertitelzeilen im Editor tatsächlich verarbeiten; zuvor wird ein Snapshot erstellt.</translation>
    </message>
    <message id="textSplitByNaturalLanguage">
        <source>Split by Natural Language</source>
        <translation>Nach natürlicher Sprache teilen</translation>
    </message>
    <message id="textCommonLibFunctionsThatCanBe">
        <source>Common lib functions that can be called by all processors</source>
        <translation>Allgemeine Bibliotheksfunktionen, die alle Prozessoren aufrufen können</translation>
    </message>
    <message id="textSuffix">
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message id="textMenuName">
        <source>Menu Name</source>
        <translation>Menüname</translation>
    </message>
    <message id="textSaveTestResult">
        <source>Save Test Result</source>
        <translation>Testergebnis speichern</translation>
    </message>
    <message id="textJavascriptProcessorResult">
        <source>JavaScript Processor Result</source>
        <translation>Ergebnis des JavaScript-Prozessors</translation>
    </message>
    <message id="textCapitalizeSubtitle">
        <source>Capitalize Subtitle</source>
        <translation>Untertitel großschreiben</translation>
    </message>
    <message id="textHttpConnectOtherLlmService">
        <source>HTTP Connect Other LLM Service</source>
        <translation>Per HTTP mit anderem LLM-Dienst verbinden</translation>
    </message>
    <message id="textDeleteSoundEffectRows">
        <source>Delete Sound Effect Rows</source>
        <translation>Zeilen mit Soundeffekten löschen</translation>
    </message>
    <message id="textDeleteRow">
        <source>Delete row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message id="textReplaceSpecialString">
        <source>Replace Special String</source>
        <translation>Sonderzeichenkette ersetzen</translation>
    </message>
    <message id="textReplaceLineBreakToNLineBrea">
        <source>Replace line break to \n, line break escape for one-line formats</source>
        <translation>Zeilenumbruch durch 
 ersetzen, Maskierung von Umbrüchen für einzeilige Formate</translation>
    </message>
    <message id="textDivideBy1000">
        <source>Divide by 1000</source>
        <translation>Durch 1000 teilen</translation>
    </message>
    <message id="text1RoundToDownInt0IsRoundUp0R">
        <source>-1: round to down int, 0: is round up, &gt;0: round to that many decimals</source>
        <translation>-1: abrunden auf Ganzzahl, 0: aufrunden, &gt;0: auf so viele Nachkommastellen runden</translation>
    </message>
    <message id="textRangeStartInSecondWithDecim">
        <source>Range start in second with decimals</source>
        <translation>Bereichsanfang in Sekunden mit Nachkommastellen</translation>
    </message>
    <message id="textTagIsWrapWithKeyword">
        <source>Tag is wrap with {% keyword %}</source>
        <translation>Tags stehen in {% Stichwort %}</translation>
    </message>
    <message id="textUseLatestSegmentSrtEndTimeA">
        <source>Use latest segment SRT end time as duration</source>
        <translation>Endzeit des letzten SRT-Segments als Dauer verwenden</translation>
    </message>
    <message id="textConvertFramesToTimeRangeWit">
        <source>Convert frames to time range with the given frame rate</source>
        <translation>Frames mit der angegebenen Bildrate in einen Zeitbereich umrechnen</translation>
    </message>
    <message id="textCallBeforeProcessfinishFunc">
        <source>Call before processFinish function, with all rows</source>
        <translation>Wird vor der Funktion processFinish mit allen Zeilen aufgerufen</translation>
    </message>
    <message id="textMergeRowAfterPunctuation">
        <source>Merge Row After Punctuation</source>
        <translation>Zeile nach Satzzeichen zusammenführen</translation>
    </message>
    <message id="textText1IsTranslatedContentTextwithtranslateIsO">
        <source>text1 is translated content; textWithTranslate is original and translation joined by a line break.</source>
        <translation>text1 ist der übersetzte Inhalt; textWithTranslate ist Original und Übersetzung, verbunden durch einen Zeilenumbruch.</translation>
    </message>
    <message id="textTranslateOnly">
        <source>Translate Only</source>
        <translation>Nur Übersetzung</translation>
    </message>
    <message id="textOriginalTranslate">
        <source>Original + Translate</source>
        <translation>Original + Übersetzung</translation>
    </message>
    <message id="textDefaultFileName">
        <source>Default File Name</source>
        <translation>Standard-Dateiname</translation>
    </message>
    <message id="textCustomDefaultExportFileName">
        <source>Custom default export file name</source>
        <translation>Eigener Standardname für Exportdateien</translation>
    </message>
    <message id="textIfLeftEmptyTheProjectNameWillBeUsedByDefault">
        <source>If left empty, the project name will be used by default, for example</source>
        <translation>Bleibt das Feld leer, wird standardmäßig der Projektname verwendet, zum Beispiel</translation>
    </message>
    <message id="textIfTheMenuNameIsEmptyItWillNotBeIncludedInThe">
        <source>If the menu name is empty, it will not be included in the export menus.</source>
        <translation>Ist der Menüname leer, erscheint die Vorlage nicht in den Exportmenüs.</translation>
    </message>
    <message id="textSupportsExportingFilesInPdfAndDocxFormatsOnl">
        <source>Supports exporting files in PDF and DOCX formats only through the built-in templates.</source>
        <translation>Der Export als PDF und DOCX ist nur über die integrierten Vorlagen möglich.</translation>
    </message>
    <message id="textPleaseGenerateTheThumbnailsFirstAndThenCreat">
        <source>Please generate the thumbnails first and then create the thumbnail page.</source>
        <translation>Bitte erzeugen Sie zuerst die Vorschaubilder und erstellen Sie dann die Vorschaubildseite.</translation>
    </message>
    <message id="textAsTranslate">
        <source>As Translate</source>
        <translation>Als Übersetzung</translation>
    </message>
    <message id="textQuickAdd">
        <source>Quick Add</source>
        <translation>Schnell hinzufügen</translation>
    </message>
    <message id="textRegexExpression">
        <source>Regex Expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message id="textCaseSensitive">
        <source>Case Sensitive</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message id="textReplaceWith">
        <source>Replace With</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message id="textPleaseUseSnapshotFeatureToBackupTranscribeRe">
        <source>Please use snapshot feature to backup transcribe results before applying a dictionary, so that you can compare or restore them.</source>
        <translation>Sichern Sie die Transkriptionsergebnisse vor dem Anwenden eines Wörterbuchs mit einem Snapshot, damit Sie sie vergleichen oder wiederherstellen können.</translation>
    </message>
    <message id="textDefaultGroupCantChangeName">
        <source>Default group can&apos;t change name</source>
        <translation>Die Standardgruppe kann nicht umbenannt werden</translation>
    </message>
    <message id="textSetCurrentGroupName">
        <source>Set current group name</source>
        <translation>Namen der aktuellen Gruppe festlegen</translation>
    </message>
    <message id="textImportDictionaryFromTsvFileToCurrentDictiona">
        <source>Import dictionary from TSV file to current dictionary group (CSV files are accepted too).</source>
        <translation>Wörterbuch aus TSV-Datei in die aktuelle Wörterbuchgruppe importieren (CSV-Dateien werden auch akzeptiert).</translation>
    </message>
    <message id="textExportCurrentFilterDictionaryToTsvFileIfYouW">
        <source>Export current filter dictionary to TSV file. If you want to export only some entries, select them and use the context menu.</source>
        <translation>Das aktuell gefilterte Wörterbuch als TSV-Datei exportieren. Um nur einige Einträge zu exportieren, wählen Sie sie aus und nutzen Sie das Kontextmenü.</translation>
    </message>
    <message id="textAddRow">
        <source>Add Row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message id="textSearchDictionary">
        <source>Search Dictionary</source>
        <translation>Wörterbuch durchsuchen</translation>
    </message>
    <message id="textReplaceKeywordUsingDictionary">
        <source>Replace keyword using dictionary</source>
        <translation>Stichwort über Wörterbuch ersetzen</translation>
    </message>
    <message id="textEntireWordOnly">
        <source>Entire Word Only</source>
        <translation>Nur ganze Wörter</translation>
    </message>
    <message id="textAfterEachSuccessfulReplacementABookMarkerWil">
        <source>After each successful replacement, a book marker will be shown on the row; click it to see what was replaced.</source>
        <translation>Nach jeder erfolgreichen Ersetzung erscheint an der Zeile ein Lesezeichen; klicken Sie darauf, um zu sehen, was ersetzt wurde.</translation>
    </message>
    <message id="textForEnglishReplacementsYouShouldSelectTheWhol">
        <source>For English replacements you should select the whole word option, so that parts of longer words are not replaced.</source>
        <translation>Bei englischen Ersetzungen sollten Sie die Option „Nur ganze Wörter“ wählen, damit Teile längerer Wörter nicht ersetzt werden.</translation>
    </message>
    <message id="textDictionaryGroupsCanHaveCustomNamesFirstSwitc">
        <source>Dictionary groups can have custom names: first switch to the group, then choose rename in the group menu.</source>
        <translation>Wörterbuchgruppen können eigene Namen haben: Wechseln Sie zuerst zur Gruppe und wählen Sie dann im Gruppenmenü „Umbenennen“.</translation>
    </message>
    <message id="textInvocationMethod">
        <source>Invocation Method</source>
        <translation>Aufrufmethode</translation>
    </message>
    <message id="textEnableAutomaticTranslationInTheAutomationMod">
        <source>Enable automatic translation in the automation mode of the project, and the translation dictionary is applied to every translated row.</source>
        <translation>Automatische Übersetzung im Automatisierungsmodus des Projekts aktivieren; das Übersetzungswörterbuch wird auf jede übersetzte Zeile angewendet.</translation>
    </message>
    <message id="textEnableTheDictionaryFeatureInTheAutomationMod">
        <source>Enable the dictionary feature in the automation mode of the project, and the dictionary is applied to every transcribed row.</source>
        <translation>Wörterbuchfunktion im Automatisierungsmodus des Projekts aktivieren; das Wörterbuch wird auf jede transkribierte Zeile angewendet.</translation>
    </message>
    <message id="textAfterTranscriptionUseTheDictionaryFeatureInT">
        <source>After transcription, use the dictionary feature in the subtitle editor&apos;s context menu or with the shortcut ⌘Y.</source>
        <translation>Nach der Transkription die Wörterbuchfunktion im Kontextmenü des Untertitel-Editors oder mit dem Tastenkürzel ⌘Y verwenden.</translation>
    </message>
    <message id="textTranscriptionTextCorrection">
        <source>Transcription Text Correction</source>
        <translation>Korrektur des Transkriptionstexts</translation>
    </message>
    <message id="textIfTheTranscriptionFrequentlyMisrecognizesCer">
        <source>If the transcription frequently misrecognizes certain words, add them with their correct spelling to the dictionary.</source>
        <translation>Erkennt die Transkription bestimmte Wörter häufig falsch, fügen Sie sie mit der richtigen Schreibweise dem Wörterbuch hinzu.</translation>
    </message>
    <message id="textNamesOfCharactersSkillsOrPlacesThatFrequentl">
        <source>Names of characters, skills or places that frequently appear in a series are good entries for a dictionary.</source>
        <translation>Namen von Figuren, Fähigkeiten oder Orten, die in einer Serie häufig vorkommen, eignen sich gut als Wörterbucheinträge.</translation>
    </message>
    <message id="textUseAsATranslationDictionary">
        <source>Use as a Translation Dictionary</source>
        <translation>Als Übersetzungswörterbuch verwenden</translation>
    </message>
    <message id="textForFrequentlyUsedTranslationsYouCanAddThemTo">
        <source>For frequently used translations, you can add them to the dictionary as translations; matched rows get the translation without calling a translation engine.</source>
        <translation>Häufig verwendete Übersetzungen können Sie dem Wörterbuch als Übersetzungen hinzufügen; passende Zeilen erhalten die Übersetzung ohne Aufruf einer Übersetzungs-Engine.</translation>
    </message>
    <message id="textYouCanQuicklyAddTranslationsToTheDictionaryB">
        <source>You can quickly add translations to the dictionary by selecting rows in the editor and choosing Quick Add.</source>
        <translation>Sie können Übersetzungen schnell zum Wörterbuch hinzufügen, indem Sie Zeilen im Editor auswählen und „Schnell hinzufügen“ wählen.</translation>
    </message>
    <message id="textExportSelected">
        <source>Export Selected</source>
        <translation>Auswahl exportieren</translation>
    </message>
    <message id="textMoveSelectedRowsTo">
        <source>Move selected rows to</source>
        <translation>Ausgewählte Zeilen verschieben nach</translation>
    </message>
    <message id="textYouCanAskChatgptHowToWriteTheNecessaryReplac">
        <source>You can ask ChatGPT how to write the necessary replacement regular expressions.</source>
        <translation>Sie können ChatGPT fragen, wie die nötigen regulären Ausdrücke für die Ersetzung aussehen.</translation>
    </message>
    <message id="textUseYToApplyTheDefaultDictionaryToTheSelected">
        <source>Use ⌘Y to apply the default dictionary to the selected rows, or ⌘⇧Y to all rows.</source>
        <translation>Mit ⌘Y das Standardwörterbuch auf die ausgewählten Zeilen anwenden, mit ⌘⇧Y auf alle Zeilen.</translation>
    </message>
    <message id="textTheRightClickMenuInTheDictionaryEditorProvid">
        <source>The right-click menu in the dictionary editor provides duplicate, export and move commands for the selected entries.</source>
        <translation>Das Kontextmenü im Wörterbuch-Editor bietet Duplizieren, Exportieren und Verschieben für die ausgewählten Einträge.</translation>
    </message>
    <message id="textImportExport">
        <source>Import &amp; Export</source>
        <translation>Import &amp; Export</translation>
    </message>
    <message id="textYouCanUseTheImportAndExportFunctionsAsABacku">
        <source>You can use the import and export functions as a backup of your dictionaries, or to share them.</source>
        <translation>Import und Export eignen sich als Sicherung Ihrer Wörterbücher oder zum Teilen.</translation>
    </message>
    <message id="textYouCanEditDictionaryEntriesInASpreadsheetUsi">
        <source>You can edit dictionary entries in a spreadsheet using the exported TSV file, then import it again.</source>
        <translation>Sie können Wörterbucheinträge über die exportierte TSV-Datei in einer Tabellenkalkulation bearbeiten und sie dann wieder importieren.</translation>
    </message>
    <message id="textWhenEditingInASpreadsheetYouOnlyNeedToFillIn">
        <source>When editing in a spreadsheet, you only need to fill in the keyword and replacement columns; the other columns may stay empty.</source>
        <translation>Beim Bearbeiten in einer Tabellenkalkulation müssen Sie nur die Spalten für Stichwort und Ersetzung ausfüllen; die übrigen Spalten dürfen leer bleiben.</translation>
    </message>
    <message id="textQuicklyAddTheCurrentlySelectedRowsToTheDicti">
        <source>Quickly add the currently selected rows to the dictionary</source>
        <translation>Die aktuell ausgewählten Zeilen schnell zum Wörterbuch hinzufügen</translation>
    </message>
    <message id="textAction">
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message id="textShowTranslate">
        <source>Show Translate</source>
        <translation>Übersetzung zeigen</translation>
    </message>
    <message id="textSearchInMarkedSubtitles">
        <source>Search in marked subtitles</source>
        <translation>In markierten Untertiteln suchen</translation>
    </message>
    <message id="textKeywords">
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message id="textCleanKeywordsHistory">
        <source>Clean Keywords History</source>
        <translation>Suchverlauf leeren</translation>
    </message>
    <message id="textSearchKeywordsHistory">
        <source>Search Keywords History</source>
        <translation>Suchverlauf</translation>
    </message>
    <message id="textOpenInEditor">
        <source>Open in Editor</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message id="textDownloadAudioClip">
        <source>Download Audio Clip</source>
        <translation>Audioclip herunterladen</translation>
    </message>
    <message id="textIfYouSelectMultiRowsThe">
        <source>If you select multi rows, the audio clips are joined into one file.</source>
        <translation>Bei Auswahl mehrerer Zeilen werden die Audioclips zu einer Datei verbunden.</translation>
    </message>
    <message id="textSearchConfig">
        <source>Search Config</source>
        <translation>Suchkonfiguration</translation>
    </message>
    <message id="textConfigTheFrequentlyUseS">
        <source>Config the frequently use search and replace keywords, one per line.</source>
        <translation>Häufig verwendete Such- und Ersetzungsbegriffe festlegen, einer pro Zeile.</translation>
    </message>
    <message id="textFindFormatXxxxYyyyRepla">
        <source>Find format: xxxx|yyyy; replace format: xxxx--&gt;zzzz</source>
        <translation>Suchformat: xxxx|yyyy; Ersetzungsformat: xxxx--&gt;zzzz</translation>
    </message>
    <message id="textKeywordSupportOrConditionRu">
        <source>Keyword support OR condition rule: separate the words with &quot;|&quot;.</source>
        <translation>Regel für ODER in Suchbegriffen: Wörter mit „|“ trennen.</translation>
    </message>
    <message id="textOnlyCurrentSelectedGroup">
        <source>Only Current Selected Group</source>
        <translation>Nur aktuell ausgewählte Gruppe</translation>
    </message>
    <message id="textMediaCut">
        <source>Media Cut</source>
        <translation>Medienschnitt</translation>
    </message>
    <message id="textLength">
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message id="textYouCanFineTuneTheCutRan">
        <source>You can fine-tune the cut range of each clip before exporting it.</source>
        <translation>Sie können den Schnittbereich jedes Clips vor dem Export feinjustieren.</translation>
    </message>
    <message id="textRangeFormatIsWrongPleas">
        <source>Range format is wrong, please check the start and end times.</source>
        <translation>Bereichsformat ist falsch, bitte prüfen Sie Start- und Endzeit.</translation>
    </message>
    <message id="textInitializingMedia">
        <source>Initializing media...</source>
        <translation>Medien werden initialisiert …</translation>
    </message>
    <message id="textGeneratingAudioWaveform">
        <source>Generating audio waveform</source>
        <translation>Audio-Wellenform wird erzeugt</translation>
    </message>
    <message id="textExtractingMediaAudio">
        <source>Extracting media audio</source>
        <translation>Audio der Medien wird extrahiert</translation>
    </message>
    <message id="textYouDoNotSetupAnOutputFolder">
        <source>You do not set up an output folder yet. Please choose one first.</source>
        <translation>Sie haben noch keinen Ausgabeordner festgelegt. Bitte wählen Sie zuerst einen.</translation>
    </message>
    <message id="textOpenOutputFolder">
        <source>Open Output Folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message id="textShowQuickCutManualOptions">
        <source>Show QuickCut manual options</source>
        <translation>Manuelle QuickCut-Optionen zeigen</translation>
    </message>
    <message id="textPleaseSetupTheQuickCutCache">
        <source>Please set up the QuickCut output folder first.</source>
        <translation>Bitte legen Sie zuerst den Ausgabeordner für QuickCut fest.</translation>
    </message>
    <message id="textLastCutPointIsAnVirtualPoin">
        <source>Last cut point is a virtual point at the end of the media; it can&apos;t be changed.</source>
        <translation>Der letzte Schnittpunkt ist ein virtueller Punkt am Ende der Medien; er kann nicht geändert werden.</translation>
    </message>
    <message id="textOpenMediaFileToProcess">
        <source>Open media file to process</source>
        <translation>Mediendatei zur Verarbeitung öffnen</translation>
    </message>
    <message id="textShowTheSourceMediaInTheFileManager">
        <source>Show the source media in the file manager</source>
        <translation>Quellmedien im Dateimanager zeigen</translation>
    </message>
    <message id="textInsertDivideCutPointOnCurre">
        <source>Insert divide cut point on current position</source>
        <translation>Schnittpunkt an der aktuellen Position einfügen</translation>
    </message>
    <message id="textSwitchBetweenSegmentEdge">
        <source>Switch between segment edge</source>
        <translation>Zwischen Segmenträndern wechseln</translation>
    </message>
    <message id="textOpenProjectCacheFolder">
        <source>Open this media&apos;s folder in the output folder</source>
        <translation>Ordner dieses Mediums im Ausgabeordner öffnen</translation>
    </message>
    <message id="textProjectHasProcessedChunkSta">
        <source>Project has processed chunk state; its cut points can&apos;t be changed.</source>
        <translation>Das Projekt hat bereits verarbeitete Abschnitte; seine Schnittpunkte können nicht geändert werden.</translation>
    </message>
    <message id="textSaveChunksConfigToProjectIf">
        <source>Save chunks config to project; if the project is transcribed again, only the checked chunks are used.</source>
        <translation>Abschnittskonfiguration im Projekt speichern; wird das Projekt erneut transkribiert, werden nur die ausgewählten Abschnitte verwendet.</translation>
    </message>
    <message id="textSaveChunksStrategy">
        <source>Save Chunks Strategy</source>
        <translation>Abschnittsstrategie speichern</translation>
    </message>
    <message id="textUncheckedChunkWillBeIgnoreT">
        <source>Unchecked chunk will be ignored when exporting or transcribing.</source>
        <translation>Nicht ausgewählte Abschnitte werden beim Exportieren oder Transkribieren übersprungen.</translation>
    </message>
    <message id="textMakeAllChecked">
        <source>Make All Checked</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="textMakeAllUnchecked">
        <source>Make All Unchecked</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message id="textExportChunkNow">
        <source>Export Chunk Now</source>
        <translation>Abschnitt jetzt exportieren</translation>
    </message>
    <message id="textExportChunkAudioNow">
        <source>Export Chunk Audio Now</source>
        <translation>Abschnittsaudio jetzt exportieren</translation>
    </message>
    <message id="textSendChunkToWhisperNow">
        <source>Send Chunk to Transcription Now</source>
        <translation>Abschnitt jetzt zur Transkription senden</translation>
    </message>
    <message id="textCutOnCurrentFrame">
        <source>Cut on current frame</source>
        <translation>Am aktuellen Frame schneiden</translation>
    </message>
    <message id="textReleaseSelectedChunk">
        <source>Release selected chunk</source>
        <translation>Ausgewählten Abschnitt freigeben</translation>
    </message>
    <message id="textSelectOrUnselectCurrentFram">
        <source>Select or unselect current frame</source>
        <translation>Aktuellen Frame aus- oder abwählen</translation>
    </message>
    <message id="textMoveSelectedCutPointToCurre">
        <source>Move selected cut point to current position</source>
        <translation>Ausgewählten Schnittpunkt an die aktuelle Position verschieben</translation>
    </message>
    <message id="textQuickSwitchWaveZoomLevel1X4">
        <source>Quick switch wave zoom level 1x ~ 4x</source>
        <translation>Zoomstufe der Welle schnell wechseln 1x ~ 4x</translation>
    </message>
    <message id="textSwitchWaveZoomLevel">
        <source>Switch wave zoom level</source>
        <translation>Zoomstufe der Welle wechseln</translation>
    </message>
    <message id="textRedrawWaveformOnZoomLevel">
        <source>Redraw waveform on zoom level</source>
        <translation>Wellenform in der Zoomstufe neu zeichnen</translation>
    </message>
    <message id="textMove01Second">
        <source>Move 0.1 second</source>
        <translation>0,1 Sekunden verschieben</translation>
    </message>
    <message id="textMove5Second">
        <source>Move 5 second</source>
        <translation>5 Sekunden verschieben</translation>
    </message>
    <message id="textMoveSelectedCutPoint01Or5Se">
        <source>Move selected cut point 0.1 or 5 seconds</source>
        <translation>Ausgewählten Schnittpunkt um 0,1 oder 5 Sekunden verschieben</translation>
    </message>
    <message id="textSeekToPreviousOrNextSegment">
        <source>Seek to previous or next segment</source>
        <translation>Zum vorherigen oder nächsten Segment springen</translation>
    </message>
    <message id="textUndoCutPointChange">
        <source>Undo cut point change</source>
        <translation>Schnittpunktänderung rückgängig</translation>
    </message>
    <message id="textRedoCutPointChange">
        <source>Redo cut point change</source>
        <translation>Schnittpunktänderung wiederholen</translation>
    </message>
    <message id="textDeleteSelectedCutPoint">
        <source>Delete selected cut point</source>
        <translation>Ausgewählten Schnittpunkt löschen</translation>
    </message>
    <message id="textSwitchChunk">
        <source>Switch chunk</source>
        <translation>Abschnitt wechseln</translation>
    </message>
    <message id="textSwitchCheckedOrNot">
        <source>Switch checked or not</source>
        <translation>Auswahl umschalten</translation>
    </message>
    <message id="textPlayOrStopMediaPlayer">
        <source>Play or stop media player</source>
        <translation>Mediaplayer abspielen oder stoppen</translation>
    </message>
    <message id="textOpenNewMediaFile">
        <source>Open new media file</source>
        <translation>Neue Mediendatei öffnen</translation>
    </message>
    <message id="textAutoCutBySilentDetectPanel">
        <source>Auto cut by silent detect panel</source>
        <translation>Automatisch schneiden über Stilleerkennung</translation>
    </message>
    <message id="textEraseAllCutPoints">
        <source>Erase all cut points</source>
        <translation>Alle Schnittpunkte löschen</translation>
    </message>
    <message id="textShowThisKeyboardHelpInfo">
        <source>Show this keyboard help info</source>
        <translation>Diese Tastaturhilfe zeigen</translation>
    </message>
    <message id="textCutPointSupportDragOnFlag">
        <source>Cut point support drag on flag</source>
        <translation>Schnittpunkt lässt sich an der Fahne ziehen</translation>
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
        <translation>Abtastrate</translation>
    </message>
    <message id="textCleanAllCutPoints">
        <source>Clean All Cut Points</source>
        <translation>Alle Schnittpunkte entfernen</translation>
    </message>
    <message id="textUseTheCurrentZoomLevelToRed">
        <source>Use the current zoom level to redraw the waveform</source>
        <translation>Die Wellenform mit der aktuellen Zoomstufe neu zeichnen</translation>
    </message>
    <message id="textStripedStyle">
        <source>Striped Style</source>
        <translation>Gestreift</translation>
    </message>
    <message id="textWave">
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message id="textQuickCutManual">
        <source>QuickCut Manual</source>
        <translation>QuickCut-Anleitung</translation>
    </message>
    <message id="textSetUpTheOutputFolderFirst">
        <source>Set up the output folder first.</source>
        <translation>Legen Sie zuerst den Ausgabeordner fest.</translation>
    </message>
    <message id="textAllTheSplittedMediaFileWill">
        <source>All the split media files will be saved into the output folder.</source>
        <translation>Alle geteilten Mediendateien werden im Ausgabeordner gespeichert.</translation>
    </message>
    <message id="textTheVoiceAndBackgroundSoundS">
        <source>The voice and background sound segments are found by silence detection; adjust the cut points as you need.</source>
        <translation>Sprach- und Hintergrundsegmente werden per Stilleerkennung gefunden; passen Sie die Schnittpunkte nach Bedarf an.</translation>
    </message>
    <message id="textUncheckedWelcomePageOptionW">
        <source>Unchecked welcome page option will open the media file selector directly next time.</source>
        <translation>Ist die Option „Willkommensseite“ abgewählt, öffnet sich beim nächsten Mal direkt die Auswahl der Mediendatei.</translation>
    </message>
    <message id="textPleaseCreateAnNewFolderAsOu">
        <source>Please create a new folder as output folder.</source>
        <translation>Bitte erstellen Sie einen neuen Ordner als Ausgabeordner.</translation>
    </message>
    <message id="textIfYouWantQuickCutFeatureMor">
        <source>If you want QuickCut feature more powerful, please send us an e-mail with your ideas.</source>
        <translation>Wenn QuickCut mehr können soll, schicken Sie uns Ihre Ideen per E-Mail.</translation>
    </message>
    <message id="textWhenYouRecordAnLongTimeAudi">
        <source>When you record a long time audio, QuickCut cuts it into chunks at the silences.</source>
        <translation>Wenn Sie lange Audioaufnahmen machen, schneidet QuickCut sie an den Stillen in Abschnitte.</translation>
    </message>
    <message id="textSomeSegmentChunksYouDontNee">
        <source>Some segment chunks you don&apos;t need can be unchecked and skipped.</source>
        <translation>Nicht benötigte Abschnitte können abgewählt und übersprungen werden.</translation>
    </message>
    <message id="textItAlsoCanUseToCutVideoKeyPa">
        <source>It also can be used to cut video key parts quickly.</source>
        <translation>Damit lassen sich auch wichtige Teile eines Videos schnell herausschneiden.</translation>
    </message>
    <message id="textShowWelcomePage">
        <source>Show Welcome Page</source>
        <translation>Willkommensseite zeigen</translation>
    </message>
    <message id="textDirectPopupMediaFileSelecto">
        <source>Direct popup media file selector</source>
        <translation>Direkt die Auswahl der Mediendatei öffnen</translation>
    </message>
    <message id="textOutputChunks">
        <source>Output Chunks</source>
        <translation>Abschnitte ausgeben</translation>
    </message>
    <message id="textJustOutputCutCheckedChunks">
        <source>Just output cut checked chunks</source>
        <translation>Nur die ausgewählten Abschnitte ausgeben</translation>
    </message>
    <message id="textOutputChunksMerge">
        <source>Output Chunks &amp; Merge</source>
        <translation>Abschnitte ausgeben &amp; zusammenführen</translation>
    </message>
    <message id="textOutputCheckedChunksThenMerg">
        <source>Output checked chunks, then merge them into one file</source>
        <translation>Ausgewählte Abschnitte ausgeben und dann zu einer Datei zusammenführen</translation>
    </message>
    <message id="textSendCheckedToWhisper">
        <source>Send Checked to Transcription</source>
        <translation>Ausgewählte zur Transkription senden</translation>
    </message>
    <message id="textCutCheckedChunksToMediaChun">
        <source>Cut checked chunks to media chunk files and add them as new projects</source>
        <translation>Ausgewählte Abschnitte als Mediendateien schneiden und als neue Projekte hinzufügen</translation>
    </message>
    <message id="textChunksStrategyToWhisper">
        <source>Chunks Strategy to Whisper</source>
        <translation>Abschnittsstrategie an Whisper</translation>
    </message>
    <message id="textSendFullMediaToWhisperAsOne">
        <source>Send full media to Whisper as one project with the chunk strategy</source>
        <translation>Ganze Medien mit der Abschnittsstrategie als ein Projekt an Whisper senden</translation>
    </message>
    <message id="textCreateProjectCacheFolderFai">
        <source>The media&apos;s folder could not be made in the output folder</source>
        <translation>Der Ordner des Mediums konnte im Ausgabeordner nicht erstellt werden</translation>
    </message>
    <message id="textAutoCutSegmentsByVad">
        <source>Auto cut segments by VAD</source>
        <translation>Segmente automatisch per VAD schneiden</translation>
    </message>
    <message id="textVideoCutPointsCannotBeEditedInTheCurrentStat">
        <source>Video cut points cannot be edited in the current state.</source>
        <translation>Schnittpunkte des Videos können im aktuellen Zustand nicht bearbeitet werden.</translation>
    </message>
    <message id="textVideoExport">
        <source>Video Export</source>
        <translation>Videoexport</translation>
    </message>
    <message id="textOuterBox">
        <source>Outer Box</source>
        <translation>Außenbox</translation>
    </message>
    <message id="textBold">
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message id="textItalic">
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message id="textExportChortClipTest">
        <source>Export Short Clip Test</source>
        <translation>Kurzen Testclip exportieren</translation>
    </message>
    <message id="textFullDuration">
        <source>Full Duration</source>
        <translation>Volle Länge</translation>
    </message>
    <message id="textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo">
        <source>The subtitles can be displayed at the top of the video and the translation at the bottom, or the other way round.</source>
        <translation>Die Untertitel können oben im Video und die Übersetzung unten stehen, oder umgekehrt.</translation>
    </message>
    <message id="textTopBottom">
        <source>Top / Bottom</source>
        <translation>Oben / Unten</translation>
    </message>
    <message id="textWhenUseUpDownLayoutPleaseSelectLayoutToDispl">
        <source>When using the up / down layout, please select a layout that displays both the original and the translation.</source>
        <translation>Wählen Sie beim Layout oben / unten eines, das sowohl Original als auch Übersetzung zeigt.</translation>
    </message>
    <message id="textReplaceCurrentAssFormatText">
        <source>Replace current ASS format text?</source>
        <translation>Aktuellen Text im ASS-Format ersetzen?</translation>
    </message>
    <message id="textSrtStyleFormatError">
        <source>SRT style format error</source>
        <translation>Fehler im SRT-Stilformat</translation>
    </message>
    <message id="textThisStyleLineHasTooFewFieldsToEditHereItIsLe">
        <source>This style line has too few fields to edit here; it is left as it is. Fix it in the text box (the fields up to MarginV are needed).</source>
        <translation>Diese Stilzeile hat zu wenige Felder, um sie hier zu bearbeiten; sie bleibt unverändert. Korrigieren Sie sie im Textfeld (die Felder bis MarginV werden benötigt).</translation>
    </message>
    <message id="textCjkLineMaxChars">
        <source>CJK Line Max Chars</source>
        <translation>Max. Zeichen pro CJK-Zeile</translation>
    </message>
    <message id="textWhenUsingAssSubtitlesWithCjkLanguagesChinese">
        <source>When using ASS subtitles with CJK languages (Chinese, Japanese, Korean), lines are not wrapped at spaces; set the maximum characters of a line so that long lines are broken.</source>
        <translation>Bei ASS-Untertiteln in CJK-Sprachen (Chinesisch, Japanisch, Koreanisch) werden Zeilen nicht an Leerzeichen umbrochen; legen Sie die maximale Zeichenzahl pro Zeile fest, damit lange Zeilen umbrochen werden.</translation>
    </message>
    <message id="textWhenHardBurningSrtSubtitlesWithCjkCharacters">
        <source>When hard-burning SRT subtitles with CJK characters, choose a font that contains those characters, or they are shown as boxes.</source>
        <translation>Wählen Sie beim Einbrennen von SRT-Untertiteln mit CJK-Zeichen eine Schrift, die diese Zeichen enthält, sonst erscheinen sie als Kästchen.</translation>
    </message>
    <message id="textEmbedFile">
        <source>Embed File</source>
        <translation>Datei einbetten</translation>
    </message>
    <message id="textHardcode">
        <source>Hardcode</source>
        <translation>Hardsub</translation>
    </message>
    <message id="textForEmbeddedSubtitleFilesYouNeedToUseAMediaPl">
        <source>For embedded subtitle files you need to use a media player that supports subtitle tracks (for example VLC or IINA) and turn the track on.</source>
        <translation>Für eingebettete Untertiteldateien brauchen Sie einen Mediaplayer mit Untertitelspuren (zum Beispiel VLC oder IINA) und müssen die Spur einschalten.</translation>
    </message>
    <message id="textEmbedChapterInformationIntoTheOutputVideoIfA">
        <source>Embed chapter information into the output video, if a chapter list exists for the project.</source>
        <translation>Kapitelinformationen in das Ausgabevideo einbetten, falls das Projekt eine Kapitelliste hat.</translation>
    </message>
    <message id="textWithoutSubtitles">
        <source>Without Subtitles</source>
        <translation>Ohne Untertitel</translation>
    </message>
    <message id="textAdvanceMode">
        <source>Advance Mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message id="textFontStyle">
        <source>Font Style</source>
        <translation>Schriftstil</translation>
    </message>
    <message id="textUnderline">
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message id="textBorderStyle">
        <source>Border Style</source>
        <translation>Rahmenstil</translation>
    </message>
    <message id="textOutlineShadow">
        <source>Outline + Shadow</source>
        <translation>Kontur + Schatten</translation>
    </message>
    <message id="textOpaqueBox">
        <source>Opaque Box</source>
        <translation>Deckende Box</translation>
    </message>
    <message id="textOutline">
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message id="textPrimaryColor">
        <source>Primary Color</source>
        <translation>Primärfarbe</translation>
    </message>
    <message id="textVerticalMargin">
        <source>Vertical Margin</source>
        <translation>Vertikaler Rand</translation>
    </message>
    <message id="textWhenUsingTheAssFormatForSubtitleBurningTheFi">
        <source>When using the ASS format for subtitle burning, the final fonts, colours and positions come from the ASS styles; edit them with the style button.</source>
        <translation>Beim Einbrennen im ASS-Format kommen Schriften, Farben und Positionen aus den ASS-Stilen; bearbeiten Sie sie über die Stil-Schaltfläche.</translation>
    </message>
    <message id="textThisIsTheLanguageNameShownInThePlayersSubtit">
        <source>This is the language name shown in the player&apos;s subtitle track menu.</source>
        <translation>Dies ist der Sprachname, den das Untertitelspur-Menü des Players anzeigt.</translation>
    </message>
    <message id="textSrtSubtitlesRelyOnThePlayerToControlTheStyli">
        <source>SRT subtitles rely on the player to control the styling; use ASS for full control of fonts and colours.</source>
        <translation>Bei SRT-Untertiteln bestimmt der Player die Gestaltung; verwenden Sie ASS für volle Kontrolle über Schriften und Farben.</translation>
    </message>
    <message id="textAdjustTheVolumeOfTheVideoEitherIncreasingOrD">
        <source>Adjust the volume of the video, either increasing or decreasing it; 1.0 keeps the original volume.</source>
        <translation>Lautstärke des Videos anheben oder senken; 1.0 behält die Originallautstärke bei.</translation>
    </message>
    <message id="textFontScaleIsAParameterOfTheVideoPreviewerThat">
        <source>Font scale is a parameter of the video previewer that scales the subtitle font relative to the video size.</source>
        <translation>Die Schriftskalierung ist ein Parameter der Videovorschau, der die Untertitelschrift relativ zur Videogröße skaliert.</translation>
    </message>
    <message id="textRemoveFromDownloadQueue">
        <source>Remove from Download Queue</source>
        <translation>Aus der Download-Warteschlange entfernen</translation>
    </message>
    <message id="textPauseDownloadFile">
        <source>Pause download file</source>
        <translation>Download der Datei pausieren</translation>
    </message>
    <message id="textUnableToRetrievePlaylistId">
        <source>Unable to retrieve playlist ID</source>
        <translation>Playlist-ID nicht abrufbar</translation>
    </message>
    <message id="textAutoSelectPrefix">
        <source>Auto Select Prefix</source>
        <translation>Präfix für Auto-Auswahl</translation>
    </message>
    <message id="textAutomaticallySelectTheCorrespondingFormatWit">
        <source>Automatically select the corresponding format with this prefix keyword for every video of the playlist (for example &quot;mp4&quot; or &quot;720p&quot;).</source>
        <translation>Für jedes Video der Playlist automatisch das passende Format mit diesem Präfix-Stichwort wählen (zum Beispiel „mp4“ oder „720p“).</translation>
    </message>
    <message id="textDownloadSelected">
        <source>Download Selected</source>
        <translation>Auswahl herunterladen</translation>
    </message>
    <message id="textMetadata">
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message id="textFetch">
        <source>Fetch</source>
        <translation>Abrufen</translation>
    </message>
    <message id="textExtractAudio">
        <source>Extract Audio</source>
        <translation>Audio extrahieren</translation>
    </message>
    <message id="textCopyTitle">
        <source>Copy Title</source>
        <translation>Titel kopieren</translation>
    </message>
    <message id="textCopyMetadata">
        <source>Copy Metadata</source>
        <translation>Metadaten kopieren</translation>
    </message>
    <message id="textExpandCollapse">
        <source>Expand / Collapse</source>
        <translation>Ausklappen / Einklappen</translation>
    </message>
    <message id="textTheVideoDescriptionIsDisplayedWithAMaximumOf">
        <source>The video description is displayed with a maximum of a few lines; expand it to read all of it.</source>
        <translation>Die Videobeschreibung wird mit höchstens ein paar Zeilen angezeigt; klappen Sie sie aus, um alles zu lesen.</translation>
    </message>
    <message id="textOpenUrl">
        <source>Open URL</source>
        <translation>URL öffnen</translation>
    </message>
    <message id="textQuickTranslationSettings">
        <source>Quick Translation Settings</source>
        <translation>Einstellungen der Schnellübersetzung</translation>
    </message>
    <message id="textPlaylistViewer">
        <source>Playlist Viewer</source>
        <translation>Playlist-Ansicht</translation>
    </message>
    <message id="textDifferentProjectGroupsCanConfigureTheirOwnFi">
        <source>Different project groups can configure their own first-level download folders.</source>
        <translation>Verschiedene Projektgruppen können eigene Download-Ordner der ersten Ebene festlegen.</translation>
    </message>
    <message id="textCreateSnapshot">
        <source>Create Snapshot</source>
        <translation>Snapshot erstellen</translation>
    </message>
    <message id="textMergeRepeat">
        <source>Merge Repeat</source>
        <translation>Wiederholungen zusammenführen</translation>
    </message>
    <message id="textScript">
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message id="textMailOnStart">
        <source>Mail on Start</source>
        <translation>E-Mail beim Start</translation>
    </message>
    <message id="textAlsoMailWhenProjectStartToT">
        <source>Also mail when project start to transcribe</source>
        <translation>Auch eine E-Mail senden, wenn die Transkription eines Projekts beginnt</translation>
    </message>
    <message id="textFolderMonitor">
        <source>Folder Monitor</source>
        <translation>Ordnerüberwachung</translation>
    </message>
    <message id="textMonitorFolderNewFileThenAut">
        <source>Monitor folder new file, then automatically create a project and transcribe it.</source>
        <translation>Ordner auf neue Dateien überwachen, dann automatisch ein Projekt erstellen und transkribieren.</translation>
    </message>
    <message id="textMonitorASyncedFolderToAddFi">
        <source>Monitor a synced folder to add files from other devices, such as voice memos from a phone.</source>
        <translation>Einen synchronisierten Ordner überwachen, um Dateien anderer Geräte hinzuzufügen, etwa Sprachmemos vom Telefon.</translation>
    </message>
    <message id="textCombineAutomationToMailTran">
        <source>Combine automation to mail transcription results when they are done.</source>
        <translation>Mit Automatisierung kombinieren, um fertige Transkriptionsergebnisse per E-Mail zu senden.</translation>
    </message>
    <message id="textWhenFileAddedWillShowAnNoti">
        <source>When file added, will show a notification.</source>
        <translation>Beim Hinzufügen einer Datei wird eine Benachrichtigung angezeigt.</translation>
    </message>
    <message id="textAutomaticallyDetectWhenTheSameSentenceIsRepe">
        <source>Automatically detect when the same sentence is repeated many times (a model hallucination) and re-transcribe that range.</source>
        <translation>Automatisch erkennen, wenn derselbe Satz vielfach wiederholt wird (eine Halluzination des Modells), und diesen Bereich neu transkribieren.</translation>
    </message>
    <message id="textIfTheAutomaticReTranscriptionTaskIsInterrupt">
        <source>If the automatic re-transcription task is interrupted, you can run it again from the editor.</source>
        <translation>Wird die automatische Neutranskription unterbrochen, können Sie sie im Editor erneut ausführen.</translation>
    </message>
    <message id="textYouCanMonitorAnObsidianDirectoryAndUseAPrede">
        <source>You can monitor an Obsidian directory and use a predefined template to export the transcripts back into it as notes.</source>
        <translation>Sie können einen Obsidian-Ordner überwachen und die Transkripte mit einer vordefinierten Vorlage als Notizen dorthin zurückexportieren.</translation>
    </message>
    <message id="textAddNewMonitorFolder">
        <source>Add new monitor folder</source>
        <translation>Neuen überwachten Ordner hinzufügen</translation>
    </message>
    <message id="textPresetOutput">
        <source>Preset Output</source>
        <translation>Ausgabevorgabe</translation>
    </message>
    <message id="textLocationOfFile">
        <source>Location of File</source>
        <translation>Speicherort der Datei</translation>
    </message>
    <message id="textTheExportedFilesWillBeGeneratedInTheSameLoca">
        <source>The exported files will be generated in the same location as the media file, with the same name.</source>
        <translation>Die exportierten Dateien entstehen am selben Ort wie die Mediendatei, mit demselben Namen.</translation>
    </message>
    <message id="textAfterTheTranscriptionIsCompletedTheAppWillAu">
        <source>After the transcription is completed, the app will automatically run the steps turned on here, in order.</source>
        <translation>Nach Abschluss der Transkription führt die App die hier eingeschalteten Schritte automatisch der Reihe nach aus.</translation>
    </message>
    <message id="textEnterTheTargetEmailAddressesSeparateMultiple">
        <source>Enter the target e-mail addresses; separate multiple addresses with &quot;,&quot;.</source>
        <translation>Geben Sie die Ziel-E-Mail-Adressen ein; trennen Sie mehrere Adressen mit „,“.</translation>
    </message>
    <message id="textYouCanModifyTheCorrespondingPromptAsNeededBu">
        <source>You can modify the corresponding prompt as needed, but keep its output format so that the results can be used.</source>
        <translation>Sie können den jeweiligen Prompt nach Bedarf ändern, behalten Sie aber sein Ausgabeformat bei, damit die Ergebnisse verwendbar bleiben.</translation>
    </message>
    <message id="textCopyExtractedAudio">
        <source>Copy Extracted Audio</source>
        <translation>Extrahiertes Audio kopieren</translation>
    </message>
    <message id="textCopyTheAudioFileUsedForTranscriptionToTheExp">
        <source>Copy the audio file used for transcription to the export folder.</source>
        <translation>Die für die Transkription verwendete Audiodatei in den Exportordner kopieren.</translation>
    </message>
    <message id="textAboutAutomation">
        <source>About Automation</source>
        <translation>Über die Automatisierung</translation>
    </message>
    <message id="textThereAreStillOngoingTtsTasksPleaseTryAgainLa">
        <source>There are still ongoing TTS tasks, please try again later.</source>
        <translation>Es laufen noch TTS-Aufgaben, bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="textRecommended">
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message id="textGenerateSpeechFilesFromTheSelectedLinesCurre">
        <source>Generate speech files from the selected lines. Currently English voices work best; the speech can replace the project&apos;s audio.</source>
        <translation>Sprachdateien aus den ausgewählten Zeilen erzeugen. Derzeit funktionieren englische Stimmen am besten; die Sprache kann das Audio des Projekts ersetzen.</translation>
    </message>
    <message id="textTheSpeechGenerationModelKokoroHasNotBeenDown">
        <source>The speech generation model (Kokoro) has not been downloaded yet. Please download it in the model preferences first.</source>
        <translation>Das Modell zur Spracherzeugung (Kokoro) ist noch nicht heruntergeladen. Bitte laden Sie es zuerst in den Modelleinstellungen herunter.</translation>
    </message>
    <message id="textCombineTheSelectedSubtitlesIntoASingleContin">
        <source>Combine the selected subtitles into a single continuous speech file.</source>
        <translation>Die ausgewählten Untertitel zu einer durchgehenden Sprachdatei verbinden.</translation>
    </message>
    <message id="textMatchTheAudioSegmentsToTheOriginalSubtitleTi">
        <source>Match the audio segments to the original subtitle timing, padding each with silence.</source>
        <translation>Die Audiosegmente an das Timing der Original-Untertitel anpassen und jedes mit Stille auffüllen.</translation>
    </message>
    <message id="textFirstGenerateTheSpeechUsingAPaddingStrategyT">
        <source>First generate the speech using a padding strategy, then replace the audio of the media file with it.</source>
        <translation>Zuerst die Sprache mit einer Auffüllstrategie erzeugen, dann das Audio der Mediendatei damit ersetzen.</translation>
    </message>
    <message id="textSimple">
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message id="textTrimming">
        <source>Trimming...</source>
        <translation>Wird getrimmt …</translation>
    </message>
    <message id="textFailedToReplaceAudioInMediaFile">
        <source>Failed to replace audio in media file</source>
        <translation>Audio in der Mediendatei konnte nicht ersetzt werden</translation>
    </message>
    <message id="textFailedToTrimMediaFile">
        <source>Failed to trim media file</source>
        <translation>Mediendatei konnte nicht getrimmt werden</translation>
    </message>
    <message id="textFailedToReplaceAudioInTrimmedMediaFile">
        <source>Failed to replace audio in trimmed media file</source>
        <translation>Audio in der getrimmten Mediendatei konnte nicht ersetzt werden</translation>
    </message>
    <message id="textSnapshotNameCantBeEmpty">
        <source>Snapshot name can&apos;t be empty</source>
        <translation>Der Snapshot-Name darf nicht leer sein</translation>
    </message>
    <message id="textCurrentUsing">
        <source>Current using</source>
        <translation>Aktuell verwendet</translation>
    </message>
    <message id="textEditSnapshotsName">
        <source>Edit Snapshots Name</source>
        <translation>Snapshot-Namen bearbeiten</translation>
    </message>
    <message id="textEditDone">
        <source>Edit Done</source>
        <translation>Bearbeitung fertig</translation>
    </message>
    <message id="textImportSrtAsSnapshot">
        <source>Import SRT as Snapshot</source>
        <translation>SRT als Snapshot importieren</translation>
    </message>
    <message id="textSnapshotCreateFrom">
        <source>Snapshot create from</source>
        <translation>Snapshot erstellt aus</translation>
    </message>
    <message id="textCreateEmptySnapshot">
        <source>Create Empty Snapshot</source>
        <translation>Leeren Snapshot erstellen</translation>
    </message>
    <message id="textCreateAnEmptySnapshotAndRes">
        <source>Create an empty snapshot and restart the transcription of a live project in it.</source>
        <translation>Einen leeren Snapshot erstellen und die Transkription eines Live-Projekts darin neu beginnen.</translation>
    </message>
    <message id="textExtendMillisecond">
        <source>Extend millisecond</source>
        <translation>Millisekunden verlängern</translation>
    </message>
    <message id="textReformatDone">
        <source>Reformat done</source>
        <translation>Neu umbrochen</translation>
    </message>
    <message id="textUsuallyItRefersToReformattingTheTextOfASegme">
        <source>Usually it refers to reformatting the text of a segment into one sentence per line.</source>
        <translation>Meist ist damit gemeint, den Text eines Segments auf einen Satz pro Zeile umzubrechen.</translation>
    </message>
    <message id="textEnd">
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message id="textUseTheRightClickMenuInTheSubtitleEditorOnThe">
        <source>Use the right-click menu in the subtitle editor on the row where a chapter starts to insert or remove a chapter.</source>
        <translation>Nutzen Sie das Kontextmenü im Untertitel-Editor auf der Zeile, an der ein Kapitel beginnt, um ein Kapitel einzufügen oder zu entfernen.</translation>
    </message>
    <message id="textAddDemoChapters">
        <source>Add Demo Chapters</source>
        <translation>Demo-Kapitel hinzufügen</translation>
    </message>
    <message id="textClickTheButtonBelowToTryAddingARandomChapter">
        <source>Click the button below to try adding a random chapter list.</source>
        <translation>Klicken Sie auf die Schaltfläche unten, um eine zufällige Kapitelliste auszuprobieren.</translation>
    </message>
    <message id="textAutoSaveMode">
        <source>Auto Save Mode</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message id="textWhenASingleLineIsSelectedChangesAreSavedAuto">
        <source>When a single line is selected, changes are saved automatically as you type.</source>
        <translation>Ist eine einzelne Zeile ausgewählt, werden Änderungen beim Tippen automatisch gespeichert.</translation>
    </message>
    <message id="textSegmentWithTranslation">
        <source>Segment with Translation</source>
        <translation>Segment mit Übersetzung</translation>
    </message>
    <message id="textTranscript">
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message id="textSegmentReversed">
        <source>Segment Reversed</source>
        <translation>Segment umgekehrt</translation>
    </message>
    <message id="textBelowIsTheRenderingTemplateCurrentlyUsedForT">
        <source>Below is the rendering template currently used for the text mode.</source>
        <translation>Unten steht die Rendervorlage, die derzeit für den Textmodus verwendet wird.</translation>
    </message>
    <message id="textConfirmingWillOverwriteTheCurrentTextWithThe">
        <source>Confirming will overwrite the current text with the transcription. Continue?</source>
        <translation>Beim Bestätigen wird der aktuelle Text durch die Transkription überschrieben. Fortfahren?</translation>
    </message>
    <message id="textCustomTextModeTemplate">
        <source>Custom Text Mode Template</source>
        <translation>Eigene Vorlage für den Textmodus</translation>
    </message>
    <message id="textDefaultTextMode">
        <source>Default Text Mode</source>
        <translation>Standard-Textmodus</translation>
    </message>
    <message id="textChangeAudioChannel">
        <source>Change audio channel</source>
        <translation>Audiokanal wechseln</translation>
    </message>
    <message id="textSubtitleDelay">
        <source>Subtitle Delay</source>
        <translation>Untertitelverzögerung</translation>
    </message>
    <message id="textNoDelay">
        <source>No Delay</source>
        <translation>Keine Verzögerung</translation>
    </message>
    <message id="textHideSpeakerName">
        <source>Hide Speaker Name</source>
        <translation>Sprechernamen ausblenden</translation>
    </message>
    <message id="textTheAssSubtitleFormatAllowsForEasyControlToDi">
        <source>The ASS subtitle format allows for easy control to display the original and the translation with their own styles.</source>
        <translation>Das ASS-Untertitelformat zeigt Original und Übersetzung einfach mit eigenen Stilen an.</translation>
    </message>
    <message id="textAddAPureBlackVideoBackgroundToAudioOnlyProje">
        <source>Add a pure black video background to audio-only projects, so that subtitles can be previewed on it.</source>
        <translation>Reinen Audioprojekten einen schwarzen Videohintergrund geben, auf dem sich Untertitel in der Vorschau ansehen lassen.</translation>
    </message>
    <message id="textThisOptionControlsTheSubtitleFormatUsedByThe">
        <source>This option controls the subtitle format used by the previewer: SRT follows the player&apos;s defaults, ASS uses the styles set here.</source>
        <translation>Diese Option legt das Untertitelformat der Vorschau fest: SRT folgt den Standards des Players, ASS verwendet die hier festgelegten Stile.</translation>
    </message>
    <message id="textCustomLayout">
        <source>Custom Layout</source>
        <translation>Eigenes Layout</translation>
    </message>
    <message id="textOriginalAboveTranslation">
        <source>Original Above Translation</source>
        <translation>Original über Übersetzung</translation>
    </message>
    <message id="textTranslationAboveOriginal">
        <source>Translation Above Original</source>
        <translation>Übersetzung über Original</translation>
    </message>
    <message id="textInMostCasesTranslationAboveOriginalIsTheReco">
        <source>In most cases translation above original is the recommended layout, since viewers read the translation first.</source>
        <translation>Meist empfiehlt sich die Übersetzung über dem Original, da Zuschauer zuerst die Übersetzung lesen.</translation>
    </message>
    <message id="textLineSpacingOnlyAffectsTheDisplayInTheVideoPr">
        <source>Line spacing only affects the display in the video previewer, not the exported files.</source>
        <translation>Der Zeilenabstand wirkt nur in der Videovorschau, nicht in den exportierten Dateien.</translation>
    </message>
    <message id="textShowVideoPreviewInASeparateFloatingWindow">
        <source>Show video preview in a separate floating window</source>
        <translation>Videovorschau in einem eigenen schwebenden Fenster zeigen</translation>
    </message>
    <message id="textMaxWindowSizeDoubleClick">
        <source>Max window size (double click)</source>
        <translation>Maximale Fenstergröße (Doppelklick)</translation>
    </message>
    <message id="textExitFloatingWindow">
        <source>Exit floating window</source>
        <translation>Schwebendes Fenster verlassen</translation>
    </message>
    <message id="textMiniPreview">
        <source>Mini Preview</source>
        <translation>Mini-Vorschau</translation>
    </message>
    <message id="textIfYouWantToPreviewInFullScreenSimplyDoubleCl">
        <source>If you want to preview in full screen, simply double-click the video.</source>
        <translation>Für eine Vorschau im Vollbild doppelklicken Sie einfach auf das Video.</translation>
    </message>
    <message id="textHost">
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message id="textLocalHostTypeSendByJ">
        <source>Local host type: send by JSON POST to the host, for example:</source>
        <translation>Lokaler Host: Senden per JSON-POST an den Host, zum Beispiel:</translation>
    </message>
    <message id="textSend">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="textReturn">
        <source>Return</source>
        <translation>Rückgabe</translation>
    </message>
    <message id="textFreeDeeplApiKey">
        <source>Free DeepL API Key</source>
        <translation>Kostenloser DeepL-API-Schlüssel</translation>
    </message>
    <message id="textYouCanGetAnFreeDeepl">
        <source>You can get a free DeepL API key on the DeepL website; it translates up to 500,000 characters a month.</source>
        <translation>Einen kostenlosen DeepL-API-Schlüssel erhalten Sie auf der DeepL-Website; er übersetzt bis zu 500.000 Zeichen im Monat.</translation>
    </message>
    <message id="textApiConcurrent">
        <source>API Concurrent</source>
        <translation>Gleichzeitige API-Anfragen</translation>
    </message>
    <message id="textSleep">
        <source>Sleep</source>
        <translation>Pause</translation>
    </message>
    <message id="textMoreThreadsWillIncrease">
        <source>More threads will increase the speed, but the free API may refuse too many requests at once.</source>
        <translation>Mehr Threads erhöhen die Geschwindigkeit, aber die kostenlose API lehnt zu viele gleichzeitige Anfragen womöglich ab.</translation>
    </message>
    <message id="textTestDeepl">
        <source>Test DeepL</source>
        <translation>DeepL testen</translation>
    </message>
    <message id="textResponseResultIsEmpty">
        <source>Response result is empty</source>
        <translation>Antwort ist leer</translation>
    </message>
    <message id="textTestComplete">
        <source>Test complete</source>
        <translation>Test abgeschlossen</translation>
    </message>
    <message id="textWhenHideSourceRowItOnly">
        <source>When hide source row, it only hides the column in the editor; the text is kept.</source>
        <translation>Das Ausblenden der Quellzeile blendet nur die Spalte im Editor aus; der Text bleibt erhalten.</translation>
    </message>
    <message id="textTranslateTo">
        <source>Translate To</source>
        <translation>Übersetzen nach</translation>
    </message>
    <message id="textFree">
        <source>Free</source>
        <translation>Kostenlos</translation>
    </message>
    <message id="textMoreThreadsWillUpSpeedI">
        <source>More threads will up speed in translating, but may hit the rate limit of the service.</source>
        <translation>Mehr Threads beschleunigen das Übersetzen, können aber das Anfragelimit des Dienstes erreichen.</translation>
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
        <translation>Endpunkt</translation>
    </message>
    <message id="textSubscriptionKey">
        <source>Subscription Key</source>
        <translation>Abonnementschlüssel</translation>
    </message>
    <message id="textSubscriptionRegion">
        <source>Subscription Region</source>
        <translation>Abonnementregion</translation>
    </message>
    <message id="textFilterUntranslatedOrTra">
        <source>Filter untranslated or translated rows</source>
        <translation>Nicht übersetzte oder übersetzte Zeilen filtern</translation>
    </message>
    <message id="textChangeVideoPreviewSubtitles">
        <source>Change video preview subtitles order: translation first or original first</source>
        <translation>Reihenfolge der Untertitel in der Videovorschau ändern: Übersetzung oder Original zuerst</translation>
    </message>
    <message id="textPaid">
        <source>Paid</source>
        <translation>Kostenpflichtig</translation>
    </message>
    <message id="textPaidDeeplApiKey">
        <source>Paid DeepL API Key</source>
        <translation>Kostenpflichtiger DeepL-API-Schlüssel</translation>
    </message>
    <message id="textTranslateManualCanBeFoundIn">
        <source>Translate manual can be found in the online help:</source>
        <translation>Die Anleitung zum Übersetzen finden Sie in der Online-Hilfe:</translation>
    </message>
    <message id="textNoLatestProject">
        <source>No latest project</source>
        <translation>Kein letztes Projekt</translation>
    </message>
    <message id="textLatestProjectNoTranscribeRo">
        <source>Latest project no transcribe rows</source>
        <translation>Das letzte Projekt hat keine transkribierten Zeilen</translation>
    </message>
    <message id="textOrganization">
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message id="textTemplateRenderResultIsEmpty">
        <source>Template render result is empty</source>
        <translation>Ergebnis der Vorlage ist leer</translation>
    </message>
    <message id="textSnippets">
        <source>Snippets</source>
        <translation>Bausteine</translation>
    </message>
    <message id="textFullSubtitles">
        <source>Full Subtitles</source>
        <translation>Vollständige Untertitel</translation>
    </message>
    <message id="textYouAreAnEnglishKoreanTransl">
        <source>You are an English-Korean translator. Translate the user&apos;s line into Korean. Reply with the translation only.</source>
        <translation>Du bist Übersetzer für Englisch und Koreanisch. Übersetze die Zeile des Benutzers ins Koreanische. Antworte nur mit der Übersetzung.</translation>
    </message>
    <message id="textYouAreAnExpertInEnglishKore">
        <source>You are an expert in English-Korean translation. Translate each of the following lines into Korean and reply with exactly one translated line for each line, in the same order:</source>
        <translation>Du bist Experte für Übersetzungen aus dem Englischen ins Koreanische. Übersetze jede der folgenden Zeilen ins Koreanische und antworte mit genau einer übersetzten Zeile pro Zeile, in derselben Reihenfolge:</translation>
    </message>
    <message id="textTheContentThatNeedsToBeTran">
        <source>The content that needs to be translated:</source>
        <translation>Der zu übersetzende Inhalt:</translation>
    </message>
    <message id="textChatgptOfficialHostNot">
        <source>ChatGPT official host, not needed when you use the default OpenAI service.</source>
        <translation>Offizieller ChatGPT-Host, nicht nötig, wenn Sie den Standarddienst von OpenAI verwenden.</translation>
    </message>
    <message id="textCanBeEmptyIfYourLlmServiceN">
        <source>Can be empty if your LLM service needs no key.</source>
        <translation>Kann leer bleiben, wenn Ihr LLM-Dienst keinen Schlüssel braucht.</translation>
    </message>
    <message id="textCanBeEmptyItWillShowInSubti">
        <source>Can be empty; it will show in subtitle editor&apos;s engine picker.</source>
        <translation>Kann leer bleiben; erscheint in der Engine-Auswahl des Untertitel-Editors.</translation>
    </message>
    <message id="textHigherValuesLike08WillMakeT">
        <source>Higher values like 0.8 will make the output more random, while lower values like 0.2 make it more focused and deterministic.</source>
        <translation>Höhere Werte wie 0,8 machen die Ausgabe zufälliger, niedrigere wie 0,2 fokussierter und deterministischer.</translation>
    </message>
    <message id="textSleepTimeBetweenBatchSendQu">
        <source>Sleep time between batch send queries, in seconds</source>
        <translation>Pause zwischen Stapelanfragen, in Sekunden</translation>
    </message>
    <message id="textSaveLlmServiceResponseConte">
        <source>Save LLM service response content to this column</source>
        <translation>Antwort des LLM-Dienstes in dieser Spalte speichern</translation>
    </message>
    <message id="textInstructionRender">
        <source>Instruction Render</source>
        <translation>Anweisung rendern</translation>
    </message>
    <message id="textPleaseFillInTheCorrectModelStringAccordingTo">
        <source>Please fill in the correct model string according to your service provider&apos;s documentation.</source>
        <translation>Bitte tragen Sie die korrekte Modellbezeichnung laut Dokumentation Ihres Anbieters ein.</translation>
    </message>
    <message id="textWhenUsingTheTranslationApiPrioritizeChecking">
        <source>When using the translation API, prioritize checking the translation dictionary; matched rows take the dictionary&apos;s translation.</source>
        <translation>Bei Nutzung der Übersetzungs-API zuerst das Übersetzungswörterbuch prüfen; passende Zeilen erhalten die Übersetzung aus dem Wörterbuch.</translation>
    </message>
    <message id="textPleaseUpgradeYourMacosSystemTo150OrLater">
        <source>Please upgrade your macOS system to 15.0 or later.</source>
        <translation>Bitte aktualisieren Sie Ihr macOS auf 15.0 oder neuer.</translation>
    </message>
    <message id="textTranslationIsNotSupported">
        <source>Translation is not supported</source>
        <translation>Übersetzung wird nicht unterstützt</translation>
    </message>
    <message id="textTranslationIsSupportedButNotInstalled">
        <source>Translation is supported but not installed</source>
        <translation>Übersetzung wird unterstützt, ist aber nicht installiert</translation>
    </message>
    <message id="textTranslationIsInstalled">
        <source>Translation is installed</source>
        <translation>Übersetzung ist installiert</translation>
    </message>
    <message id="textInstallTranslation">
        <source>Install Translation</source>
        <translation>Übersetzung installieren</translation>
    </message>
    <message id="textSourceLanguage">
        <source>Source Language</source>
        <translation>Ausgangssprache</translation>
    </message>
    <message id="textTargetLanguage">
        <source>Target Language</source>
        <translation>Zielsprache</translation>
    </message>
    <message id="textTestText">
        <source>Test Text</source>
        <translation>Testtext</translation>
    </message>
    <message id="textTestAppleTranslate">
        <source>Test Apple Translate</source>
        <translation>Apple-Übersetzung testen</translation>
    </message>
    <message id="textTranslateImmediatelyAfterEachTranscriptionLi">
        <source>Translate immediately after each transcription line is written.</source>
        <translation>Sofort übersetzen, sobald eine Transkriptionszeile geschrieben ist.</translation>
    </message>
    <message id="textTranslateField">
        <source>Translate Field</source>
        <translation>Übersetzungsfeld</translation>
    </message>
    <message id="textItIsRecommendedToUseApplesBuiltInMultilingua">
        <source>It is recommended to use Apple&apos;s built-in multilingual translation, which runs on the device and needs no key.</source>
        <translation>Empfohlen wird die integrierte mehrsprachige Übersetzung von Apple, die auf dem Gerät läuft und keinen Schlüssel braucht.</translation>
    </message>
    <message id="textFlipSourceTranslation">
        <source>Flip Source / Translation</source>
        <translation>Quelle / Übersetzung tauschen</translation>
    </message>
    <message id="textForSomeAiServiceProvidersCompatibleWithTheCh">
        <source>For some AI service providers compatible with the ChatGPT API, the host has no /v1 path; turn this on to remove it.</source>
        <translation>Bei manchen ChatGPT-API-kompatiblen KI-Anbietern hat der Host keinen Pfad /v1; schalten Sie dies ein, um ihn zu entfernen.</translation>
    </message>
    <message id="textTheExamplesProvideBasicConnectionParametersF">
        <source>The examples provide basic connection parameters for common services; fill in your own key afterwards.</source>
        <translation>Die Beispiele liefern grundlegende Verbindungsparameter für gängige Dienste; tragen Sie danach Ihren eigenen Schlüssel ein.</translation>
    </message>
    <message id="textAllowOnceAgain">
        <source>Allow Once Again</source>
        <translation>Noch einmal erlauben</translation>
    </message>
    <message id="textBasedOnYourSelectedGptTranslationEngineSetti">
        <source>Based on your selected GPT translation engine settings, the instructions are sent only once for this project window.</source>
        <translation>Gemäß den Einstellungen Ihrer GPT-Übersetzungs-Engine werden die Anweisungen für dieses Projektfenster nur einmal gesendet.</translation>
    </message>
    <message id="textSendInstructionsOnlyOnce">
        <source>Send Instructions Only Once</source>
        <translation>Anweisungen nur einmal senden</translation>
    </message>
    <message id="textEachTimeAProjectWindowIsOpenedTheInstruction">
        <source>Each time a project window is opened, the instructions are sent with the first request only, which saves tokens.</source>
        <translation>Bei jedem Öffnen eines Projektfensters werden die Anweisungen nur mit der ersten Anfrage gesendet; das spart Token.</translation>
    </message>
    <message id="textInMostCasesYouDontNeedToEnableThisOptionItIs">
        <source>In most cases you don&apos;t need to enable this option. It is meant for services that keep the conversation context between requests.</source>
        <translation>Meist müssen Sie diese Option nicht aktivieren. Sie ist für Dienste gedacht, die den Gesprächskontext zwischen Anfragen behalten.</translation>
    </message>
    <message id="textWhenUsingLargeLanguageModelsLlmsForTranslati">
        <source>When using large language models (LLMs) for translation, the instructions tell the model its role and the target language; they are rendered as a template.</source>
        <translation>Beim Übersetzen mit großen Sprachmodellen (LLMs) nennen die Anweisungen dem Modell seine Rolle und die Zielsprache; sie werden als Vorlage gerendert.</translation>
    </message>
    <message id="textOriginalField">
        <source>Original Field</source>
        <translation>Originalfeld</translation>
    </message>
    <message id="textToRemoveThoughtRelatedContentSuchAsSegmentsW">
        <source>To remove thought-related content, such as segments wrapped in &lt;think&gt; tags, from the reply, turn this on too.</source>
        <translation>Um Denkinhalte, etwa Abschnitte in &lt;think&gt;-Tags, aus der Antwort zu entfernen, schalten Sie dies ebenfalls ein.</translation>
    </message>
    <message id="textIfYoureUsingALocalOllamaModelItsNameMustBegi">
        <source>If you&apos;re using a local Ollama model, its name must begin with the model family, for example &quot;llama3.3&quot;.</source>
        <translation>Bei einem lokalen Ollama-Modell muss der Name mit der Modellfamilie beginnen, zum Beispiel „llama3.3“.</translation>
    </message>
    <message id="textTranslateAllTheTableRows">
        <source>Translate all the table rows</source>
        <translation>Alle Tabellenzeilen übersetzen</translation>
    </message>
    <message id="textTranslateTheSelectedTableRows">
        <source>Translate the selected table rows</source>
        <translation>Ausgewählte Tabellenzeilen übersetzen</translation>
    </message>
    <message id="textTranslateFrom">
        <source>Translate From</source>
        <translation>Übersetzen aus</translation>
    </message>
    <message id="textFasterPerformanceWithSupportForBidirectional">
        <source>Faster performance with support for bidirectional translation.</source>
        <translation>Schneller, mit Unterstützung für Übersetzung in beide Richtungen.</translation>
    </message>
    <message id="textTranslationSettings">
        <source>Translation Settings</source>
        <translation>Übersetzungseinstellungen</translation>
    </message>
    <message id="textTranslationEngine">
        <source>Translation Engine</source>
        <translation>Übersetzungs-Engine</translation>
    </message>
    <message id="textDisableTranslation">
        <source>Disable Translation</source>
        <translation>Übersetzung deaktivieren</translation>
    </message>
    <message id="textQuickTranslationSettingsAreIndependentFromTh">
        <source>Quick translation settings are independent from the project&apos;s translation settings.</source>
        <translation>Die Einstellungen der Schnellübersetzung sind unabhängig von den Übersetzungseinstellungen des Projekts.</translation>
    </message>
    <message id="textLlmChat">
        <source>LLM Chat</source>
        <translation>LLM-Chat</translation>
    </message>
    <message id="textInputBoxSize">
        <source>Input Box Size</source>
        <translation>Größe des Eingabefelds</translation>
    </message>
    <message id="textMaxSendTokens">
        <source>Max Send Tokens</source>
        <translation>Max. gesendete Token</translation>
    </message>
    <message id="textExportRole">
        <source>Export Role</source>
        <translation>Rolle exportieren</translation>
    </message>
    <message id="textEditCurrentRoleDetails">
        <source>Edit current role details</source>
        <translation>Details der aktuellen Rolle bearbeiten</translation>
    </message>
    <message id="textLlmConfigGuideOnGithub">
        <source>LLM config guide on GitHub:</source>
        <translation>LLM-Konfigurationsanleitung auf GitHub:</translation>
    </message>
    <message id="textLlmConnects">
        <source>LLM Connects</source>
        <translation>LLM-Verbindungen</translation>
    </message>
    <message id="textAiRoleIsUseToCallFromSubtit">
        <source>AI role is use to call from subtitle editor&apos;s actions with the selected rows or the whole project.</source>
        <translation>KI-Rollen werden über Aktionen des Untertitel-Editors mit den ausgewählten Zeilen oder dem ganzen Projekt aufgerufen.</translation>
    </message>
    <message id="textExSummarySelectedRowsConten">
        <source>ex: Summary selected rows content</source>
        <translation>z. B. Inhalt der ausgewählten Zeilen zusammenfassen</translation>
    </message>
    <message id="textChatTest">
        <source>Chat Test</source>
        <translation>Chat-Test</translation>
    </message>
    <message id="textPopupWindowShowResult">
        <source>Popup window show result</source>
        <translation>Ergebnis in Popup-Fenster zeigen</translation>
    </message>
    <message id="textSendAllContentInTextModeAsInformationWithTex">
        <source>Send all content in text mode as information with text-mode template to the AI.</source>
        <translation>Den gesamten Inhalt im Textmodus als Information mit der Textmodus-Vorlage an die KI senden.</translation>
    </message>
    <message id="textTextModeSummary">
        <source>Text Mode Summary</source>
        <translation>Zusammenfassung im Textmodus</translation>
    </message>
    <message id="textSaveTheAiResultIntoTheTranslationTextBoxInTe">
        <source>Save the AI result into the translation text box in text mode.</source>
        <translation>Das KI-Ergebnis im Textmodus in das Übersetzungsfeld speichern.</translation>
    </message>
    <message id="textMostOfTheTimeYouDontNeedToModifyTheTemplateC">
        <source>Most of the time you don&apos;t need to modify the template content; the instructions are usually enough.</source>
        <translation>Meist müssen Sie den Vorlageninhalt nicht ändern; die Anweisungen genügen in der Regel.</translation>
    </message>
    <message id="textSetTheAiConfigurationUsedForTheActionListThe">
        <source>Set the AI configuration used for the action list; the roles run with this connection and model.</source>
        <translation>KI-Konfiguration für die Aktionsliste festlegen; die Rollen laufen mit dieser Verbindung und diesem Modell.</translation>
    </message>
    <message id="textOpenThisProjectInCommonEditor">
        <source>Open this project in common editor</source>
        <translation>Dieses Projekt im normalen Editor öffnen</translation>
    </message>
    <message id="textTheImportedTemplatesSuchAsThoseForMultilingu">
        <source>The imported templates, such as those for multilingual translation, can be adjusted to your languages in the instructions.</source>
        <translation>Die importierten Vorlagen, etwa für mehrsprachige Übersetzung, lassen sich in den Anweisungen an Ihre Sprachen anpassen.</translation>
    </message>
    <message id="textIfTheOpenedProjectDoesNotHaveSpeakersAssigne">
        <source>If the opened project does not have speakers assigned, you can write sample speakers to try the template.</source>
        <translation>Sind dem geöffneten Projekt keine Sprecher zugewiesen, können Sie Beispielsprecher eintragen, um die Vorlage auszuprobieren.</translation>
    </message>
    <message id="textIfYouHaveFineTunedTheTemplatePleaseClickThis">
        <source>If you have fine-tuned the template, please click this lock to keep it from being replaced.</source>
        <translation>Wenn Sie die Vorlage feinjustiert haben, klicken Sie auf dieses Schloss, damit sie nicht ersetzt wird.</translation>
    </message>
    <message id="textImportFromFile">
        <source>Import from File</source>
        <translation>Aus Datei importieren</translation>
    </message>
    <message id="textReformatTextModeContent">
        <source>Reformat Text Mode Content</source>
        <translation>Inhalt im Textmodus neu umbrechen</translation>
    </message>
    <message id="textSummaryTableViewContent">
        <source>Summary Table View Content</source>
        <translation>Zusammenfassung des Tabelleninhalts</translation>
    </message>
    <message id="textTranslateTableRows">
        <source>Translate Table Rows</source>
        <translation>Tabellenzeilen übersetzen</translation>
    </message>
    <message id="textTranslateTextViewContent">
        <source>Translate Text View Content</source>
        <translation>Inhalt der Textansicht übersetzen</translation>
    </message>
    <message id="textEditingTheSourceTranscriptionTextWillAutomat">
        <source>Editing the source transcription text will automatically change the rows; make a snapshot first.</source>
        <translation>Das Bearbeiten des Quelltexts der Transkription ändert die Zeilen automatisch; erstellen Sie zuerst einen Snapshot.</translation>
    </message>
    <message id="textWriteSampleSpeakers">
        <source>Write Sample Speakers</source>
        <translation>Beispielsprecher eintragen</translation>
    </message>
    <message id="textIfYouSpecifyInTheInstructionsThatTheAiShould">
        <source>If you specify in the instructions that the AI should return SRT, the result can be written back to the rows.</source>
        <translation>Legen Sie in den Anweisungen fest, dass die KI SRT zurückgibt, kann das Ergebnis in die Zeilen zurückgeschrieben werden.</translation>
    </message>
    <message id="textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT">
        <source>The difference between SRT and SRT1 lies in whether the result replaces the original text (SRT) or the translation (SRT1).</source>
        <translation>Der Unterschied zwischen SRT und SRT1: Das Ergebnis ersetzt den Originaltext (SRT) oder die Übersetzung (SRT1).</translation>
    </message>
    <message id="textAppendToProjectMemo">
        <source>Append to Project Memo</source>
        <translation>An Projektnotiz anhängen</translation>
    </message>
    <message id="textOnceEnabledTheActionWillAppearInTheInspector">
        <source>Once enabled, the action will appear in the inspector&apos;s action list.</source>
        <translation>Nach dem Aktivieren erscheint die Aktion in der Aktionsliste des Inspektors.</translation>
    </message>
    <message id="textIfEachSegmentInTheSrtFileStartsWithAFormatLi">
        <source>If each segment in the SRT file starts with a format like &quot;Speaker:&quot;, the speakers are taken from it.</source>
        <translation>Beginnt jedes Segment der SRT-Datei mit einem Format wie „Sprecher:“, werden die Sprecher daraus übernommen.</translation>
    </message>
    <message id="textACompletelyNewSubtitleWillBeCreatedBasedOnTh">
        <source>A completely new subtitle will be created based on the returned SRT, as a new snapshot.</source>
        <translation>Aus dem zurückgegebenen SRT wird ein ganz neuer Untertitel als neuer Snapshot erstellt.</translation>
    </message>
    <message id="textAllRowsOneByOne">
        <source>All Rows One by One</source>
        <translation>Alle Zeilen einzeln</translation>
    </message>
    <message id="textAllRowsAsSrt">
        <source>All Rows as SRT</source>
        <translation>Alle Zeilen als SRT</translation>
    </message>
    <message id="textSelectedRowsOneByOne">
        <source>Selected Rows One by One</source>
        <translation>Ausgewählte Zeilen einzeln</translation>
    </message>
    <message id="textSelectedRowsAsSrt">
        <source>Selected Rows as SRT</source>
        <translation>Ausgewählte Zeilen als SRT</translation>
    </message>
    <message id="textSentenceReformatting">
        <source>Sentence Reformatting</source>
        <translation>Sätze neu umbrechen</translation>
    </message>
    <message id="textTranslateMultipleLinesAtOnce">
        <source>Translate Multiple Lines at Once</source>
        <translation>Mehrere Zeilen auf einmal übersetzen</translation>
    </message>
    <message id="textContextAwareDiarization">
        <source>Context-Aware Diarization</source>
        <translation>Kontextbezogene Sprechererkennung</translation>
    </message>
    <message id="textLocked">
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message id="textTheKeyParametersOfThisTemplateAreLockedIfYou">
        <source>The key parameters of this template are locked. If you want to change them, duplicate the role first.</source>
        <translation>Die wichtigsten Parameter dieser Vorlage sind gesperrt. Um sie zu ändern, duplizieren Sie zuerst die Rolle.</translation>
    </message>
    <message id="textSaveTheResultToTheProjectMemo">
        <source>Save the result to the project memo</source>
        <translation>Ergebnis in der Projektnotiz speichern</translation>
    </message>
    <message id="textUserInput">
        <source>User Input</source>
        <translation>Benutzereingabe</translation>
    </message>
    <message id="textSupportsAiServicesCompatibleWithTheChatgptPr">
        <source>Supports AI services compatible with the ChatGPT protocol, Ollama, and the on-device model.</source>
        <translation>Unterstützt KI-Dienste, die mit dem ChatGPT-Protokoll kompatibel sind, Ollama und das Modell auf dem Gerät.</translation>
    </message>
    <message id="textTheResultWillBeDisplayedInAPopUpWindow">
        <source>The result will be displayed in a pop-up window</source>
        <translation>Das Ergebnis wird in einem Popup-Fenster angezeigt</translation>
    </message>
    <message id="textUseCurrentConfigurationToTest">
        <source>Use current configuration to test</source>
        <translation>Mit der aktuellen Konfiguration testen</translation>
    </message>
    <message id="textInLlmModeThereIsNoTokenLimitPerRequestAndCon">
        <source>In LLM mode there is no token limit per request, and content is sent as a whole; long projects may exceed the model&apos;s context.</source>
        <translation>Im LLM-Modus gibt es kein Token-Limit pro Anfrage, der Inhalt wird als Ganzes gesendet; lange Projekte können den Kontext des Modells überschreiten.</translation>
    </message>
    <message id="textPrototype">
        <source>Prototype</source>
        <translation>Prototyp</translation>
    </message>
    <message id="textSetCaptureAudioSystemPe">
        <source>Set capture audio system permissions</source>
        <translation>Systemberechtigung für Audioaufnahme festlegen</translation>
    </message>
    <message id="textMultipleKeywordsAreSeparate">
        <source>Multiple keywords are separated by &quot;;&quot;.</source>
        <translation>Mehrere Stichwörter werden mit „;“ getrennt.</translation>
    </message>
    <message id="textMakeRecordScreenSizeSmallTo">
        <source>Make record screen size small to save disk space and CPU.</source>
        <translation>Die Bildschirmaufnahme klein halten, um Speicherplatz und CPU zu sparen.</translation>
    </message>
    <message id="textForPerformanceReasonsThePre">
        <source>For performance reasons, the preview is shown at a low frame rate.</source>
        <translation>Aus Leistungsgründen wird die Vorschau mit niedriger Bildrate gezeigt.</translation>
    </message>
    <message id="textHighQualityNeedMoreDiskSpac">
        <source>High quality need more disk space</source>
        <translation>Hohe Qualität braucht mehr Speicherplatz</translation>
    </message>
    <message id="textConnectingRealtimeApi">
        <source>Connecting Realtime API</source>
        <translation>Verbindung zur Realtime API</translation>
    </message>
    <message id="textYouCanUseYourIphoneAsARecordingDeviceToCaptu">
        <source>You can use your iPhone as a recording device to capture audio through Continuity.</source>
        <translation>Über Continuity können Sie Ihr iPhone als Aufnahmegerät für Audio nutzen.</translation>
    </message>
    <message id="textLockWidth">
        <source>Lock Width</source>
        <translation>Breite sperren</translation>
    </message>
    <message id="textLockTheCurrentWidthOfThePropertiesPanelWhenU">
        <source>Lock the current width of the properties panel when used in a narrow window.</source>
        <translation>Die aktuelle Breite des Eigenschaftenbereichs in einem schmalen Fenster sperren.</translation>
    </message>
    <message id="textToCaptureSystemAudioSuchAsAudioFromConferenc">
        <source>To capture system audio, such as audio from conference apps, the Screen Recording permission is needed.</source>
        <translation>Um Systemaudio aufzunehmen, etwa aus Konferenz-Apps, wird die Berechtigung zur Bildschirmaufnahme benötigt.</translation>
    </message>
    <message id="textToAccessMicrophoneInputMacosRequiresPermissi">
        <source>To access microphone input, macOS requires permission; allow it in the privacy settings.</source>
        <translation>Für den Mikrofonzugriff verlangt macOS eine Berechtigung; erteilen Sie sie in den Datenschutzeinstellungen.</translation>
    </message>
    <message id="textDefaultMic">
        <source>Default Mic</source>
        <translation>Standardmikrofon</translation>
    </message>
    <message id="textAppAudioOnlyUsesADifferentSystemPermissionTo">
        <source>App audio only uses a different system permission to capture the audio of apps, without the screen.</source>
        <translation>„Nur App-Audio“ nutzt eine andere Systemberechtigung, um das Audio von Apps ohne den Bildschirm aufzunehmen.</translation>
    </message>
    <message id="textTranscribeAudioFromBothTheAppAndTheLocalMicr">
        <source>Transcribe audio from both the app and the local microphone together.</source>
        <translation>Audio der App und des lokalen Mikrofons zusammen transkribieren.</translation>
    </message>
    <message id="textWhenRecordingTheScreenTheCursorAndClickActio">
        <source>When recording the screen, the cursor and click actions are hidden.</source>
        <translation>Bei der Bildschirmaufnahme werden Mauszeiger und Klicks ausgeblendet.</translation>
    </message>
    <message id="textHideCursor">
        <source>Hide Cursor</source>
        <translation>Mauszeiger ausblenden</translation>
    </message>
    <message id="textRealtimeTranscriptionEngine">
        <source>Realtime Transcription Engine</source>
        <translation>Engine für Echtzeit-Transkription</translation>
    </message>
    <message id="textRecordScreen">
        <source>Record Screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message id="textMonitorKeywords">
        <source>Monitor Keywords</source>
        <translation>Stichwörter überwachen</translation>
    </message>
    <message id="textVideoCannotBeShownWithoutOpengl">
        <source>Video cannot be shown without OpenGL.</source>
        <translation>Ohne OpenGL kann kein Video angezeigt werden.</translation>
    </message>
    <message id="textVideoQuality">
        <source>Video Quality</source>
        <translation>Videoqualität</translation>
    </message>
    <message id="textTextSourceToMonitor">
        <source>Text Source to Monitor</source>
        <translation>Zu überwachende Textquelle</translation>
    </message>
    <message id="textTestMonitor">
        <source>Test Monitor</source>
        <translation>Überwachung testen</translation>
    </message>
    <message id="textTranscription">
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message id="textBeforeTestingThisFeaturePleaseEnterTheFullRe">
        <source>Before testing this feature, please enter the full real-time transcription editor of the project.</source>
        <translation>Öffnen Sie vor dem Test dieser Funktion den vollständigen Echtzeit-Transkriptionseditor des Projekts.</translation>
    </message>
    <message id="textAfterSettingTheKeywordsSelectALineInTheCurre">
        <source>After setting the keywords, select a line in the current editor and test whether it matches.</source>
        <translation>Nach dem Festlegen der Stichwörter eine Zeile im aktuellen Editor auswählen und testen, ob sie passt.</translation>
    </message>
    <message id="textAboutMicrophoneInput">
        <source>About Microphone Input</source>
        <translation>Über den Mikrofoneingang</translation>
    </message>
    <message id="textAboutAudioOnlyMode">
        <source>About Audio-Only Mode</source>
        <translation>Über den Nur-Audio-Modus</translation>
    </message>
    <message id="textTheAppOriginallySpecifiedForRecordingInThisP">
        <source>The app originally specified for recording in this project is not available:</source>
        <translation>Die ursprünglich für die Aufnahme in diesem Projekt festgelegte App ist nicht verfügbar:</translation>
    </message>
    <message id="textHideWindowShadows">
        <source>Hide Window Shadows</source>
        <translation>Fensterschatten ausblenden</translation>
    </message>
    <message id="textStayOnTop">
        <source>Stay on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message id="textMergeSelectedAudios2Int">
        <source>Merge selected audios (2+) into one file</source>
        <translation>Ausgewählte Audios (2+) zu einer Datei zusammenführen</translation>
    </message>
    <message id="textDeleteFile">
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message id="textMakeStreamProjectWindow">
        <source>Make stream project window stay on top of other windows</source>
        <translation>Fenster des Stream-Projekts immer über anderen Fenstern halten</translation>
    </message>
    <message id="textRecording">
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message id="textGetAudioFileDurationErr">
        <source>Get audio file duration error</source>
        <translation>Fehler beim Ermitteln der Dauer der Audiodatei</translation>
    </message>
    <message id="textSwitchToTinyWindow">
        <source>Switch to Tiny Window</source>
        <translation>Zum Minifenster wechseln</translation>
    </message>
    <message id="textRecordAudioOnlyTranscri">
        <source>Record audio only, transcription is off</source>
        <translation>Nur Audio aufnehmen, Transkription aus</translation>
    </message>
    <message id="textShowHideStreamOptionSidebar">
        <source>Show / hide stream option sidebar</source>
        <translation>Seitenleiste der Stream-Optionen zeigen / ausblenden</translation>
    </message>
    <message id="textFloatWindow">
        <source>Float Window</source>
        <translation>Schwebendes Fenster</translation>
    </message>
    <message id="textTransparentPercent">
        <source>Transparent Percent</source>
        <translation>Transparenz in Prozent</translation>
    </message>
    <message id="textShowTranslateOnly">
        <source>Show Translate Only</source>
        <translation>Nur Übersetzung zeigen</translation>
    </message>
    <message id="textCustomBackground">
        <source>Custom Background</source>
        <translation>Eigener Hintergrund</translation>
    </message>
    <message id="textTranslateTextColor">
        <source>Translate Text Color</source>
        <translation>Textfarbe der Übersetzung</translation>
    </message>
    <message id="textMergeFilesMustBeAllVideosOr">
        <source>Merge files must be all videos or all audios.</source>
        <translation>Zusammenzuführende Dateien müssen alle Videos oder alle Audios sein.</translation>
    </message>
    <message id="textTheLatestTranscribedTextIsDisplayedAtTheTop">
        <source>The latest transcribed text is displayed at the top</source>
        <translation>Der zuletzt transkribierte Text steht oben</translation>
    </message>
    <message id="textTranslationFontSize">
        <source>Translation Font Size</source>
        <translation>Schriftgröße der Übersetzung</translation>
    </message>
    <message id="textSoftBeige">
        <source>Soft Beige</source>
        <translation>Sanftes Beige</translation>
    </message>
    <message id="textGoldenNightDark">
        <source>Golden Night (Dark)</source>
        <translation>Goldene Nacht (dunkel)</translation>
    </message>
    <message id="textShadowGlowDark">
        <source>Shadow Glow (Dark)</source>
        <translation>Schattenglühen (dunkel)</translation>
    </message>
    <message id="textTypeWriter">
        <source>Type Writer</source>
        <translation>Schreibmaschine</translation>
    </message>
    <message id="textUnderWaterDark">
        <source>Under Water (Dark)</source>
        <translation>Unter Wasser (dunkel)</translation>
    </message>
    <message id="textTypeWriterDark">
        <source>Type Writer (Dark)</source>
        <translation>Schreibmaschine (dunkel)</translation>
    </message>
    <message id="textDarkElegance">
        <source>Dark Elegance</source>
        <translation>Dunkle Eleganz</translation>
    </message>
    <message id="textNightSimplicity">
        <source>Night Simplicity</source>
        <translation>Schlichte Nacht</translation>
    </message>
    <message id="textLightClarity">
        <source>Light Clarity</source>
        <translation>Helle Klarheit</translation>
    </message>
    <message id="textSoftNeutral">
        <source>Soft Neutral</source>
        <translation>Sanftes Neutral</translation>
    </message>
    <message id="textPastelHarmony">
        <source>Pastel Harmony</source>
        <translation>Pastellharmonie</translation>
    </message>
    <message id="textMildElegance">
        <source>Mild Elegance</source>
        <translation>Milde Eleganz</translation>
    </message>
    <message id="textSoftSimplicity">
        <source>Soft Simplicity</source>
        <translation>Sanfte Schlichtheit</translation>
    </message>
    <message id="textSubtleSimplicity">
        <source>Subtle Simplicity</source>
        <translation>Dezente Schlichtheit</translation>
    </message>
    <message id="textTheCurrentStateFileCannotBeOpened">
        <source>The current state file cannot be opened</source>
        <translation>Die aktuelle Statusdatei kann nicht geöffnet werden</translation>
    </message>
    <message id="textConvertToProject">
        <source>Convert to Project</source>
        <translation>In Projekt umwandeln</translation>
    </message>
    <message id="textViewText">
        <source>View Text</source>
        <translation>Text ansehen</translation>
    </message>
    <message id="textIfYouWantToCustomizeTheExportTextFormatPleas">
        <source>If you want to customize the export text format, please edit the text mode template of the project.</source>
        <translation>Um das Textformat des Exports anzupassen, bearbeiten Sie die Textmodus-Vorlage des Projekts.</translation>
    </message>
    <message id="textViewSubtitles">
        <source>View Subtitles</source>
        <translation>Untertitel ansehen</translation>
    </message>
    <message id="textAutoScrollTop">
        <source>Auto Scroll Top</source>
        <translation>Oben automatisch scrollen</translation>
    </message>
    <message id="textByDefaultTheViewAutomaticallyScrollsAndCente">
        <source>By default the view automatically scrolls and centers the latest line; turn this on to keep the latest line at the top.</source>
        <translation>Standardmäßig scrollt die Ansicht automatisch und zentriert die neueste Zeile; schalten Sie dies ein, um die neueste Zeile oben zu halten.</translation>
    </message>
    <message id="textWhenTheCurrentWindowIsFocusedYouCanPressTheS">
        <source>When the current window is focused, you can press the Space key to pause or resume auto scrolling.</source>
        <translation>Hat das aktuelle Fenster den Fokus, können Sie mit der Leertaste das automatische Scrollen pausieren oder fortsetzen.</translation>
    </message>
    <message id="textAutoScrollIsCurrentlyDisabledClickToReEnable">
        <source>Auto scroll is currently disabled, click to re-enable it</source>
        <translation>Automatisches Scrollen ist ausgeschaltet, klicken zum Einschalten</translation>
    </message>
    <message id="textTemporarilyDocksAtTheMenuBarAndDisplaysTheLa">
        <source>Temporarily docks at the menu bar and displays the latest line there.</source>
        <translation>Dockt vorübergehend an der Menüleiste an und zeigt dort die neueste Zeile.</translation>
    </message>
    <message id="textCoreMLModuleTips">
        <source>CoreML Module Tips</source>
        <translation>Tipps zum CoreML-Modul</translation>
    </message>
    <message id="textFirstCompile">
        <source>First Compile</source>
        <translation>Erstes Kompilieren</translation>
    </message>
    <message id="textActive">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="textRemoveDownloadModelIfHasDownlo">
        <source>Remove the downloaded model files, if it has been downloaded</source>
        <translation>Heruntergeladene Modelldateien entfernen, falls vorhanden</translation>
    </message>
    <message id="textEnglish">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="textCoremlModule">
        <source>CoreML Module</source>
        <translation>CoreML-Modul</translation>
    </message>
    <message id="textEnableWhisperEmbedTrans">
        <source>Enable Whisper embed translation to English</source>
        <translation>In Whisper integrierte Übersetzung ins Englische aktivieren</translation>
    </message>
    <message id="textPromptIsAnExtraParamsYo">
        <source>Prompt is an extra params you can give the model: words, names and style that the transcription should follow.</source>
        <translation>Der Prompt ist ein zusätzlicher Parameter für das Modell: Wörter, Namen und Stil, denen die Transkription folgen soll.</translation>
    </message>
    <message id="textFix">
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
    <message id="textIfYouEncounterAnCompile">
        <source>If you encounter a compile issue, click Fix to reset the CoreML state.</source>
        <translation>Bei einem Kompilierproblem klicken Sie auf „Beheben“, um den CoreML-Status zurückzusetzen.</translation>
    </message>
    <message id="textBeamSize">
        <source>Beam Size</source>
        <translation>Beam-Größe</translation>
    </message>
    <message id="textIfYouHaveTrainedOrFineTuned">
        <source>If you have trained or fine-tuned a Whisper model yourself, add its file here.</source>
        <translation>Haben Sie selbst ein Whisper-Modell trainiert oder feinabgestimmt, fügen Sie seine Datei hier hinzu.</translation>
    </message>
    <message id="textFilterReload">
        <source>Filter / Reload</source>
        <translation>Filtern / Neu laden</translation>
    </message>
    <message id="textInDialogueScenariosTryToSetUpAPromptLikeThis">
        <source>In dialogue scenarios, try to set up a prompt like this, so that each speaker&apos;s line starts with a hyphen:</source>
        <translation>Versuchen Sie bei Dialogen einen Prompt wie diesen, damit die Zeile jedes Sprechers mit einem Bindestrich beginnt:</translation>
    </message>
    <message id="textIfYouFoundTheOutputIsTraditionalChineseThenY">
        <source>If you found the output is Traditional Chinese, then you can set a prompt in Simplified Chinese like this:</source>
        <translation>Ist die Ausgabe in traditionellem Chinesisch, können Sie einen Prompt in vereinfachtem Chinesisch wie diesen setzen:</translation>
    </message>
    <message id="textReferenceNpcNamesLikeZerthimonVlaakithAndMor">
        <source>Reference NPC names like Zerthimon, Vlaakith and Mordenkainen in the prompt, so that the model spells them right:</source>
        <translation>Nennen Sie NPC-Namen wie Zerthimon, Vlaakith und Mordenkainen im Prompt, damit das Modell sie richtig schreibt:</translation>
    </message>
    <message id="textWhisperModelParametersMaxContext">
        <source>Whisper model parameters: max context</source>
        <translation>Whisper-Modellparameter: maximaler Kontext</translation>
    </message>
    <message id="textWhisperModelParametersBeamSize">
        <source>Whisper model parameters: beam size</source>
        <translation>Whisper-Modellparameter: Beam-Größe</translation>
    </message>
    <message id="textWhisperModelParametersEntropyThreshold">
        <source>Whisper model parameters: entropy threshold</source>
        <translation>Whisper-Modellparameter: Entropieschwelle</translation>
    </message>
    <message id="textWhisperModelParametersTemperature">
        <source>Whisper model parameters: temperature</source>
        <translation>Whisper-Modellparameter: Temperatur</translation>
    </message>
    <message id="textCommonTranscriptionErrorsSuchAsNamesPlacesAn">
        <source>Common transcription errors, such as names, places and terms, are fixed with the dictionary.</source>
        <translation>Häufige Transkriptionsfehler, etwa bei Namen, Orten und Begriffen, werden mit dem Wörterbuch korrigiert.</translation>
    </message>
    <message id="textTranscribeToEnglish">
        <source>Transcribe to English</source>
        <translation>Ins Englische transkribieren</translation>
    </message>
    <message id="textThisFeatureLeveragesTheBuiltInCapabilityOfTh">
        <source>This feature leverages the built-in capability of the Whisper model to translate speech into English while transcribing.</source>
        <translation>Diese Funktion nutzt die eingebaute Fähigkeit des Whisper-Modells, Sprache beim Transkribieren ins Englische zu übersetzen.</translation>
    </message>
    <message id="textCommunityFineTunedWhisperModelsFromHuggingfa">
        <source>Community fine-tuned Whisper models from Hugging Face, for particular languages or domains.</source>
        <translation>Von der Community feinabgestimmte Whisper-Modelle von Hugging Face für bestimmte Sprachen oder Fachgebiete.</translation>
    </message>
    <message id="textForMostProjectsTheStandardModelIsRecommended">
        <source>For most projects, the standard model is recommended.</source>
        <translation>Für die meisten Projekte wird das Standardmodell empfohlen.</translation>
    </message>
    <message id="textShowDetectedLanguage">
        <source>Show Detected Language</source>
        <translation>Erkannte Sprache zeigen</translation>
    </message>
    <message id="textWhenUsingTheWhisperCppEngineWithAutomaticLan">
        <source>When using the whisper.cpp engine with automatic language detection, show the detected language of each line.</source>
        <translation>Bei der whisper.cpp-Engine mit automatischer Spracherkennung die erkannte Sprache jeder Zeile zeigen.</translation>
    </message>
    <message id="textEntropy">
        <source>Entropy</source>
        <translation>Entropie</translation>
    </message>
    <message id="textLanguageSettings">
        <source>Language Settings</source>
        <translation>Spracheinstellungen</translation>
    </message>
    <message id="textEnableTranslation">
        <source>Enable Translation</source>
        <translation>Übersetzung aktivieren</translation>
    </message>
    <message id="textAppleModels">
        <source>Apple Models</source>
        <translation>Apple-Modelle</translation>
    </message>
    <message id="textWhisperCppEngineModels">
        <source>Whisper.cpp Engine Models</source>
        <translation>Modelle der Whisper.cpp-Engine</translation>
    </message>
    <message id="textPlayAudioFilesThatHaveAlreadyBeenPreprocesse">
        <source>Play audio files that have already been preprocessed (denoised or track-selected).</source>
        <translation>Bereits vorverarbeitete Audiodateien abspielen (entrauscht oder mit gewählter Spur).</translation>
    </message>
    <message id="textBeforeTranscriptionTheAudioWillBeConverted">
        <source>Before transcription, the audio will be converted to 16 kHz mono WAV; pre-processing can also denoise it or pick and merge tracks.</source>
        <translation>Vor der Transkription wird das Audio in 16-kHz-Mono-WAV umgewandelt; die Vorverarbeitung kann es auch entrauschen oder Spuren wählen und zusammenführen.</translation>
    </message>
    <message id="textAboutPreProcessing">
        <source>About Pre-Processing</source>
        <translation>Über die Vorverarbeitung</translation>
    </message>
    <message id="textMergeTracks">
        <source>Merge Tracks</source>
        <translation>Spuren zusammenführen</translation>
    </message>
    <message id="textEnableSecondaryLanguage">
        <source>Enable Secondary Language</source>
        <translation>Zweitsprache aktivieren</translation>
    </message>
    <message id="textOnlySupportsSpeechThatContainsBothEnglishAnd">
        <source>Only supports speech that contains both English and the chosen language.</source>
        <translation>Unterstützt nur Sprache, die sowohl Englisch als auch die gewählte Sprache enthält.</translation>
    </message>
    <message id="textForMoreReliableResultsAndBetterPerformanceIt">
        <source>For more reliable results and better performance, it is recommended to choose the spoken language explicitly.</source>
        <translation>Für zuverlässigere Ergebnisse und bessere Leistung wird empfohlen, die gesprochene Sprache ausdrücklich zu wählen.</translation>
    </message>
    <message id="textPleaseNoteDoNotEnableAutomaticLanguageDetect">
        <source>Please note: do not enable automatic language detection with English-only models.</source>
        <translation>Bitte beachten: Keine automatische Spracherkennung mit rein englischen Modellen aktivieren.</translation>
    </message>
    <message id="textLargeModelsCanBeResourceIntensiveForRealTime">
        <source>Large models can be resource-intensive for real-time transcription; choose a small or base model if captions lag.</source>
        <translation>Große Modelle können für Echtzeit-Transkription viele Ressourcen brauchen; wählen Sie ein Small- oder Base-Modell, wenn die Untertitel hinterherhinken.</translation>
    </message>
    <message id="textForRealTimeTranscriptionItIsRecommendedToExp">
        <source>For real-time transcription, it is recommended to explicitly choose the language instead of automatic detection.</source>
        <translation>Für Echtzeit-Transkription wird empfohlen, die Sprache ausdrücklich zu wählen statt automatisch zu erkennen.</translation>
    </message>
    <message id="textDetecting">
        <source>Detecting</source>
        <translation>Wird erkannt</translation>
    </message>
    <message id="textDetectNow">
        <source>Detect Now</source>
        <translation>Jetzt erkennen</translation>
    </message>
    <message id="textTheDifferenceBetweenThisOptionAndTheAutoMode">
        <source>The difference between this option and the auto mode: this one detects the language once before transcribing, auto mode detects it for every chunk.</source>
        <translation>Unterschied zum Automodus: Diese Option erkennt die Sprache einmal vor dem Transkribieren, der Automodus für jeden Abschnitt.</translation>
    </message>
    <message id="textMultilingual">
        <source>Multilingual</source>
        <translation>Mehrsprachig</translation>
    </message>
    <message id="textWhenTheAudioContainsMultipleLanguagesItIsRec">
        <source>When the audio contains multiple languages, it is recommended to use this option with a multilingual model.</source>
        <translation>Enthält das Audio mehrere Sprachen, empfiehlt sich diese Option mit einem mehrsprachigen Modell.</translation>
    </message>
    <message id="textWhenTheAudioContentContainsMultipleLanguages">
        <source>When the audio content contains multiple languages, each line is transcribed in the language spoken.</source>
        <translation>Enthält der Audioinhalt mehrere Sprachen, wird jede Zeile in der gesprochenen Sprache transkribiert.</translation>
    </message>
    <message id="textChoosingAStreamingModel">
        <source>Choosing a Streaming Model</source>
        <translation>Streaming-Modell wählen</translation>
    </message>
    <message id="textChoosingAStreamingLanguage">
        <source>Choosing a Streaming Language</source>
        <translation>Streaming-Sprache wählen</translation>
    </message>
    <message id="textAutoDetectLanguage">
        <source>Auto Detect Language</source>
        <translation>Sprache automatisch erkennen</translation>
    </message>
    <message id="textLineBreakOnLanguageSwitch">
        <source>Line Break on Language Switch</source>
        <translation>Zeilenumbruch bei Sprachwechsel</translation>
    </message>
    <message id="textWhenUsingWhisperCppOrApplesRealTimeTranscrip">
        <source>When using whisper.cpp or Apple&apos;s real-time transcription with automatic language, start a new line when the language switches.</source>
        <translation>Bei whisper.cpp oder Apples Echtzeit-Transkription mit automatischer Sprache bei einem Sprachwechsel eine neue Zeile beginnen.</translation>
    </message>
    <message id="textNotDecoded">
        <source>Not decoded</source>
        <translation>Nicht dekodiert</translation>
    </message>
    <message id="textEnterANumber">
        <source>Enter a number.</source>
        <translation>Geben Sie eine Zahl ein.</translation>
    </message>
    <message id="textBeamSizeIs1ForGreedyDecodingOrAtLeast1">
        <source>Beam size is -1 for greedy decoding, or at least 1.</source>
        <translation>Die Beam-Größe ist -1 für Greedy-Dekodierung oder mindestens 1.</translation>
    </message>
    <message id="textContextIs0OrMoreTokens">
        <source>Context is 0 or more tokens.</source>
        <translation>Der Kontext umfasst 0 oder mehr Token.</translation>
    </message>
    <message id="textGpuAccelerate">
        <source>GPU Accelerate</source>
        <translation>GPU-Beschleunigung</translation>
    </message>
    <message id="textForAppleSiliconDevicesItIsRecommendedToEnabl">
        <source>For Apple silicon devices, it is recommended to enable GPU acceleration; it is much faster.</source>
        <translation>Auf Geräten mit Apple Silicon wird die GPU-Beschleunigung empfohlen; sie ist deutlich schneller.</translation>
    </message>
    <message id="textIfYouFindTheOutputIsInSimplifiedChineseYouCa">
        <source>If you find the output is in Simplified Chinese, you can set a prompt in Traditional Chinese like this:</source>
        <translation>Ist die Ausgabe in vereinfachtem Chinesisch, können Sie einen Prompt in traditionellem Chinesisch wie diesen setzen:</translation>
    </message>
    <message id="textEnablingVadToReduceModelHallucinationsInMost">
        <source>Enabling VAD to reduce model hallucinations in most recordings with long silences or background noise.</source>
        <translation>VAD aktivieren, um Halluzinationen des Modells bei den meisten Aufnahmen mit langer Stille oder Hintergrundrauschen zu verringern.</translation>
    </message>
    <message id="textThisIsALegacyFeatureStartingFromV11WhisperCp">
        <source>This is a legacy feature. Starting from v1.1, whisper.cpp splits the audio by voice activity detection itself.</source>
        <translation>Dies ist eine Altfunktion. Ab v1.1 teilt whisper.cpp das Audio selbst per Sprachaktivitätserkennung.</translation>
    </message>
    <message id="textWhisperAiParametersTempalte">
        <source>Whisper AI parameters template: the default parameters suit most projects; the other templates tune the decoding for their purpose.</source>
        <translation>Vorlage der Whisper-KI-Parameter: Die Standardparameter passen für die meisten Projekte; die anderen Vorlagen stimmen die Dekodierung auf ihren Zweck ab.</translation>
    </message>
    <message id="textBreak">
        <source>Break</source>
        <translation>Umbruch</translation>
    </message>
    <message id="textNewSegment">
        <source>New Segment</source>
        <translation>Neues Segment</translation>
    </message>
    <message id="textNoWrap">
        <source>No Wrap</source>
        <translation>Kein Umbruch</translation>
    </message>
    <message id="textBbcSubtitleFormatOneLineLim">
        <source>BBC subtitle format: one line limited to 37 characters.</source>
        <translation>BBC-Untertitelformat: eine Zeile mit höchstens 37 Zeichen.</translation>
    </message>
    <message id="textSetTheRowSubtitleMaxCharsLe">
        <source>Set the row subtitle max chars length; longer rows are wrapped as the wrap mode says.</source>
        <translation>Maximale Zeichenzahl der Untertitelzeile festlegen; längere Zeilen werden gemäß Umbruchmodus umbrochen.</translation>
    </message>
    <message id="textcharacters">
        <source>characters</source>
        <translation>Zeichen</translation>
    </message>
    <message id="textLineWrapFeatureNotWorkWithCjkCharacters">
        <source>Line wrap feature not work with CJK characters</source>
        <translation>Zeilenumbruch funktioniert nicht mit CJK-Zeichen</translation>
    </message>
    <message id="textSaveToNewPreset">
        <source>Save to New Preset</source>
        <translation>Als neue Vorgabe speichern</translation>
    </message>
    <message id="textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa">
        <source>Save the current panel settings as a preset, so they can be applied to other projects quickly.</source>
        <translation>Die aktuellen Einstellungen des Bereichs als Vorgabe speichern, um sie schnell auf andere Projekte anzuwenden.</translation>
    </message>
    <message id="textPresetName">
        <source>Preset Name</source>
        <translation>Name der Vorgabe</translation>
    </message>
    <message id="textApplyPresetToProject">
        <source>Apply Preset to Project</source>
        <translation>Vorgabe auf Projekt anwenden</translation>
    </message>
    <message id="textSaveCurrentProjectModelSettingsToPresetForRe">
        <source>Save current project model settings to preset for reuse.</source>
        <translation>Aktuelle Modelleinstellungen des Projekts als Vorgabe zur Wiederverwendung speichern.</translation>
    </message>
    <message id="textOverwritePreset">
        <source>Overwrite Preset</source>
        <translation>Vorgabe überschreiben</translation>
    </message>
    <message id="textOverwriteTheCurrentPresetWithTheLatestModelS">
        <source>Overwrite the current preset with the latest model settings of this project.</source>
        <translation>Die aktuelle Vorgabe mit den neuesten Modelleinstellungen dieses Projekts überschreiben.</translation>
    </message>
    <message id="textPresetsOfSystemTypeCannotBeDeleted">
        <source>Presets of system type cannot be deleted</source>
        <translation>Systemvorgaben können nicht gelöscht werden</translation>
    </message>
    <message id="textWeRecommendUsingThePresetFeatureAfterYouAreF">
        <source>We recommend using the preset feature after you are familiar with the model settings.</source>
        <translation>Wir empfehlen die Vorgaben, sobald Sie mit den Modelleinstellungen vertraut sind.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleLanguageAndFixedParameter">
        <source>If you only use a single language and fixed parameters, set them once in the default preset and new projects will follow it.</source>
        <translation>Nutzen Sie nur eine Sprache und feste Parameter, legen Sie sie einmal in der Standardvorgabe fest; neue Projekte übernehmen sie.</translation>
    </message>
    <message id="textUnlinkPreset">
        <source>Unlink Preset</source>
        <translation>Vorgabe lösen</translation>
    </message>
    <message id="textRestart">
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message id="textSwitchLanguageNeedRestart">
        <source>Switching the language needs a restart. Restart Quillon now?</source>
        <translation>Für den Sprachwechsel ist ein Neustart nötig. Quillon jetzt neu starten?</translation>
    </message>
    <message id="textAppearanceLanguage">
        <source>Appearance Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message id="textStatusbarIcon">
        <source>Statusbar Icon</source>
        <translation>Statusleistensymbol</translation>
    </message>
    <message id="textLightMode">
        <source>Light Mode</source>
        <translation>Hellmodus</translation>
    </message>
    <message id="textDefaultIsDarkMode">
        <source>Default is dark mode</source>
        <translation>Standard ist der Dunkelmodus</translation>
    </message>
    <message id="textPlaySound">
        <source>Play Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message id="textPlaySoundWhenBatchTranscriptio">
        <source>Play sound when batch transcription finishes</source>
        <translation>Ton abspielen, wenn die Stapeltranskription fertig ist</translation>
    </message>
    <message id="textConfigEditorsVideoPrevi">
        <source>Config editor&apos;s video preview subtitle style</source>
        <translation>Untertitelstil der Videovorschau im Editor einstellen</translation>
    </message>
    <message id="textStatusBarIconCanDisplay">
        <source>Status bar icon can display the recording state and gives quick access to live transcription.</source>
        <translation>Das Statusleistensymbol kann den Aufnahmestatus zeigen und bietet schnellen Zugriff auf die Live-Transkription.</translation>
    </message>
    <message id="textHideMainToolbarLabel">
        <source>Hide Main Toolbar Label</source>
        <translation>Beschriftung der Hauptleiste ausblenden</translation>
    </message>
    <message id="textOnlyShowTheActionIconHi">
        <source>Only show the action icon, hide the labels of the main toolbar.</source>
        <translation>Nur die Aktionssymbole zeigen, die Beschriftungen der Hauptwerkzeugleiste ausblenden.</translation>
    </message>
    <message id="textStayOn">
        <source>Stay On</source>
        <translation>Aktiv bleiben</translation>
    </message>
    <message id="textKeepQuillonStayInBa">
        <source>Keep Quillon stay in background when the main window is closed</source>
        <translation>Quillon im Hintergrund weiterlaufen lassen, wenn das Hauptfenster geschlossen wird</translation>
    </message>
    <message id="textLaunchAtLogin">
        <source>Launch at Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message id="textWhenUsingStayOnOptionSt">
        <source>When using stay on option, status bar icon must be shown, otherwise the app can&apos;t be reached.</source>
        <translation>Mit der Option „Aktiv bleiben“ muss das Statusleistensymbol angezeigt werden, sonst ist die App nicht erreichbar.</translation>
    </message>
    <message id="textPreventScreensaver">
        <source>Prevent Screensaver</source>
        <translation>Bildschirmschoner verhindern</translation>
    </message>
    <message id="textPreventTheScreensaverOrSlee">
        <source>Prevent the screensaver or sleep while transcribing.</source>
        <translation>Bildschirmschoner und Ruhezustand während der Transkription verhindern.</translation>
    </message>
    <message id="textPleaseVisitMailProviderWebs">
        <source>Please visit mail provider website to find its SMTP server and port.</source>
        <translation>Bitte sehen Sie auf der Website Ihres E-Mail-Anbieters nach SMTP-Server und Port.</translation>
    </message>
    <message id="textSomeMailServerMaybeAlsoAnMa">
        <source>Some mail server maybe also an mail address as account</source>
        <translation>Manche Mailserver verwenden auch eine E-Mail-Adresse als Konto</translation>
    </message>
    <message id="textFromName">
        <source>From Name</source>
        <translation>Absendername</translation>
    </message>
    <message id="textFromMail">
        <source>From Mail</source>
        <translation>Absenderadresse</translation>
    </message>
    <message id="textSendFromMailBoxEmailAddress">
        <source>Send from mail box e-mail address; mails are also sent to it when no recipient is set.</source>
        <translation>E-Mail-Adresse des sendenden Postfachs; ist kein Empfänger festgelegt, gehen die E-Mails auch an sie.</translation>
    </message>
    <message id="textSmtpSettings">
        <source>SMTP Settings</source>
        <translation>SMTP-Einstellungen</translation>
    </message>
    <message id="textPleaseDoNotUseYourMasterEma">
        <source>Please do not use your master e-mail password here; create an app-specific password or a separate mailbox.</source>
        <translation>Verwenden Sie hier bitte nicht Ihr Haupt-E-Mail-Passwort; erstellen Sie ein App-Passwort oder ein eigenes Postfach.</translation>
    </message>
    <message id="textSuccessSentTo">
        <source>Success sent to</source>
        <translation>Erfolgreich gesendet an</translation>
    </message>
    <message id="textGmailSmtpServerSettingsExam">
        <source>Gmail SMTP server settings example</source>
        <translation>Beispiel für SMTP-Servereinstellungen von Gmail</translation>
    </message>
    <message id="textUseApplicationSpecificPassw">
        <source>Use application-specific password</source>
        <translation>App-spezifisches Passwort verwenden</translation>
    </message>
    <message id="textPreviewerSubtitleUseFormat">
        <source>Previewer subtitle use format</source>
        <translation>Format der Untertitel in der Vorschau</translation>
    </message>
    <message id="textAssStyleKeyForOriginTextUse">
        <source>ASS style key for origin text use &quot;Style: ORI&quot;, for translation &quot;Style: TRA&quot;.</source>
        <translation>Der ASS-Stilschlüssel für den Originaltext ist „Style: ORI“, für die Übersetzung „Style: TRA“.</translation>
    </message>
    <message id="textYouCanDisableTheseOptionsTo">
        <source>You can disable these options to stop sending any usage or crash data.</source>
        <translation>Sie können diese Optionen deaktivieren, um keine Nutzungs- oder Absturzdaten mehr zu senden.</translation>
    </message>
    <message id="text1AnalyticsFeatureWillRecord">
        <source>1. Analytics feature will record anonymous usage events, such as which features are used, to improve the app.</source>
        <translation>1. Die Analysefunktion zeichnet anonyme Nutzungsereignisse auf, etwa welche Funktionen verwendet werden, um die App zu verbessern.</translation>
    </message>
    <message id="textAnalyticsUseMixpanelSdkAndC">
        <source>Analytics use Mixpanel SDK and crash reports use Sentry SDK; on this system both are kept in the local log only.</source>
        <translation>Die Analyse nutzt das Mixpanel-SDK und Absturzberichte das Sentry-SDK; auf diesem System bleiben beide nur im lokalen Protokoll.</translation>
    </message>
    <message id="textChangePrivacySettingsNeedRe">
        <source>Change privacy settings need restart to take effect.</source>
        <translation>Änderungen der Datenschutzeinstellungen werden erst nach einem Neustart wirksam.</translation>
    </message>
    <message id="textNewRunMode">
        <source>New Run Mode</source>
        <translation>Neuer Ausführungsmodus</translation>
    </message>
    <message id="textFromV65AndLaterNewRunThreadModeMayImproveInf">
        <source>From v6.5 and later, new run thread mode may improve inference speed; turn it off if you meet problems.</source>
        <translation>Ab v6.5 kann der neue Thread-Modus die Inferenz beschleunigen; schalten Sie ihn bei Problemen aus.</translation>
    </message>
    <message id="textFontsizeIsUseToSyncTheSrtFontSizeAndWillEffe">
        <source>Fontsize is use to sync the SRT font size and will effect the previewer and the burned video.</source>
        <translation>Die Schriftgröße gleicht die SRT-Schriftgröße ab und wirkt sich auf die Vorschau und das Video mit eingebrannten Untertiteln aus.</translation>
    </message>
    <message id="textTextMode">
        <source>Text Mode</source>
        <translation>Textmodus</translation>
    </message>
    <message id="textUseForTranscription">
        <source>Use for Transcription</source>
        <translation>Für die Transkription verwenden</translation>
    </message>
    <message id="textUseForTranslation">
        <source>Use for Translation</source>
        <translation>Für die Übersetzung verwenden</translation>
    </message>
    <message id="textProjectGroup">
        <source>Project Group</source>
        <translation>Projektgruppe</translation>
    </message>
    <message id="textGeneralSettings">
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message id="textAppearance">
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message id="textBehavior">
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message id="textMostUsed">
        <source>Most Used</source>
        <translation>Meistgenutzt</translation>
    </message>
    <message id="textAllLanguages">
        <source>All Languages</source>
        <translation>Alle Sprachen</translation>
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
        <translation>Naher Osten</translation>
    </message>
    <message id="textSpecifyWhichLanguagesCanBeSelectedForTranscr">
        <source>Specify which languages can be selected for transcription and translation in the language pickers.</source>
        <translation>Festlegen, welche Sprachen in den Sprachauswahlen für Transkription und Übersetzung wählbar sind.</translation>
    </message>
    <message id="textTestUrl">
        <source>Test URL</source>
        <translation>URL testen</translation>
    </message>
    <message id="textWriteYourOwnJavascriptToPro">
        <source>Write your own JavaScript to process the subtitle rows in batch.</source>
        <translation>Eigenes JavaScript schreiben, um die Untertitelzeilen im Stapel zu verarbeiten.</translation>
    </message>
    <message id="textAutoCreateAnNewSnapshotToRecordEachTimeYouSt">
        <source>Auto create a new snapshot to record each time you start a live transcription, so that each session keeps its own rows.</source>
        <translation>Bei jedem Start einer Live-Transkription automatisch einen neuen Snapshot anlegen, damit jede Sitzung ihre eigenen Zeilen behält.</translation>
    </message>
    <message id="textDisplayingALargeNumberOfDataRowsCanCauseLagA">
        <source>Displaying a large number of data rows can cause lag, and a new snapshot for each session keeps the editor fast.</source>
        <translation>Die Anzeige sehr vieler Zeilen kann Verzögerungen verursachen; ein neuer Snapshot pro Sitzung hält den Editor schnell.</translation>
    </message>
    <message id="textGlobalShortcuts">
        <source>Global Shortcuts</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message id="textIfTheRealTimeTranscriptionWindowIsNotCurrent">
        <source>If the real-time transcription window is not currently open, the shortcut opens the default stream project&apos;s window first.</source>
        <translation>Ist das Fenster der Echtzeit-Transkription nicht geöffnet, öffnet das Tastenkürzel zuerst das Fenster des Standard-Stream-Projekts.</translation>
    </message>
    <message id="textDefaultStreamProject">
        <source>Default Stream Project</source>
        <translation>Standard-Stream-Projekt</translation>
    </message>
    <message id="textOpenTinyWindow">
        <source>Open Tiny Window</source>
        <translation>Minifenster öffnen</translation>
    </message>
    <message id="textWindowModeSwitch">
        <source>Window Mode Switch</source>
        <translation>Fenstermodus wechseln</translation>
    </message>
    <message id="textStartOrStopRecord">
        <source>Start or Stop Record</source>
        <translation>Aufnahme starten oder stoppen</translation>
    </message>
    <message id="textAutoNewSnapshot">
        <source>Auto New Snapshot</source>
        <translation>Automatisch neuer Snapshot</translation>
    </message>
    <message id="textEnableTheOpenaiRealtimeOptionInTheRealTimeTr">
        <source>Enable the OpenAI Realtime option in the real-time transcription engine picker.</source>
        <translation>Die Option OpenAI Realtime in der Engine-Auswahl der Echtzeit-Transkription aktivieren.</translation>
    </message>
    <message id="textHideEngineSelector">
        <source>Hide Engine Selector</source>
        <translation>Engine-Auswahl ausblenden</translation>
    </message>
    <message id="textDownloader">
        <source>Downloader</source>
        <translation>Download-Programm</translation>
    </message>
    <message id="textJavascript">
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message id="textTranslationSelectorPreview">
        <source>Translation Selector Preview</source>
        <translation>Vorschau der Übersetzungsauswahl</translation>
    </message>
    <message id="textSupportsWidelyUsedTranslationEnginesAsWellAs">
        <source>Supports widely used translation engines as well as large language models and on-device translation.</source>
        <translation>Unterstützt verbreitete Übersetzungs-Engines sowie große Sprachmodelle und Übersetzung auf dem Gerät.</translation>
    </message>
    <message id="textIfYouOnlyUseASingleTranslationEngineYouCanEn">
        <source>If you only use a single translation engine, you can enable this to hide the engine picker in the translation widget.</source>
        <translation>Nutzen Sie nur eine Übersetzungs-Engine, können Sie hiermit die Engine-Auswahl im Übersetzungs-Widget ausblenden.</translation>
    </message>
    <message id="textPreviewOfTheTranslationWidgetInTheSubtitleEd">
        <source>Preview of the translation widget in the subtitle editor</source>
        <translation>Vorschau des Übersetzungs-Widgets im Untertitel-Editor</translation>
    </message>
    <message id="textItsBestToGetComfortableWithTheBasicFeaturesB">
        <source>It&apos;s best to get comfortable with the basic features before turning on plugins; each adds its own options to the app.</source>
        <translation>Machen Sie sich am besten erst mit den Grundfunktionen vertraut, bevor Sie Plug-ins einschalten; jedes bringt eigene Optionen mit.</translation>
    </message>
    <message id="textQuicklyOpenTheLiveTranscriptionWindowWithAGl">
        <source>Quickly open the live transcription window with a global shortcut, even when Quillon is in the background.</source>
        <translation>Das Fenster der Live-Transkription schnell per globalem Tastenkürzel öffnen, auch wenn Quillon im Hintergrund läuft.</translation>
    </message>
    <message id="textEnableTheDeepgramEngineOptionInTheTranscript">
        <source>Enable the Deepgram engine option in the transcription engine picker.</source>
        <translation>Die Option Deepgram in der Auswahl der Transkriptions-Engine aktivieren.</translation>
    </message>
    <message id="textTranscriptionModels">
        <source>Transcription Models</source>
        <translation>Transkriptionsmodelle</translation>
    </message>
    <message id="textQuillonSupportsMultiplePopularTranscript">
        <source>Quillon supports multiple popular transcription engines: whisper.cpp, Parakeet, the system speech recognizer and Deepgram.</source>
        <translation>Quillon unterstützt mehrere verbreitete Transkriptions-Engines: whisper.cpp, Parakeet, die Spracherkennung des Systems und Deepgram.</translation>
    </message>
    <message id="textScreenSystemAudioRecording">
        <source>Screen &amp; System Audio Recording</source>
        <translation>Bildschirm- &amp; Systemaudioaufnahme</translation>
    </message>
    <message id="textSystemAudioRecordingOnly">
        <source>System Audio Recording Only</source>
        <translation>Nur Systemaudioaufnahme</translation>
    </message>
    <message id="textRealTimeTranscriptionRequiresMacos13OrLaterA">
        <source>Real-time transcription requires macOS 13 or later and the Screen Recording permission to capture the screen and the audio of apps.</source>
        <translation>Die Echtzeit-Transkription erfordert macOS 13 oder neuer und die Berechtigung zur Bildschirmaufnahme, um Bildschirm und App-Audio aufzunehmen.</translation>
    </message>
    <message id="textOnMacos142OrLaterYouCanEnableTheSystemAudioR">
        <source>On macOS 14.2 or later you can enable the system audio recording permission alone, to capture the audio of apps without the screen.</source>
        <translation>Ab macOS 14.2 können Sie nur die Berechtigung für Systemaudio aktivieren, um das Audio von Apps ohne den Bildschirm aufzunehmen.</translation>
    </message>
    <message id="textMicrophone">
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="textInAppModeYouCanRecordAndTranscribeAudioFromT">
        <source>In app mode you can record and transcribe audio from the microphone together with the app&apos;s audio.</source>
        <translation>Im App-Modus können Sie Audio vom Mikrofon zusammen mit dem Audio der App aufnehmen und transkribieren.</translation>
    </message>
    <message id="textStatusBar">
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message id="textRestartRequired">
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message id="textMode">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="textGetVideoInfo">
        <source>Get Video Info</source>
        <translation>Videoinfos abrufen</translation>
    </message>
    <message id="textLearnMore">
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message id="textDragToChangeOrderForExportC">
        <source>Drag to change order for export, combined files follow this order.</source>
        <translation>Ziehen, um die Exportreihenfolge zu ändern; kombinierte Dateien folgen dieser Reihenfolge.</translation>
    </message>
    <message id="textTemplateMustHaveAnMenuNameT">
        <source>Template must have a menu name to be listed here.</source>
        <translation>Die Vorlage braucht einen Menünamen, um hier aufgeführt zu werden.</translation>
    </message>
    <message id="textCombineOneWillAutoChangeSub">
        <source>Combine one will auto change subtitle times, so that each project follows the end of the one before.</source>
        <translation>Beim Kombinieren werden die Untertitelzeiten automatisch angepasst, sodass jedes Projekt auf das Ende des vorherigen folgt.</translation>
    </message>
    <message id="textExportFormat">
        <source>Export Format</source>
        <translation>Exportformat</translation>
    </message>
    <message id="textBatchSetup">
        <source>Batch Setup</source>
        <translation>Stapel einrichten</translation>
    </message>
    <message id="textBatchChangeSelectedProjects">
        <source>Batch change selected projects</source>
        <translation>Ausgewählte Projekte im Stapel ändern</translation>
    </message>
    <message id="textStartTime">
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message id="textEndTime">
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message id="textBatchAddOrDecreaseTimeRange">
        <source>Batch add or decrease time range of the rows, in milliseconds: positive values move later, negative values earlier.</source>
        <translation>Zeitbereich der Zeilen im Stapel verschieben, in Millisekunden: positive Werte nach hinten, negative nach vorn.</translation>
    </message>
    <message id="textYouCanUseVideoPreviewersSub">
        <source>You can use video previewer&apos;s subtitle delay to find the right offset first.</source>
        <translation>Mit der Untertitelverzögerung der Videovorschau finden Sie zuerst den richtigen Versatz.</translation>
    </message>
    <message id="textProjectsArraysStrategyIsUse">
        <source>Projects arrays strategy is used with a template only; please choose a template.</source>
        <translation>Die Strategie „Projekt-Arrays“ funktioniert nur mit einer Vorlage; bitte wählen Sie eine Vorlage.</translation>
    </message>
    <message id="textTemplateEditorNeedProjectFi">
        <source>Template editor need project first; open a project and edit the template there.</source>
        <translation>Der Vorlageneditor braucht zuerst ein Projekt; öffnen Sie ein Projekt und bearbeiten Sie die Vorlage dort.</translation>
    </message>
    <message id="textOneProjectOneFile">
        <source>One Project One File</source>
        <translation>Ein Projekt, eine Datei</translation>
    </message>
    <message id="textCombineProjectsSubtitlesToO">
        <source>Combine projects&apos; subtitles to one file</source>
        <translation>Untertitel der Projekte in einer Datei kombinieren</translation>
    </message>
    <message id="textTemplateUseProjectsArrays">
        <source>Template Use Projects Arrays</source>
        <translation>Vorlage nutzt Projekt-Arrays</translation>
    </message>
    <message id="textTemplateUseProjectsArraysSt">
        <source>Template use projects arrays strategy: the template gets all projects at once, in &quot;projects&quot;.</source>
        <translation>Strategie „Projekt-Arrays“: Die Vorlage erhält alle Projekte auf einmal, in „projects“.</translation>
    </message>
    <message id="textMergeTranslateToOriginal">
        <source>Merge Translate to Original</source>
        <translation>Übersetzung mit Original zusammenführen</translation>
    </message>
    <message id="textMergeTheTranslatedTextWithTheOriginalTextSug">
        <source>Merge the translated text with the original text, suggested for exports that show both in one line.</source>
        <translation>Übersetzten Text mit dem Originaltext zusammenführen; empfohlen für Exporte, die beides in einer Zeile zeigen.</translation>
    </message>
    <message id="textSplitOriginal">
        <source>Split Original</source>
        <translation>Original teilen</translation>
    </message>
    <message id="textSplitLinesWithBothOriginalAndTranslatedTextM">
        <source>Split lines with both original and translated text, moving the second line into the translation field.</source>
        <translation>Zeilen mit Original und Übersetzung teilen und die zweite Zeile in das Übersetzungsfeld verschieben.</translation>
    </message>
    <message id="textDescription">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="textMoveToTop">
        <source>Move to Top</source>
        <translation>Nach oben</translation>
    </message>
    <message id="textInput">
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message id="textBasedOnCommonSentenceEndingPunctuationMarksS">
        <source>Based on common sentence-ending punctuation marks, split and merge the rows so that each row holds whole sentences.</source>
        <translation>Zeilen anhand gängiger Satzendezeichen teilen und zusammenführen, sodass jede Zeile ganze Sätze enthält.</translation>
    </message>
    <message id="textWrapByCharacters">
        <source>Wrap by Characters</source>
        <translation>Nach Zeichen umbrechen</translation>
    </message>
    <message id="textAdjustsLineBreaksWithinASubtitleBasedOnTheSp">
        <source>Adjusts line breaks within a subtitle based on the specified maximum characters per line.</source>
        <translation>Passt die Zeilenumbrüche in einem Untertitel an die angegebene maximale Zeichenzahl pro Zeile an.</translation>
    </message>
    <message id="textMaxCharacters">
        <source>Max Characters</source>
        <translation>Max. Zeichen</translation>
    </message>
    <message id="textWrapTranslateField">
        <source>Wrap Translate Field</source>
        <translation>Übersetzungsfeld umbrechen</translation>
    </message>
    <message id="textMoveToBottom">
        <source>Move to Bottom</source>
        <translation>Nach unten</translation>
    </message>
    <message id="textPasteFormatedText">
        <source>Paste Formatted Text</source>
        <translation>Formatierten Text einfügen</translation>
    </message>
    <message id="textPaste3ColumnFormattedTextCopiedFromOtherApps">
        <source>Paste 3-column formatted text copied from other apps (time, speaker, text) as rows.</source>
        <translation>Aus anderen Apps kopierten dreispaltigen Text (Zeit, Sprecher, Text) als Zeilen einfügen.</translation>
    </message>
    <message id="textReformatBaseSpeakerKeywords">
        <source>Reformat Base Speaker Keywords</source>
        <translation>Nach Sprecherkürzeln neu ordnen</translation>
    </message>
    <message id="textExtractSpeakerTagsThatStartWithSxxxFromTheBe">
        <source>Extract speaker tags that start with &quot;Sxxx:&quot; from the beginning of each row into the speaker column.</source>
        <translation>Sprecherkennungen im Format „Sxxx:“ am Anfang jeder Zeile in die Sprecherspalte übernehmen.</translation>
    </message>
    <message id="textEraseMusicSubtitles">
        <source>Erase Music Subtitles</source>
        <translation>Musik-Untertitel löschen</translation>
    </message>
    <message id="textScanAllFieldsAndIfAnEntireFieldLineMatchesTh">
        <source>Scan all fields, and if an entire field line matches the music marks (such as &quot;♪&quot; or &quot;[Music]&quot;), erase the row.</source>
        <translation>Alle Felder prüfen; passt eine ganze Feldzeile zu den Musikzeichen (etwa „♪“ oder „[Music]“), die Zeile löschen.</translation>
    </message>
    <message id="textBatchProjectParameterConfigurationCompleted">
        <source>Batch project parameter configuration completed</source>
        <translation>Parameter der Projekte im Stapel festgelegt</translation>
    </message>
    <message id="textBatchTranslate">
        <source>Batch Translate</source>
        <translation>Stapelübersetzung</translation>
    </message>
    <message id="textMergeByConsecutiveSpeakers">
        <source>Merge by Consecutive Speakers</source>
        <translation>Nach aufeinanderfolgenden Sprechern zusammenführen</translation>
    </message>
    <message id="textMergeConsecutiveSegmentsFromTheSameSpeakerWi">
        <source>Merge consecutive segments from the same speaker with each other.</source>
        <translation>Aufeinanderfolgende Segmente desselben Sprechers zusammenführen.</translation>
    </message>
    <message id="textSeparatedByLineBreaks">
        <source>Separated by line breaks</source>
        <translation>Durch Zeilenumbrüche getrennt</translation>
    </message>
    <message id="textMName_ggml-tiny">
        <source>Tiny</source>
        <translation>Tiny</translation>
    </message>
    <message id="textMDesc_ggml-tiny">
        <source>Multilingual, 77.7 MB. The fastest model with the lowest accuracy; good for quick tests.</source>
        <translation>Mehrsprachig, 77,7 MB. Das schnellste Modell mit der geringsten Genauigkeit; gut für schnelle Tests.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Den 15-MB-CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das dauert einen Moment.</translation>
    </message>
    <message id="textMName_ggml-base">
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message id="textMDesc_ggml-base">
        <source>Multilingual, 148 MB. Fast, with fair accuracy on clear speech.</source>
        <translation>Mehrsprachig, 148 MB. Schnell, mit ordentlicher Genauigkeit bei klarer Sprache.</translation>
    </message>
    <message id="textCoreMA_ggml-base">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Den 38-MB-CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das dauert einen Moment.</translation>
    </message>
    <message id="textMName_ggml-small">
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message id="textMDesc_ggml-small">
        <source>Multilingual, 488 MB. A good balance of speed and accuracy.</source>
        <translation>Mehrsprachig, 488 MB. Ein gutes Gleichgewicht aus Geschwindigkeit und Genauigkeit.</translation>
    </message>
    <message id="textCoreMA_ggml-small">
        <source>Compile the 168 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Den 168-MB-CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das kann einige Minuten dauern.</translation>
    </message>
    <message id="textMName_ggml-medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="textMDesc_ggml-medium">
        <source>Multilingual, 1.53 GB. High accuracy, slower, and needs more memory.</source>
        <translation>Mehrsprachig, 1,53 GB. Hohe Genauigkeit, langsamer und mit höherem Speicherbedarf.</translation>
    </message>
    <message id="textCoreMA_ggml-medium">
        <source>Compile the 569 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Den 569-MB-CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das kann mehrere Minuten dauern.</translation>
    </message>
    <message id="textMName_ggml-large-v1">
        <source>Large v1</source>
        <translation>Large v1</translation>
    </message>
    <message id="textMDesc_ggml-large-v1">
        <source>Multilingual, 3.09 GB. The first large model: high accuracy, slow.</source>
        <translation>Mehrsprachig, 3,09 GB. Das erste große Modell: hohe Genauigkeit, langsam.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v1">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Den 1,18-GB-CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das kann lange dauern.</translation>
    </message>
    <message id="textMName_ggml-large-v2">
        <source>Large v2</source>
        <translation>Large v2</translation>
    </message>
    <message id="textMDesc_ggml-large-v2">
        <source>Multilingual, 3.09 GB. The improved large model, with better accuracy across languages.</source>
        <translation>Mehrsprachig, 3,09 GB. Das verbesserte große Modell mit höherer Genauigkeit in allen Sprachen.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v2">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Den 1,18-GB-CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das kann lange dauern.</translation>
    </message>
    <message id="textMName_ggml-large-v3">
        <source>Large v3</source>
        <translation>Large v3</translation>
    </message>
    <message id="textMDesc_ggml-large-v3">
        <source>Multilingual, 3.10 GB. The most accurate model, and the slowest and most demanding.</source>
        <translation>Mehrsprachig, 3,10 GB. Das genaueste Modell, zugleich das langsamste und anspruchsvollste.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3">
        <source>Compile the CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Den CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das kann lange dauern.</translation>
    </message>
    <message id="textMName_ggml-large-v3-turbo">
        <source>Large v3 Turbo</source>
        <translation>Large v3 Turbo</translation>
    </message>
    <message id="textMDesc_ggml-large-v3-turbo">
        <source>Multilingual, 1.62 GB. Nearly the accuracy of Large v3 at several times its speed.</source>
        <translation>Mehrsprachig, 1,62 GB. Fast die Genauigkeit von Large v3 bei einem Mehrfachen der Geschwindigkeit.</translation>
    </message>
    <message id="textCoreMA_ggml-large-v3-turbo">
        <source>Compile the 1.18 GB CoreML encoder once before its first use; it can take a long time.</source>
        <translation>Den 1,18-GB-CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das kann lange dauern.</translation>
    </message>
    <message id="textMName_ggml-tiny.en">
        <source>Tiny (English)</source>
        <translation>Tiny (Englisch)</translation>
    </message>
    <message id="textMDesc_ggml-tiny.en">
        <source>English only, 77.7 MB. The fastest English model.</source>
        <translation>Nur Englisch, 77,7 MB. Das schnellste englische Modell.</translation>
    </message>
    <message id="textCoreMA_ggml-tiny.en">
        <source>Compile the 15 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Den 15-MB-CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das dauert einen Moment.</translation>
    </message>
    <message id="textMName_ggml-base.en">
        <source>Base (English)</source>
        <translation>Base (Englisch)</translation>
    </message>
    <message id="textMDesc_ggml-base.en">
        <source>English only, 148 MB. Fast, and more accurate on English than the multilingual Base.</source>
        <translation>Nur Englisch, 148 MB. Schnell und im Englischen genauer als das mehrsprachige Base.</translation>
    </message>
    <message id="textCoreMA_ggml-base.en">
        <source>Compile the 38 MB CoreML encoder once before its first use; it takes a moment.</source>
        <translation>Den 38-MB-CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das dauert einen Moment.</translation>
    </message>
    <message id="textMName_ggml-small.en">
        <source>Small (English)</source>
        <translation>Small (Englisch)</translation>
    </message>
    <message id="textMDesc_ggml-small.en">
        <source>English only, 488 MB. A good balance of speed and accuracy for English.</source>
        <translation>Nur Englisch, 488 MB. Ein gutes Gleichgewicht aus Geschwindigkeit und Genauigkeit für Englisch.</translation>
    </message>
    <message id="textCoreMA_ggml-small.en">
        <source>Compile the 163 MB CoreML encoder once before its first use; it can take a few minutes.</source>
        <translation>Den 163-MB-CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das kann einige Minuten dauern.</translation>
    </message>
    <message id="textMName_ggml-medium.en">
        <source>Medium (English)</source>
        <translation>Medium (Englisch)</translation>
    </message>
    <message id="textMDesc_ggml-medium.en">
        <source>English only, 1.53 GB. High accuracy for English, slower.</source>
        <translation>Nur Englisch, 1,53 GB. Hohe Genauigkeit für Englisch, langsamer.</translation>
    </message>
    <message id="textCoreMA_ggml-medium.en">
        <source>Compile the 567 MB CoreML encoder once before its first use; it can take several minutes.</source>
        <translation>Den 567-MB-CoreML-Encoder vor der ersten Nutzung einmal kompilieren; das kann mehrere Minuten dauern.</translation>
    </message>
    <message id="textThisDataWasLastUsedByANewer">
        <source>This data was last used by a newer version of Quillon, which this version may not read correctly. Nothing was changed. Start the newer version again, or move the data aside: %1</source>
        <translation>Diese Daten wurden zuletzt von einer neueren Version von Quillon verwendet, die diese Version womöglich nicht richtig liest. Es wurde nichts geändert. Starten Sie die neuere Version erneut oder verschieben Sie die Daten: %1</translation>
    </message>
    <message id="textTheDatabaseFileIsDamagedAndWasLeftAsItIs1Res">
        <source>The database file is damaged and was left as it is: %1

Restore it from a backup or move it aside, then start Quillon again.</source>
        <translation>Die Datenbankdatei ist beschädigt und wurde unverändert gelassen: %1

Stellen Sie sie aus einer Sicherung wieder her oder verschieben Sie sie, und starten Sie Quillon dann erneut.</translation>
    </message>
    <message id="textQuillonCouldNotStart">
        <source>Quillon could not start.</source>
        <translation>Quillon konnte nicht starten.</translation>
    </message>
    <message id="textQuillonCouldNotStart1">
        <source>Quillon could not start: %1.</source>
        <translation>Quillon konnte nicht starten: %1.</translation>
    </message>
    <message id="textTheChangeWasNotSaved1">
        <source>The change was not saved: %1.</source>
        <translation>Die Änderung wurde nicht gespeichert: %1.</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataIsFull">
        <source>the disk holding Quillon&apos;s data is full</source>
        <translation>der Datenträger mit den Daten von Quillon ist voll</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWritten">
        <source>Quillon&apos;s data folder cannot be written</source>
        <translation>in den Datenordner von Quillon kann nicht geschrieben werden</translation>
    </message>
    <message id="textTheDiskHoldingQuillonsDataFailedToReadOrWrite">
        <source>the disk holding Quillon&apos;s data failed to read or write</source>
        <translation>der Datenträger mit den Daten von Quillon konnte nicht lesen oder schreiben</translation>
    </message>
    <message id="textQuillonsDataCouldNotBeWritten">
        <source>Quillon&apos;s data could not be written</source>
        <translation>die Daten von Quillon konnten nicht geschrieben werden</translation>
    </message>
    <message id="textQuillonsDatabase1WasReplacedByAnotherFileWhi">
        <source>Quillon&apos;s database &quot;%1&quot; was replaced by another file while Quillon ran</source>
        <translation>die Datenbank von Quillon „%1“ wurde durch eine andere Datei ersetzt, während Quillon lief</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedOrRemovedWhileQuill">
        <source>Quillon&apos;s database &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>die Datenbank von Quillon „%1“ wurde verschoben oder entfernt, während Quillon lief</translation>
    </message>
    <message id="textQuillonsDataFolder1WasReplacedByAnotherFolde">
        <source>Quillon&apos;s data folder &quot;%1&quot; was replaced by another folder while Quillon ran</source>
        <translation>der Datenordner von Quillon „%1“ wurde durch einen anderen Ordner ersetzt, während Quillon lief</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedOrRemovedWhileQui">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved or removed while Quillon ran</source>
        <translation>der Datenordner von Quillon „%1“ wurde verschoben oder entfernt, während Quillon lief</translation>
    </message>
    <message id="textQuillonsDatabase1WasMovedTo2WhileQuillonRan">
        <source>Quillon&apos;s database &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>die Datenbank von Quillon „%1“ wurde nach „%2“ verschoben, während Quillon lief</translation>
    </message>
    <message id="textQuillonsDataFolder1WasMovedTo2WhileQuillonRa">
        <source>Quillon&apos;s data folder &quot;%1&quot; was moved to &quot;%2&quot; while Quillon ran</source>
        <translation>der Datenordner von Quillon „%1“ wurde nach „%2“ verschoben, während Quillon lief</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu">
        <source>%1, so nothing was written into what is there now. What Quillon had is kept in &quot;%2&quot;. Quit Quillon and start it again to go on</source>
        <translation>%1, daher wurde nichts in das geschrieben, was jetzt dort liegt. Was Quillon hatte, ist in „%2“ aufbewahrt. Beenden Sie Quillon und starten Sie es erneut, um weiterzuarbeiten</translation>
    </message>
    <message id="text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu">
        <source>%1, so nothing was written into what is there now. Quit Quillon and start it again to go on</source>
        <translation>%1, daher wurde nichts in das geschrieben, was jetzt dort liegt. Beenden Sie Quillon und starten Sie es erneut, um weiterzuarbeiten</translation>
    </message>
    <message id="textQuillonStoppedSavingChanges1">
        <source>Quillon stopped saving changes: %1.</source>
        <translation>Quillon speichert keine Änderungen mehr: %1.</translation>
    </message>
    <message id="textQuillonsDataFolderCannotBeWrittenSoNoChangeW">
        <source>Quillon&apos;s data folder cannot be written, so no change will be kept: %1</source>
        <translation>In den Datenordner von Quillon kann nicht geschrieben werden, daher wird keine Änderung gespeichert: %1</translation>
    </message>
    <message id="textAnotherQuillonIsUsingThisDataAndDoesNotAnswe">
        <source>Another Quillon is using this data and does not answer, so this one did not start: %1

Quit the other one, or wait until it has started, then try again.</source>
        <translation>Ein anderes Quillon verwendet diese Daten und antwortet nicht, daher wurde dieses nicht gestartet: %1

Beenden Sie das andere oder warten Sie, bis es gestartet ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message id="textTheDatabaseFileWasEmptySoTheEarlierProjectsW">
        <source>The database file was empty, so the earlier projects were not found; Quillon started as on its first start: %1

If you have a backup of the file, quit Quillon and put it back.</source>
        <translation>Die Datenbankdatei war leer, daher wurden die früheren Projekte nicht gefunden; Quillon wurde wie beim ersten Start gestartet: %1

Wenn Sie eine Sicherung der Datei haben, beenden Sie Quillon und stellen Sie sie wieder her.</translation>
    </message>
    <message id="textTheMediaFile1HasChangedSinceItsProjectWasMad">
        <source>The media file “%1” has changed since its project was made: it now lasts %2, where it lasted %3. The rows that end after %2 are marked.</source>
        <translation>Die Mediendatei „%1“ hat sich geändert, seit ihr Projekt angelegt wurde: Sie dauert jetzt %2, zuvor %3. Die Zeilen, die nach %2 enden, sind markiert.</translation>
    </message>
    <message id="textTheMediaFile1IsNotTheOneItsProjectWasMadeFro">
        <source>The media file “%1” is not the one its project was made from: it is now %2, where it was %3, and its length cannot be read.</source>
        <translation>Die Mediendatei „%1“ ist nicht die, aus der ihr Projekt angelegt wurde: Sie ist jetzt %2 groß, zuvor %3, und ihre Dauer lässt sich nicht lesen.</translation>
    </message>
    <message id="textThisRowEndsAfterTheMediaWhichNowLasts1">
        <source>This row ends after the media, which now lasts %1.</source>
        <translation>Diese Zeile endet nach dem Ende der Mediendatei, die jetzt %1 dauert.</translation>
    </message>
    <message id="textReadingThisFileWasCutOffWhenTheProgramEndedP">
        <source>Reading this file was cut off when the program ended. Press “Read the File Again” to read it from the start.</source>
        <translation>Das Einlesen dieser Datei wurde beim Beenden des Programms abgebrochen. Klicken Sie auf „Datei erneut einlesen“, um sie von vorn einzulesen.</translation>
    </message>
    <message id="textThisProjectWasWaitingInTheRunQueueWhenThePro">
        <source>This project was waiting in the run queue when the program ended. Start it to run it.</source>
        <translation>Dieses Projekt wartete beim Beenden des Programms in der Warteschlange. Starten Sie es, um es auszuführen.</translation>
    </message>
    <message id="textReadTheFileAgain">
        <source>Read the File Again</source>
        <translation>Datei erneut einlesen</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil">
        <source>The keychain did not keep the key: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Der Schlüsselbund hat den Schlüssel nicht gespeichert: Er wird verwendet, bis Quillon beendet wird, und beim nächsten Start erneut abgefragt.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePasswordItIsUsedUnti">
        <source>The keychain did not keep the password: it is used until Quillon quits, and asked for again at the next start.</source>
        <translation>Der Schlüsselbund hat das Passwort nicht gespeichert: Es wird verwendet, bis Quillon beendet wird, und beim nächsten Start erneut abgefragt.</translation>
    </message>
    <message id="textTheRealtimeServiceHearsTheSoundOfApplication">
        <source>The realtime service hears the sound of applications and the screen, not the microphone: choose an application or the screen as the source, or another engine for the microphone.</source>
        <translation>Der Echtzeitdienst hört den Ton von Anwendungen und des Bildschirms, nicht das Mikrofon: Wählen Sie eine Anwendung oder den Bildschirm als Quelle oder für das Mikrofon eine andere Engine.</translation>
    </message>
    <message id="textTheRecordingStoppedTheRealtimeServiceEndedTh">
        <source>The recording stopped: the realtime service ended the connection twice in a row. Start it again once the service answers.</source>
        <translation>Die Aufnahme wurde beendet: Der Echtzeitdienst hat die Verbindung zweimal hintereinander getrennt. Starten Sie sie erneut, sobald der Dienst antwortet.</translation>
    </message>
    <message id="textTheDatabaseFileCannotBeOpen">
        <source>The database file cannot be opened and was left as it is: %1

%2</source>
        <translation>Die Datenbankdatei kann nicht geöffnet werden und wurde unverändert gelassen: %1

%2</translation>
    </message>
    <message id="textNew">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="textWaiting">
        <source>Waiting</source>
        <translation>Wartend</translation>
    </message>
    <message id="textRunning">
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message id="textAudioExtractionFailed">
        <source>Audio extraction failed</source>
        <translation>Audioextraktion fehlgeschlagen</translation>
    </message>
    <message id="textWorking">
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message id="textNone">
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
    <message id="textThePlayerCouldNotApplyASett">
        <source>The player could not apply a setting: %1 (code %2, option &quot;%3&quot;).</source>
        <translation>Der Player konnte eine Einstellung nicht anwenden: %1 (Code %2, Option „%3“).</translation>
    </message>
    <message id="textTheDisplayCannotBeKeptAwake">
        <source>The display cannot be kept awake while video plays (code %1).</source>
        <translation>Der Bildschirm kann während der Videowiedergabe nicht wach gehalten werden (Code %1).</translation>
    </message>
    <message id="textTheTimeSpanIsTooShortToGiveEveryPartAtLeast1">
        <source>The time span is too short to give every part at least 1 ms. Nothing was changed.</source>
        <translation>Die Zeitspanne ist zu kurz, um jedem Teil mindestens 1 ms zu geben. Es wurde nichts geändert.</translation>
    </message>
    <message id="textSrt">
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message id="textHelp">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="textMoveToNewWindow">
        <source>Move to New Window</source>
        <translation>In neues Fenster verschieben</translation>
    </message>
    <message id="textCloseOtherTabs">
        <source>Close Other Tabs</source>
        <translation>Andere Tabs schließen</translation>
    </message>
    <message id="textCloseAllTabs">
        <source>Close All Tabs</source>
        <translation>Alle Tabs schließen</translation>
    </message>
    <message id="textMoveToMainWindow">
        <source>Move to Main Window</source>
        <translation>In Hauptfenster verschieben</translation>
    </message>
    <message id="textTheEditorOfThisProjectOpensHere">
        <source>The editor of this project opens here.</source>
        <translation>Der Editor dieses Projekts öffnet sich hier.</translation>
    </message>
    <message id="textUpdateAvailable">
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message id="textOpenDownloadPage">
        <source>Open Download Page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message id="textYouAreUpToDate">
        <source>You are up to date.</source>
        <translation>Sie sind auf dem neuesten Stand.</translation>
    </message>
    <message id="textCheckForUpdates">
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="textShareByMail">
        <source>Share by Mail</source>
        <translation>Per E-Mail teilen</translation>
    </message>
    <message id="textFeedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="textAllowUsageAnalytics">
        <source>Allow usage analytics</source>
        <translation>Nutzungsanalyse erlauben</translation>
    </message>
    <message id="textAllowErrorReporting">
        <source>Allow error reporting</source>
        <translation>Fehlerberichte erlauben</translation>
    </message>
    <message id="textKeepALocalLog">
        <source>Keep a local log</source>
        <translation>Lokales Protokoll führen</translation>
    </message>
    <message id="textTheEndLiesBeforeTheStart">
        <source>The end time lies before the start time.</source>
        <translation>Die Endzeit liegt vor der Startzeit.</translation>
    </message>
    <message id="textTimeRangeFormatHint">
        <source>Type a range as &quot;00:00:01,500 - 00:00:03,000&quot;.</source>
        <translation>Geben Sie einen Bereich als „00:00:01,500 - 00:00:03,000“ ein.</translation>
    </message>
    <message id="textWebAddressesCannotBeAddedYetDownloadingMedia">
        <source>Web addresses cannot be added yet: downloading media from the web is still being built. Download the file yourself, then add it here.</source>
        <translation>Webadressen können noch nicht hinzugefügt werden: Das Herunterladen von Medien aus dem Web ist noch im Aufbau. Laden Sie die Datei selbst herunter und fügen Sie sie dann hier hinzu.</translation>
    </message>
    <message id="textUpdateChecksNeedTheAddressOfAnUpdateFeedAndN">
        <source>Update checks need the address of an update feed, and none is set.</source>
        <translation>Die Suche nach Updates braucht die Adresse eines Update-Feeds, und es ist keine festgelegt.</translation>
    </message>
    <message id="textYourFeedbackIsKeptOnThisComputerInTheFileBel">
        <source>Your feedback is kept on this computer, in the file below. Nothing is sent anywhere and no one will reply; attach the file to a report of your own if you want someone to read it.</source>
        <translation>Ihr Feedback bleibt auf diesem Computer, in der Datei unten. Nichts wird gesendet, und niemand wird antworten; hängen Sie die Datei an einen eigenen Bericht an, wenn jemand sie lesen soll.</translation>
    </message>
    <message id="textSaveFeedback">
        <source>Save Feedback</source>
        <translation>Feedback speichern</translation>
    </message>
    <message id="textSaving">
        <source>Saving...</source>
        <translation>Wird gespeichert …</translation>
    </message>
    <message id="textSavedOnThisComputer">
        <source>Saved on this computer</source>
        <translation>Auf diesem Computer gespeichert</translation>
    </message>
    <message id="textTheDiarizationResultGaveNoRowASpeakerTheSpea">
        <source>The diarization result gave no row a speaker; the speaker list is unchanged.</source>
        <translation>Die Sprechererkennung hat keiner Zeile einen Sprecher zugewiesen; die Sprecherliste ist unverändert.</translation>
    </message>
    <message id="textUpdateFeedAddress">
        <source>Update feed address</source>
        <translation>Adresse des Update-Feeds</translation>
    </message>
    <message id="textTheUpdateFeedNeedsAnHttpsAddress">
        <source>The update feed needs an https:// address.</source>
        <translation>Der Update-Feed braucht eine https://-Adresse.</translation>
    </message>
    <message id="textUpdateCheckFailed">
        <source>Update check failed</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message id="textOnlyHttpsAndMailAddressesAreOpened">
        <source>Only https and mail addresses are opened.</source>
        <translation>Nur https- und E-Mail-Adressen werden geöffnet.</translation>
    </message>
    <message id="textTheSmtpPortMustBeFrom1To65535">
        <source>The SMTP port must be from 1 to 65535</source>
        <translation>Der SMTP-Port muss zwischen 1 und 65535 liegen</translation>
    </message>
    <message id="textTheKeychainDidNotKeepThePassword">
        <source>The keychain did not keep the password.</source>
        <translation>Der Schlüsselbund hat das Passwort nicht gespeichert.</translation>
    </message>
    <message id="textAutoCheckForUpdates">
        <source>Auto Check for Updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message id="textCheckForAvailableUpdatesEachTimeTheAppLaunch">
        <source>Check for available updates each time the app launches.</source>
        <translation>Bei jedem Start der App nach verfügbaren Updates suchen.</translation>
    </message>
    <message id="textGetYtDlpDebugInfo">
        <source>Get yt-dlp debug info</source>
        <translation>Debug-Infos von yt-dlp abrufen</translation>
    </message>
    <message id="textCheckEnvironment">
        <source>Check Environment</source>
        <translation>Umgebung prüfen</translation>
    </message>
    <message id="textForMostVideosTheFullVersionRequiresFfmpegToC">
        <source>For most videos the full version requires FFmpeg to combine video and audio. Install the ffmpeg package with your system&apos;s package manager.</source>
        <translation>Für die meisten Videos braucht die Vollversion FFmpeg, um Video und Audio zu kombinieren. Installieren Sie das Paket ffmpeg mit der Paketverwaltung Ihres Systems.</translation>
    </message>
    <message id="textCopyTheInstallCommand">
        <source>Copy the install command</source>
        <translation>Installationsbefehl kopieren</translation>
    </message>
    <message id="textTheFfmpegFfprobeAndDenoBinariesMustBeLocated">
        <source>The ffmpeg, ffprobe and deno binaries must be located in the same folder: yt-dlp is given that folder. deno is optional.</source>
        <translation>Die Programme ffmpeg, ffprobe und deno müssen im selben Ordner liegen: yt-dlp erhält diesen Ordner. deno ist optional.</translation>
    </message>
    <message id="textItIsRecommendedToSetCookiesUsingACookieFileA">
        <source>It is recommended to set cookies using a cookie file, as reading a browser&apos;s cookies can fail while the browser runs and may ask for the keyring password.</source>
        <translation>Es wird empfohlen, Cookies über eine Cookie-Datei festzulegen, da das Lesen der Browser-Cookies bei laufendem Browser fehlschlagen und nach dem Schlüsselbund-Passwort fragen kann.</translation>
    </message>
    <message id="textYoutubeRotatesAccountCookiesFrequentlyOnOpen">
        <source>YouTube rotates account cookies frequently on open browser tabs: export them from a private window and close that window afterwards.</source>
        <translation>YouTube erneuert Konto-Cookies in offenen Browser-Tabs häufig: Exportieren Sie sie aus einem privaten Fenster und schließen Sie dieses danach.</translation>
    </message>
    <message id="textYtDlpNotInstalled">
        <source>yt-dlp not installed</source>
        <translation>yt-dlp nicht installiert</translation>
    </message>
    <message id="textInstallItWithYourPackageManagerOrSetThePathO">
        <source>Install it with your package manager or set the path of your own yt-dlp in the Custom mode (for example: sudo apt install yt-dlp).</source>
        <translation>Installieren Sie es mit Ihrer Paketverwaltung oder legen Sie im Modus „Benutzerdefiniert“ den Pfad Ihres eigenen yt-dlp fest (zum Beispiel: sudo apt install yt-dlp).</translation>
    </message>
    <message id="textYtDlpCannotBeRunTheFileIsNotExecutable">
        <source>yt-dlp cannot be run: the file is not executable</source>
        <translation>yt-dlp kann nicht ausgeführt werden: Die Datei ist nicht ausführbar</translation>
    </message>
    <message id="textYtDlpDidNotAnswerInTime">
        <source>yt-dlp did not answer in time</source>
        <translation>yt-dlp hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message id="textOnlyHttpAndHttpsAddressesCanBeDownloaded">
        <source>Only http and https addresses can be downloaded</source>
        <translation>Nur http- und https-Adressen können heruntergeladen werden</translation>
    </message>
    <message id="textPleaseProvideTheVideoUrlYouWantToDownload">
        <source>Please provide the video URL you want to download</source>
        <translation>Bitte geben Sie die URL des Videos an, das Sie herunterladen möchten</translation>
    </message>
    <message id="textDownloadTaskAlreadyStarted">
        <source>Download task already started</source>
        <translation>Download bereits gestartet</translation>
    </message>
    <message id="textFfmpegIsNotInstalledInstallingItWillEnableAd">
        <source>FFmpeg is not installed; installing it will enable advanced formats such as merged video and audio and conversion to MP4.</source>
        <translation>FFmpeg ist nicht installiert; mit FFmpeg werden erweiterte Formate möglich, etwa zusammengeführtes Video und Audio und die Umwandlung in MP4.</translation>
    </message>
    <message id="textDisplaysHttpInteractionDebugInformationPrima">
        <source>Displays HTTP interaction debug information, primarily to check that cookies are sent. Cookie and authorization values are hidden.</source>
        <translation>Zeigt Debug-Infos zum HTTP-Austausch, vor allem um zu prüfen, ob Cookies gesendet werden. Cookie- und Autorisierungswerte werden verborgen.</translation>
    </message>
    <message id="textConvertToMp4">
        <source>Convert to MP4</source>
        <translation>In MP4 umwandeln</translation>
    </message>
    <message id="textAvailableFormats">
        <source>Available Formats</source>
        <translation>Verfügbare Formate</translation>
    </message>
    <message id="textClear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="textNotAvailableOnThisSystem">
        <source>Not available on this system.</source>
        <translation>Auf diesem System nicht verfügbar.</translation>
    </message>
    <message id="textOnDeviceTranslationIsNotAvailableOnThisCompu">
        <source>On-device translation is not available on this computer. Choose another translation engine for this project.</source>
        <translation>Übersetzung auf dem Gerät ist auf diesem Computer nicht verfügbar. Wählen Sie für dieses Projekt eine andere Übersetzungs-Engine.</translation>
    </message>
    <message id="textTheDesktopAsksWhenRecordingStarts">
        <source>The desktop asks when recording starts</source>
        <translation>Der Desktop fragt beim Start der Aufnahme nach</translation>
    </message>
    <message id="textLiveTranscriptionOfOtherApplicationsRecordsT">
        <source>Live transcription of other applications records the screen and their sound. On X11 the screen can be recorded without asking; on Wayland the desktop asks for your consent each time a recording starts.</source>
        <translation>Die Live-Transkription anderer Anwendungen nimmt den Bildschirm und deren Ton auf. Unter X11 kann der Bildschirm ohne Nachfrage aufgenommen werden; unter Wayland fragt der Desktop bei jedem Aufnahmestart nach Ihrer Zustimmung.</translation>
    </message>
    <message id="textLiveTranscriptionCanAlsoRecordTheSoundOfOthe">
        <source>Live transcription can also record the sound of other applications alone, without the screen. Detect checks that the sound server hands it over.</source>
        <translation>Die Live-Transkription kann auch nur den Ton anderer Anwendungen aufnehmen, ohne den Bildschirm. „Erkennen“ prüft, ob der Soundserver ihn herausgibt.</translation>
    </message>
    <message id="textOpenWithDefaultApplication">
        <source>Open with Default Application</source>
        <translation>Mit Standardanwendung öffnen</translation>
    </message>
    <message id="textOnlyTheFirst1OfTheFileAreShown">
        <source>Only the first %1 of the file are shown.</source>
        <translation>Nur die ersten %1 der Datei werden angezeigt.</translation>
    </message>
    <message id="textOneCueWasSkippedBecauseItsTimingLineCouldNot">
        <source>One cue was skipped because its timing line could not be read (line %1). The other cues were imported.</source>
        <translation>Ein Untertitel wurde übersprungen, weil seine Zeitzeile nicht lesbar war (Zeile %1). Die übrigen Untertitel wurden importiert.</translation>
    </message>
    <message id="textCueSettingsPositionSizeAlignmentWereLeftOutA">
        <source>Cue settings (position, size, alignment) were left out, as rows keep none: %1 (lines %2). The cues&apos; text and times were imported.</source>
        <translation>Untertiteleinstellungen (Position, Größe, Ausrichtung) wurden weggelassen, da Zeilen keine speichern: %1 (Zeilen %2). Text und Zeiten der Untertitel wurden importiert.</translation>
    </message>
    <message id="textCuesSkippedBecauseTheirTimingLinesCouldNotBe">
        <source>Cues skipped because their timing lines could not be read: %1 (lines %2). The other cues were imported.</source>
        <translation>Untertitel übersprungen, weil ihre Zeitzeilen nicht lesbar waren: %1 (Zeilen %2). Die übrigen Untertitel wurden importiert.</translation>
    </message>
    <message id="textSystemRecognizerPocketsphinx">
        <source>System recognizer (pocketsphinx)</source>
        <translation>Systemerkennung (pocketsphinx)</translation>
    </message>
    <message id="textSystemRecognizerModels">
        <source>System recognizer models</source>
        <translation>Modelle der Systemerkennung</translation>
    </message>
    <message id="textNoModelOfTheSystemRecognize">
        <source>No model of the system recognizer is installed for %1. Install the Debian package %2 to add it.</source>
        <translation>Für %1 ist kein Modell der Systemerkennung installiert. Installieren Sie das Debian-Paket %2, um es hinzuzufügen.</translation>
    </message>
    <message id="textTheSystemRecognizerHasNoMod">
        <source>The system recognizer has no model for %1; only languages whose model is installed can be used.</source>
        <translation>Die Systemerkennung hat kein Modell für %1; nur Sprachen mit installiertem Modell können verwendet werden.</translation>
    </message>
    <message id="textNoNetworkNeededTheSystemRecognizerPocketsphi">
        <source>No network needed: the system recognizer (pocketsphinx) and its English model are installed.</source>
        <translation>Kein Netzwerk nötig: Die Systemerkennung (pocketsphinx) und ihr englisches Modell sind installiert.</translation>
    </message>
    <message id="textUseTheSystemRecognizer">
        <source>Use the system recognizer</source>
        <translation>Systemerkennung verwenden</translation>
    </message>
    <message id="textToAddAWhisperCppModelFileBinYouAlreadyHavePr">
        <source>To add a whisper.cpp model file (.bin) you already have: Preferences › Models › WhisperCPP › Local › Add (.bin).</source>
        <translation>So fügen Sie eine vorhandene whisper.cpp-Modelldatei (.bin) hinzu: Einstellungen › Modelle › WhisperCPP › Lokal › Hinzufügen (.bin).</translation>
    </message>
    <message id="textTryAgain">
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="textCutPoints">
        <source>Cut points</source>
        <translation>Schnittpunkte</translation>
    </message>
    <message id="textTheFinishedFileCannotBeRead1">
        <source>the finished file cannot be read (%1)</source>
        <translation>die fertige Datei ist nicht lesbar (%1)</translation>
    </message>
    <message id="textTheFinishedFileLasts1InsteadOf2">
        <source>the finished file lasts %1 instead of %2</source>
        <translation>die fertige Datei dauert %1 statt %2</translation>
    </message>
    <message id="textTheExportCannotBeSavedOverTheMediaItIsMadeFr">
        <source>The export cannot be saved over the media it is made from (&quot;%1&quot;). Choose another name.</source>
        <translation>Der Export kann nicht über die Medien gespeichert werden, aus denen er entsteht („%1“). Wählen Sie einen anderen Namen.</translation>
    </message>
    <message id="textThisDesktopHasNoShareMenuForTextCopyTheRowsC">
        <source>This desktop has no share menu for text: copy the rows (Ctrl+C) and paste them where they should go.</source>
        <translation>Dieser Desktop hat kein Teilen-Menü für Text: Kopieren Sie die Zeilen (Strg+C) und fügen Sie sie dort ein, wo sie hingehören.</translation>
    </message>
    <message id="textLiveTranscriptionWith1IsNotAvailableOnThisCo">
        <source>Live transcription with %1 is not available on this computer.</source>
        <translation>Live-Transkription mit %1 ist auf diesem Computer nicht verfügbar.</translation>
    </message>
    <message id="textTheLiveModelCouldNotBeLoaded1">
        <source>The live model could not be loaded: %1</source>
        <translation>Das Live-Modell konnte nicht geladen werden: %1</translation>
    </message>
    <message id="textTheModelFile1In2IsMissingOrDamaged">
        <source>The model file %1 in %2 is missing or damaged.</source>
        <translation>Die Modelldatei %1 in %2 fehlt oder ist beschädigt.</translation>
    </message>
    <message id="textTheRecordingCouldNotStart1">
        <source>The recording could not start: %1</source>
        <translation>Die Aufnahme konnte nicht starten: %1</translation>
    </message>
    <message id="textTheRecordingStopped1">
        <source>The recording stopped: %1</source>
        <translation>Die Aufnahme wurde gestoppt: %1</translation>
    </message>
    <message id="textNoSoundServerAnswered1">
        <source>No sound server answered: %1</source>
        <translation>Kein Soundserver hat geantwortet: %1</translation>
    </message>
    <message id="textTheSoundServerStoppedAnswering">
        <source>The sound server stopped answering.</source>
        <translation>Der Soundserver antwortet nicht mehr.</translation>
    </message>
    <message id="textTheInputDevice1IsNotConnected">
        <source>The input device %1 is not connected.</source>
        <translation>Das Eingabegerät %1 ist nicht angeschlossen.</translation>
    </message>
    <message id="textTheInputDevice1WentAway">
        <source>The input device %1 went away.</source>
        <translation>Das Eingabegerät %1 ist nicht mehr verfügbar.</translation>
    </message>
    <message id="textTheRecordingFileCouldNotBeWritten1">
        <source>The recording file could not be written: %1</source>
        <translation>Die Aufnahmedatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message id="textTheDiskIsFullSoTheRecordingStoppedWhatWasRec">
        <source>The disk is full, so the recording stopped. What was recorded until then is kept in %1</source>
        <translation>Der Datenträger ist voll, daher wurde die Aufnahme gestoppt. Was bis dahin aufgenommen wurde, ist in %1 erhalten</translation>
    </message>
    <message id="textARecordingWasCutOffWhenTheProgramLastEndedWh">
        <source>A recording was cut off when the program last ended. What it recorded was recovered and kept: %1</source>
        <translation>Eine Aufnahme wurde beim letzten Beenden des Programms abgebrochen. Was sie aufgenommen hat, wurde wiederhergestellt und behalten: %1</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTimeSoTheR">
        <source>The realtime service did not get ready in time, so the recording was stopped.</source>
        <translation>Der Echtzeitdienst war nicht rechtzeitig bereit, daher wurde die Aufnahme gestoppt.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection">
        <source>The realtime service closed the connection.</source>
        <translation>Der Echtzeitdienst hat die Verbindung geschlossen.</translation>
    </message>
    <message id="textTheRowsWereChangedOutsideTheEditorSoItsUndoH">
        <source>The rows were changed outside the editor, so its undo history starts again from here.</source>
        <translation>Die Zeilen wurden außerhalb des Editors geändert, daher beginnt sein Rückgängig-Verlauf hier von vorn.</translation>
    </message>
    <message id="textEachCueGoesToTheRowWithItsStartAndEndTime">
        <source>Each cue goes to the row with its start and end time:</source>
        <translation>Jeder Untertitel geht an die Zeile mit seiner Start- und Endzeit:</translation>
    </message>
    <message id="textEachCueGoesToTheRowOfItsNumberCountedInTheTa">
        <source>Each cue goes to the row of its number, counted in the table from the top:</source>
        <translation>Jeder Untertitel geht an die Zeile seiner Nummer, in der Tabelle von oben gezählt:</translation>
    </message>
    <message id="textRow123Becomes4">
        <source>Row %1 (%2): “%3” becomes “%4”</source>
        <translation>Zeile %1 (%2): „%3“ wird zu „%4“</translation>
    </message>
    <message id="textCue12HasTheTimesOfNoRowAndIsLeftOut">
        <source>Cue %1 (%2) has the times of no row and is left out.</source>
        <translation>Untertitel %1 (%2) hat die Zeiten keiner Zeile und wird ausgelassen.</translation>
    </message>
    <message id="textCue12HasNoRowOfItsNumberAndIsLeftOut">
        <source>Cue %1 (%2) has no row of its number and is left out.</source>
        <translation>Für Untertitel %1 (%2) gibt es keine Zeile mit seiner Nummer; er wird ausgelassen.</translation>
    </message>
    <message id="textAnd1More">
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message id="textThereIsNothingToUndoYet">
        <source>There is nothing to undo yet.</source>
        <translation>Es gibt noch nichts rückgängig zu machen.</translation>
    </message>
    <message id="textTheRealtimeServiceCouldNotBeGivenTheSystemPr">
        <source>The realtime service could not be given the system prompt, so the recording was stopped: %1</source>
        <translation>Der Systemprompt konnte nicht an den Echtzeitdienst übergeben werden, daher wurde die Aufnahme gestoppt: %1</translation>
    </message>
    <message id="text1IsNotPlayingEveryProgramIsRecorded">
        <source>%1 is not playing: every program is recorded.</source>
        <translation>%1 gibt keinen Ton wieder: Alle Programme werden aufgenommen.</translation>
    </message>
    <message id="textTheProgram1IsNotRunning">
        <source>The program %1 is not running.</source>
        <translation>Das Programm %1 läuft nicht.</translation>
    </message>
    <message id="textTheProgram1Quit">
        <source>The program %1 quit.</source>
        <translation>Das Programm %1 wurde beendet.</translation>
    </message>
    <message id="textTheKeywordAlertEMailCouldNo">
        <source>The keyword alert e-mail could not be sent: %1</source>
        <translation>Die Stichwort-Benachrichtigung per E-Mail konnte nicht gesendet werden: %1</translation>
    </message>
    <message id="textThisIsNotAUsableEMailAddres">
        <source>This is not a usable e-mail address: %1</source>
        <translation>Dies ist keine verwendbare E-Mail-Adresse: %1</translation>
    </message>
    <message id="textTheRecordedWindowWasClosed">
        <source>The recorded window was closed.</source>
        <translation>Das aufgenommene Fenster wurde geschlossen.</translation>
    </message>
    <message id="textTheRecordedWindowChangedItsSize">
        <source>The recorded window changed its size.</source>
        <translation>Das aufgenommene Fenster hat seine Größe geändert.</translation>
    </message>
    <message id="textTheScreenSharingEnded1">
        <source>The screen sharing ended: %1</source>
        <translation>Die Bildschirmfreigabe wurde beendet: %1</translation>
    </message>
    <message id="textTheSharedScreenSendsNoPicture">
        <source>The shared screen sends no picture.</source>
        <translation>Der freigegebene Bildschirm sendet kein Bild.</translation>
    </message>
    <message id="textTheScreenSharingWasDeclined">
        <source>The screen sharing was declined.</source>
        <translation>Die Bildschirmfreigabe wurde abgelehnt.</translation>
    </message>
    <message id="textTheScreenSharingWasRefused1">
        <source>The screen sharing was refused: %1</source>
        <translation>Die Bildschirmfreigabe wurde verweigert: %1</translation>
    </message>
    <message id="textNoScreenSharingServiceAnswersOnThisDesktop">
        <source>No screen sharing service answers on this desktop.</source>
        <translation>Auf diesem Desktop antwortet kein Dienst für die Bildschirmfreigabe.</translation>
    </message>
    <message id="textTheScreenSharingServiceDidNotAnswerInTime">
        <source>The screen sharing service did not answer in time.</source>
        <translation>Der Dienst für die Bildschirmfreigabe hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message id="textTheScreenSharingServiceGrantedNoScreen">
        <source>The screen sharing service granted no screen.</source>
        <translation>Der Dienst für die Bildschirmfreigabe hat keinen Bildschirm freigegeben.</translation>
    </message>
    <message id="textChooseAgain">
        <source>Choose again</source>
        <translation>Erneut wählen</translation>
    </message>
    <message id="textLastSharedAWholeScreen">
        <source>Last shared: a whole screen</source>
        <translation>Zuletzt freigegeben: ein ganzer Bildschirm</translation>
    </message>
    <message id="textLastSharedAWindow">
        <source>Last shared: a window</source>
        <translation>Zuletzt freigegeben: ein Fenster</translation>
    </message>
    <message id="textTheDesktopAsksWhatToShareAtTheStart">
        <source>The desktop asks what to share at the start.</source>
        <translation>Der Desktop fragt beim Start, was freigegeben werden soll.</translation>
    </message>
    <message id="textTheRecordedDisplayIsNoLongerConnected">
        <source>The recorded display is no longer connected.</source>
        <translation>Der aufgenommene Bildschirm ist nicht mehr angeschlossen.</translation>
    </message>
    <message id="textTheWindowToRecordHasNoSize">
        <source>The window to record has no size.</source>
        <translation>Das aufzunehmende Fenster hat keine Größe.</translation>
    </message>
    <message id="textTheWindowToRecordLiesOutsideTheScreen">
        <source>The window to record lies outside the screen.</source>
        <translation>Das aufzunehmende Fenster liegt außerhalb des Bildschirms.</translation>
    </message>
    <message id="textTheScreenCannotBeRecorded1">
        <source>The screen cannot be recorded: %1</source>
        <translation>Der Bildschirm kann nicht aufgenommen werden: %1</translation>
    </message>
    <message id="textTheSoundTracksCouldNotBeMixedSoTheRecordingK">
        <source>The sound tracks could not be mixed, so the recording keeps them apart: %1</source>
        <translation>Die Audiospuren konnten nicht gemischt werden, daher hält die Aufnahme sie getrennt: %1</translation>
    </message>
    <message id="textPleaseEnterTheKeyOfTheRealtimeService">
        <source>Please enter the key of the realtime service.</source>
        <translation>Bitte den Schlüssel des Echtzeitdienstes eingeben.</translation>
    </message>
    <message id="textTheRealtimeServiceDidNotGetReadyInTime">
        <source>The realtime service did not get ready in time.</source>
        <translation>Der Echtzeitdienst war nicht rechtzeitig bereit.</translation>
    </message>
    <message id="textThisTranslationEngineCannotRunHereChooseAnot">
        <source>This translation engine cannot run here. Choose another translation engine for this project.</source>
        <translation>Diese Übersetzungs-Engine kann hier nicht laufen. Wählen Sie für dieses Projekt eine andere Übersetzungs-Engine.</translation>
    </message>
    <message id="textTheSoundServerHandsOverTheSoundOfOtherApplic">
        <source>The sound server hands over the sound of other applications: live transcription can record it.</source>
        <translation>Der Soundserver gibt den Ton anderer Anwendungen heraus: Die Live-Transkription kann ihn aufnehmen.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncoding">
        <source>Read as %1: the file does not name its encoding.</source>
        <translation>Gelesen als %1: Die Datei nennt ihre Kodierung nicht.</translation>
    </message>
    <message id="textNoCharacterSetReadsEveryByteOfThisFileSoItsT">
        <source>No character set reads every byte of this file, so its text is not known.</source>
        <translation>Kein Zeichensatz liest jedes Byte dieser Datei, daher ist ihr Text nicht bekannt.</translation>
    </message>
    <message id="textSomeCharactersHaveNoPlaceIn1SoTheFileWasSave">
        <source>Some characters have no place in %1, so the file was saved as UTF-8.</source>
        <translation>Einige Zeichen haben in %1 keinen Platz, daher wurde die Datei als UTF-8 gespeichert.</translation>
    </message>
    <message id="textNoSubtitleFormatForTheFileExtension1">
        <source>No subtitle format for the file extension &quot;%1&quot;</source>
        <translation>Kein Untertitelformat für die Dateiendung „%1“</translation>
    </message>
    <message id="textCueNumberIsNotAnIntegerOnLine1">
        <source>Cue number is not an integer on line %1</source>
        <translation>Die Untertitelnummer in Zeile %1 ist keine ganze Zahl</translation>
    </message>
    <message id="textUnreadableTimeLineOnLine1">
        <source>Unreadable time line on line %1</source>
        <translation>Unlesbare Zeitzeile in Zeile %1</translation>
    </message>
    <message id="textUnreadableTimeLineAtTheEndOfTheInput">
        <source>Unreadable time line at the end of the input</source>
        <translation>Unlesbare Zeitzeile am Ende der Datei</translation>
    </message>
    <message id="textCueEndsBeforeItStartsOnLine1">
        <source>Cue ends before it starts on line %1</source>
        <translation>Untertitel endet vor seinem Beginn, in Zeile %1</translation>
    </message>
    <message id="textCueEndsBeforeItStartsAtTheEndOfTheInput">
        <source>Cue ends before it starts at the end of the input</source>
        <translation>Untertitel endet vor seinem Beginn, am Ende der Datei</translation>
    </message>
    <message id="textCueWithoutTimingOrTextOnLine1">
        <source>Cue without timing or text on line %1</source>
        <translation>Untertitel ohne Zeit oder Text in Zeile %1</translation>
    </message>
    <message id="textCueWithoutTimingOrTextAtTheEndOfTheInput">
        <source>Cue without timing or text at the end of the input</source>
        <translation>Untertitel ohne Zeit oder Text am Ende der Datei</translation>
    </message>
    <message id="textCueWithoutTextAtIndex1">
        <source>Cue without text at index %1</source>
        <translation>Untertitel ohne Text an Position %1</translation>
    </message>
    <message id="textNotASubtitleFileOfThisFormat">
        <source>Not a subtitle file of this format</source>
        <translation>Keine Untertiteldatei dieses Formats</translation>
    </message>
    <message id="textThisSubFileHoldsSubtitlePicturesVobsubNotTex">
        <source>This .sub file holds subtitle pictures (VobSub), not text; only text subtitles can be read</source>
        <translation>Diese .sub-Datei enthält Untertitelbilder (VobSub), keinen Text; nur Textuntertitel können gelesen werden</translation>
    </message>
    <message id="textTheSubtitleFileEndsInTheMiddleOfACue">
        <source>The subtitle file ends in the middle of a cue</source>
        <translation>Die Untertiteldatei endet mitten in einem Untertitel</translation>
    </message>
    <message id="textTheTextIsNotValidInTheChosenTextEncoding">
        <source>The text is not valid in the chosen text encoding</source>
        <translation>Der Text ist in der gewählten Textkodierung nicht gültig</translation>
    </message>
    <message id="textThisSubtitleFormatHasNoTextForm">
        <source>This subtitle format has no text form</source>
        <translation>Dieses Untertitelformat hat keine Textform</translation>
    </message>
    <message id="textThisSubtitleFormatCanOnlyBeRead">
        <source>This subtitle format can only be read</source>
        <translation>Dieses Untertitelformat kann nur gelesen werden</translation>
    </message>
    <message id="textSrtTemplate">
        <source>SRT template</source>
        <translation>SRT-Vorlage</translation>
    </message>
    <message id="textTextWithSpeakers">
        <source>Text with speakers</source>
        <translation>Text mit Sprechern</translation>
    </message>
    <message id="textOriginalSize">
        <source>Original</source>
        <translation>Originalgröße</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoModelYetChooseOne">
        <source>Live transcription with %1 has no model yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Die Live-Transkription mit %1 hat noch kein Modell. Wählen Sie eines unter „%2“ im Abschnitt „%3“ der Live-Optionen.</translation>
    </message>
    <message id="textLiveTranscriptionWith1HasNoLanguageYetChoose">
        <source>Live transcription with %1 has no language yet. Choose one under “%2” in the “%3” section of the live options.</source>
        <translation>Die Live-Transkription mit %1 hat noch keine Sprache. Wählen Sie eine unter „%2“ im Abschnitt „%3“ der Live-Optionen.</translation>
    </message>
    <message id="textTheKeyringDoesNotAnswerSavedKeysOfTheTransla">
        <source>The keyring does not answer: saved keys (of the translation, transcription, e-mail and LLM services) cannot be read or saved now. If it asks for its password, answer it; otherwise restart the keyring or log in again. It is asked again in a few seconds.</source>
        <translation>Der Schlüsselbund antwortet nicht: Gespeicherte Schlüssel (der Übersetzungs-, Transkriptions-, E-Mail- und LLM-Dienste) können jetzt weder gelesen noch gespeichert werden. Fragt er nach seinem Passwort, geben Sie es ein; sonst starten Sie den Schlüsselbund neu oder melden Sie sich neu an. In einigen Sekunden wird er erneut gefragt.</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheKey1CheckTheKeyI">
        <source>The realtime service refused the key (%1). Check the key in the realtime settings.</source>
        <translation>Der Echtzeitdienst hat den Schlüssel abgelehnt (%1). Prüfen Sie den Schlüssel in den Echtzeit-Einstellungen.</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnection1">
        <source>The realtime service closed the connection: %1</source>
        <translation>Der Echtzeitdienst hat die Verbindung geschlossen: %1</translation>
    </message>
    <message id="textTheRealtimeServiceRefusedTheConnection1">
        <source>The realtime service refused the connection (%1).</source>
        <translation>Der Echtzeitdienst hat die Verbindung abgelehnt (%1).</translation>
    </message>
    <message id="textTheRealtimeServiceClosedTheConnectionBeforeI">
        <source>The realtime service closed the connection before it opened. Check the key and the address in the realtime settings.</source>
        <translation>Der Echtzeitdienst hat die Verbindung geschlossen, bevor sie offen war. Prüfen Sie Schlüssel und Adresse in den Echtzeit-Einstellungen.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceFailed1">
        <source>The connection to the realtime service failed: %1</source>
        <translation>Die Verbindung zum Echtzeitdienst ist fehlgeschlagen: %1</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatIsNotText">
        <source>The realtime service sent a message that is not text.</source>
        <translation>Der Echtzeitdienst hat eine Nachricht gesendet, die kein Text ist.</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceWasLost">
        <source>The connection to the realtime service was lost.</source>
        <translation>Die Verbindung zum Echtzeitdienst ist abgerissen.</translation>
    </message>
    <message id="textTheRealtimeServiceSentAMessageThatCouldNotBeRead1">
        <source>The realtime service sent a message that could not be read: %1</source>
        <translation>Der Echtzeitdienst hat eine Nachricht gesendet, die nicht gelesen werden konnte: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceHasEnded">
        <source>The connection to the realtime service has ended.</source>
        <translation>Die Verbindung zum Echtzeitdienst ist beendet.</translation>
    </message>
    <message id="textTheEventCouldNotBeWritten1">
        <source>The event could not be written: %1</source>
        <translation>Das Ereignis konnte nicht geschrieben werden: %1</translation>
    </message>
    <message id="textTheConnectionToTheRealtimeServiceIsNotOpen">
        <source>The connection to the realtime service is not open.</source>
        <translation>Die Verbindung zum Echtzeitdienst ist nicht offen.</translation>
    </message>
    <message id="textWindows200PixelsHighOrLessAreNotListed1">
        <source>Windows 200 pixels high or less are not listed (%1).</source>
        <translation>Fenster mit 200 Pixeln Höhe oder weniger sind nicht aufgeführt (%1).</translation>
    </message>
    <message id="textNoWindowOf1CanBeRecordedWindows200PixelsHigh">
        <source>No window of %1 can be recorded: windows 200 pixels high or less are left out. Make one taller, or record a screen instead.</source>
        <translation>Kein Fenster von %1 kann aufgenommen werden: Fenster mit 200 Pixeln Höhe oder weniger werden ausgelassen. Vergrößern Sie eines oder nehmen Sie stattdessen einen Bildschirm auf.</translation>
    </message>
    <message id="textTheProgram1ShowsNoWindowToRecordOpenOneOrRec">
        <source>The program %1 shows no window to record. Open one, or record a screen instead.</source>
        <translation>Das Programm %1 zeigt kein Fenster zum Aufnehmen. Öffnen Sie eines oder nehmen Sie stattdessen einen Bildschirm auf.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseAnExport">
        <source>The automatic export of “%1” did not run: choose an export folder in its automation settings.</source>
        <translation>Der automatische Export von „%1“ wurde nicht ausgeführt: Wählen Sie in den Automatisierungseinstellungen einen Exportordner.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunItsExportFolde">
        <source>The automatic export of “%1” did not run: its export folder %2 cannot be reached.</source>
        <translation>Der automatische Export von „%1“ wurde nicht ausgeführt: Der Exportordner %2 ist nicht erreichbar.</translation>
    </message>
    <message id="textTheAutomaticExportOf1DidNotRunChooseWhatToEx">
        <source>The automatic export of “%1” did not run: choose what to export in its automation settings.</source>
        <translation>Der automatische Export von „%1“ wurde nicht ausgeführt: Wählen Sie in den Automatisierungseinstellungen, was exportiert werden soll.</translation>
    </message>
    <message id="textBase">
        <source>Base</source>
        <translation>Standard</translation>
    </message>
    <message id="textBuild">
        <source>Build</source>
        <translation>Build-Nr.</translation>
    </message>
    <message id="textHopeToImproveYourProductivity">
        <source>Hope to improve your productivity.</source>
        <translation>Wir hoffen, Ihre Produktivität zu steigern.</translation>
    </message>
    <message id="textTrimFillerWords">
        <source>Trim filler words</source>
        <translation>Füllwörter entfernen</translation>
    </message>
    <message id="textMergeRowsIntoSentences">
        <source>Merge rows into sentences</source>
        <translation>Zeilen zu Sätzen zusammenführen</translation>
    </message>
    <message id="textUpperCaseSpeakerNames">
        <source>Upper-case speaker names</source>
        <translation>Sprechernamen in Großbuchstaben</translation>
    </message>
    <message id="textColumns">
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message id="textUntranslatedRows">
        <source>Untranslated Rows</source>
        <translation>Unübersetzte Zeilen</translation>
    </message>
    <message id="textTranslateAllRows">
        <source>Translate All Rows</source>
        <translation>Alle Zeilen übersetzen</translation>
    </message>
    <message id="textPreviousScene">
        <source>Previous Scene</source>
        <translation>Vorherige Szene</translation>
    </message>
    <message id="textNextScene">
        <source>Next Scene</source>
        <translation>Nächste Szene</translation>
    </message>
    <message id="textShowTranslation">
        <source>Show Translation</source>
        <translation>Übersetzung anzeigen</translation>
    </message>
    <message id="textWaveformSettings">
        <source>Waveform Settings</source>
        <translation>Wellenform-Einstellungen</translation>
    </message>
    <message id="textPreviewLeftOfTheTable">
        <source>Preview Left of the Table</source>
        <translation>Vorschau links der Tabelle</translation>
    </message>
    <message id="textPreviewRightOfTheTable">
        <source>Preview Right of the Table</source>
        <translation>Vorschau rechts der Tabelle</translation>
    </message>
    <message id="textDrive">
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message id="textSymbolicLink">
        <source>Symbolic Link</source>
        <translation>Symbolischer Link</translation>
    </message>
    <message id="textLookIn">
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message id="textFileName">
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message id="textFilesOfType">
        <source>Files of type:</source>
        <translation>Dateitypen:</translation>
    </message>
    <message id="textForward">
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message id="textParentDirectory">
        <source>Parent Directory</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message id="textCreateNewFolder">
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message id="textNewFolder">
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message id="textListView">
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message id="textDetailView">
        <source>Detail View</source>
        <translation>Detailansicht</translation>
    </message>
    <message id="textDateModified">
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message id="textAllFiles">
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message id="textComputer">
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message id="textChoose">
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message id="textDirectory">
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message id="textRecentPlaces">
        <source>Recent Places</source>
        <translation>Zuletzt besuchte Orte</translation>
    </message>
    <message id="textSaveAs">
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message id="textNo">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="textShowHiddenFiles">
        <source>Show hidden files</source>
        <translation>Versteckte Dateien anzeigen</translation>
    </message>
    <message id="textDiscard">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="textEachChunkHoldsExactlyTheFramesOfItsRange">
        <source>Each chunk holds exactly the frames of its range: only the frames from a cut to the next key frame and a few before its end are encoded, the rest is copied as it is (media that cannot be copied so is encoded whole).</source>
        <translation>Jeder Abschnitt enthält genau die Bilder seines Bereichs: Nur die Bilder von einem Schnitt bis zum nächsten Keyframe und einige vor seinem Ende werden kodiert, der Rest wird unverändert kopiert (Medien, die sich so nicht kopieren lassen, werden ganz neu kodiert).</translation>
    </message>
    <message id="textThePictureWasEncodedAs1NoEncoderForTheSour">
        <source>The picture was encoded as %1: no encoder for the source&apos;s picture is installed.</source>
        <translation>Das Bild wurde als %1 kodiert: Für das Bild der Quelle ist kein Encoder installiert.</translation>
    </message>
    <message id="textTheFileIsNow1">
        <source>The file is now %1.</source>
        <translation>Die Datei ist jetzt %1 groß.</translation>
    </message>
    <message id="textTheFileIsNow1Long2">
        <source>The file is now %1 long, %2.</source>
        <translation>Die Datei ist jetzt %1 lang, %2.</translation>
    </message>
    <message id="textTheFileChangedAfterThisProjectWasMadeFromItT">
        <source>The file changed after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Die Datei hat sich geändert, nachdem dieses Projekt aus ihr erstellt wurde: Das Projekt enthält, was die Datei vorher enthielt. Fügen Sie die Datei erneut hinzu, um ein Projekt der Datei in ihrem jetzigen Zustand zu erhalten.</translation>
    </message>
    <message id="textTheFileBecameShorterAfterThisProjectWasMadeF">
        <source>The file became shorter after this project was made from it: the project holds what the file held before. Add the file again for a project of it as it is now.</source>
        <translation>Die Datei ist kürzer geworden, nachdem dieses Projekt aus ihr erstellt wurde: Das Projekt enthält, was die Datei vorher enthielt. Fügen Sie die Datei erneut hinzu, um ein Projekt der Datei in ihrem jetzigen Zustand zu erhalten.</translation>
    </message>
    <message id="textQuillonIsQuittingSoNothingWasOpenedStartItAg">
        <source>Quillon is quitting, so nothing was opened. Start it again once it has ended.</source>
        <translation>Quillon wird gerade beendet, daher wurde nichts geöffnet. Starten Sie es erneut, sobald es beendet ist.</translation>
    </message>
    <message id="textTheKeychainDidNotKeepTheKeySoItIsNotStored">
        <source>The keychain did not keep the key, so it is not stored.</source>
        <translation>Der Schlüsselbund hat den Schlüssel nicht gespeichert; er ist nicht hinterlegt.</translation>
    </message>
    <message id="textThisIsTheFileTheProject1WasMadeFrom">
        <source>This is the file the project “%1” was made from.</source>
        <translation>Aus dieser Datei wurde das Projekt „%1“ erstellt.</translation>
    </message>
    <message id="text1AlreadyExistsDoYouWantToReplaceIt">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message id="textTheseFilesAlreadyExist1DoYouWantToReplaceThe">
        <source>These files already exist:
%1
Do you want to replace them?</source>
        <translation>Diese Dateien sind bereits vorhanden:
%1
Möchten Sie sie ersetzen?</translation>
    </message>
    <message id="text1DoesNotReadThisFile">
        <source>%1 (does not read this file)</source>
        <translation>%1 (liest diese Datei nicht)</translation>
    </message>
    <message id="textReadAs1Edited">
        <source>Read as %1, edited</source>
        <translation>Gelesen als %1, bearbeitet</translation>
    </message>
    <message id="textReadAgain">
        <source>Read Again</source>
        <translation>Erneut lesen</translation>
    </message>
    <message id="textTheRowsOf1WereChangedAfterTheFileWasReadRead">
        <source>The rows of %1 were changed after the file was read. Reading it again as %2 makes its rows anew; the changed rows stay as the version “%3”.</source>
        <translation>Die Zeilen von %1 wurden geändert, nachdem die Datei gelesen wurde. Erneutes Lesen als %2 erstellt die Zeilen neu; die geänderten Zeilen bleiben als Version „%3“ erhalten.</translation>
    </message>
    <message id="text1CannotBeReadAs2SomeOfItsBytesAreNoTextInIt">
        <source>%1 cannot be read as %2: some of its bytes are no text in it.</source>
        <translation>%1 kann nicht als %2 gelesen werden: Einige seiner Bytes ergeben darin keinen Text.</translation>
    </message>
    <message id="textReadAs1AsChosen">
        <source>Read as %1, as chosen.</source>
        <translation>Gelesen als %1, wie gewählt.</translation>
    </message>
    <message id="textReadAs1TheFileDoesNotNameItsEncodingReopenWi">
        <source>Read as %1: the file does not name its encoding. Reopen with Encoding in the project&apos;s menu reads it in another.</source>
        <translation>Gelesen als %1: Die Datei nennt ihre Kodierung nicht. „Mit Kodierung erneut öffnen“ im Menü des Projekts liest sie in einer anderen.</translation>
    </message>
    <message id="textReopenWithEncoding">
        <source>Reopen with Encoding…</source>
        <translation>Mit Kodierung erneut öffnen…</translation>
    </message>
    <message id="textNothingWasReplacedNoShownRowHolds1">
        <source>Nothing was replaced: no shown row holds “%1”.</source>
        <translation>Nichts wurde ersetzt: Keine angezeigte Zeile enthält „%1“.</translation>
    </message>
    <message id="textTheFileIsEmptyItHoldsNoSubtitles">
        <source>The file is empty: it holds no subtitles.</source>
        <translation>Die Datei ist leer: Sie enthält keine Untertitel.</translation>
    </message>
    <message id="textNoSubtitleCouldBeReadFromTheFileItHoldsNoTim">
        <source>No subtitle could be read from the file: it holds no timed cue.</source>
        <translation>Aus der Datei konnte kein Untertitel gelesen werden: Sie enthält keinen Untertitel mit Zeitangabe.</translation>
    </message>
    <message id="textNotAddedAsAProjectIsMadeOnlyFromAudioAndVide">
        <source>Not added, as a project is made only from audio and video files and from SRT and FCPXML subtitle files:</source>
        <translation>Nicht hinzugefügt, da ein Projekt nur aus Audio- und Videodateien sowie aus SRT- und FCPXML-Untertiteldateien entsteht:</translation>
    </message>
    <message id="textTheFolder1CannotBeWritten2">
        <source>the folder “%1” cannot be written (%2)</source>
        <translation>der Ordner „%1“ kann nicht beschrieben werden (%2)</translation>
    </message>
    <message id="textTheClipCouldNotBeMade">
        <source>The clip could not be made.</source>
        <translation>Der Clip konnte nicht erstellt werden.</translation>
    </message>
    <message id="textThePlayerCannotShowTheSubtitlesTheirFileCoul">
        <source>The player cannot show the subtitles: their file could not be written. %1</source>
        <translation>Der Player kann die Untertitel nicht zeigen: Ihre Datei konnte nicht geschrieben werden. %1</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedStartI">
        <source>The last run was cut off when the program ended. Start it to run it again.</source>
        <translation>Der letzte Durchlauf wurde beim Beenden des Programms abgebrochen. Starten Sie das Projekt, um ihn erneut auszuführen.</translation>
    </message>
    <message id="textTheLastRunWasCutOffWhenTheProgramEndedTheRow">
        <source>The last run was cut off when the program ended; the rows it had stored are kept. Start it to go on from where it stopped.</source>
        <translation>Der letzte Durchlauf wurde beim Beenden des Programms abgebrochen; die Zeilen, die er gespeichert hatte, bleiben erhalten. Starten Sie das Projekt, um dort weiterzumachen, wo er aufgehört hat.</translation>
    </message>
    <message id="textTheSnapshotWasNotMade1">
        <source>The snapshot was not made: %1</source>
        <translation>Der Snapshot wurde nicht erstellt: %1</translation>
    </message>
    <message id="textYourChangeWasNotSaved1">
        <source>Your change was not saved: %1</source>
        <translation>Ihre Änderung wurde nicht gespeichert: %1</translation>
    </message>
    <message id="textThisFileWasAddedAsAProjectAndWaitsForIt1">
        <source>This file was added as a project and waits for it: %1</source>
        <translation>Diese Datei wurde als Projekt hinzugefügt und wartet darauf: %1</translation>
    </message>
    <message id="textTheseFilesWereAddedAsProjectsAndWaitForIt1">
        <source>These files were added as projects and wait for it: %1</source>
        <translation>Diese Dateien wurden als Projekte hinzugefügt und warten darauf: %1</translation>
    </message>
    <message id="textTheFileCannotBeSavedOverTheMediaOfTheProject">
        <source>The file cannot be saved over the media of the project &quot;%2&quot; (&quot;%1&quot;). Choose another name.</source>
        <translation>Die Datei kann nicht über die Mediendatei des Projekts „%2“ gespeichert werden („%1“). Wählen Sie einen anderen Namen.</translation>
    </message>
    <message id="textTheServerAtTheAddressRefusedTheConnection">
        <source>The server at the address refused the connection.</source>
        <translation>Der Server der Adresse hat die Verbindung abgelehnt.</translation>
    </message>
    <message id="textTheServerNameOfTheAddressIsNotKnownCheckTheA">
        <source>The server name of the address is not known: check the address and the network.</source>
        <translation>Der Servername der Adresse ist nicht bekannt: Prüfen Sie die Adresse und das Netzwerk.</translation>
    </message>
    <message id="textTheServerDidNotAnswerInTime">
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message id="textThePageOfTheAddressIsNotThereHttp404">
        <source>The page of the address is not there (HTTP 404).</source>
        <translation>Die Seite der Adresse gibt es nicht (HTTP 404).</translation>
    </message>
    <message id="textTheServerDoesNotAllowThisPageToBeRead">
        <source>The server does not allow this page to be read.</source>
        <translation>Der Server erlaubt nicht, diese Seite zu lesen.</translation>
    </message>
    <message id="textTheDownloaderFindsNoMediaAtThisAddress">
        <source>The downloader finds no media at this address.</source>
        <translation>Das Download-Programm findet unter dieser Adresse keine Medien.</translation>
    </message>
    <message id="textTheDownloaderCouldNotFetchTheMediaAtThisAddr">
        <source>The downloader could not fetch the media at this address; what it answered is in the download log.</source>
        <translation>Das Download-Programm konnte die Medien unter dieser Adresse nicht abrufen; seine Antwort steht im Download-Protokoll.</translation>
    </message>
    <message id="textTheDownloaderEndedWithoutTheFileItNamed1">
        <source>The downloader ended without the file it named: %1</source>
        <translation>Das Download-Programm endete ohne die genannte Datei: %1</translation>
    </message>
    <message id="textArrayAndStringLookupFirstLastCountByIndex">
        <source>Array and string lookup (first, last, count, by index)</source>
        <translation>Zugriff auf Listen und Texte (first, last, count, nach Index)</translation>
    </message>
    <message id="textUsingTheControlCharacterToPreserveWhitespace">
        <source>Using the &apos;+&apos; control character to preserve whitespace before.</source>
        <translation>Mit dem Steuerzeichen „+“ bleiben Leerzeichen davor erhalten.</translation>
    </message>
    <message id="textUsingTheControlCharacterToTrimWhitespaceAfte">
        <source>Using the &apos;-&apos; control character to trim whitespace after.</source>
        <translation>Mit dem Steuerzeichen „-“ werden Leerzeichen danach entfernt.</translation>
    </message>
    <message id="textWhereExpressionToFilterOutElementsOnWhichThi">
        <source>Where expression to filter out elements on which this expression evaluates to false.</source>
        <translation>Ein where-Ausdruck filtert die Elemente heraus, für die er falsch ergibt.</translation>
    </message>
    <message id="textTheForBlockSetsAFewVariablesAvailableWithinT">
        <source>The for block sets a few variables available within the loop.</source>
        <translation>Der for-Block stellt in der Schleife einige Variablen bereit.</translation>
    </message>
    <message id="textTrueIfThisIsTheFirstTimeThroughTheLoop">
        <source>True if this is the first time through the loop</source>
        <translation>wahr beim ersten Durchlauf der Schleife</translation>
    </message>
    <message id="textTrueIfThisIsTheLastTimeThroughTheLoop">
        <source>True if this is the last time through the loop</source>
        <translation>wahr beim letzten Durchlauf der Schleife</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop1Indexed">
        <source>The current iteration of the loop (1 indexed)</source>
        <translation>der aktuelle Durchlauf der Schleife (ab 1 gezählt)</translation>
    </message>
    <message id="textTheCurrentIterationOfTheLoop0Indexed">
        <source>The current iteration of the loop (0 indexed)</source>
        <translation>der aktuelle Durchlauf der Schleife (ab 0 gezählt)</translation>
    </message>
    <message id="textTheTotalLengthOfTheLoop">
        <source>The total length of the loop</source>
        <translation>die Gesamtzahl der Durchläufe</translation>
    </message>
    <message id="textIfOrIfnot">
        <source>If or ifnot</source>
        <translation>if oder ifnot</translation>
    </message>
    <message id="textForCommentsNotIncludedInTheTemplateOutput">
        <source>for comments not included in the template output</source>
        <translation>für Kommentare, die nicht in die Ausgabe der Vorlage kommen</translation>
    </message>
    <message id="textThumbnailsMustFirstBeMadeInTheSubtitleEditor">
        <source>Thumbnails must first be made in the subtitle editor</source>
        <translation>Die Vorschaubilder müssen zuerst im Untertitel-Editor erstellt werden</translation>
    </message>
    <message id="textTemplate1">
        <source>Template %1</source>
        <translation>Vorlage %1</translation>
    </message>
    <message id="textMedium">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="textSrtFormat">
        <source>SRT Format</source>
        <translation>SRT-Format</translation>
    </message>
    <message id="textNProjects" numerus="yes">
        <source>%n projects</source>
        <translation><numerusform>%n Projekt</numerusform><numerusform>%n Projekte</numerusform></translation>
    </message>
    <message id="textNEditorsToOpen" numerus="yes">
        <source>Open %n editors?</source>
        <translation><numerusform>%n Editor öffnen?</numerusform><numerusform>%n Editoren öffnen?</numerusform></translation>
    </message>
    <message id="textNRows" numerus="yes">
        <source>%n rows</source>
        <translation><numerusform>%n Zeile</numerusform><numerusform>%n Zeilen</numerusform></translation>
    </message>
    <message id="textNChunks" numerus="yes">
        <source>%n chunks</source>
        <translation><numerusform>%n Abschnitt</numerusform><numerusform>%n Abschnitte</numerusform></translation>
    </message>
    <message id="textNItems" numerus="yes">
        <source>%n items</source>
        <translation><numerusform>%n Eintrag</numerusform><numerusform>%n Einträge</numerusform></translation>
    </message>
    <message id="textNModels" numerus="yes">
        <source>%n models</source>
        <translation><numerusform>%n Modell</numerusform><numerusform>%n Modelle</numerusform></translation>
    </message>
    <message id="textTools">
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message id="textScrollToTheLastRow">
        <source>Scroll to the last row</source>
        <translation>Zur letzten Zeile blättern</translation>
    </message>
    <message id="textDecrease">
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message id="textIncrease">
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message id="textShowOrHideThePlayerControls">
        <source>Show or hide the player controls</source>
        <translation>Wiedergabesteuerung ein- oder ausblenden</translation>
    </message>
    <message id="textRefusedToDownloadFrom1OnlyHttpsAddressesAreA">
        <source>Refused to download from %1: only https addresses are allowed.</source>
        <translation>Herunterladen von %1 abgelehnt: Nur https-Adressen sind erlaubt.</translation>
    </message>
    <message id="textCannotWriteTheModelFile1">
        <source>Cannot write the model file: %1</source>
        <translation>Die Modelldatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsTooSmall1BytesToBeAModel">
        <source>The downloaded file is too small (%1 bytes) to be a model.</source>
        <translation>Die heruntergeladene Datei ist zu klein (%1 Bytes), um ein Modell zu sein.</translation>
    </message>
    <message id="textCannotReadTheModelFile1">
        <source>Cannot read the model file: %1</source>
        <translation>Die Modelldatei kann nicht gelesen werden: %1</translation>
    </message>
    <message id="textTheDownloadedFileIsDamagedItsChecksumDoesNot">
        <source>The downloaded file is damaged: its checksum does not match the published one. Nothing was replaced.</source>
        <translation>Die heruntergeladene Datei ist beschädigt: Ihre Prüfsumme stimmt nicht mit der veröffentlichten überein. Es wurde nichts ersetzt.</translation>
    </message>
    <message id="textTheDownloadedFileIsNotAUsableModel1">
        <source>The downloaded file is not a usable model: %1</source>
        <translation>Die heruntergeladene Datei ist kein verwendbares Modell: %1</translation>
    </message>
    <message id="textCannotMoveTheModelFileIntoPlace1">
        <source>Cannot move the model file into place: %1</source>
        <translation>Die Modelldatei kann nicht an ihren Platz verschoben werden: %1</translation>
    </message>
    <message id="textTheModelDownloadBrokeOff">
        <source>The model download broke off.</source>
        <translation>Das Herunterladen des Modells wurde abgebrochen.</translation>
    </message>
    <message id="textTheModelServerAnswered1For2">
        <source>The model server answered %1 for %2.</source>
        <translation>Der Modellserver antwortete %1 für %2.</translation>
    </message>
    <message id="textTheModelServerSentTheDownloadOnToAnotherAddr">
        <source>The model server sent the download on to another address (%1), which is not allowed.</source>
        <translation>Der Modellserver hat das Herunterladen an eine andere Adresse (%1) weitergeleitet, was nicht erlaubt ist.</translation>
    </message>
    <message id="textTheModelDownloadIsIncomplete1Of2BytesArrived">
        <source>The model download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Das Modell wurde nicht vollständig heruntergeladen: %1 von %2 Bytes kamen an.</translation>
    </message>
    <message id="textTheModelSFileName1IsNotAllowed">
        <source>The model&apos;s file name &quot;%1&quot; is not allowed.</source>
        <translation>Der Dateiname des Modells „%1“ ist nicht erlaubt.</translation>
    </message>
    <message id="textNoChecksumIsKnownFor1SoItCannotBeDownloadedS">
        <source>No checksum is known for %1, so it cannot be downloaded safely.</source>
        <translation>Für %1 ist keine Prüfsumme bekannt, daher kann es nicht sicher heruntergeladen werden.</translation>
    </message>
    <message id="textModelFileNotFound">
        <source>model file not found</source>
        <translation>Modelldatei nicht gefunden</translation>
    </message>
    <message id="textNotAModelFileAFolderOrASpecialFile">
        <source>not a model file (a folder or a special file)</source>
        <translation>keine Modelldatei (ein Ordner oder eine Spezialdatei)</translation>
    </message>
    <message id="textModelFileIsEmpty0Bytes">
        <source>model file is empty (0 bytes)</source>
        <translation>Modelldatei ist leer (0 Bytes)</translation>
    </message>
    <message id="textModelFileNotReadablePermissionDenied">
        <source>model file not readable (permission denied)</source>
        <translation>Modelldatei nicht lesbar (Zugriff verweigert)</translation>
    </message>
    <message id="textNotAGGUFModelFile">
        <source>not a GGUF model file</source>
        <translation>keine GGUF-Modelldatei</translation>
    </message>
    <message id="textTheRequestGotNoDataFor1SecondsAndWasEnded">
        <source>The request got no data for %1 seconds and was ended.</source>
        <translation>Die Anfrage erhielt %1 Sekunden lang keine Daten und wurde beendet.</translation>
    </message>
    <message id="textTheRole1GotNoAnswerFor2OfNRequest3" numerus="yes">
        <source>The role “%1” got no answer for %2 of %n requests: %3</source>
        <translation><numerusform>Die Rolle „%1“ hat auf %2 von %n Anfrage keine Antwort erhalten: %3</numerusform><numerusform>Die Rolle „%1“ hat auf %2 von %n Anfragen keine Antwort erhalten: %3</numerusform></translation>
    </message>
    <message id="textTheServiceAnsweredWithAnEmptyText">
        <source>the service answered with an empty text</source>
        <translation>der Dienst antwortete mit einem leeren Text</translation>
    </message>
    <message id="textTheServiceSAnswerIs1CharactersLongForATextOf">
        <source>the service&apos;s answer is %1 characters long, for a text of %2 characters</source>
        <translation>die Antwort des Dienstes ist %1 Zeichen lang, für einen Text von %2 Zeichen</translation>
    </message>
    <message id="textTheMemoWouldBe1CharactersLongMoreThanThe2AMe">
        <source>The memo would be %1 characters long, more than the %2 a memo holds; it was left as it was.</source>
        <translation>Die Notiz wäre %1 Zeichen lang, mehr als die %2, die eine Notiz fasst; sie blieb, wie sie war.</translation>
    </message>
    <message id="textTheTestSAnswerIsNoTranslation1">
        <source>The test&apos;s answer is no translation: %1</source>
        <translation>Die Antwort auf den Test ist keine Übersetzung: %1</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole1Expect2">
        <source>This video must be encoded whole (%1): expect %2.</source>
        <translation>Dieses Video muss ganz neu kodiert werden (%1): rechnen Sie mit %2.</translation>
    </message>
    <message id="text1Video">
        <source>%1 video</source>
        <translation>%1-Video</translation>
    </message>
    <message id="textOpenGroupsOfPictures">
        <source>open groups of pictures</source>
        <translation>offene Bildgruppen (GOP)</translation>
    </message>
    <message id="textARotatedPicture">
        <source>a rotated picture</source>
        <translation>ein gedrehtes Bild</translation>
    </message>
    <message id="textAnInterlacedPicture">
        <source>an interlaced picture</source>
        <translation>ein Bild im Zeilensprungverfahren</translation>
    </message>
    <message id="textAnUncommonPictureFormat">
        <source>an uncommon picture format</source>
        <translation>ein ungewöhnliches Bildformat</translation>
    </message>
    <message id="textAnUncommonProfile">
        <source>an uncommon profile</source>
        <translation>ein ungewöhnliches Profil</translation>
    </message>
    <message id="text1Container">
        <source>%1 container</source>
        <translation>%1-Container</translation>
    </message>
    <message id="textOutputInAnotherFileType">
        <source>output in another file type</source>
        <translation>Ausgabe in einem anderen Dateityp</translation>
    </message>
    <message id="textThePictureIsNotTheFirstStream">
        <source>the picture is not the first stream</source>
        <translation>das Bild ist nicht der erste Stream</translation>
    </message>
    <message id="textAboutNMin" numerus="yes">
        <source>about %n min</source>
        <translation><numerusform>etwa %n Min.</numerusform><numerusform>etwa %n Min.</numerusform></translation>
    </message>
    <message id="textAboutNS" numerus="yes">
        <source>about %n s</source>
        <translation><numerusform>etwa %n s</numerusform><numerusform>etwa %n s</numerusform></translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeFetched1">
        <source>The online model catalogue could not be fetched: %1</source>
        <translation>Der Online-Modellkatalog konnte nicht abgerufen werden: %1</translation>
    </message>
    <message id="textTheOnlineModelCatalogueCouldNotBeRead">
        <source>The online model catalogue could not be read.</source>
        <translation>Der Online-Modellkatalog konnte nicht gelesen werden.</translation>
    </message>
    <message id="textTheDeepgramServiceAnsweredHTTP1">
        <source>The Deepgram service answered HTTP %1.</source>
        <translation>Der Deepgram-Dienst antwortete mit HTTP %1.</translation>
    </message>
    <message id="textNoAnswerWritten1">
        <source>No answer written: %1</source>
        <translation>Keine Antwort eingetragen: %1</translation>
    </message>
    <message id="textTheTranscriptionOf1Stopped2TheRowsItHadWritt">
        <source>The transcription of &quot;%1&quot; stopped: %2. The rows it had written are kept, and it can be started again.</source>
        <translation>Die Transkription von „%1“ wurde angehalten: %2. Die bereits geschriebenen Zeilen bleiben erhalten, und sie kann erneut gestartet werden.</translation>
    </message>
    <message id="textDeletingProjects">
        <source>Deleting projects…</source>
        <translation>Projekte werden gelöscht…</translation>
    </message>
    <message id="textResettingProjects">
        <source>Resetting projects…</source>
        <translation>Projekte werden zurückgesetzt…</translation>
    </message>
    <message id="textItIsNotADatabaseThisVersionOfQuillonCanRead">
        <source>it is not a database this version of Quillon can read</source>
        <translation>es ist keine Datenbank, die diese Version von Quillon lesen kann</translation>
    </message>
    <message id="textMovingProjects">
        <source>Moving projects…</source>
        <translation>Projekte werden verschoben…</translation>
    </message>
    <message id="textQueuingProjects">
        <source>Queuing projects…</source>
        <translation>Projekte werden in die Warteschlange gestellt…</translation>
    </message>
    <message id="textAddingProjects">
        <source>Adding projects…</source>
        <translation>Projekte werden hinzugefügt…</translation>
    </message>
    <message id="textTheFolder1IsReadOnlyNothingCanBeWrittenInIt">
        <source>The folder “%1” is read-only: nothing can be written in it.</source>
        <translation>Der Ordner „%1“ ist schreibgeschützt: Darin kann nichts geschrieben werden.</translation>
    </message>
    <message id="textQuillonHasNoRightToWriteInTheFolder1">
        <source>Quillon has no right to write in the folder “%1”.</source>
        <translation>Quillon hat keine Berechtigung, in den Ordner „%1“ zu schreiben.</translation>
    </message>
    <message id="text1IsAFileNotAFolder">
        <source>“%1” is a file, not a folder.</source>
        <translation>„%1“ ist eine Datei, kein Ordner.</translation>
    </message>
    <message id="textTheFolder1CouldNotBeMade">
        <source>The folder “%1” could not be made.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message id="textChooseAFolderQuickCutCanWriteIn">
        <source>Choose a folder QuickCut can write in.</source>
        <translation>Wählen Sie einen Ordner, in den QuickCut schreiben kann.</translation>
    </message>
    <message id="textThePreset1NamesAnEngineThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Die Voreinstellung „%1“ nennt eine Engine, die diese Version nicht kennt; sie wurde ausgelassen.</translation>
    </message>
    <message id="textThePreset1HoldsASettingThisVersionDoesNotKno">
        <source>The preset &quot;%1&quot; holds a setting this version does not know; it was left out.</source>
        <translation>Die Voreinstellung „%1“ enthält eine Einstellung, die diese Version nicht kennt; sie wurde ausgelassen.</translation>
    </message>
    <message id="textTheProject1NamesAnEngineThisVersionDoesNotKn">
        <source>The project &quot;%1&quot; names an engine this version does not know; it was left out.</source>
        <translation>Das Projekt „%1“ nennt eine Engine, die diese Version nicht kennt; es wurde ausgelassen.</translation>
    </message>
    <message id="textTheProject1HoldsAValueThisVersionDoesNotKnow">
        <source>The project &quot;%1&quot; holds a value this version does not know; it was left out.</source>
        <translation>Das Projekt „%1“ enthält einen Wert, den diese Version nicht kennt; es wurde ausgelassen.</translation>
    </message>
    <message id="textKeptWaitingNotAddedYet12TheyAreAddedAsSoonAs">
        <source>Kept waiting, not added yet (%1): %2. They are added as soon as changes can be saved again.</source>
        <translation>Wartet, noch nicht hinzugefügt (%1): %2. Sie werden hinzugefügt, sobald Änderungen wieder gespeichert werden können.</translation>
    </message>
    <message id="textARowOfTheProject1HoldsAValueThisVersionDoesN">
        <source>A row of the project &quot;%1&quot; holds a value this version does not know; it was left out of its editor.</source>
        <translation>Eine Zeile des Projekts „%1“ enthält einen Wert, den diese Version nicht kennt; sie wurde im Editor ausgelassen.</translation>
    </message>
    <message id="textChunk12To3">
        <source>Chunk %1, %2 to %3:</source>
        <translation>Abschnitt %1, %2 bis %3:</translation>
    </message>
    <message id="textTheMergedVideo1CouldNotBeMade">
        <source>The merged video “%1” could not be made.</source>
        <translation>Das zusammengefügte Video „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message id="textTheMergedAudio1CouldNotBeMade">
        <source>The merged audio “%1” could not be made.</source>
        <translation>Das zusammengefügte Audio „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message id="textTheseChunksWereEncodedAnewAtALowerQualityTha">
        <source>These chunks were encoded anew, at a lower quality than a copy of the source, because their cut at key frames failed:</source>
        <translation>Diese Abschnitte wurden neu kodiert, in geringerer Qualität als eine Kopie der Quelle, weil ihr Schnitt an Schlüsselbildern fehlschlug:</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12Left">
        <source>This video must be encoded whole (%1): %2 left.</source>
        <translation>Dieses Video muss ganz neu kodiert werden (%1): noch %2.</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesSlowe">
        <source>This video must be encoded whole (%1): %2 left. It goes slower than first expected (%3).</source>
        <translation>Dieses Video muss ganz neu kodiert werden (%1): noch %2. Es geht langsamer als zuerst erwartet (%3).</translation>
    </message>
    <message id="textThisVideoMustBeEncodedWhole12LeftItGoesFaste">
        <source>This video must be encoded whole (%1): %2 left. It goes faster than first expected (%3).</source>
        <translation>Dieses Video muss ganz neu kodiert werden (%1): noch %2. Es geht schneller als zuerst erwartet (%3).</translation>
    </message>
    <message id="textEx">
        <source>ex:</source>
        <translation>Bsp.:</translation>
    </message>
    <message id="textOr">
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message id="textSpeakerName">
        <source>speaker name</source>
        <translation>Name des Sprechers</translation>
    </message>
    <message id="textGuest">
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message id="textThisIsTheFirstSpeaker">
        <source>This is the first speaker.</source>
        <translation>Das ist der erste Sprecher.</translation>
    </message>
    <message id="textAdvancedSubStationTranslateAss">
        <source>Advanced SubStation Translate (.ass)</source>
        <translation>Advanced SubStation – Übersetzung (.ass)</translation>
    </message>
    <message id="textSegmentTxt">
        <source>Segment (.txt)</source>
        <translation>Segmente (.txt)</translation>
    </message>
    <message id="textTranscriptTxt">
        <source>Transcript (.txt)</source>
        <translation>Transkript (.txt)</translation>
    </message>
    <message id="textObsidianMarkdownThumbnail">
        <source>Obsidian Markdown &amp; Thumbnail</source>
        <translation>Obsidian Markdown &amp; Vorschaubild</translation>
    </message>
    <message id="textHtmlThumbnail">
        <source>HTML &amp; Thumbnail</source>
        <translation>HTML &amp; Vorschaubild</translation>
    </message>
    <message id="textSpeakerFilter">
        <source>Speaker Filter</source>
        <translation>Sprecherfilter</translation>
    </message>
    <message id="textProjectArrayMarkdown">
        <source>Project Array Markdown</source>
        <translation>Projektliste (Markdown)</translation>
    </message>
    <message id="textProjectArrayCsv">
        <source>Project Array CSV</source>
        <translation>Projektliste (CSV)</translation>
    </message>
    <message id="textReadme">
        <source>Readme</source>
        <translation>Hinweise</translation>
    </message>
    <message id="textCanCanCant">
        <source>can
 can--&gt; can&apos;t</source>
        <translation>kann
 kann--&gt; kann nicht</translation>
    </message>
    <message id="textAi">
        <source>AI</source>
        <translation>KI</translation>
    </message>
    <message id="textChooseATemplateFirstTheExportFormatIsTemplat">
        <source>Choose a template first: the export format is “Template” and no template is chosen.</source>
        <translation>Wählen Sie zuerst eine Vorlage: Das Exportformat ist „Vorlage“, aber keine Vorlage ist gewählt.</translation>
    </message>
    <message id="textTheTemplate1WritesTheRowsOfOneProjectAndDoes">
        <source>The template “%1” writes the rows of one project and does not go through “projects”, so the strategy “%2” would write no project. Choose a template that goes through “projects” (such as “Project Array Markdown”) or another strategy.</source>
        <translation>Die Vorlage „%1“ schreibt die Zeilen eines Projekts und durchläuft „projects“ nicht; mit der Strategie „%2“ würde sie kein Projekt schreiben. Wählen Sie eine Vorlage, die „projects“ durchläuft (etwa „Project Array Markdown“), oder eine andere Strategie.</translation>
    </message>
    <message id="textNFilesWritten" numerus="yes">
        <source>%n files written.</source>
        <translation><numerusform>%n Datei geschrieben.</numerusform><numerusform>%n Dateien geschrieben.</numerusform></translation>
    </message>
    <message id="textNProjectsWithoutATranscriptSkipped1" numerus="yes">
        <source>%n projects have no transcript and were skipped: %1.</source>
        <translation><numerusform>%n Projekt hat kein Transkript und wurde übersprungen: %1.</numerusform><numerusform>%n Projekte haben kein Transkript und wurden übersprungen: %1.</numerusform></translation>
    </message>
    <message id="textNErasedRowsLeftOutOfTheSrt" numerus="yes">
        <source>%n erased rows were left out of the SRT.</source>
        <translation><numerusform>%n gelöschte Zeile wurde im SRT weggelassen.</numerusform><numerusform>%n gelöschte Zeilen wurden im SRT weggelassen.</numerusform></translation>
    </message>
    <message id="textNWatchedFolders" numerus="yes">
        <source>%n watched folders</source>
        <translation><numerusform>%n überwachter Ordner</numerusform><numerusform>%n überwachte Ordner</numerusform></translation>
    </message>
    <message id="textNProjectGroups" numerus="yes">
        <source>%n project groups</source>
        <translation><numerusform>%n Projektgruppe</numerusform><numerusform>%n Projektgruppen</numerusform></translation>
    </message>
    <message id="textThePreset1IsDeletedWhatUsedItTakesTheDefault">
        <source>The preset “%1” is deleted. What used it takes the default settings from now on: %2.</source>
        <translation>Die Vorgabe „%1“ ist gelöscht. Was sie verwendet hat, nimmt ab jetzt die Standardeinstellungen: %2.</translation>
    </message>
    <message id="textThisRowStartsBeforeTheRowAboveItEnds">
        <source>This row starts before the row above it ends.</source>
        <translation>Diese Zeile beginnt, bevor die Zeile darüber endet.</translation>
    </message>
    <message id="textNRowsWouldBeMovedBefore000AndCutOffThere" numerus="yes">
        <source>%n rows would be moved before 0:00 and cut off there.</source>
        <translation><numerusform>%n Zeile würde vor 0:00 verschoben und dort abgeschnitten.</numerusform><numerusform>%n Zeilen würden vor 0:00 verschoben und dort abgeschnitten.</numerusform></translation>
    </message>
    <message id="textNRowsWouldBeLeftWithNoLength" numerus="yes">
        <source>%n rows would be left with no length.</source>
        <translation><numerusform>%n Zeile hätte danach keine Länge mehr.</numerusform><numerusform>%n Zeilen hätten danach keine Länge mehr.</numerusform></translation>
    </message>
    <message id="textNRowsWouldStartBeforeTheRowAboveEnds" numerus="yes">
        <source>%n rows would start before the row above them ends.</source>
        <translation><numerusform>%n Zeile würde beginnen, bevor die Zeile darüber endet.</numerusform><numerusform>%n Zeilen würden beginnen, bevor die Zeile darüber endet.</numerusform></translation>
    </message>
    <message id="textShiftTheRowsAnywayThoseRowsWillBeMarkedInThe">
        <source>Shift the rows anyway? Those rows will be marked in the table.</source>
        <translation>Die Zeilen trotzdem verschieben? Diese Zeilen werden in der Tabelle markiert.</translation>
    </message>
    <message id="textThisMediaHasNoSoundSoThereIsNoWaveform">
        <source>This media has no sound, so there is no waveform.</source>
        <translation>Dieses Medium hat keinen Ton, daher gibt es keine Wellenform.</translation>
    </message>
    <message id="textTheProject1HasNoMediaToPlayThisRowFrom">
        <source>The project “%1” has no media to play this row from.</source>
        <translation>Das Projekt „%1“ hat kein Medium, aus dem diese Zeile abgespielt werden könnte.</translation>
    </message>
    <message id="textTheServiceSTranscriptIs1CharactersLongFor2Se">
        <source>the service&apos;s transcript is %1 characters long, for %2 seconds of speech</source>
        <translation>das Transkript des Dienstes ist %1 Zeichen lang, für %2 Sekunden Sprache</translation>
    </message>
    <message id="textNLiveResultsWereNotWritten1" numerus="yes">
        <source>%n live results were not written: %1</source>
        <translation><numerusform>%n Live-Ergebnis wurde nicht eingetragen: %1</numerusform><numerusform>%n Live-Ergebnisse wurden nicht eingetragen: %1</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSettingsOf1" numerus="yes">
        <source>%n projects took the settings of “%1”.</source>
        <translation><numerusform>%n Projekt hat die Einstellungen von „%1“ übernommen.</numerusform><numerusform>%n Projekte haben die Einstellungen von „%1“ übernommen.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheDownloadFormatHolding1" numerus="yes">
        <source>%n projects took the download format holding “%1”.</source>
        <translation><numerusform>%n Projekt hat das Download-Format mit „%1“ übernommen.</numerusform><numerusform>%n Projekte haben das Download-Format mit „%1“ übernommen.</numerusform></translation>
    </message>
    <message id="textNProjectsHaveNoFormatHolding1AndWereLeftAsTh" numerus="yes">
        <source>%n projects have no format holding “%1” and were left as they were: %2.</source>
        <translation><numerusform>%n Projekt hat kein Format mit „%1“ und blieb unverändert: %2.</numerusform><numerusform>%n Projekte haben kein Format mit „%1“ und blieben unverändert: %2.</numerusform></translation>
    </message>
    <message id="textNProjectsTookTheSubtitleLanguages1" numerus="yes">
        <source>%n projects took the subtitle languages “%1”.</source>
        <translation><numerusform>%n Projekt hat die Untertitelsprachen „%1“ übernommen.</numerusform><numerusform>%n Projekte haben die Untertitelsprachen „%1“ übernommen.</numerusform></translation>
    </message>
    <message id="textNProjectsAreToBeDownloaded" numerus="yes">
        <source>%n projects are to be downloaded.</source>
        <translation><numerusform>%n Projekt wird heruntergeladen.</numerusform><numerusform>%n Projekte werden heruntergeladen.</numerusform></translation>
    </message>
    <message id="textNProjectsWereDownloadedAlreadyAndWereSkipped" numerus="yes">
        <source>%n projects were downloaded already and were skipped: %1.</source>
        <translation><numerusform>%n Projekt war schon heruntergeladen und wurde übersprungen: %1.</numerusform><numerusform>%n Projekte waren schon heruntergeladen und wurden übersprungen: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsWereRefusedByTheDownloader1" numerus="yes">
        <source>%n projects were refused by the downloader: %1.</source>
        <translation><numerusform>%n Projekt wurde vom Download-Programm abgelehnt: %1.</numerusform><numerusform>%n Projekte wurden vom Download-Programm abgelehnt: %1.</numerusform></translation>
    </message>
    <message id="textNProjectsLeftTheRunQueue" numerus="yes">
        <source>%n projects left the run queue.</source>
        <translation><numerusform>%n Projekt hat die Warteschlange verlassen.</numerusform><numerusform>%n Projekte haben die Warteschlange verlassen.</numerusform></translation>
    </message>
    <message id="textNoKeywordIsSetSoNoProjectWasChanged">
        <source>No keyword is set, so no project was changed.</source>
        <translation>Kein Suchbegriff ist festgelegt, daher wurde kein Projekt geändert.</translation>
    </message>
    <message id="textTheSoundOfThisMediaIsNotDecodedYetSoThereIsN">
        <source>The sound of this media is not decoded yet, so there is no waveform: it is decoded when the media is transcribed.</source>
        <translation>Der Ton dieses Mediums ist noch nicht dekodiert, daher gibt es keine Wellenform: Er wird beim Transkribieren dekodiert.</translation>
    </message>
    <message id="textRow123">
        <source>Row %1 (%2): %3</source>
        <translation>Zeile %1 (%2): %3</translation>
    </message>
    <message id="text1TakesATextNot2">
        <source>“%1” takes a text, not %2.</source>
        <translation>„%1“ nimmt einen Text, nicht %2.</translation>
    </message>
    <message id="text1TakesATimeInMilliseconds0OrMoreNot2">
        <source>“%1” takes a time in milliseconds, 0 or more, not %2.</source>
        <translation>„%1“ nimmt eine Zeit in Millisekunden, 0 oder mehr, nicht %2.</translation>
    </message>
    <message id="text1TakesANumberNot2">
        <source>“%1” takes a number, not %2.</source>
        <translation>„%1“ nimmt eine Zahl, nicht %2.</translation>
    </message>
    <message id="text1TakesTrueOrFalseNot2">
        <source>“%1” takes true or false, not %2.</source>
        <translation>„%1“ nimmt true oder false, nicht %2.</translation>
    </message>
    <message id="text1TakesAListOfTextsNot2">
        <source>“%1” takes a list of texts, not %2.</source>
        <translation>„%1“ nimmt eine Liste von Texten, nicht %2.</translation>
    </message>
    <message id="textTheRowWouldEnd1BeforeItStarts2">
        <source>The row would end (%1) before it starts (%2).</source>
        <translation>Die Zeile würde enden (%1), bevor sie beginnt (%2).</translation>
    </message>
    <message id="text1WouldBe2CharactersLongARowMayHoldAtMost3Her">
        <source>“%1” would be %2 characters long; a row may hold at most %3 here.</source>
        <translation>„%1“ wäre %2 Zeichen lang; eine Zeile darf hier höchstens %3 enthalten.</translation>
    </message>
    <message id="textAnObject">
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message id="textAList">
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message id="textNRowsWereLeftAsTheyWereTheScriptGaveThemValu" numerus="yes">
        <source>%n rows were left as they were: the script gave them values they cannot hold.</source>
        <translation><numerusform>%n Zeile blieb, wie sie war: Das Skript gab ihr Werte, die sie nicht aufnehmen kann.</numerusform><numerusform>%n Zeilen blieben, wie sie waren: Das Skript gab ihnen Werte, die sie nicht aufnehmen können.</numerusform></translation>
    </message>
    <message id="textTheSentencesProcessAllRowsMadeWereNotWritten" numerus="yes">
        <source>The sentences processAllRows made were not written; its %n rows stay as they were.</source>
        <translation><numerusform>Die Sätze von processAllRows wurden nicht eingetragen; ihre %n Zeile bleibt, wie sie war.</numerusform><numerusform>Die Sätze von processAllRows wurden nicht eingetragen; ihre %n Zeilen bleiben, wie sie waren.</numerusform></translation>
    </message>
    <message id="textNMoreLogLinesWereLeftOut" numerus="yes">
        <source>… %n more log lines were left out.</source>
        <translation><numerusform>… %n weitere Protokollzeile wurde ausgelassen.</numerusform><numerusform>… %n weitere Protokollzeilen wurden ausgelassen.</numerusform></translation>
    </message>
    <message id="textWaitingForTheServiceSAnswer1S">
        <source>Waiting for the service&apos;s answer… %1 s</source>
        <translation>Warten auf die Antwort des Dienstes … %1 s</translation>
    </message>
    <message id="textItsRowsAreIn1AlreadyChooseAnotherLanguageToT">
        <source>Its rows are in %1 already: choose another language to translate into.</source>
        <translation>Die Zeilen sind bereits auf %1: Wählen Sie eine andere Zielsprache.</translation>
    </message>
    <message id="textAndNMore" numerus="yes">
        <source>… and %n more.</source>
        <translation><numerusform>… und %n weitere.</numerusform><numerusform>… und %n weitere.</numerusform></translation>
    </message>
    <message id="textProjectsTranslated1Of2">
        <source>Projects translated: %1 of %2.</source>
        <translation>Übersetzte Projekte: %1 von %2.</translation>
    </message>
    <message id="textNotTranslatedAndWhy">
        <source>Not translated, and why:</source>
        <translation>Nicht übersetzt, und warum:</translation>
    </message>
    <message id="textNProjectsAreBeingTranslated" numerus="yes">
        <source>%n projects are being translated…</source>
        <translation><numerusform>%n Projekt wird übersetzt…</numerusform><numerusform>%n Projekte werden übersetzt…</numerusform></translation>
    </message>
    <message id="textTheMergedFile1WasWrittenToTheFolder2">
        <source>The merged file “%1” was written to the folder “%2”.</source>
        <translation>Die zusammengefügte Datei „%1“ wurde in den Ordner „%2“ geschrieben.</translation>
    </message>
    <message id="textNChunksWereWrittenToTheFolder1" numerus="yes">
        <source>%n chunks were written to the folder “%1”.</source>
        <translation><numerusform>%n Abschnitt wurde in den Ordner „%1“ geschrieben.</numerusform><numerusform>%n Abschnitte wurden in den Ordner „%1“ geschrieben.</numerusform></translation>
    </message>
    <message id="textAlsoInTheFolderTheFilesQuickCutKeepsForThisM">
        <source>Also in the folder, the files QuickCut keeps for this media: %1.</source>
        <translation>Ebenfalls im Ordner, die Dateien, die QuickCut für dieses Medium aufbewahrt: %1.</translation>
    </message>
    <message id="text1Colour">
        <source>%1 Colour</source>
        <translation>Farbe: %1</translation>
    </message>
    <message id="textNotWatched">
        <source>Not watched</source>
        <translation>Nicht überwacht</translation>
    </message>
    <message id="textTurnOnToWatchThisFolder">
        <source>Turn on to watch this folder</source>
        <translation>Einschalten, um diesen Ordner zu überwachen</translation>
    </message>
    <message id="textNothingWasPastedTheTextHas1">
        <source>Nothing was pasted: the text has %1 characters, and the code editor takes at most %2 at a time.</source>
        <translation>Nichts wurde eingefügt: Der Text hat %1 Zeichen, und der Code-Editor nimmt höchstens %2 auf einmal auf.</translation>
    </message>
    <message id="textWaveform">
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message id="textRow1">
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message id="textMoveStartOfRow1">
        <source>Move start of row %1</source>
        <translation>Anfang von Zeile %1 verschieben</translation>
    </message>
    <message id="textMoveEndOfRow1">
        <source>Move end of row %1</source>
        <translation>Ende von Zeile %1 verschieben</translation>
    </message>
    <message id="textColoursAreOffTextsOver1MibAreShownWithoutSyn">
        <source>Colours are off: texts over 1 MiB are shown without syntax colours.</source>
        <translation>Farben sind aus: Texte über 1 MiB werden ohne Syntaxfarben gezeigt.</translation>
    </message>
    <message id="text12ItHoldsAValueThisVersionDoesNotKnowSoItWas">
        <source>%1 &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 „%2“: enthält einen Wert, den diese Version nicht kennt, und wurde deshalb ausgelassen.</translation>
    </message>
    <message id="text1OfTheProject2ItHoldsAValueThisVersionDoesNo">
        <source>%1 of the project &quot;%2&quot;: it holds a value this version does not know, so it was left out.</source>
        <translation>%1 im Projekt „%2“: enthält einen Wert, den diese Version nicht kennt, und wurde deshalb ausgelassen.</translation>
    </message>
    <message id="textDictionaryEntry">
        <source>Dictionary entry</source>
        <translation>Wörterbucheintrag</translation>
    </message>
    <message id="textTranscriptionRun">
        <source>Transcription run</source>
        <translation>Transkriptionslauf</translation>
    </message>
    <message id="textAudioChunk">
        <source>Audio chunk</source>
        <translation>Audioabschnitt</translation>
    </message>
    <message id="textMediaFormat">
        <source>Media format</source>
        <translation>Medienformat</translation>
    </message>
    <message id="textChatMessage">
        <source>Chat message</source>
        <translation>Chatnachricht</translation>
    </message>
    <message id="textRole">
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message id="textExportTemplate">
        <source>Export template</source>
        <translation>Exportvorlage</translation>
    </message>
    <message id="textChatChannel">
        <source>Chat channel</source>
        <translation>Chatkanal</translation>
    </message>
    <message id="textConnectionToALanguageModel">
        <source>Connection to a language model</source>
        <translation>Verbindung zu einem Sprachmodell</translation>
    </message>
    <message id="textSavedSearch">
        <source>Saved search</source>
        <translation>Gespeicherte Suche</translation>
    </message>
    <message id="textUndoStep">
        <source>Undo step</source>
        <translation>Rückgängig-Schritt</translation>
    </message>
    <message id="textChapter">
        <source>Chapter</source>
        <translation>Kapitel</translation>
    </message>
    <message id="textTextKit">
        <source>Text kit</source>
        <translation>Textbaukasten</translation>
    </message>
    <message id="textWatchedFolder">
        <source>Watched folder</source>
        <translation>Überwachter Ordner</translation>
    </message>
    <message id="textFileNotFound1">
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message id="textTheCacheFolderDoesNotExist1">
        <source>The cache folder does not exist: %1</source>
        <translation>Der Cache-Ordner existiert nicht: %1</translation>
    </message>
    <message id="textNotAFolder1">
        <source>Not a folder: %1</source>
        <translation>Kein Ordner: %1</translation>
    </message>
    <message id="textTheSessionFolderLiesOutsideTheCacheFolder1">
        <source>The session folder lies outside the cache folder: %1</source>
        <translation>Der Sitzungsordner liegt außerhalb des Cache-Ordners: %1</translation>
    </message>
    <message id="textInvalidTimeRangeEndTimeMustBeGreaterThanStartTime">
        <source>Invalid time range: end time must be greater than start time</source>
        <translation>Ungültiger Zeitbereich: Die Endzeit muss nach der Startzeit liegen</translation>
    </message>
    <message id="textInvalidTimeRangeStartTimeEqualsEndTime">
        <source>Invalid time range: start time equals end time</source>
        <translation>Ungültiger Zeitbereich: Start- und Endzeit sind gleich</translation>
    </message>
    <message id="textCancelled">
        <source>[cancelled]</source>
        <translation>[abgebrochen]</translation>
    </message>
    <message id="textAudioChannelIs0">
        <source>Audio channel is 0</source>
        <translation>Die Datei hat keinen Audiokanal</translation>
    </message>
    <message id="textUnknownErrorNoReturnCode">
        <source>Unknown error (no return code)</source>
        <translation>Unbekannter Fehler (kein Rückgabewert)</translation>
    </message>
    <message id="textUnknownFfmpegError">
        <source>Unknown ffmpeg error</source>
        <translation>Unbekannter ffmpeg-Fehler</translation>
    </message>
    <message id="textNoAudioTracksFound">
        <source>No audio tracks found</source>
        <translation>Keine Tonspuren gefunden</translation>
    </message>
    <message id="textCannotCreateAudioBuffer">
        <source>Cannot create audio buffer</source>
        <translation>Der Audiopuffer kann nicht angelegt werden</translation>
    </message>
    <message id="textTrackIndexOutOfRange">
        <source>Track index out of range</source>
        <translation>Spurindex außerhalb des Bereichs</translation>
    </message>
    <message id="textReadingWasCancelled">
        <source>reading was cancelled</source>
        <translation>das Lesen wurde abgebrochen</translation>
    </message>
    <message id="textNoAnswerFromTheFileWithin1S">
        <source>no answer from the file within %1 s</source>
        <translation>keine Antwort der Datei innerhalb von %1 s</translation>
    </message>
    <message id="textTheFFmpegLibrariesCouldNotBeLoaded1">
        <source>the FFmpeg libraries could not be loaded: %1</source>
        <translation>die FFmpeg-Bibliotheken konnten nicht geladen werden: %1</translation>
    </message>
    <message id="textNotARegularFile">
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message id="textCannotOpenTheMedia1">
        <source>cannot open the media: %1</source>
        <translation>die Medien können nicht geöffnet werden: %1</translation>
    </message>
    <message id="textCannotDecodeTheAudio">
        <source>cannot decode the audio</source>
        <translation>der Ton kann nicht dekodiert werden</translation>
    </message>
    <message id="textCannotConvertTheAudio">
        <source>cannot convert the audio</source>
        <translation>der Ton kann nicht umgewandelt werden</translation>
    </message>
    <message id="textNoDecoderForTheAudio">
        <source>no decoder for the audio</source>
        <translation>kein Decoder für den Ton</translation>
    </message>
    <message id="textCannotOpenTheDecoder">
        <source>cannot open the decoder</source>
        <translation>der Decoder kann nicht geöffnet werden</translation>
    </message>
    <message id="textCannotReadTheMedia">
        <source>cannot read the media</source>
        <translation>die Medien können nicht gelesen werden</translation>
    </message>
    <message id="textAPartHasNoPicture">
        <source>a part has no picture</source>
        <translation>ein Teil hat kein Bild</translation>
    </message>
    <message id="textCannotMakeTheFile">
        <source>cannot make the file</source>
        <translation>die Datei kann nicht angelegt werden</translation>
    </message>
    <message id="textCannotDescribeThePicture">
        <source>cannot describe the picture</source>
        <translation>das Bild kann nicht beschrieben werden</translation>
    </message>
    <message id="textCannotMakeTheParameterSetsFilter">
        <source>cannot make the parameter sets&apos; filter</source>
        <translation>der Filter der Parametersätze kann nicht angelegt werden</translation>
    </message>
    <message id="textCannotDescribeTheSound">
        <source>cannot describe the sound</source>
        <translation>der Ton kann nicht beschrieben werden</translation>
    </message>
    <message id="textCannotCopyTheChapters">
        <source>cannot copy the chapters</source>
        <translation>die Kapitel können nicht übernommen werden</translation>
    </message>
    <message id="textCannotWriteTheFile">
        <source>cannot write the file</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message id="textCannotPassOnThePictureSParameterSets">
        <source>cannot pass on the picture&apos;s parameter sets</source>
        <translation>die Parametersätze des Bildes können nicht weitergegeben werden</translation>
    </message>
    <message id="textCannotRead1">
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message id="textTheKeyFrameOfAPartWasNotFound">
        <source>the key frame of a part was not found</source>
        <translation>das Schlüsselbild eines Teils wurde nicht gefunden</translation>
    </message>
    <message id="textThePartsUnitsDiffer">
        <source>the parts&apos; units differ</source>
        <translation>die Einheiten der Teile unterscheiden sich</translation>
    </message>
    <message id="textCannotSeekInTheSource">
        <source>cannot seek in the source</source>
        <translation>in der Quelle kann nicht gesprungen werden</translation>
    </message>
    <message id="textCannotReadTheSound">
        <source>cannot read the sound</source>
        <translation>der Ton kann nicht gelesen werden</translation>
    </message>
    <message id="textNothingToJoin">
        <source>nothing to join</source>
        <translation>nichts zum Zusammenfügen</translation>
    </message>
    <message id="textCannotMakeTheSoundSFile">
        <source>cannot make the sound&apos;s file</source>
        <translation>die Tondatei kann nicht angelegt werden</translation>
    </message>
    <message id="textCannotCopyAStreamSDescription">
        <source>cannot copy a stream&apos;s description</source>
        <translation>die Beschreibung eines Datenstroms kann nicht übernommen werden</translation>
    </message>
    <message id="textCannotWriteTheSoundSFile">
        <source>cannot write the sound&apos;s file</source>
        <translation>die Tondatei kann nicht geschrieben werden</translation>
    </message>
    <message id="textCannotBeginTheSoundSFile">
        <source>cannot begin the sound&apos;s file</source>
        <translation>die Tondatei kann nicht begonnen werden</translation>
    </message>
    <message id="textCannotReadTheSource">
        <source>cannot read the source</source>
        <translation>die Quelle kann nicht gelesen werden</translation>
    </message>
    <message id="textCannotWriteTheSound">
        <source>cannot write the sound</source>
        <translation>der Ton kann nicht geschrieben werden</translation>
    </message>
    <message id="textCannotCompleteTheSoundSFile">
        <source>cannot complete the sound&apos;s file</source>
        <translation>die Tondatei kann nicht abgeschlossen werden</translation>
    </message>
    <message id="text1IsNotInstalled">
        <source>%1 is not installed</source>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message id="textCannotMakeAnEncoder">
        <source>cannot make an encoder</source>
        <translation>es kann kein Encoder angelegt werden</translation>
    </message>
    <message id="textCannotMakeTheEdgeSFile">
        <source>cannot make the edge&apos;s file</source>
        <translation>die Datei des Randstücks kann nicht angelegt werden</translation>
    </message>
    <message id="textTheEncoderRefusedTheEdgeSSettings">
        <source>the encoder refused the edge&apos;s settings</source>
        <translation>der Encoder hat die Einstellungen des Randstücks abgelehnt</translation>
    </message>
    <message id="textCannotMakeTheEdgeSStream">
        <source>cannot make the edge&apos;s stream</source>
        <translation>der Datenstrom des Randstücks kann nicht angelegt werden</translation>
    </message>
    <message id="textCannotDescribeTheEdgeSStream">
        <source>cannot describe the edge&apos;s stream</source>
        <translation>der Datenstrom des Randstücks kann nicht beschrieben werden</translation>
    </message>
    <message id="textCannotWriteTheEdgeSFile">
        <source>cannot write the edge&apos;s file</source>
        <translation>die Datei des Randstücks kann nicht geschrieben werden</translation>
    </message>
    <message id="textCannotBeginTheEdgeSFile">
        <source>cannot begin the edge&apos;s file</source>
        <translation>die Datei des Randstücks kann nicht begonnen werden</translation>
    </message>
    <message id="textTheEdgeSEncoderRefusedAFrame">
        <source>the edge&apos;s encoder refused a frame</source>
        <translation>der Encoder des Randstücks hat ein Bild abgelehnt</translation>
    </message>
    <message id="textTheEdgeSEncoderFailedAtItsEnd">
        <source>the edge&apos;s encoder failed at its end</source>
        <translation>der Encoder des Randstücks ist an dessen Ende gescheitert</translation>
    </message>
    <message id="textTheEdgeSEncoderFailed">
        <source>the edge&apos;s encoder failed</source>
        <translation>der Encoder des Randstücks ist gescheitert</translation>
    </message>
    <message id="textCannotWriteTheEdge">
        <source>cannot write the edge</source>
        <translation>das Randstück kann nicht geschrieben werden</translation>
    </message>
    <message id="textCannotCompleteTheEdgeSFile">
        <source>cannot complete the edge&apos;s file</source>
        <translation>die Datei des Randstücks kann nicht abgeschlossen werden</translation>
    </message>
    <message id="textNoDecoderForTheSourceSPicture">
        <source>no decoder for the source&apos;s picture</source>
        <translation>kein Decoder für das Bild der Quelle</translation>
    </message>
    <message id="textCannotMakeADecoder">
        <source>cannot make a decoder</source>
        <translation>es kann kein Decoder angelegt werden</translation>
    </message>
    <message id="textCannotSeekToTheKeyFrame">
        <source>cannot seek to the key frame</source>
        <translation>zum Schlüsselbild kann nicht gesprungen werden</translation>
    </message>
    <message id="textCannotDecodeTheSource">
        <source>cannot decode the source</source>
        <translation>die Quelle kann nicht dekodiert werden</translation>
    </message>
    <message id="textTheKeyFrameWasNotFound">
        <source>the key frame was not found</source>
        <translation>das Schlüsselbild wurde nicht gefunden</translation>
    </message>
    <message id="textTheEncodedPartHasNoPicture">
        <source>the encoded part has no picture</source>
        <translation>der kodierte Teil hat kein Bild</translation>
    </message>
    <message id="textStreamId1">
        <source>stream id %1</source>
        <translation>Datenstrom-ID %1</translation>
    </message>
    <message id="textProfile1Level23x45">
        <source>profile %1 level %2 %3x%4 %5</source>
        <translation>Profil %1, Level %2, %3x%4, %5</translation>
    </message>
    <message id="textTheEncoderSPartDiffers1">
        <source>the encoder&apos;s part differs: %1</source>
        <translation>der Teil des Encoders weicht ab: %1</translation>
    </message>
    <message id="textItsEdgeWasNotEncoded">
        <source>its edge was not encoded</source>
        <translation>sein Randstück wurde nicht kodiert</translation>
    </message>
    <message id="textFfmpegFailed">
        <source>ffmpeg failed</source>
        <translation>ffmpeg ist gescheitert</translation>
    </message>
    <message id="textSceneThresholdIsNotANumberFrom0To11">
        <source>scene threshold is not a number from 0 to 1: %1</source>
        <translation>der Schwellenwert der Szenenerkennung ist keine Zahl von 0 bis 1: %1</translation>
    </message>
    <message id="textNoStreams">
        <source>no streams</source>
        <translation>keine Datenströme</translation>
    </message>
    <message id="textFfmpegWasNotStarted">
        <source>ffmpeg was not started</source>
        <translation>ffmpeg wurde nicht gestartet</translation>
    </message>
    <message id="textCannotCreateTheFolder1">
        <source>cannot create the folder %1</source>
        <translation>der Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message id="textAFileNameHoldsALineBreak">
        <source>a file name holds a line break</source>
        <translation>ein Dateiname enthält einen Zeilenumbruch</translation>
    </message>
    <message id="textTheSpeechHasNoSampleRate">
        <source>The speech has no sample rate.</source>
        <translation>Die Sprachausgabe hat keine Abtastrate.</translation>
    </message>
    <message id="textTheSpeechCouldNotBeResampled">
        <source>The speech could not be resampled.</source>
        <translation>Die Sprachausgabe konnte nicht umgerechnet werden.</translation>
    </message>
    <message id="textNothingToSpeakTheSelectedRowsHoldNoText">
        <source>Nothing to speak: the selected rows hold no text.</source>
        <translation>Nichts zu sprechen: Die ausgewählten Zeilen enthalten keinen Text.</translation>
    </message>
    <message id="textSpeechGenerationSpeaksThroughEspeakNgWhichFo">
        <source>Speech generation speaks through espeak-ng, which found no voice data here. Install the espeak-ng-data package (for example: sudo apt install espeak-ng-data).</source>
        <translation>Die Sprachausgabe spricht über espeak-ng, das hier keine Stimmdaten gefunden hat. Installieren Sie das Paket espeak-ng-data (zum Beispiel: sudo apt install espeak-ng-data).</translation>
    </message>
    <message id="textMissing1">
        <source>missing: %1</source>
        <translation>fehlt: %1</translation>
    </message>
    <message id="textNotWritable1">
        <source>not writable: %1</source>
        <translation>nicht beschreibbar: %1</translation>
    </message>
    <message id="textNotA16BitPCMWAV1">
        <source>not a 16-bit PCM WAV: %1</source>
        <translation>kein 16-Bit-PCM-WAV: %1</translation>
    </message>
    <message id="textTheWaveformLevelFileCannotBeRead1">
        <source>The waveform level file cannot be read: %1</source>
        <translation>Die Pegeldatei der Wellenform kann nicht gelesen werden: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCannotBeRead1">
        <source>The audio of the waveform cannot be read: %1</source>
        <translation>Der Ton der Wellenform kann nicht gelesen werden: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsNotAReadableWAVFile1">
        <source>The audio of the waveform is not a readable WAV file: %1</source>
        <translation>Der Ton der Wellenform ist keine lesbare WAV-Datei: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformIsCutShort1">
        <source>The audio of the waveform is cut short: %1</source>
        <translation>Der Ton der Wellenform ist zu kurz abgeschnitten: %1</translation>
    </message>
    <message id="textTheAudioOfTheWaveformCouldNotBeAnalysed">
        <source>The audio of the waveform could not be analysed.</source>
        <translation>Der Ton der Wellenform konnte nicht ausgewertet werden.</translation>
    </message>
    <message id="textTheFileIsTruncatedOrDamaged">
        <source>the file is truncated or damaged</source>
        <translation>die Datei ist abgeschnitten oder beschädigt</translation>
    </message>
    <message id="textTheWaveformImageCouldNotBeDrawn">
        <source>The waveform image could not be drawn.</source>
        <translation>Das Bild der Wellenform konnte nicht gezeichnet werden.</translation>
    </message>
    <message id="textTheWaveformWasCancelled">
        <source>The waveform was cancelled.</source>
        <translation>Die Wellenform wurde abgebrochen.</translation>
    </message>
    <message id="textFfmpegCouldNotBeStarted1">
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg konnte nicht gestartet werden: %1</translation>
    </message>
    <message id="textFfmpegCouldNotDecodeTheAudioForTheWaveformCo">
        <source>ffmpeg could not decode the audio for the waveform (code %1)</source>
        <translation>ffmpeg konnte den Ton für die Wellenform nicht dekodieren (Code %1)</translation>
    </message>
    <message id="textFileNameCannotBeReadNotValidUTF81">
        <source>File name cannot be read (not valid UTF-8): %1</source>
        <translation>Dateiname kann nicht gelesen werden (kein gültiges UTF-8): %1</translation>
    </message>
    <message id="textNoPermissionToOpenTheFolderOf1">
        <source>No permission to open the folder of: %1</source>
        <translation>Keine Berechtigung, den Ordner zu öffnen von: %1</translation>
    </message>
    <message id="textNotARegularFile1">
        <source>Not a regular file: %1</source>
        <translation>Keine reguläre Datei: %1</translation>
    </message>
    <message id="textCannotAccessFile1NoPermissionToReadIt">
        <source>Cannot access file: %1 (no permission to read it)</source>
        <translation>Kein Zugriff auf die Datei: %1 (keine Leseberechtigung)</translation>
    </message>
    <message id="textTheFileIsEmpty1">
        <source>The file is empty: %1</source>
        <translation>Die Datei ist leer: %1</translation>
    </message>
    <message id="textNotAMediaFileOrTheFileIsDamaged1">
        <source>Not a media file, or the file is damaged: %1</source>
        <translation>Keine Mediendatei, oder die Datei ist beschädigt: %1</translation>
    </message>
    <message id="textNoAudioTrackDetectedInTheFile1">
        <source>No audio track detected in the file: %1</source>
        <translation>Keine Tonspur in der Datei gefunden: %1</translation>
    </message>
    <message id="textTheMediaEndsEarlyOnly1SOf2SCouldBeReadTheFil">
        <source>The media ends early, only %1 s of %2 s could be read; the file is damaged or incomplete: %3</source>
        <translation>Die Medien enden zu früh, nur %1 s von %2 s konnten gelesen werden; die Datei ist beschädigt oder unvollständig: %3</translation>
    </message>
    <message id="textTheFileDidNotAnswerInTime1">
        <source>The file did not answer in time: %1</source>
        <translation>Die Datei hat nicht rechtzeitig geantwortet: %1</translation>
    </message>
    <message id="textNoPermissionToRead1">
        <source>No permission to read: %1</source>
        <translation>Keine Leseberechtigung: %1</translation>
    </message>
    <message id="textOutputFolderNotFound1">
        <source>Output folder not found: %1</source>
        <translation>Ausgabeordner nicht gefunden: %1</translation>
    </message>
    <message id="textTheOutputFileCouldNotBeCreated1">
        <source>The output file could not be created: %1</source>
        <translation>Die Ausgabedatei konnte nicht erstellt werden: %1</translation>
    </message>
    <message id="textChunk1">
        <source>Chunk %1</source>
        <translation>Abschnitt %1</translation>
    </message>
    <message id="textCutPoint1At2">
        <source>Cut point %1 at %2</source>
        <translation>Schnittpunkt %1 bei %2</translation>
    </message>
    <message id="textRoleName">
        <source>Role name</source>
        <translation>Rollenname</translation>
    </message>
    <message id="textChatOptions">
        <source>Chat options</source>
        <translation>Chat-Optionen</translation>
    </message>
    <message id="textLockTemplate">
        <source>Lock template</source>
        <translation>Vorlage sperren</translation>
    </message>
    <message id="textUnlockTemplate">
        <source>Unlock template</source>
        <translation>Vorlage entsperren</translation>
    </message>
    <message id="textMessageToSend">
        <source>Message to send</source>
        <translation>Zu sendende Nachricht</translation>
    </message>
    <message id="textPlaylistAddress">
        <source>Playlist address</source>
        <translation>Playlist-Adresse</translation>
    </message>
    <message id="textUnknown1">
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message id="textNoInstalledProgramHasTheEntry1">
        <source>No installed program has the entry &quot;%1&quot;.</source>
        <translation>Kein installiertes Programm hat den Eintrag „%1“.</translation>
    </message>
    <message id="textTheFileHoldsNoTrack">
        <source>the file holds no track</source>
        <translation>die Datei enthält keine Spur</translation>
    </message>
    <message id="textNoMemoryForATrack">
        <source>no memory for a track</source>
        <translation>kein Speicher für eine Spur</translation>
    </message>
    <message id="textTheFileHoldsNoMedia">
        <source>the file holds no media</source>
        <translation>die Datei enthält keine Medien</translation>
    </message>
    <message id="textNoAACEncoder">
        <source>no AAC encoder</source>
        <translation>kein AAC-Encoder</translation>
    </message>
    <message id="textNoPCMEncoder">
        <source>no PCM encoder</source>
        <translation>kein PCM-Encoder</translation>
    </message>
    <message id="textNoMainLoop">
        <source>no main loop</source>
        <translation>keine Hauptschleife</translation>
    </message>
    <message id="textNoAnswerInTime">
        <source>no answer in time</source>
        <translation>keine Antwort in der vorgesehenen Zeit</translation>
    </message>
    <message id="textTheConnectionWasRefused">
        <source>the connection was refused</source>
        <translation>die Verbindung wurde abgelehnt</translation>
    </message>
    <message id="textTheSoundServerRefusedAccess">
        <source>the sound server refused access</source>
        <translation>der Soundserver hat den Zugriff verweigert</translation>
    </message>
    <message id="textTheSoundDeviceIsNotThere">
        <source>the sound device is not there</source>
        <translation>das Audiogerät ist nicht vorhanden</translation>
    </message>
    <message id="textTheMailServerRefusedTheUserNameOrThePassword">
        <source>The mail server refused the user name or the password</source>
        <translation>Der Mailserver hat den Benutzernamen oder das Passwort abgelehnt</translation>
    </message>
    <message id="textNoSecureConnectionTLSCouldBeMadeWithTheMailS">
        <source>No secure connection (TLS) could be made with the mail server</source>
        <translation>Mit dem Mailserver konnte keine sichere Verbindung (TLS) hergestellt werden</translation>
    </message>
    <message id="textTheMailServerRefusedTheMessageOrTheConnectio">
        <source>The mail server refused the message, or the connection to it broke off</source>
        <translation>Der Mailserver hat die Nachricht abgelehnt, oder die Verbindung zu ihm ist abgebrochen</translation>
    </message>
    <message id="textNoPrivateTemporaryFolder">
        <source>no private temporary folder</source>
        <translation>kein privater temporärer Ordner</translation>
    </message>
    <message id="textTheFileExistsAlready1">
        <source>the file exists already: %1</source>
        <translation>die Datei gibt es schon: %1</translation>
    </message>
    <message id="textTheCopyCouldNotBePutInPlace1">
        <source>the copy could not be put in place: %1</source>
        <translation>die Kopie konnte nicht an ihren Platz gelegt werden: %1</translation>
    </message>
    <message id="textNoVideoEncoder1">
        <source>no video encoder %1</source>
        <translation>kein Video-Encoder %1</translation>
    </message>
    <message id="textNoPictureMemory">
        <source>no picture memory</source>
        <translation>kein Speicher für das Bild</translation>
    </message>
    <message id="textNoAudioEncoder1">
        <source>no audio encoder %1</source>
        <translation>kein Audio-Encoder %1</translation>
    </message>
    <message id="textTheFrameCannotBeScaled">
        <source>the frame cannot be scaled</source>
        <translation>das Bild kann nicht skaliert werden</translation>
    </message>
    <message id="textTheMixedFileHolds1SoundTracks">
        <source>the mixed file holds %1 sound tracks</source>
        <translation>die gemischte Datei enthält %1 Tonspuren</translation>
    </message>
    <message id="textTheMixedFileHasNoPicture">
        <source>the mixed file has no picture</source>
        <translation>die gemischte Datei hat kein Bild</translation>
    </message>
    <message id="textTheMixedFileLasts1SInsteadOf2S">
        <source>the mixed file lasts %1 s instead of %2 s</source>
        <translation>die gemischte Datei dauert %1 s statt %2 s</translation>
    </message>
    <message id="textNotA16BitOrFloatWAVFile">
        <source>not a 16-bit or float WAV file</source>
        <translation>keine 16-Bit- oder Gleitkomma-WAV-Datei</translation>
    </message>
    <message id="textUnknownContentType1">
        <source>Unknown content type: %1</source>
        <translation>Unbekannter Inhaltstyp: %1</translation>
    </message>
    <message id="textUnknownItemType1">
        <source>Unknown item type: %1</source>
        <translation>Unbekannter Elementtyp: %1</translation>
    </message>
    <message id="textInvalidValueForEnum">
        <source>Invalid value for enum.</source>
        <translation>Ungültiger Wert für die Aufzählung.</translation>
    </message>
    <message id="textMissingFunctionName">
        <source>Missing function name.</source>
        <translation>Der Funktionsname fehlt.</translation>
    </message>
    <message id="textKeyNotFound">
        <source>key not found</source>
        <translation>Schlüssel nicht gefunden</translation>
    </message>
    <message id="textValueNotFound">
        <source>value not found</source>
        <translation>Wert nicht gefunden</translation>
    </message>
    <message id="textTypeMismatch">
        <source>type mismatch</source>
        <translation>Typ passt nicht</translation>
    </message>
    <message id="textDataCorrupted">
        <source>data corrupted</source>
        <translation>Daten beschädigt</translation>
    </message>
    <message id="text1At23">
        <source>%1 at %2: %3</source>
        <translation>%1 bei %2: %3</translation>
    </message>
    <message id="textTheMessage">
        <source>the message</source>
        <translation>der Nachricht</translation>
    </message>
    <message id="textCannotWrite12">
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message id="textTheValue">
        <source>the value</source>
        <translation>der Wert</translation>
    </message>
    <message id="textTheMessageIsLargerThan1Bytes">
        <source>The message is larger than %1 bytes.</source>
        <translation>Die Nachricht ist größer als %1 Byte.</translation>
    </message>
    <message id="textTheMessageNestsMoreThan1LevelsDeep">
        <source>The message nests more than %1 levels deep.</source>
        <translation>Die Nachricht ist mehr als %1 Ebenen tief verschachtelt.</translation>
    </message>
    <message id="textTheMessageIsNotValidJSON">
        <source>The message is not valid JSON.</source>
        <translation>Die Nachricht ist kein gültiges JSON.</translation>
    </message>
    <message id="textTheNumberIsNotAWholeValueWithin64Bits">
        <source>The number is not a whole value within 64 bits.</source>
        <translation>Die Zahl ist kein ganzzahliger Wert innerhalb von 64 Bit.</translation>
    </message>
    <message id="textInvalidBase64EncodedAudioData">
        <source>Invalid base64-encoded audio data.</source>
        <translation>Ungültige Base64-kodierte Audiodaten.</translation>
    </message>
    <message id="textExpected1ButFound2Instead">
        <source>Expected %1 but found %2 instead.</source>
        <translation>Erwartet wurde %1, gefunden wurde %2.</translation>
    </message>
    <message id="textNoValueAssociatedWithKey1">
        <source>No value associated with key &quot;%1&quot;.</source>
        <translation>Zum Schlüssel „%1“ gibt es keinen Wert.</translation>
    </message>
    <message id="textExpectedAValueForKey1ButFoundNullInstead">
        <source>Expected a value for key &quot;%1&quot; but found null instead.</source>
        <translation>Für den Schlüssel „%1“ wurde ein Wert erwartet, gefunden wurde null.</translation>
    </message>
    <message id="textAnInteger">
        <source>an integer</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message id="textANumber">
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message id="textAString">
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message id="textAnArray">
        <source>an array</source>
        <translation>eine Liste</translation>
    </message>
    <message id="textABoolean">
        <source>a boolean</source>
        <translation>ein Wahrheitswert</translation>
    </message>
    <message id="textTheReplyIsNotJSONHTTP1">
        <source>the reply is not JSON (HTTP %1)</source>
        <translation>die Antwort ist kein JSON (HTTP %1)</translation>
    </message>
    <message id="textTheReplyIsNotAList1Code2">
        <source>the reply is not a list (%1, code -2)</source>
        <translation>die Antwort ist keine Liste (%1, Code -2)</translation>
    </message>
    <message id="textTheReplyHoldsNoTranslation">
        <source>the reply holds no translation</source>
        <translation>die Antwort enthält keine Übersetzung</translation>
    </message>
    <message id="textTheReplyCannotBeRead">
        <source>the reply cannot be read</source>
        <translation>die Antwort kann nicht gelesen werden</translation>
    </message>
    <message id="textTheCharacterQuotaIsUsedUpHTTP456">
        <source>the character quota is used up (HTTP 456)</source>
        <translation>das Zeichenkontingent ist aufgebraucht (HTTP 456)</translation>
    </message>
    <message id="textTheReplyHasNoTranslationsHTTP1">
        <source>the reply has no &quot;translations&quot; (HTTP %1)</source>
        <translation>die Antwort hat keine „translations“ (HTTP %1)</translation>
    </message>
    <message id="textATranslationInTheReplyCannotBeRead">
        <source>a translation in the reply cannot be read</source>
        <translation>eine Übersetzung in der Antwort kann nicht gelesen werden</translation>
    </message>
    <message id="textTheLocalServerSReplyIsNotJSONHTTP1">
        <source>the local server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>die Antwort des lokalen Servers ist kein JSON (HTTP %1)</translation>
    </message>
    <message id="textTheLocalServerSReplyHasNoCode">
        <source>the local server&apos;s reply has no &quot;code&quot;</source>
        <translation>die Antwort des lokalen Servers hat keinen „code“</translation>
    </message>
    <message id="textTheLocalServerAnsweredCode1">
        <source>the local server answered code %1</source>
        <translation>der lokale Server hat mit Code %1 geantwortet</translation>
    </message>
    <message id="textTheLocalServerSReplyHoldsNoTranslation">
        <source>the local server&apos;s reply holds no translation</source>
        <translation>die Antwort des lokalen Servers enthält keine Übersetzung</translation>
    </message>
    <message id="textTheReplyIsEmptyHTTP1">
        <source>the reply is empty (HTTP %1)</source>
        <translation>die Antwort ist leer (HTTP %1)</translation>
    </message>
    <message id="textThePageHoldsNoTranslationHTTP1AConsentPageOr">
        <source>the page holds no translation (HTTP %1; a consent page or a changed layout)</source>
        <translation>die Seite enthält keine Übersetzung (HTTP %1; eine Zustimmungsseite oder ein geändertes Layout)</translation>
    </message>
    <message id="textTheModelAnsweredNothing">
        <source>the model answered nothing</source>
        <translation>das Modell hat nichts geantwortet</translation>
    </message>
    <message id="textTheRequestWasRefusedHTTP403CheckTheKeyAndThe">
        <source>the request was refused (HTTP 403; check the key and the address)</source>
        <translation>die Anfrage wurde abgelehnt (HTTP 403; prüfen Sie den Schlüssel und die Adresse)</translation>
    </message>
    <message id="textTheServiceRefusedTheRequest">
        <source>the service refused the request</source>
        <translation>der Dienst hat die Anfrage abgelehnt</translation>
    </message>
    <message id="textTheServiceRefusedTheRequestHTTP1">
        <source>the service refused the request (HTTP %1)</source>
        <translation>der Dienst hat die Anfrage abgelehnt (HTTP %1)</translation>
    </message>
    <message id="textCode1">
        <source>code %1</source>
        <translation>Code %1</translation>
    </message>
    <message id="textTheEndpointIsNotAnHttpOrHttpsAddress1Code1">
        <source>the endpoint is not an http or https address (%1, code -1)</source>
        <translation>der Endpunkt ist keine http- oder https-Adresse (%1, Code -1)</translation>
    </message>
    <message id="textTheKeyIsOnlySentOverHttpsOrToThisComputer">
        <source>the key is only sent over https or to this computer</source>
        <translation>der Schlüssel wird nur über https oder an diesen Computer gesendet</translation>
    </message>
    <message id="textTheTokenIsOnlySentOverHttpsOrToThisComputer">
        <source>the token is only sent over https or to this computer</source>
        <translation>das Token wird nur über https oder an diesen Computer gesendet</translation>
    </message>
    <message id="textTheAddressCannotBeBuilt">
        <source>the address cannot be built</source>
        <translation>die Adresse kann nicht gebildet werden</translation>
    </message>
    <message id="textTheAddressIsNotAnHttpOrHttpsAddress">
        <source>the address is not an http or https address</source>
        <translation>die Adresse ist keine http- oder https-Adresse</translation>
    </message>
    <message id="textNoAddressIsSetForTheChosenHostType">
        <source>no address is set for the chosen host type</source>
        <translation>für den gewählten Host-Typ ist keine Adresse eingestellt</translation>
    </message>
    <message id="textTheServiceAddressCannotBeUsed">
        <source>the service address cannot be used</source>
        <translation>die Adresse des Dienstes kann nicht verwendet werden</translation>
    </message>
    <message id="textTheTemplateCannotBeRendered1">
        <source>the template cannot be rendered: %1</source>
        <translation>die Vorlage kann nicht ausgegeben werden: %1</translation>
    </message>
    <message id="textNoReply">
        <source>no reply</source>
        <translation>keine Antwort</translation>
    </message>
    <message id="textTheServerSentAnEmptyReplyHTTP1">
        <source>the server sent an empty reply (HTTP %1)</source>
        <translation>der Server hat eine leere Antwort gesendet (HTTP %1)</translation>
    </message>
    <message id="textTheServerSReplyIsNotJSONHTTP1">
        <source>the server&apos;s reply is not JSON (HTTP %1)</source>
        <translation>die Antwort des Servers ist kein JSON (HTTP %1)</translation>
    </message>
    <message id="textThePageSAddressCannotBeBuilt">
        <source>the page&apos;s address cannot be built</source>
        <translation>die Adresse der Seite kann nicht gebildet werden</translation>
    </message>
    <message id="textTheReplyHasNoTranslatedTextHTTP1">
        <source>the reply has no &quot;translatedText&quot; (HTTP %1)</source>
        <translation>die Antwort hat kein „translatedText“ (HTTP %1)</translation>
    </message>
    <message id="textTheServerAddress1CannotBeUsed">
        <source>the server address &quot;%1&quot; cannot be used</source>
        <translation>die Serveradresse „%1“ kann nicht verwendet werden</translation>
    </message>
    <message id="textCouldNotInitializeWhisperContext1Path2">
        <source>Could not initialize Whisper context: %1, path: %2</source>
        <translation>Der Whisper-Kontext konnte nicht angelegt werden: %1, Pfad: %2</translation>
    </message>
    <message id="textInsufficientMemoryForWhisperTranscription">
        <source>Insufficient memory for Whisper transcription</source>
        <translation>Nicht genug Speicher für die Whisper-Transkription</translation>
    </message>
    <message id="textWhisperTranscriptionFailed">
        <source>Whisper transcription failed</source>
        <translation>Die Whisper-Transkription ist fehlgeschlagen</translation>
    </message>
    <message id="textNotA1ModelBadMagic">
        <source>not a %1 model (bad magic)</source>
        <translation>kein %1-Modell (falsche Kennung)</translation>
    </message>
    <message id="textTheHeaderIsCutOff">
        <source>the header is cut off</source>
        <translation>der Kopf ist abgeschnitten</translation>
    </message>
    <message id="textATensorHeaderIsCutOff">
        <source>a tensor header is cut off</source>
        <translation>der Kopf eines Tensors ist abgeschnitten</translation>
    </message>
    <message id="textATensorHeaderIsOutOfRange">
        <source>a tensor header is out of range</source>
        <translation>der Kopf eines Tensors liegt außerhalb des Bereichs</translation>
    </message>
    <message id="textATensorHasAnUnknownElementType">
        <source>a tensor has an unknown element type</source>
        <translation>ein Tensor hat einen unbekannten Elementtyp</translation>
    </message>
    <message id="textATensorHasAnImpossibleShape">
        <source>a tensor has an impossible shape</source>
        <translation>ein Tensor hat eine unmögliche Form</translation>
    </message>
    <message id="textTheTensorDataIsCutOff">
        <source>the tensor data is cut off</source>
        <translation>die Tensordaten sind abgeschnitten</translation>
    </message>
    <message id="textTheVocabularyIsCutOff">
        <source>the vocabulary is cut off</source>
        <translation>das Vokabular ist abgeschnitten</translation>
    </message>
    <message id="textTheVocabularyIsOutOfRange">
        <source>the vocabulary is out of range</source>
        <translation>das Vokabular liegt außerhalb des Bereichs</translation>
    </message>
    <message id="textTheFileCannotBeOpened">
        <source>the file cannot be opened</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message id="textTheHyperParametersAreOutOfRange">
        <source>the hyper-parameters are out of range</source>
        <translation>die Hyperparameter liegen außerhalb des Bereichs</translation>
    </message>
    <message id="textTheMelFiltersAreCutOff">
        <source>the mel filters are cut off</source>
        <translation>die Mel-Filter sind abgeschnitten</translation>
    </message>
    <message id="textTheMelFiltersAreOutOfRange">
        <source>the mel filters are out of range</source>
        <translation>die Mel-Filter liegen außerhalb des Bereichs</translation>
    </message>
    <message id="textModelFileTooSmall1BytesPossiblyCorrupted">
        <source>model file too small (%1 bytes), possibly corrupted</source>
        <translation>Modelldatei zu klein (%1 Byte), vielleicht beschädigt</translation>
    </message>
    <message id="textWhisperInitFromFileWithParamsReturnedNilMode">
        <source>whisper_init_from_file_with_params returned nil (model may be corrupted or incompatible)</source>
        <translation>whisper_init_from_file_with_params hat nichts geliefert (das Modell ist vielleicht beschädigt oder passt nicht)</translation>
    </message>
    <message id="textCouldNotLoadTheParakeetModel1Path2">
        <source>Could not load the Parakeet model: %1, path: %2</source>
        <translation>Das Parakeet-Modell konnte nicht geladen werden: %1, Pfad: %2</translation>
    </message>
    <message id="textTheMelFiltersAreCutOffOrOutOfRange">
        <source>the mel filters are cut off or out of range</source>
        <translation>die Mel-Filter sind abgeschnitten oder liegen außerhalb des Bereichs</translation>
    </message>
    <message id="textTheWindowIsCutOffOrOutOfRange">
        <source>the window is cut off or out of range</source>
        <translation>das Fenster ist abgeschnitten oder liegt außerhalb des Bereichs</translation>
    </message>
    <message id="textTheDurationsAreCutOff">
        <source>the durations are cut off</source>
        <translation>die Dauern sind abgeschnitten</translation>
    </message>
    <message id="textNotAUsableParakeetModel1">
        <source>not a usable Parakeet model (%1)</source>
        <translation>kein brauchbares Parakeet-Modell (%1)</translation>
    </message>
    <message id="textNoComputeBackendIn1">
        <source>no compute backend in %1</source>
        <translation>kein Rechen-Backend in %1</translation>
    </message>
    <message id="textTheParakeetLibraryRefusedTheModel">
        <source>the Parakeet library refused the model</source>
        <translation>die Parakeet-Bibliothek hat das Modell abgelehnt</translation>
    </message>
    <message id="textTheAudioIsTooLongForOneParakeetRun">
        <source>The audio is too long for one Parakeet run</source>
        <translation>Der Ton ist zu lang für einen Parakeet-Durchlauf</translation>
    </message>
    <message id="textParakeetRecognitionFailed">
        <source>Parakeet recognition failed</source>
        <translation>Die Parakeet-Erkennung ist fehlgeschlagen</translation>
    </message>
    <message id="textCouldnTLoadModelNoWhisperCppEngineInThisBuil">
        <source>couldn&apos;t load model: no whisper.cpp engine in this build</source>
        <translation>das Modell konnte nicht geladen werden: dieser Build hat keine whisper.cpp-Engine</translation>
    </message>
    <message id="textCouldnTLoadModel1">
        <source>couldn&apos;t load model: %1</source>
        <translation>das Modell konnte nicht geladen werden: %1</translation>
    </message>
    <message id="textQuickCutPreflightFailedOutputFileMissing1">
        <source>QuickCut preflight failed: output file missing: %1</source>
        <translation>QuickCut-Vorprüfung fehlgeschlagen: Ausgabedatei fehlt: %1</translation>
    </message>
    <message id="textQuickCutChunkFileIsMissing1">
        <source>QuickCut chunk file is missing: %1</source>
        <translation>QuickCut-Teildatei fehlt: %1</translation>
    </message>
    <message id="textCanTRead1">
        <source>can&apos;t read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message id="textNotA16BitPCMWAVFile1">
        <source>not a 16-bit PCM WAV file: %1</source>
        <translation>keine 16-Bit-PCM-WAV-Datei: %1</translation>
    </message>
    <message id="textAudioSegmentExportFailedStatus4Message1">
        <source>Audio segment export failed (status=4, message=%1).</source>
        <translation>Der Export des Tonabschnitts ist fehlgeschlagen (Status=4, Meldung=%1).</translation>
    </message>
    <message id="textFailedToCreateAVAssetExportSession">
        <source>Failed to create AVAssetExportSession.</source>
        <translation>AVAssetExportSession konnte nicht angelegt werden.</translation>
    </message>
    <message id="textCanTCreateTheFolder1">
        <source>can&apos;t create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message id="textCanTWrite1">
        <source>can&apos;t write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message id="textAudioSegmentExportCompletedButOutputFileIsMi">
        <source>Audio segment export completed but output file is missing: %1</source>
        <translation>Der Export des Tonabschnitts ist fertig, aber die Ausgabedatei fehlt: %1</translation>
    </message>
    <message id="textCouldNotRemove1">
        <source>Could not remove %1</source>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
    <message id="textCouldNotBuildTheWordDocument1">
        <source>Could not build the Word document: %1</source>
        <translation>Das Word-Dokument konnte nicht erstellt werden: %1</translation>
    </message>
    <message id="textCannotReadTheArchiveBack">
        <source>cannot read the archive back</source>
        <translation>das Archiv kann nicht zurückgelesen werden</translation>
    </message>
    <message id="textCanTAccessTheMediaFile">
        <source>Can&apos;t access the media file.</source>
        <translation>Auf die Mediendatei kann nicht zugegriffen werden.</translation>
    </message>
    <message id="textCouldNotMakeThePDFDocument">
        <source>Could not make the PDF document.</source>
        <translation>Das PDF-Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message id="textCannotRead12">
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message id="textJSONNestedMoreThan1LevelsDeep">
        <source>JSON nested more than %1 levels deep</source>
        <translation>JSON ist mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message id="text1MustBeAWholeNumber">
        <source>%1 must be a whole number</source>
        <translation>%1 muss eine ganze Zahl sein</translation>
    </message>
    <message id="text1MustBeAWholeNumberOf0OrMore">
        <source>%1 must be a whole number of 0 or more</source>
        <translation>%1 muss eine ganze Zahl von 0 oder mehr sein</translation>
    </message>
    <message id="text1IsNotAFiniteNumber">
        <source>%1 is not a finite number</source>
        <translation>%1 ist keine endliche Zahl</translation>
    </message>
    <message id="textThePatternIsEmpty">
        <source>the pattern is empty</source>
        <translation>das Suchmuster ist leer</translation>
    </message>
    <message id="textThePatternIsLongerThan1Characters">
        <source>the pattern is longer than %1 characters</source>
        <translation>das Suchmuster ist länger als %1 Zeichen</translation>
    </message>
    <message id="textInvalidPatternAt12">
        <source>invalid pattern at %1: %2</source>
        <translation>ungültiges Suchmuster an Stelle %1: %2</translation>
    </message>
    <message id="textThePatternTakesTooLongToMatch">
        <source>the pattern takes too long to match</source>
        <translation>das Suchmuster braucht zu lange für die Suche</translation>
    </message>
    <message id="textTheServiceSentAReplyWithoutAnyData">
        <source>The service sent a reply without any data.</source>
        <translation>Der Dienst hat eine Antwort ohne Daten geschickt.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus1">
        <source>The service answered with HTTP status %1.</source>
        <translation>Der Dienst hat mit HTTP-Status %1 geantwortet.</translation>
    </message>
    <message id="textTheServiceAnsweredWithHTTPStatus12">
        <source>The service answered with HTTP status %1: %2</source>
        <translation>Der Dienst hat mit HTTP-Status %1 geantwortet: %2</translation>
    </message>
    <message id="textAPartOfTheStreamedReplyIsNotUTF8TextAndWasDr">
        <source>A part of the streamed reply is not UTF-8 text and was dropped.</source>
        <translation>Ein Teil der gestreamten Antwort ist kein UTF-8-Text und wurde verworfen.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1">
        <source>The reply could not be read: %1.</source>
        <translation>Die Antwort konnte nicht gelesen werden: %1.</translation>
    </message>
    <message id="textTheReplyCouldNotBeRead1At2">
        <source>The reply could not be read: %1 at &quot;%2&quot;.</source>
        <translation>Die Antwort konnte nicht gelesen werden: %1 bei „%2“.</translation>
    </message>
    <message id="textTheRequestCouldNotBeWritten1">
        <source>The request could not be written: %1.</source>
        <translation>Die Anfrage konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message id="textResponseErrorStatus12">
        <source>Response error (Status %1): %2</source>
        <translation>Antwortfehler (Status %1): %2</translation>
    </message>
    <message id="textDecodingErrorStatus12">
        <source>Decoding error (Status %1): %2</source>
        <translation>Dekodierungsfehler (Status %1): %2</translation>
    </message>
    <message id="textRequestErrorNoServerAddressIn1">
        <source>Request error: no server address in &quot;%1&quot;</source>
        <translation>Anfragefehler: keine Serveradresse in „%1“</translation>
    </message>
    <message id="textRequestError1">
        <source>Request error: %1</source>
        <translation>Anfragefehler: %1</translation>
    </message>
    <message id="textCannotCreateTheFolderOf1">
        <source>cannot create the folder of %1</source>
        <translation>der Ordner von %1 kann nicht angelegt werden</translation>
    </message>
    <message id="textCannotRemove1">
        <source>cannot remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message id="textNoUpdateFeedAddress">
        <source>no update feed address</source>
        <translation>keine Adresse für den Update-Feed</translation>
    </message>
    <message id="textTheFeedNamesNoRelease">
        <source>the feed names no release</source>
        <translation>der Feed nennt keine Version</translation>
    </message>
    <message id="textTheMailWasCancelled">
        <source>the mail was cancelled</source>
        <translation>die E-Mail wurde abgebrochen</translation>
    </message>
    <message id="textOutOfMemory">
        <source>out of memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message id="textTheMailClientCouldNotStart">
        <source>the mail client could not start</source>
        <translation>das E-Mail-Programm konnte nicht starten</translation>
    </message>
    <message id="textCannotReadTheAttachment1">
        <source>cannot read the attachment %1</source>
        <translation>der Anhang %1 kann nicht gelesen werden</translation>
    </message>
    <message id="textTheRealtimeServiceAddressIsNotAValidAddress">
        <source>The realtime service address is not a valid address.</source>
        <translation>Die Adresse des Echtzeitdienstes ist keine gültige Adresse.</translation>
    </message>
    <message id="textTheRealtimeServiceAddressMustUseWssWsOnlyToT">
        <source>The realtime service address must use wss:// (ws:// only to this computer), so that the key is never sent in the clear.</source>
        <translation>Die Adresse des Echtzeitdienstes muss wss:// verwenden (ws:// nur zu diesem Computer), damit der Schlüssel nie unverschlüsselt gesendet wird.</translation>
    </message>
    <message id="textTheProjectFolder1CouldNotBeCreated">
        <source>The project folder %1 could not be created.</source>
        <translation>Der Projektordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message id="textARedirectToAnAddressThatIsNotHttpOrHttpsWasR">
        <source>a redirect to an address that is not http or https was refused</source>
        <translation>eine Weiterleitung zu einer Adresse, die nicht http oder https ist, wurde abgelehnt</translation>
    </message>
    <message id="textTheRunWasCancelled">
        <source>the run was cancelled</source>
        <translation>der Lauf wurde abgebrochen</translation>
    </message>
    <message id="textTheRunWasStopped">
        <source>the run was stopped</source>
        <translation>der Lauf wurde gestoppt</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanLongerThan1Seconds">
        <source>the script was stopped: it ran longer than %1 seconds</source>
        <translation>das Skript wurde gestoppt: es lief länger als %1 Sekunden</translation>
    </message>
    <message id="textTheScriptWasStoppedItRanOutOfItsMemoryMoreThan1MB">
        <source>the script was stopped: it ran out of its memory (more than %1 MB)</source>
        <translation>das Skript wurde gestoppt: ihm ging der Speicher aus (mehr als %1 MB)</translation>
    </message>
    <message id="textTheScriptWasStoppedTheRunWasCancelled">
        <source>the script was stopped: the run was cancelled</source>
        <translation>das Skript wurde gestoppt: der Lauf wurde abgebrochen</translation>
    </message>
    <message id="textWriteClipboardRefusedMoreThan1WritesInOneRun">
        <source>write clipboard refused: more than %1 writes in one run</source>
        <translation>Schreiben in die Zwischenablage abgelehnt: mehr als %1 Schreibvorgänge in einem Lauf</translation>
    </message>
    <message id="textSaveToFileRefusedMoreThan1SavePanelsInOneRun">
        <source>save to file refused: more than %1 save panels in one run</source>
        <translation>Speichern in eine Datei abgelehnt: mehr als %1 Speicherdialoge in einem Lauf</translation>
    </message>
    <message id="textTheAnswerIsNotUTF8Text">
        <source>the answer is not UTF-8 text</source>
        <translation>die Antwort ist kein UTF-8-Text</translation>
    </message>
    <message id="textAHeaderNameMustBeATokenAndAValueMustNotBreak">
        <source>a header name must be a token and a value must not break the line; it was not stored</source>
        <translation>ein Header-Name muss ein Token sein und ein Wert darf die Zeile nicht umbrechen; er wurde nicht gespeichert</translation>
    </message>
    <message id="textNoNetworkForTheRequest">
        <source>no network for the request</source>
        <translation>kein Netzwerk für die Anfrage</translation>
    </message>
    <message id="textARequestCannotWaitOnTheThreadThatMakesIt">
        <source>a request cannot wait on the thread that makes it</source>
        <translation>eine Anfrage kann nicht auf dem Thread warten, der sie stellt</translation>
    </message>
    <message id="textLine1Column2">
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message id="textLine1">
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message id="text1TakesAnArrayOfRows">
        <source>%1 takes an array of rows</source>
        <translation>%1 nimmt eine Liste von Zeilen</translation>
    </message>
    <message id="textStTakesARowOrNull">
        <source>st takes a row or null</source>
        <translation>st nimmt eine Zeile oder null</translation>
    </message>
    <message id="textCouldNotRead12">
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message id="textAWidthOfIsNotSupported">
        <source>a width of &quot;*&quot; is not supported</source>
        <translation>eine Breite von „*“ wird nicht unterstützt</translation>
    </message>
    <message id="textAPrecisionOfIsNotSupported">
        <source>a precision of &quot;*&quot; is not supported</source>
        <translation>eine Genauigkeit von „*“ wird nicht unterstützt</translation>
    </message>
    <message id="textAWidthAbove1IsNotSupported">
        <source>a width above %1 is not supported</source>
        <translation>eine Breite über %1 wird nicht unterstützt</translation>
    </message>
    <message id="textAPrecisionAbove1IsNotSupported">
        <source>a precision above %1 is not supported</source>
        <translation>eine Genauigkeit über %1 wird nicht unterstützt</translation>
    </message>
    <message id="textTheFormatEndsInsideAConversion">
        <source>the format ends inside a conversion</source>
        <translation>das Format endet mitten in einer Umwandlung</translation>
    </message>
    <message id="textTheConversion1IsNotSupported">
        <source>the conversion &quot;%1&quot; is not supported</source>
        <translation>die Umwandlung „%1“ wird nicht unterstützt</translation>
    </message>
    <message id="textAFormatTakesAtMost1Conversions">
        <source>a format takes at most %1 conversions</source>
        <translation>ein Format enthält höchstens %1 Umwandlungen</translation>
    </message>
    <message id="text1AtMost2Characters">
        <source>%1: at most %2 characters</source>
        <translation>%1: höchstens %2 Zeichen</translation>
    </message>
    <message id="textInvalidFormat12">
        <source>invalid format &quot;%1&quot;: %2</source>
        <translation>ungültiges Format „%1“: %2</translation>
    </message>
    <message id="textADoubleQuoteInsideAnUnquotedFieldMustBeDoubl">
        <source>a double quote inside an unquoted field must be doubled.</source>
        <translation>ein doppeltes Anführungszeichen in einem Feld ohne Anführungszeichen muss verdoppelt werden.</translation>
    </message>
    <message id="textAQuotedFieldHasNoClosingDoubleQuote">
        <source>a quoted field has no closing double quote.</source>
        <translation>einem Feld in Anführungszeichen fehlt das schließende Anführungszeichen.</translation>
    </message>
    <message id="textAQuotedFieldMustBeFollowedByADelimiterOrALin">
        <source>a quoted field must be followed by a delimiter or a line break.</source>
        <translation>auf ein Feld in Anführungszeichen muss ein Trennzeichen oder ein Zeilenumbruch folgen.</translation>
    </message>
    <message id="textLine12">
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message id="textModelUnavailable">
        <source>model unavailable</source>
        <translation>Modell nicht verfügbar</translation>
    </message>
    <message id="textQuillonIsPlayingVideo">
        <source>Quillon is playing video</source>
        <translation>Quillon spielt ein Video ab</translation>
    </message>
    <message id="textNotADeepgramProjectId1">
        <source>not a Deepgram project id: %1</source>
        <translation>keine Deepgram-Projekt-ID: %1</translation>
    </message>
    <message id="textCanTLoadTheSpeechModelOf1">
        <source>can&apos;t load the speech model of %1</source>
        <translation>das Sprachmodell für %1 kann nicht geladen werden</translation>
    </message>
    <message id="textTheRecognitionGrammarCanTBeRead">
        <source>the recognition grammar can&apos;t be read</source>
        <translation>die Erkennungsgrammatik kann nicht gelesen werden</translation>
    </message>
    <message id="textTheSpeechDecoderCanTStart">
        <source>the speech decoder can&apos;t start</source>
        <translation>der Sprachdecoder kann nicht starten</translation>
    </message>
    <message id="textTheSpeechDecoderCanTReadTheSound">
        <source>the speech decoder can&apos;t read the sound</source>
        <translation>der Sprachdecoder kann den Ton nicht lesen</translation>
    </message>
    <message id="textTheRecognizerNeeds16KHzMonoAudio1">
        <source>the recognizer needs 16 kHz mono audio: %1</source>
        <translation>die Spracherkennung braucht 16-kHz-Mono-Audio: %1</translation>
    </message>
    <message id="textMostDeepgramTranscriptionErrorsComeFromALang">
        <source>Most Deepgram transcription errors come from a language and a model that do not match. Please visit %1</source>
        <translation>Die meisten Transkriptionsfehler bei Deepgram kommen von einer Sprache und einem Modell, die nicht zusammenpassen. Bitte besuchen Sie %1</translation>
    </message>
    <message id="textTheModelTestWasCancelled">
        <source>The model test was cancelled.</source>
        <translation>Der Modelltest wurde abgebrochen.</translation>
    </message>
    <message id="textCancelledByTheUser">
        <source>cancelled by the user</source>
        <translation>vom Benutzer abgebrochen</translation>
    </message>
    <message id="textRefusedCode1">
        <source>refused (code %1)</source>
        <translation>abgelehnt (Code %1)</translation>
    </message>
    <message id="textNoAnswerWithin1S">
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
    <message id="textTheReplyIsNotOneJSONObject">
        <source>the reply is not one JSON object</source>
        <translation>die Antwort ist nicht ein einzelnes JSON-Objekt</translation>
    </message>
    <message id="textTheReplyIsNotAJSONObject">
        <source>the reply is not a JSON object</source>
        <translation>die Antwort ist kein JSON-Objekt</translation>
    </message>
    <message id="textTheReplyHasNoMessage">
        <source>the reply has no message</source>
        <translation>die Antwort enthält keine Nachricht</translation>
    </message>
    <message id="textTheReplySMessageHasNoContent">
        <source>the reply&apos;s message has no content</source>
        <translation>die Nachricht der Antwort hat keinen Inhalt</translation>
    </message>
    <message id="textTrimsFillerWordsUmUhFromEveryRowARowThatWasO">
        <source>Trims filler words (&quot;um&quot;, &quot;uh&quot;, ...) from every row. A row that was only
filler is marked for a fix, not emptied silently.</source>
        <translation>Entfernt Füllwörter (&quot;um&quot;, &quot;uh&quot;, ...) aus jeder Zeile. Eine Zeile, die nur aus
Füllwörtern bestand, wird zur Korrektur markiert, statt stillschweigend geleert
zu werden.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesEveryRowSTextIsCutAft">
        <source>Merges rows into sentences: every row&apos;s text is cut after &quot;.&quot;, &quot;?&quot; and &quot;!&quot;,
and each sentence becomes a row of its own, timed from the rows it came from.</source>
        <translation>Führt Zeilen zu Sätzen zusammen: Der Text jeder Zeile wird nach &quot;.&quot;, &quot;?&quot; und &quot;!&quot;
getrennt, und jeder Satz wird zu einer eigenen Zeile, deren Zeiten aus den
Zeilen stammen, aus denen er entstand.</translation>
    </message>
    <message id="textUpperCasesTheSpeakerNameOfEveryRowThatHasOne">
        <source>Upper-cases the speaker name of every row that has one.</source>
        <translation>Schreibt den Sprechernamen jeder Zeile, die einen hat, in Großbuchstaben.</translation>
    </message>
    <message id="textTheCommonLibraryEvaluatedBeforeEveryProcesso">
        <source>The common library, evaluated before every processor. Its helpers use only
the runtime&apos;s bridges (console.log, qnLib, _http) and lodash. Everything
shared is declared with var or function, so processors see it.</source>
        <translation>Die gemeinsame Bibliothek, die vor jedem Prozessor ausgewertet wird. Ihre
Hilfsfunktionen nutzen nur die Brücken der Laufzeitumgebung (console.log, qnLib,
_http) und lodash. Alles Gemeinsame ist mit var oder function deklariert, damit
die Prozessoren es sehen.</translation>
    </message>
    <message id="textLogsEveryArgumentOnOneLineObjectsThroughThei">
        <source>Logs every argument on one line, objects through their toString().</source>
        <translation>Gibt alle Argumente in einer Zeile im Protokoll aus, Objekte über ihr
toString().</translation>
    </message>
    <message id="textPutsATextOnTheClipboard">
        <source>Puts a text on the clipboard.</source>
        <translation>Legt einen Text in die Zwischenablage.</translation>
    </message>
    <message id="textOffersATextToBeSavedUnderTheProposedFileName">
        <source>Offers a text to be saved under the proposed file name.</source>
        <translation>Bietet an, einen Text unter dem vorgeschlagenen Dateinamen zu speichern.</translation>
    </message>
    <message id="textWordsThatCarryNoMeaningInATranscriptMatchedW">
        <source>Words that carry no meaning in a transcript, matched whole and in any case.</source>
        <translation>Wörter, die in einem Transkript keine Bedeutung tragen; erkannt werden nur ganze
Wörter, ohne Rücksicht auf Groß- und Kleinschreibung.</translation>
    </message>
    <message id="textTheTextWithoutFillerWordsAndTheCommaAfterOne">
        <source>The text without filler words (and the comma after one), spaces tidied.</source>
        <translation>Der Text ohne Füllwörter (und ohne das Komma danach), mit bereinigten
Leerzeichen.</translation>
    </message>
    <message id="textTheFirstLetterOfTheTextUpperCased">
        <source>The first letter of the text upper-cased.</source>
        <translation>Der Text mit großem Anfangsbuchstaben.</translation>
    </message>
    <message id="textPutsTheRowSNumberInFrontOfItsText1Hello">
        <source>Puts the row&apos;s number in front of its text: &quot;1. Hello&quot;.</source>
        <translation>Setzt die Nummer der Zeile vor ihren Text: &quot;1. Hallo&quot;.</translation>
    </message>
    <message id="textDeletesRowsThatOnlyDescribeASoundMusicApplau">
        <source>Deletes rows that only describe a sound: &quot;[music]&quot;, &quot;(applause)&quot;, &quot;♪ ... ♪&quot;.</source>
        <translation>Löscht Zeilen, die nur ein Geräusch beschreiben: &quot;[Musik]&quot;, &quot;(Applaus)&quot;, &quot;♪ ...
♪&quot;.</translation>
    </message>
    <message id="textWrapsLongRowsARowLongerThanMaxLengthCharacte">
        <source>Wraps long rows: a row longer than maxLength characters is cut at the
last space before that length, and the rest goes on a second line.</source>
        <translation>Bricht lange Zeilen um: Eine Zeile mit mehr als maxLength Zeichen wird am
letzten Leerzeichen vor dieser Länge getrennt, und der Rest kommt in eine zweite
Textzeile.</translation>
    </message>
    <message id="textMergesRowsIntoSentencesTheRowsTextsAreCutAtT">
        <source>Merges rows into sentences: the rows&apos; texts are cut at the end marks
below, and every sentence becomes a row of its own, timed from the rows
it came from.</source>
        <translation>Führt Zeilen zu Sätzen zusammen: Die Texte der Zeilen werden an den unten
angegebenen Satzzeichen getrennt, und jeder Satz wird zu einer eigenen Zeile,
deren Zeiten aus den Zeilen stammen, aus denen er entstand.</translation>
    </message>
    <message id="textReplacesWordsOrSignsEverywhereEachPairIsWhat">
        <source>Replaces words or signs everywhere: each pair is what to find and what to
put instead.</source>
        <translation>Ersetzt Wörter oder Zeichen überall: Jedes Paar gibt an, was gesucht und was
stattdessen eingesetzt wird.</translation>
    </message>
    <message id="textRemovesAFillerWordAtTheStartOfARowSoWellUm">
        <source>Removes a filler word at the start of a row (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</source>
        <translation>Entfernt ein Füllwort am Anfang einer Zeile (&quot;So, &quot;, &quot;Well &quot;, &quot;Um, &quot;).</translation>
    </message>
    <message id="textStartsEveryRowWithACapitalLetter">
        <source>Starts every row with a capital letter.</source>
        <translation>Beginnt jede Zeile mit einem Großbuchstaben.</translation>
    </message>
    <message id="textCopiesTheRowsTextsOnePerLineToTheClipboard">
        <source>Copies the rows&apos; texts, one per line, to the clipboard.</source>
        <translation>Kopiert die Texte der Zeilen in die Zwischenablage, jeden in eine eigene
Textzeile.</translation>
    </message>
    <message id="textTranslatesEveryRowThroughAnotherLanguageMode">
        <source>Translates every row through another language model service that speaks
the common chat-completions format. Change the address, the model and the
key to those of your service first: the values below are placeholders and
reach no service.</source>
        <translation>Übersetzt jede Zeile über einen anderen Sprachmodelldienst, der das verbreitete
chat-completions-Format spricht. Tragen Sie zuerst Adresse, Modell und Schlüssel
Ihres Dienstes ein: Die Werte unten sind Platzhalter und erreichen keinen
Dienst.</translation>
    </message>
    <message id="textMarksTheRowsThatAskAQuestionSoTheyStandOutIn">
        <source>Marks the rows that ask a question, so they stand out in the table.</source>
        <translation>Markiert die Zeilen, die eine Frage stellen, damit sie in der Tabelle
hervorstechen.</translation>
    </message>
    <message id="textSavesTheRowsWithTheirTimesAsATextFileASavePa">
        <source>Saves the rows with their times as a text file; a save panel asks where.</source>
        <translation>Speichert die Zeilen mit ihren Zeiten als Textdatei; ein Speicherdialog fragt
nach dem Ort.</translation>
    </message>
    <message id="textSplitsRowsThatHoldSeveralSentencesIntoOneRow">
        <source>Splits rows that hold several sentences into one row per sentence; the
row&apos;s time is shared out by the sentences&apos; lengths.</source>
        <translation>Teilt Zeilen mit mehreren Sätzen in eine Zeile pro Satz; die Zeit der Zeile wird
nach der Länge der Sätze aufgeteilt.</translation>
    </message>
    <message id="textASequenceForPremiereProFinalCutPro7Interchan">
        <source>A sequence for Premiere Pro (Final Cut Pro 7 interchange XML): one text clip per row on
one video track, at the project&apos;s frame rate (25 when it has none). Times are frame counts;
23.98, 29.97 and 59.94 are timebase 24, 30 and 60 with ntsc TRUE.</source>
        <translation>Eine Sequenz für Premiere Pro (Final Cut Pro 7 Interchange XML): ein Textclip je Zeile
auf einer Videospur, mit der Bildrate des Projekts (25, wenn es keine hat). Zeiten sind
Bildzahlen; 23.98, 29.97 und 59.94 sind Timebase 24, 30 und 60 mit ntsc TRUE.</translation>
    </message>
    <message id="textACaptionFileForMediaComposerSSubCapEffectThe">
        <source>A caption file for Media Composer&apos;s SubCap effect (the Avid DS caption form), at 25
frames per second. Time codes count from 00:00:00:00; for a sequence that starts at
10:00:00:00, set start to 900000 (its frame count at 25 fps), for 01:00:00:00 to 90000.</source>
        <translation>Eine Untertiteldatei für den SubCap-Effekt von Media Composer (das Avid-DS-Format) mit
25 Bildern pro Sekunde. Timecodes zählen ab 00:00:00:00; für eine Sequenz, die bei
10:00:00:00 beginnt, setzen Sie start auf 900000 (ihre Bildzahl bei 25 fps), für
01:00:00:00 auf 90000.</translation>
    </message>
    <message id="textMarkersForMediaComposerSMarkersWindowImportM">
        <source>Markers for Media Composer&apos;s Markers window (Import Markers): one marker per row on
track V1, at its first frame counted from the sequence&apos;s start, spanning the row, with
the speaker as the marker&apos;s user and the text as its comment. Frames are at the project&apos;s
frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 a second of
time code).</source>
        <translation>Marker für das Markers-Fenster von Media Composer (Import Markers): ein Marker je Zeile
auf Spur V1, an ihrem ersten Bild ab dem Beginn der Sequenz gezählt und so lang wie die
Zeile, mit dem Sprecher als Benutzer des Markers und dem Text als seinem Kommentar. Bilder
zählen mit der Bildrate des Projekts (25, wenn es keine hat; 23.98, 29.97 und 59.94 zählen
24, 30 und 60 je Sekunde Timecode).</translation>
    </message>
    <message id="textSeveralProjectsInOneCSVProjectsHoldsEveryPro">
        <source>Several projects in one CSV: &quot;projects&quot; holds every project exported together (one when
a single project is exported); one line per row, the project&apos;s name first.</source>
        <translation>Mehrere Projekte in einer CSV-Datei: „projects“ enthält jedes gemeinsam exportierte
Projekt (eines, wenn ein einzelnes Projekt exportiert wird); eine Zeile je Untertitelzeile,
der Name des Projekts vorn.</translation>
    </message>
    <message id="textSeveralProjectsInOneMarkdownTextProjectsHold">
        <source>Several projects in one Markdown text: &quot;projects&quot; holds every project exported together
(one when a single project is exported), each with its own rows.</source>
        <translation>Mehrere Projekte in einem Markdown-Text: „projects“ enthält jedes gemeinsam exportierte
Projekt (eines, wenn ein einzelnes Projekt exportiert wird), jedes mit seinen eigenen Zeilen.</translation>
    </message>
    <message id="textAdvancedSubStationAlphaWithTheTranslationEac">
        <source>Advanced SubStation Alpha with the translation: each event shows the row&apos;s text and,
under it in the smaller Translation style, its translation. The script&apos;s size is the
video&apos;s (1920 × 1080 when the project has none).</source>
        <translation>Advanced SubStation Alpha mit der Übersetzung: Jedes Event zeigt den Text der Zeile und
darunter, im kleineren Stil Translation, ihre Übersetzung. Die Größe des Skripts ist die
des Videos (1920 × 1080, wenn das Projekt keine hat).</translation>
    </message>
    <message id="textAdvancedSubStationAlphaTheScriptSSizeIsTheVi">
        <source>Advanced SubStation Alpha: the script&apos;s size is the video&apos;s (1920 × 1080 when the project
has none), the speaker goes in the Name field, line breaks become \N and the row&apos;s
italics, bold and font colours ASS overrides.</source>
        <translation>Advanced SubStation Alpha: Die Größe des Skripts ist die des Videos (1920 × 1080, wenn
das Projekt keine hat), der Sprecher steht im Feld Name, Zeilenumbrüche werden zu \N und
Kursiv, Fett und Schriftfarben der Zeile zu ASS-Overrides.</translation>
    </message>
    <message id="textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT">
        <source>Subtitle XML for Flame and Smoke: one title per row, at the project&apos;s frame rate (25 when
it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60 frames a second of time code,
non-drop-frame), time codes from 00:00:00:00. A line break in a row is written as &amp;#13;.</source>
        <translation>Untertitel-XML für Flame und Smoke: ein Titel je Zeile, mit der Bildrate des Projekts
(25, wenn es keine hat; 23.98, 29.97 und 59.94 zählen 24, 30 und 60 Bilder je Sekunde
Timecode, Non-Drop-Frame), Timecodes ab 00:00:00:00. Ein Zeilenumbruch in einer Zeile wird
als &amp;#13; geschrieben.</translation>
    </message>
    <message id="textAShellScriptThatSendsEachRowToAWebServiceWit">
        <source>A shell script that sends each row to a web service with curl, as a form that curl
URL-encodes. Every text stands in single quotes, each apostrophe in it written as &apos;\&apos;&apos;
so that the shell reads the text as it is. Change URL to the service&apos;s address.</source>
        <translation>Ein Shell-Skript, das jede Zeile mit curl an einen Webdienst sendet, als Formular, das
curl URL-kodiert. Jeder Text steht in einfachen Anführungszeichen, jeder Apostroph darin als
&apos;\&apos;&apos; geschrieben, damit die Shell den Text so liest, wie er ist. Ändern Sie URL in die
Adresse des Dienstes.</translation>
    </message>
    <message id="textDistributionFormatExchangeProfileTheTimedTex">
        <source>Distribution Format Exchange Profile (the timed-text form that web players read).
Times are media times in hours:minutes:seconds.milliseconds; the row&apos;s italics, bold,
underline and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Distribution Format Exchange Profile (das Timed-Text-Format, das Webplayer lesen).
Zeiten sind Medienzeiten in Stunden:Minuten:Sekunden.Millisekunden; Kursiv, Fett,
Unterstrichen und Durchgestrichen der Zeile sind Spans (der Filter ttml). Setzen Sie
xml:lang auf die Sprache.</translation>
    </message>
    <message id="textTimelineMarkersForDaVinciResolveImportTimeli">
        <source>Timeline markers for DaVinci Resolve (Import &gt; Timeline Markers from EDL): one marker
per row, as long as the row, named by its speaker and text. Time codes are at the
project&apos;s frame rate (25 when it has none; 23.98, 29.97 and 59.94 count 24, 30 and 60
frames a second, non-drop-frame) and start at 01:00:00:00, the start of a new timeline;
for a timeline that starts at 00:00:00:00 set startHours to 0.</source>
        <translation>Timeline-Marker für DaVinci Resolve (Import &gt; Timeline Markers from EDL): ein Marker je
Zeile, so lang wie die Zeile, benannt nach ihrem Sprecher und Text. Timecodes laufen mit
der Bildrate des Projekts (25, wenn es keine hat; 23.98, 29.97 und 59.94 zählen 24, 30
und 60 Bilder je Sekunde, Non-Drop-Frame) und beginnen bei 01:00:00:00, dem Beginn einer
neuen Timeline; für eine Timeline, die bei 00:00:00:00 beginnt, setzen Sie startHours auf 0.</translation>
    </message>
    <message id="textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu">
        <source>Speaker filter: SRT without the rows of one speaker. Put that speaker&apos;s name in the quotes
after !=; for more speakers add &quot;and st.speaker != ...&quot; with each name. The rows left are
numbered from 1.</source>
        <translation>Sprecherfilter: SRT ohne die Zeilen eines Sprechers. Schreiben Sie dessen Namen in die
Anführungszeichen nach !=; für weitere Sprecher fügen Sie &quot;and st.speaker != ...&quot; mit
jedem Namen an. Die übrigen Zeilen werden ab 1 nummeriert.</translation>
    </message>
    <message id="textFinalCutProAt2398FramesPerSecond240001001Eve">
        <source>Final Cut Pro at 23.98 frames per second (24000/1001). Every time is a whole number of frames, written as frames × 1001/24000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro mit 23.98 Bildern pro Sekunde (24000/1001). Jede Zeit ist eine ganze Zahl von
Bildern, geschrieben als Bilder × 1001/24000s. Der Text der Titel ist der Text der Zeile
(die Übersetzungsformen des Beispielmenüs ersetzen ihn durch die Übersetzung oder durch
Text und Übersetzung).</translation>
    </message>
    <message id="textFinalCutProAt24FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 24 frames per second. Every time is a whole number of frames, written as frames × 1/24s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro mit 24 Bildern pro Sekunde. Jede Zeit ist eine ganze Zahl von
Bildern, geschrieben als Bilder × 1/24s. Der Text der Titel ist der Text der Zeile
(die Übersetzungsformen des Beispielmenüs ersetzen ihn durch die Übersetzung oder durch
Text und Übersetzung).</translation>
    </message>
    <message id="textFinalCutProAt25FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 25 frames per second. Every time is a whole number of frames, written as frames × 1/25s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro mit 25 Bildern pro Sekunde. Jede Zeit ist eine ganze Zahl von
Bildern, geschrieben als Bilder × 1/25s. Der Text der Titel ist der Text der Zeile
(die Übersetzungsformen des Beispielmenüs ersetzen ihn durch die Übersetzung oder durch
Text und Übersetzung).</translation>
    </message>
    <message id="textFinalCutProAt2997FramesPerSecond300001001Non">
        <source>Final Cut Pro at 29.97 frames per second (30000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/30000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro mit 29.97 Bildern pro Sekunde (30000/1001), Non-Drop-Frame-Timecode. Jede Zeit ist eine ganze Zahl von
Bildern, geschrieben als Bilder × 1001/30000s. Der Text der Titel ist der Text der Zeile
(die Übersetzungsformen des Beispielmenüs ersetzen ihn durch die Übersetzung oder durch
Text und Übersetzung).</translation>
    </message>
    <message id="textFinalCutProAt30FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 30 frames per second. Every time is a whole number of frames, written as frames × 1/30s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro mit 30 Bildern pro Sekunde. Jede Zeit ist eine ganze Zahl von
Bildern, geschrieben als Bilder × 1/30s. Der Text der Titel ist der Text der Zeile
(die Übersetzungsformen des Beispielmenüs ersetzen ihn durch die Übersetzung oder durch
Text und Übersetzung).</translation>
    </message>
    <message id="textFinalCutProAt50FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 50 frames per second. Every time is a whole number of frames, written as frames × 1/50s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro mit 50 Bildern pro Sekunde. Jede Zeit ist eine ganze Zahl von
Bildern, geschrieben als Bilder × 1/50s. Der Text der Titel ist der Text der Zeile
(die Übersetzungsformen des Beispielmenüs ersetzen ihn durch die Übersetzung oder durch
Text und Übersetzung).</translation>
    </message>
    <message id="textFinalCutProAt5994FramesPerSecond600001001Non">
        <source>Final Cut Pro at 59.94 frames per second (60000/1001), non-drop-frame time code. Every time is a whole number of frames, written as frames × 1001/60000s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro mit 59.94 Bildern pro Sekunde (60000/1001), Non-Drop-Frame-Timecode. Jede Zeit ist eine ganze Zahl von
Bildern, geschrieben als Bilder × 1001/60000s. Der Text der Titel ist der Text der Zeile
(die Übersetzungsformen des Beispielmenüs ersetzen ihn durch die Übersetzung oder durch
Text und Übersetzung).</translation>
    </message>
    <message id="textFinalCutProAt60FramesPerSecondEveryTimeIsAWh">
        <source>Final Cut Pro at 60 frames per second. Every time is a whole number of frames, written as frames × 1/60s.
The titles&apos; text is the row&apos;s text (the example menu&apos;s translation forms replace it
with the translation, or the text and the translation).</source>
        <translation>Final Cut Pro mit 60 Bildern pro Sekunde. Jede Zeit ist eine ganze Zahl von
Bildern, geschrieben als Bilder × 1/60s. Der Text der Titel ist der Text der Zeile
(die Übersetzungsformen des Beispielmenüs ersetzen ihn durch die Übersetzung oder durch
Text und Übersetzung).</translation>
    </message>
    <message id="textITunesTimedTextTimesAreSMPTETimeCodesHoursMi">
        <source>iTunes Timed Text. Times are SMPTE time codes (hours:minutes:seconds:frames) at the
project&apos;s frame rate, 25 when it has none; 23.98, 29.97 and 59.94 are written as
24, 30 and 60 with the 1000/1001 multiplier. The row&apos;s italics, bold, underline and
strike-through are spans (the ttml filter). Set xml:lang to the subtitles&apos; language.</source>
        <translation>iTunes Timed Text. Zeiten sind SMPTE-Timecodes (Stunden:Minuten:Sekunden:Bilder) mit der
Bildrate des Projekts, 25, wenn es keine hat; 23.98, 29.97 und 59.94 werden als 24, 30
und 60 mit dem Multiplikator 1000/1001 geschrieben. Kursiv, Fett, Unterstrichen und
Durchgestrichen der Zeile sind Spans (der Filter ttml). Setzen Sie xml:lang auf die
Sprache der Untertitel.</translation>
    </message>
    <message id="textJSONTheProjectAndOneObjectPerRowTimesInMilli">
        <source>JSON: the project and one object per row, times in milliseconds and as text. Texts are
escaped for JSON strings with esc, whose escaped apostrophe JSON does not need, so the
replace after it writes the apostrophe back as it is.</source>
        <translation>JSON: das Projekt und ein Objekt je Zeile, Zeiten in Millisekunden und als Text. Texte
werden mit esc für JSON-Strings maskiert; dessen maskierten Apostroph braucht JSON nicht,
darum schreibt das replace danach den Apostroph wieder so, wie er ist.</translation>
    </message>
    <message id="textLyricsOneLinePerRowAtItsStartMinutesSecondsH">
        <source>Lyrics: one line per row at its start, [minutes:seconds.hundredths], the minutes
counting on past the hour.</source>
        <translation>Liedtext: eine Zeile je Untertitelzeile an ihrem Beginn, [Minuten:Sekunden.Hundertstel],
die Minuten zählen über die Stunde hinaus weiter.</translation>
    </message>
    <message id="textMarkdownWithTheRowsInATableAVerticalBarInATe">
        <source>Markdown with the rows in a table; a vertical bar in a text is escaped and a line break
becomes &lt;br&gt;.</source>
        <translation>Markdown mit den Zeilen in einer Tabelle; ein senkrechter Strich in einem Text wird
maskiert und ein Zeilenumbruch wird zu &lt;br&gt;.</translation>
    </message>
    <message id="textSQLATableAndOneINSERTPerRowInOneTransactionT">
        <source>SQL: a table and one INSERT per row, in one transaction. Texts are quoted as standard SQL
string literals, every apostrophe doubled (SQLite, PostgreSQL). For MySQL without
NO_BACKSLASH_ESCAPES, add |replace:&quot;\&quot;,&quot;\\&quot; before each |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; so that a
backslash stays a backslash.</source>
        <translation>SQL: eine Tabelle und ein INSERT je Zeile, in einer Transaktion. Texte stehen als
Standard-SQL-Stringliterale, jeder Apostroph verdoppelt (SQLite, PostgreSQL). Für MySQL
ohne NO_BACKSLASH_ESCAPES fügen Sie |replace:&quot;\&quot;,&quot;\\&quot; vor jedem |replace:&quot;&apos;&quot;,&quot;&apos;&apos;&quot; ein,
damit ein Backslash ein Backslash bleibt.</translation>
    </message>
    <message id="textATranscriptInParagraphsANewParagraphHeadedBy">
        <source>A transcript in paragraphs: a new paragraph, headed by the speaker and the time, where
the speaker changes; the rows of one speaker run on in one paragraph.</source>
        <translation>Ein Transkript in Absätzen: ein neuer Absatz, mit Sprecher und Zeit als Kopf, wo der
Sprecher wechselt; die Zeilen eines Sprechers laufen in einem Absatz weiter.</translation>
    </message>
    <message id="textTimedTextMarkupLanguageTimesAreMediaTimesInH">
        <source>Timed Text Markup Language. Times are media times in hours:minutes:seconds.milliseconds.
A translation, when the row has one, is a second line; the row&apos;s italics, bold, underline
and strike-through are spans (the ttml filter). Set xml:lang to the language.</source>
        <translation>Timed Text Markup Language. Zeiten sind Medienzeiten in Stunden:Minuten:Sekunden.Millisekunden.
Eine Übersetzung, wenn die Zeile eine hat, ist eine zweite Zeile; Kursiv, Fett, Unterstrichen
und Durchgestrichen der Zeile sind Spans (der Filter ttml). Setzen Sie xml:lang auf die Sprache.</translation>
    </message>
    <message id="textTheRowsNewestFirstALiveTranscriptReadsFromTh">
        <source>The rows newest first: a live transcript reads from the top.</source>
        <translation>Die Zeilen, neueste zuerst: Ein Live-Transkript liest sich von oben.</translation>
    </message>
    <message id="textEachRowWithItsTimeThenItsTranslationOnTheNex">
        <source>Each row with its time, then its translation on the next line.</source>
        <translation>Jede Zeile mit ihrer Zeit, dann ihre Übersetzung in der nächsten Zeile.</translation>
    </message>
    <message id="textTheTextWasChangedWhileTheAnswerWasOnItsWaySo">
        <source>The text was changed while the answer was on its way, so it keeps your change.</source>
        <translation>Der Text wurde geändert, während die Antwort unterwegs war; er behält Ihre Änderung.</translation>
    </message>
    <message id="textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI">
        <source>Not saved: %1. The text stays here and is saved as soon as it can be.</source>
        <translation>Nicht gespeichert: %1. Der Text bleibt hier und wird gespeichert, sobald das möglich ist.</translation>
    </message>
    <message id="textRestoreTheBuiltIn1">
        <source>Restore the built-in “%1”</source>
        <translation>Integrierte Fassung von „%1“ wiederherstellen</translation>
    </message>
    <message id="textRestoringTheBuiltInTextReplacesTheTextInTheE">
        <source>Restoring the built-in text replaces the text in the editor.</source>
        <translation>Das Wiederherstellen des integrierten Texts ersetzt den Text im Editor.</translation>
    </message>
    <message id="textNothingWasPastedTheLineWoul">
        <source>Nothing was pasted: the line would have %1 characters, and this box takes lines of up to %2. The text is still on the clipboard.</source>
        <translation>Nichts wurde eingefügt: Die Zeile hätte %1 Zeichen, und dieses Feld nimmt Zeilen mit höchstens %2 auf. Der Text ist noch in der Zwischenablage.</translation>
    </message>
    <message id="textNothingWasPastedThe1CharactersFromTheClipboa">
        <source>Nothing was pasted: the %1 characters from the clipboard would make a line of %2, and this box takes lines of up to %3. The text is still on the clipboard.</source>
        <translation>Nichts wurde eingefügt: Die %1 Zeichen aus der Zwischenablage ergäben eine Zeile mit %2 Zeichen, und dieses Feld nimmt Zeilen mit höchstens %3 auf. Der Text ist noch in der Zwischenablage.</translation>
    </message>
    <message id="textNothingWasPastedThe1SelectedCharactersWouldM">
        <source>Nothing was pasted: the %1 selected characters would make a line of %2, and this box takes lines of up to %3. They are still selected where they were.</source>
        <translation>Nichts wurde eingefügt: Die %1 ausgewählten Zeichen ergäben eine Zeile mit %2 Zeichen, und dieses Feld nimmt Zeilen mit höchstens %3 auf. Sie sind dort, wo sie waren, noch ausgewählt.</translation>
    </message>
    <message id="textNothingWasDroppedTheLineWou">
        <source>Nothing was dropped: the line would have %1 characters, and this box takes lines of up to %2.</source>
        <translation>Nichts wurde abgelegt: Die Zeile hätte %1 Zeichen, und dieses Feld nimmt Zeilen mit höchstens %2 auf.</translation>
    </message>
    <message id="textTheRecordingFileWasRenamedTo1WhileItWasRecor">
        <source>The recording file was renamed to %1 while it was recorded; the recording went on into it, and it is listed under its new name.</source>
        <translation>Die Aufnahmedatei wurde während der Aufnahme in %1 umbenannt; die Aufnahme ging darin weiter und ist unter ihrem neuen Namen aufgeführt.</translation>
    </message>
    <message id="textTheRecordingFileWasMovedToTheTrashWhileItWas">
        <source>The recording file was moved to the trash while it was recorded; it was taken out of the trash, and everything recorded is in %1.</source>
        <translation>Die Aufnahmedatei wurde während der Aufnahme in den Papierkorb verschoben; sie wurde wieder aus dem Papierkorb geholt, und alles Aufgenommene ist in %1.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasRecorded">
        <source>The recording file was removed while it was recorded; everything recorded was put back in %1.</source>
        <translation>Die Aufnahmedatei wurde während der Aufnahme entfernt; alles Aufgenommene wurde in %1 wiederhergestellt.</translation>
    </message>
    <message id="textTheRecordingFileWasRemovedWhileItWasBeingRec">
        <source>The recording file was removed while it was being recorded, and what was recorded could not be put back: %1</source>
        <translation>Die Aufnahmedatei wurde während der Aufnahme entfernt, und das Aufgenommene konnte nicht wiederhergestellt werden: %1</translation>
    </message>
    <message id="textTheRecordingFileWasEmptiedOrCutOutsideThePro">
        <source>The recording file was emptied or cut outside the program while it was recorded, and nothing of it plays any more; no file was kept.</source>
        <translation>Die Aufnahmedatei wurde während der Aufnahme außerhalb des Programms geleert oder gekürzt, und nichts davon lässt sich mehr abspielen; es wurde keine Datei behalten.</translation>
    </message>
    <message id="textTheRecordingFile1WasEmptiedOrCutOutsideThePr">
        <source>The recording file %1 was emptied or cut outside the program while it was recorded: what was written before that is lost, and what plays of the rest is kept.</source>
        <translation>Die Aufnahmedatei %1 wurde während der Aufnahme außerhalb des Programms geleert oder gekürzt: Was davor geschrieben war, ist verloren, und was sich vom Rest abspielen lässt, wurde behalten.</translation>
    </message>
    <message id="textTheFile1WasEmptiedOrCutOutsideTheProgram2OfI">
        <source>The file %1 was emptied or cut outside the program: %2 of its %3 are left, so it is not played, converted or merged.</source>
        <translation>Die Datei %1 wurde außerhalb des Programms geleert oder gekürzt: Von ihren %3 sind %2 übrig, daher wird sie nicht abgespielt, umgewandelt oder zusammengeführt.</translation>
    </message>
    <message id="textTheAudioBeingExtractedInto1WasEmptiedOrCutOu">
        <source>The audio being extracted into %1 was emptied or cut outside the program, so it was not kept.</source>
        <translation>Der Ton, der gerade nach %1 extrahiert wurde, wurde außerhalb des Programms geleert oder gekürzt und daher nicht behalten.</translation>
    </message>
    <message id="textStoppedBeforeItsTurn">
        <source>Stopped before its turn.</source>
        <translation>Vor seiner Reihe angehalten.</translation>
    </message>
    <message id="textStoppedWhileItWasBeingTranslated">
        <source>Stopped while it was being translated.</source>
        <translation>Während der Übersetzung angehalten.</translation>
    </message>
    <message id="textBatchTranslationStopped">
        <source>Batch translation stopped</source>
        <translation>Stapelübersetzung angehalten</translation>
    </message>
    <message id="textEveryProjectWasTranslated">
        <source>Every project was translated</source>
        <translation>Alle Projekte wurden übersetzt</translation>
    </message>
    <message id="textNoProjectWasTranslated">
        <source>No project was translated</source>
        <translation>Kein Projekt wurde übersetzt</translation>
    </message>
    <message id="textSomeProjectsWereNotTranslated">
        <source>Some projects were not translated</source>
        <translation>Einige Projekte wurden nicht übersetzt</translation>
    </message>
    <message id="textTranslated">
        <source>Translated:</source>
        <translation>Übersetzt:</translation>
    </message>
    <message id="text1WouldBeEmptyARowIsDeletedByItsMarkNotByAnEm">
        <source>%1 would be empty: a row is deleted by its mark, not by an empty text.</source>
        <translation>%1 wäre leer: Eine Zeile wird über ihre Markierung gelöscht, nicht durch einen leeren Text.</translation>
    </message>
    <message id="textProcessRowReturned1WhichIsNotARowAListOfRows">
        <source>processRow returned %1, which is not a row, a list of rows or nothing.</source>
        <translation>processRow gab %1 zurück, das ist weder eine Zeile noch eine Liste von Zeilen noch nichts.</translation>
    </message>
    <message id="textItem1OfTheListProcessRowReturnedIs2NotARowTh">
        <source>Item %1 of the list processRow returned is %2, not a row: the list was left out.</source>
        <translation>Eintrag %1 der Liste, die processRow zurückgab, ist %2, keine Zeile: Die Liste wurde ausgelassen.</translation>
    </message>
    <message id="textTheLineHad1CharactersInAll">
        <source>(the line had %1 characters in all)</source>
        <translation>(die Zeile hatte insgesamt %1 Zeichen)</translation>
    </message>
    <message id="textTheFirst1RowsAllFailedSoNoMoreRowsWereSent">
        <source>The first %1 rows all failed, so no more rows were sent.</source>
        <translation>Die ersten %1 Zeilen sind alle fehlgeschlagen, daher wurden keine weiteren Zeilen gesendet.</translation>
    </message>
    <message id="textStoppedBeforeTheServiceAnswered">
        <source>Stopped before the service answered.</source>
        <translation>Angehalten, bevor der Dienst antwortete.</translation>
    </message>
    <message id="textNAnswersOfTheServiceShowedNothing" numerus="yes">
        <source>%n answers of the service showed nothing.</source>
        <translation><numerusform>Der Dienst hat %n Antwort ohne sichtbaren Inhalt gesendet.</numerusform><numerusform>Der Dienst hat %n Antworten ohne sichtbaren Inhalt gesendet.</numerusform></translation>
    </message>
    <message id="textBatchDownload">
        <source>Batch Download</source>
        <translation>Stapel-Download</translation>
    </message>
    <message id="textDeletingTheProjects">
        <source>Deleting the projects</source>
        <translation>Das Löschen der Projekte</translation>
    </message>
    <message id="textResettingTheProjects">
        <source>Resetting the projects</source>
        <translation>Das Zurücksetzen der Projekte</translation>
    </message>
    <message id="textMovingTheProjectsToAGroup">
        <source>Moving the projects to a group</source>
        <translation>Das Verschieben der Projekte in eine Gruppe</translation>
    </message>
    <message id="textStartAgain">
        <source>Start Again</source>
        <translation>Erneut starten</translation>
    </message>
    <message id="text1WasCutOffWhenTheProgramEnded2Of3ProjectsWer">
        <source>%1 was cut off when the program ended: %2 of %3 projects were done.</source>
        <translation>%1 wurde beim Beenden des Programms abgebrochen: %2 von %3 Projekten waren fertig.</translation>
    </message>
    <message id="textNotDone1">
        <source>Not done: %1.</source>
        <translation>Nicht fertig: %1.</translation>
    </message>
    <message id="textMovedToTheGroup1">
        <source>Moved to the group “%1”.</source>
        <translation>In die Gruppe „%1“ verschoben.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedItsAudioFil">
        <source>The sound of this row could not be played: its audio file could not be read.</source>
        <translation>Der Ton dieser Zeile konnte nicht abgespielt werden: Seine Audiodatei ließ sich nicht lesen.</translation>
    </message>
    <message id="textTheSoundOfThisRowCouldNotBePlayedNoSoundOutp">
        <source>The sound of this row could not be played: no sound output is working on this computer.</source>
        <translation>Der Ton dieser Zeile konnte nicht abgespielt werden: Auf diesem Computer arbeitet keine Tonausgabe.</translation>
    </message>
    <message id="textThisRowWasMovedBefore000ByATimeShiftAndCutOf">
        <source>This row was moved before 0:00 by a time shift and cut off there.</source>
        <translation>Diese Zeile wurde durch eine Zeitverschiebung vor 0:00 verschoben und dort abgeschnitten.</translation>
    </message>
    <message id="textReplaceTheSettingsOfTheOtherSelectedProjects">
        <source>Replace the settings of the other selected projects with those of “%1”?</source>
        <translation>Die Einstellungen der übrigen ausgewählten Projekte durch die von „%1“ ersetzen?</translation>
    </message>
    <message id="textTheMediaSDataIsDamagedOrInAFormThatCannotBeR">
        <source>The media&apos;s data is damaged or in a form that cannot be read</source>
        <translation>Die Daten des Mediums sind beschädigt oder in einer Form, die nicht gelesen werden kann</translation>
    </message>
    <message id="textTheMediaEndsSoonerThanExpected">
        <source>The media ends sooner than expected</source>
        <translation>Das Medium endet früher als erwartet</translation>
    </message>
    <message id="textTheInstalledFFmpegCannotHandleThisFormatOrCo">
        <source>The installed FFmpeg cannot handle this format or codec</source>
        <translation>Das installierte FFmpeg kann dieses Format oder diesen Codec nicht verarbeiten</translation>
    </message>
    <message id="textTheMediaHasNoSuchTrack">
        <source>The media has no such track</source>
        <translation>Das Medium hat keine solche Spur</translation>
    </message>
    <message id="textTheServerRefusedTheMediaOrCouldNotSendIt">
        <source>The server refused the media or could not send it</source>
        <translation>Der Server hat das Medium verweigert oder konnte es nicht senden</translation>
    </message>
    <message id="textFFmpegStoppedWithAnErrorTheProgramSLogHoldsI">
        <source>FFmpeg stopped with an error; the program&apos;s log holds its own words</source>
        <translation>FFmpeg wurde mit einem Fehler beendet; das Protokoll des Programms enthält seine eigenen Worte</translation>
    </message>
    <message id="textLanguagesShown">
        <source>Languages shown</source>
        <translation>Angezeigte Sprachen</translation>
    </message>
    <message id="textNoSoundServerToRecordFrom">
        <source>No sound server to record from</source>
        <translation>Kein Soundserver zum Aufnehmen</translation>
    </message>
    <message id="textWaitingNotPreparedYet12TheyArePreparedAsSoon">
        <source>Waiting, not prepared yet (%1): %2. They are prepared as soon as there is room.</source>
        <translation>Wartet, noch nicht vorbereitet (%1): %2. Sie werden vorbereitet, sobald wieder Platz ist.</translation>
    </message>
    <message id="textThisFolderIsWatchedAlready1">
        <source>This folder is watched already: %1</source>
        <translation>Dieser Ordner wird bereits überwacht: %1</translation>
    </message>
    <message id="textThisFolderLiesInsideAFolderWatchedAlready1">
        <source>This folder lies inside a folder watched already: %1</source>
        <translation>Dieser Ordner liegt in einem bereits überwachten Ordner: %1</translation>
    </message>
    <message id="textThisFolderHoldsAFolderWatchedAlready1">
        <source>This folder holds a folder watched already: %1</source>
        <translation>Dieser Ordner enthält einen bereits überwachten Ordner: %1</translation>
    </message>
    <message id="textTheWatchedFolder1IsGoneItIsWatchedAgainAsSoo">
        <source>The watched folder %1 is gone: it is watched again as soon as it is back.</source>
        <translation>Der überwachte Ordner %1 ist nicht mehr da: Er wird wieder überwacht, sobald er zurück ist.</translation>
    </message>
    <message id="textTheWatchedFolder1IsBackAndWatchedAgain">
        <source>The watched folder %1 is back and watched again.</source>
        <translation>Der überwachte Ordner %1 ist zurück und wird wieder überwacht.</translation>
    </message>
    <message id="textTheMedia1ChangedSinceItsAudioWasExtractedIts">
        <source>The media %1 changed since its audio was extracted: its audio is extracted again.</source>
        <translation>Die Mediendatei %1 hat sich geändert, seit ihr Ton extrahiert wurde: Der Ton wird erneut extrahiert.</translation>
    </message>
    <message id="textTheAudioExtractedFrom1IsMissingOrDamagedItIs">
        <source>The audio extracted from %1 is missing or damaged: it is extracted again from the media.</source>
        <translation>Der aus %1 extrahierte Ton fehlt oder ist beschädigt: Er wird erneut aus der Mediendatei extrahiert.</translation>
    </message>
    <message id="textAlreadyAProjectNotAddedAgain1">
        <source>Already a project, not added again: %1</source>
        <translation>Bereits ein Projekt, nicht erneut hinzugefügt: %1</translation>
    </message>
    <message id="textRenamedInAWatchedFolderItsProjectFollowsIt1">
        <source>Renamed in a watched folder, its project follows it: %1</source>
        <translation>In einem überwachten Ordner umbenannt, das Projekt folgt ihr: %1</translation>
    </message>
    <message id="textNotStartedNotWaitingToRun12">
        <source>Not started, not waiting to run (%1): %2</source>
        <translation>Nicht gestartet, wartet nicht auf die Ausführung (%1): %2</translation>
    </message>
    <message id="textWhatYouTypedIsNotSavedYet">
        <source>What you typed is not saved yet</source>
        <translation>Was Sie eingegeben haben, ist noch nicht gespeichert</translation>
    </message>
    <message id="textNotSaved1ItWaitsAndIsSavedAsSoonAsItCanBeUnl">
        <source>Not saved: %1. It waits and is saved as soon as it can be, unless you discard it.</source>
        <translation>Nicht gespeichert: %1. Es wartet und wird gespeichert, sobald das möglich ist, außer Sie verwerfen es.</translation>
    </message>
    <message id="textNotSaved1QuittingNowDiscardsItKeptWaitingItI">
        <source>Not saved: %1. Quitting now discards it; kept waiting, it is saved as soon as it can be.</source>
        <translation>Nicht gespeichert: %1. Jetzt beenden verwirft es; wartet es weiter, wird es gespeichert, sobald das möglich ist.</translation>
    </message>
    <message id="textKeepWaiting">
        <source>Keep Waiting</source>
        <translation>Weiter warten</translation>
    </message>
    <message id="textDiscardAndQuit">
        <source>Discard and Quit</source>
        <translation>Verwerfen und beenden</translation>
    </message>
    <message id="textQuillonCouldNotReadTheseFilesAndKeptEachOfTh">
        <source>Quillon could not read these files and kept each of them, untouched, under a new name beside it:</source>
        <translation>Quillon konnte diese Dateien nicht lesen und hat jede unverändert unter einem neuen Namen daneben aufbewahrt:</translation>
    </message>
    <message id="text1ItCouldNotBeMovedAsideAndWasLeftAsItIs">
        <source>%1 (it could not be moved aside and was left as it is)</source>
        <translation>%1 (die Datei konnte nicht beiseitegelegt werden und blieb, wie sie ist)</translation>
    </message>
    <message id="textQuillonStartsWithItsStandardSettingsYourProj">
        <source>Quillon starts with its standard settings; your projects are kept.</source>
        <translation>Quillon startet mit seinen Standardeinstellungen; Ihre Projekte bleiben erhalten.</translation>
    </message>
    <message id="textQuillonsSettingsFileWasNotFoundSoQuillonStar">
        <source>Quillon&apos;s settings file was not found, so Quillon starts with its standard settings; your projects are kept: %1</source>
        <translation>Die Einstellungsdatei von Quillon wurde nicht gefunden, daher startet Quillon mit seinen Standardeinstellungen; Ihre Projekte bleiben erhalten: %1</translation>
    </message>
    <message id="textTheseSettingsWereLastUsedByANewerVersionOfQu">
        <source>These settings were last used by a newer version of Quillon (build %1; this is build %2), whose data this version may not read correctly. Nothing was changed. Start the newer version again, or move the settings file aside: %3</source>
        <translation>Diese Einstellungen wurden zuletzt von einer neueren Version von Quillon verwendet (Build %1; dies ist Build %2), deren Daten diese Version womöglich nicht richtig liest. Es wurde nichts geändert. Starten Sie die neuere Version erneut oder verschieben Sie die Einstellungsdatei: %3</translation>
    </message>
    <message id="textQuillonsSettingsCannotBeSavedTo1SoTheChanges">
        <source>Quillon&apos;s settings cannot be saved to %1, so the changes made now hold only until Quillon quits.</source>
        <translation>Die Einstellungen von Quillon können nicht in %1 gespeichert werden; jetzt vorgenommene Änderungen gelten daher nur, bis Quillon beendet wird.</translation>
    </message>
    <message id="textSomeRowsTakeLongerToSpeakThanTheirTimesSoThe">
        <source>Some rows take longer to speak than their times, so the speech after them starts up to %1 s later than its rows.</source>
        <translation>Einige Zeilen brauchen zum Sprechen länger als ihre Zeit, daher beginnt die Sprache danach bis zu %1 s später als ihre Zeilen.</translation>
    </message>
</context>
</TS>
